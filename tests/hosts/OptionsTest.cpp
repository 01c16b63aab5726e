// Command-line options of glimmerhold: what good lines set and how bad ones are refused.
#include "hosts/common/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::optional<glim::host::Options> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "glimmerhold");
    std::vector<char*> argv;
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
        for (const auto& a : c.args) joined += "'" + a + "' ";
        SCOPED_TRACE(joined);
        std::string error;
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
