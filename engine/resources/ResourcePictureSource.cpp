// ResourcePictureSource: frames first, then files decoded once per full path.
#include "engine/resources/ResourcePictureSource.h"

#include "engine/base/WarningLog.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/Sprite.h"
#include "engine/services/FileSystem.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace eng {

// Resolves picture names to PictureRefs, trying atlas frames before files unless the origin
// restricts the search. Files go through files_, a texture cache keyed by full path, whose loader
// is installed here and reads the bytes through fs_. The same source is handed to the widgets,
// while timeline picture keys reach nodes through the applier installed at the end, which carries
// the key's lookup rule over as an origin.
ResourcePictureSource::ResourcePictureSource(FrameCache& frames, FileSystem& fs) : frames_(frames), fs_(fs) {
    // Keys are full paths found by resolve(); read them as they stand.
    files_.setSource([this](const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
        FileBytes fb = fs_.readBytes(path);
        if (!fb) {
            error = fb.error;
            return false;
        }
        bytes = std::move(fb.bytes);
        return true;
    });
}

bool ResourcePictureSource::resolve(const std::string& name, PictureOrigin origin, PictureRef& out,
                                    std::string* error) {
    if (name.empty()) {
        if (error) *error = "empty picture name";
        return false;
    }
    // Any falls through to the file search when the cache has no such frame, whereas Frame stops
    // here with an error.
    if (origin != PictureOrigin::File) {
        if (const SpriteFrame* f = frames_.frame(name)) {
            out = f->picture();
            return true;
        }
        if (origin == PictureOrigin::Frame) {
            if (error) *error = name + ": no sprite frame of that name in the loaded atlases";
            return false;
        }
    }
    const std::string path = fs_.fullPathFor(name);
    if (path.empty()) {
        if (error) {
            // This read is expected to fail and is made only when the caller wants a message. For
            // Any its text goes in parentheses, as in "gem: no sprite frame and no file of that
            // name (file not found)".
            FileBytes probe = fs_.readBytes(name);  // its message names the folders searched
            *error = name + ": " + (origin == PictureOrigin::Any ? "no sprite frame and no file of that name (" : "") +
                     (probe.error.empty() ? "file not found" : probe.error) +
                     (origin == PictureOrigin::Any ? ")" : "");
        }
        return false;
    }
    std::string why;
    Texture* t = files_.get(path, &why);
    if (!t) {
        // A picture that is there but cannot be decoded is a damaged file, not a missing option: say which,
        // once per file (widgets ask again whenever they are rebuilt).
        if (damagedReported_.insert(path).second) WarningLog::warn("cannot use the picture " + path + ": " + why);
        if (error) *error = name + ": " + why;
        return false;
    }
    out = PictureRef::whole(t);
    return true;
}

ResourcePictureSource& resourcePictureSource() {
    static ResourcePictureSource* source = new ResourcePictureSource(FrameCache::instance(), FileSystem::instance());
    return *source;
}

void installTimelinePictureApplier() {
    Timeline::setPictureApplier([](Node* node, const TimelinePicture& p) {
        const PictureOrigin origin = p.lookup == PictureLookup::FrameOnly  ? PictureOrigin::Frame
                                     : p.lookup == PictureLookup::FileOnly ? PictureOrigin::File
                                                                           : PictureOrigin::Any;
        // The first matching type wins, and a node matching none of the three is left unchanged.
        if (auto* s = dynamic_cast<Sprite*>(node)) s->setPicture(p.name, origin);
        else if (auto* iv = dynamic_cast<ImageView*>(node)) iv->loadTexture(p.name, origin);
        else if (auto* b = dynamic_cast<Button*>(node)) b->loadTextureNormal(p.name, origin);
    });
}

void installResourcePictureSource() {
    setPictureSource(&resourcePictureSource());
    installTimelinePictureApplier();
}

}  // namespace eng
