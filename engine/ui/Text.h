// Text: a widget that shows a UTF-8 string in the engine's font.
//
// Contract:
//  - The content size is the text's measured size from the real font (engine/render TextLayout): with
//    no text area, the size of the text on its own lines (explicit newlines break); with an area, the
//    area, where a side of 0 follows the text (width 0: no wrapping; height 0: as tall as the wrapped
//    text). It is recomputed whenever the string, font size, area or alignment changes, so a longer
//    string is wider and a measured-but-never-shown Text tells the size a player would see.
//  - Setting the content size from outside on a Text with an area makes that size the area (the text
//    then wraps and aligns in it); on a Text without an area it lasts until the text changes or a
//    layout pass (doLayout) measures it again.
//  - Alignment places the lines inside the area (left/centre/right, top/centre/bottom).
//  - Colour: the text colour (with its alpha), multiplied by the node's colour; opacity cascades.
#pragma once

#include <string>

#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace eng {

class Text : public Widget {
public:
    static constexpr float kDefaultFontSize = 24;

    static Text* create();
    static Text* create(const std::string& text, float fontSize = kDefaultFontSize);
    const char* typeName() const override { return "Text"; }

    const std::string& getString() const { return block_.text(); }
    void setString(const std::string& text);
    float getFontSize() const { return block_.fontSize(); }
    void setFontSize(float size);
    Color getTextColor() const { return textColor_; }
    void setTextColor(Color c) { textColor_ = c; }
    // (0, 0): no area.
    Size getTextAreaSize() const { return area_; }
    void setTextAreaSize(Size area);
    HAlign getTextHorizontalAlignment() const { return block_.hAlign(); }
    VAlign getTextVerticalAlignment() const { return block_.vAlign(); }
    void setTextHorizontalAlignment(HAlign a);
    void setTextVerticalAlignment(VAlign a);

    // The current layout (lines and their widths), in design units.
    const TextLayout& getLayout() const { return block_.layout(); }
    std::size_t getLineCount() const { return block_.layout().lines.size(); }

    void draw(const DrawState& state) override;

protected:
    Text() = default;
    bool init() override;
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;
    void onContentSizeChanged() override;
    void layoutContent() override;

private:
    bool hasArea() const { return area_.width > 0 || area_.height > 0; }
    void remeasure();

    TextBlock block_;
    Color textColor_ = Color::white();
    Size area_;
    bool measuring_ = false;
};

}  // namespace eng
