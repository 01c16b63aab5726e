// Renderer: the backend-independent half of drawing: call order, transforms to frame pixels, clip
// stack, texture-region clipping and culling. Backends only rasterise what arrives here.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace eng {

namespace {

// Each draw becomes one QuadCommand, and submit() is the single path from there to backendQuad().
// drawTexture() first fits the local rectangle and uv to the region, fillRect() leaves the texture
// null, and submit() then settles opacity, frame corners and visibility. Entries in clips_ are
// already intersected with the ones below them, so the last one alone serves both culling and the
// backend. view_ is read at each call: changing it affects later draws and clips, not boxes
// already pushed.
float axisScale(const Transform2D& t) {
    return std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d));
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Disjoint inputs would give negative sizes: 0..10 against 20..30 yields x0 = 20, x1 = 10.
    // They become zero here.
    if (x1 <= x0 || y1 <= y0) return PixelRect{x0, y0, 0, 0};
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// Pixel edges round to the nearest boundary: a pixel is inside when its centre is. Clamped well inside
// int so that absurd transforms cannot overflow.
int edge(float v) {
    const float limit = 1.0e8f;
    // NaN fails v > 0 and lands on the negative limit; casting it to int would be undefined.
    if (!std::isfinite(v)) return v > 0 ? static_cast<int>(limit) : -static_cast<int>(limit);
    // Halves go up for either sign (2.5 to 3, -2.5 to -2), so two boxes sharing an edge at 2.5
    // neither overlap nor leave a gap.
    return static_cast<int>(std::floor(std::clamp(v, -limit, limit) + 0.5f));
}

std::uint8_t scaledAlpha(std::uint8_t a, float opacity) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) * opacity));
}

}  // namespace

Renderer::~Renderer() = default;

PixelRect Renderer::frameRect() const {
    const Size s = frameSize();
    return PixelRect{0, 0, static_cast<int>(s.width), static_cast<int>(s.height)};
}

void Renderer::beginFrame(ColorF clear) {
    // A frame left open is finished first, so backendBegin() and backendEnd() stay paired.
    if (inFrame_) endFrame();
    stats_ = {};
    clips_.clear();
    backendBegin(clear);
    inFrame_ = true;
}

void Renderer::endFrame() {
    if (!inFrame_) return;
    if (!clips_.empty()) {
        clips_.clear();
        backendSetClip(nullptr);
    }
    backendEnd();
    inFrame_ = false;
    // The early return above keeps a stray endFrame() from reporting another drawn frame.
    Texture::frameDrawn();
}

float Renderer::viewScale() const { return axisScale(view_); }

// Measures the combined matrix, so a view scale of 2 and a node scaled 1 by 3 give 6.
float Renderer::pixelScale(const Transform2D& toWorld) const { return axisScale(view_ * toWorld); }

PixelRect Renderer::currentClip() const { return clips_.empty() ? frameRect() : clips_.back(); }

void Renderer::drawTexture(Texture* texture, const Transform2D& toWorld, const Rect& local, const QuadStyle& style) {
    // Checked here because bounds() is called on the texture below; the frame check is left to the
    // other overload, so a call is counted once.
    if (!texture) {
        ++stats_.ignored;
        return;
    }
    drawTexture(texture, toWorld, local, texture->bounds(), style);
}

void Renderer::drawTexture(Texture* texture, const Transform2D& toWorld, const Rect& local, const Rect& region,
                           const QuadStyle& style) {
    if (!inFrame_ || !texture) {
        ++stats_.ignored;
        return;
    }
    // Comes before culling, so a texture whose quad is dropped later is still marked.
    texture->markDrawn();
    const Rect& r = region;
    const Rect clipped = r.intersection(texture->bounds());
    // The negated comparisons also reject NaN, and they keep the divisions below away from a zero
    // region size.
    if (!(r.size.width > 0) || !(r.size.height > 0) || !(clipped.size.width > 0) || !(clipped.size.height > 0) ||
        !(local.size.width > 0) || !(local.size.height > 0)) {
        ++stats_.culled;
        return;
    }
    // The part of the local rectangle that shows the clipped region. The region's top maps to the
    // local top (y up), its left to the local left, unless mirrored.
    const float fx0 = (clipped.minX() - r.minX()) / r.size.width, fx1 = (clipped.maxX() - r.minX()) / r.size.width;
    // For a region at y = -10, 40 high, on a texture 30 high, the clipped part is 0..30, so fy0 =
    // 0.25 and fy1 = 1.
    const float fy0 = (clipped.minY() - r.minY()) / r.size.height, fy1 = (clipped.maxY() - r.minY()) / r.size.height;
    const float lw = local.size.width, lh = local.size.height;
    float x0, x1, y0, y1;  // local left, right, bottom, top
    if (!style.flipX) { x0 = local.minX() + fx0 * lw; x1 = local.minX() + fx1 * lw; }
    else { x0 = local.minX() + (1 - fx1) * lw; x1 = local.minX() + (1 - fx0) * lw; }
    // With those fractions and a local height of 80 from 0, the quad spans 0..60 unmirrored and
    // 20..80 mirrored: the missing strip changes sides with the picture.
    if (!style.flipY) { y1 = local.maxY() - fy0 * lh; y0 = local.maxY() - fy1 * lh; }
    else { y0 = local.minY() + fy0 * lh; y1 = local.minY() + fy1 * lh; }

    const float tw = static_cast<float>(texture->pixelWidth()), th = static_cast<float>(texture->pixelHeight());
    float uL = clipped.minX() / tw, uR = clipped.maxX() / tw;
    float vT = clipped.minY() / th, vB = clipped.maxY() / th;
    // Mirroring swaps uv and leaves the corners in their fixed local order.
    if (style.flipX) std::swap(uL, uR);
    if (style.flipY) std::swap(vT, vB);

    QuadCommand q;
    q.texture = texture;
    q.toWorld = toWorld;
    q.local = Rect(x0, y0, x1 - x0, y1 - y0);
    q.region = clipped;
    q.style = style;
    // Bottom corners take vB because v grows downwards while local y grows upwards.
    q.uv[0] = Vec2(uL, vB);
    q.uv[1] = Vec2(uR, vB);
    q.uv[2] = Vec2(uR, vT);
    q.uv[3] = Vec2(uL, vT);
    submit(q);
}

void Renderer::fillRect(const Transform2D& toWorld, const Rect& local, Color color, float opacity) {
    if (!inFrame_) {
        ++stats_.ignored;
        return;
    }
    if (!(local.size.width > 0) || !(local.size.height > 0)) {
        ++stats_.culled;
        return;
    }
    QuadCommand q;
    q.toWorld = toWorld;
    q.local = local;
    q.style.tint = color;
    q.style.opacity = opacity;
    submit(q);
}

void Renderer::submit(QuadCommand& q) {
    // std::clamp would pass NaN through, so non-finite opacity becomes 0 and the draw is culled.
    const float opacity = std::isfinite(q.style.opacity) ? std::clamp(q.style.opacity, 0.0f, 1.0f) : 0.0f;
    q.style.opacity = opacity;
    q.vertexColor = q.style.tint;
    q.vertexColor.a = scaledAlpha(q.style.tint.a, opacity);
    if (q.vertexColor.a == 0) {
        ++stats_.culled;
        return;
    }
    const Transform2D toFrame = view_ * q.toWorld;
    const float h = frameSize().height;
    const Vec2 local[4] = {{q.local.minX(), q.local.minY()}, {q.local.maxX(), q.local.minY()},
                           {q.local.maxX(), q.local.maxY()}, {q.local.minX(), q.local.maxY()}};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toFrame.apply(local[i]);
        p.y = h - p.y;
        // One non-finite corner drops the whole quad, before it can spoil the bounds or reach the
        // backend.
        if (!finite(p)) {
            ++stats_.culled;
            return;
        }
        q.corners[i] = p;
        if (i == 0) { minX = maxX = p.x; minY = maxY = p.y; }
        minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
    }
    const PixelRect clip = currentClip();
    // Tests the bounding box, so a rotated quad may pass although its shape misses the clip.
    // Merely touching counts as outside: minX = 100 against a clip ending at 100 is culled.
    if (clip.empty() || maxX <= static_cast<float>(clip.x) || minX >= static_cast<float>(clip.x + clip.w) ||
        maxY <= static_cast<float>(clip.y) || minY >= static_cast<float>(clip.y + clip.h) || maxX - minX <= 0 ||
        maxY - minY <= 0) {
        ++stats_.culled;
        return;
    }
    if (q.texture) ++stats_.textured;
    else ++stats_.filled;
    backendQuad(q);
}

void Renderer::pushClip(const Rect& world) { pushClip(Transform2D::identity(), world); }

void Renderer::pushClip(const Transform2D& toWorld, const Rect& local) {
    if (!inFrame_) {
        ++stats_.ignored;
        return;
    }
    const Rect box = (view_ * toWorld).applyRect(local);
    const float h = frameSize().height;
    // Frame pixels are y up in `box`; rows count down from the top.
    const int x0 = edge(box.minX()), x1 = edge(box.maxX());
    // The flip swaps the edges: in a frame 600 high, a box from y = 100 to 200 covers rows 400 to
    // 500.
    const int top = edge(h - box.maxY()), bottom = edge(h - box.minY());
    PixelRect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    if (!(box.size.width >= 0) || !(box.size.height >= 0)) rect = PixelRect{};  // NaN transform: clip all
    // Empty results are pushed too, so each push in a frame still has its own entry for popClip()
    // to remove.
    clips_.push_back(intersect(rect, currentClip()));
    applyClip();
}

void Renderer::popClip() {
    if (!inFrame_ || clips_.empty()) {
        ++stats_.ignored;
        return;
    }
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    // The pointer refers into clips_ and holds only until the stack changes, so a backend needing
    // the clip later must copy it.
    if (clips_.empty()) backendSetClip(nullptr);
    else if (!clips_.back().empty()) backendSetClip(&clips_.back());
    // An empty clip needs no backend state: every draw under it is culled here.
}

Picture Renderer::readFrame(std::string* error) { return backendRead(error); }

}  // namespace eng
