// AtlasPacker: shelf packing, pixel copy and the atlas description.
#include "tools/lib/AtlasPacker.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

namespace tools {

namespace {

// Turns a list of PNG files into one picture and a JSON description of where each frame lies.
// buildAtlas reads the files and has packFrames choose a size and fill in the positions, then
// copies the pixels there and writes the text. packFrames tries page sizes from the smallest area
// up, running packInto on each until one holds every frame. Frames and pictures are matched by
// index, so the frame list keeps its input order until the pixels are copied.
bool isPowerOfTwo(std::uint32_t v) { return v && !(v & (v - 1)); }

// Shelves, left to right then bottom of the page downwards; frames must arrive tallest first.
bool packInto(std::vector<FrameRect*>& order, AtlasSize size, std::uint32_t pad) {
    // The cursor is 64 bits wide so that adding a frame's size and the padding to it cannot wrap
    // round and seem to fit.
    std::uint64_t x = pad, y = pad, shelf = 0;
    for (FrameRect* f : order) {
        // A frame too wide for an empty shelf would not fit on a new one either, so this size is
        // given up at once.
        if (f->width + 2ull * pad > size.width) return false;
        // With padding 2 on a page 64 wide, a 30x20 frame goes to x 2 and moves the cursor to 34.
        // A 30x10 frame would then need 34 + 30 + 2 = 66, so it starts a new shelf at x 2, y 2 +
        // 20 + 2 = 24.
        if (x + f->width + pad > size.width) {
            y += shelf + pad;
            x = pad;
            shelf = 0;
        }
        if (y + f->height + pad > size.height) return false;
        // Positions are written even when a later frame fails to fit; the next size tried
        // overwrites them, and they count only after a success.
        f->x = static_cast<std::uint32_t>(x);
        f->y = static_cast<std::uint32_t>(y);
        x += f->width + pad;
        shelf = std::max<std::uint64_t>(shelf, f->height);
    }
    return true;
}

}  // namespace

std::optional<AtlasSize> packFrames(std::vector<FrameRect>& frames, const PackOptions& options, std::string* error) {
    if (!isPowerOfTwo(options.maxSize)) {
        if (error) *error = "the largest atlas size must be a power of two, not " + std::to_string(options.maxSize);
        return std::nullopt;
    }
    // Pointers are sorted instead of the frames, so the caller's vector keeps its order.
    std::vector<FrameRect*> order;
    std::uint64_t area = 0;
    for (FrameRect& f : frames) {
        order.push_back(&f);
        // Each frame is counted with one padding strip per direction, which gives the least area
        // any page needs.
        area += std::uint64_t(f.width + options.padding) * (f.height + options.padding);
    }
    // Width and then name settle equal heights, so the layout does not depend on the input order.
    std::sort(order.begin(), order.end(), [](const FrameRect* a, const FrameRect* b) {
        if (a->height != b->height) return a->height > b->height;
        if (a->width != b->width) return a->width > b->width;
        return a->name < b->name;
    });

    std::vector<AtlasSize> candidates;
    for (std::uint32_t w = 1; w <= options.maxSize; w *= 2) {
        // Heights run from half the width to twice it: width 4 gives 4x2, 4x4 and 4x8.
        for (std::uint32_t h = std::max(1u, w / 2); h <= options.maxSize && h <= w * 2; h *= 2)
            candidates.push_back({w, h});
        if (w == options.maxSize) break;  // w *= 2 would overflow at 2^31
    }
    std::sort(candidates.begin(), candidates.end(), [](AtlasSize a, AtlasSize b) {
        std::uint64_t areaA = std::uint64_t(a.width) * a.height, areaB = std::uint64_t(b.width) * b.height;
        if (areaA != areaB) return areaA < areaB;
        bool squareA = a.width == a.height, squareB = b.width == b.height;
        if (squareA != squareB) return squareA;
        return a.width > b.width;
    });
    for (AtlasSize size : candidates) {
        // Pages that are too small by area alone are skipped without a packing attempt. With no
        // frames the area is 0 and the first candidate, 1x1, is returned.
        if (std::uint64_t(size.width) * size.height < area) continue;
        if (packInto(order, size, options.padding)) return size;
    }
    if (error) {
        std::string message = std::to_string(frames.size()) + " pictures do not fit into " +
                              std::to_string(options.maxSize) + "x" + std::to_string(options.maxSize) +
                              " with " + std::to_string(options.padding) + " px padding";
        if (!order.empty()) {
            const FrameRect* big = order.front();
            message += "; the tallest is " + big->name + " (" + std::to_string(big->width) + "x" +
                       std::to_string(big->height) + ")";
        }
        *error = message + "; split them into two atlases";
    }
    return std::nullopt;
}

std::optional<std::string> frameNameFor(const std::string& file, const std::optional<std::string>& base) {
    namespace fs = std::filesystem;
    // Paths are compared as text only: the file need not exist and symbolic links are not
    // followed.
    fs::path path = fs::path(file).lexically_normal();
    if (!base) return path.filename().generic_string();
    std::string folder = *base;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();  // "out/" means "out"
    if (folder.empty()) folder = ".";
    fs::path relative = path.lexically_relative(fs::path(folder).lexically_normal());
    // An empty result means no relative path exists, as between an absolute and a relative one. A
    // leading ".." lies outside the base, and "." is the base itself.
    if (relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;
    return relative.generic_string();
}

std::optional<Atlas> buildAtlas(const std::vector<AtlasInput>& inputs, const std::string& pictureName,
                                const PackOptions& options, std::string* error) {
    std::vector<RgbaPicture> pictures(inputs.size());
    std::vector<FrameRect> frames;
    std::set<std::string> names;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::string why;
        if (!readPng(inputs[i].path, pictures[i], &why)) {
            if (error) *error = inputs[i].path + ": cannot read the picture: " + why;
            return std::nullopt;
        }
        // The name becomes a key in the description, so two frames cannot share one.
        if (!names.insert(inputs[i].frameName).second) {
            if (error) *error = inputs[i].path + ": a second picture named " + inputs[i].frameName;
            return std::nullopt;
        }
        frames.push_back({inputs[i].frameName, 0, 0, pictures[i].width, pictures[i].height});
    }
    std::optional<AtlasSize> size = packFrames(frames, options, error);
    if (!size) return std::nullopt;

    Atlas atlas;
    atlas.picture = RgbaPicture(size->width, size->height);
    // Must run before the sort by name below, which breaks the match between frames[i] and
    // pictures[i].
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const RgbaPicture& from = pictures[i];
        for (std::uint32_t row = 0; row < from.height; ++row)
            std::copy_n(from.at(0, row), std::size_t(from.width) * 4, atlas.picture.at(frames[i].x, frames[i].y + row));
    }

    // One frame a line, sorted by name, so a changed atlas reads well in a diff.
    using Json = nlohmann::ordered_json;
    std::sort(frames.begin(), frames.end(), [](const FrameRect& a, const FrameRect& b) { return a.name < b.name; });
    std::string& d = atlas.description;
    // The replace handler swaps invalid UTF-8 in a name for a substitute character, where the
    // default would throw.
    d = "{\n \"format\": \"glimmerhold-atlas\",\n \"version\": 1,\n \"picture\": " + Json(pictureName).dump(-1, ' ', false, Json::error_handler_t::replace) +
        ",\n \"size\": [" + std::to_string(size->width) + ", " + std::to_string(size->height) + "],\n \"frames\": {";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const FrameRect& f = frames[i];
        Json frame = Json::object();
        frame["rect"] = {f.x, f.y, f.width, f.height};
        frame["rotated"] = false;
        // Pictures are packed whole and unturned, so the offset is zero and the source size equals
        // the rectangle.
        frame["offset"] = {0, 0};
        frame["sourceSize"] = {f.width, f.height};
        d += std::string(i ? "," : "") + "\n  " + Json(f.name).dump(-1, ' ', false, Json::error_handler_t::replace) + ": " + frame.dump();
    }
    d += frames.empty() ? "}\n}\n" : "\n }\n}\n";
    return atlas;
}

}  // namespace tools
