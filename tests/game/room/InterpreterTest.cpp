// The node-script interpreter, key by key: requirements, animations and fades that defer the rest of a
// script, visibility records in this and other scenes, triggers, numbered requirements, hints, closing.
#include <gtest/gtest.h>

#include "engine/base/WarningLog.h"
#include "engine/ui/Text.h"
#include "game/data/LocalStringsManager.h"
#include "game/room/RoomFixture.h"

namespace roomtest {
namespace {

using InterpreterTest = RoomTest;

// A room whose timeline has "open" (one second) and "shake" (half a second), both turning "lid".
void writeAnimatedRoom(RoomTest& t, const std::string& name, const SceneNode& clicks) {
    // Both animations share one rotation track bound to timeline id 1, the id given to "lid": the
    // angle runs from 0 at frame 0 to 90 at frame 30. "open" covers all 30 frames and "shake" only
    // the first 15, so any rotation of "lid" shows that one of them has played.
    t.write(name + ".csb", room(name).add(sprite("lid").timelineId(1).pos(600, 600), clicks),
            timeline(30, 30, {{"open", 0, 30}, {"shake", 0, 15}}, rotationTrack(1, 30, 0, 90)));
}

EpisodeData withTips() {
    EpisodeData d;
    d.localStrings = R"({"0":{"tip_a":"A tip.","tip_b":"Another."}})";
    return d;
}

// The trailing underscore keeps the name clear of the C++20 keyword. The result is the JSON text
// of the list in the order of granting, with duplicates kept, so tests can compare it as a whole.
std::string requires_(MainScene* s) { return s->getHadRequires()->str(); }

// One row of the requirement table. An empty hadRequires grants nothing before the tap.
struct RequirementCase {
    const char* what;
    const char* script;
    const char* hadRequires;  // granted before the tap
    bool ran;                 // the marker requirement "ran" was added
    // The exact sounds of the tap in playing order; an empty list asserts silence.
    std::vector<std::string> sounds;
};

// Each case runs with key_i.png selected in the bar, so that name is met and "x" never is. The
// miss feedback belongs to the case where nothing at all is met: with "r" held and ["r","x"]
// required, the script ends without a sound, while ["x"] alone plays both miss sounds.
TEST_F(InterpreterTest, RequirementsDecideWhetherTheScriptGoesOn) {
    const RequirementCase cases[] = {
        {"selected item", R"({"required":["key_i.png"],"params":["ran"]})", "", true, {}},
        {"stored requirement", R"({"required":["r"],"params":["ran"]})", "r", true, {}},
        {"all of two", R"({"required":["key_i.png","r"],"params":["ran"]})", "r", true, {}},
        {"empty list counts as absent", R"({"required":[],"params":["ran"]})", "", true, {}},
        {"one of two, no flag: silent end", R"({"required":["r","x"],"miss_effect":["no.mp3"],"params":["ran"]})", "r",
         false, {}},
        {"one of two with the flag", R"({"required":["r","x"],"success_one_can_go":true,"params":["ran"]})", "r", true,
         {}},
        {"none, no flag", R"({"required":["x"],"miss_effect":["no.mp3","no2.mp3"],"params":["ran"]})", "", false,
         {"no.mp3", "no2.mp3"}},
        {"none with the flag: feedback, then the rest",
         R"({"required":["x"],"success_one_can_go":true,"miss_effect":["no.mp3"],"params":["ran"]})", "", true,
         {"no.mp3"}},
        {"none with a miss animation: the run ends even with the flag",
         R"({"required":["x"],"success_one_can_go":true,"miss_effect":["no.mp3"],"miss_anim":["shake"],)"
         R"("miss_anim_effect":["rattle.mp3"],"params":["ran"]})",
         "", false, {"no.mp3", "rattle.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The room needs the animated timeline because the last case plays "shake". The store is
        // wiped before the restart, or a "ran" granted by one case would still be there in the
        // next.
        writeAnimatedRoom(*this, "s00", clickPanel().add(hotspot("spot", c.script)));
        freshStore();
        MainScene* s = restart();
        s->getItem("key_i.png", false);
        s->useItem("key_i.png");
        if (*c.hadRequires) s->getRequire(c.hadRequires);
        // Reading the sounds also empties the record, so the check after the tap sees only what
        // the tap itself played.
        effects();
        tap("spot");
        // A substring search is enough here, since none of the other names used ("r", "x",
        // "key_i.png") contains "ran".
        EXPECT_EQ(s->getHadRequires()->str().find("ran") != std::string::npos, c.ran);
        EXPECT_EQ(effects(), c.sounds);
        EXPECT_EQ(bag(), R"(["key_i.png"])") << "a required item stays in the bag";
    }
}

// The tip is handled ahead of the requirement check, so a script that stops at "required" has
// already shown its text, while "params" is not reached.
TEST_F(InterpreterTest, UnmetRequirementStillShowsTheTip) {
    writeRoom("s00", clickPanel().add(hotspot("spot", R"({"tip":["tip_a"],"required":["x"],"params":["ran"]})")));
    MainScene* s = start(withTips());
    tap("spot");
    frames(5);
    EXPECT_TRUE(s->getTipsText()->getParent()->isVisible());
    EXPECT_EQ(requires_(s), "[]");
}

TEST_F(InterpreterTest, MissAnimationPlaysWithoutBlockingTaps) {
    writeAnimatedRoom(*this, "s00",
                      clickPanel().add(hotspot("spot", R"({"required":["x"],"miss_anim":["shake"]})"),
                                       hotspot("other", R"({"params":["other"]})", 300, 100)));
    MainScene* s = start();
    tap("spot");
    EXPECT_FALSE(s->getAnimating());
    // 0.2 s lies inside the half second of "shake", so the second tap below arrives while the miss
    // animation is still running. Unlike "anim", it never sets the animating flag.
    advance(0.2);
    EXPECT_GT(find("lid")->getRotation(), 0) << "the miss animation plays on the room's timeline";
    tap("other");
    EXPECT_EQ(requires_(s), R"(["other"])") << "a tap during a miss animation is accepted";
}

// The room file is written without a timeline, so "flicker" can only come from lamp.csb, the file
// named after the node.
TEST_F(InterpreterTest, MissAnimationNodeUsesItsOwnTimeline) {
    write("lamp.csb", room("lamp").timelineId(7), timeline(10, 30, {{"flicker", 0, 10}}, rotationTrack(7, 10, 0, 30)));
    writeRoom("s00", panel("lamp").timelineId(7).pos(500, 500),
              clickPanel().add(hotspot("spot", R"({"required":["x"],"miss_anim":["flicker"],"miss_anim_node":["lamp"]})")));
    start();
    tap("spot");
    // Ten frames at 30 per second take a third of a second, so the lamp has reached its final 30
    // degrees by now.
    advance(0.5);
    EXPECT_NEAR(find("lamp")->getRotation(), 30, 0.01);
}

// The script runs in two passes. The tap shows the tip, plays the sound and starts "open"; when
// the last frame is reached, the script runs again without its animation part and carries out
// "hide" and "params".
TEST_F(InterpreterTest, AnimationDefersTheRestToItsLastFrame) {
    writeAnimatedRoom(*this, "s00",
                      clickPanel().add(hotspot("chest", R"({"tip":["tip_a"],"anim":["open"],"anim_effect":["creak.mp3"],)"
                                                        R"("hide":["chest"],"params":["opened"]})"),
                                       hotspot("other", R"({"params":["other"]})", 300, 100)));
    MainScene* s = start(withTips());
    effects();
    tap("chest");
    EXPECT_EQ(effects(), (std::vector<std::string>{"creak.mp3"}));
    EXPECT_TRUE(s->getAnimating());
    eng::Node* tipBox = s->getTipsText()->getParent();
    EXPECT_TRUE(tipBox->isVisible()) << "the tip comes before the animation";
    advance(0.5);
    // Hidden by hand, so that finding the box visible again later can only come from the second
    // pass.
    tipBox->setVisible(false);
    tap("other");
    EXPECT_EQ(requires_(s), "[]") << "taps are ignored while the animation runs";
    EXPECT_TRUE(find("chest")->isVisible()) << "the rest waits for the last frame";
    EXPECT_FALSE(tipBox->isVisible());

    // Together with the first half second and the frame spent on the tap, this passes the
    // one-second end of "open".
    advance(0.5);
    EXPECT_FALSE(s->getAnimating());
    EXPECT_FALSE(find("chest")->isVisible());
    EXPECT_EQ(requires_(s), R"(["opened"])");
    EXPECT_EQ(saved("storedSceneInfosString"), R"({"s00":{"chest":false}})");
    EXPECT_TRUE(tipBox->isVisible()) << "the rest starts again with the tip";
    EXPECT_EQ(effects(), std::vector<std::string>{}) << "the animation's sound is not played again";
    tap("other");
    EXPECT_EQ(requires_(s), R"(["opened","other"])");
}

// The wait follows the timeline of the node named in "anim_node", not the room's. "glow" lasts a
// third of a second, so "lit" is still pending after 0.2 s and granted after 0.4 s.
TEST_F(InterpreterTest, AnimationNodeUsesTheTimelineOfItsOwnName) {
    write("lamp.csb", room("lamp").timelineId(7), timeline(10, 30, {{"glow", 0, 10}}, rotationTrack(7, 10, 0, 30)));
    writeRoom("s00", panel("lamp").timelineId(7).pos(500, 500),
              clickPanel().add(hotspot("spot", R"({"anim":["glow"],"anim_node":["lamp"],"params":["lit"]})")));
    MainScene* s = start();
    tap("spot");
    advance(0.2);
    EXPECT_EQ(requires_(s), "[]");
    advance(0.2);
    EXPECT_EQ(requires_(s), R"(["lit"])");
    EXPECT_NEAR(find("lamp")->getRotation(), 30, 0.01);
}

// A content typo in "anim" must not make the game unwinnable: the rest of the script runs at once and the
// log names the scene, the node and the animation.
TEST_F(InterpreterTest, AnimationThatCannotPlayIsLoggedAndTheRestOfTheScriptRunsAtOnce) {
    // The warning is only the expected beginning of the message; the third one stops after the
    // file name and leaves the rest of the reason open.
    struct Case {
        const char* script;
        const char* warning;
    } cases[] = {
        {R"({"anim":["no_such_animation"],"params":["ran"]})",
         "scene \"s00\", node \"s00\": cannot play animation \"no_such_animation\": s00.csb has no animation of that name"},
        {R"({"anim":["open"],"anim_node":["not_in_this_room"],"params":["ran"]})",
         "scene \"s00\", node \"not_in_this_room\": cannot play animation \"open\": there is no such node"},
        {R"({"anim":["glow"],"anim_node":["spot"],"params":["ran"]})",
         "scene \"s00\", node \"spot\": cannot play animation \"glow\": spot.csb"},
    };
    // The warnings are provoked on purpose, so they are kept out of the test output until the loop
    // is done.
    eng::WarningLog::setEchoToStderr(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        writeAnimatedRoom(*this, "s00", clickPanel().add(hotspot("spot", c.script),
                                                         hotspot("other", R"({"params":["other"]})", 300, 100)));
        freshStore();
        MainScene* s = restart();
        std::vector<std::string> warnings;
        // The listener holds a reference to the local vector, so it has to be removed before the
        // vector goes out of scope at the end of the iteration.
        const int listener = eng::WarningLog::addListener([&](const std::string& w) { warnings.push_back(w); });
        tap("spot");
        eng::WarningLog::removeListener(listener);
        EXPECT_FALSE(s->getAnimating());
        EXPECT_EQ(requires_(s), R"(["ran"])");
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        // rfind with position 0 can match only at the very start, which makes this a "starts with"
        // check.
        EXPECT_EQ(warnings[0].rfind(c.warning, 0), 0u) << warnings[0];
        // A further tap proves that the failed animation has not left the room locked.
        tap("other");
        EXPECT_EQ(requires_(s), R"(["ran","other"])");
    }
    eng::WarningLog::setEchoToStderr(true);
}

// The animating flag belongs to the main scene but the timeline to the close-up. Removing the
// close-up in mid-animation must still release the flag, or the room would ignore taps from then
// on. Its deferred "params" are dropped: "done" is absent from the final list.
TEST_F(InterpreterTest, CloseUpClosedDuringItsAnimationLeavesTheRoomPlayable) {
    writeRoom("s00", clickPanel().add(hotspot("door", R"({"params":["door"]})", 600, 100)));
    writeAnimatedRoom(*this, "p1", clickPanel().size(500, 1000).add(hotspot("slow", R"({"anim":["open"],"params":["done"]})")));
    MainScene* s = start();
    s->popNode("p1");
    tap("slow");
    EXPECT_TRUE(s->getAnimating());
    // Holding a reference keeps the node alive after it has left its parent.
    eng::Retained<eng::Node> pop(s->topmostScene().first);
    pop->removeFromParent();  // what the close-up's close button does
    // Longer than the one second "open" would have taken, so the flag is checked after the
    // animation's normal end too.
    advance(1.5);
    EXPECT_FALSE(s->getAnimating());
    tap("door");
    EXPECT_EQ(requires_(s), R"(["door"])");
}

TEST_F(InterpreterTest, FadesRunHalfASecondApartAndBlockTapsUntilTheLastEnds) {
    writeRoom("s00", panel("c").pos(600, 700).visible(false),
              clickPanel().add(hotspot("a", R"({"hide":["a","b"],"fadeout":true,"node":["c"],"fadein":true,)"
                                            R"("params":["faded"]})"),
                               hotspot("b", "{}", 300, 100), hotspot("other", R"({"params":["other"]})", 500, 100)));
    MainScene* s = start();
    tap("a");  // this frame starts the clock of every fade
    EXPECT_TRUE(s->getAnimating());
    eng::Node* a = find("a");
    eng::Node* b = find("b");
    eng::Node* c = find("c");
    // The node to fade in is made visible at once but fully transparent, so nothing shows before
    // its turn.
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->getOpacity(), 0);
    // After 0.3 of 0.5 s, 40 percent of the opacity is left: 255 * 0.4 = 102.
    frames(9);  // 0.3 s
    EXPECT_NEAR(a->getOpacity(), 102, 2);
    EXPECT_EQ(b->getOpacity(), 255) << "the second fade starts at 0.5 s";
    // 24 frames make 0.8 s, which is 0.3 s into the second fade, hence the same 102 for "b".
    frames(15);  // 0.8 s
    EXPECT_FALSE(a->isVisible());
    EXPECT_NEAR(b->getOpacity(), 102, 2);
    EXPECT_EQ(c->getOpacity(), 0) << "the fade-in starts at 1.0 s";
    // 39 frames make 1.3 s; the fade-in is 60 percent done, and 255 * 0.6 = 153.
    frames(15);  // 1.3 s
    EXPECT_FALSE(b->isVisible());
    EXPECT_NEAR(c->getOpacity(), 153, 2);
    // A tap takes a frame of its own, so this is frame 40 and the four frames below lead to frame
    // 44, one short of the end at 45.
    tap("other");  // 1.33 s
    EXPECT_EQ(requires_(s), "[]") << "taps are ignored until the last fade has ended";
    frames(4);  // 1.47 s
    EXPECT_TRUE(s->getAnimating());
    frames(1);  // 1.5 s
    EXPECT_FALSE(s->getAnimating());
    EXPECT_EQ(c->getOpacity(), 255);
    EXPECT_EQ(requires_(s), R"(["faded"])") << "the rest ran at 1.5 s";
    EXPECT_EQ(saved("storedSceneInfosString"), R"({"s00":{"a":false,"b":false,"c":true}})");
    tap("other");
    EXPECT_EQ(requires_(s), R"(["faded","other"])");
}

// The record is written by name alone, without needing a node to apply it to. "hide" stores false
// and "node" stores true.
TEST_F(InterpreterTest, VisibilityOfNodesThatDoNotExistIsStillRecorded) {
    writeRoom("s00", clickPanel().add(hotspot("spot", R"({"hide":["ghost"],"node":["phantom"]})")));
    start();
    tap("spot");
    EXPECT_EQ(saved("storedSceneInfosString"), R"({"s00":{"ghost":false,"phantom":true}})");
}

// The hiding is recorded, so it outlasts the rebuilding of the room on the way back from s01. The
// second tap must find nothing to hit; otherwise the bag would hold two coins.
TEST_F(InterpreterTest, DisHidesTheTappedNodeForGood) {
    writeRoom("s00", clickPanel().add(hotspot("coin", R"({"dis":true,"item":["coin_i.png"]})")));
    writeRoom("s01", clickPanel());
    MainScene* s = start();
    tap("coin");
    EXPECT_FALSE(find("coin")->isVisible());
    s->changeScene("s01");
    s->changeScene("s00");
    EXPECT_FALSE(find("coin")->isVisible());
    tap("coin");
    EXPECT_EQ(bag(), R"(["coin_i.png"])");
}

// Every suffix hides and shows the same node, so the final state reveals which half of the pair
// ran last. For n2 the show comes last and leaves true; for n6 the hide comes last and leaves
// false.
TEST_F(InterpreterTest, OtherScenePairsInTheirTwoOrders) {
    // The same node in a hide and a show pair of one suffix: the order of the pair decides what stays.
    std::string script = "{";
    // 13 lies one past the last suffix that is read, so "n13" must be missing from the saved
    // records.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        const std::string k = std::to_string(n), node = "n" + k;
        script += R"("hideNodeInScene)" + k + R"(":[")" + node + R"("],"hideInScene)" + k + R"(":["far"],)";
        script += R"("showNodeInScene)" + k + R"(":[")" + node + R"("],"showInScene)" + k + R"(":["far"],)";
    }
    // The keys without a suffix: "lone" has a node list but no "hideInScene" beside it, while
    // "plain" has both halves. "plain" is recorded ahead of "n2" although it stands last in the
    // script, so the order of the keys in the JSON does not matter.
    script += R"("hideNodeInScene":["lone"],"showNodeInScene":["plain"],"showInScene":["far"]})";
    writeRoom("s00", clickPanel().add(hotspot("spot", script)));
    // One node for each order and one for the incomplete pair are enough to see the effect on live
    // nodes.
    writeRoom("s01", panel("n2"), panel("n7"), panel("lone"));
    MainScene* s = start();
    // The close-up is s01 while the script names the scene "far". The nodes change all the same,
    // because they are looked up by node name, and only the record goes under "far".
    eng::Node* other = s->popNode("s01");  // searched in the whole scene host, not only under the root
    tap("spot");
    EXPECT_TRUE(find("n2", other)->isVisible()) << "2..5: hide, then show";
    EXPECT_FALSE(find("n7", other)->isVisible()) << "6..12: show, then hide";
    EXPECT_TRUE(find("lone", other)->isVisible()) << "a node list without its scene key does nothing";
    EXPECT_EQ(saved("storedSceneInfosString"),
              R"({"far":{"plain":true,"n2":true,"n3":true,"n4":true,"n5":true,"n6":false,"n7":false,"n8":false,)"
              R"("n9":false,"n10":false,"n11":false,"n12":false}})")
        << "suffix 13 is never read";
}

// A scene key that is present but empty differs from a missing one: the pair is carried out and
// the scene name becomes the empty string.
TEST_F(InterpreterTest, EmptySceneKeyRecordsUnderTheEmptyName) {
    writeRoom("s00", clickPanel().add(hotspot("spot", R"({"hideNodeInScene":["x"],"hideInScene":[]})")));
    start();
    tap("spot");
    EXPECT_EQ(saved("storedSceneInfosString"), R"({"":{"x":false}})");
}

struct TriggerCase {
    const char* what;
    // A fragment without braces; the test wraps it in an object and appends the callback.
    const char* keys;
    std::vector<std::string> countsAfterEachRun;  // hadTriggers after runs 1, 2, 3
    std::vector<bool> calledBack;
};

// Triggers are counted from left to right, and the run stops at the first one still below its
// threshold. With thresholds [2,1], run 1 leaves a at 1 and does not touch b; run 2 brings a to 2
// and b to 1, and the callback fires. The counters are not reset afterwards, so run 3 fires again.
TEST_F(InterpreterTest, TriggersCountOverSeveralRuns) {
    const TriggerCase cases[] = {
        {"one trigger, threshold 3", R"("trigger":["t"],"triggervalue":[3])", {R"({"t":1})", R"({"t":2})", R"({"t":3})"},
         {false, false, true}},
        {"two triggers", R"("trigger":["a","b"],"triggervalue":[1,2])",
         {R"({"a":1,"b":1})", R"({"a":2,"b":2})", R"({"a":3,"b":3})"}, {false, true, true}},
        {"counters after the first short one wait", R"("trigger":["a","b"],"triggervalue":[2,1])",
         {R"({"a":1})", R"({"a":2,"b":1})", R"({"a":3,"b":2})"}, {false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeRoom("s00", clickPanel().add(hotspot(
                             "spot", std::string("{") + c.keys + R"(,"triggercallback":{"params":["called"]}})")));
        freshStore();
        MainScene* s = restart();
        for (std::size_t run = 0; run < 3; ++run) {
            SCOPED_TRACE(run + 1);
            // Emptied before each run, so that "called" can only stem from the run being checked.
            s->getHadRequires()->clear();
            tap("spot");
            // The counters are part of the saved state, which is why each case begins with a fresh
            // store.
            EXPECT_EQ(saved("hadTriggersString"), c.countsAfterEachRun[run]);
            EXPECT_EQ(requires_(s) == R"(["called"])", c.calledBack[run]);
        }
    }
}

// An unmet number is merely skipped, but an absent one ends the search. Here 0 is not met, 1 is
// met and calls back, 2 does not exist, and so 3 is not looked at although "r" is held.
TEST_F(InterpreterTest, MultiRequireStopsAtTheFirstMissingNumber) {
    writeRoom("s00", clickPanel().add(
                         hotspot("spot", R"({"multirequire0":["x"],"multirequire0_callback":{"params":["cb0"]},)"
                                         R"("multirequire1":["r"],"multirequire1_callback":{"params":["cb1"]},)"
                                         R"("multirequire3":["r"],"multirequire3_callback":{"params":["cb3"]}})"),
                         hotspot("gap", R"({"multirequire1":["r"],"multirequire1_callback":{"params":["never"]}})", 300)));
    MainScene* s = start();
    s->getRequire("r");
    tap("spot");
    EXPECT_EQ(requires_(s), R"(["r","cb1"])");
    tap("gap");
    EXPECT_EQ(requires_(s), R"(["r","cb1"])") << "without number 0, number 1 is never read";
}

// One list may name hints and answers together, and each name leaves the order it belongs to. A
// current hint or answer is cleared only when it is itself retired: hint_1 goes, while answer_2
// stays because the script names answer_1.
TEST_F(InterpreterTest, RetiringHintsClearsTheCurrentOnesAndSavesTheOrders) {
    writeRoom("s00", clickPanel().add(hotspot("both", R"({"hints":["hint_1","answer_1"],"hint":["hint_2"]})"),
                                      hotspot("old", R"({"hint":["hint_2"]})", 300)));
    EpisodeData d;
    d.hintOrders = R"(["hint_1","hint_2","hint_3"])";
    d.answerOrders = R"(["answer_1","answer_2"])";
    MainScene* s = start(d);
    s->setCurrentHint("hint_1");
    s->setCurrentAnswer("answer_2");
    tap("both");
    EXPECT_EQ(s->getCurrentHint(), "");
    EXPECT_EQ(s->getCurrentAnswer(), "answer_2");
    EXPECT_EQ(saved("hintOrderString"), R"(["hint_2","hint_3"])") << "with both keys only \"hints\" counts";
    EXPECT_EQ(saved("answerOrderString"), R"(["answer_2"])");
    EXPECT_EQ(saved("setCurrentHint"), "");
    EXPECT_EQ(saved("setCurrentAnswer"), "answer_2");
    // Without "hints" beside it, the same "hint" key does take effect.
    tap("old");
    EXPECT_EQ(saved("hintOrderString"), R"(["hint_3"])");
}

TEST_F(InterpreterTest, CloseRootClosesTheCloseUpUnlessAnAnimationRuns) {
    writeRoom("s00", clickPanel());
    writeAnimatedRoom(*this, "p1",
                      clickPanel().add(hotspot("shut", R"({"closeroot":true})"),
                                       hotspot("slow", R"({"anim":["open"],"params":["done"]})", 300)));
    MainScene* s = start();
    eng::Node* pop = s->popNode("p1");
    // Set as if the close-up had been opened from an item, so that the reset on closing can be
    // observed.
    s->setItemPoping(true);
    bridgeCalls();
    tap("slow");
    // The script is passed in directly because a tap would already be swallowed during the
    // animation and never reach "closeroot".
    s->dealPanelJSON(eng::Retained<JSONNode>(JSONNode::parse(R"({"closeroot":true})")), pop, "p1", nullptr);
    EXPECT_EQ(pop->getParent(), s->getRoomNode()) << "ignored during the animation";
    advance(1.1);
    tap("shut");
    // The one child left is the room itself.
    EXPECT_EQ(s->getRoomNode()->getChildrenCount(), 1u);
    EXPECT_FALSE(s->getItemPoping());
    // A single call also shows that the ignored attempt above did not reach the bridge.
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"hideNativeAD"}));
}

TEST_F(InterpreterTest, SceneSwitchIsDroppedWhileAnAnimationRuns) {
    writeAnimatedRoom(*this, "s00", clickPanel().add(hotspot("slow", R"({"anim":["open"]})")));
    writeRoom("s01", clickPanel());
    MainScene* s = start();
    tap("slow");
    // Run without a tap, so it is the scene switch itself that refuses and not the tap handling.
    // The request is dropped rather than queued: s00 is still current after the animation has
    // ended.
    runScript(R"({"scene":["s01"]})");
    EXPECT_EQ(s->currentRoomName(), "s00");
    advance(1.1);
    runScript(R"({"scene":[]})");
    EXPECT_EQ(s->currentRoomName(), "s00");
    runScript(R"({"scene":["s01"]})");
    EXPECT_EQ(s->currentRoomName(), "s01");
}

// The keys run in a fixed order of the interpreter, not in the order of the JSON: "effect" sounds
// come before the pickup sound of "item".
TEST_F(InterpreterTest, RunOrderOfTheSimpleKeys) {
    writeRoom("s00", clickPanel().add(hotspot(
                         "spot", R"({"review":1,"useitem":["old_i.png"],"params":["p","p"],"effect":["a.mp3","b.mp3"],)"
                                 R"("item":["new_i.png"],"minigame":[],"pop":["p1"]})")));
    writeRoom("p1", clickPanel());
    // The fixture's own scene type is needed here for miniGames, so the pointer is not narrowed to
    // MainScene.
    auto* s = start();
    s->getItem("old_i.png", false);
    // The same name is held as a requirement too, because "useitem" has to take it out of both the
    // bag and the requirements.
    s->getRequire("old_i.png");
    bridgeCalls();
    effects();
    tap("spot");
    EXPECT_EQ(bag(), R"(["new_i.png"])");
    // "params" does not filter duplicates.
    EXPECT_EQ(requires_(s), R"(["p","p"])");
    EXPECT_EQ(effects(), (std::vector<std::string>{"a.mp3", "b.mp3", "itemget.mp3"}));
    EXPECT_EQ(bridgeCalls().front(), "gotoComment");
    EXPECT_EQ(s->miniGames, (std::vector<std::string>{""})) << "an empty list still calls initMiniGame";
    EXPECT_EQ(s->topmostScene().second, "p1");
}

// The tip line is emptied at the start of a run even when the script has no "tip", and a script
// without visibility keys saves no record.
TEST_F(InterpreterTest, EmptyScriptOnlyClearsTheTipLine) {
    writeRoom("s00", clickPanel().add(hotspot("empty", "{}")));
    MainScene* s = start(withTips());
    s->getTipsText()->setString("left over");
    tap("empty");
    EXPECT_EQ(s->getTipsText()->getString(), "");
    EXPECT_EQ(saved("storedSceneInfosString"), "");
    EXPECT_EQ(requires_(s), "[]");
}

}  // namespace
}  // namespace roomtest
