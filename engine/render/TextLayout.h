// TextLayout: measuring UTF-8 text and breaking it into lines inside a box, in design units.
//
// Contract:
//  - Everything is in design units at the given font size and comes from the Font alone: the same text,
//    size and box give the same layout whichever renderer, window or frame scale is in use.
//  - Lines break at explicit newlines ("\n", "\r\n" or a lone "\r") always, and, when the box has a
//    width, where the next piece would not fit: after a run of spaces (Latin words stay whole), and
//    before or after any Chinese or Japanese character (ideographs, kana, full-width forms), except
//    before closing punctuation such as "，。！？」" and after opening punctuation such as "「（". Korean
//    Hangul breaks at spaces only, word by word, as Korean is set. A
//    word wider than the box on its own is broken between characters, so nothing overflows sideways
//    unless a single character is wider than the box.
//  - Spaces at a wrap point belong to the line they end and do not count in its width; spaces the
//    author typed elsewhere are kept. Invalid UTF-8 bytes become U+FFFD.
//  - The box: width 0 means no limit (the box is as wide as the widest line); height 0 means as tall
//    as the text. Text taller than a fixed box is not cut: its lines extend past the box, placed by the
//    vertical alignment (top: below the box top; bottom: up from the box bottom; centre: both ways).
//  - Positions are measured from the box's top-left corner, x to the right and y downward (reading
//    order). To place a line in a node's y-up space, its top is at boxSize.height - line.y.
//  - Empty text has no lines and measures 0 x 0. A text ending in a newline ends with an empty line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextBox {
    float fontSize = 24;
    float width = 0;   // 0: no width limit
    float height = 0;  // 0: as tall as the text
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

struct TextLine {
    std::string text;  // UTF-8, without the newline or the spaces at a wrap point
    float width = 0;
    float x = 0;       // left edge from the box's left
    float y = 0;       // top edge from the box's top, downward
};

struct TextLayout {
    std::vector<TextLine> lines;
    Size textSize;     // widest line x (lines x line height)
    Size boxSize;      // the box after resolving width 0 / height 0
    float fontSize = 0;
    float lineHeight = 0;
    float ascent = 0;
    bool empty() const { return lines.empty(); }
};

// Lays `utf8` out in `box`. A null font gives an empty layout.
TextLayout layoutText(const Font* font, std::string_view utf8, const TextBox& box);
// Size of the text without a width limit (explicit newlines still break).
Size measureText(const Font* font, std::string_view utf8, float fontSize);

}  // namespace eng
