// The seedable random-number source: a seed gives one sequence, draws stay in their range and reach all of
// it, and an empty range draws nothing.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/platform/RandomSource.h"

namespace {

namespace RandomSource = eng::RandomSource;

class RandomSourceTest : public ::testing::Test {
protected:
    void TearDown() override { RandomSource::reseedFromSystem(); }
};

std::vector<int> draws(int n, int lo, int hi) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(RandomSource::uniform(lo, hi));
    return out;
}

TEST_F(RandomSourceTest, TheSameSeedGivesTheSameNumbersAndAnotherSeedOthers) {
    RandomSource::seed(42);
    const std::vector<int> first = draws(50, 0, 1000000);
    RandomSource::seed(42);
    EXPECT_EQ(draws(50, 0, 1000000), first);
    RandomSource::seed(43);
    EXPECT_NE(draws(50, 0, 1000000), first);
}

TEST_F(RandomSourceTest, DrawsStayInTheirRangeAndReachEveryValue) {
    RandomSource::seed(7);
    struct Case {
        int lo, hi;
    };
    for (const Case& c : {Case{0, 8}, Case{-3, 3}, Case{5, 6}, Case{INT32_MIN, INT32_MIN + 2}, Case{INT32_MAX - 1, INT32_MAX}}) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        std::set<int> seen;
        for (int v : draws(400, c.lo, c.hi)) {
            EXPECT_GE(v, c.lo);
            EXPECT_LE(v, c.hi);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(static_cast<long long>(c.hi) - c.lo + 1));
    }
    // The whole int range is a span of 2^32 values: both halves come up.
    bool negative = false, positive = false;
    for (int v : draws(100, INT32_MIN, INT32_MAX)) (v < 0 ? negative : positive) = true;
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomSourceTest, AnEmptyOrSingleRangeGivesItsLowEndAndDrawsNothing) {
    RandomSource::seed(9);
    const int next = RandomSource::uniform(0, 1 << 30);
    RandomSource::seed(9);
    EXPECT_EQ(RandomSource::uniform(4, 4), 4);
    EXPECT_EQ(RandomSource::uniform(4, 1), 4);
    EXPECT_EQ(RandomSource::uniform(0, 1 << 30), next) << "the degenerate ranges took no number";
}

}  // namespace
