// The atlas packer: frames placed without overlap inside the picture, pixels copied exactly, names and
// failures as documented.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/tools/ToolTestSupport.h"
#include "tools/lib/AtlasPacker.h"
#include "tools/lib/Files.h"
#include "tools/lib/Png.h"

namespace {

using tools::FrameRect;

// Checks the packer at two levels: packFrames and frameNameFor are called directly on bare
// rectangles and paths, then the GLIM_ATLASPACK program is run on real PNG files. packFrames
// writes positions into the vector it is given, so the tests hand that same vector to
// expectValidLayout, which compares frames pair by pair through this function. For the program,
// pattern and writePng make the inputs in a scratch folder, and the tests read back exit status,
// messages, plist and picture.
bool overlapsWithPadding(const FrameRect& a, const FrameRect& b, std::uint32_t pad) {
    // The comparisons are strict, so a gap of exactly pad counts as apart: with pad 2, a frame at
    // x 2 and 60 wide ends at 62, and a neighbour at x 64 gives 64 < 64, which is false. Being
    // apart on one axis is enough.
    return a.x < b.x + b.width + pad && b.x < a.x + a.width + pad && a.y < b.y + b.height + pad &&
           b.y < a.y + a.height + pad;
}

void expectValidLayout(const std::vector<FrameRect>& frames, tools::AtlasSize size, std::uint32_t pad) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const FrameRect& f = frames[i];
        // The padding is also owed along the picture's border. The upper bounds are written as
        // sums because the values are unsigned and a subtraction could wrap; a 60 wide frame at x
        // 2 needs 2 + 60 + 2 = 64.
        EXPECT_GE(f.x, pad) << f.name;
        EXPECT_GE(f.y, pad) << f.name;
        EXPECT_LE(f.x + f.width + pad, size.width) << f.name;
        EXPECT_LE(f.y + f.height + pad, size.height) << f.name;
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(overlapsWithPadding(f, frames[j], pad)) << f.name << " and " << frames[j].name;
    }
}

TEST(AtlasPacker, ManyFramesFitWithoutOverlapIntoAPowerOfTwo) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> side(1, 180);
    std::vector<FrameRect> frames;
    for (int i = 0; i < 120; ++i) frames.push_back({"f" + std::to_string(i), 0, 0, side(random), side(random)});
    std::string error;
    std::optional<tools::AtlasSize> size = tools::packFrames(frames, {}, &error);
    ASSERT_TRUE(size) << error;
    // A power of two shares no bit with the number below it: 128 & 127 is 0, while 96 & 95 is 64.
    EXPECT_EQ(size->width & (size->width - 1), 0u);
    EXPECT_EQ(size->height & (size->height - 1), 0u);
    EXPECT_LE(std::max(size->width, size->height), 2 * std::min(size->width, size->height));
    // The 2 has to match the padding packFrames uses when its options are left at {}.
    expectValidLayout(frames, *size, 2);

    // The order of the inputs does not change the result (builds must be reproducible).
    std::vector<FrameRect> shuffled = frames;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    std::optional<tools::AtlasSize> again = tools::packFrames(shuffled, {}, &error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, size->width);
    EXPECT_EQ(again->height, size->height);
    for (const FrameRect& f : shuffled) {
        // The two vectors are in different orders, so frames are paired by name, which the index
        // keeps unique.
        auto same = std::find_if(frames.begin(), frames.end(), [&](const FrameRect& g) { return g.name == f.name; });
        EXPECT_EQ(same->x, f.x);
        EXPECT_EQ(same->y, f.y);
    }
}

TEST(AtlasPacker, ChoosesTheSmallestSizeThatHoldsTheFrames) {
    // The sizes follow from a padding of 2 before, between and after frames: two 60 wide frames
    // take 2 + 60 + 2 + 60 + 2 = 126 of 128, and three stacked 124x10 frames take 128 across and 3
    // * 12 + 2 = 38 down. The 10x200 frame would fit a narrower picture, but a height of 256 comes
    // with a width of 128, in line with the two to one limit checked above.
    struct Case {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes;
        std::uint32_t width, height;
    } cases[] = {
        {{{60, 60}}, 64, 64},                    // 60 + 2 + 2 fits 64 exactly
        {{{61, 60}}, 128, 64},                   // one pixel more needs the next size
        {{{60, 60}, {60, 60}}, 128, 64},         // side by side
        {{{124, 10}, {124, 10}, {124, 10}}, 128, 64},
        {{{10, 200}}, 128, 256},                 // tall frames get a tall picture
    };
    for (const Case& c : cases) {
        std::vector<FrameRect> frames;
        for (auto [w, h] : c.sizes) frames.push_back({"f" + std::to_string(frames.size()), 0, 0, w, h});
        std::string error;
        std::optional<tools::AtlasSize> size = tools::packFrames(frames, {}, &error);
        ASSERT_TRUE(size) << error;
        EXPECT_EQ(size->width, c.width) << c.sizes[0].first << "x" << c.sizes[0].second;
        EXPECT_EQ(size->height, c.height) << c.sizes[0].first << "x" << c.sizes[0].second;
        expectValidLayout(frames, *size, 2);
    }
}

TEST(AtlasPacker, FailsNamingTheLimitWhenFramesDoNotFit) {
    std::string error;
    // 4093 + 2 + 2 = 4097, one more than the default limit, so 4092 is the widest frame that can
    // fit.
    std::vector<FrameRect> tooWide = {{"wide.png", 0, 0, 4093, 10}};
    EXPECT_FALSE(tools::packFrames(tooWide, {}, &error));
    EXPECT_NE(error.find("4096x4096"), std::string::npos) << error;
    EXPECT_NE(error.find("wide.png"), std::string::npos) << error;

    std::vector<FrameRect> tooMany;
    for (int i = 0; i < 5; ++i) tooMany.push_back({"p" + std::to_string(i), 0, 0, 30, 30});
    // The options are the padding and the largest side. Two 30 wide frames need 2 + 30 + 2 + 30 +
    // 2 = 66, so a 64x64 picture holds one; at 128 three fit in a row and five fit in two rows.
    EXPECT_FALSE(tools::packFrames(tooMany, {2, 64}, &error));
    EXPECT_TRUE(tools::packFrames(tooMany, {2, 128}, &error)) << error;
}

TEST(AtlasPacker, FrameNamesAreRelativeToTheBase) {
    // A nullopt base means none was given and leaves the bare file name; a nullopt name means the
    // file lies outside the base. A trailing slash on the base and . or .. steps in the path must
    // make no difference.
    struct Case {
        const char* file;
        std::optional<std::string> base;
        std::optional<std::string> name;
    } cases[] = {
        {"out/img/items/key_i.png", std::string("out/img/items"), std::string("key_i.png")},
        {"out/img/items/key_i.png", std::string("out/img/items/"), std::string("key_i.png")},
        {"out/img/items/key_i.png", std::string("out"), std::string("img/items/key_i.png")},
        {"out/./img/../img/a.png", std::string("out"), std::string("img/a.png")},
        {"out/img/items/key_i.png", std::nullopt, std::string("key_i.png")},
        {"out/img/ui/btn.png", std::string("out/img/items"), std::nullopt},
        {"other/a.png", std::string("out"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(tools::frameNameFor(c.file, c.base), c.name) << c.file;
}

// A picture whose every pixel says where it came from, so a wrong copy shows.
tools::RgbaPicture pattern(std::uint32_t w, std::uint32_t h, std::uint8_t id) {
    tools::RgbaPicture p(w, h);
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x) {
            std::uint8_t* px = p.at(x, y);
            // Red holds the id, green and blue the position, and alpha stays within 128 to 255, so
            // no frame pixel can pass for the transparent background. Pixel 3,5 of picture 2 is 2,
            // 3, 5, 136.
            px[0] = id, px[1] = static_cast<std::uint8_t>(x), px[2] = static_cast<std::uint8_t>(y);
            px[3] = static_cast<std::uint8_t>(128 + (x + y) % 128);  // alpha must survive unchanged
        }
    return p;
}

// Returns void because the ASSERT macros need it; a failure here ends this helper, not the calling
// test.
void writePng(const std::string& path, const tools::RgbaPicture& p) {
    std::string bytes, error;
    ASSERT_TRUE(tools::encodePng(p, bytes, &error)) << error;
    ASSERT_TRUE(tools::writeFileAtomically(path, bytes, &error)) << error;
}

TEST(AtlasPacker, CommandLineCopiesEveryPixelAndDescribesEveryFrame) {
    tooltest::ScratchDir dir;
    struct Input {
        std::string rel;
        std::uint32_t w, h;
    } inputs[] = {{"img/items/key_i.png", 40, 30}, {"img/items/box_i.png", 17, 50}, {"img/ui/btn_close.png", 64, 12}};
    // With the scratch folder as base, frames keep their subfolders in the name, which is why rel
    // serves later as the key into the plist.
    std::string command = std::string(GLIM_ATLASPACK) + " -o " + tooltest::shellQuote(dir / "Pic01.plist") +
                          " --base " + tooltest::shellQuote(dir.path().string());
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        writePng(dir / inputs[i].rel, pattern(inputs[i].w, inputs[i].h, static_cast<std::uint8_t>(i + 1)));
        command += " " + tooltest::shellQuote(dir / inputs[i].rel);
    }
    tooltest::RunResult result = tooltest::run(command);
    ASSERT_EQ(result.status, 0) << result.output;

    nlohmann::json plist = nlohmann::json::parse(tooltest::readText(dir / "Pic01.plist"));
    EXPECT_EQ(plist["format"], "glimmerhold-atlas");
    EXPECT_EQ(plist["version"], 1);
    EXPECT_EQ(plist["picture"], "Pic01.png");
    tools::RgbaPicture atlas;
    std::string error;
    ASSERT_TRUE(tools::readPng(dir / "Pic01.png", atlas, &error)) << error;
    EXPECT_EQ(plist["size"], nlohmann::json::array({atlas.width, atlas.height}));
    ASSERT_EQ(plist["frames"].size(), std::size(inputs));

    std::vector<bool> covered(std::size_t(atlas.width) * atlas.height, false);
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        SCOPED_TRACE(inputs[i].rel);
        // plist is not const, so looking up a missing name gives null, which the next line turns
        // into a failure.
        const nlohmann::json& frame = plist["frames"][inputs[i].rel];
        ASSERT_TRUE(frame.is_object());
        EXPECT_EQ(frame["rotated"], false);
        EXPECT_EQ(frame["offset"], nlohmann::json::array({0, 0}));
        EXPECT_EQ(frame["sourceSize"], nlohmann::json::array({inputs[i].w, inputs[i].h}));
        std::uint32_t fx = frame["rect"][0], fy = frame["rect"][1];
        EXPECT_EQ(frame["rect"][2], inputs[i].w);
        EXPECT_EQ(frame["rect"][3], inputs[i].h);
        tools::RgbaPicture expected = pattern(inputs[i].w, inputs[i].h, static_cast<std::uint8_t>(i + 1));
        for (std::uint32_t y = 0; y < inputs[i].h; ++y)
            for (std::uint32_t x = 0; x < inputs[i].w; ++x) {
                // Compares all four channels, and stops at the first wrong pixel rather than
                // reporting thousands.
                ASSERT_TRUE(std::equal(expected.at(x, y), expected.at(x, y) + 4, atlas.at(fx + x, fy + y)))
                    << "pixel " << x << "," << y;
                covered[std::size_t(fy + y) * atlas.width + fx + x] = true;
            }
    }
    // Everything that is not a frame is transparent.
    for (std::uint32_t y = 0; y < atlas.height; ++y)
        for (std::uint32_t x = 0; x < atlas.width; ++x)
            if (!covered[std::size_t(y) * atlas.width + x]) {
                ASSERT_EQ(atlas.at(x, y)[3], 0) << x << "," << y;
            }
}

TEST(AtlasPacker, CommandLineRefusesRepeatedNamesAndInputsOutsideTheBase) {
    tooltest::ScratchDir dir;
    // Without --base both files come down to the name key.png, although their folders and pixels
    // differ.
    writePng(dir / "a/key.png", pattern(4, 4, 1));
    writePng(dir / "b/key.png", pattern(4, 4, 2));
    const std::string out = " -o " + tooltest::shellQuote(dir / "Pic.plist");

    tooltest::RunResult repeated = tooltest::run(std::string(GLIM_ATLASPACK) + out + " " +
                                                 tooltest::shellQuote(dir / "a/key.png") + " " +
                                                 tooltest::shellQuote(dir / "b/key.png"));
    EXPECT_EQ(repeated.status, 1);
    EXPECT_NE(repeated.output.find("a second picture named key.png"), std::string::npos) << repeated.output;

    tooltest::RunResult outside = tooltest::run(std::string(GLIM_ATLASPACK) + out + " --base " +
                                                tooltest::shellQuote(dir / "a") + " " +
                                                tooltest::shellQuote(dir / "b/key.png"));
    EXPECT_EQ(outside.status, 1);
    EXPECT_NE(outside.output.find("not inside the base folder"), std::string::npos) << outside.output;

    tooltest::RunResult unreadable = tooltest::run(std::string(GLIM_ATLASPACK) + out + " " +
                                                   tooltest::shellQuote(dir / "missing.png"));
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_NE(unreadable.output.find("missing.png: cannot read the picture"), std::string::npos) << unreadable.output;
    // The three refused runs share one output path, so this shows that none of them left a plist
    // or picture behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "Pic.plist"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Pic.png"));
}

}  // namespace
