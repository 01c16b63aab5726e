// The other two ways of drawing: into a window (through SDL's dummy video driver, so no display is
// needed) and into the recording renderer that tests of nodes use.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Object.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

TEST(WindowRenderer, DrawsPresentsAndReadsBackTheFinishedFrameAcrossAResize) {
    // SDL picks its video driver when the video subsystem starts, so the hint has to be set before
    // SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render test", 0, 0, 60, 80, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // This block destroys the renderer, then the pool, before the window is destroyed and the
        // video subsystem quits below. The renderer draws into that window, so the window must
        // outlive it.
        ReleasePool pool;
        std::string error;
        auto r = SdlRenderer::createForWindow(window, &error);
        ASSERT_TRUE(r) << error;
        EXPECT_FALSE(r->isOffscreen());
        EXPECT_TRUE(r->readFrame(&error).empty());  // nothing drawn yet
        EXPECT_FALSE(error.empty());

        for (Size size : {Size(60, 80), Size(90, 40)}) {
            // The first pass keeps the created size and the second swaps tall for wide, so a stale
            // size or exchanged sides would show up. beginFrame must pick up the new window size
            // without a new renderer.
            SDL_SetWindowSize(window, static_cast<int>(size.width), static_cast<int>(size.height));
            r->beginFrame(ColorF{0, 0, 1, 1});
            EXPECT_EQ(r->frameSize(), size);
            r->fillRect(Transform2D::identity(), Rect(0, 0, 10, 10), Color(255, 0, 0));
            r->endFrame();
            const Picture f = r->readFrame(&error);
            ASSERT_FALSE(f.empty()) << error;
            EXPECT_EQ(f.size(), size);
            // World y points up and picture row 0 is the top, so the square at the world origin is
            // probed at row 75 of 80, then at row 35 of 40.
            EXPECT_EQ(f.at(5, static_cast<int>(size.height) - 5), Color(255, 0, 0));  // bottom-left
            EXPECT_EQ(f.at(static_cast<int>(size.width) - 5, 5), Color(0, 0, 255));
        }
        EXPECT_EQ(r->lastError(), "");
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(RecordingRenderer, RecordsWhatWouldReachTheScreenWithFramePixelCorners) {
    ReleasePool pool;
    RecordingRenderer r(Size(100, 200));
    r.setViewTransform(Transform2D{0.5f, 0, 0, 0.5f, 0, 0});
    Texture* door = Texture::create(Picture(8, 8, Color::white()), "img/door.png");

    r.beginFrame(ColorF{0.2f, 0, 0, 1});
    r.drawTexture(door, Transform2D{1, 0, 0, 1, 20, 40}, Rect(0, 0, 40, 40));
    r.fillRect(Transform2D::identity(), Rect(0, 0, 10, 10), Color(0, 0, 0, 255), 0.0f);  // invisible
    r.pushClip(Rect(0, 0, 100, 100));
    // The view halves everything: this square covers pixels 75 to 85, while the clip ends at 50.
    // It counts as culled, as does the fill with zero opacity.
    r.fillRect(Transform2D::identity(), Rect(150, 150, 10, 10), Color::black());  // outside the clip
    r.fillRect(Transform2D::identity(), Rect(0, 0, 10, 10), Color(9, 9, 9), 0.5f);
    r.popClip();
    r.endFrame();

    EXPECT_EQ(r.framesBegun(), 1);
    EXPECT_EQ(r.framesEnded(), 1);
    EXPECT_EQ(r.lastClearColor().r, 0.2f);
    using Kind = RecordingRenderer::Call::Kind;
    // Six calls lie between beginFrame and endFrame. The two culled fills leave no entry, while
    // pushing and popping the clip leave one each.
    ASSERT_EQ(r.calls().size(), 4u);
    EXPECT_EQ(r.calls()[0].kind, Kind::Texture);
    EXPECT_EQ(r.calls()[1].kind, Kind::Clip);
    // The clip is 50 pixels square after halving and sits at the bottom of a 200-pixel frame, so
    // its top row is 200 - 50 = 150.
    EXPECT_EQ(r.calls()[1].clip, (PixelRect{0, 150, 50, 50}));
    EXPECT_EQ(r.calls()[2].kind, Kind::Fill);
    // Opacity is folded into the vertex alpha: 255 * 0.5 = 127.5, rounded to 128.
    EXPECT_EQ(r.calls()[2].quad.vertexColor, Color(9, 9, 9, 128));
    EXPECT_EQ(r.calls()[3].kind, Kind::Clip);
    EXPECT_EQ(r.calls()[3].clipDepth, 0u);
    EXPECT_EQ(r.stats().culled, 2);

    const auto doors = r.drawsOf("img/door.png");
    ASSERT_EQ(doors.size(), 1u);
    // World (20, 40)-(60, 80) at half scale in a 200-pixel-high frame: x 10..30, rows 160..180.
    EXPECT_EQ(doors[0]->quad.corners[0], Vec2(10, 180));  // local bottom-left
    EXPECT_EQ(doors[0]->quad.corners[2], Vec2(30, 160));  // local top-right
    EXPECT_EQ(doors[0]->quad.uv[3], Vec2(0, 0));          // top-left of the picture at the top-left

    std::string error;
    // Nothing is rasterised here, so even a finished frame reads back empty, with a message.
    EXPECT_TRUE(r.readFrame(&error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace eng
