// Text: the system font found through fontconfig, measurement, line breaking, alignment, and text
// textures that match the measured layout at any frame scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Font.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextTexture.h"

namespace eng {
namespace {

// Fixture for the text tests. The font is looked up once for the suite and shared by its tests
// through a static pointer, while each test gets its own release pool. The helpers lay text out
// with that font and turn the result into something easy to compare.
class Text : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        font = Font::shared(&error);
        ASSERT_NE(font, nullptr) << error;
    }
    // A width of 0 means no wrapping, so only newlines break the text. With the default height of
    // 0 the tests look at the lines and not at their place in a box.
    static TextLayout lay(const std::string& s, float width, float size = 30, float height = 0,
                          HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
        TextBox box;
        box.fontSize = size;
        box.width = width;
        box.height = height;
        box.hAlign = h;
        box.vAlign = v;
        return layoutText(font, s, box);
    }
    // The separator goes between lines only. Its choice states what a break may consume: joining
    // with a space restores text broken at spaces, joining with nothing restores text broken
    // between characters, and a bar makes the breaks visible.
    static std::string joined(const TextLayout& l, const std::string& sep) {
        std::string out;
        for (std::size_t i = 0; i < l.lines.size(); ++i) out += (i ? sep : "") + l.lines[i].text;
        return out;
    }
    // Counts pixels with alpha above 64, about a quarter, so faint antialiased edges do not pass
    // for ink.
    static int inkPixels(const Picture& p) {
        int n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) n += p.at(x, y).a > 64 ? 1 : 0;
        return n;
    }

    static Font* font;
    ReleasePool pool;
};

Font* Text::font = nullptr;

TEST_F(Text, TheSystemFontCoversLatinChineseJapaneseAndKorean) {
    EXPECT_FALSE(font->family().empty());
    EXPECT_FALSE(font->path().empty());
    for (char32_t c : {U'A', U'é', U'你', U'門', U'あ', U'カ', U'한'}) EXPECT_TRUE(font->covers(c)) << std::hex << static_cast<std::uint32_t>(c);
    EXPECT_EQ(Font::shared(), font);  // opened once

    std::string error;
    EXPECT_EQ(Font::openFile("/nonexistent/font.ttf", 0, &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
    // This file exists and can be read, so opening it fails at a later point than the missing path
    // above, and with a different message.
    const std::string notAFont = std::string(GLIM_SOURCE_DIR) + "/CMakeLists.txt";
    EXPECT_EQ(Font::openFile(notAFont, 0, &error), nullptr);
    EXPECT_NE(error.find("not a usable font"), std::string::npos) << error;
}

TEST_F(Text, WithNoFontInstalledOpeningTheSystemFontFailsWithAMessage) {
    // A fontconfig configuration that knows no font folders stands in for a machine without fonts.
    char tmpl[] = "/tmp/glim-nofonts-XXXXXX";
    // mkdtemp writes the final name over the X characters in place, so the template must be a
    // writable array and not a pointer to a literal.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl, conf = dir + "/fonts.conf";
    // The stream is a temporary, destroyed at the end of this statement. That closes and flushes
    // the file before fontconfig reads it.
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                        << "<fontconfig><cachedir>" << dir << "/cache</cachedir></fontconfig>\n";
    const char* before = std::getenv("FONTCONFIG_FILE");
    // The value is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string saved = before ? before : "";
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    std::string error;
    // Font::shared would hand back the font the suite already opened, so the lookup is run afresh
    // here. The environment is put back straight after it, so later tests see the usual
    // configuration.
    const std::unique_ptr<Font> none = Font::openSystem(&error);
    if (before) setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(error.find("no font found"), std::string::npos) << error;
}

TEST_F(Text, WiderTextMeasuresWiderAndSizesScaleTheMetrics) {
    const Size narrow = measureText(font, "iiii", 30), wide = measureText(font, "WWWW", 30);
    EXPECT_GT(narrow.width, 0);
    EXPECT_GT(wide.width, narrow.width);
    EXPECT_GT(measureText(font, "WWWW WWWW", 30).width, wide.width);
    const Size big = measureText(font, "Glimmerhold", 60), small = measureText(font, "Glimmerhold", 30);
    EXPECT_NEAR(big.width, 2 * small.width, 0.05 * big.width);
    EXPECT_NEAR(big.height, 2 * small.height, 0.05 * big.height);
    EXPECT_GT(measureText(font, "你好", 30).width, measureText(font, "你", 30).width);
    // Empty text has no height either, not the height of one blank line.
    EXPECT_EQ(measureText(font, "", 30), Size(0, 0));
    EXPECT_EQ(measureText(font, "a\nb", 30).height, 2 * font->metrics(30).lineHeight);
}

TEST_F(Text, CjkTextHasInk) {
    for (const char* s : {"你好世界", "こんにちは", "안녕하세요", "Hello"}) {
        const TextLayout l = lay(s, 0);
        ASSERT_EQ(l.lines.size(), 1u) << s;
        const RenderedText t = renderText(font, l, 1.0f);
        ASSERT_TRUE(t.texture) << s << ": " << t.error;
        EXPECT_GT(inkPixels(t.texture->picture()), 40) << s;
    }
}

TEST_F(Text, LatinWrapsAtSpacesAndKeepsWordsWhole) {
    const std::string s = "the quick brown fox jumps over the lazy dog";
    const TextLayout one = lay(s, 0), wrapped = lay(s, 200);
    ASSERT_EQ(one.lines.size(), 1u);
    ASSERT_GT(wrapped.lines.size(), 1u);
    EXPECT_EQ(joined(wrapped, " "), s);  // broken only at spaces, which the breaks consumed
    for (const TextLine& l : wrapped.lines) {
        EXPECT_LE(l.width, 200.01f) << l.text;
        EXPECT_NE(l.text.front(), ' ');
        EXPECT_NE(l.text.back(), ' ');
    }
    // Greedy: the next word would not have fitted on any line.
    for (std::size_t i = 0; i + 1 < wrapped.lines.size(); ++i) {
        // When the next line is a single word, find returns npos and substr then takes the whole
        // line.
        const std::string next = wrapped.lines[i + 1].text.substr(0, wrapped.lines[i + 1].text.find(' '));
        EXPECT_GT(font->measureLine(wrapped.lines[i].text + " " + next, 30), 200) << wrapped.lines[i].text;
    }
    // The box keeps the width asked for, even where every line is narrower.
    EXPECT_EQ(wrapped.boxSize.width, 200);
    EXPECT_EQ(wrapped.textSize.height, static_cast<float>(wrapped.lines.size()) * wrapped.lineHeight);
}

TEST_F(Text, CjkWrapsBetweenAnyTwoCharactersButNotBeforeClosingPunctuation) {
    const std::string s = "这是一个很长的中文句子没有空格也可以换行";
    const TextLayout l = lay(s, 100);
    ASSERT_GT(l.lines.size(), 2u);
    EXPECT_EQ(joined(l, ""), s);
    for (const TextLine& line : l.lines) EXPECT_LE(line.width, 100.01f);

    // Find a width that would put the comma first on the second line if breaking allowed it there.
    const float upToComma = font->measureLine("你好世界", 30);
    // There is room for the four characters but not for the comma. A break right after them would
    // start the second line with the comma, so the layout has to break earlier and carry a
    // character down with it.
    const TextLayout p = lay("你好世界，再见", upToComma + 1);
    ASSERT_GT(p.lines.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a starts-with test.
    for (const TextLine& line : p.lines) EXPECT_NE(line.text.rfind("，", 0), 0u) << "line starts with a comma";
    EXPECT_EQ(joined(p, ""), "你好世界，再见");

    // Mixed: a Latin word beside CJK stays whole.
    const TextLayout mixed = lay("点击Button开始", font->measureLine("点击Butt", 30));
    // The width ends after "Butt", so cutting wherever the room runs out would leave that piece at
    // a line end. The word has to move down whole.
    EXPECT_EQ(joined(mixed, "|").find("Butt|"), std::string::npos) << joined(mixed, "|");
}

TEST_F(Text, KoreanWrapsAtSpacesAndKeepsWordsWhole) {
    const std::string s = "지도에는 갈매기 3마리, 조개 5개, 불가사리 2개가 있어요.";
    const TextLayout l = lay(s, 220);
    ASSERT_GT(l.lines.size(), 1u);
    EXPECT_EQ(joined(l, " "), s);  // every break consumed a space: no word was cut
    for (const TextLine& line : l.lines) EXPECT_LE(line.width, 220.01f) << line.text;

    // A Korean word beside Chinese characters: the Chinese side still breaks.
    const TextLayout mixed = lay("汉字汉字汉字수박", font->measureLine("汉字汉字汉字수", 30));
    // There is room for the six Chinese characters and the first Korean syllable, but not the
    // second. The Korean word stays whole, so the break falls back to the boundary between the
    // scripts.
    EXPECT_EQ(joined(mixed, "|"), "汉字汉字汉字|수박");
}

TEST_F(Text, NewlinesAlwaysBreakAndOverlongWordsAreCut) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // A carriage return with a line feed counts as one break, and a lone carriage return as one
    // too. Each break starts a new line even with nothing after it, so "end" plus a newline gives
    // two lines and two newlines give three.
    const Case cases[] = {
        {"a\nb\r\nc\rd", 0, {"a", "b", "c", "d"}},
        {"end\n", 0, {"end", ""}},
        {"\n\n", 0, {"", "", ""}},
        {"two  spaces kept", 0, {"two  spaces kept"}},
        {"one\ntwo three", 1000, {"one", "two three"}},
    };
    for (const Case& c : cases) {
        const TextLayout l = lay(c.text, c.width);
        std::vector<std::string> got;
        for (const TextLine& line : l.lines) got.push_back(line.text);
        EXPECT_EQ(got, c.lines) << c.text;
    }
    const TextLayout cut = lay("abcdefghijklmnopqrstuvwxyz tail", 80);
    ASSERT_GT(cut.lines.size(), 2u);
    std::string letters = joined(cut, "");
    // Whether the space before "tail" survives depends on the font: it is consumed if the line
    // breaks there, and kept if the last letters of the long word share a line with "tail". Spaces
    // are dropped so that either outcome passes.
    letters.erase(std::remove(letters.begin(), letters.end(), ' '), letters.end());
    EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyztail");
    bool tailWhole = false;
    for (const TextLine& line : cut.lines) {
        EXPECT_LE(line.width, 80.01f) << line.text;
        // For the same reason "tail" only has to end a line, not fill one.
        tailWhole = tailWhole || line.text.ends_with("tail");
    }
    EXPECT_TRUE(tailWhole) << joined(cut, "|");
    // A box narrower than one glyph still makes progress: one character a line.
    EXPECT_EQ(lay("abc", 1).lines.size(), 3u);
}

TEST_F(Text, AlignmentPlacesLinesInTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        float x;  // of the short line, as a fraction of the free width
        float y;  // of the first line, as a fraction of the free height
    };
    const Case cases[] = {{HAlign::Left, VAlign::Top, 0, 0}, {HAlign::Center, VAlign::Center, 0.5f, 0.5f},
                          {HAlign::Right, VAlign::Bottom, 1, 1}};
    for (const Case& c : cases) {
        const TextLayout l = lay("a long first line\nshort", 400, 30, 300, c.h, c.v);
        ASSERT_EQ(l.lines.size(), 2u);
        EXPECT_EQ(l.boxSize, Size(400, 300));
        const TextLine& s = l.lines[1];
        EXPECT_NEAR(s.x, c.x * (400 - s.width), 0.01);
        EXPECT_NEAR(l.lines[0].y, c.y * (300 - l.textSize.height), 0.01);
        EXPECT_NEAR(s.y - l.lines[0].y, l.lineHeight, 0.01);
    }
    // Taller than its box: bottom alignment pushes the first line above the box top, nothing is cut.
    const TextLayout over = lay("1\n2\n3\n4", 0, 30, 50, HAlign::Left, VAlign::Bottom);
    // With a line height of 36, say, the four lines take 144 and the first starts at 50 - 144 =
    // -94.
    EXPECT_LT(over.lines[0].y, 0);
    const RenderedText t = renderText(font, over, 1.0f);
    ASSERT_TRUE(t.texture) << t.error;
    // Line positions count down from the box top, while the texture's rectangle counts up from the
    // box bottom. In the same example its top must reach 50 + 94 = 144, so the overflow above the
    // box is included.
    EXPECT_GE(t.rect.maxY(), over.boxSize.height - over.lines[0].y - 0.5f);
    EXPECT_NEAR(t.rect.minY(), 0, 0.5f);
}

TEST_F(Text, MetricsAreTheSameInEveryRendererAndTheTextureMatchesThem) {
    // Two renderers at different frame scales, as a phone and the headless driver would be.
    const std::string s = "Find the key 找到钥匙";
    const TextLayout layout = lay(s, 0, 28);
    std::vector<float> inkWidth;
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        auto r = SdlRenderer::createOffscreen(static_cast<int>(400 * scale), static_cast<int>(100 * scale));
        ASSERT_TRUE(r);
        // With this view and an unscaled node transform, pixelScale below gives the scale itself,
        // and the text is rasterised at the frame's own resolution.
        r->setViewTransform(Transform2D{scale, 0, 0, scale, 0, 0});
        const TextLayout again = lay(s, 0, 28);
        EXPECT_EQ(again.textSize, layout.textSize);  // nothing about the renderer enters the layout

        const Transform2D at{1, 0, 0, 1, 10, 20};
        const RenderedText t = renderText(font, layout, r->pixelScale(at));
        ASSERT_TRUE(t.texture) << t.error;
        // The texture has whole pixels, rounded up, so it may be wider than the box by up to one
        // pixel, which is 1 / scale in world units. A width of 200.3 at scale 2 needs 400.6, so
        // 401 pixels or 200.5 units.
        EXPECT_NEAR(t.texture->size().width, layout.boxSize.width, 1.0f / scale + 0.01f);
        // Subtracting 0.001 keeps float noise from adding a column: 400.0004 stays at 400 pixels
        // and does not become 401.
        EXPECT_EQ(t.texture->pixelWidth(), static_cast<int>(std::ceil(layout.boxSize.width * scale - 0.001f)));

        r->beginFrame(ColorF{0, 0, 0, 1});
        r->drawTexture(t.texture, at, t.rect);
        r->endFrame();
        // The ink drawn on the frame spans the measured width, in frame pixels.
        const Picture f = r->readFrame();
        // These start values describe an empty span, so a frame without ink fails the maxX check
        // below.
        int minX = f.width(), maxX = -1;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                if (f.at(x, y).r > 128) { minX = std::min(minX, x); maxX = std::max(maxX, x); }
        ASSERT_GE(maxX, minX);
        // Ink is a little narrower than the advance width (side bearings), never wider.
        inkWidth.push_back(static_cast<float>(maxX - minX + 1));
        EXPECT_LE(inkWidth.back(), layout.textSize.width * scale + 1);
        EXPECT_GE(inkWidth.back(), 0.95f * layout.textSize.width * scale);
        EXPECT_GE(minX, static_cast<int>(10 * scale));
    }
    ASSERT_EQ(inkWidth.size(), 2u);
    EXPECT_NEAR(inkWidth[1], 2 * inkWidth[0], 3);  // the same text, twice as many pixels
}

TEST_F(Text, InvalidUtf8AndEmptyTextAreHandled) {
    // The length of 10 takes in every byte. The bytes ff and fe cannot occur in UTF-8 and are
    // replaced one by one, while e4 bd is the start of a three-byte character cut short and gives
    // a single replacement.
    const TextLayout bad = lay(std::string("ok\xff\xfe end\xe4\xbd", 10), 0);
    ASSERT_EQ(bad.lines.size(), 1u);
    EXPECT_EQ(bad.lines[0].text, "ok\uFFFD\uFFFD end\uFFFD");
    EXPECT_GT(bad.lines[0].width, 0);

    const RenderedText none = renderText(font, lay("", 100), 1.0f);
    EXPECT_FALSE(none.texture);
    // Nothing to draw is not a failure: the texture is null but the error stays empty, so a caller
    // must look at the error to tell the two apart.
    EXPECT_TRUE(none.error.empty());
    EXPECT_TRUE(lay("\n", 0).lines.size() == 2 && !renderText(font, lay("\n", 0), 1.0f).texture);
    EXPECT_TRUE(layoutText(nullptr, "x", TextBox{}).empty());
}

TEST_F(Text, TextTexturesAreWhiteToTintOrTheColourAsked) {
    const TextLayout l = lay("Ab", 0);
    for (Color c : {Color::white(), Color(200, 10, 30)}) {
        const RenderedText t = renderText(font, l, 1.0f, c);
        ASSERT_TRUE(t.texture);
        const Picture& p = t.texture->picture();
        bool sawInk = false;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.at(x, y).a > 0) {
                    sawInk = true;
                    // Alpha is left out of the comparison because it carries the glyph's coverage.
                    // Even a faint edge pixel must hold the full colour, or tinting and blending
                    // would darken the outline.
                    ASSERT_EQ(Color(p.at(x, y).r, p.at(x, y).g, p.at(x, y).b), c);
                }
        EXPECT_TRUE(sawInk);
    }
}

}  // namespace
}  // namespace eng
