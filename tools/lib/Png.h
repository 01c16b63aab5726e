// Png: RGBA pictures in memory, read from and written to PNG files with libpng.
//
// Whatever the file holds (palette, grey, 16 bits, with or without alpha), reading gives 8-bit RGBA,
// straight (not premultiplied) alpha, rows top to bottom: the one layout the atlas packer works on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct RgbaPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    RgbaPicture() = default;
    RgbaPicture(std::uint32_t w, std::uint32_t h) : width(w), height(h), pixels(std::size_t(w) * h * 4, 0) {}

    std::uint8_t* at(std::uint32_t x, std::uint32_t y) { return &pixels[(std::size_t(y) * width + x) * 4]; }
    const std::uint8_t* at(std::uint32_t x, std::uint32_t y) const {
        return &pixels[(std::size_t(y) * width + x) * 4];
    }
};

// False (with `error`) when the file is missing or not a PNG libpng can read.
bool readPng(const std::string& path, RgbaPicture& out, std::string* error);

// Encodes to PNG bytes; false (with `error`) when libpng refuses.
bool encodePng(const RgbaPicture& picture, std::string& out, std::string* error);

}  // namespace tools
