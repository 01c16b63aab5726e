// The application object: the launch sequence and the full-screen advertisement cadence around trips to
// the background, on a fixed wall clock.
#include "game/app/GameApplication.h"

#include "engine/base/WarningLog.h"
#include "game/app/AppFixture.h"
#include "game/app/StartScene.h"

namespace apptest {
namespace {

using GameApplicationTest = AppTest;

TEST_F(GameApplicationTest, LaunchSetsTheDisplayPathsAndAtlasesAndOpensTheStartScreen) {
    writeAtlas("lobby", "Pic01.plist");
    writeAtlas("res/Sleepy2019", "Pic02.plist");
    writeAtlas("lobby", "Pic03.plist");
    // Pic03 is loaded before the launch and its file stays in "lobby". The frame's absence
    // afterwards thus proves that the launch dropped it and did not load it again, not that the
    // file could not be found.
    ASSERT_TRUE(eng::FrameCache::instance().addFramesFromFile("Pic03.plist"));

    GameApplication app;
    EXPECT_TRUE(app.onLaunched());
    // The fixture's factory declines each request, so a single entry also shows that the launch
    // goes on without a view and does not retry. The rectangle is the whole frame.
    ASSERT_EQ(viewRequests.size(), 1u);
    EXPECT_EQ(viewRequests[0].name, "Glimmerhold");
    EXPECT_EQ(viewRequests[0].rect, eng::Rect(0, 0, 1080, 1920));
    EXPECT_EQ(viewRequests[0].zoom, 1.0f);

    auto& display = eng::Stage::instance().display();
    EXPECT_EQ(display.getDesignSize(), (eng::Size{750, 1334}));
    EXPECT_EQ(display.getPolicy(), eng::ResolutionPolicy::ShowAll);
    const eng::ColorF clear = display.getClearColor();
    EXPECT_FLOAT_EQ(clear.r, 254 / 255.0f);
    EXPECT_FLOAT_EQ(clear.g, 252 / 255.0f);
    EXPECT_FLOAT_EQ(clear.b, 1.0f);
    EXPECT_FLOAT_EQ(clear.a, 1.0f);
    // This literal is the float nearest to 1/30, which is why an exact comparison works.
    EXPECT_EQ(display.getFrameInterval(), 0.033333335f);
    EXPECT_EQ(eng::FileSystem::instance().searchPaths(), (std::vector<std::string>{"lobby", "res/Sleepy2019"}));

    auto& frames = eng::FrameCache::instance();
    EXPECT_TRUE(frames.hasFrame("Pic01.plist.frame"));
    EXPECT_TRUE(frames.hasFrame("Pic02.plist.frame")) << "found through the episode's folder";
    EXPECT_FALSE(frames.hasFrame("Pic03.plist.frame")) << "dropped and not loaded again";

    eng::Scene* running = eng::Stage::instance().getRunningScene();
    ASSERT_NE(running, nullptr);
    auto* startScreen = dynamic_cast<StartScene*>(running->getChildren().front());
    ASSERT_NE(startScreen, nullptr);
    EXPECT_EQ(startScreen->getEpisodeName(), "Sleepy2019");
}

// A missing atlas is normal (an episode may have one only); one that is there but broken is said, with
// its file and place.
TEST_F(GameApplicationTest, ABrokenAtlasIsLoggedWithItsFileAndPlace) {
    // The version stands on the third line of the text, and 7 is not the 1 that writeAtlas writes.
    // That is where the ":3:" in the expected message comes from.
    writeFile(dir() / "res/Sleepy2019/Pic02.plist", "{\n  \"format\": \"glimmerhold-atlas\",\n  \"version\": 7\n}\n");
    std::vector<std::string> logged;
    eng::WarningLog::setEchoToStderr(false);
    const int listener = eng::WarningLog::addListener([&](const std::string& w) { logged.push_back(w); });
    GameApplication app;
    EXPECT_TRUE(app.onLaunched());
    // The listener holds a reference to the local vector, so it is removed before any check that
    // can leave the test early.
    eng::WarningLog::removeListener(listener);
    eng::WarningLog::setEchoToStderr(true);
    // Pic01 is absent as well in this test, so exactly one warning also shows that a missing atlas
    // is passed over silently.
    ASSERT_EQ(logged.size(), 1u) << ::testing::PrintToString(logged);
    // rfind with position 0 matches only at the start of the text. The column and the reason after
    // the line number are left open.
    EXPECT_EQ(logged[0].rfind("cannot load the atlas Pic02.plist:3:", 0), 0u) << logged[0];
}

TEST_F(GameApplicationTest, ScreenOfAnotherShapeGetsItsOwnDesignSize) {
    // The frame size must change before onLaunched, which derives the design size from it.
    // 2340/1080 is about 2.17, outside the tolerance, so the height is clamped to 1625 and the
    // width becomes 750.
    eng::Stage::instance().display().setFrameSize({1080, 2340});
    GameApplication app;
    app.onLaunched();
    EXPECT_EQ(eng::Stage::instance().display().getDesignSize(), (eng::Size{750, 1625}));
    EXPECT_EQ(eng::Stage::instance().display().getPolicy(), eng::ResolutionPolicy::NoBorder);
    EXPECT_EQ(viewRequests.at(0).rect, eng::Rect(0, 0, 1080, 2340));
}

TEST_F(GameApplicationTest, SurfaceAttributes) {
    const eng::SurfaceAttributes a = GameApplication().surfaceAttributes();
    EXPECT_EQ((std::vector<int>{a.red, a.green, a.blue, a.alpha, a.depth, a.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
}

// Two clocks are at work: the wall clock decides whether an advertisement is due, and frame time
// measures the second before it is shown. That is why the wall clock can stay fixed at 1000 while
// frames run.
TEST_F(GameApplicationTest, BackgroundStopsTheLoopAndTheFirstReturnAsksForAnAdvertisementASecondLater) {
    GameApplication app;
    app.onLaunched();
    frames(1);
    // Discards the calls made by the launch and its first frame, so that the checks below see only
    // those of the return.
    bridgeCalls();
    eng::WallClock::setFixed(1000);
    app.onBackground();
    EXPECT_FALSE(eng::Stage::instance().isLoopRunning());
    EXPECT_TRUE(app.getScreenAdDue());
    const auto before = eng::Stage::instance().getFrameCount();
    frames(3);
    EXPECT_EQ(eng::Stage::instance().getFrameCount(), before) << "no frames in the background";

    app.onForeground();
    EXPECT_TRUE(eng::Stage::instance().isLoopRunning());
    EXPECT_FALSE(app.getScreenAdDue());
    // The return uses up the due flag and sets the next time to 120 seconds after the current one:
    // 1000 + 120.
    EXPECT_EQ(app.getNextScreenAdTime(), 1120);
    // 29 frames are about 0.97 seconds and 31 about 1.03. Stopping on either side of frame 30
    // keeps the test independent of how the float steps add up.
    frames(29);
    EXPECT_TRUE(bridgeCalls().empty()) << "not before one second";
    frames(2);
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"showScreenAD"}));
    frames(60);
    EXPECT_TRUE(bridgeCalls().empty()) << "once";
}

TEST_F(GameApplicationTest, AdvertisementTimerComparesStrictly) {
    GameApplication app;
    app.onLaunched();
    eng::WallClock::setFixed(1000);
    app.onBackground();
    app.onForeground();  // next time: 1120
    // 40 frames are more than the one-second delay, so the first advertisement has been shown and
    // can be discarded before the trips begin.
    frames(40);
    bridgeCalls();

    struct Trip {
        std::int64_t at;
        bool due;
    };
    // The trips share one application, so their order matters. 1060 and 1120 are not past 1120 and
    // must leave the next time alone: had the trip at 1060 moved it to 1180, the one at 1121 would
    // not be due.
    for (Trip trip : {Trip{1060, false}, Trip{1120, false}, Trip{1121, true}}) {
        SCOPED_TRACE(trip.at);
        eng::WallClock::setFixed(trip.at);
        app.onBackground();
        EXPECT_EQ(app.getScreenAdDue(), trip.due);
        app.onForeground();
        frames(40);
        EXPECT_EQ(bridgeCalls(), trip.due ? std::vector<std::string>{"showScreenAD"} : std::vector<std::string>{});
    }
    // Only the trip at 1121 moved the time: 1121 + 120 = 1241.
    EXPECT_EQ(app.getNextScreenAdTime(), 1241);
}

}  // namespace
}  // namespace apptest
