// Picture: a decoded image in memory (PNG through libpng, JPEG through SDL2_image), and the PNG writer
// used for screenshots.
//
// Contract:
//  - Pixels are RGBA8, four bytes a pixel in the order R, G, B, A, straight (not premultiplied) alpha,
//    rows from the top of the image down with no padding (stride = width * 4). This is screen order:
//    pixel (0, 0) is the top-left corner, the way a screenshot or an atlas frame is addressed.
//  - An empty picture (width or height 0) is what every failed operation returns; it is never a
//    partly decoded image.
//  - decode() accepts PNG and JPEG bytes only (what the game ships). On failure it returns an empty
//    picture and, when `error` is given, a message that starts with the name it was given and says why
//    ("img/door.png: not a PNG or JPEG picture"). The name is only used in messages, so pass what a
//    content author would recognise (the resource name, not a temporary path).
//  - Pictures are plain values: copying copies the pixels; move them when you hand them on.
//  - Safe to use from any thread; two threads must not write the same picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class Picture {
public:
    Picture() = default;
    // A picture of that size filled with one colour; empty when a side is not positive or the size is
    // beyond what memory can address.
    Picture(int width, int height, Color fill = Color(0, 0, 0, 0));
    // Takes ownership of `rgba`; empty when its length is not width * height * 4.
    static Picture fromPixels(int width, int height, std::vector<std::uint8_t> rgba);

    // PNG or JPEG bytes to pixels. `name` appears in the error message.
    static Picture decode(std::span<const std::uint8_t> bytes, const std::string& name,
                          std::string* error = nullptr);
    // The size decode() would give, read from the header alone (the cheap check a deferred texture
    // makes before its pixels are needed). False, with a message like decode()'s, when the bytes are not
    // a PNG or JPEG picture or end before their size.
    static bool readSize(std::span<const std::uint8_t> bytes, const std::string& name, int* width, int* height,
                         std::string* error = nullptr);
    // Decodes straight into `rgba` (rows of `stride` bytes, this layout), which must be exactly the size
    // readSize() gives: how a renderer fills its own upload without a picture in between. False, with
    // the reason, on any failure (the buffer's content is then undefined).
    static bool decodeInto(std::span<const std::uint8_t> bytes, const std::string& name, std::uint8_t* rgba,
                           std::size_t stride, int width, int height, std::string* error = nullptr);
    // Reads a file and decodes it; the path is the name in messages.
    static Picture loadFile(const std::string& path, std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    std::size_t stride() const { return static_cast<std::size_t>(width_) * 4; }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* data() { return pixels_.data(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Pixel at (x, y) from the top-left; transparent black outside the picture.
    Color at(int x, int y) const;
    // Writes one pixel; does nothing outside the picture.
    void set(int x, int y, Color c);

private:
    static bool decodePng(std::span<const std::uint8_t> bytes, const std::string& name, Picture* out,
                          std::uint8_t* rgba, std::size_t stride, int width, int height, std::string* error);

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// PNG bytes of a picture (8-bit RGBA). Empty on failure, with the reason in `error`.
std::vector<std::uint8_t> encodePng(const Picture& picture, std::string* error = nullptr);
// Writes encodePng() to a file. False on failure, with the path and the reason in `error`; a failed
// write never leaves a half-written file under that path.
bool savePng(const Picture& picture, const std::string& path, std::string* error = nullptr);

}  // namespace eng
