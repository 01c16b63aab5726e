// RecordingRenderer: a renderer that keeps a list of what was drawn instead of pixels, for tests of
// code that draws (nodes, widgets) without SDL.
//
// Contract:
//  - Same Renderer base as the SDL backend, so call order, culling, clips and the quads' frame-pixel
//    corners are exactly what a real backend would receive. Culled draws are not recorded: the list is
//    what would reach the screen.
//  - calls() holds the current frame's records (cleared by beginFrame(); after endFrame() the last
//    frame's). Each record retains its texture, so names and pointers stay valid while it is kept.
//  - readFrame() has no pixels to give: it returns an empty picture and says so in `error`.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

class RecordingRenderer final : public Renderer {
public:
    struct Call {
        enum class Kind { Texture, Fill, Clip };
        Kind kind = Kind::Fill;
        Retained<Texture> texture;  // Texture calls
        std::string textureName;
        QuadCommand quad;           // Texture and Fill calls (quad.texture is borrowed: use `texture`)
        PixelRect clip;             // the clip in force (Clip calls: the new one)
        std::size_t clipDepth = 0;  // Clip calls: depth after the push or pop
    };

    explicit RecordingRenderer(Size frame = Size(750, 1334)) : frame_(frame) {}

    Size frameSize() const override { return frame_; }
    void setFrameSize(Size frame) { frame_ = frame; }

    const std::vector<Call>& calls() const { return calls_; }
    int framesBegun() const { return begun_; }
    int framesEnded() const { return ended_; }
    ColorF lastClearColor() const { return clear_; }
    // Texture calls with that texture name, in drawing order.
    std::vector<const Call*> drawsOf(const std::string& textureName) const;

protected:
    void backendBegin(ColorF clear) override;
    void backendEnd() override { ++ended_; }
    void backendSetClip(const PixelRect* clip) override;
    void backendQuad(const QuadCommand& quad) override;
    Picture backendRead(std::string* error) override;

private:
    Size frame_;
    std::vector<Call> calls_;
    int begun_ = 0, ended_ = 0;
    ColorF clear_;
};

}  // namespace eng
