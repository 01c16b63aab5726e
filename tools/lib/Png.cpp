// Png: libpng's simplified API, which does every format conversion to RGBA for us.
#include "tools/lib/Png.h"

#include <png.h>

namespace tools {

// Converts between PNG data and RgbaPicture through libpng's png_image, whose message supplies the
// error text. Reading goes from a file; encoding goes to a string in memory.
bool readPng(const std::string& path, RgbaPicture& out, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        if (error) *error = image.message;
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // Width and height are known only after the header has been read, so the buffer is made here.
    RgbaPicture picture(image.width, image.height);
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return false;
    }
    // Assigned only on success, so a failed read leaves `out` as it was.
    out = std::move(picture);
    return true;
}

bool encodePng(const RgbaPicture& picture, std::string& out, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This first pass only measures the encoded size; the second writes into a buffer of that
    // length.
    if (!png_image_write_get_memory_size(image, size, 0, picture.pixels.data(), 0, nullptr)) {
        if (error) *error = image.message;
        return false;
    }
    out.assign(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels.data(), 0, nullptr)) {
        if (error) *error = image.message;
        return false;
    }
    // The write sets `size` to the bytes actually produced.
    out.resize(size);
    return true;
}

}  // namespace tools
