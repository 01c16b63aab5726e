// TextBlock: the laid-out, rendered text that Text widgets and button titles share.
//
// It keeps the layout (design units, from the shared font) until the text, size or box changes, and
// the rendered texture until the layout or the frame's pixel scale changes, so a still text costs one
// draw call a frame. The colour is applied as a tint when drawing and never forces a new texture.
#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/TextTexture.h"

namespace eng {

struct DrawState;

class TextBlock {
public:
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return box_.fontSize; }
    // 0 on a side: no limit (width) / as tall as the text (height).
    void setBox(float width, float height);
    void setAlign(HAlign h, VAlign v);
    HAlign hAlign() const { return box_.hAlign; }
    VAlign vAlign() const { return box_.vAlign; }

    // Laid out with Font::shared(); empty without a font.
    const TextLayout& layout() const;

    // Draws the block with its box's bottom-left corner at `boxOrigin` in the node's space.
    void draw(const DrawState& state, Vec2 boxOrigin, Color color);

private:
    std::string text_;
    TextBox box_;
    mutable TextLayout layout_;
    mutable bool layoutDirty_ = true;
    RenderedText rendered_;
    float renderedScale_ = 0;
    bool renderDirty_ = true;
};

}  // namespace eng
