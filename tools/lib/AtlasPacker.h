// AtlasPacker: packs pictures into one atlas picture and writes its description (docs/scene-format.md,
// "Atlases").
//
// Frames go on shelves, tallest first, `padding` pixels from each other and from the edges, into the
// smallest power-of-two picture (square, or twice as wide as high, or twice as high as wide) that holds
// them, up to `maxSize` on each side. Pixels are copied unchanged; the rest stays transparent.
//
// Contract:
//  - Everything is deterministic: the same inputs give the same bytes, whatever order they come in.
//  - Nothing throws; failures come back as a message naming the input and the limit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/lib/Png.h"

namespace tools {

struct PackOptions {
    std::uint32_t padding = 2;
    std::uint32_t maxSize = 4096;  // a power of two
};

struct FrameRect {
    std::string name;
    std::uint32_t x = 0, y = 0;    // top-left in the atlas, y down
    std::uint32_t width = 0, height = 0;
};

struct AtlasSize {
    std::uint32_t width = 0, height = 0;
};

// Places every frame (name, width and height given; x and y filled in). Returns the atlas size, or
// nothing with `error` when the frames cannot fit into maxSize × maxSize.
std::optional<AtlasSize> packFrames(std::vector<FrameRect>& frames, const PackOptions& options, std::string* error);

// The frame name of `file` relative to `base` ("img/items/key_i.png" with base "img" is "items/key_i.png");
// without a base, the file name alone. Nothing when the file is not inside base.
std::optional<std::string> frameNameFor(const std::string& file, const std::optional<std::string>& base);

struct AtlasInput {
    std::string frameName;
    std::string path;
};

struct Atlas {
    RgbaPicture picture;
    std::string description;  // the .plist text
};

// Reads every input, packs and composes the atlas. `pictureName` is what the description calls the atlas
// picture (the .png beside the .plist). Fails on unreadable inputs, repeated frame names or no fit.
std::optional<Atlas> buildAtlas(const std::vector<AtlasInput>& inputs, const std::string& pictureName,
                                const PackOptions& options, std::string* error);

}  // namespace tools
