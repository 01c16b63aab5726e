// Scheduler keys and one-shot timers, the main-thread queue, and the action runner's safety.
#include <gtest/gtest.h>

#include <thread>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace {

using eng::Scheduler;

constexpr float kFrame = 1.0f / 30.0f;

TEST(Scheduler, OneShotRunsOnceAfterItsDelay) {
    Scheduler s;
    int target = 0, runs = 0;
    s.scheduleOnce([&](float) { ++runs; }, &target, 1.0f, "once");
    for (int i = 0; i < 29; ++i) s.tick(kFrame);
    EXPECT_EQ(runs, 0);
    s.tick(kFrame * 1.01f);
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 60; ++i) s.tick(kFrame);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(s.isScheduled("once", &target));
}

TEST(Scheduler, SameKeyReplacesAndKeysAreScopedByTarget) {
    Scheduler s;
    int t1 = 0, t2 = 0, a = 0, b = 0, c = 0;
    s.schedule([&](float) { ++a; }, &t1, 0, Scheduler::kRepeatForever, 0, false, "k");
    s.schedule([&](float) { ++b; }, &t1, 0, Scheduler::kRepeatForever, 0, false, "k");  // replaces
    s.schedule([&](float) { ++c; }, &t2, 0, Scheduler::kRepeatForever, 0, false, "k");
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
    s.unscheduleAllForTarget(&t1);
    s.tick(kFrame);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
}

TEST(Scheduler, RepeatCountAndInterval) {
    Scheduler s;
    int t = 0, runs = 0;
    s.schedule([&](float) { ++runs; }, &t, 0.5f, 2, 0, false, "r");  // 1 + 2 repeats
    for (int i = 0; i < 120; ++i) s.tick(kFrame);
    EXPECT_EQ(runs, 3);
}

TEST(Scheduler, CallbacksMayUnscheduleThemselvesAndOthers) {
    Scheduler s;
    int t = 0, a = 0, b = 0;
    s.schedule([&](float) { ++a; s.unschedule("a", &t); s.unschedule("b", &t); }, &t, 0, Scheduler::kRepeatForever,
               0, false, "a");
    s.schedule([&](float) { ++b; }, &t, 0, Scheduler::kRepeatForever, 0, false, "b");
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(s.size(), 0u);
}

TEST(Scheduler, MainThreadQueueRunsWorkFromOtherThreadsInOrder) {
    Scheduler s;
    std::vector<int> seen;
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) s.runOnMainThread([&seen, i] { seen.push_back(i); });
    });
    producer.join();
    EXPECT_TRUE(seen.empty());  // nothing runs off the main thread
    s.tick(kFrame);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

// A minimal timed action: records progress and can run a hook at the end.
struct Probe : eng::IntervalAction {
    static Probe* create(float d, std::function<void()> atEnd = {}) {
        auto* p = new Probe();
        p->initWithDuration(d);
        p->atEnd_ = std::move(atEnd);
        return eng::autoreleased(p, true);
    }
    void update(float t) override {
        last = t;
        if (t >= 1 && atEnd_) atEnd_();
    }
    Action* clone() const override { return create(duration_, atEnd_); }
    float last = -1;
    std::function<void()> atEnd_;
};

struct ActionFixture : ::testing::Test {
    eng::ReleasePool pool;
    void TearDown() override { eng::Stage::instance().reset(); }
};

TEST_F(ActionFixture, IntervalActionReachesOneExactlyAtItsDuration) {
    auto& stage = eng::Stage::instance();
    eng::Scene* scene = eng::Scene::create();
    stage.runWithScene(scene);
    eng::Node* n = eng::Node::create();
    scene->addChild(n);
    Probe* p = Probe::create(0.5f);
    n->runAction(p);
    eng::Retained<Probe> keep(p);
    stage.stepFrame(kFrame);  // the first step only starts the clock
    EXPECT_FLOAT_EQ(p->last, 0);
    for (int i = 0; i < 14; ++i) stage.stepFrame(kFrame);
    EXPECT_LT(p->last, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    stage.stepFrame(kFrame * 1.01f);
    EXPECT_FLOAT_EQ(p->last, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionFixture, StopByTagAndRemovalFromInsideAnActionAreSafe) {
    auto& stage = eng::Stage::instance();
    eng::Scene* scene = eng::Scene::create();
    stage.runWithScene(scene);
    eng::Node* victim = eng::Node::create();
    eng::Node* killer = eng::Node::create();
    scene->addChild(victim);
    scene->addChild(killer);
    Probe* tagged = Probe::create(10);
    tagged->setTag(9090);
    victim->runAction(tagged);
    victim->runAction(Probe::create(10));
    victim->stopActionByTag(9090);
    EXPECT_EQ(victim->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(victim->getActionByTag(9090), nullptr);

    // An action whose end removes another node (with its actions) and replaces the scene.
    killer->runAction(Probe::create(0.1f, [&] {
        victim->removeFromParent();
        stage.replaceScene(eng::Scene::create());
    }));
    auto before = eng::Object::liveObjects();
    for (int i = 0; i < 10; ++i) stage.stepFrame(kFrame);
    EXPECT_NE(stage.getRunningScene(), scene);
    EXPECT_EQ(stage.actions().size(), 0u);
    EXPECT_LT(eng::Object::liveObjects(), before);
}

// A timer's callback may hold the last reference to a node that has timers of its own: the node's
// destructor unschedules them while the scheduler is dropping that callback. Three ways to drop it: it
// ran out, it was unscheduled, it was replaced.
TEST_F(ActionFixture, DroppingACallbackThatHoldsTheLastReferenceToANodeIsSafe) {
    auto& s = eng::Stage::instance().scheduler();
    enum class Drop { RanOut, Unscheduled, Replaced };
    for (Drop drop : {Drop::RanOut, Drop::Unscheduled, Drop::Replaced}) {
        SCOPED_TRACE(static_cast<int>(drop));
        eng::Node* node = eng::Node::create();
        node->schedule([](float) {}, 1.0f, "own");
        node->scheduleOnce([](float) {}, 5.0f, "own_later");
        const void* nodeAddress = node;
        int holder = 0;
        {
            eng::Retained<eng::Node> held(node);
            pool.drain();  // the autorelease reference goes: the callback is the only holder now
            s.scheduleOnce([held](float) {}, &holder, drop == Drop::RanOut ? 0.0f : 10.0f, "holder");
        }
        const auto liveBefore = eng::Object::liveObjects();
        if (drop == Drop::RanOut) s.tick(kFrame);
        if (drop == Drop::Unscheduled) s.unschedule("holder", &holder);
        if (drop == Drop::Replaced) s.scheduleOnce([](float) {}, &holder, 10.0f, "holder");
        EXPECT_EQ(eng::Object::liveObjects(), liveBefore - 1);
        EXPECT_FALSE(s.isScheduled("own", nodeAddress));
        EXPECT_FALSE(s.isScheduled("own_later", nodeAddress));
        s.tick(kFrame);  // the scheduler still works after the nested sweep
        s.unscheduleAllForTarget(&holder);
    }
}

}  // namespace
