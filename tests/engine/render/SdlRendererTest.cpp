// Offscreen drawing, checked by reading pixels back: fills, transformed textures, regions, flips,
// clips, opacity and tint, the view transform, and upload lifetime.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/base/Object.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};
constexpr ColorF kClearBlack{0, 0, 0, 1};

Transform2D translate(float x, float y) { return Transform2D{1, 0, 0, 1, x, y}; }

// Clockwise rotation in a y-up world, as nodes rotate.
Transform2D rotateClockwise(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return Transform2D{std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 0, 0};
}

// A 2x2-quadrant picture, 20x20 pixels: red top-left, green top-right, blue bottom-left, white
// bottom-right (as the picture is stored, row 0 at the top).
Texture* quadrants() {
    Picture p(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) p.set(x, y, y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite));
    return Texture::create(std::move(p), "quadrants");
}

class Offscreen : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        r = SdlRenderer::createOffscreen(100, 100, &error);
        ASSERT_TRUE(r) << error;
    }
    // Pixel at a world point (frame is 100x100 and the view identity unless a test changes it).
    Color atWorld(const Picture& frame, float x, float y) const {
        return frame.at(static_cast<int>(x), static_cast<int>(100 - y));
    }
    Picture finish() {
        r->endFrame();
        std::string error;
        Picture frame = r->readFrame(&error);
        EXPECT_FALSE(frame.empty()) << error;
        return frame;
    }

    ReleasePool pool;
    std::unique_ptr<SdlRenderer> r;
};

bool near(Color a, Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

#define EXPECT_COLOR(actual, expected) \
    EXPECT_PRED2([](Color a, Color b) { return near(a, b); }, actual, expected)

TEST_F(Offscreen, FillsInWorldCoordinatesWithTheOriginBottomLeft) {
    r->beginFrame(ColorF{0, 0, 1, 1});
    r->fillRect(translate(10, 10), Rect(0, 0, 20, 30), kRed);
    const Picture f = finish();
    EXPECT_EQ(f.width(), 100);
    EXPECT_COLOR(atWorld(f, 15, 15), kRed);
    EXPECT_COLOR(atWorld(f, 25, 35), kRed);
    EXPECT_COLOR(atWorld(f, 15, 45), kBlue);  // above the rectangle
    EXPECT_COLOR(atWorld(f, 35, 15), kBlue);  // right of it
    EXPECT_COLOR(f.at(15, 5), kBlue);         // the top rows of the frame are the top of the world
    EXPECT_EQ(r->stats().filled, 1);
}

TEST_F(Offscreen, TexturesAppearUprightAndFollowRotationScaleAndFlips) {
    // Each case draws the quadrant picture into local Rect(0, 0, 40, 40) and probes the centre of each
    // drawn quadrant in world space.
    struct Case {
        const char* what;
        Transform2D toWorld;
        bool flipX, flipY;
        Vec2 probe[4];
        Color expect[4];
    };
    const Case cases[] = {
        {"upright", translate(10, 10), false, false,
         {{20, 40}, {40, 40}, {20, 20}, {40, 20}}, {kRed, kGreen, kBlue, kWhite}},
        {"flipX", translate(10, 10), true, false,
         {{20, 40}, {40, 40}, {20, 20}, {40, 20}}, {kGreen, kRed, kWhite, kBlue}},
        {"flipY", translate(10, 10), false, true,
         {{20, 40}, {40, 40}, {20, 20}, {40, 20}}, {kBlue, kWhite, kRed, kGreen}},
        // 90 degrees clockwise about the local origin, then moved to (10, 90): the picture's top edge now
        // faces right, so red (top-left) is at the top right of the drawn square.
        {"rotated 90", translate(10, 90) * rotateClockwise(90), false, false,
         {{40, 80}, {40, 60}, {20, 80}, {20, 60}}, {kRed, kGreen, kBlue, kWhite}},
        // Mirroring three ways must agree: a flag, a negative scale, a half turn with the other flag.
        {"negative x scale", translate(50, 10) * Transform2D{-1, 0, 0, 1, 0, 0}, false, false,
         {{20, 40}, {40, 40}, {20, 20}, {40, 20}}, {kGreen, kRed, kWhite, kBlue}},
        {"negative x scale and flipX", translate(50, 10) * Transform2D{-1, 0, 0, 1, 0, 0}, true, false,
         {{20, 40}, {40, 40}, {20, 20}, {40, 20}}, {kRed, kGreen, kBlue, kWhite}},
        {"half turn and flipY", translate(50, 50) * rotateClockwise(180), false, true,
         {{20, 40}, {40, 40}, {20, 20}, {40, 20}}, {kGreen, kRed, kWhite, kBlue}},
        {"half scale", translate(50, 50) * Transform2D{0.5f, 0, 0, 0.5f, 0, 0}, false, false,
         {{55, 65}, {65, 65}, {55, 55}, {65, 55}}, {kRed, kGreen, kBlue, kWhite}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r->beginFrame(kClearBlack);
        QuadStyle style;
        style.flipX = c.flipX;
        style.flipY = c.flipY;
        r->drawTexture(quadrants(), c.toWorld, Rect(0, 0, 40, 40), style);
        const Picture f = finish();
        for (int i = 0; i < 4; ++i) EXPECT_COLOR(atWorld(f, c.probe[i].x, c.probe[i].y), c.expect[i]) << "probe " << i;
        EXPECT_COLOR(atWorld(f, 95, 5), kBlack);
    }
}

TEST_F(Offscreen, RotationByAnArbitraryAngleIsExact) {
    // A long thin bar rotated 30 degrees clockwise about its left end: points along the rotated axis
    // are covered, points along the unrotated axis are not.
    Picture bar(80, 4, kWhite);
    r->beginFrame(kClearBlack);
    r->drawTexture(Texture::create(std::move(bar)), translate(10, 60) * rotateClockwise(30), Rect(0, -2, 80, 4));
    const Picture f = finish();
    const float c = std::cos(std::numbers::pi_v<float> / 6), s = std::sin(std::numbers::pi_v<float> / 6);
    for (float d : {15.0f, 40.0f, 70.0f}) {
        EXPECT_COLOR(atWorld(f, 10 + d * c, 60 - d * s), kWhite) << "along the bar at " << d;
        EXPECT_COLOR(atWorld(f, 10 + d, 60), kBlack) << "unrotated position at " << d;
    }
}

TEST_F(Offscreen, RegionsSelectPartOfATextureAndNeverSampleOutsideIt) {
    r->beginFrame(kClearBlack);
    // The right half of the picture (green over white) stretched into 40x40.
    r->drawTexture(quadrants(), translate(0, 0), Rect(0, 0, 40, 40), Rect(10, 0, 10, 20));
    // A region hanging past the picture's right edge: only the part inside is drawn, in proportion.
    r->drawTexture(quadrants(), translate(50, 0), Rect(0, 0, 40, 40), Rect(10, 0, 20, 20));
    const Picture f = finish();
    EXPECT_COLOR(atWorld(f, 20, 30), kGreen);
    EXPECT_COLOR(atWorld(f, 20, 10), kWhite);
    EXPECT_COLOR(atWorld(f, 60, 30), kGreen);
    EXPECT_COLOR(atWorld(f, 60, 10), kWhite);
    EXPECT_COLOR(atWorld(f, 80, 30), kBlack);  // where the missing half would have gone
}

TEST_F(Offscreen, ClipsIntersectWhenNestedAndRestoreWhenPopped) {
    r->beginFrame(kClearBlack);
    const Rect everything(0, 0, 100, 100);
    r->pushClip(Rect(0, 0, 60, 100));
    r->pushClip(Rect(40, 0, 60, 100));
    EXPECT_EQ(r->currentClip(), (PixelRect{40, 0, 20, 100}));
    r->fillRect(Transform2D::identity(), everything, kRed);
    r->popClip();
    r->fillRect(Transform2D::identity(), Rect(0, 0, 100, 30), kGreen);
    r->popClip();
    r->fillRect(Transform2D::identity(), Rect(0, 90, 100, 10), kBlue);
    const Picture f = finish();
    EXPECT_COLOR(atWorld(f, 50, 50), kRed);
    EXPECT_COLOR(atWorld(f, 30, 50), kBlack);  // outside the inner clip
    EXPECT_COLOR(atWorld(f, 70, 50), kBlack);  // outside the outer clip
    EXPECT_COLOR(atWorld(f, 10, 10), kGreen);  // outer clip only
    EXPECT_COLOR(atWorld(f, 80, 10), kBlack);
    EXPECT_COLOR(atWorld(f, 90, 95), kBlue);   // no clip left
}

TEST_F(Offscreen, ARotatedClipIsTheBoxAroundItAndDisjointClipsHideEverything) {
    r->beginFrame(kClearBlack);
    // A 20x20 square turned 45 degrees about its centre (50, 50): its box is about 28 wide.
    r->pushClip(translate(50, 50) * rotateClockwise(45), Rect(-10, -10, 20, 20));
    const PixelRect box = r->currentClip();
    EXPECT_NEAR(box.w, 28, 1);
    EXPECT_NEAR(box.x, 36, 1);
    r->fillRect(Transform2D::identity(), Rect(0, 0, 100, 100), kWhite);
    r->pushClip(Rect(0, 0, 10, 10));  // disjoint from the first: nothing may be drawn
    EXPECT_TRUE(r->currentClip().empty());
    r->fillRect(Transform2D::identity(), Rect(0, 0, 100, 100), kRed);
    EXPECT_EQ(r->stats().culled, 1);
    r->popClip();
    r->popClip();
    r->popClip();  // one too many: ignored
    const Picture f = finish();
    EXPECT_COLOR(atWorld(f, 37, 50), kWhite);  // a corner of the box, outside the square itself
    EXPECT_COLOR(atWorld(f, 30, 50), kBlack);
    EXPECT_COLOR(atWorld(f, 5, 5), kBlack);
}

TEST_F(Offscreen, OpacityAndTintBlendOverWhatIsThere) {
    r->beginFrame(kClearBlack);
    r->fillRect(translate(0, 0), Rect(0, 0, 20, 20), kWhite, 0.5f);
    r->fillRect(translate(20, 0), Rect(0, 0, 20, 20), Color(255, 255, 255, 128));
    QuadStyle half;
    half.opacity = 0.5f;
    r->drawTexture(quadrants(), translate(0, 40), Rect(0, 0, 40, 40), half);
    QuadStyle tinted;
    tinted.tint = Color(255, 0, 255);  // keeps red and blue, removes green
    r->drawTexture(quadrants(), translate(50, 40), Rect(0, 0, 40, 40), tinted);
    r->fillRect(translate(60, 0), Rect(0, 0, 20, 20), kRed, 0.0f);  // invisible: skipped
    r->fillRect(translate(60, 0), Rect(0, 0, 20, 20), kRed, 7.0f);  // clamped to 1
    const Picture f = finish();
    EXPECT_COLOR(atWorld(f, 10, 10), Color(128, 128, 128));
    EXPECT_COLOR(atWorld(f, 30, 10), Color(128, 128, 128));
    EXPECT_COLOR(atWorld(f, 10, 70), Color(128, 0, 0));       // red at half
    EXPECT_COLOR(atWorld(f, 30, 50), Color(128, 128, 128));   // white at half
    EXPECT_COLOR(atWorld(f, 80, 70), kBlack);                 // green tinted away
    EXPECT_COLOR(atWorld(f, 80, 50), Color(255, 0, 255));     // white tinted magenta
    EXPECT_COLOR(atWorld(f, 70, 10), kRed);
    EXPECT_EQ(r->stats().culled, 1);
}

TEST_F(Offscreen, EachFrameIsClearedOnceWhateverItsFirstDrawCovers) {
    // A full-frame opaque picture first: nothing of the clear shows.
    Texture* wall = Texture::create(Picture(100, 100, kGreen), "wall");
    r->beginFrame(ColorF{1, 0, 0, 1});
    r->drawTexture(wall, Transform2D::identity(), Rect(0, 0, 100, 100));
    Picture f = finish();
    EXPECT_COLOR(f.at(0, 0), kGreen);
    EXPECT_COLOR(f.at(99, 99), kGreen);

    // The next frame starts with a smaller draw, a translucent one or none: the clear shows around it
    // and under it, and nothing of the last frame remains.
    const ColorF blue{0, 0, 1, 1};
    r->beginFrame(blue);
    r->fillRect(Transform2D::identity(), Rect(0, 0, 10, 10), kWhite);
    f = finish();
    EXPECT_COLOR(atWorld(f, 5, 5), kWhite);
    EXPECT_COLOR(atWorld(f, 50, 50), kBlue);
    r->beginFrame(blue);
    r->drawTexture(wall, Transform2D::identity(), Rect(0, 0, 100, 100), QuadStyle{Color::white(), 0.0f});
    r->fillRect(Transform2D::identity(), Rect(0, 0, 100, 100), Color(255, 255, 255, 0));
    EXPECT_COLOR(atWorld(finish(), 50, 50), kBlue);
    r->beginFrame(blue);
    EXPECT_COLOR(atWorld(finish(), 50, 50), kBlue);

    // A full-frame picture that is rotated or clipped does not cover the frame: the clear stays.
    r->beginFrame(blue);
    r->pushClip(Rect(0, 0, 50, 100));
    r->drawTexture(wall, Transform2D::identity(), Rect(0, 0, 100, 100));
    r->popClip();
    f = finish();
    EXPECT_COLOR(atWorld(f, 25, 50), kGreen);
    EXPECT_COLOR(atWorld(f, 75, 50), kBlue);
}

TEST(SdlRendererView, TheDisplayTransformLetterboxesTheDesignArea) {
    // A 100x200 design shown in a 200x200 frame with bars left and right (scale 1, offset 50) and, in a
    // second frame, the same design at half scale (50x100, offset 75, 50).
    struct Case {
        Transform2D view;
        int probeX, probeY;  // frame pixels, top-left origin: inside the design's top-left corner
        int barX;            // a column in the bar
    };
    const Case cases[] = {{Transform2D{1, 0, 0, 1, 50, 0}, 55, 5, 25}, {Transform2D{0.5f, 0, 0, 0.5f, 75, 50}, 78, 53, 60}};
    for (const Case& c : cases) {
        ReleasePool pool;
        auto r = SdlRenderer::createOffscreen(200, 200);
        ASSERT_TRUE(r);
        r->setViewTransform(c.view);
        r->beginFrame(ColorF{0, 0, 0, 1});
        r->fillRect(Transform2D::identity(), Rect(0, 0, 100, 200), kBlue);
        r->fillRect(Transform2D::identity(), Rect(0, 190, 10, 10), kRed);  // the design's top-left
        r->endFrame();
        const Picture f = r->readFrame();
        EXPECT_COLOR(f.at(c.probeX, c.probeY), kRed);
        EXPECT_COLOR(f.at(c.barX, 100), kBlack);
        EXPECT_COLOR(f.at(100, 100), kBlue);
        EXPECT_NEAR(r->pixelScale(Transform2D{2, 0, 0, 2, 0, 0}), 2 * c.view.a, 1e-5);
    }
}

TEST(SdlRendererLifetime, UploadsAreFreedAfterTheirTexturesAndCallsOutsideAFrameAreIgnored) {
    ReleasePool pool;
    auto r = SdlRenderer::createOffscreen(50, 50);
    ASSERT_TRUE(r);
    r->fillRect(Transform2D::identity(), Rect(0, 0, 50, 50), kRed);  // before any frame
    EXPECT_EQ(r->stats().ignored, 1);

    r->beginFrame(ColorF{0, 0, 0, 1});
    r->drawTexture(quadrants(), Transform2D::identity(), Rect(0, 0, 20, 20));
    r->drawTexture(nullptr, Transform2D::identity(), Rect(0, 0, 20, 20));
    EXPECT_EQ(r->stats().ignored, 1);
    r->endFrame();
    EXPECT_EQ(r->uploadCount(), 1u);
    r->fillRect(Transform2D::identity(), Rect(0, 0, 50, 50), kRed);  // after the frame
    EXPECT_COLOR(r->readFrame().at(45, 5), kBlack);

    pool.drain();  // the texture dies
    r->beginFrame(ColorF{0, 0, 0, 1});
    EXPECT_EQ(r->uploadCount(), 0u);
    r->endFrame();

    // An upload nobody drew for the idle time goes too; drawn again, it comes back with its pixels.
    Retained<Texture> idle = quadrants();
    r->beginFrame(ColorF{0, 0, 0, 1});
    r->drawTexture(idle, Transform2D::identity(), Rect(0, 0, 20, 20));
    r->endFrame();
    EXPECT_EQ(r->uploadCount(), 1u);
    for (std::uint64_t i = 0; i <= Texture::kIdleFrames; ++i) Texture::releaseIdlePictures();
    r->beginFrame(ColorF{0, 0, 0, 1});
    EXPECT_EQ(r->uploadCount(), 0u);
    r->drawTexture(idle, Transform2D::identity(), Rect(0, 0, 20, 20));
    r->endFrame();
    EXPECT_COLOR(r->readFrame().at(2, 49), kBlue);

    // After a room change the first frame decides at once: what it does not draw goes, what it draws
    // (what both rooms show) stays. Without the request nothing goes before the idle time.
    Retained<Texture> shared = quadrants();
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "release asked" : "no request");
        r->beginFrame(ColorF{0, 0, 0, 1});
        r->drawTexture(idle, Transform2D::identity(), Rect(0, 0, 20, 20));
        r->drawTexture(shared, Transform2D::identity(), Rect(20, 0, 20, 20));
        r->endFrame();
        Texture::releaseIdlePictures();
        if (asked) Texture::releaseUndrawnAfterNextFrame();
        r->beginFrame(ColorF{0, 0, 0, 1});
        r->drawTexture(shared, Transform2D::identity(), Rect(20, 0, 20, 20));
        r->endFrame();
        Texture::releaseIdlePictures();
        r->beginFrame(ColorF{0, 0, 0, 1});
        EXPECT_EQ(r->uploadCount(), asked ? 1u : 2u);
        r->endFrame();
    }
    r->beginFrame(ColorF{0, 0, 0, 1});
    r->drawTexture(idle, Transform2D::identity(), Rect(0, 0, 20, 20));
    r->endFrame();
    EXPECT_COLOR(r->readFrame().at(2, 49), kBlue) << "drawn again, it comes back";

    std::string error;
    EXPECT_EQ(SdlRenderer::createOffscreen(0, 10, &error), nullptr);
    EXPECT_NE(error.find("positive"), std::string::npos) << error;
}

TEST(SdlRendererLifetime, ATextureOutlivesTheRendererThatDrewIt) {
    ReleasePool pool;
    Retained<Texture> t = quadrants();
    for (int i = 0; i < 2; ++i) {
        auto r = SdlRenderer::createOffscreen(40, 40);
        ASSERT_TRUE(r);
        r->beginFrame(ColorF{0, 0, 0, 1});
        r->drawTexture(t, Transform2D::identity(), Rect(0, 0, 40, 40));
        r->endFrame();
        EXPECT_COLOR(r->readFrame().at(5, 5), kRed);
    }
}

}  // namespace
}  // namespace eng
