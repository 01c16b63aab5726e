// SdlRenderer: SDL's copies and fills for quads that stay axis-aligned; rotated ones rasterised by the
// engine into the software surface offscreen, or batched into SDL_RenderGeometry calls for a window; a
// target texture for windows so frames can be read back after they were shown.
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/QuadRasterizer.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

void setError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

std::uint8_t channel(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        setError(error, "offscreen frame " + std::to_string(width) + "x" + std::to_string(height) +
                            ": both sides must be positive");
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->surface_) {
        setError(error, std::string("offscreen frame: cannot make the surface (") + SDL_GetError() + ")");
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        setError(error, std::string("offscreen frame: cannot make a software renderer (") + SDL_GetError() + ")");
        return nullptr;
    }
    r->width_ = width;
    r->height_ = height;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, std::string* error) {
    if (!window) {
        setError(error, "window renderer: no window given");
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->window_ = window;
    r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        setError(error, std::string("window renderer: cannot make a renderer for the window (") + SDL_GetError() + ")");
        return nullptr;
    }
    r->targetsSupported_ = SDL_RenderTargetSupported(r->renderer_) == SDL_TRUE;
    SDL_GetRendererOutputSize(r->renderer_, &r->width_, &r->height_);
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, up] : uploads_)
        if (up.texture) SDL_DestroyTexture(up.texture);
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Size SdlRenderer::frameSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

bool SdlRenderer::ensureWindowTarget() {
    // The output size is the window's only while no target is set (SDL reports the target's otherwise).
    if (SDL_GetRenderTarget(renderer_)) SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        width_ = w;
        height_ = h;
    }
    if (!targetsSupported_) return false;
    if (target_) {
        int tw = 0, th = 0;
        SDL_QueryTexture(target_, nullptr, nullptr, &tw, &th);
        if (tw != width_ || th != height_) {
            SDL_DestroyTexture(target_);
            target_ = nullptr;
        }
    }
    if (!target_) {
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!target_) {
            lastError_ = std::string("window renderer: cannot make the frame texture (") + SDL_GetError() + ")";
            return false;
        }
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    }
    return SDL_SetRenderTarget(renderer_, target_) == 0;
}

void SdlRenderer::freeDeadUploads() {
    const std::uint64_t now = Texture::frameNow();
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        // An upload nobody drew for as long as a picture stays decoded goes with it, and so does one that
        // the first frame after a room change did not draw; a draw makes it again.
        const std::uint64_t used = it->second.lastUsed;
        if (it->second.alive.expired() || now - used > Texture::kIdleFrames || used < Texture::releaseHorizon()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::backendBegin(ColorF clear) {
    freeDeadUploads();
    if (window_) ensureWindowTarget();
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = PixelRect{0, 0, width_, height_};
    // Most frames begin with an opaque full-frame background; clearing under it would write every pixel
    // twice, so the clear waits for the first draw (or the frame's end) and is dropped when that draw
    // covers everything anyway.
    clear_ = clear;
    clearPending_ = true;
}

void SdlRenderer::clearNow() {
    if (!clearPending_) return;
    clearPending_ = false;
    // SDL clears the whole target whatever the clip.
    SDL_SetRenderDrawColor(renderer_, channel(clear_.r), channel(clear_.g), channel(clear_.b), channel(clear_.a));
    SDL_RenderClear(renderer_);
}

bool SdlRenderer::coversFrame(const QuadCommand& q) const {
    if (!isAxisAligned(q) || clip_ != PixelRect{0, 0, width_, height_}) return false;
    const auto edge = [](float v) { return std::floor(v + 0.5f); };
    const Vec2* c = q.corners;
    return edge(std::min(c[0].x, c[1].x)) <= 0 && edge(std::max(c[0].x, c[1].x)) >= static_cast<float>(width_) &&
           edge(std::min(c[0].y, c[3].y)) <= 0 && edge(std::max(c[0].y, c[3].y)) >= static_cast<float>(height_);
}

void SdlRenderer::backendEnd() {
    clearNow();
    flushGeometry();
    if (!window_) {
        SDL_RenderFlush(renderer_);
        return;
    }
    // Between frames no target is set: the frame stays in target_ for readFrame().
    if (target_ && SDL_GetRenderTarget(renderer_) == target_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::backendSetClip(const PixelRect* clip) {
    flushGeometry();
    clip_ = clip ? *clip : PixelRect{0, 0, width_, height_};
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderer::uploadFor(Texture* texture) {
    auto it = uploads_.find(texture->id());
    if (it != uploads_.end()) {
        it->second.lastUsed = Texture::frameNow();
        return it->second.texture;
    }
    Upload up;
    up.alive = texture->lifetime();
    up.lastUsed = Texture::frameNow();
    const int w = texture->pixelWidth(), h = texture->pixelHeight();
    bool filled = false;
    if (surface_) {
        // Offscreen the upload is a streaming texture of the software renderer: the picture is decoded
        // straight into its pixels, and the rasteriser reads rotated quads' texels from them.
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        void* pixels = nullptr;
        int pitch = 0;
        if (up.texture && SDL_LockTexture(up.texture, nullptr, &pixels, &pitch) == 0) {
            filled = texture->copyPixelsInto(static_cast<std::uint8_t*>(pixels), static_cast<std::size_t>(pitch));
            SDL_UnlockTexture(up.texture);
        }
    } else {
        const Picture& pic = texture->picture();
        up.texture = pic.empty() ? nullptr
                                 : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        filled = up.texture && SDL_UpdateTexture(up.texture, nullptr, pic.data(), static_cast<int>(pic.stride())) == 0;
    }
    if (up.texture && !filled) {
        SDL_DestroyTexture(up.texture);
        up.texture = nullptr;
    }
    if (!up.texture) {
        // Remember the failure so a picture too large for the device costs one attempt, not one a frame.
        lastError_ = !texture->decodeError().empty()
                         ? texture->decodeError()
                         : (texture->name().empty() ? std::string("texture") : texture->name()) + " (" +
                               std::to_string(w) + "x" + std::to_string(h) + "): cannot upload (" + SDL_GetError() + ")";
    } else {
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
        // The upload is a full copy: a file picture need not keep its own while it is drawn from here.
        texture->releasePixels();
    }
    SDL_Texture* result = up.texture;
    uploads_.emplace(texture->id(), std::move(up));
    return result;
}

bool SdlRenderer::drawAxisAligned(const QuadCommand& q, SDL_Texture* tex) {
    // Only quads whose local axes run along the frame's (no rotation or shear), mirrored or not. SDL
    // copies and fills those row by row; the same pixels as the triangles, many times faster.
    const Vec2* c = q.corners;
    SDL_Rect src{};
    if (tex) {
        const Rect& r = q.region;
        const auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
        if (!whole(r.minX()) || !whole(r.minY()) || !whole(r.size.width) || !whole(r.size.height)) return false;
        src = SDL_Rect{static_cast<int>(std::lround(r.minX())), static_cast<int>(std::lround(r.minY())),
                       static_cast<int>(std::lround(r.size.width)), static_cast<int>(std::lround(r.size.height))};
    }
    // The edges round as the clip edges do: a pixel is covered when its centre is inside.
    const auto edge = [](float v) { return static_cast<int>(std::floor(v + 0.5f)); };
    const int x0 = edge(std::min(c[0].x, c[1].x)), x1 = edge(std::max(c[0].x, c[1].x));
    const int y0 = edge(std::min(c[0].y, c[3].y)), y1 = edge(std::max(c[0].y, c[3].y));
    if (x1 <= x0 || y1 <= y0) return true;  // covers no pixel centre
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    const Color& k = q.vertexColor;
    if (!tex) {
        SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
        if (SDL_RenderFillRect(renderer_, &dst) != 0) lastError_ = std::string("fill failed (") + SDL_GetError() + ")";
        return true;
    }
    // Local left-to-right is corner 0 to 1 and texture u runs uv 0 to 1; the picture is mirrored on
    // screen when exactly one of them runs backwards. Likewise for local bottom-to-top and v.
    const bool mirrorX = (c[1].x < c[0].x) != (q.uv[1].x < q.uv[0].x);
    const bool mirrorY = (c[3].y > c[0].y) != (q.uv[3].y > q.uv[0].y);
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(tex, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(tex, k.a);
    const int rc = flip ? SDL_RenderCopyEx(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip))
                        : SDL_RenderCopy(renderer_, tex, &src, &dst);
    if (rc != 0) lastError_ = std::string("draw failed (") + SDL_GetError() + ")";
    return true;
}

void SdlRenderer::backendQuad(const QuadCommand& q) {
    // Opaque draws replace what is below them; telling SDL so lets its software path copy and fill
    // rows instead of blending every pixel (full-screen backgrounds are large and opaque).
    SDL_Texture* tex = nullptr;
    if (q.texture) {
        tex = uploadFor(q.texture);  // first: it knows the texture's opacity after decoding into the upload
        if (!tex) return;
    }
    const bool opaque = q.vertexColor.a == 255 && (!q.texture || q.texture->isOpaque());
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (clearPending_) {
        if (opaque && coversFrame(q)) clearPending_ = false;
        else clearNow();
    }
    if (isAxisAligned(q)) {
        flushGeometry();
        if (q.texture) SDL_SetTextureBlendMode(tex, blend);
        else SDL_SetRenderDrawBlendMode(renderer_, blend);
        if (drawAxisAligned(q, tex)) return;
    }
    if (surface_) {
        // What SDL has queued lands first; then the quad goes straight into the frame's pixels.
        SDL_RenderFlush(renderer_);
        const FramePixels frame{static_cast<std::uint8_t*>(surface_->pixels), static_cast<std::size_t>(surface_->pitch),
                                surface_->w, surface_->h};
        if (!tex) {
            rasterizeQuad(frame, clip_, q, nullptr, !opaque);
            return;
        }
        void* pixels = nullptr;
        int pitch = 0, w = 0, h = 0;
        if (SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) != 0 || SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) {
            lastError_ = std::string("draw failed (") + SDL_GetError() + ")";
            return;
        }
        const TexelPixels texels{static_cast<const std::uint8_t*>(pixels), static_cast<std::size_t>(pitch), w, h};
        rasterizeQuad(frame, clip_, q, &texels, !opaque);
        SDL_UnlockTexture(tex);
        return;
    }
    // A window: consecutive rotated quads of one texture and blend mode go to the device as one call.
    if (!batch_.vertices.empty() && (batch_.texture != tex || batch_.blend != static_cast<int>(blend))) flushGeometry();
    batch_.texture = tex;
    batch_.blend = static_cast<int>(blend);
    const SDL_Color c{q.vertexColor.r, q.vertexColor.g, q.vertexColor.b, q.vertexColor.a};
    const int first = static_cast<int>(batch_.vertices.size());
    for (int i = 0; i < 4; ++i)
        batch_.vertices.push_back(SDL_Vertex{SDL_FPoint{q.corners[i].x, q.corners[i].y}, c, SDL_FPoint{q.uv[i].x, q.uv[i].y}});
    for (int i : {0, 1, 2, 0, 2, 3}) batch_.indices.push_back(first + i);
}

bool SdlRenderer::isAxisAligned(const QuadCommand& q) {
    const Vec2* c = q.corners;
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

void SdlRenderer::flushGeometry() {
    if (batch_.vertices.empty()) return;
    auto* tex = static_cast<SDL_Texture*>(batch_.texture);
    const auto blend = static_cast<SDL_BlendMode>(batch_.blend);
    if (tex) {
        // Colour and opacity travel in the vertices here; no modulation may be left from a copy.
        SDL_SetTextureBlendMode(tex, blend);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    if (SDL_RenderGeometry(renderer_, tex, batch_.vertices.data(), static_cast<int>(batch_.vertices.size()),
                           batch_.indices.data(), static_cast<int>(batch_.indices.size())) != 0)
        lastError_ = std::string("draw failed (") + SDL_GetError() + ")";
    batch_.vertices.clear();
    batch_.indices.clear();
}

Picture SdlRenderer::backendRead(std::string* error) {
    flushGeometry();
    if (window_) {
        if (!targetsSupported_) {
            setError(error, "this window's renderer cannot read frames back (no target textures)");
            return {};
        }
        if (!target_) {
            setError(error, "no frame has been drawn yet");
            return {};
        }
    }
    Picture out(width_, height_);
    // A window's frame is read from its target, which is set only during a frame.
    const bool setTarget = window_ && SDL_GetRenderTarget(renderer_) != target_;
    if (setTarget) SDL_SetRenderTarget(renderer_, target_);
    struct Restore {
        SDL_Renderer* r;
        bool on;
        ~Restore() { if (on) SDL_SetRenderTarget(r, nullptr); }
    } restore{renderer_, setTarget};
    if (out.empty()) {
        setError(error, "the frame has no pixels");
        return {};
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), static_cast<int>(out.stride())) != 0) {
        const std::string why = std::string("cannot read the frame back (") + SDL_GetError() + ")";
        lastError_ = why;
        setError(error, why);
        return {};
    }
    return out;
}

}  // namespace eng
