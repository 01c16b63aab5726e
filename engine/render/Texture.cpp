// Texture: identity and lifetime token for renderer uploads.
#include "engine/render/Texture.h"

#include <atomic>
#include <cmath>

namespace eng {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

Texture* Texture::create(Picture picture, const std::string& name, float pixelsPerUnit) {
    auto* t = new Texture();
    const bool ok = !picture.empty();
    if (ok) {
        t->picture_ = std::move(picture);
        t->name_ = name;
        t->pixelsPerUnit_ = (std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0) ? pixelsPerUnit : 1.0f;
        t->id_ = nextTextureId.fetch_add(1, std::memory_order_relaxed);
        t->alive_ = std::make_shared<char>(0);
        const auto& px = t->picture_.pixels();
        bool opaque = true;
        for (std::size_t i = 3; i < px.size() && opaque; i += 4) opaque = px[i] == 255;
        t->opaque_ = opaque;
    }
    return autoreleased(t, ok);
}

Size Texture::size() const {
    return Size(static_cast<float>(pixelWidth()) / pixelsPerUnit_, static_cast<float>(pixelHeight()) / pixelsPerUnit_);
}

Rect Texture::bounds() const {
    return Rect(0, 0, static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight()));
}

}  // namespace eng
