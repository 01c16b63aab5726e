// Binding a freshly loaded tree: the ending screen's buttons, stored visibility, which nodes become
// clickable, looping "anim_nodes", and the native advertisement place.
#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/room/RoomFixture.h"

namespace roomtest {
namespace {

using BindingTest = RoomTest;

TEST_F(BindingTest, EndingScreenWiresReviewAndMoreGames) {
    writeRoom("s00", clickPanel());
    writeRoom("UI_End", button("btn_review").pos(200, 500), button("btn_moregame").pos(500, 500));
    // The name merely begins with UI_End, so matching by prefix would wrongly bind this button
    // too.
    writeRoom("UI_End2", button("btn_review").pos(200, 500));
    MainScene* s = start();
    eng::Node* end = s->changeScene("UI_End");
    // Drops the bridge calls made while the scenes loaded, so the comparison below sees those of
    // the taps alone.
    bridgeCalls();
    tap("btn_review", end);
    tap("btn_moregame", end);
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"gotoComment", "showMoreGame"}));
    EXPECT_EQ(analyticsEvents().size(), 1u) << "the review sends its event";

    // Another scene name: the same buttons stay unbound.
    end = s->changeScene("UI_End2");
    bridgeCalls();
    tap("btn_review", end);
    EXPECT_TRUE(bridgeCalls().empty());
}

// The absent btn_moregame must not keep the review button from being bound.
TEST_F(BindingTest, EndingScreenWithoutMoreGamesStillWiresReview) {
    writeRoom("s00", clickPanel());
    writeRoom("UI_End", button("btn_review").pos(200, 500));
    MainScene* s = start();
    eng::Node* end = s->changeScene("UI_End");
    bridgeCalls();
    tap("btn_review", end);
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"gotoComment"}));
}

TEST_F(BindingTest, StoredVisibilityIsAppliedBeforeAnyTap) {
    writeRoom("s00", clickPanel());
    writeRoom("s01", panel("shown").visible(false), panel("hidden").pos(300, 300),
              clickPanel().add(hotspot("gone", R"({"params":["tapped"]})")));
    // The stored text maps a scene name to node names and their visibility. It overrides the file
    // in both directions: shown is hidden in the file and appears, hidden goes the other way. A
    // name the scene lacks is passed over, and the entry for s02 must not touch the node of the
    // same name in s01.
    store().setString("EpstoredSceneInfosString",
                      R"({"s01":{"shown":true,"hidden":false,"gone":false,"no_such_node":false},"s02":{"shown":false}})");
    MainScene* s = start();
    eng::Node* r = s->changeScene("s01");
    EXPECT_TRUE(find("shown", r)->isVisible());
    EXPECT_FALSE(find("hidden", r)->isVisible());
    EXPECT_FALSE(find("gone", r)->isVisible());
    // Taps the spot where the hidden node lies. Had its script run, "tapped" would be in the list
    // checked below.
    tap(find("gone", r));
    EXPECT_EQ(s->getHadRequires()->str(), "[]") << "a hidden node cannot be tapped";
}

TEST_F(BindingTest, OnlyWidgetChildrenOfTheRootsClickPanelsAreBound) {
    writeRoom("s00", clickPanel());
    // Four cases in one room: a widget in click_panel, a sprite beside it, a widget in
    // click_panel2, and one in a click_panel that lies inside holder and not directly under the
    // root. Each script would add its own name to the list, so the list tells which nodes were
    // bound.
    writeRoom("s01",
              clickPanel().add(hotspot("a", R"({"params":["a"]})", 0, 400),
                               sprite("sprite").pos(350, 450).script(R"({"params":["sprite"]})")),
              clickPanel("click_panel2").pos(0, 0).size(750, 300).add(hotspot("b", R"({"params":["b"]})", 200, 0)),
              panel("holder", 750, 1000).add(
                  clickPanel().add(hotspot("deep", R"({"params":["deep"]})", 500, 600).touch(true))));
    MainScene* s = start();
    eng::Node* r = s->changeScene("s01");
    tap(find("a", r));
    tap(find("b", r));
    EXPECT_EQ(s->getHadRequires()->str(), R"(["a","b"])");

    EXPECT_EQ(tap(find("sprite", r))->getName(), "click_panel") << "the sprite is no widget; the panel takes it";
    eng::Node* deep = find("deep", r);
    // The tap must reach the node itself. If something else took the touch, the unchanged list
    // below would prove nothing about binding.
    EXPECT_EQ(tap(deep).get(), deep) << "touchable in the file, so reached, but never bound";
    EXPECT_EQ(s->getHadRequires()->str(), R"(["a","b"])");
}

TEST_F(BindingTest, OnlyATouchEndingOnTheNodeRunsItsScript) {
    writeRoom("s00", clickPanel().add(hotspot("a", R"({"params":["a"]})")));
    MainScene* s = start();
    eng::Node* a = find("a");
    auto& touches = eng::TouchDispatcher::shared();
    touches.dispatchWorld(1, centreOf(a), eng::TouchPhase::Began);
    touches.dispatchWorld(1, {600, 800}, eng::TouchPhase::Moved);
    touches.dispatchWorld(1, {600, 800}, eng::TouchPhase::Ended);  // lifted outside: canceled
    touches.dispatchWorld(2, centreOf(a), eng::TouchPhase::Began);
    touches.dispatchWorld(2, centreOf(a), eng::TouchPhase::Canceled);
    EXPECT_EQ(s->getHadRequires()->str(), "[]");
    // A complete tap still works after the two canceled touches, so they leave the node in no
    // stuck state.
    tap(a);
    EXPECT_EQ(s->getHadRequires()->str(), R"(["a"])");
}

TEST_F(BindingTest, NodeWithoutScriptOnlyClearsTheTipLine) {
    // The script of bad cannot be parsed and is treated like a missing one: the tap clears the tip
    // line and records nothing.
    writeRoom("s00", clickPanel().add(panel("plain").pos(100, 100), hotspot("bad", "not json", 300, 100)));
    MainScene* s = start();
    s->getTipsText()->setString("old tip");
    tap("plain");
    EXPECT_EQ(s->getTipsText()->getString(), "");
    // The tip is set again so that the second tap has to clear it by itself.
    s->getTipsText()->setString("old tip");
    tap("bad");
    EXPECT_EQ(s->getTipsText()->getString(), "");
    EXPECT_EQ(s->getHadRequires()->str(), "[]");
}

TEST_F(BindingTest, EveryAnimNodesChildLoopsTheTimelineItsDataNames) {
    // Both timelines turn from 0 to 90 degrees, one in 30 frames and the other in 15. The
    // different lengths show that each child runs the file its own data names.
    write("spin.csb", room("spin").timelineId(1), timeline(30, 30, {}, rotationTrack(1, 30, 0, 90)));
    write("spin_fast.csb", room("spin_fast").timelineId(2), timeline(15, 30, {}, rotationTrack(2, 15, 0, 90)));
    writeRoom("s00", panel("anim_nodes", 10, 10).add(panel("one").custom("spin").timelineId(1), panel("two").custom("spin_fast").timelineId(2),
                                                     panel("three").custom("no_such_file").timelineId(3)));
    start();     // the first frame shows frame 0
    ASSERT_NE(find("one"), nullptr);
    frames(40);  // spin (30 frames a cycle) is on frame 10 again, spin_fast (15) on frame 10 of its third
    // Frame 40 % 30 = 10 gives 90 * 10 / 30 = 30 degrees, and for the fast one 40 % 15 = 10 gives
    // 90 * 10 / 15 = 60. Played once without looping, both would rest at the end of their turn.
    EXPECT_NEAR(find("one")->getRotation(), 30, 0.01);
    EXPECT_NEAR(find("two")->getRotation(), 60, 0.01);
    // A child whose file does not exist stays still and does not stop its siblings from animating.
    EXPECT_EQ(find("three")->getRotation(), 0);
}

TEST_F(BindingTest, NativeAdvertisementFollowsThePanelsTopLeftCorner) {
    writeRoom("s00", clickPanel());
    // Panels are placed by their bottom left corner, the advertisement by its top left with y
    // counted downwards: y = 1334 - (bottom + height). Here that is 1334 - (1214 + 120) = 0, and
    // for the panel below 1334 - (1084 + 150) = 100.
    writeRoom("corner", panel("native_ad_panel", 300, 120).pos(0, 1214));
    writeRoom("inside", panel("native_ad_panel", 200, 150).pos(100, 1084));
    MainScene* s = start();
    for (auto [name, x, y, w, h] : {std::tuple{"corner", 0, 0, 300, 120}, std::tuple{"inside", 100, 100, 200, 150}}) {
        SCOPED_TRACE(name);
        bridgeCallDetails();
        s->popNode(name);
        auto calls = bridgeCallDetails();
        ASSERT_EQ(calls.size(), 2u);
        // The old advertisement is hidden before the new one is shown, and the order of the two
        // calls is part of the check.
        EXPECT_EQ(calls[0].method, "hideNativeAD");
        EXPECT_EQ(calls[1].method, "showNativeAD");
        EXPECT_EQ(calls[1].args, (std::vector<eng::JavaArg>{std::int32_t{x}, std::int32_t{y}, std::int32_t{w},
                                                            std::int32_t{h}}));
    }
}

// On a screen of another size than the design the four numbers still describe one rectangle in one unit:
// frame pixels from the top left. At 1080x1920 the design (750x1334, show-all) is scaled by 1920/1334 and
// centred across, 0.27 pixels in from the left.
TEST_F(BindingTest, NativeAdvertisementRectangleIsInFramePixelsOnA1080x1920Screen) {
    auto& display = eng::Stage::instance().display();
    // Replaces the fixture's display before the room is started, so the layout and the conversion
    // both use the new size. Height is the tighter fit, 1920 / 1334 = 1.4393 against 1080 / 750 =
    // 1.44, so there is an offset across but none from the top.
    display.setView("test", {1080, 1920});
    display.setDesignResolution({750, 1334}, eng::ResolutionPolicy::ShowAll);
    writeRoom("s00", clickPanel());
    writeRoom("inside", panel("native_ad_panel", 200, 150).pos(100, 1084));
    MainScene* s = start();
    bridgeCallDetails();
    s->popNode("inside");
    auto calls = bridgeCallDetails();
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(calls[1].method, "showNativeAD");
    // 0.27 + 100 * 1.4393, (1334 - 1234) * 1.4393, 200 * 1.4393, 150 * 1.4393, truncated by the bridge.
    EXPECT_EQ(calls[1].args, (std::vector<eng::JavaArg>{std::int32_t{144}, std::int32_t{143}, std::int32_t{287},
                                                        std::int32_t{215}}));
}

}  // namespace
}  // namespace roomtest
