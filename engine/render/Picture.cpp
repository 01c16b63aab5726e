// Picture decoding (SDL2_image) and PNG writing (libpng's simplified API, which needs no setjmp).
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

namespace eng {

namespace {

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

bool sizeIsAddressable(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // Keep width * height * 4 inside both size_t and int (SDL and libpng take int strides).
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return static_cast<std::uint64_t>(width) * 4 <= limit &&
           static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 <= limit;
}

bool isPng(std::span<const std::uint8_t> b) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool isJpeg(std::span<const std::uint8_t> b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

}  // namespace

Picture::Picture(int width, int height, Color fill) {
    if (!sizeIsAddressable(width, height)) return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

Picture Picture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    Picture p;
    if (!sizeIsAddressable(width, height)) return p;
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return p;
    p.width_ = width;
    p.height_ = height;
    p.pixels_ = std::move(rgba);
    return p;
}

Color Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * stride() + static_cast<std::size_t>(x) * 4);
    return Color(p[0], p[1], p[2], p[3]);
}

void Picture::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * stride() + static_cast<std::size_t>(x) * 4);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

Picture Picture::decode(std::span<const std::uint8_t> bytes, const std::string& name, std::string* error) {
    if (bytes.empty()) {
        setError(error, name + ": the file is empty");
        return {};
    }
    const char* type = isPng(bytes) ? "PNG" : isJpeg(bytes) ? "JPG" : nullptr;
    if (!type) {
        setError(error, name + ": not a PNG or JPEG picture");
        return {};
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        setError(error, name + ": the file is too large");
        return {};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        setError(error, name + ": " + SDL_GetError());
        return {};
    }
    SDL_ClearError();
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, type);
    const char* kind = type[0] == 'P' ? "PNG" : "JPEG";
    if (!loaded) {
        const char* why = SDL_GetError();
        setError(error, name + ": cannot decode the " + kind + " data (" + (why && *why ? why : "corrupt or truncated") + ")");
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        setError(error, name + ": cannot convert the pixels to RGBA (" + SDL_GetError() + ")");
        return {};
    }
    Picture out;
    if (!sizeIsAddressable(rgba->w, rgba->h)) {
        SDL_FreeSurface(rgba);
        setError(error, name + ": the picture is too large");
        return {};
    }
    out.width_ = rgba->w;
    out.height_ = rgba->h;
    out.pixels_.resize(out.stride() * static_cast<std::size_t>(out.height_));
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    for (int y = 0; y < out.height_; ++y)
        std::memcpy(out.pixels_.data() + static_cast<std::size_t>(y) * out.stride(),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    out.stride());
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

Picture Picture::loadFile(const std::string& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        setError(error, path + ": is a folder, not a picture file");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, path + ": cannot open the file (" + std::strerror(errno) + ")");
        return {};
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        setError(error, path + ": cannot read the file");
        return {};
    }
    return decode(bytes, path, error);
}

std::vector<std::uint8_t> encodePng(const Picture& picture, std::string* error) {
    if (picture.empty()) {
        setError(error, "cannot write an empty picture as PNG");
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width());
    image.height = static_cast<png_uint_32>(picture.height());
    image.format = PNG_FORMAT_RGBA;
    const auto stride = static_cast<png_int_32>(picture.stride());
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.data(), stride, nullptr)) {
        setError(error, std::string("PNG encoding failed (") + image.message + ")");
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.data(), stride, nullptr)) {
        setError(error, std::string("PNG encoding failed (") + image.message + ")");
        png_image_free(&image);
        return {};
    }
    out.resize(size);
    png_image_free(&image);
    return out;
}

bool savePng(const Picture& picture, const std::string& path, std::string* error) {
    std::string why;
    std::vector<std::uint8_t> bytes = encodePng(picture, &why);
    if (bytes.empty()) {
        setError(error, path + ": " + why);
        return false;
    }
    // Write beside the target and rename, so a reader never sees a truncated screenshot.
    const std::string temp = path + ".partial";
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) {
            setError(error, path + ": cannot create the file (" + std::strerror(errno) + ")");
            return false;
        }
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        const bool closed = std::fclose(f) == 0;
        if (!written || !closed) {
            std::remove(temp.c_str());
            setError(error, path + ": cannot write the file (" + std::strerror(errno) + ")");
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        std::remove(temp.c_str());
        setError(error, path + ": cannot write the file (" + std::strerror(e) + ")");
        return false;
    }
    return true;
}

}  // namespace eng
