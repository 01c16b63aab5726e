// glimmerhold as a process: the headless driver end to end (script file and standard input), and the
// exit codes of bad command lines.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/Picture.h"

namespace {

namespace fs = std::filesystem;

// The -1 lies outside the range of real exit codes, so a process that did not exit normally cannot
// be mistaken for one that did.
struct Outcome {
    int exitCode = -1;
    std::vector<std::string> out;
    std::string err;
};

// Reads the whole file without translating line ends. A file that cannot be opened gives an empty
// string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Executable : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest may run them at the same time.
        dir_ = fs::path(GLIM_BINARY_DIR) / (std::string("hosts_tests_") +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, so that old output or an old store cannot
        // reach this test.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs glimmerhold with `args` (already quoted for the shell) and standard input from `input`.
    Outcome run(const std::string& args, const std::string& input = "") {
        // The temporary stream closes at the end of the statement, so the input is complete before
        // the shell starts. With no input the file is still made, empty, and the program meets the
        // end of its input at once.
        std::ofstream(dir_ / "stdin.txt", std::ios::binary) << input;
        // Standard output and standard error go to separate files, so that answers and messages
        // can be checked apart.
        const std::string cmd = std::string("'") + GLIM_GLIMMERHOLD + "' " + args + " < '" + (dir_ / "stdin.txt").string() +
                                "' > '" + (dir_ / "stdout.txt").string() + "' 2> '" + (dir_ / "stderr.txt").string() + "'";
        const int status = std::system(cmd.c_str());
        Outcome r;
        // std::system returns a wait status and not the exit code, which has to be taken out of it
        // and is only defined after a normal exit.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream out(slurp(dir_ / "stdout.txt"));
        for (std::string l; std::getline(out, l);) r.out.push_back(l);
        r.err = slurp(dir_ / "stderr.txt");
        return r;
    }
    fs::path dir_;
};

TEST_F(Executable, RunsAScriptFileAndAnswersEachCommandOnOneLine) {
    const fs::path shot = dir_ / "shot.png";
    // Nine lines give six answers: the comment, the blank line and the "wait 1" after quit give
    // none.
    std::ofstream(dir_ / "script.txt") << "# the launch screen, then a look around\n"
                                          "wait 1\n"
                                          "\n"
                                          "node Button_1\n"
                                          "kv-set progress int 3\n"
                                          "nonsense here\n"
                                          "screenshot " << shot.string() << "\n"
                                          "quit\n"
                                          "wait 1\n";
    const Outcome r = run("--headless --lang 0 --data '" + (dir_ / "data").string() + "' --script '" +
                      (dir_ / "script.txt").string() + "'");
    // The "nonsense here" line fails as a command, yet the process exits with 0 and its error
    // stands among the answers, leaving standard error empty.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.out.size(), 6u);
    const bool expectOk[] = {true, true, true, false, true, true};
    for (std::size_t i = 0; i < r.out.size(); ++i) {
        SCOPED_TRACE(r.out[i]);
        // The ordered variant keeps the keys as they were written; the plain one sorts them and
        // could not show that "ok" comes first.
        const auto j = nlohmann::ordered_json::parse(r.out[i], nullptr, false);
        ASSERT_FALSE(j.is_discarded());
        EXPECT_EQ(j.begin().key(), "ok");
        EXPECT_EQ(j["ok"], expectOk[i]);
    }
    // One second at 30 frames a second.
    EXPECT_EQ(nlohmann::json::parse(r.out[0])["frames"], 30);
    EXPECT_EQ(nlohmann::json::parse(r.out[1])["node"]["type"], "Button");
    std::string error;
    const eng::Picture picture = eng::Picture::loadFile(shot.string(), &error);
    ASSERT_FALSE(picture.empty()) << error;
    EXPECT_EQ(picture.width(), 750);
    EXPECT_EQ(picture.height(), 1334);

    // The store was written to --data: a second run reads it, this time from standard input, and ends
    // at the end of its input without a quit.
    const Outcome again = run("--headless --data '" + (dir_ / "data").string() + "'", "kv progress\n");
    EXPECT_EQ(again.exitCode, 0) << again.err;
    ASSERT_EQ(again.out.size(), 1u);
    EXPECT_EQ(again.out[0], "{\"ok\":true,\"key\":\"progress\",\"value\":3}");
}

TEST_F(Executable, BadCommandLinesExitNonZeroWithAMessage) {
    struct Case { std::string args; int exitCode; const char* mentions; };
    // Two codes are told apart: 2 when the options themselves are wrong, 1 when they are fine but
    // the script cannot be read. A folder given as the script belongs to the second kind.
    const Case cases[] = {
        {"--bogus", 2, "unknown option '--bogus'"},
        {"--headless --screen 10", 2, "--screen"},
        {"--script x.txt", 2, "--headless"},
        {"--headless --script '" + (dir_ / "missing.txt").string() + "'", 1, "missing.txt"},
        {"--headless --script '" + dir_.string() + "'", 1, "cannot read the script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // Messages go to standard error alone, so a caller reading answers sees no stray line.
        EXPECT_TRUE(r.out.empty());
    }
    // Asking for help is no error: it exits with 0 and prints to standard output.
    const Outcome help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    ASSERT_FALSE(help.out.empty());
    EXPECT_EQ(help.out[0].rfind("usage: glimmerhold", 0), 0u);
}

}  // namespace
