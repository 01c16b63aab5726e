// FrameCache: the named pictures (sprite frames) that atlases bring, looked up by the name the game
// would use for the picture's own file ("img/icons/star.png").
//
// Contract:
//  - addFramesFromFile("atlas.plist") finds the atlas description through the file system's search
//    paths, reads it (format in docs/scene-format.md, "Atlases"), loads its picture from the same folder
//    and registers every frame. It is all or nothing: a missing or malformed description, or a missing or
//    undecodable picture, registers no frame, leaves the cache as it was and returns false with the file,
//    place and what was expected in *error. Never throws, never crashes on bad input.
//  - Loading an atlas name that is already loaded replaces its frames (it is first removed).
//  - Frame names are unique in the cache: when two atlases register the same name, the later load wins;
//    removing the later atlas then removes that name, removing the earlier one leaves it alone.
//  - removeFramesFromFile(name) drops the frames registered under that atlas name, spelled as it was
//    loaded; for a name never loaded it does nothing. It returns how many frames went.
//  - A SpriteFrame retains its atlas texture, so pictures handed out stay drawable after their frames
//    were removed; the texture goes when the last user lets go.
//  - frame() returns a pointer into the cache: borrowed, valid until that frame is removed or replaced.
//    Copy the SpriteFrame (or its PictureRef) to keep it.
//  - Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceError.h"
#include "engine/ui/PictureSource.h"

namespace eng {

class FileSystem;

struct SpriteFrame {
    Retained<Texture> texture;  // the atlas picture
    Rect rect;                  // the frame's pixels in the atlas picture, origin top-left, y down
    bool rotated = false;       // always false for atlases of version 1 (the reader refuses true)
    Vec2 offset;                // centre of the kept pixels minus centre of the original picture, y up
    Size sourceSize;            // size of the original picture in pixels
    std::string atlas;          // the atlas name that registered the frame, as it was loaded

    // The frame as widgets draw it: the whole original size, the kept pixels placed where they were.
    PictureRef picture() const;
};

class FrameCache {
public:
    // The cache the game uses; its files come from FileSystem::instance().
    static FrameCache& instance();

    // A cache of its own (tests); `fs` is borrowed and must outlive the cache.
    explicit FrameCache(FileSystem& fs);
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    bool addFramesFromFile(const std::string& atlasFile, ResourceError* error = nullptr);
    std::size_t removeFramesFromFile(const std::string& atlasFile);
    void removeAllFrames();

    // Borrowed; null when no loaded atlas has a frame of that name.
    const SpriteFrame* frame(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return frame(name) != nullptr; }
    bool isAtlasLoaded(const std::string& atlasFile) const { return atlases_.count(atlasFile) != 0; }
    std::size_t frameCount() const { return frames_.size(); }
    // The names an atlas registered that it still owns, in the order of its description.
    std::vector<std::string> framesOfAtlas(const std::string& atlasFile) const;

private:
    FileSystem& fs_;
    std::unordered_map<std::string, SpriteFrame> frames_;
    std::unordered_map<std::string, std::vector<std::string>> atlases_;  // atlas name → frame names
};

}  // namespace eng
