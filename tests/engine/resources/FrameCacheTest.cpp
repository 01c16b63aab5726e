// Atlases: loading frames by name, dropping them per atlas, refusing broken descriptions whole, and the
// picture source that puts frames before files.
#include "engine/resources/FrameCache.h"

#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "engine/base/WarningLog.h"

namespace {

using eng::Color;
using eng::PictureOrigin;
using eng::PictureRef;
using eng::Rect;
using eng::ResourceError;
using eng::Size;

const Color kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 255, 0);

// A 64x32 atlas: "a.png" is the red left half, "img/items/b_i.png" the blue right half.
const char* kPic01 = R"({ "format": "glimmerhold-atlas", "version": 1, "picture": "Pic01.png", "size": [64, 32],
  "frames": {
    "a.png": { "rect": [0, 0, 32, 32], "rotated": false, "offset": [0, 0], "sourceSize": [32, 32] },
    "img/items/b_i.png": { "rect": [32, 0, 32, 32], "rotated": false, "offset": [2, -1], "sourceSize": [40, 36] }
  } })";

struct FrameCacheTest : glim_test::ResourceFixture {
    void SetUp() override {
        ResourceFixture::SetUp();
        write("atlases/Pic01.plist", kPic01);
        writePng("atlases/Pic01.png", 64, 32, kRed, kBlue);
        fs.setSearchPaths({"atlases"});
    }
};

TEST_F(FrameCacheTest, LoadsFramesWithTheirPixelsAndGeometry) {
    ResourceError err;
    ASSERT_TRUE(frames.addFramesFromFile("Pic01.plist", &err)) << err.describe();
    EXPECT_TRUE(err.empty());
    EXPECT_EQ(frames.frameCount(), 2u);
    ASSERT_TRUE(frames.hasFrame("img/items/b_i.png"));
    EXPECT_FALSE(frames.hasFrame("b_i.png"));  // names are exactly as the atlas spells them

    const eng::SpriteFrame* a = frames.frame("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, Rect(0, 0, 32, 32));
    EXPECT_EQ(a->atlas, "Pic01.plist");
    EXPECT_FALSE(a->rotated);
    ASSERT_TRUE(a->texture);
    EXPECT_EQ(a->texture->picture().at(5, 5), kRed);

    const eng::SpriteFrame* b = frames.frame("img/items/b_i.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->texture.get(), a->texture.get()) << "frames of one atlas share its texture";
    EXPECT_EQ(b->texture->picture().at(static_cast<int>(b->rect.minX()) + 3, 3), kBlue);
    EXPECT_EQ(b->sourceSize, Size(40, 36));
    EXPECT_EQ(b->offset, eng::Vec2(2, -1));

    // As a picture: the whole original size; the kept 32x32 centred, moved by the offset (y up).
    PictureRef pic = b->picture();
    EXPECT_EQ(pic.size, Size(40, 36));
    EXPECT_EQ(pic.region, Rect(32, 0, 32, 32));
    EXPECT_EQ(pic.placed, Rect(4 + 2, 2 - 1, 32, 32));
}

TEST_F(FrameCacheTest, RemovingFramesIsPerAtlasAndLaterLoadsWin) {
    write("atlases/Pic02.plist", R"({ "format": "glimmerhold-atlas", "version": 1, "picture": "Pic02.png",
      "size": [16, 16], "frames": {
        "a.png": { "rect": [0, 0, 16, 16], "rotated": false, "offset": [0, 0], "sourceSize": [16, 16] },
        "c.png": { "rect": [0, 0, 8, 8], "rotated": false, "offset": [0, 0], "sourceSize": [8, 8] } } })");
    writePng("atlases/Pic02.png", 16, 16, kGreen, kGreen);
    ASSERT_TRUE(frames.addFramesFromFile("Pic01.plist"));
    PictureRef kept = frames.frame("a.png")->picture();
    ASSERT_TRUE(frames.addFramesFromFile("Pic02.plist"));
    EXPECT_EQ(frames.frameCount(), 3u);
    EXPECT_EQ(frames.frame("a.png")->atlas, "Pic02.plist");

    // Never loaded: nothing happens (the launch drops Pic03 that was never there).
    EXPECT_EQ(frames.removeFramesFromFile("Pic03.plist"), 0u);
    EXPECT_EQ(frames.frameCount(), 3u);

    // Pic01's "a.png" was taken over by Pic02, so only its other frame goes.
    EXPECT_EQ(frames.removeFramesFromFile("Pic01.plist"), 1u);
    EXPECT_FALSE(frames.hasFrame("img/items/b_i.png"));
    EXPECT_EQ(frames.frame("a.png")->atlas, "Pic02.plist");
    EXPECT_FALSE(frames.isAtlasLoaded("Pic01.plist"));
    EXPECT_EQ(frames.removeFramesFromFile("Pic01.plist"), 0u);

    EXPECT_EQ(frames.removeFramesFromFile("Pic02.plist"), 2u);
    EXPECT_EQ(frames.frameCount(), 0u);
    // A picture handed out earlier still has its pixels.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.texture->picture().at(1, 1), kRed);

    // Loading again after removal (the home screen does this) brings the frames back.
    ASSERT_TRUE(frames.addFramesFromFile("Pic01.plist"));
    ASSERT_TRUE(frames.addFramesFromFile("Pic01.plist"));  // twice replaces, never duplicates
    EXPECT_EQ(frames.frameCount(), 2u);
    EXPECT_EQ(frames.framesOfAtlas("Pic01.plist"), (std::vector<std::string>{"a.png", "img/items/b_i.png"}));
}

TEST_F(FrameCacheTest, MissingAtlasIsAClearErrorAndChangesNothing) {
    ASSERT_TRUE(frames.addFramesFromFile("Pic01.plist"));
    ResourceError err;
    EXPECT_FALSE(frames.addFramesFromFile("Pic09.plist", &err));
    EXPECT_EQ(err.file, "Pic09.plist");
    EXPECT_EQ(err.line, 0);
    EXPECT_NE(err.message.find("atlas not found"), std::string::npos) << err.message;
    EXPECT_NE(err.message.find("atlases"), std::string::npos) << "names where it looked: " << err.message;
    EXPECT_EQ(frames.frameCount(), 2u);
}

// Each broken atlas is refused whole: no frame of it is registered, and the message says where and what.
TEST_F(FrameCacheTest, BrokenAtlasesAreRefusedWithPlaceAndReason) {
    struct Case {
        const char* name;
        std::string text;
        int line, column;
        const char* says;
    };
    const std::string head = R"({ "format": "glimmerhold-atlas", "version": 1, "picture": "Pic01.png", "size": [64, 32],)";
    const std::string okFrame = R"("ok.png": { "rect": [0, 0, 8, 8], "rotated": false, "offset": [0, 0], "sourceSize": [8, 8] })";
    const Case cases[] = {
        {"rotated", head + "\n\"frames\": { " + okFrame + ",\n \"r.png\": { \"rect\": [0, 0, 8, 8], \"rotated\": true, \"offset\": [0, 0], \"sourceSize\": [8, 8] } } }",
         3, 35, "\"rotated\" must be false"},
        {"outside", head + "\n\"frames\": {\n \"o.png\": { \"rect\": [60, 0, 8, 8], \"rotated\": false, \"offset\": [0, 0], \"sourceSize\": [8, 8] } } }",
         3, 13, "inside the atlas picture (64x32)"},
        {"missing key", head + "\n\"frames\": {\n \"m.png\": { \"rect\": [0, 0, 8, 8], \"offset\": [0, 0], \"sourceSize\": [8, 8] } } }",
         3, 2, "missing \"rotated\""},
        {"unknown key", head + "\n\"frames\": { " + okFrame + " },\n \"trimmed\": true }", 3, 2, "unknown key \"trimmed\""},
        {"size mismatch", R"({ "format": "glimmerhold-atlas", "version": 1, "picture": "Pic01.png",
 "size": [128, 32], "frames": {} })", 2, 2, "which is 64x32"},
        {"no picture", R"({ "format": "glimmerhold-atlas", "version": 1, "picture": "Nope.png", "size": [64, 32], "frames": {} })",
         1, 48, "atlas picture \"Nope.png\""},
        {"wrong format", R"({ "format": "glimmerhold-scene", "version": 1, "picture": "Pic01.png", "size": [64, 32], "frames": {} })",
         1, 3, "\"format\" must be \"glimmerhold-atlas\""},
        {"bad json", head + "\n\"frames\": { " + okFrame + ",\n } }", 3, 2, "invalid JSON"},
        {"negative rect", head + "\n\"frames\": { \"n.png\": { \"rect\": [0, -4, 8, 8], \"rotated\": false, \"offset\": [0, 0], \"sourceSize\": [8, 8] } } }",
         2, 36, "\"rect\" must be [x, y, w, h]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("atlases/Broken.plist", c.text);
        ResourceError err;
        EXPECT_FALSE(frames.addFramesFromFile("Broken.plist", &err));
        EXPECT_EQ(err.file, "Broken.plist");
        EXPECT_EQ(err.line, c.line) << err.describe();
        EXPECT_EQ(err.column, c.column) << err.describe();
        EXPECT_NE(err.message.find(c.says), std::string::npos) << err.describe();
        EXPECT_EQ(frames.frameCount(), 0u);
        EXPECT_FALSE(frames.isAtlasLoaded("Broken.plist"));
    }
}

TEST_F(FrameCacheTest, PictureSourcePutsFramesBeforeFiles) {
    ASSERT_TRUE(frames.addFramesFromFile("Pic01.plist"));
    // A file with the same name as a frame, but another size, so the two can be told apart.
    writePng("a.png", 10, 10, kGreen, kGreen);
    writePng("only_file.png", 6, 4, kGreen, kGreen);

    PictureRef p;
    std::string err;
    ASSERT_TRUE(pictures.resolve("a.png", PictureOrigin::Any, p, &err)) << err;
    EXPECT_EQ(p.size, Size(32, 32)) << "the frame wins";
    ASSERT_TRUE(pictures.resolve("a.png", PictureOrigin::File, p, &err)) << err;
    EXPECT_EQ(p.size, Size(10, 10));
    ASSERT_TRUE(pictures.resolve("only_file.png", PictureOrigin::Any, p, &err)) << err;
    EXPECT_EQ(p.size, Size(6, 4));
    const auto decodes = pictures.decodeCount();
    ASSERT_TRUE(pictures.resolve("only_file.png", PictureOrigin::Any, p, &err));
    EXPECT_EQ(pictures.decodeCount(), decodes) << "a file is decoded once";

    PictureRef untouched = p;
    EXPECT_FALSE(pictures.resolve("only_file.png", PictureOrigin::Frame, p, &err));
    EXPECT_NE(err.find("only_file.png"), std::string::npos) << err;
    EXPECT_EQ(p.texture.get(), untouched.texture.get()) << "a failed lookup leaves the result alone";
    EXPECT_FALSE(pictures.resolve("img/none.png", PictureOrigin::Any, p, &err));
    EXPECT_NE(err.find("img/none.png"), std::string::npos) << err;
}

// A picture file that is there but damaged is logged with its path, once, however often it is asked for.
TEST_F(FrameCacheTest, ADamagedPictureIsLoggedOnceByItsPath) {
    write("img/bad.png", "\x89PNG\r\n\x1a\nnot really a picture");
    std::vector<std::string> logged;
    eng::WarningLog::setEchoToStderr(false);
    const int listener = eng::WarningLog::addListener([&](const std::string& w) { logged.push_back(w); });
    PictureRef p;
    std::string err;
    EXPECT_FALSE(pictures.resolve("img/bad.png", PictureOrigin::Any, p, &err));
    EXPECT_FALSE(pictures.resolve("img/bad.png", PictureOrigin::File, p, &err));
    EXPECT_FALSE(pictures.resolve("img/missing.png", PictureOrigin::Any, p, &err)) << "missing is not damaged";
    eng::WarningLog::removeListener(listener);
    eng::WarningLog::setEchoToStderr(true);
    ASSERT_EQ(logged.size(), 1u) << ::testing::PrintToString(logged);
    EXPECT_NE(logged[0].find(path("img/bad.png")), std::string::npos) << logged[0];
}

}  // namespace
