// The episodes that ship a walkthrough, whose ending room the walkthrough tests know
// (tests/hosts/Walkthroughs.h) and that glimmerhold-solve finishes with its default options, are played
// by it as an author runs it: the solver must reach that ending, replay its own walkthrough there and
// find no soft-lock, so a content change that leaves such an episode unfinishable, or opens a way into a
// dead end, fails here. The label "solve" runs these alone (`ctest -L solve`).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "tests/hosts/Walkthroughs.h"
#include "tests/tools/ToolTestSupport.h"

namespace {

const char* const kSolvedByDefault[] = {"Testbed", "Sleepy2019", "Halloween", "NewYear2019", "LoveStory", "Summer", "Hanabi", "School2019"};

std::vector<std::string> solvableEpisodes() {
    std::vector<std::string> out;
    for (const std::string& episode : glim_test::episodesWithWalkthroughs())
        if (!glim_test::endingRoomOf(episode).empty() &&
            std::find(std::begin(kSolvedByDefault), std::end(kSolvedByDefault), episode) != std::end(kSolvedByDefault))
            out.push_back(episode);
    return out;
}

class Solvable : public ::testing::TestWithParam<std::string> {};

TEST_P(Solvable, TheSolverReachesTheEndingWithItsDefaultsAndFindsNoSoftLock) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "runs in the normal build only: a search over a whole episode takes many minutes under a sanitizer";
#endif
    const std::string episode = GetParam(), ending = glim_test::endingRoomOf(episode);
    tooltest::ScratchDir dir("glim-solvable");
    auto r = tooltest::run(std::string(GLIM_SOLVE) + " " + episode + " -o " + tooltest::shellQuote(dir / "walk.txt"));
    // 0: the ending reached, the walkthrough replayed and no soft-lock found
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("walkthrough: replays from the start screen to " + ending + "\n"), std::string::npos)
        << "the solver's walkthrough must end where the episode's own does\n" << r.output;
}

INSTANTIATE_TEST_SUITE_P(Episodes, Solvable, ::testing::ValuesIn(solvableEpisodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Solvable);

}  // namespace
