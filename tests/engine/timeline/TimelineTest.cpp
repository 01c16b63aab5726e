// Scene-file timelines on the 30 Hz virtual clock: one-shot and looping plays, frame events (also over
// long steps), key-frame curves and steps, binding by timelineId, and callbacks that change everything.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/timeline/Timeline.h"

namespace {

using namespace eng;

// One step of the virtual clock. A timeline advances by its fps times this value, so the default
// 60 fps gives two frames a step and fps 30 gives one. That ratio decides on which frames a step
// can land, and most frame counts below depend on it.
constexpr float kFrame = 1.0f / 30.0f;

// Key for the tracks that hold a single number, here Rotation and Opacity. Just the number member
// is filled; the other value members keep their defaults, so the key must go into a track whose
// property reads that member.
TimelineKey num(int frame, float v, KeyEase ease = KeyEase::Linear) {
    TimelineKey k;
    k.frame = frame;
    k.number = v;
    k.ease = ease;
    return k;
}
// Key for the two-component tracks, Position and Scale. The ease belongs to the stretch that
// starts at this key, not to the one that leads up to it.
TimelineKey point(int frame, Vec2 p, KeyEase ease = KeyEase::Linear) {
    TimelineKey k;
    k.frame = frame;
    k.point = p;
    k.ease = ease;
    return k;
}
// Takes no ease, because a visibility track does not blend: its value switches on the key's own
// frame.
TimelineKey flag(int frame, bool v) {
    TimelineKey k;
    k.frame = frame;
    k.flag = v;
    return k;
}
TimelineKey picture(int frame, const std::string& name) {
    TimelineKey k;
    k.frame = frame;
    k.picture.name = name;
    return k;
}
// Keys are passed on in the order given. A description is refused unless their frames strictly
// increase, so callers have to list them in ascending order.
TimelineTrack track(int id, TimelineProperty p, std::vector<TimelineKey> keys) {
    return TimelineTrack{id, p, std::move(keys)};
}

// root (0) ─ a (1) ─ b (2)
//          ├ c (3)
//          └ box ─ c2 (3, a second node with the id: later in pre-order)
struct TimelineTest : ::testing::Test {
    // Declared first and so destroyed last, after the other members of the fixture.
    ReleasePool pool;
    Stage& stage = Stage::instance();
    Scene* scene = nullptr;
    // Plain pointers into the tree that SetUp builds. They don't keep the nodes alive, so a test
    // that removes nodes or replaces the scene needs a new SetUp before it uses them again.
    Node *root = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *c2 = nullptr;

    // Resets the stage before building, because Stage is a singleton shared by the tests. The
    // callback test also calls this by hand after TearDown to get a fresh tree for each case.
    void SetUp() override {
        stage.reset();
        scene = Scene::create();
        stage.runWithScene(scene);
        root = make(scene, 0, "root");
        a = make(root, 1, "a");
        b = make(a, 2, "b");
        c = make(root, 3, "c");
        // The box has id -1, which no track can name because a track's timelineId must be 0 or
        // more. Its child c2 repeats id 3 and comes after c in pre-order, which the binding test
        // relies on.
        c2 = make(make(root, -1, "box"), 3, "c2");
    }
    void TearDown() override {
        // The picture applier is static and outlives a test, while the one set below captures a
        // local vector by reference. Clearing it here keeps a later timeline from calling into a
        // vector that is gone.
        Timeline::setPictureApplier(nullptr);
        stage.reset();
    }
    // Returns the node after the parent has taken it as a child, so the caller may use the plain
    // pointer for as long as the node stays in the tree.
    static Node* make(Node* parent, int id, const char* name) {
        Node* n = Node::create();
        n->setName(name);
        n->setTimelineId(id);
        parent->addChild(n);
        return n;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage.stepFrame(kFrame);
    }
};

// ---- playing ------------------------------------------------------------------------------------------

TEST_F(TimelineTest, PlayOnceStopsOnItsEndFrameAndFiresTheLastFrameCallbackOnce) {
    TimelineData d;
    d.duration = 60;
    // The range "open" starts at 10 and ends at 40, inside a duration of 60. Frame numbers stay
    // those of the whole timeline: a play of "open" reports 10 to 40, not 0 to 30.
    d.animations = {{"open", 10, 40}, {"idle", 0, 5}};
    d.tracks = {track(1, TimelineProperty::Position, {point(10, {0, 0}), point(40, {300, 0})}),
                track(1, TimelineProperty::Opacity, {num(0, 0), num(60, 255)})};
    Timeline* tl = Timeline::create(d);
    ASSERT_NE(tl, nullptr);
    int lastFrames = 0;
    tl->setLastFrameCallback([&] { ++lastFrames; });
    ASSERT_TRUE(tl->play("open"));  // before running it, as the game often does
    root->runAction(tl);

    // The first step after runAction shows the start frame and uses up no time. This is why many
    // counts below are written as 1 + n: one step to arrive at the start, then n steps that move.
    frames(1);
    EXPECT_EQ(tl->getCurrentFrame(), 10);
    EXPECT_EQ(a->getPosition().x, 0);
    EXPECT_TRUE(tl->isPlaying());
    frames(5);  // 60 fps on a 30 Hz clock: two frames a step
    EXPECT_EQ(tl->getCurrentFrame(), 20);
    EXPECT_NEAR(a->getPosition().x, 100, 0.01);
    // Nine steps of two frames lead from 20 to 38, the last stop before the end. The callback must
    // still be silent here; the next step reaches 40, applies the end values and ends the play.
    frames(9);
    EXPECT_EQ(tl->getCurrentFrame(), 38);
    EXPECT_EQ(lastFrames, 0);
    frames(1);  // 0.5 s after the first step
    EXPECT_EQ(tl->getCurrentFrame(), 40);
    EXPECT_EQ(a->getPosition().x, 300);
    EXPECT_EQ(a->getOpacity(), 170);  // the opacity track's value for frame 40 of its 0..60 ramp
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_EQ(lastFrames, 1);

    frames(30);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(tl->getCurrentFrame(), 40);
    a->setPosition(5, 5);  // an idle timeline leaves the nodes to the game
    frames(2);
    EXPECT_EQ(a->getPosition(), Vec2(5, 5));

    // It stays on the node, so it can play again.
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
    ASSERT_TRUE(tl->play("open"));
    // One step for frame 10 and fifteen steps of two frames up to 40, the same count as the first
    // play. A replay therefore starts with a step that uses no time as well.
    frames(16);
    EXPECT_EQ(lastFrames, 2);
    EXPECT_EQ(a->getPosition().x, 300);
}

TEST_F(TimelineTest, AStepThatFallsAHairShortOfAFrameStillReachesIt) {
    TimelineData d;
    d.duration = 7;
    // At 10 fps a step of 0.7 s is meant to cover seven frames, but 0.7f is slightly less than
    // 0.7. Cutting the product down to a whole number would give 6, and both the event on frame 7
    // and the end of the play would be missed.
    d.fps = 10;
    d.events = {{7, "seven"}};
    Timeline* tl = Timeline::create(d);
    std::string log;
    tl->setFrameEventCallback([&](const std::string& name, int) { log += name; });
    tl->playFromFrame(0, false);
    root->runAction(tl);
    frames(1);
    stage.stepFrame(0.7f);  // 6.99999988 frames
    EXPECT_EQ(log, "seven");
    EXPECT_EQ(tl->getCurrentFrame(), 7);
    EXPECT_FALSE(tl->isPlaying());
}

TEST_F(TimelineTest, LoopWrapsFromEndToStartAndFiresTheLastFrameCallbackAtEveryWrap) {
    TimelineData d;
    d.duration = 30;
    d.tracks = {track(1, TimelineProperty::Position, {point(0, {0, 0}), point(30, {60, 0})})};
    Timeline* tl = Timeline::create(d);
    std::vector<float> xAtWrap;
    // Records the node's position from inside the callback, which shows the order within a
    // wrapping step: the end frame is applied first, then the callback runs, and after that the
    // start of the next cycle is applied.
    tl->setLastFrameCallback([&] { xAtWrap.push_back(a->getPosition().x); });
    root->runAction(tl);
    ASSERT_TRUE(tl->playFromFrame(0, true));  // after running it works as well

    // The first step shows frame 0 and the other 14 advance two frames each, to 28. The position
    // is then 60 * 28 / 30 = 56.
    frames(1 + 14);
    EXPECT_EQ(tl->getCurrentFrame(), 28);
    EXPECT_NEAR(a->getPosition().x, 56, 0.01);
    frames(1);  // a cycle is 30 frames: 0.5 s
    ASSERT_EQ(xAtWrap.size(), 1u);
    EXPECT_EQ(xAtWrap[0], 60);  // the callback sees the end frame
    EXPECT_EQ(tl->getCurrentFrame(), 0);
    EXPECT_NEAR(a->getPosition().x, 0, 0.01);
    frames(15);
    EXPECT_EQ(xAtWrap.size(), 2u);
    // Two seconds at 60 fps are 120 frames, four cycles of 30. Each wrap inside the step has to
    // call the callback, which takes the count from 2 to 6.
    stage.stepFrame(2.0f);  // four cycles in one step: four wraps
    EXPECT_EQ(xAtWrap.size(), 6u);
    EXPECT_TRUE(tl->isPlaying());
    EXPECT_TRUE(tl->isLooping());
}

TEST_F(TimelineTest, FrameEventsFireAtTheirFramesInOrderAlsoOverALongStep) {
    TimelineData d;
    d.duration = 60;
    d.animations = {{"part", 0, 40}};
    // Not in frame order on purpose; events of one frame keep their order.
    d.events = {{20, "d"}, {0, "a"}, {10, "b"}, {50, "outside"}, {11, "odd"}, {10, "c"}, {40, "end"}};
    for (bool longStep : {false, true}) {
        SCOPED_TRACE(longStep ? "one long step" : "frame by frame");
        Timeline* tl = Timeline::create(d);
        std::string log;
        // Logs the event's own frame and the timeline's current frame side by side. The two differ
        // when a step passes over the event: the current frame is already the one the step arrives
        // at.
        tl->setFrameEventCallback([&](const std::string& name, int frame) {
            log += name + "@" + std::to_string(frame) + "/" + std::to_string(tl->getCurrentFrame()) + " ";
        });
        tl->setLastFrameCallback([&] { log += "last"; });
        tl->play("part");
        root->runAction(tl);
        frames(1);
        // Ten seconds are 600 frames, far past the end at 40. The step still delivers the events
        // in frame order, stops at 40 and reports 40 as the current frame to each event it passed.
        // Frame 50 lies outside "part", so its event stays out.
        if (longStep) stage.stepFrame(10.0f);
        frames(40);
        if (longStep) {
            EXPECT_EQ(log, "a@0/0 b@10/40 c@10/40 odd@11/40 d@20/40 end@40/40 last");
        } else {
            // 11 lies between two steps (10, 12): it fires on the step that passes it.
            EXPECT_EQ(log, "a@0/0 b@10/10 c@10/10 odd@11/12 d@20/20 end@40/40 last");
        }
        // A finished timeline stays on its node, and this one's callbacks refer to the log of this
        // pass. It has to go before the next pass runs another timeline on the same root.
        root->stopAllActions();
    }
}

TEST_F(TimelineTest, LoopFiresTheStartFrameEventsAgainAfterEveryWrap) {
    TimelineData d;
    d.duration = 30;
    d.events = {{30, "e"}, {0, "s"}, {15, "m"}};
    Timeline* tl = Timeline::create(d);
    std::string log;
    tl->setFrameEventCallback([&](const std::string& name, int) { log += name; });
    tl->setLastFrameCallback([&] { log += "|"; });
    tl->playFromFrame(0, true);
    root->runAction(tl);
    frames(1);
    EXPECT_EQ(log, "s");
    // Fifteen steps cover one cycle of 30 frames. The event on the end frame comes before the
    // last-frame callback, and the event on frame 0 follows in the same step because the wrap
    // lands there: "m", "e", "|", "s".
    frames(15);
    EXPECT_EQ(log, "sme|s");
    // One second is 60 frames, two more cycles. Starting from frame 0, whose event has already
    // fired, each cycle adds "me|s".
    stage.stepFrame(1.0f);
    EXPECT_EQ(log, "sme|sme|sme|s");
}

TEST_F(TimelineTest, PauseHoldsThePositionAndResumeGoesOn) {
    TimelineData d;
    d.duration = 60;
    d.tracks = {track(1, TimelineProperty::Rotation, {num(0, 0), num(60, 60)})};
    Timeline* tl = Timeline::create(d);
    tl->playFromFrame(0, false);
    root->runAction(tl);
    frames(1 + 5);
    tl->pause();
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_TRUE(tl->isPaused());
    // Time that passes during a pause is dropped, not caught up later. The ten steps here would
    // have been 20 frames, yet after resume five steps lead from 10 just to 20.
    frames(10);
    EXPECT_EQ(tl->getCurrentFrame(), 10);
    EXPECT_FLOAT_EQ(a->getRotation(), 10);
    tl->resume();
    frames(5);
    EXPECT_EQ(tl->getCurrentFrame(), 20);
    EXPECT_TRUE(tl->isPlaying());
}

TEST_F(TimelineTest, RequestsForUnknownAnimationsOrFramesChangeNothing) {
    TimelineData d;
    d.duration = 30;
    d.animations = {{"one", 0, 10}};
    Timeline* tl = Timeline::create(d);
    EXPECT_FALSE(tl->play("two"));
    EXPECT_FALSE(tl->playFromFrame(-1, false));
    // The last valid start is the duration itself, so 31 is refused for a duration of 30. A
    // refused request returns false and leaves the timeline idle.
    EXPECT_FALSE(tl->playFromFrame(31, true));
    EXPECT_FALSE(tl->isPlaying());
    ASSERT_TRUE(tl->play("one", true));
    // A refused request must not disturb a play under way: "one" keeps looping and keeps its end
    // frame 10.
    EXPECT_FALSE(tl->play("two"));
    EXPECT_TRUE(tl->isPlaying());
    EXPECT_TRUE(tl->isLooping());
    EXPECT_EQ(tl->getEndFrame(), 10);
}

// ---- key frames ---------------------------------------------------------------------------------------

TEST_F(TimelineTest, KeyFramesFollowTheEaseOfTheEarlierKey) {
    struct Case {
        KeyEase ease;
        float at5, at10;
    };
    // Expected values between 0 and 100 over 20 frames. Frame 5 is t = 0.25: In gives t * t =
    // 0.0625, Out gives 1 - 0.75 * 0.75 = 0.4375, and InOut gives 2 * t * t = 0.125. Frame 10 is t
    // = 0.5. Step holds the earlier value throughout.
    const Case cases[] = {
        {KeyEase::Linear, 25, 50}, {KeyEase::In, 6.25f, 25}, {KeyEase::Out, 43.75f, 75},
        {KeyEase::InOut, 12.5f, 50}, {KeyEase::Step, 0, 0},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(static_cast<int>(cs.ease));
        TimelineData d;
        d.duration = 40;
        d.fps = 30;  // one frame a step
        d.tracks = {track(1, TimelineProperty::Rotation, {num(0, 0, cs.ease), num(20, 100, KeyEase::In)})};
        Timeline* tl = Timeline::create(d);
        tl->playFromFrame(0, false);
        root->runAction(tl);
        frames(1 + 5);
        EXPECT_NEAR(a->getRotation(), cs.at5, 0.01);
        frames(5);
        EXPECT_NEAR(a->getRotation(), cs.at10, 0.01);
        frames(9);
        if (cs.ease == KeyEase::Step) {
            EXPECT_EQ(a->getRotation(), 0);  // still the earlier key's value on frame 19
        }
        frames(1);
        EXPECT_EQ(a->getRotation(), 100);  // the last key holds; its own ease has no effect
        frames(5);
        EXPECT_EQ(a->getRotation(), 100);
        // The next case animates the same node through root, so the finished timeline is taken off
        // before another one is added.
        root->stopAllActions();
    }
}

TEST_F(TimelineTest, TracksLeaveAPropertyAloneBeforeTheirFirstKeyAndStepVisibilityAndPictures) {
    TimelineData d;
    d.duration = 30;
    d.fps = 30;
    d.tracks = {
        track(1, TimelineProperty::Position, {point(10, {0, 0}), point(20, {100, 50})}),
        track(1, TimelineProperty::Visible, {flag(0, false), flag(12, true)}),
        track(2, TimelineProperty::Scale, {point(0, {1, 1}), point(10, {2, 3})}),
        track(2, TimelineProperty::Opacity, {num(0, 0), num(10, 255)}),
        track(2, TimelineProperty::Picture, {picture(0, "door_closed.png"), picture(5, "door_open.png")}),
    };
    std::vector<std::string> shown;
    // Setting pictures is left to this function, which gets the bound node and the key's picture.
    // The test records the calls instead of loading images, so it can count how often a picture is
    // applied.
    Timeline::setPictureApplier([&](Node* n, const TimelinePicture& p) { shown.push_back(n->getName() + ":" + p.name); });
    a->setPosition(7, 7);
    Timeline* tl = Timeline::create(d);
    tl->playFromFrame(0, false);
    root->runAction(tl);

    frames(1 + 3);  // frame 3
    EXPECT_EQ(a->getPosition(), Vec2(7, 7));  // no key yet: the file's (or the game's) value stays
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(b->getOpacity(), 77);  // 76.5 rounds up
    EXPECT_FLOAT_EQ(b->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(b->getScaleY(), 1.6f);
    // Frame 11 is one tenth of the way from key 10 to key 20, hence x = 10. Visibility still has
    // the value of key 0, because its next key is on frame 12.
    frames(8);  // frame 11
    EXPECT_NEAR(a->getPosition().x, 10, 0.01);
    EXPECT_FALSE(a->isVisible());
    frames(1);  // frame 12: a stepping key takes effect exactly on its frame
    EXPECT_TRUE(a->isVisible());
    frames(20);
    EXPECT_EQ(a->getPosition(), Vec2(100, 50));
    EXPECT_EQ(b->getOpacity(), 255);
    // Each picture once, when its key is reached; not again every frame.
    EXPECT_EQ(shown, (std::vector<std::string>{"b:door_closed.png", "b:door_open.png"}));
}

TEST_F(TimelineTest, ATrackThatOnlyHoldsItsValueLeavesTheGameItsChanges) {
    TimelineData d;
    d.duration = 60;
    d.fps = 30;
    // A track writes when its value changes, not on every frame. Between keys 0 and 40 both ends
    // are (10, 10), so nothing is written after the start and outside changes survive.
    d.tracks = {track(1, TimelineProperty::Visible, {flag(0, true), flag(50, false)}),
                track(1, TimelineProperty::Position, {point(0, {10, 10}), point(40, {10, 10}), point(50, {20, 10})})};
    Timeline* tl = Timeline::create(d);
    tl->playFromFrame(0, false);
    root->runAction(tl);
    frames(1);
    EXPECT_TRUE(a->isVisible());
    a->setVisible(false);  // a script hides it meanwhile
    a->setPosition(0, 0);
    frames(10);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));
    // Frame 45 is halfway between key 40 at x = 10 and key 50 at x = 20, so the track gives 15. It
    // works from its keys and ignores that the node was moved to 0 meanwhile.
    frames(35);  // frame 45: between two different positions the track moves the node again
    EXPECT_NEAR(a->getPosition().x, 15, 0.01);
}

// ---- binding ------------------------------------------------------------------------------------------

TEST_F(TimelineTest, TracksBindToTheRunningNodeAndItsDescendantsByTimelineId) {
    TimelineData d;
    d.duration = 10;
    d.fps = 30;
    d.tracks = {track(0, TimelineProperty::Rotation, {num(0, 5)}), track(2, TimelineProperty::Rotation, {num(0, 6)}),
                track(3, TimelineProperty::Rotation, {num(0, 7)}), track(9, TimelineProperty::Rotation, {num(0, 8)}),
                track(1, TimelineProperty::Rotation, {num(0, 9)})};
    Timeline* tl = Timeline::create(d);
    tl->playFromFrame(0, false);
    a->runAction(tl);  // runs on a: root and c are outside its subtree
    // Added after runAction but before the first step, so it shows that nodes are looked up when
    // the timeline is run, not when it first applies a frame. Track 9 stays without a node.
    Retained<Node> added = make(a, 9, "added-later");
    frames(2);
    EXPECT_EQ(root->getRotation(), 0);
    EXPECT_EQ(a->getRotation(), 9);  // the running node itself
    EXPECT_EQ(b->getRotation(), 6);
    EXPECT_EQ(c->getRotation(), 0);
    EXPECT_EQ(added->getRotation(), 0);  // bound at the start only
    // The argument of getBoundNode is the index of the track, not a timelineId. Index 3 is the
    // track for id 9, which found no node when the timeline was run.
    EXPECT_EQ(tl->getBoundNode(3), nullptr);
    a->stopAllActions();

    Timeline* onRoot = Timeline::create(d);
    onRoot->playFromFrame(0, false);
    root->runAction(onRoot);
    frames(2);
    EXPECT_EQ(root->getRotation(), 5);
    EXPECT_EQ(c->getRotation(), 7);  // the first node of id 3 in pre-order...
    EXPECT_EQ(c2->getRotation(), 0);  // ...not the later one
    // Index 2 is the track for id 3, hence c. Read as a timelineId, 2 would have meant b.
    EXPECT_EQ(onRoot->getBoundNode(2), c);
}

// ---- callbacks that change things ---------------------------------------------------------------------

TEST_F(TimelineTest, CallbacksMayClearThemselvesPlayAgainRemoveNodesOrReplaceTheScene) {
    TimelineData d;
    d.duration = 30;
    d.fps = 30;
    d.animations = {{"first", 0, 10}, {"second", 20, 30}};
    d.events = {{5, "five"}, {6, "six"}, {25, "twentyfive"}};
    d.tracks = {track(2, TimelineProperty::Position, {point(0, {0, 0}), point(30, {30, 0})})};

    // One scenario: arm sets the callbacks and starts the play on a timeline that isn't running on
    // a node yet, and expected is the whole log afterwards. The same log has to come out frame by
    // frame and with one long step.
    struct Case {
        const char* name;
        std::function<void(TimelineTest&, Timeline*, std::string&)> arm;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"the last-frame callback clears itself on a loop",
         [](TimelineTest&, Timeline* tl, std::string& log) {
             // The callback clears the function it is running in. The timeline has to keep that
             // function alive until the call returns, since destroying it would also destroy the
             // captures still in use. A single "L" over several loops shows that clearing takes
             // effect.
             tl->setLastFrameCallback([tl, &log] { log += "L"; tl->clearLastFrameCallback(); });
             tl->play("first", true);
         },
         "L"},
        {"the last-frame callback starts another animation",
         [](TimelineTest&, Timeline* tl, std::string& log) {
             tl->setFrameEventCallback([&log](const std::string& n, int) { log += n + " "; });
             tl->setLastFrameCallback([tl, &log] {
                 log += "L ";
                 // The end frame tells which play has just finished: 10 for "first", 30 for
                 // "second". Without this test the callback would start "second" again each time
                 // it ended.
                 if (tl->getEndFrame() == 10) tl->play("second");
             });
             tl->play("first");
         },
         "five six L twentyfive L "},
        {"a frame event removes the running node",
         [](TimelineTest& t, Timeline* tl, std::string& log) {
             tl->setFrameEventCallback([&t, &log](const std::string& n, int) {
                 log += n + " ";
                 // Removing the node ends its actions, so nothing more may be called, neither
                 // "six" nor the last-frame callback. In a long step both are already due when
                 // "five" fires, so the timeline has to check after every callback.
                 t.root->removeFromParent();
             });
             tl->setLastFrameCallback([&log] { log += "L "; });
             tl->play("first");
         },
         "five "},
        {"a frame event removes a bound node; the play goes on",
         [](TimelineTest& t, Timeline* tl, std::string& log) {
             tl->setFrameEventCallback([&t, &log](const std::string& n, int) {
                 log += n + " ";
                 // The event callback runs a second time for "six", when b has already left its
                 // parent; the test on the parent keeps it from being removed twice. Losing a
                 // bound node doesn't end the play.
                 if (t.b->getParent()) t.b->removeFromParent();
             });
             tl->setLastFrameCallback([&log] { log += "L "; });
             tl->play("first");
         },
         "five six L "},
        {"the last-frame callback stops the timeline itself",
         [](TimelineTest& t, Timeline* tl, std::string& log) {
             tl->setLastFrameCallback([&t, tl, &log] {
                 log += "L ";
                 // The timeline is taken off its node while its own callback is running, and the
                 // count has to show this at once, before the callback returns.
                 t.root->stopAction(tl);
                 if (t.root->getNumberOfRunningActions() == 0) log += "gone ";
             });
             tl->play("first", true);
         },
         "L gone "},
        {"the last-frame callback replaces the scene",
         [](TimelineTest& t, Timeline* tl, std::string& log) {
             tl->setLastFrameCallback([&t, &log] {
                 log += "L ";
                 t.stage.replaceScene(Scene::create());
             });
             tl->play("first", true);
         },
         "L "},
        {"the continuation: clear the callback and run a new timeline on the same node",
         [](TimelineTest& t, Timeline* tl, std::string& log) {
             // Copies the description, and the callback holds it by shared pointer. The new
             // timeline thus doesn't depend on the old one, which may be gone by the time "second"
             // plays.
             auto data = std::make_shared<TimelineData>(tl->getData());
             tl->setLastFrameCallback([&t, tl, data, &log] {
                 log += "L ";
                 tl->clearLastFrameCallback();
                 Timeline* next = Timeline::create(data);
                 next->setLastFrameCallback([&log] { log += "next "; });
                 next->play("second");
                 t.root->runAction(next);
             });
             tl->play("first");
         },
         "L next "},
    };
    for (bool longStep : {false, true}) {
        for (const auto& cs : cases) {
            SCOPED_TRACE(testing::Message() << cs.name << (longStep ? " (one long step)" : " (frames)"));
            // Cases remove nodes or replace the scene, so each one gets a new tree. TearDown comes
            // first because the test framework, or the previous case, has left a built fixture
            // behind.
            TearDown();
            SetUp();
            // Counted with the fresh tree already built. After the reset and the drain below, the
            // count must not be higher, or a case has left objects that keep each other alive,
            // such as a timeline held by its own callback.
            const auto live = Object::liveObjects();
            std::string log;
            Timeline* tl = Timeline::create(d);
            cs.arm(*this, tl, log);
            root->runAction(tl);
            frames(1);
            if (longStep) stage.stepFrame(0.4f);  // 12 frames: past the end of "first"
            frames(40);
            EXPECT_EQ(log, cs.expected);
            stage.reset();
            pool.drain();
            EXPECT_LE(Object::liveObjects(), live);
        }
    }
}

// ---- descriptions -------------------------------------------------------------------------------------

TEST_F(TimelineTest, UnsoundDescriptionsAreRefusedWithAMessageForTheAuthor) {
    // Builds a new valid description for each case, so a case spoils exactly one thing and the
    // message can't come from an earlier change.
    auto sound = [] {
        TimelineData d;
        d.duration = 60;
        d.animations = {{"open", 0, 60}};
        d.tracks = {track(1, TimelineProperty::Position, {point(0, {0, 0}), point(60, {1, 1})})};
        d.events = {{30, "half"}};
        return d;
    };
    // An empty string means the description is sound; otherwise check returns the message.
    ASSERT_EQ(sound().check(), "");
    struct Case {
        // Changes one detail of the sound description. The message beside it is a part of the
        // expected text, not the whole, since the comparison looks for it anywhere in the result.
        std::function<void(TimelineData&)> spoil;
        const char* message;
    };
    const std::vector<Case> cases = {
        {[](TimelineData& d) { d.duration = -1; }, "duration -1 is negative"},
        {[](TimelineData& d) { d.fps = 0; }, "fps must be a number above 0"},
        {[](TimelineData& d) { d.animations.push_back({"", 0, 1}); }, "animation 1: name is empty"},
        {[](TimelineData& d) { d.animations.push_back({"open", 0, 1}); }, "animation 1 \"open\": the name is used twice"},
        {[](TimelineData& d) { d.animations[0].end = 61; }, "animation 0 \"open\": frames 0..61 are not a range within 0..60"},
        {[](TimelineData& d) {
             d.animations[0].start = 10;
             d.animations[0].end = 5;
         },
         "frames 10..5 are not a range"},
        {[](TimelineData& d) { d.tracks[0].timelineId = -1; }, "timelineId must be 0 or more"},
        {[](TimelineData& d) { d.tracks.push_back(d.tracks[0]); }, "track 1 (timelineId 1, position): a second track"},
        {[](TimelineData& d) { d.tracks[0].keys.clear(); }, "track 0 (timelineId 1, position): has no key frames"},
        {[](TimelineData& d) { d.tracks[0].keys[1].frame = 0; }, "key frame 0 does not come after frame 0"},
        {[](TimelineData& d) { d.tracks[0].keys[1].frame = 70; }, "key frame 70 is beyond the duration 60"},
        {[](TimelineData& d) { d.tracks.push_back(track(2, TimelineProperty::Opacity, {num(0, 300)})); },
         "track 1 (timelineId 2, opacity), key frame 0: opacity must be 0..255"},
        {[](TimelineData& d) { d.tracks.push_back(track(2, TimelineProperty::Picture, {picture(0, "")})); },
         "picture name is empty"},
        {[](TimelineData& d) { d.events.push_back({61, "late"}); }, "event 1 \"late\": frame 61 is outside 0..60"},
        {[](TimelineData& d) { d.events.push_back({1, ""}); }, "event 1: name is empty"},
    };
    for (const auto& cs : cases) {
        TimelineData d = sound();
        cs.spoil(d);
        const std::string message = d.check();
        EXPECT_NE(message.find(cs.message), std::string::npos) << "got: " << message;
        // create applies the same rules as check, and returns null for an unsound description
        // instead of a timeline that can't play.
        EXPECT_EQ(Timeline::create(d), nullptr) << cs.message;
    }
    EXPECT_EQ(Timeline::create(std::shared_ptr<const TimelineData>()), nullptr);
}

TEST_F(TimelineTest, ClonesShareTheDescriptionButNotPlayStateOrCallbacks) {
    auto data = std::make_shared<TimelineData>();
    data->duration = 10;
    data->animations = {{"all", 0, 10}};
    Timeline* tl = Timeline::create(std::shared_ptr<const TimelineData>(data));
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(&tl->getData(), data.get());  // in frame order already: shared, not copied
    tl->setTag(7);
    int calls = 0;
    tl->setLastFrameCallback([&] { ++calls; });
    tl->play("all");
    auto* copy = dynamic_cast<Timeline*>(tl->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(&copy->getData(), data.get());
    // The original is already playing when it is cloned, yet the copy starts idle. The tag and the
    // description are carried over; play state and callbacks are not.
    EXPECT_FALSE(copy->isPlaying());
    copy->play("all");
    a->runAction(copy);
    // At 60 fps the play from 0 to 10 takes one step for the start and five more, so ten steps are
    // enough to finish it. The counter stays 0 because the copy has no callback and the original
    // was never run.
    frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(copy->isPlaying());
}

}  // namespace
