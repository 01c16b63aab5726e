// Command-line options of glimmerhold: what good lines set and how bad ones are refused.
#include "hosts/common/Options.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/episodes/Episodes.h"

namespace {

// Puts a program name at argv[0], as main would receive it. The arguments are taken by value
// because parseOptions gets writable char pointers into these strings, which live until the call
// returns. There is no closing null pointer, so only the count marks the end.
std::optional<glim::host::Options> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "glimmerhold");
    std::vector<char*> argv;
    // Taken after the insert, which may move the strings, and by reference, since pointers into
    // loop copies would dangle.
    for (auto& a : args) argv.push_back(a.data());
    return glim::host::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, GoodLinesSetWhatTheySay) {
    std::string error;
    auto o = parse({}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_FALSE(o->headless);
    EXPECT_EQ(o->screenWidth, 750);
    EXPECT_EQ(o->screenHeight, 1334);
    EXPECT_FALSE(o->screenGiven);
    EXPECT_TRUE(o->dataDir.empty());
    EXPECT_FALSE(o->language);

    // --script passes here because --headless is present; alone it is refused in the table of bad
    // lines.
    o = parse({"--headless", "--data", "d", "--res", "a", "--res", "b", "--lang", "9", "--screen", "600x800",
               "--episode", "Testbed", "--script", "s.txt"},
              error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->resDirs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o->language, 9);
    EXPECT_EQ(o->screenWidth, 600);
    EXPECT_EQ(o->screenHeight, 800);
    EXPECT_TRUE(o->screenGiven);
    EXPECT_EQ(o->episode, "Testbed");
    EXPECT_EQ(o->scriptFile, "s.txt");

    for (const char* help : {"--help", "-h"}) {
        o = parse({help}, error);
        ASSERT_TRUE(o);
        EXPECT_TRUE(o->help);
    }
    // Values at the edge: language 0 counts as given, unlike the unset language of an empty line,
    // and 16384 is the largest side, as 16385 is refused below.
    o = parse({"--lobby", "--lang", "0", "--screen", "1x16384"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->lobby);
    EXPECT_EQ(o->language, 0);
    EXPECT_EQ(o->screenHeight, 16384);
}

TEST(Options, BadLinesAreRefusedWithAMessageNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Each row pairs a line with text its message must contain. An option is not taken as
    // another's value ("--data --headless"), "0x10" is a width of 0 rather than a hexadecimal
    // number, and the last row names the missing --headless.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"play"}, "play"},
        {{"-headless"}, "-headless"},
        {{"--data"}, "--data"},
        {{"--data", ""}, "--data"},
        {{"--data", "--headless"}, "--data"},
        {{"--res"}, "--res"},
        {{"--episode"}, "--episode"},
        {{"--lang"}, "--lang"},
        {{"--lang", "x"}, "--lang"},
        {{"--lang", "-1"}, "--lang"},
        {{"--lang", "1001"}, "--lang"},
        {{"--lang", "9.5"}, "--lang"},
        {{"--lang", "99999999999999999999"}, "--lang"},
        {{"--screen"}, "--screen"},
        {{"--screen", "750"}, "--screen"},
        {{"--screen", "0x10"}, "--screen"},
        {{"--screen", "10x0"}, "--screen"},
        {{"--screen", "-5x10"}, "--screen"},
        {{"--screen", "10x"}, "--screen"},
        {{"--screen", "x10"}, "--screen"},
        {{"--screen", "10x10x10"}, "--screen"},
        {{"--screen", "16385x10"}, "--screen"},
        {{"--screen", "750X1334"}, "--screen"},
        {{"--script"}, "--script"},
        {{"--script", "s.txt"}, "--headless"},
    };
    for (const auto& c : cases) {
        std::string joined;
        // The quotes keep an empty argument visible in the trace: '--data' ''.
        for (const auto& a : c.args) joined += "'" + a + "' ";
        SCOPED_TRACE(joined);
        // Fresh for each row, so an earlier message cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(EpisodeOption, AcceptsTheSevenEpisodesAndTheTestEpisode) {
    for (const char* name : {"School2019", "Sleepy2019", "NewYear2019", "Halloween", "Summer", "Hanabi", "LoveStory", "Testbed"}) {
        std::string error;
        auto o = parse({"--headless", "--episode", name}, error);
        ASSERT_TRUE(o) << name << ": " << error;
        EXPECT_EQ(o->episode, name);
    }
}

TEST(EpisodeOption, RefusesOtherNamesWithTheListOfNames) {
    // Names must match exactly: wrong case and a trailing space are refused.
    for (const char* name : {"Nowhere", "sleepy2019", "Sleepy2019 ", "MainScene"}) {
        std::string error;
        EXPECT_FALSE(parse({"--episode", name}, error)) << name;
        EXPECT_NE(error.find(std::string("'") + name + "'"), std::string::npos) << error;
        // The leading space matters: the refused 'Sleepy2019 ' follows a quote, so it cannot pass
        // for the listed Sleepy2019.
        for (const std::string& n : glim::episodeNames()) EXPECT_NE(error.find(" " + n), std::string::npos) << n;
    }
    const std::string cmd = std::string("'") + GLIM_GLIMMERHOLD + "' --headless --episode Nowhere > /dev/null 2>&1 < /dev/null";
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code; WEXITSTATUS means something only after
    // a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
