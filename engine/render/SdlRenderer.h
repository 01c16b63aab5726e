// SdlRenderer: the SDL2 backend of Renderer, drawing into a window or into an offscreen picture.
//
// Contract:
//  - Offscreen: the frame is a software surface of a fixed pixel size. It needs no display and no
//    video driver (SDL_Init is not required), so the headless driver and tests take screenshots with it.
//  - Window: draws into the SDL_Window the host created; the frame size follows the window's drawable
//    size, checked at every beginFrame(). The window is borrowed and must outlive the renderer.
//    Frames are drawn into a target texture and shown at endFrame(), so readFrame() gives the finished
//    frame at any time; a window whose renderer has no target textures cannot be read back (readFrame
//    then fails with a message).
//  - Both modes run the same code from the Renderer base down to SDL, so what a test sees offscreen is
//    what a player sees in the window. Quads that stay axis-aligned on the frame are copied or filled
//    by SDL as whole-pixel rectangles (a pixel is covered when its centre is). Rotated and sheared quads
//    cover the same pixels by the same rule: offscreen the engine rasterises them into the software
//    surface itself (QuadRasterizer: SDL's software triangles were a hundred times dearer), sampling
//    the nearest texel as SDL's software triangles do; in a window consecutive ones of one texture are
//    batched into one SDL_RenderGeometry call.
//  - Uploads: each texture is uploaded on its first draw and kept until the texture is gone, or was not
//    drawn for Texture::kIdleFrames frame steps (checked at every beginFrame()), or the renderer is
//    destroyed; a texture drawn again after that is uploaded again. A file picture is decoded straight
//    into its upload offscreen (a streaming texture of the software renderer, whose pixels the
//    rasteriser reads) and keeps no pixels of its own beside one. A texture that cannot be uploaded (too
//    large for the device, or a file that no longer decodes) is skipped and lastError() says which.
//  - Each frame is cleared once: the clear waits for the first draw and is left out when that draw is
//    an opaque quad covering the whole frame.
//  - Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace eng {

class SdlRenderer final : public Renderer {
public:
    // Null on failure (a side not positive, out of memory), with the reason in `error`.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height, std::string* error = nullptr);
    // Null on failure (no renderer for that window), with the reason in `error`.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, std::string* error = nullptr);
    ~SdlRenderer() override;

    Size frameSize() const override;
    bool isOffscreen() const { return window_ == nullptr; }
    // The most recent backend failure (upload, read-back), empty when none happened.
    const std::string& lastError() const { return lastError_; }
    // Textures currently uploaded (a test sees uploads freed after their textures died).
    std::size_t uploadCount() const { return uploads_.size(); }

protected:
    void backendBegin(ColorF clear) override;
    void backendEnd() override;
    void backendSetClip(const PixelRect* clip) override;
    void backendQuad(const QuadCommand& quad) override;
    Picture backendRead(std::string* error) override;

private:
    struct Upload {
        std::weak_ptr<const void> alive;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;  // Texture::frameNow() of the last draw
    };

    SdlRenderer() = default;
    SDL_Texture* uploadFor(Texture* texture);
    // Draws a quad that is an unrotated rectangle on the frame with SDL's copy and fill; false when
    // the quad is not one (it then goes through SDL_RenderGeometry).
    bool drawAxisAligned(const QuadCommand& quad, SDL_Texture* texture);
    static bool isAxisAligned(const QuadCommand& quad);
    // Whether an opaque quad would replace every pixel of the frame.
    bool coversFrame(const QuadCommand& quad) const;
    // The clear of beginFrame(), done before the first draw that does not cover the frame.
    void clearNow();
    // Hands the batched rotated quads to SDL; called before anything that must come after them.
    void flushGeometry();
    void freeDeadUploads();
    bool ensureWindowTarget();

    SDL_Window* window_ = nullptr;      // borrowed; null offscreen
    SDL_Surface* surface_ = nullptr;    // owned; offscreen frame
    SDL_Renderer* renderer_ = nullptr;  // owned
    SDL_Texture* target_ = nullptr;     // owned; window frames are drawn here, then shown
    bool targetsSupported_ = false;
    int width_ = 0, height_ = 0;
    std::unordered_map<std::uint64_t, Upload> uploads_;
    PixelRect clip_;  // the clip in force, in frame pixels
    ColorF clear_;
    bool clearPending_ = false;
    struct GeometryBatch {
        void* texture = nullptr;  // SDL_Texture of the batch; null for fills
        int blend = 0;            // SDL_BlendMode
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    } batch_;
    std::string lastError_;
};

}  // namespace eng
