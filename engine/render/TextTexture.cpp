// TextTexture: lines rendered one by one and merged by coverage into one picture.
#include "engine/render/TextTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace eng {

RenderedText renderText(const Font* font, const TextLayout& layout, float pixelScale, Color color) {
    RenderedText out;
    if (!font) {
        out.error = "no font to render text with";
        return out;
    }
    const bool anyInk = std::any_of(layout.lines.begin(), layout.lines.end(), [](const TextLine& l) { return !l.text.empty(); });
    if (!anyInk) return out;
    if (!std::isfinite(pixelScale) || pixelScale <= 0) pixelScale = 1;
    // Keep text textures inside what any device can hold; a bigger scale only costs sharpness.
    constexpr float kMaxSide = 4096;

    // The area to cover in box space (y down): the box, grown by lines that overflow it.
    float left = 0, top = 0, right = layout.boxSize.width, bottom = layout.boxSize.height;
    for (const TextLine& l : layout.lines) {
        left = std::min(left, l.x);
        right = std::max(right, l.x + l.width);
        top = std::min(top, l.y);
        bottom = std::max(bottom, l.y + layout.lineHeight);
    }
    const float longest = std::max(right - left, bottom - top);
    if (longest * pixelScale > kMaxSide) pixelScale = kMaxSide / longest;
    const int pw = std::max(1, static_cast<int>(std::ceil((right - left) * pixelScale - 0.001f)));
    const int ph = std::max(1, static_cast<int>(std::ceil((bottom - top) * pixelScale - 0.001f)));
    Picture canvas(pw, ph, Color(color.r, color.g, color.b, 0));
    if (canvas.empty()) {
        out.error = "text too large to render";
        return out;
    }

    const float pixelSize = layout.fontSize * pixelScale;
    for (const TextLine& l : layout.lines) {
        if (l.text.empty()) continue;
        Picture line = font->renderLine(l.text, pixelSize, color);
        if (line.empty()) {
            out.error = "cannot render the text line \"" + l.text + "\"";
            return RenderedText{nullptr, Rect(), out.error};
        }
        const int ox = static_cast<int>(std::lround((l.x - left) * pixelScale));
        const int oy = static_cast<int>(std::lround((l.y - top) * pixelScale));
        // Lines may touch when the line height is tight; coverage of one colour merges by maximum.
        for (int y = 0; y < line.height(); ++y) {
            const int cy = oy + y;
            if (cy < 0 || cy >= ph) continue;
            const std::uint8_t* src = line.data() + static_cast<std::size_t>(y) * line.stride();
            std::uint8_t* dst = canvas.data() + static_cast<std::size_t>(cy) * canvas.stride();
            for (int x = 0; x < line.width(); ++x) {
                const int cx = ox + x;
                if (cx < 0 || cx >= pw) continue;
                std::uint8_t& a = dst[static_cast<std::size_t>(cx) * 4 + 3];
                a = std::max(a, src[static_cast<std::size_t>(x) * 4 + 3]);
            }
        }
    }
    // Named after its text, so messages and recorded draws say which text it is.
    std::string name;
    for (const TextLine& l : layout.lines) name += (name.empty() ? "" : "\n") + l.text;
    out.texture = Texture::create(std::move(canvas), name, pixelScale);
    // Box space is y down from the box top; the node's space is y up from the box bottom.
    const float w = static_cast<float>(pw) / pixelScale, h = static_cast<float>(ph) / pixelScale;
    out.rect = Rect(left, layout.boxSize.height - top - h, w, h);
    return out;
}

}  // namespace eng
