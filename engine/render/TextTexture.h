// TextTexture: a laid-out text rasterised into a texture, sharp at the frame's pixel scale.
//
// Contract:
//  - renderText() draws every line of `layout` with the layout's font size times `pixelScale` pixels
//    an em, at the line positions the layout computed (in design units, times the scale). Pass
//    Renderer::pixelScale(state.transform) so one texture pixel is one frame pixel.
//  - The texture's pixelsPerUnit is `pixelScale`, so its size() is in design units. It covers the box
//    and any lines that overflow it; `rect` says where to draw it in the box's local space (origin at
//    the box's bottom-left, y up), so overflowing lines are drawn, not lost.
//  - Glyphs are `color` (white by default, to be tinted by the draw call) with coverage in alpha; the
//    rest is transparent.
//  - Empty text (no lines, or only blank lines) gives a null texture and an empty rect without error; a
//    failure gives a null texture and `error`.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace eng {

class Font;

struct RenderedText {
    Retained<Texture> texture;  // null for empty text or on failure
    Rect rect;                  // where to draw the texture, box-local, y up, design units
    std::string error;          // empty unless it failed
};

RenderedText renderText(const Font* font, const TextLayout& layout, float pixelScale,
                        Color color = Color::white());

}  // namespace eng
