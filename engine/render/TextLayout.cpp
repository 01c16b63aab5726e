// TextLayout: greedy line filling over break opportunities, measured with the font itself (kerning
// included) so a line's width is the width it will be drawn at.
#include "engine/render/TextLayout.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace eng {

namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

bool isCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x2FF0 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Korean is written with spaces between words and set word by word, like Latin text: a Hangul
// syllable or jamo is no break opportunity of its own.
bool isHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

bool breaksAnywhere(char32_t c) { return isCjk(c) && !isHangul(c); }

// Marks that must not start a line (closing punctuation, small kana, the long-vowel mark).
bool noBreakBefore(char32_t c) {
    static const std::u32string_view set =
        U"!%),.:;?]}\u00B0\u2019\u201D\u2026\u2025\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015"
        U"\u3017\u3019\u301B\u301E\u309D\u309E\u30FC\u30FD\u30FE\u3041\u3043\u3045\u3047\u3049\u3063"
        U"\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5"
        U"\u30F6\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF63";
    return set.find(c) != std::u32string_view::npos;
}

// Marks that must not end a line (opening brackets and quotes).
bool noBreakAfter(char32_t c) {
    static const std::u32string_view set =
        U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFF08\uFF3B\uFF5B"
        U"\uFF5F\uFF62";
    return set.find(c) != std::u32string_view::npos;
}

struct Paragraph {
    std::u32string cps;
    std::vector<std::size_t> offsets;  // UTF-8 byte offset of each code point, plus the end
    std::string utf8;

    explicit Paragraph(std::u32string c) : cps(std::move(c)) {
        offsets.reserve(cps.size() + 1);
        for (char32_t cp : cps) {
            offsets.push_back(utf8.size());
            utf8::append(utf8, cp);
        }
        offsets.push_back(utf8.size());
    }
    std::string_view slice(std::size_t from, std::size_t to) const {
        return std::string_view(utf8).substr(offsets[from], offsets[to] - offsets[from]);
    }
    std::size_t trimEnd(std::size_t from, std::size_t to) const {
        while (to > from && isSpace(cps[to - 1])) --to;
        return to;
    }
    bool breakBefore(std::size_t i) const {
        const char32_t prev = cps[i - 1], next = cps[i];
        if (isSpace(prev)) return !isSpace(next);
        if (isSpace(next)) return false;
        if (!breaksAnywhere(prev) && !breaksAnywhere(next)) return false;
        return !noBreakBefore(next) && !noBreakAfter(prev);
    }
};

std::vector<std::u32string> splitParagraphs(const std::u32string& all) {
    std::vector<std::u32string> out(1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char32_t c = all[i];
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n') ++i;
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

void wrapParagraph(const Font& font, float size, float maxWidth, const Paragraph& p, std::vector<TextLine>& lines) {
    const std::size_t n = p.cps.size();
    auto widthOf = [&](std::size_t from, std::size_t to) { return font.measureLine(p.slice(from, to), size); };
    // A line shows [from, shownEnd); the spaces up to the wrap point are dropped.
    auto emit = [&](std::size_t from, std::size_t, std::size_t shownEnd) {
        TextLine line;
        line.text = std::string(p.slice(from, shownEnd));
        line.width = widthOf(from, shownEnd);
        lines.push_back(std::move(line));
    };
    if (n == 0 || !(maxWidth > 0)) {
        TextLine line;
        line.text = p.utf8;
        line.width = widthOf(0, n);
        lines.push_back(std::move(line));
        return;
    }
    const float limit = maxWidth + 0.01f;  // widths are whole pixels of the font; absorb float noise
    std::size_t start = 0;
    while (start < n) {
        std::size_t fit = start;  // end of the longest run of whole pieces that fits
        for (std::size_t b = start + 1; b <= n; ++b) {
            if (b < n && !p.breakBefore(b)) continue;
            const std::size_t end = b < n ? p.trimEnd(start, b) : n;
            if (widthOf(start, end) <= limit) fit = b;
            else break;
        }
        if (fit == n) {
            emit(start, n, n);
            return;
        }
        if (fit > start && p.trimEnd(start, fit) > start) {
            emit(start, fit, p.trimEnd(start, fit));
            start = fit;
            continue;
        }
        // The first word alone is too wide: cut it between characters, at least one a line.
        std::size_t wordEnd = n;
        for (std::size_t b = start + 1; b < n; ++b) {
            if (p.breakBefore(b) && p.trimEnd(start, b) > start) {
                wordEnd = p.trimEnd(start, b);
                break;
            }
        }
        std::size_t lo = start + 1, hi = wordEnd;  // the cut lies in [lo, hi]
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo + 1) / 2;
            if (widthOf(start, mid) <= limit) lo = mid;
            else hi = mid - 1;
        }
        emit(start, lo, lo);
        start = lo;
        // A cut at the word's end leaves the spaces after it; they end this line as a wrap would.
        if (start == wordEnd)
            while (start < n && isSpace(p.cps[start])) ++start;
    }
}

}  // namespace

TextLayout layoutText(const Font* font, std::string_view utf8, const TextBox& box) {
    TextLayout out;
    const float size = std::isfinite(box.fontSize) && box.fontSize > 0 ? box.fontSize : 0;
    out.fontSize = size;
    if (!font || size <= 0) return out;
    const FontMetrics m = font->metrics(size);
    out.lineHeight = m.lineHeight;
    out.ascent = m.ascent;
    const float boxW = std::isfinite(box.width) && box.width > 0 ? box.width : 0;
    const float boxH = std::isfinite(box.height) && box.height > 0 ? box.height : 0;
    if (!utf8.empty()) {
        for (std::u32string& para : splitParagraphs(utf8::decode(utf8)))
            wrapParagraph(*font, size, boxW, Paragraph(std::move(para)), out.lines);
    }
    float widest = 0;
    for (const TextLine& l : out.lines) widest = std::max(widest, l.width);
    out.textSize = Size(widest, static_cast<float>(out.lines.size()) * out.lineHeight);
    out.boxSize = Size(boxW > 0 ? boxW : widest, boxH > 0 ? boxH : out.textSize.height);
    float y = 0;
    switch (box.vAlign) {
        case VAlign::Top: y = 0; break;
        case VAlign::Center: y = (out.boxSize.height - out.textSize.height) / 2; break;
        case VAlign::Bottom: y = out.boxSize.height - out.textSize.height; break;
    }
    for (TextLine& l : out.lines) {
        switch (box.hAlign) {
            case HAlign::Left: l.x = 0; break;
            case HAlign::Center: l.x = (out.boxSize.width - l.width) / 2; break;
            case HAlign::Right: l.x = out.boxSize.width - l.width; break;
        }
        l.y = y;
        y += out.lineHeight;
    }
    return out;
}

Size measureText(const Font* font, std::string_view utf8, float fontSize) {
    TextBox box;
    box.fontSize = fontSize;
    return layoutText(font, utf8, box).textSize;
}

}  // namespace eng
