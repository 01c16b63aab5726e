// ResourcePictureSource: how every widget in the game finds its pictures: an atlas frame of that name
// first, then a file of that name through the search paths.
//
// Contract:
//  - resolve(name, Any): the frame cache's frame when there is one, else the file. Frame: the cache only.
//    File: the file only. A failure returns false with a message naming the picture and what was
//    missing, and leaves `out` alone. A file that is there but cannot be decoded (a damaged PNG) is
//    also logged (WarningLog) with its path, once per file.
//  - Files are decoded once per full path into the source's texture cache, so two search paths holding
//    a picture of the same name never mix, and changing the search paths picks up the right file. The
//    cache keeps what it decoded until clearFiles() (the game's pictures are few and reused).
//  - installResourcePictureSource() makes the process-wide source (on FrameCache::instance() and
//    FileSystem::instance()) the one widgets use, and installs the timeline's picture applier; the host
//    calls it once at start-up, before scenes are loaded. Calling it again is harmless. Main thread only.
//  - The picture applier is how timeline picture keys reach nodes: a Sprite or ImageView shows the
//    picture, a Button takes it as its normal picture, other nodes ignore it.
#pragma once

#include <set>
#include <string>

#include "engine/render/TextureCache.h"
#include "engine/ui/PictureSource.h"

namespace eng {

class FileSystem;
class FrameCache;

class ResourcePictureSource : public PictureSource {
public:
    // Both are borrowed and must outlive the source.
    ResourcePictureSource(FrameCache& frames, FileSystem& fs);

    bool resolve(const std::string& name, PictureOrigin origin, PictureRef& out, std::string* error) override;

    // Drops the decoded files nobody else retains (frames are the frame cache's business).
    std::size_t clearUnusedFiles() { return files_.removeUnused(); }
    void clearFiles() {
        files_.clear();
        damagedReported_.clear();
    }
    std::uint64_t decodeCount() const { return files_.decodeCount(); }

private:
    FrameCache& frames_;
    FileSystem& fs_;
    TextureCache files_;
    std::set<std::string> damagedReported_;
};

// The source the game runs with (leaked on purpose: textures may be released during static destruction).
ResourcePictureSource& resourcePictureSource();
// Installs resourcePictureSource() as the widgets' picture source, and the timeline picture applier.
void installResourcePictureSource();
// Only the timeline picture applier (it resolves through whichever picture source is installed).
void installTimelinePictureApplier();

}  // namespace eng
