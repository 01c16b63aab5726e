// Texture: identity and lifetime token for renderer uploads, and the deferred decode of file pictures.
#include "engine/render/Texture.h"

#include <atomic>
#include <cmath>
#include <unordered_set>

namespace eng {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};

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

Texture* Texture::create(Picture picture, const std::string& name, float pixelsPerUnit) {
    auto* t = new Texture();
    const bool ok = !picture.empty();
    if (ok) {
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
        t->lastDrawn_ = frameClock();
        deferredTextures().insert(t);
    }
    return autoreleased(t, ok);
}

Texture::~Texture() {
    if (deferred_) deferredTextures().erase(this);
}

void Texture::adopt(Picture picture) const {
    const auto& px = picture.pixels();
    bool opaque = true;
    for (std::size_t i = 3; i < px.size() && opaque; i += 4) opaque = px[i] == 255;
    opaque_ = opaque;
    picture_ = std::move(picture);
}

void Texture::decodeNow() const {
    decoded_ = true;
    std::string why;
    Picture p = decode_(&why);
    if (!p.empty() && (p.width() != width_ || p.height() != height_)) {
        why = name_ + ": the picture is now " + std::to_string(p.width()) + "x" + std::to_string(p.height()) +
              ", not the " + std::to_string(width_) + "x" + std::to_string(height_) + " it was";
        p = Picture();
    }
    decodeError_ = p.empty() ? (why.empty() ? name_ + ": cannot decode it" : why) : std::string();
    adopt(std::move(p));
}

const Picture& Texture::picture() const {
    if (deferred_ && !decoded_) decodeNow();
    return picture_;
}

bool Texture::isOpaque() const {
    if (deferred_ && !decoded_) decodeNow();
    return opaque_;
}

std::size_t Texture::releaseIdlePictures() {
    const std::uint64_t now = ++frameClock();
    std::size_t released = 0;
    for (const Texture* t : deferredTextures()) {
        if (!t->decoded_ || now - t->lastDrawn_ <= kIdleFrames) continue;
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
