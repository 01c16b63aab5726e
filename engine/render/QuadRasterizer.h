// QuadRasterizer: draws rotated and sheared quads straight into a frame held in memory (four bytes a
// pixel, R, G, B, A), for the offscreen renderer. SDL's software triangles cost about a hundred times
// more per pixel than this span loop, which made a room with a few swinging pictures miss its frame.
//
// Contract:
//  - Coverage is the renderer's rule: a pixel is drawn when its centre lies inside the quad (edges on
//    the left and bottom of the local rectangle included, those on the right and top excluded), and only
//    inside `clip`.
//  - Textures are sampled at the nearest texel of the pixel centre, as SDL's software triangles do.
//  - Colour: the texel (or, for a fill, white) is multiplied by the quad's vertex colour. Blending is
//    source-over on straight alpha (colour = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a)),
//    or, when `blend` is false, the pixel is replaced.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/Renderer.h"

namespace eng {

struct FramePixels {
    std::uint8_t* data = nullptr;
    std::size_t stride = 0;  // bytes a row
    int width = 0, height = 0;
};

// A texture's pixels, in the same layout.
struct TexelPixels {
    const std::uint8_t* data = nullptr;
    std::size_t stride = 0;
    int width = 0, height = 0;
};

// `texels` null: a colour fill. The quad's corners are in frame pixels and its uv in 0..1 of `texels`.
void rasterizeQuad(const FramePixels& frame, const PixelRect& clip, const QuadCommand& quad, const TexelPixels* texels,
                   bool blend);

}  // namespace eng
