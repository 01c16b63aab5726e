// The headless driver's protocol, in process: one JSON line per command, every engine-level command's
// main path, and bad command lines answered with errors.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "HostsTestSupport.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/Language.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Picture.h"
#include "engine/scene/Stage.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"
#include "hosts/common/HostRuntime.h"

namespace glim_test {
namespace {

using eng::TouchPhase;
namespace fs = std::filesystem;

// The session runs with its options unchanged here, unlike the fixtures further down that override
// adjust(). In the tests ok() hands back the parsed answer and fails() the error text, so the
// checks read straight from a command's reply.
class DriverTest : public SessionTest {};

TEST_F(DriverTest, ReadLoopAnswersEveryCommandWithOneJsonLineAndSkipsCommentsAndBlanks) {
    const auto lines = script(
        "# a comment\n"
        "\n"
        "   \t  \n"
        "wait 0.1\n"
        "  # an indented comment\n"
        "bogus\n"
        "display   # a trailing comment\n"
        "node no_such_node\r\n"
        "quit\n"
        "wait 1\n");
    // wait, bogus, display, node, quit; nothing after quit.
    ASSERT_EQ(lines.size(), 5u);
    // One entry per answer, in script order. "bogus" is no command and no_such_node is not in the
    // scene, so the second and fourth answers are errors, while the loop carries on past both.
    const bool expectOk[] = {true, false, true, false, true};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // rfind with position 0 can only match at the very start, so this checks the raw text:
        // "ok" is the first key and, on failure, "error" follows it with a string. The parsed
        // object below could not show that as plainly.
        EXPECT_EQ(lines[i].rfind(expectOk[i] ? "{\"ok\":true" : "{\"ok\":false,\"error\":\"", 0), 0u);
        const Json j = Json::parse(lines[i]);
        EXPECT_EQ(j["ok"], expectOk[i]);
        EXPECT_EQ(j.contains("error"), !expectOk[i]);
    }
    EXPECT_TRUE(driver().quitRequested());
}

TEST_F(DriverTest, WaitStepsWholeFramesOfTheFrameInterval) {
    const double interval = eng::Stage::instance().display().getFrameInterval();
    EXPECT_NEAR(interval, 1.0 / 30, 1e-6);
    struct Case { const char* seconds; std::uint64_t frames; };
    // The count is the seconds times 30, rounded to the nearest whole frame: 0.01 s is 0.3 of a
    // frame and gives 0, 0.02 s is 0.6 and gives 1, 2.5 s gives 75. The forms ".5" and "1e0" are
    // there because they must be read as ordinary numbers.
    const Case cases[] = {{"0", 0}, {"0.01", 0}, {"0.02", 1}, {"0.0333333", 1}, {"0.5", 15}, {".5", 15}, {"1", 30}, {"1e0", 30}, {"2.5", 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const double before = eng::Stage::instance().getGameTime();
        // The stage's own counter is read around the command, so the number in the answer is
        // compared with frames that really ran.
        const std::uint64_t f0 = frames();
        const Json a = ok(std::string("wait ") + c.seconds);
        EXPECT_EQ(a["frames"], c.frames);
        EXPECT_EQ(frames() - f0, c.frames);
        // Time moves by whole intervals and not by the seconds asked for: "wait 0.02" advances the
        // game by about 0.0333. The expected value is therefore built from the frame count.
        EXPECT_NEAR(a["time"].get<double>() - before, c.frames * interval, 1e-6);
    }
}

TEST_F(DriverTest, InputCommandsAreFollowedByExactlyOneFrameAndQueriesByNone) {
    addButton("btn_a", 200, 300);
    // The order matters: "ended" lifts the touch that "began" opened, and "foreground" undoes
    // "background", so the stage is running again for the checks that follow.
    const char* inputs[] = {"tap btn_a", "tap-at 5 5", "touch btn_a began", "touch btn_a ended", "drag btn_a 10 10",
                            "background", "foreground"};
    for (const char* line : inputs) {
        SCOPED_TRACE(line);
        const std::uint64_t f0 = frames();
        ok(line);
        // In the background the stage steps nothing, so the frame after "background" does not run.
        EXPECT_EQ(frames() - f0, std::string(line) == "background" ? 0u : 1u);
    }
    // "clock 5" and "lang 0" set something, yet they count with the queries: they are not player
    // input, so no frame runs after them.
    for (const char* line : {"display", "node btn_a", "tree", "kv x", "audio", "bridge", "clock 5", "lang 0"}) {
        SCOPED_TRACE(line);
        const std::uint64_t f0 = frames();
        ok(line);
        EXPECT_EQ(frames(), f0);
    }
    // A failed input command changes nothing, the frame included.
    const std::uint64_t f0 = frames();
    // The counter is read again after the loop, so this compares only the failed tap.
    fails("tap no_such_node");
    EXPECT_EQ(frames(), f0);
}

TEST_F(DriverTest, TapDispatchesThroughHitTestingAndNamesTheReceiver) {
    Heard a, cover;
    addButton("btn_a", 200, 300, &a);
    // The tap lands on the position addButton was given, and the answer reports that point
    // together with whatever hit testing found there.
    const Json tap = ok("tap btn_a");
    EXPECT_EQ(tap["target"]["name"], "btn_a");
    EXPECT_EQ(tap["target"]["type"], "Button");
    EXPECT_EQ(a.phases, (std::vector{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_NEAR(tap["at"][0].get<double>(), 200, 1e-3);
    EXPECT_NEAR(tap["at"][1].get<double>(), 300, 1e-3);

    // A touch-enabled panel laid over the button takes the tap: the driver touches a place, it does not
    // call the named widget.
    eng::Panel* over = eng::Panel::create();
    over->setName("cover");
    // As large as the 750x1334 design area, so the panel also lies over the button's point at 200,
    // 300.
    over->setContentSize({750, 1334});
    over->setTouchEnabled(true);
    cover.listen(over);
    scene()->addChild(over);
    // Forget the first tap, so that an empty list below can only mean the second one never reached
    // the button.
    a.phases.clear();
    EXPECT_EQ(ok("tap btn_a")["target"]["name"], "cover");
    EXPECT_TRUE(a.phases.empty());
    EXPECT_EQ(cover.phases.size(), 2u);

    // Where no widget takes touches the receiver is null.
    over->removeFromParent();
    // btn_a spans x 150 to 250 and y 270 to 330, so 700, 20 misses it. The command still succeeds:
    // touching an empty place is not an error.
    EXPECT_TRUE(ok("tap-at 700 20")["target"].is_null());
}

TEST_F(DriverTest, TapResolvesTheTopmostVisibleNodeOfThatName) {
    Heard hidden, shown;
    // The two nodes share a name but stand at different places, so the x in the answer, 500 and
    // not 100, tells which one was chosen.
    addButton("twin", 100, 100, &hidden)->setVisible(false);
    addButton("twin", 500, 900, &shown);
    EXPECT_EQ(ok("tap twin")["at"][0], 500.0);
    EXPECT_EQ(shown.phases.size(), 2u);
    EXPECT_TRUE(hidden.phases.empty());
}

TEST_F(DriverTest, TapAtTouchAndDragDeliverThePhasesWherePromised) {
    Heard a;
    eng::Button* b = addButton("btn_a", 200, 300, &a);

    // Off the centre but inside the button's 100x60 box around 200, 300, so hit testing still
    // finds it.
    EXPECT_EQ(ok("tap-at 230 310")["target"]["name"], "btn_a");
    EXPECT_EQ(a.phases, (std::vector{TouchPhase::Began, TouchPhase::Ended}));

    a.phases.clear();
    // A touch stays open from one command to the next: "began" without a point uses the node's own
    // place, and the later phases carry the same touch on to the points they name.
    EXPECT_EQ(ok("touch btn_a began")["target"]["name"], "btn_a");
    ok("touch btn_a moved 210 305");
    EXPECT_NEAR(b->getTouchMovePosition().x, 210, 1e-3);
    ok("touch btn_a ended 215 305");
    EXPECT_NEAR(b->getTouchEndPosition().x, 215, 1e-3);
    EXPECT_EQ(a.phases, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));

    a.phases.clear();
    ok("touch btn_a began");
    ok("touch btn_a canceled");
    EXPECT_EQ(a.phases, (std::vector{TouchPhase::Began, TouchPhase::Canceled}));
    // A cancel has to release the touch just as an end does; one left open would still be counted
    // here.
    EXPECT_EQ(eng::TouchDispatcher::shared().activeTouches(), 0u);

    // A drag begins on the node, moves in steps and is lifted at the point: outside the button, so the
    // button hears Canceled, as a player's finger sliding off it would make it.
    a.phases.clear();
    EXPECT_EQ(ok("drag btn_a 600 1000")["target"]["name"], "btn_a");
    // A drag gives one Began, at least one Moved and one closing phase. The assertion also guards
    // the indexing below.
    ASSERT_GE(a.phases.size(), 3u);
    EXPECT_EQ(a.phases.front(), TouchPhase::Began);
    EXPECT_EQ(a.phases[1], TouchPhase::Moved);
    EXPECT_EQ(a.phases.back(), TouchPhase::Canceled);
    // The last move already reaches the target, so the button knows the end point although it
    // heard Canceled and not Ended.
    EXPECT_NEAR(b->getTouchMovePosition().x, 600, 1e-3);
    EXPECT_NEAR(b->getTouchMovePosition().y, 1000, 1e-3);
    // Dragged within the button, it is an Ended.
    a.phases.clear();
    // 220, 310 lies inside x 150 to 250 and y 270 to 330, so the finger is lifted over the button.
    ok("drag btn_a 220 310");
    EXPECT_EQ(a.phases.back(), TouchPhase::Ended);
}

TEST_F(DriverTest, BackgroundStopsTimeAndTheFirstForegroundAsksForTheAdASecondLater) {
    // The wall clock is set by hand, so that a later trip can be placed exactly 60 seconds on
    // (1000060) without waiting for it.
    EXPECT_EQ(ok("clock 1000000")["clock"], 1000000);
    EXPECT_EQ(eng::WallClock::now(), 1000000);
    ok("bridge");  // forget what the launch asked for
    ok("background");
    EXPECT_FALSE(eng::Stage::instance().isLoopRunning());
    const double t = eng::Stage::instance().getGameTime();
    // Waiting in the background is not an error; it answers with zero frames.
    EXPECT_EQ(ok("wait 1")["frames"], 0);
    // Exact equality is right for this double, because with no frame stepped nothing is added to
    // it.
    EXPECT_EQ(eng::Stage::instance().getGameTime(), t);
    ok("foreground");
    EXPECT_TRUE(eng::Stage::instance().isLoopRunning());
    // Only the single frame after "foreground" has run, about 0.033 s, so the delay is far from
    // over. Reading the bridge also empties it, which keeps the count after the wait exact.
    EXPECT_EQ(ok("bridge")["calls"].size(), 0u);  // not yet: the request waits a second
    // 1.1 s is 33 frames, just past the 30 that make up the second.
    ok("wait 1.1");
    const Json calls = ok("bridge")["calls"];
    ASSERT_EQ(calls.size(), 1u) << dump(calls);
    EXPECT_EQ(calls[0]["method"], "showScreenAD");
    EXPECT_EQ(calls[0]["signature"], "()V");
    // A trip a minute later asks for nothing.
    ok("clock 1000060");
    ok("background");
    ok("foreground");
    // Twice the delay, so a request that was merely waiting would have shown up by now.
    ok("wait 2");
    EXPECT_EQ(ok("bridge")["calls"].size(), 0u);
}

TEST_F(DriverTest, SeedRestartsThePlatformsRandomNumbers) {
    // The same seed must give the same sequence from its beginning. The first twenty draws move
    // the generator on, so the second "seed" has to reset it and not just keep the number.
    EXPECT_EQ(ok("seed 12345")["seed"], 12345);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(eng::RandomSource::uniform(0, 1000));
    ok("seed 12345");
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(eng::RandomSource::uniform(0, 1000));
    EXPECT_EQ(again, first);
    // The generator is shared by the whole process; without this the tests that run next would
    // draw from a fixed sequence.
    eng::RandomSource::reseedFromSystem();
}

TEST_F(DriverTest, LangSetsThePlatformLanguage) {
    EXPECT_EQ(ok("lang 9")["lang"], 9);
    EXPECT_EQ(eng::Language::current(), 9);
    // A second "lang" replaces the first, and 0 is accepted as a language like the others and not
    // taken for a missing argument.
    EXPECT_EQ(ok("lang 0")["lang"], 0);
    EXPECT_EQ(eng::Language::current(), 0);
}

TEST_F(DriverTest, DisplayReportsTheLaunchSettings) {
    const Json d = ok("display");
    EXPECT_EQ(d["frameSize"], Json::array({750.0, 1334.0}));
    EXPECT_EQ(d["designSize"], Json::array({750.0, 1334.0}));
    EXPECT_EQ(d["policy"], "show-all");
    EXPECT_EQ(d["visibleSize"], Json::array({750.0, 1334.0}));
    // This is 1/30 as a float holds it, slightly above the exact value, hence a tolerance and not
    // equality.
    EXPECT_NEAR(d["frameInterval"].get<double>(), 0.033333335, 1e-7);
    ASSERT_EQ(d["clearColor"].size(), 4u);
    // The colour is reported as fractions, so a channel of 254 reads 254/255, about 0.996. The
    // fourth entry is only counted, not compared.
    EXPECT_NEAR(d["clearColor"][0].get<double>(), 254 / 255.0, 1e-6);
    EXPECT_NEAR(d["clearColor"][1].get<double>(), 252 / 255.0, 1e-6);
    EXPECT_EQ(d["clearColor"][2], 1.0);
    EXPECT_EQ(d["searchPaths"], Json::array({"lobby", "res/Sleepy2019"}));
    EXPECT_EQ(d["view"], "Glimmerhold");
}

TEST_F(DriverTest, NodeDescribesWhatEachKindShows) {
    // The text mixes ASCII with multi-byte characters, to show that it comes through the answer
    // unchanged.
    eng::Text* text = eng::Text::create("Hello, 世界", 30);
    text->setName("label");
    // With the anchor in the corner, the position is the lower-left corner of the box, which is
    // why world x and y below are simply 40 and 50.
    text->setAnchorPoint({0, 0});
    text->setPosition(40, 50);
    text->setColor({10, 20, 30});
    scene()->addChild(text);
    eng::Button* b = addButton("btn_a", 200, 300);
    b->setTitleText("Go");
    // Disabling a button leaves its touch flag alone: below "enabled" is false while
    // "touchEnabled" is still true.
    b->setEnabled(false);

    const Json t = ok("node label")["node"];
    EXPECT_EQ(t["type"], "Text");
    EXPECT_EQ(t["text"], "Hello, 世界");
    EXPECT_EQ(t["fontSize"], 30.0);
    EXPECT_EQ(t["color"], Json::array({10, 20, 30}));
    EXPECT_EQ(t["visible"], true);
    EXPECT_EQ(t["opacity"], 255);
    EXPECT_EQ(t["enabled"], true);
    EXPECT_EQ(t["touchEnabled"], false);
    EXPECT_EQ(t["world"]["x"], 40.0);
    EXPECT_EQ(t["world"]["y"], 50.0);
    // The size is the measured text: a real font gives it a real width.
    EXPECT_GT(t["world"]["width"].get<double>(), 60);
    EXPECT_EQ(t["world"]["width"], t["size"][0]);

    const Json n = ok("node btn_a")["node"];
    EXPECT_EQ(n["type"], "Button");
    EXPECT_EQ(n["title"], "Go");
    EXPECT_EQ(n["enabled"], false);
    EXPECT_EQ(n["touchEnabled"], true);
    // The button's position is its centre, so the box starts at 200 - 50 = 150 and 300 - 30 = 270.
    // The world box counts y upwards from its lower-left corner.
    EXPECT_EQ(n["world"], (Json{{"x", 150.0}, {"y", 270.0}, {"width", 100.0}, {"height", 60.0}}));
    EXPECT_EQ(n["position"], Json::array({200.0, 300.0}));
    EXPECT_EQ(n["rotation"], 0.0);
    // The top-left corner in frame pixels (y down).
    EXPECT_EQ(n["screen"], Json::array({150.0, 1334.0 - 330.0}));

    // The launch screen's background shows the launch picture of the language.
    const Json bg = ok("node bg")["node"];
    EXPECT_EQ(bg["type"], "ImageView");
    EXPECT_EQ(bg["picture"], "img/ui/launch_en_bg.jpg");
}

TEST_F(DriverTest, TreeListsTheRunningSceneOrTheSubtreeOfAName) {
    const Json whole = ok("tree")["tree"];
    EXPECT_EQ(whole["type"], "Scene");
    ASSERT_TRUE(whole["children"].is_array());
    // The running scene is a plain container; the game's own start screen is its first child.
    EXPECT_EQ(whole["children"][0]["type"], "StartScene");

    eng::Panel* box = eng::Panel::create();
    box->setName("box");
    eng::ImageView* pic = eng::ImageView::create();
    pic->setName("pic");
    pic->setVisible(false);
    box->addChild(pic);
    scene()->addChild(box);
    const Json sub = ok("tree box")["tree"];
    // The whole object is compared, so an extra key would fail the test. A hidden node is still
    // listed, with "visible" false, and a node without children has no "children" key at all.
    EXPECT_EQ(sub, (Json{{"name", "box"},
                         {"type", "Panel"},
                         {"visible", true},
                         {"children", Json::array({Json{{"name", "pic"}, {"type", "ImageView"}, {"visible", false}}})}}));
}

TEST_F(DriverTest, KvAnswersWithTheJsonTypeOfWhatWasSetAndNullForNeverSet) {
    struct Case { const char* line; const char* key; Json value; };
    // After a number a "#" starts a comment, but a string takes the rest of the line as it stands,
    // double spaces and "#" included. A string with nothing after its type is stored as an empty
    // string and is not a usage error.
    const Case cases[] = {
        {"kv-set n int 42", "n", 42},
        {"kv-set neg int -7 # a comment after a number", "neg", -7},
        {"kv-set b bool true", "b", true},
        {"kv-set off bool false", "off", false},
        {"kv-set d double 2.5", "d", 2.5},
        {"kv-set s string two  words # and no comment", "s", "two  words # and no comment"},
        {"kv-set empty string", "empty", ""},
        {"kv-set 名前 string 世界", "名前", "世界"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Json set = ok(c.line);
        EXPECT_EQ(set["key"], c.key);
        EXPECT_EQ(set["stored"], true);
        const Json got = ok(std::string("kv ") + c.key);
        EXPECT_EQ(got["key"], c.key);
        EXPECT_EQ(got["value"], c.value);
        // The type is checked as well, because the JSON library treats 42 and 42.0 as equal and
        // the value check alone would let an int come back as a double.
        EXPECT_EQ(got["value"].type(), c.value.type());
    }
    // float keeps a float's precision, as the game's setFloat would.
    ok("kv-set f float 0.1");
    // 0.1f widened to double is about 0.100000001, not 0.1, so the answer must equal the widened
    // float exactly.
    EXPECT_EQ(ok("kv f")["value"], static_cast<double>(0.1f));
    const Json never = ok("kv never_set");
    // The key is present and holds null, which lets a caller tell "never set" from an empty string
    // that was set.
    EXPECT_TRUE(never.contains("value"));
    EXPECT_TRUE(never["value"].is_null());
    // What the driver sets is in the game's store.
    EXPECT_EQ(runtime().store()->getInt("n"), 42);
}

TEST_F(DriverTest, AudioAndBridgeTellWhatHappenedSinceTheLastCall) {
    // The start screen plays its music on entering.
    const Json first = ok("audio")["events"];
    bool music = false;
    // The list is searched and not compared as a whole, so other events of the start screen do not
    // disturb the test.
    for (const auto& e : first) music |= e["kind"] == "play-music" && e["file"] == "bgm.mp3" && e["loop"] == true;
    EXPECT_TRUE(music) << dump(first);
    // The first call took the events away. With nothing new the answer is an empty array, not null
    // and not a missing key.
    EXPECT_EQ(ok("audio")["events"], Json::array());

    const Json b = ok("bridge");
    EXPECT_TRUE(b["calls"].is_array());
    EXPECT_TRUE(b["analytics"].is_array());
    EXPECT_TRUE(b["messageBoxes"].is_array());
    // Logged straight into the runtime's sink, as the game would do it. The "bridge" just above
    // emptied the list, so exactly this one event must come back.
    runtime().analytics()->logEvent("code_finished", {{"label", "s01"}});
    const Json events = ok("bridge")["analytics"];
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "code_finished");
    EXPECT_EQ(events[0]["params"]["label"], "s01");
    EXPECT_EQ(ok("bridge")["analytics"], Json::array());
}

TEST_F(DriverTest, ScreenshotFailsCleanlyOnAPathThatCannotBeWritten) {
    const std::string err = fails("screenshot /no_such_folder/deeper/shot.png");
    // The message has to name the command that failed; its remaining words are left open, as they
    // may depend on the system.
    EXPECT_NE(err.find("screenshot"), std::string::npos);
}

TEST_F(DriverTest, QuitAnswersAndEndsTheLoop) {
    const auto lines = script("quit\ndisplay\n");
    ASSERT_EQ(lines.size(), 1u);
    // The whole text is compared: quit adds nothing to "ok". The "display" after it gets no line.
    EXPECT_EQ(lines[0], "{\"ok\":true}");
}

// A frame size other than the default, to see that screenshots have the frame's size, not the design's.
class SmallScreenTest : public SessionTest {
protected:
    void adjust(glim::host::Options& o) override {
        o.screenWidth = 600;
        o.screenHeight = 800;
    }
};

TEST_F(SmallScreenTest, ScreenshotWritesAPngOfTheFrameSize) {
    const fs::path file = fs::path(GLIM_BINARY_DIR) / "hosts_tests_shot.png";
    // A picture left from an earlier run would let the test pass although nothing was written.
    fs::remove(file);
    // A red panel over the lower-left quarter of the design area, to find it in the picture.
    eng::Panel* red = eng::Panel::create();
    // Half of 600 by half of 800, which is a quarter of the picture.
    red->setContentSize({300, 400});
    red->setBackgroundColor({255, 0, 0});
    scene()->addChild(red);

    const Json a = ok("screenshot " + file.string());
    EXPECT_EQ(a["file"], file.string());
    EXPECT_EQ(a["size"], Json::array({600, 800}));
    std::string error;
    const eng::Picture shot = eng::Picture::loadFile(file.string(), &error);
    ASSERT_FALSE(shot.empty()) << error;
    EXPECT_EQ(shot.width(), 600);
    EXPECT_EQ(shot.height(), 800);
    // 600x800 keeps its own size as the design size: the panel is the bottom-left quarter, row 0 on top.
    EXPECT_EQ(ok("display")["designSize"], Json::array({600.0, 800.0}));
    // Picture rows count from the top: row 700 of 800 is about 100 above the bottom, inside the
    // 400 high panel. Row 100 at x 500 is up on the right, outside it.
    EXPECT_EQ(shot.at(100, 700), eng::Color(255, 0, 0));
    EXPECT_NE(shot.at(500, 100), eng::Color(255, 0, 0));
}

TEST_F(DriverTest, BadCommandLinesAreAnsweredWithErrorsAndTheDriverGoesOn) {
    // The button has to exist, so that "tap btn_a extra" fails for its extra word and not for an
    // unknown node.
    addButton("btn_a", 200, 300);
    const std::string huge(1 << 20, 'a');
    // The cases cover wrong case, missing and extra words, number forms that are not plain
    // decimals, and values outside their type: 1e39 is more than a float holds and 1e-400 less
    // than a double can. The string built with length 8 keeps its zero byte; without the length it
    // would end as a valid "wait 1".
    const std::vector<std::string> bad = {
        "bogus",
        "WAIT 1",
        "wait",
        "wait 1 2",
        "wait abc",
        "wait 1s",
        "wait nan",
        "wait inf",
        "wait infinity",
        "wait 0x10",
        "wait .",
        "wait 1e",
        "wait 1e-400",
        "wait -1",
        "wait 1e300",
        "wait 86401",
        "tap",
        "tap btn_a extra",
        "tap no_such_node",
        "tap-at 1",
        "tap-at 1 2 3",
        "tap-at x 2",
        "tap-at 1e39 0",
        "tap-at 0 -1e39",
        "touch btn_a",
        "touch btn_a hover",
        "touch btn_a began 5",
        "touch btn_a began 1 2 3",
        "touch btn_a began nan 2",
        "drag btn_a 1",
        "drag btn_a 1 2 3",
        "drag no_such_node 1 2",
        "background now",
        "clock",
        "clock -5",
        "clock 1.5",
        "clock 1e13",
        "seed",
        "seed -1",
        "seed 1.5",
        "seed x",
        "seed 1 2",
        "lang",
        "lang x",
        "lang -1",
        "lang 1.5",
        "lang 0x1",
        "lang 99999999999999999999",
        "display now",
        "node",
        "node no_such_node",
        "tree no_such_node",
        "tree a b",
        "kv",
        "kv a b",
        "kv-set k",
        "kv-set k int",
        "kv-set k int x",
        "kv-set k int 1 2",
        "kv-set k int 99999999999999999999",
        "kv-set k int 1.5",
        "kv-set k bool maybe",
        "kv-set k double nan",
        "kv-set k float 1e39",
        "kv-set k blob 1",
        "audio now",
        "screenshot",
        "screenshot a b",
        "quit now",
        "tap \xff\xfe\xc0",
        "\xff\xfe wait",
        "tap " + huge,
        huge,
        std::string("wait 1\0x", 8),
        "node btn_a\x01",
    };
    for (const auto& line : bad) {
        // Cut short, because two of the lines are over a megabyte and would flood a failure
        // message.
        SCOPED_TRACE(line.substr(0, 60));
        fails(line);
    }
    // The refused "quit now" must not end the session, and none of the refused touches may leave a
    // finger down.
    EXPECT_FALSE(driver().quitRequested());
    EXPECT_EQ(eng::TouchDispatcher::shared().activeTouches(), 0u);

    // Through the read loop: one line each, every one valid JSON (invalid UTF-8 replaced), and the
    // driver still answers afterwards.
    std::string text;
    for (const auto& line : bad) text += line + "\n";
    text += "wait 0\n";
    const auto lines = script(text);
    // One answer per bad line plus one for the final "wait 0". It is an assertion because the loop
    // indexes both lists together.
    ASSERT_EQ(lines.size(), bad.size() + 1);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // With false as the third argument the parser returns a discarded value and does not
        // throw, so the offending line can be printed.
        const Json j = Json::parse(lines[i], nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << lines[i].substr(0, 80);
        EXPECT_EQ(j["ok"], false) << lines[i].substr(0, 80);
    }
    EXPECT_EQ(Json::parse(lines.back())["ok"], true);
}

TEST_F(DriverTest, UsageErrorsNameTheUsage) {
    // Only fragments are looked for: the usage text, the reason, or the offending word in quotes.
    // The wording around them can change freely.
    EXPECT_NE(fails("touch btn_a").find("touch NAME PHASE [X Y]"), std::string::npos);
    EXPECT_NE(fails("wait 1 2").find("too many"), std::string::npos);
    EXPECT_NE(fails("tap nobody").find("'nobody'"), std::string::npos);
    EXPECT_NE(fails("frobnicate").find("'frobnicate'"), std::string::npos);
}

TEST_F(DriverTest, GameCommandsAnswerErrorsWithoutAnEpisodeScene) {
    // These lines are well formed, so the error comes from the check for a running episode and not
    // from reading the arguments.
    for (const char* line : {"state", "script {\"node\":[\"x\"]}", "scene s01", "pop s01_p01", "minigame m01",
                             "give key_i.png", "select key_i.png", "item 0"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(fails(line).find("no episode scene"), std::string::npos);
    }
    // The host's callbacks come whatever scene runs (the launch screen asks for advertisements too).
    EXPECT_EQ(ok("video-ready true")["ready"], true);
    EXPECT_EQ(ok("video-ready false")["ready"], false);
    ok("video-finished");
    ok("screen-ad-finished");
    fails("video-ready perhaps");
}

// The test episode, started from its start screen, so the game-level commands have a MainScene to act on.
class EpisodeTest : public SessionTest {
protected:
    void adjust(glim::host::Options& o) override { o.episode = "Testbed"; }
};

TEST_F(EpisodeTest, GameCommandsActOnTheRunningEpisode) {
    // Choosing the episode in the options does not start it. The tap on Button_1 does, and the
    // wait gives the change of scene six frames.
    fails("state");  // still the start screen
    ok("tap Button_1");
    ok("wait 0.2");
    const Json state = ok("state");
    EXPECT_EQ(state["episode"], "Testbed");
    EXPECT_TRUE(state["bag"].is_array());
    EXPECT_TRUE(state["triggers"].is_object());
    EXPECT_TRUE(state["hintOrder"].is_array());
    // The answer already shows the bag with the new item in it. That item is then the only one
    // that can be selected, which is why key_i.png is refused next.
    EXPECT_EQ(ok("give torch_i.png")["bag"], Json::array({"torch_i.png"}));
    EXPECT_NE(fails("select key_i.png").find("key_i.png is not in the bag"), std::string::npos);
    EXPECT_EQ(ok("select torch_i.png")["selection"], "torch_i.png");
    EXPECT_EQ(ok("state")["selection"], "torch_i.png");
    // An array is valid JSON, but a script has to be an object.
    EXPECT_NE(fails("script [1, 2]").find("one JSON object"), std::string::npos);
    // The command takes a bare scene name; the error names the file looked for, with its
    // extension.
    EXPECT_NE(fails("scene no_such_scene").find("no_such_scene.csb"), std::string::npos);
    fails("item -1");
}

// The store lives in --data, so what one session sets the next one reads.
class DataFolderTest : public SessionTest {
protected:
    // Static, because the suite-level functions below use it when no fixture object exists yet.
    static fs::path folder() { return fs::path(GLIM_BINARY_DIR) / "hosts_tests_data"; }
    // Emptied once for the suite and not before each session: the test restarts the session itself
    // and needs the folder to outlive that.
    static void SetUpTestSuite() { fs::remove_all(folder()); }
    static void TearDownTestSuite() { fs::remove_all(folder()); }
    void adjust(glim::host::Options& o) override { o.dataDir = folder().string(); }
};

TEST_F(DataFolderTest, KvSetSurvivesIntoTheNextSession) {
    EXPECT_EQ(runtime().dataDir(), fs::absolute(folder()).string());
    ok("kv-set kept string across runs");
    // Ending and starting the session by hand stands for two runs of the program. The calls stay
    // paired, because the framework's own TearDown after the test closes the session opened here.
    TearDown();
    SetUp();
    EXPECT_EQ(ok("kv kept")["value"], "across runs");
}

}  // namespace
}  // namespace glim_test
