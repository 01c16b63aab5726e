// Reference counting and release pools.
#include "engine/base/Object.h"

#include <gtest/gtest.h>

namespace {

// Checks object lifetime by counting destructor runs: each Probe adds one to an int that the test
// owns, so that int has to outlive the probe. Probes come from create(), which passes a new object
// and a success flag to eng::autoreleased. The tests then end a pool's scope, drain it or drop a
// holder, and compare the counter with the deaths expected so far.
struct Probe : eng::Object {
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }
    static Probe* create(int* destroyed, bool ok = true) { return eng::autoreleased(new Probe(destroyed), ok); }
    int* destroyed_;
};

TEST(Object, CreateIsAutoreleasedAndDiesWithThePool) {
    int destroyed = 0;
    {
        eng::ReleasePool pool;
        Probe* p = Probe::create(&destroyed);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->retainCount(), 1);
        EXPECT_EQ(pool.pending(), 1u);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(Object, FailedInitReturnsNullAndDestroys) {
    int destroyed = 0;
    eng::ReleasePool pool;
    EXPECT_EQ(Probe::create(&destroyed, false), nullptr);
    // The object is gone while the pool is still open, and nothing is pending, so the later drain
    // cannot release it a second time.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pool.pending(), 0u);
}

TEST(Object, RetainedHolderKeepsAliveAcrossDrain) {
    int destroyed = 0;
    eng::Retained<Probe> keep;
    {
        eng::ReleasePool pool;
        keep = Probe::create(&destroyed);
    }
    EXPECT_EQ(destroyed, 0);
    // The pool's pending release is spent by now, so the one count left is the holder's and
    // reset() destroys the probe.
    EXPECT_EQ(keep->retainCount(), 1);
    keep.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(Object, ListRetainsAndReleases) {
    int destroyed = 0;
    eng::ObjectList<Probe> list;
    {
        eng::ReleasePool pool;
        list.push(Probe::create(&destroyed));
        list.push(Probe::create(&destroyed));
    }
    EXPECT_EQ(destroyed, 0);
    list.erase(0);
    EXPECT_EQ(destroyed, 1);
    list.clear();
    EXPECT_EQ(destroyed, 2);
}

TEST(Object, NestedPoolsDrainInnermostOnly) {
    int destroyed = 0;
    eng::ReleasePool outer;
    Probe::create(&destroyed);
    {
        eng::ReleasePool inner;
        Probe::create(&destroyed);
    }
    EXPECT_EQ(destroyed, 1);
    outer.drain();
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
