// Texture: identity and lifetime token for renderer uploads, and the deferred decode of file pictures.
#include "engine/render/Texture.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace eng {

namespace {
// Starts at 1, so a texture that fails creation keeps id_ 0, which no usable texture has. Relaxed
// order is enough because only uniqueness matters.
std::atomic<std::uint64_t> nextTextureId{1};

// NaN, infinity, zero and negatives become 1, so size() can divide by the result.
float validScale(float pixelsPerUnit) {
    return (std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0) ? pixelsPerUnit : 1.0f;
}

// Every live deferred texture, for the idle sweep (main thread only, like their decode).
std::unordered_set<const Texture*>& deferredTextures() {
    static auto* set = new std::unordered_set<const Texture*>();  // leaked: textures die during exit
    return *set;
}
}  // namespace

std::uint64_t& Texture::frameClock() {
    static std::uint64_t clock = 0;
    return clock;
}

// Stays 0 until frameDrawn() raises it, and no unsigned lastDrawn_ is below 0, so until then only
// kIdleFrames decides.
std::uint64_t& Texture::horizon() {
    static std::uint64_t frame = 0;
    return frame;
}

bool& Texture::releaseAsked() {
    static bool asked = false;
    return asked;
}

void Texture::releaseUndrawnAfterNextFrame() { releaseAsked() = true; }

void Texture::frameDrawn() {
    if (!releaseAsked()) return;
    // One frame uses up the request, however many times it was made before.
    releaseAsked() = false;
    // Everything this frame drew was marked at this step; everything else was last drawn before it.
    horizon() = frameClock();
}

Texture* Texture::create(Picture picture, const std::string& name, float pixelsPerUnit) {
    auto* t = new Texture();
    const bool ok = !picture.empty();
    if (ok) {
        // The size must be read before the pixels are moved away below.
        t->width_ = picture.width();
        t->height_ = picture.height();
        t->adopt(std::move(picture));
        t->name_ = name;
        t->pixelsPerUnit_ = validScale(pixelsPerUnit);
        t->id_ = nextTextureId.fetch_add(1, std::memory_order_relaxed);
        t->alive_ = std::make_shared<char>(0);
    }
    return autoreleased(t, ok);
}

Texture* Texture::createDeferred(Decoder decode, int width, int height, const std::string& name, float pixelsPerUnit) {
    auto* t = new Texture();
    // An empty decoder is refused here, since calling one later would throw.
    const bool ok = width > 0 && height > 0 && decode;
    if (ok) {
        t->decode_ = std::move(decode);
        t->deferred_ = true;
        t->width_ = width;
        t->height_ = height;
        t->name_ = name;
        t->pixelsPerUnit_ = validScale(pixelsPerUnit);
        t->id_ = nextTextureId.fetch_add(1, std::memory_order_relaxed);
        t->alive_ = std::make_shared<char>(0);
        // Counts as drawn at birth. With 0 here and the clock at 500, pixels decoded before the
        // first draw would go at the next sweep.
        t->lastDrawn_ = frameClock();
        deferredTextures().insert(t);
    }
    return autoreleased(t, ok);
}

Texture::~Texture() {
    // The sweep dereferences every pointer in the set, so a dying texture must leave it.
    if (deferred_) deferredTextures().erase(this);
}

namespace {
bool allOpaque(const std::uint8_t* rgba, std::size_t stride, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x)
            if (row[static_cast<std::size_t>(x) * 4 + 3] != 255) return false;
    }
    return true;
}
}  // namespace

void Texture::adopt(Picture picture) const {
    opaque_ = allOpaque(picture.data(), picture.stride(), picture.width(), picture.height());
    picture_ = std::move(picture);
}

void Texture::decodeNow() const {
    // Set before the outcome is known: a failed decode counts as done, so picture() does not retry
    // on each call. The idle sweep clears the flag, which allows another try.
    decoded_ = true;
    Picture p(width_, height_);
    std::string why;
    if (p.empty() || !decode_(p.data(), p.stride(), &why)) {
        decodeError_ = why.empty() ? name_ + ": cannot decode it" : why;
        picture_ = Picture();
        return;
    }
    decodeError_.clear();
    opacityKnown_ = true;
    adopt(std::move(p));
}

bool Texture::copyPixelsInto(std::uint8_t* rgba, std::size_t stride) const {
    // Leaves decoded_ false, as the pixels exist only in the caller's buffer; a later picture()
    // decodes again.
    if (deferred_ && !decoded_) {
        std::string why;
        if (!decode_(rgba, stride, &why)) {
            decodeError_ = why.empty() ? name_ + ": cannot decode it" : why;
            return false;
        }
        decodeError_.clear();
        if (!opacityKnown_) opaque_ = allOpaque(rgba, stride, width_, height_);
        opacityKnown_ = true;
        return true;
    }
    if (picture_.empty()) return false;
    // Copies row by row because the strides may differ; the caller's must be at least picture_'s.
    for (int y = 0; y < height_; ++y)
        std::memcpy(rgba + static_cast<std::size_t>(y) * stride, picture_.data() + static_cast<std::size_t>(y) * picture_.stride(),
                    picture_.stride());
    return true;
}

const Picture& Texture::picture() const {
    if (deferred_ && !decoded_) decodeNow();
    return picture_;
}

bool Texture::isOpaque() const {
    // Once opacity is known, asking again costs no decode, even after the pixels were released.
    if (deferred_ && !decoded_ && !opacityKnown_) decodeNow();
    return opaque_;
}

void Texture::releasePixels() const {
    // An empty picture_ here means the decode failed; keeping decoded_ set avoids an immediate
    // retry.
    if (!deferred_ || !decoded_ || picture_.empty()) return;
    picture_ = Picture();
    decoded_ = false;
}

std::size_t Texture::releaseIdlePictures() {
    const std::uint64_t now = ++frameClock();
    std::size_t released = 0;
    for (const Texture* t : deferredTextures()) {
        // Last drawn at step 10, pixels stay at step 100 (age 90) and go at 101. With the horizon
        // at 50, a texture last drawn at 49 goes at once, while one drawn at 50 stays.
        if (!t->decoded_ || (now - t->lastDrawn_ <= kIdleFrames && t->lastDrawn_ >= horizon())) continue;
        t->picture_ = Picture();
        t->decoded_ = false;
        ++released;
    }
    return released;
}

Size Texture::size() const {
    return Size(static_cast<float>(pixelWidth()) / pixelsPerUnit_, static_cast<float>(pixelHeight()) / pixelsPerUnit_);
}

Rect Texture::bounds() const {
    return Rect(0, 0, static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight()));
}

}  // namespace eng
