// Every episode that ships a walkthrough is played with it from its start screen to its ending: every
// command must succeed, and the last room must be the episode's ending.
#include <filesystem>
#include <fstream>

#include "hosts/headless/CommandLine.h"
#include "tests/hosts/HostsTestSupport.h"
#include "tests/hosts/Walkthroughs.h"

namespace {

namespace fs = std::filesystem;
using glim_test::episodesWithWalkthroughs;
using glim_test::walkthroughOf;

class Walkthrough : public glim_test::SessionTest, public ::testing::WithParamInterface<std::string> {
protected:
    void adjust(glim::host::Options& o) override { o.episode = GetParam(); }
};

TEST_P(Walkthrough, PlaysFromTheStartScreenToTheEnding) {
    std::ifstream in(walkthroughOf(GetParam()));
    ASSERT_TRUE(in) << walkthroughOf(GetParam());
    int lineNumber = 0, commands = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        auto cmd = glim::driver::CommandLine::parse(line);
        if (!cmd || cmd->name == "quit") continue;
        ++commands;
        glim_test::Json answer = run(line);
        ASSERT_TRUE(answer.is_object() && answer.value("ok", false))
            << walkthroughOf(GetParam()).string() << ":" << lineNumber << ": " << line << " -> " << dump(answer);
    }
    EXPECT_GT(commands, 0);
    glim_test::Json state = ok("state");
    EXPECT_EQ(state["room"], "UI_End");
    EXPECT_TRUE(state["hintOrder"].empty()) << dump(state["hintOrder"]);
    EXPECT_TRUE(state["answerOrder"].empty()) << dump(state["answerOrder"]);
}

INSTANTIATE_TEST_SUITE_P(Episodes, Walkthrough, ::testing::ValuesIn(episodesWithWalkthroughs()),
                         [](const auto& info) { return info.param; });

}  // namespace
