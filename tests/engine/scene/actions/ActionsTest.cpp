// Ready-made actions on the 30 Hz virtual clock: timing, goals, composites, long steps and callbacks
// that pull the rug (stop, remove, replace) from under the action that runs them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/actions/Actions.h"
#include "engine/scene/actions/Easing.h"

namespace {

using namespace eng;

// Step lengths are counted in these frames: 0.5 s is 15, 0.6 s is 18 and 1 s is 30. The step that
// follows runAction only starts an action's clock, so a timed action needs one step more than its
// duration suggests, which is why the tests write frames(1 + 9) or frames(16).
constexpr float kFrame = 1.0f / 30.0f;

// The stage is a singleton shared by all tests, so it is reset both before and after each one. The
// pool is a member, so it exists before SetUp makes the first scene and is still there when
// TearDown resets the stage.
struct ActionsTest : ::testing::Test {
    ReleasePool pool;
    Stage& stage = Stage::instance();
    Scene* scene = nullptr;

    void SetUp() override {
        stage.reset();
        scene = Scene::create();
        stage.runWithScene(scene);
    }
    void TearDown() override { stage.reset(); }

    // Attaches to the fixture's scene field, not to whatever scene the stage is running. A test
    // that resets the stage must make a new scene and assign the field before calling this, as the
    // callback test does.
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage.stepFrame(kFrame);
    }
    // A CallFunc that appends a letter to the log.
    CallFunc* note(std::string& log, char c) {
        // The log is captured by reference and the letter by value, so the string must outlive any
        // action that could still call this.
        return CallFunc::create([&log, c] { log += c; });
    }
};

// Maps an angle to the range from 0 up to, but not including, 360. The inner fmod keeps the sign
// of its argument, so 360 is added before the second one: -25 becomes 335, and 360 becomes 0.
float norm360(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }

// ---- goals and timing ---------------------------------------------------------------------------------

TEST_F(ActionsTest, PropertyActionsRunFromTheirStartValueToTheirGoal) {
    // Each row prepares a node, builds its action only when the loop reaches it, and boils the
    // result down to one float, checked at half time and at the end.
    struct Case {
        const char* name;
        std::function<void(Node*)> setup;
        std::function<Action*()> make;  // every action lasts 0.6 s = 18 frames
        std::function<float(Node*)> read;
        float mid, end;
        // The fades widen this to 0.6 because the opacity read back is a whole number: either 127
        // or 128 must pass for an expected 127.5.
        float tolerance = 0.01f;
    };
    auto x = [](Node* n) { return n->getPosition().x; };
    auto y = [](Node* n) { return n->getPosition().y; };
    auto opacity = [](Node* n) { return static_cast<float>(n->getOpacity()); };
    // The ScaleTo row packs both axes into one number, x + 10 * y: halfway from 1 to (3, 2) is 2 +
    // 15 = 17, and the end is 3 + 20 = 23. RotateBy is not wrapped, so 10 + 720 stays 730.
    // ResizeBy passes height 40 - 30 = 10 midway and would reach -20, which must be held at 0.
    const std::vector<Case> cases = {
        {"MoveTo", [](Node* n) { n->setPosition(10, 0); }, [] { return MoveTo::create(0.6f, {110, 50}); }, x, 60, 110},
        {"MoveBy", [](Node* n) { n->setPosition(10, 0); }, [] { return MoveBy::create(0.6f, {-20, 0}); }, x, 0, -10},
        {"JumpTo peaks at its height midway", [](Node* n) { n->setPosition(0, 0); },
         [] { return JumpTo::create(0.6f, {100, 0}, 40, 1); }, y, 40, 0},
        {"JumpTo with two hops touches down midway", [](Node* n) { n->setPosition(0, 10); },
         [] { return JumpTo::create(0.6f, {100, 10}, 40, 2); }, y, 10, 10},
        {"RotateBy turns as given", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(0.6f, 720); },
         [](Node* n) { return n->getRotation(); }, 370, 730},
        {"ScaleTo", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(0.6f, 3, 2); },
         [](Node* n) { return n->getScaleX() + 10 * n->getScaleY(); }, 2 + 15, 3 + 20},
        {"FadeTo", [](Node* n) { n->setOpacity(200); }, [] { return FadeTo::create(0.6f, 100); }, opacity, 150, 100},
        {"FadeIn from nothing", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.6f); }, opacity, 127.5f, 255, 0.6f},
        {"FadeOut", [](Node* n) { n->setOpacity(255); }, [] { return FadeOut::create(0.6f); }, opacity, 127.5f, 0, 0.6f},
        {"ResizeTo", [](Node* n) { n->setContentSize({100, 100}); }, [] { return ResizeTo::create(0.6f, {300, 50}); },
         [](Node* n) { return n->getContentSize().width; }, 200, 300},
        {"ResizeBy stops at size 0", [](Node* n) { n->setContentSize({100, 40}); },
         [] { return ResizeBy::create(0.6f, {0, -60}); }, [](Node* n) { return n->getContentSize().height; }, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        c.setup(n);
        n->runAction(c.make());
        frames(1 + 9);  // the first step starts the clock; nine more are half of 18
        EXPECT_NEAR(c.read(n), c.mid, c.tolerance);
        // This makes 17 of the 18 moving frames, so the action must still be there; the next frame
        // has to end it.
        frames(8);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u) << "ended a frame early";
        frames(1);
        // The row's tolerance is not used here: at the end even a fade has to land on its goal and
        // not merely come near it.
        EXPECT_FLOAT_EQ(c.read(n), c.end);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

TEST_F(ActionsTest, RotateToTakesTheShortWayAndEndsExactlyOnTheGoal) {
    struct Case {
        // The midpoint is compared modulo a full turn, because the raw angle may leave the 0 to
        // 360 range on the way: 360 to 60 passes 390, which normalizes to 30.
        float from, to, midNormalized;
        int direction;  // +1 clockwise, −1 counter-clockwise
    };
    const Case cases[] = {
        {300, 360, 330, +1},  // the wheel turns on to a full turn...
        {360, 60, 30, +1},    // ...and on from there instead of winding back
        {10, 350, 0, -1},     // across zero, backwards
        {0, -180, 90, +1},    // exactly half a turn goes clockwise
        {30, -25, 2.5f, -1},  // a bell swing
        {720, 30, 15, +1},    // several turns away: still the short way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Node* n = addNode();
        n->setRotation(c.from);
        n->runAction(RotateTo::create(0.6f, c.to));
        frames(1);
        float last = n->getRotation();
        for (int i = 0; i < 18; ++i) {
            frames(1);
            const float now = n->getRotation();
            // The last frame is left out of the direction check because it puts the rotation on
            // the goal as it was given, which can be a whole turn away from the path. Going from
            // 360 to 60 climbs towards 420 and then reads 60, a drop that is correct.
            if (i < 17) {
                EXPECT_GT((now - last) * static_cast<float>(c.direction), 0.0f) << "frame " << i;
            }
            last = now;
            // Index 8 is the ninth moving frame, half of the 18.
            if (i == 8) {
                EXPECT_NEAR(norm360(now), c.midNormalized, 0.01f);
            }
        }
        // Compared raw, without norm360: a turn from 0 to -180 runs clockwise through 90 but must
        // finish as -180, not as the equivalent 180.
        EXPECT_EQ(n->getRotation(), c.to);
        n->removeFromParent();
    }
}

TEST_F(ActionsTest, EasingWrappersBendTheProgressAndEndOnTheGoal) {
    // The wrapped move goes from x = 0 to 100, so mid is the eased progress at half time in
    // percent. With rate 2, EaseIn gives 0.5 * 0.5 = 25 % and EaseOut its mirror image, 75 %.
    // EaseBackOut is already past the goal by then, at 108.77.
    struct Case {
        const char* name;
        std::function<Action*(FiniteTimeAction*)> wrap;
        float mid;
    };
    const std::vector<Case> cases = {
        {"EaseIn 2", [](FiniteTimeAction* a) { return EaseIn::create(a, 2); }, 25},
        {"EaseOut 2", [](FiniteTimeAction* a) { return EaseOut::create(a, 2); }, 75},
        {"EaseInOut 3", [](FiniteTimeAction* a) { return EaseInOut::create(a, 3); }, 50},
        {"EaseSineInOut", [](FiniteTimeAction* a) { return EaseSineInOut::create(a); }, 50},
        {"EaseBackOut", [](FiniteTimeAction* a) { return EaseBackOut::create(a); }, 108.77f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->runAction(c.wrap(MoveTo::create(0.6f, {100, 0})));
        frames(1 + 9);
        EXPECT_NEAR(n->getPosition().x, c.mid, 0.05f);
        frames(9);
        // An exact comparison: whatever the curve does on the way, progress 1 must give the goal
        // itself.
        EXPECT_EQ(n->getPosition().x, 100.0f);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
    // The curves themselves, at a few telling points.
    EXPECT_FLOAT_EQ(easing::inOut(0.25f, 2), 0.125f);
    // The second half mirrors the first: 0.25 gives 0.5 * 0.5² = 0.125, so 0.75 gives 1 - 0.125 =
    // 0.875.
    EXPECT_FLOAT_EQ(easing::inOut(0.75f, 2), 0.875f);
    EXPECT_FLOAT_EQ(easing::backOut(0), 0);
    EXPECT_FLOAT_EQ(easing::backOut(1), 1);
}

TEST_F(ActionsTest, EaseBackOutOvershootsThenSettlesOnTheTarget) {
    Node* pan = addNode();
    pan->setPosition(0, 0);
    pan->runAction(EaseBackOut::create(MoveTo::create(0.5f, {200, 100})));
    float peak = 0;
    // Starts the clock, so that the 15 steps of the loop cover exactly the 0.5 s of the move, and
    // the peak is sampled on each of them.
    frames(1);
    for (int i = 0; i < 15; ++i) {
        frames(1);
        peak = std::max(peak, pan->getPosition().x);
    }
    EXPECT_GT(peak, 215.0f);  // about 10% beyond the goal on the way
    EXPECT_EQ(pan->getPosition(), Vec2(200, 100));
    // Further frames must not disturb the resting position, which shows that the action has let go
    // of the node.
    frames(10);
    EXPECT_EQ(pan->getPosition(), Vec2(200, 100));
}

TEST_F(ActionsTest, SequencePartsFollowOneAnotherAndTheirDurationsAdd) {
    Node* n = addNode();
    std::vector<std::uint64_t> calledOnFrame;
    // The CallFunc adds nothing to the length: 0.5 + 0.5 + 0 + 0.5 = 1.5 s. It records the frame
    // number instead of just counting, so the test can tell exactly when the call came.
    auto* seq = Sequence::create(MoveTo::create(0.5f, {100, 0}), DelayTime::create(0.5f),
                                 CallFunc::create([&] { calledOnFrame.push_back(stage.getFrameCount()); }),
                                 FadeOut::create(0.5f));
    ASSERT_NE(seq, nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.5f);
    const auto start = stage.getFrameCount();
    n->runAction(seq);
    frames(16);
    EXPECT_EQ(n->getPosition().x, 100.0f);  // the move took 15 frames after the first
    EXPECT_EQ(n->getOpacity(), 255);
    frames(15);
    ASSERT_EQ(calledOnFrame.size(), 1u);
    // By now 31 steps have run, the first of which only started the clock, so the call came in the
    // 31st. It reads start + 30 because the step in progress is not yet counted.
    EXPECT_EQ(calledOnFrame[0], start + 30);  // at 1.0 s, between the delay and the fade
    frames(7);
    // 255 * (1 - 7/15) = 136, so the fade began at 1.0 s sharp and the call before it cost no
    // frame.
    EXPECT_EQ(n->getOpacity(), 136);  // 7/15 of the fade
    frames(7);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);  // 1.5 s after the first step: 45 frames, not a frame later
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(calledOnFrame.size(), 1u);
}

TEST_F(ActionsTest, SpawnRunsItsPartsTogetherEachOnItsOwnClock) {
    Node* n = addNode();
    int calls = 0;
    auto* spawn = Spawn::create(MoveTo::create(0.5f, {100, 0}), FadeOut::create(1.0f),
                                CallFunc::create([&] { ++calls; }));
    ASSERT_NE(spawn, nullptr);
    // A spawn lasts as long as its longest part, here the fade; the shorter move simply stays at
    // its goal for the second half.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    n->runAction(spawn);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(15);
    EXPECT_EQ(n->getPosition().x, 100.0f);
    EXPECT_NEAR(n->getOpacity(), 127.5, 0.6);
    frames(15);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // The spawn went on being updated for 30 more frames after the call was made, and that must
    // not trigger it again.
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, InstantActionsActOnTheirFirstStep) {
    Node* a = addNode();
    Node* b = addNode();
    b->setVisible(false);
    // Retained because RemoveSelf takes the node out of the scene that owns it, and getParent() is
    // still called on it afterwards.
    Retained<Node> c = addNode();
    std::string log;
    a->runAction(Hide::create());
    b->runAction(Show::create());
    c->runAction(RemoveSelf::create());
    // All three parts have zero length, so the whole sequence has to start, make both calls and
    // finish within a single step.
    a->runAction(Sequence::create(note(log, 'x'), note(log, 'y'), DelayTime::create(0)));
    frames(1);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_EQ(log, "xy");
    EXPECT_EQ(stage.actions().size(), 0u);

    // However often a composite updates it, an instant action acts once per start.
    CallFunc* once = note(log, 'o');
    // Driven by hand, without the stage, to control exactly how many updates follow each start.
    // The second update(1) is ignored, and only a new startWithTarget arms the action again.
    once->startWithTarget(a);
    once->update(1);
    once->update(1);
    EXPECT_EQ(log, "xyo");
    once->startWithTarget(a);
    once->update(1);
    EXPECT_EQ(log, "xyoo");
}

TEST_F(ActionsTest, AStepThatFallsAHairShortOfTheDurationStillEndsTheAction) {
    Node* n = addNode();
    n->runAction(MoveTo::create(3.5f, {70, 0}));
    frames(1);
    for (int i = 0; i < 5; ++i) stage.stepFrame(0.7f);  // 0.7f is a little below 0.7: five make 3.4999999
    EXPECT_EQ(n->getPosition().x, 70.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// ---- long steps -----------------------------------------------------------------------------------------

TEST_F(ActionsTest, OneLongStepRunsEveryCallOfASequenceInOrder) {
    Node* n = addNode();
    std::string log;
    // The parts add up to 0.2 + 1.0 + 3 * 0.1 = 1.5 s, so the 100 s step further down crosses
    // every boundary at once. Parts that are jumped over must still be started and finished in
    // turn: the move leaves x at 50, Hide takes effect, and the repeat logs all three rounds.
    n->runAction(Sequence::create(note(log, 'a'), MoveTo::create(0.2f, {50, 0}), note(log, 'b'),
                                  DelayTime::create(1.0f), note(log, 'c'), Hide::create(),
                                  Repeat::create(Sequence::create(DelayTime::create(0.1f), note(log, 'r')), 3),
                                  note(log, 'd')));
    frames(1);
    EXPECT_EQ(log, "a");  // an instant part at the very start acts on the first step
    stage.stepFrame(100.0f);
    EXPECT_EQ(log, "abcrrrd");
    EXPECT_EQ(n->getPosition().x, 50.0f);
    EXPECT_FALSE(n->isVisible());
    frames(5);
    EXPECT_EQ(log, "abcrrrd");
    EXPECT_EQ(stage.actions().size(), 0u);
}

TEST_F(ActionsTest, RepeatForeverRunsEveryRoundALongStepCovers) {
    Node* n = addNode();
    int rounds = 0;
    // A round of 0.125 s is exact in binary, so the counts are not blurred by rounding: a 1 s step
    // holds 8 rounds and a 0.25 s step 2 more. Time left over within a step has to carry into the
    // next round, or a long step would count only once.
    auto* loop = RepeatForever::create(Sequence::create(DelayTime::create(0.125f), CallFunc::create([&] { ++rounds; })));
    n->runAction(loop);
    frames(1);
    stage.stepFrame(1.0f);
    EXPECT_EQ(rounds, 8);
    stage.stepFrame(0.25f);
    EXPECT_EQ(rounds, 10);
    frames(4);  // 4/30 s: one more round
    EXPECT_EQ(rounds, 11);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    // A RepeatForever does not end by itself, so it has to be stopped; the long step after that
    // must add no rounds.
    n->stopAllActions();
    stage.stepFrame(1.0f);
    EXPECT_EQ(rounds, 11);
}

TEST_F(ActionsTest, RepeatStartsEachRoundFromWhereThePreviousEnded) {
    Node* n = addNode();
    // MoveBy takes its start position anew in each round. A round is 6 frames, giving x = 10, 20
    // and 30; if every round began from the original position, x would end at 10.
    n->runAction(Repeat::create(MoveBy::create(0.2f, {10, 0}), 3));
    frames(1 + 6);
    EXPECT_FLOAT_EQ(n->getPosition().x, 10.0f);
    frames(12);
    EXPECT_FLOAT_EQ(n->getPosition().x, 30.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// ---- stopping ------------------------------------------------------------------------------------------

TEST_F(ActionsTest, StopByTagStopsOnlyThatActionAndItsLaterCalls) {
    Node* n = addNode();
    std::string log;
    // 10 s is 300 frames, so the call would come on the 301st step. It is stopped after 30 steps,
    // long before that.
    auto* ducking = Sequence::create(DelayTime::create(10.0f), note(log, 'r'));
    ducking->setTag(9090);
    n->runAction(ducking);
    auto* move = MoveTo::create(0.5f, {10, 0});
    move->setTag(1);
    n->runAction(move);
    EXPECT_EQ(n->getActionByTag(9090), ducking);
    frames(30);
    n->stopActionByTag(9090);
    EXPECT_EQ(n->getActionByTag(9090), nullptr);
    // The usual pattern: stop the pending one, start a fresh one under the same tag.
    auto* again = Sequence::create(DelayTime::create(10.0f), note(log, 'R'));
    again->setTag(9090);
    n->runAction(again);
    // After these 299 steps the new action is at 298 of its 300 frames. The stopped one would have
    // been due 271 steps after this point began, so an 'r' in the log would mean that it had
    // survived.
    frames(299);
    EXPECT_EQ(log, "");
    frames(2);
    EXPECT_EQ(log, "R");
    EXPECT_EQ(n->getPosition().x, 10.0f);

    // Tags need not be unique: both delays run under tag 5, and a single stopAllActionsByTag has
    // to remove the two of them.
    for (int i = 0; i < 2; ++i) {
        auto* d = DelayTime::create(1);
        d->setTag(5);
        n->runAction(d);
    }
    n->stopAllActionsByTag(5);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// What a CallFunc may do to the sequence that runs it. Each case runs once with ordinary frames and
// once with one long step; the later parts must not run after the rug is pulled, and nothing leaks.
TEST_F(ActionsTest, CallbacksMayStopRemoveOrReplaceWhatRunsThem) {
    // The builder receives the fixture so that the table entries can reach note() and the stage.
    // The expected log is the same for both ways of stepping.
    struct Case {
        const char* name;
        std::function<Action*(ActionsTest&, Node*, std::string&)> build;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"stops every action of its target",
         [](ActionsTest& t, Node* n, std::string& log) {
             // The 'b' part is due in the very same step as the stopping call, so the sequence has
             // to notice the stop between two parts, not just at the next frame.
             return Sequence::create(CallFunc::create([n, &log] { log += 'a'; n->stopAllActions(); }), t.note(log, 'b'),
                                     DelayTime::create(0.2f), t.note(log, 'c'));
         },
         "a"},
        {"removes its target, which dies",
         [](ActionsTest& t, Node* n, std::string& log) {
             // The log is written before the node is removed, since the removal can release the
             // node together with the sequence that is running this callback.
             return Sequence::create(DelayTime::create(0.1f), CallFunc::create([n, &log] { log += 'a'; n->removeFromParent(); }),
                                     t.note(log, 'b'), MoveBy::create(0.1f, {1, 1}));
         },
         "a"},
        {"RemoveSelf ends the sequence",
         [](ActionsTest& t, Node*, std::string& log) {
             return Sequence::create(t.note(log, 'a'), RemoveSelf::create(), t.note(log, 'b'));
         },
         "a"},
        {"replaces the scene: the rest of this step runs, later parts do not",
         [](ActionsTest& t, Node*, std::string& log) {
             // Unlike stopping or removing, a scene change does not cut the current step short, so
             // 'b' is still logged. The delay would end in a later step, which the old scene's
             // actions no longer get.
             return Sequence::create(CallFunc::create([&t, &log] { log += 'a'; t.stage.replaceScene(Scene::create()); }),
                                     t.note(log, 'b'), DelayTime::create(0.2f), t.note(log, 'c'));
         },
         "ab"},
        {"stops and restarts its target from inside a nested repeat",
         [](ActionsTest& t, Node* n, std::string& log) {
             // Each round logs an 'a', and the size check makes only the second round pull the
             // rug. The stop has to unwind through the repeat, the ease, the spawn and the outer
             // sequence, so that neither a third 'a' nor the final 'b' appears.
             auto* inner = Sequence::create(CallFunc::create([n, &log, &t] {
                                                log += 'a';
                                                if (log.size() == 2) {
                                                    // The callback goes on using n, log and t after this
                                                    // stop, so the function being run must stay alive
                                                    // until it returns, even though its action has just
                                                    // been stopped.
                                                    n->stopAllActions();
                                                    n->runAction(Sequence::create(DelayTime::create(0.1f), t.note(log, 'x')));
                                                }
                                            }),
                                            DelayTime::create(0.1f));
             return Sequence::create(Spawn::create(EaseIn::create(Repeat::create(inner, 5), 2), DelayTime::create(1)),
                                     t.note(log, 'b'));
         },
         "aax"},
    };
    for (bool longStep : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (longStep ? " (one long step)" : " (frames)"));
            stage.reset();
            scene = Scene::create();
            stage.runWithScene(scene);
            // The baseline is taken with the new scene alive but before the case makes its node
            // and actions.
            const auto live = Object::liveObjects();
            std::string log;
            {
                Node* n = addNode();
                n->runAction(c.build(*this, n, log));
            }
            // The first step is an ordinary frame in both modes. Calls at the very start of a
            // sequence therefore happen here, and the long step only meets what is left.
            frames(1);
            if (longStep) stage.stepFrame(100.0f);
            // Two seconds are enough for anything still running to finish, including the 0.1 s
            // sequence that the last case starts from within its callback.
            frames(60);
            EXPECT_EQ(log, c.expected);
            EXPECT_EQ(stage.actions().size(), 0u);
            stage.reset();
            pool.drain();
            // Not an equality, because the baseline included the scene, which the reset has since
            // let go. The pool has to be drained first, or objects with only a pending autorelease
            // would count as leaks.
            EXPECT_LE(Object::liveObjects(), live);
        }
    }
}

// ---- making -------------------------------------------------------------------------------------------

TEST_F(ActionsTest, CreateRefusesBadArguments) {
    const float nan = std::nanf("");
    // Valid parts to hand to composites that must be refused for some other reason.
    auto* ok = DelayTime::create(1);
    auto* okToo = DelayTime::create(1);
    struct Case {
        const char* name;
        Action* made;
    };
    // The opacities 256 and -1 lie just outside the accepted range of 0 to 255. NaN has rows of
    // its own because every ordering comparison with it is false, so a plain range check can let
    // it through.
    const Case cases[] = {
        {"negative duration", MoveTo::create(-1, {0, 0})},
        {"infinite duration", DelayTime::create(INFINITY)},
        {"NaN goal", MoveBy::create(1, {nan, 0})},
        {"no hops", JumpTo::create(1, {0, 0}, 10, 0)},
        {"opacity above 255", FadeTo::create(1, 256)},
        {"opacity below 0", FadeTo::create(1, -1)},
        {"negative size", ResizeTo::create(1, {-1, 10})},
        {"NaN angle", RotateTo::create(1, nan)},
        {"empty call", CallFunc::create(nullptr)},
        {"empty sequence", Sequence::create(std::vector<FiniteTimeAction*>{})},
        {"sequence with a null", Sequence::create(ok, static_cast<FiniteTimeAction*>(nullptr))},
        {"spawn with one action twice", Spawn::create(ok, ok)},
        {"repeat zero times", Repeat::create(okToo, 0)},
        {"repeat nothing", Repeat::create(nullptr, 2)},
        {"repeat nothing forever", RepeatForever::create(nullptr)},
        {"ease rate 0", EaseIn::create(okToo, 0)},
        {"ease nothing", EaseBackOut::create(nullptr)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.made, nullptr) << c.name;
    // A refused composite must not lay claim to the parts it was given: both were passed to
    // failing calls above and can still be put into a sequence.
    EXPECT_NE(Sequence::create(ok, okToo), nullptr);
}

TEST_F(ActionsTest, CloneIsAFreshCopyWithTheSameTag) {
    Node* a = addNode();
    Node* b = addNode();
    b->setPosition(100, 0);
    int calls = 0;
    // The move is relative, which lets the copy show where it started: from b's own 100 to 110,
    // not from a's position.
    auto* seq = Sequence::create(MoveBy::create(0.2f, {10, 0}), CallFunc::create([&] { ++calls; }));
    seq->setTag(42);
    a->runAction(seq);
    frames(4);  // halfway: the copy must not inherit the progress
    auto* copy = dynamic_cast<Sequence*>(seq->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, seq);
    EXPECT_EQ(copy->getTag(), 42);
    b->runAction(copy);
    frames(1);
    // The first step only starts the copy's clock, so b has not moved yet. Inherited progress
    // would show here.
    EXPECT_EQ(b->getPosition().x, 100.0f);
    frames(6);
    EXPECT_EQ(a->getPosition().x, 10.0f);
    EXPECT_EQ(b->getPosition().x, 110.0f);
    // The copy carries the same callback, and that captured calls by reference, so both runs add
    // to one counter.
    EXPECT_EQ(calls, 2);
}

}  // namespace
