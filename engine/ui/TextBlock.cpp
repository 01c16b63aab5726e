// TextBlock: layout and texture caching for text drawn by widgets.
#include "engine/ui/TextBlock.h"

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

// Caches text in two stages, layout and texture, each rebuilt only on demand. A setter that really
// changes a value marks both stale; layout() then lays out at the next request, and draw() renders
// again if the texture is stale or the pixel scale differs. Setting an equal value costs nothing,
// so callers may repeat setters freely.
void TextBlock::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layoutDirty_ = renderDirty_ = true;
}

void TextBlock::setFontSize(float size) {
    if (size == box_.fontSize) return;
    box_.fontSize = size;
    layoutDirty_ = renderDirty_ = true;
}

void TextBlock::setBox(float width, float height) {
    if (width == box_.width && height == box_.height) return;
    box_.width = width;
    box_.height = height;
    layoutDirty_ = renderDirty_ = true;
}

void TextBlock::setAlign(HAlign h, VAlign v) {
    if (h == box_.hAlign && v == box_.vAlign) return;
    box_.hAlign = h;
    box_.vAlign = v;
    layoutDirty_ = renderDirty_ = true;
}

const TextLayout& TextBlock::layout() const {
    if (layoutDirty_) {
        layout_ = layoutText(Font::shared(), text_, box_);
        layoutDirty_ = false;
    }
    return layout_;
}

void TextBlock::draw(const DrawState& state, Vec2 boxOrigin, Color color) {
    if (!state.renderer) return;
    const TextLayout& l = layout();
    if (l.empty()) return;
    const float scale = state.renderer->pixelScale(state.transform);
    if (scale <= 0) return;
    // renderedScale_ starts at 0 and scale is positive here, so the first draw renders. Later
    // draws reuse the texture while text and scale stay the same.
    if (renderDirty_ || scale != renderedScale_) {
        rendered_ = renderText(Font::shared(), l, scale);
        renderedScale_ = scale;
        renderDirty_ = false;
    }
    if (!rendered_.texture) return;
    Rect r = rendered_.rect;
    // Shifts a copy, so the cached rectangle stays relative to the box.
    r.origin = r.origin + boxOrigin;
    QuadStyle style;
    style.tint = color;
    style.opacity = state.opacity;
    state.renderer->drawTexture(rendered_.texture.get(), state.transform, r, style);
}

}  // namespace eng
