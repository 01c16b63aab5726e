// Picture decoding (PNG with libpng, JPEG with SDL2_image) and PNG writing (libpng's simplified API, which needs no setjmp).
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

// Callers may pass a null `error` when they don't need the reason; the message is then simply
// dropped.
void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Both sides are tested for being positive before the casts, so the 64-bit products cannot wrap.
// For example 23170 x 23170 needs 2,147,395,600 bytes and passes, while 23171 x 23171 needs
// 2,147,580,964 and exceeds the int limit of 2,147,483,647.
bool sizeIsAddressable(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // Keep width * height * 4 inside both size_t and int (SDL and libpng take int strides).
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return static_cast<std::uint64_t>(width) * 4 <= limit &&
           static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 <= limit;
}

// Looks at the signature alone, so a true result says nothing about the rest of the data. The
// length test must come first, since memcmp reads eight bytes.
bool isPng(std::span<const std::uint8_t> b) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

// Matches the start-of-image marker FF D8 and the FF that opens the next marker.
bool isJpeg(std::span<const std::uint8_t> b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

}  // namespace

// A refused size leaves the default members, so the result is empty rather than an exception being
// thrown.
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

// The size check runs before the multiplication, so the length comparison cannot be fooled by a
// wrapped product. Rows must be tightly packed, because no stride is taken.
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
    // An empty picture has width 0 and height 0, so this test also turns away every read from one.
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
    // The string does double duty: it picks the decoder below and is the type name handed to
    // SDL_image.
    const char* type = isPng(bytes) ? "PNG" : isJpeg(bytes) ? "JPG" : nullptr;
    if (!type) {
        setError(error, name + ": not a PNG or JPEG picture");
        return {};
    }
    // SDL_RWFromConstMem takes the length as an int, so a larger buffer would be cut by the cast.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        setError(error, name + ": the file is too large");
        return {};
    }
    if (type[0] == 'P') {
        Picture out;
        // With `out` given, the buffer, stride and expected size arguments are not used. A failed
        // decode may already have sized `out`, which is why a fresh empty picture is returned
        // instead.
        return decodePng(bytes, name, &out, nullptr, 0, 0, 0, error) ? out : Picture();
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        setError(error, name + ": " + SDL_GetError());
        return {};
    }
    // SDL keeps its last error until it is replaced, so without this an older, unrelated message
    // could be reported for this picture.
    SDL_ClearError();
    // The 1 passes ownership of `rw` to SDL_image, which closes it on success and on failure; it
    // must not be closed again here.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, type);
    if (!loaded) {
        const char* why = SDL_GetError();
        setError(error, name + ": cannot decode the JPEG data (" + (why && *why ? why : "corrupt or truncated") + ")");
        return {};
    }
    Picture out;
    if (!sizeIsAddressable(loaded->w, loaded->h)) {
        SDL_FreeSurface(loaded);
        setError(error, name + ": the picture is too large");
        return {};
    }
    // Converted straight into the picture's own buffer: no third full-size copy on the way.
    out.width_ = loaded->w;
    out.height_ = loaded->h;
    // The two sides must be set first, because stride() is computed from width_.
    out.pixels_.resize(out.stride() * static_cast<std::size_t>(out.height_));
    // Only some surfaces, such as RLE-encoded ones, need locking before their pixels may be read.
    if (SDL_MUSTLOCK(loaded)) SDL_LockSurface(loaded);
    // The source pitch may include row padding, while the destination is packed. RGBA32 names the
    // byte order R, G, B, A in memory on both little-endian and big-endian machines.
    const int rc = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                                     SDL_PIXELFORMAT_RGBA32, out.pixels_.data(), static_cast<int>(out.stride()));
    if (SDL_MUSTLOCK(loaded)) SDL_UnlockSurface(loaded);
    SDL_FreeSurface(loaded);
    if (rc != 0) {
        setError(error, name + ": cannot convert the pixels to RGBA (" + SDL_GetError() + ")");
        // `out` already has its size and buffer by now, so it is dropped to keep a failed decode
        // empty.
        return {};
    }
    return out;
}

// Works in one of two modes. With `out` set, the picture is sized from the header and filled; with
// `out` null, `rgba` must already have room for `height` rows of `stride` bytes, and the header
// must match `width` and `height` before a pixel is written.
bool Picture::decodePng(std::span<const std::uint8_t> bytes, const std::string& name, Picture* out, std::uint8_t* rgba,
                        std::size_t stride, int width, int height, std::string* error) {
    // libpng's simplified API writes the rows straight into the destination, in RGBA: the picture's own
    // buffer (out), or one the caller has (rgba) when its size is what was expected.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Prefers libpng's own message and falls back to `what` when that is blank. It returns false
    // so that callers can write `return fail(...)`.
    const auto fail = [&](const char* what) {
        setError(error, name + ": cannot decode the PNG data (" + (image.message[0] ? image.message : what) + ")");
        png_image_free(&image);
        return false;
    };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return fail("corrupt or truncated");
    // The begin call filled in the file's own format. Overwriting it before the finish call makes
    // libpng convert grey, palette or 16-bit images to 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    // The header's sides are unsigned 32-bit, so they are compared with the int limit before the
    // casts; a huge side could otherwise turn negative.
    if (image.width > static_cast<png_uint_32>(std::numeric_limits<int>::max()) ||
        image.height > static_cast<png_uint_32>(std::numeric_limits<int>::max()) ||
        !sizeIsAddressable(static_cast<int>(image.width), static_cast<int>(image.height))) {
        // Leaving between begin and finish means the read state is still allocated, so each early
        // exit has to free it.
        png_image_free(&image);
        setError(error, name + ": the picture is too large");
        return false;
    }
    if (out) {
        out->width_ = static_cast<int>(image.width);
        out->height_ = static_cast<int>(image.height);
        out->pixels_.resize(out->stride() * static_cast<std::size_t>(out->height_));
        rgba = out->pixels_.data();
        stride = out->stride();
    } else if (static_cast<int>(image.width) != width || static_cast<int>(image.height) != height) {
        png_image_free(&image);
        setError(error, name + ": the picture is not the size it was");
        return false;
    }
    // The stride counts components, which equals bytes here because each channel is one byte. No
    // background colour is needed, since the alpha channel is kept.
    if (!png_image_finish_read(&image, nullptr, rgba, static_cast<png_int_32>(stride), nullptr))
        return fail("corrupt or truncated");
    png_image_free(&image);
    return true;
}

bool Picture::decodeInto(std::span<const std::uint8_t> bytes, const std::string& name, std::uint8_t* rgba,
                         std::size_t stride, int width, int height, std::string* error) {
    // The PNG path needs no temporary picture; JPEG data, and anything decode() will refuse, takes
    // the longer way below.
    if (isPng(bytes)) return decodePng(bytes, name, nullptr, rgba, stride, width, height, error);
    Picture p = decode(bytes, name, error);
    if (p.empty()) return false;
    if (p.width() != width || p.height() != height) {
        setError(error, name + ": the picture is not the size it was");
        return false;
    }
    // Copied row by row because the destination's `stride` may be wider than the picture's packed
    // rows; padding bytes are left untouched.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba + static_cast<std::size_t>(y) * stride, p.data() + static_cast<std::size_t>(y) * p.stride(), p.stride());
    return true;
}

bool Picture::readSize(std::span<const std::uint8_t> b, const std::string& name, int* width, int* height,
                       std::string* error) {
    // Neither reader checks bounds, so callers first make sure the bytes exist. The bytes 00 00 02
    // EE give be16 values 0 and 750, and so be32 gives 750.
    const auto be16 = [&](std::size_t i) { return (static_cast<std::uint32_t>(b[i]) << 8) | b[i + 1]; };
    const auto be32 = [&](std::size_t i) { return (be16(i) << 16) | be16(i + 2); };
    std::uint32_t w = 0, h = 0;
    if (b.empty()) {
        setError(error, name + ": the file is empty");
        return false;
    }
    if (isPng(b)) {
        // The first chunk is IHDR: width and height, four bytes each, big-endian.
        if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
            setError(error, name + ": cannot decode the PNG data (no header)");
            return false;
        }
        // The 8-byte signature, 4-byte chunk length and 4-byte chunk type put the width at 16 and
        // the height at 20, hence the 24 bytes required above.
        w = be32(16);
        h = be32(20);
    } else if (isJpeg(b)) {
        // Markers from the start: the first start-of-frame holds height and width.
        std::size_t i = 2;
        for (;;) {
            while (i < b.size() && b[i] == 0xFF && i + 1 < b.size() && b[i + 1] == 0xFF) ++i;  // fill bytes
            // Four bytes cover the marker and its length field, so the reads further down stay in
            // range. This also catches a segment length that jumped past the end.
            if (i + 4 > b.size() || b[i] != 0xFF) {
                setError(error, name + ": cannot decode the JPEG data (it ends or breaks off before its size)");
                return false;
            }
            const std::uint8_t m = b[i + 1];
            // C4, C8 and CC lie inside the start-of-frame range but mean something else (Huffman
            // tables, a reserved code, arithmetic conditioning), so they are skipped like ordinary
            // segments.
            const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
            if (frame) {
                // Marker (2), length (2), sample precision (1), height (2) and width (2) make nine
                // bytes.
                if (i + 9 > b.size()) {
                    setError(error, name + ": cannot decode the JPEG data (it ends before its size)");
                    return false;
                }
                h = be16(i + 5);
                w = be16(i + 7);
                break;
            }
            if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {
                i += 2;  // markers without a length
                continue;
            }
            // The length counts its own two bytes but not the marker. A segment at 2 with length
            // 16 leads to 20. Even a length of 0 moves on by two, so the loop always ends.
            i += 2 + be16(i + 2);
        }
    } else {
        setError(error, name + ": not a PNG or JPEG picture");
        return false;
    }
    // A zero side is refused here too. The outputs are assigned only after this test, so a failure
    // leaves the caller's values alone.
    if (w > static_cast<std::uint32_t>(std::numeric_limits<int>::max()) ||
        h > static_cast<std::uint32_t>(std::numeric_limits<int>::max()) ||
        !sizeIsAddressable(static_cast<int>(w), static_cast<int>(h))) {
        setError(error, name + ": the picture is too large (or its header is broken)");
        return false;
    }
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

Picture Picture::loadFile(const std::string& path, std::string* error) {
    std::error_code ec;
    // Some platforms let a folder be opened as a stream, so it is ruled out first. The `ec`
    // overload doesn't throw; a missing path gives false and is reported by the open below.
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
    // With a null buffer libpng only works out the size, which means compressing the image once
    // here and again for the real write.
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
    // The second call stores the number of bytes really written in `size`, so the vector is cut to
    // that.
    out.resize(size);
    png_image_free(&image);
    return out;
}

bool savePng(const Picture& picture, const std::string& path, std::string* error) {
    // Collects the encoder's reason separately so that the path can be put in front of it.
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
        // Buffered bytes may reach the disk only at fclose, so its result counts as much as
        // fwrite's. It runs even after a short write, so the handle is not leaked.
        const bool closed = std::fclose(f) == 0;
        if (!written || !closed) {
            std::remove(temp.c_str());
            setError(error, path + ": cannot write the file (" + std::strerror(errno) + ")");
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved first because std::remove may overwrite errno.
        const int e = errno;
        std::remove(temp.c_str());
        setError(error, path + ": cannot write the file (" + std::strerror(e) + ")");
        return false;
    }
    return true;
}

}  // namespace eng
