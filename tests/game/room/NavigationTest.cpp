// Rooms and close-ups: switching rooms, stacking close-ups, the looping and one-shot timelines that scene
// names ask for, and the close-up frame with its close button.
#include <gtest/gtest.h>

#include "engine/services/AudioEngine.h"
#include "engine/ui/Panel.h"
#include "game/room/RoomFixture.h"

namespace roomtest {
namespace {

using NavigationTest = RoomTest;

// A scene whose timeline turns node "wheel" from 0 to 90 degrees over one second.
void writeTurningScene(RoomTest& t, const std::string& name, const SceneNode& extra = clickPanel()) {
    // The id given to timelineId() is the one rotationTrack() names, which ties the track to the
    // wheel. At 30 frames a second the wheel moves 3 degrees a frame, the figure behind the
    // tolerances in the tests.
    t.write(name + ".csb", room(name).add(sprite("wheel").timelineId(1).pos(375, 600), extra),
            timeline(30, 30, {{"turn", 0, 30}}, rotationTrack(1, 30, 0, 90)));
}

// With a null root the whole running scene is searched, which suits a room that the game opened by
// itself.
float wheelRotation(RoomTest& t, eng::Node* under) { return t.find("wheel", under)->getRotation(); }

TEST_F(NavigationTest, LoopActionRoomLoopsItsTimelineAndIsReopenedWithItsLoop) {
    writeRoom("s00", clickPanel());
    writeTurningScene(*this, "s00_LoopAction");
    writeTurningScene(*this, "s02");
    MainScene* s = start();

    eng::Node* still = s->changeScene("s02");
    // s02 has the same timeline as the looping room, so the difference between the two comes from
    // the scene name alone.
    advance(0.5);
    EXPECT_EQ(wheelRotation(*this, still), 0) << "a plain room does not play its timeline";

    eng::Node* looping = s->changeScene("s00_LoopAction");
    ASSERT_NE(looping, nullptr);
    EXPECT_EQ(saved("currentScene"), "s00_LoopAction");
    frames(1);  // the first step shows frame 0
    advance(0.5);
    // Half a second is 15 of 30 frames, so 15 * 3 = 45 degrees. The tolerance of 1.5 is half a
    // frame's movement.
    EXPECT_NEAR(wheelRotation(*this, looping), 45, 1.5);
    // One whole loop brings the wheel back to the same angle. A timeline played only once would
    // rest at 90 by now.
    advance(1.0);
    EXPECT_NEAR(wheelRotation(*this, looping), 45, 1.5) << "a second later the loop is at the same place";

    // restart() destroys the old scene, so both s and looping are dangling from here on; s is
    // assigned again for that reason.
    s = restart();
    EXPECT_EQ(s->currentRoomName(), "s00_LoopAction");
    advance(0.5);
    // The check only asks that the wheel is turning, since the frames spent in start() shift the
    // exact angle.
    EXPECT_GT(wheelRotation(*this, nullptr), 10);
}

TEST_F(NavigationTest, ChangeSceneRemovesTheRoomAndEveryOpenCloseUp) {
    writeRoom("s00", clickPanel());
    writeRoom("s01", clickPanel());
    writeRoom("p1", clickPanel());
    writeRoom("p2", clickPanel());
    MainScene* s = start();
    ASSERT_NE(s->popNode("p1"), nullptr);
    ASSERT_NE(s->popNode("p2"), nullptr);
    // The room itself and the two close-ups.
    EXPECT_EQ(s->getRoomNode()->getChildrenCount(), 3u);
    // Drains what start() and the two close-ups recorded, so the lists below hold the room change
    // alone: one sound, however many layers it removes.
    effects();
    bridgeCalls();

    eng::Node* next = s->changeScene("s01");
    ASSERT_EQ(s->getRoomNode()->getChildrenCount(), 1u);
    EXPECT_EQ(s->getRoomNode()->getChildren().front(), next);
    EXPECT_EQ(next->getContentSize(), s->getRoomNode()->getContentSize());
    EXPECT_EQ(saved("currentScene"), "s01");
    EXPECT_EQ(effects(), (std::vector<std::string>{"leftright.mp3"}));
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"hideNativeAD"}));
}

TEST_F(NavigationTest, SceneFileThatCannotBeLoadedChangesNothing) {
    writeRoom("s00", clickPanel());
    write("broken.csb", room("broken").set("bogus", 1));  // rejected by the reader
    MainScene* s = start();
    effects();
    // One name has no file and the other has a file that the reader refuses. Both ways of opening
    // a scene must fail without touching the room, the saved name or the sounds.
    for (const char* name : {"nowhere", "broken"}) {
        EXPECT_EQ(s->changeScene(name), nullptr) << name;
        EXPECT_EQ(s->popNode(name), nullptr) << name;
    }
    EXPECT_EQ(s->currentRoomName(), "s00");
    EXPECT_EQ(saved("currentScene"), "s00");
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(s->getRoomNode()->getChildrenCount(), 1u);
}

TEST_F(NavigationTest, OneShotCloseUpBindsItsScriptsOnlyAfterItsAnimation) {
    writeRoom("s00", clickPanel());
    const SceneNode spots = clickPanel().add(hotspot("drawer", R"({"params":["opened"]})"));
    writeTurningScene(*this, "p_onceAction", spots);
    writeRoom("p_plain", clickPanel().add(hotspot("drawer", R"({"params":["plain"]})")));
    MainScene* s = start();

    eng::Node* plain = s->popNode("p_plain");
    tap("drawer", plain);
    EXPECT_EQ(s->getHadRequires()->str(), R"(["plain"])") << "a plain close-up is bound at once";
    // Taken away by hand so that its "drawer" cannot be mistaken for the one in the next close-up.
    plain->removeFromParent();

    eng::Node* once = s->popNode("p_onceAction");
    ASSERT_NE(once, nullptr);
    advance(0.5);
    // This tap falls in the middle of the one-second timeline. It is lost rather than kept for
    // later: "opened" appears only once in the list after the second tap.
    tap("drawer", once);
    EXPECT_EQ(s->getHadRequires()->str(), R"(["plain"])") << "not bound while the animation plays";
    // 15 frames, one for the tap and 18 more make 34, which is past the 30 frames of the timeline.
    advance(0.6);
    EXPECT_NEAR(wheelRotation(*this, once), 90, 0.01) << "played once, it stays on its last frame";
    tap("drawer", once);
    EXPECT_EQ(s->getHadRequires()->str(), R"(["plain","opened"])");
    advance(1.0);
    EXPECT_NEAR(wheelRotation(*this, once), 90, 0.01);
}

TEST_F(NavigationTest, CloseUpFrameBlocksTheRoomAndDarkensIt) {
    // The position is the lower left corner, so the centre of this 100 by 100 spot is (375, 650),
    // exactly where the close-up's scene_bg is centred. A tap aimed at the spot must therefore
    // meet the picture above it.
    writeRoom("s00", clickPanel().add(hotspot("under", R"({"params":["room"]})", 325, 600)));
    writeRoom("p1", image("scene_bg", 300, 300).pos(375, 650), panel("black_bg", 750, 1334).set("z", -1));
    MainScene* s = start();
    eng::Node* pop = s->popNode("p1");
    auto* veil = static_cast<eng::Panel*>(find("black_bg", pop));
    EXPECT_TRUE(veil->isTouchEnabled());
    EXPECT_EQ(veil->getColor(), eng::Color::white());
    // The darkness comes from the background colour; the tint checked just before stays white.
    EXPECT_EQ(veil->getBackgroundColor(), eng::Color::black());
    EXPECT_EQ(veil->getOpacity(), 178);
    // tap() returns the widget that took the touch, which need not be the node it was aimed at.
    EXPECT_EQ(tap("under")->getName(), "scene_bg");
    EXPECT_EQ(s->getHadRequires()->str(), "[]");
}

TEST_F(NavigationTest, CloseButtonRestoresTheMusicAndPlaysItsSoundOnlyWithSoundOn) {
    writeRoom("s00", clickPanel());
    writeRoom("p1", button("btn_close").pos(650, 900));
    MainScene* s = start();
    // The order matters: the false round writes soundEnable, and the round with sound on has to
    // run while the key is still absent to cover the default.
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        if (!soundOn) store().setBool("soundEnable", false);  // first round: the key was never written
        s->popNode("p1");
        s->setItemPoping(true);
        // Turned almost down so that the return to 1.0 can be seen.
        eng::AudioEngine::active()->setMusicVolume(0.01f);
        effects();
        tap("btn_close");
        EXPECT_EQ(s->getRoomNode()->getChildrenCount(), 1u);
        EXPECT_FLOAT_EQ(eng::AudioEngine::active()->musicVolume(), 1.0f);
        EXPECT_FALSE(s->getItemPoping());
        EXPECT_EQ(effects(), soundOn ? std::vector<std::string>{"leftright.mp3"} : std::vector<std::string>{});
    }
}

TEST_F(NavigationTest, WindowCloseUpLoopsItsTimeline) {
    writeRoom("s00", clickPanel());
    writeTurningScene(*this, "action_s_14_window");
    MainScene* s = start();
    eng::Node* pop = s->popNode("action_s_14_window");
    frames(1);
    // One and a half loops are 45 frames and end at 45 degrees again, whereas a single run would
    // stand at 90.
    advance(1.5);
    EXPECT_NEAR(wheelRotation(*this, pop), 45, 1.5);
}

}  // namespace
}  // namespace roomtest
