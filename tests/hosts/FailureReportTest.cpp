// What the player, the content author and the driver are told when something fails: a scene file that
// does not load, an animation that does not exist, a saved room that is gone, a store that cannot be
// written, and input the driver cannot take. Each failure is said (log and answer); none is swallowed.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "engine/base/WarningLog.h"
#include "support/ScratchDir.h"
#include "tests/hosts/HostsTestSupport.h"

namespace glim_test {
namespace {

namespace fs = std::filesystem;

// Testbed with an extra resource folder in front holding a scene file that is broken on line 3.
class FailureTest : public SessionTest {
protected:
    void adjust(glim::host::Options& o) override {
        o.episode = "Testbed";
        // The value after "version" is missing on the third line, which is where the
        // "broken.csb:3:" in the tests below comes from. The temporary stream closes here, so the
        // file is complete when the session looks for it.
        std::ofstream(extra_.path() / "broken.csb") << "{\n \"format\": \"glimmerhold-scene\",\n \"version\": ,\n}\n";
        o.resDirs.push_back(extra_.path().string());
    }
    // The echo goes off before the session starts and comes back only after it has ended, so
    // warnings these tests provoke on purpose do not fill the output.
    void SetUp() override {
        eng::WarningLog::setEchoToStderr(false);
        SessionTest::SetUp();
    }
    void TearDown() override {
        SessionTest::TearDown();
        eng::WarningLog::setEchoToStderr(true);
    }
    // Leaves the start screen and gives the first room six frames to come up. Commands such as
    // "state" and "scene" need this first.
    void play() {
        ok("tap Button_1");
        ok("wait 0.2");
    }
    // An answer without warnings has no such key, so a missing key is read as an empty list.
    static std::vector<std::string> warnings(const Json& answer) {
        std::vector<std::string> out;
        if (answer.contains("warnings"))
            for (const auto& w : answer["warnings"]) out.push_back(w.get<std::string>());
        return out;
    }

    testsupport::ScratchDir extra_;
};

TEST_F(FailureTest, ASceneFileThatDoesNotLoadIsAnsweredWithTheReadersMessage) {
    play();
    // The same broken file is reached in six ways, by three commands and by the three matching
    // script keys, and each must report the file and line.
    for (const std::string line : {"scene broken", "pop broken", "minigame broken", R"(script {"pop":["broken"]})",
                                   R"(script {"scene":["broken"]})", R"(script {"minigame":["broken"]})"}) {
        SCOPED_TRACE(line);
        const Json a = run(line);
        ASSERT_EQ(a["ok"], false) << dump(a);
        const std::string error = a["error"];
        EXPECT_NE(error.find("broken.csb:3:"), std::string::npos) << error;
        const auto logged = warnings(a);
        // Exactly one: the failure is logged once, not again at every level it passes through.
        ASSERT_EQ(logged.size(), 1u) << dump(a);
        EXPECT_NE(logged[0].find("broken.csb:3:"), std::string::npos) << logged[0];
    }
    // "params" stands before "pop" and takes effect before the missing file is met. Nothing is
    // rolled back, as the state afterwards shows.
    const Json missing = run(R"(script {"params":["before"],"pop":["no_such_close_up"]})");
    EXPECT_EQ(missing["ok"], false);
    EXPECT_NE(missing.value("error", "").find("no_such_close_up.csb"), std::string::npos) << dump(missing);
    EXPECT_EQ(ok("state")["requirements"], Json::array({"before"})) << "what ran before the failure stays done";
}

TEST_F(FailureTest, AnAnimationThatDoesNotExistIsAWarningAndTheScriptGoesOn) {
    play();
    // Unlike a scene that does not load, this leaves the answer ok, and the "params" after it
    // still runs.
    const Json a = ok(R"(script {"anim":["no_such_animation"],"params":["went_on"]})");
    const auto logged = warnings(a);
    ASSERT_EQ(logged.size(), 1u) << dump(a);
    EXPECT_NE(logged[0].find("scene \"s00\""), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("\"no_such_animation\""), std::string::npos) << logged[0];
    const Json state = ok("state");
    EXPECT_EQ(state["requirements"], Json::array({"went_on"}));
    // The missing animation must not leave the scene marked as animating.
    EXPECT_EQ(state["animating"], false);
    EXPECT_FALSE(ok("state").contains("warnings")) << "an answer without warnings has no such key";
}

TEST_F(FailureTest, ASavedRoomThatCannotBeLoadedFallsBackToTheFirstRoom) {
    // The key is the episode's name followed directly by "currentScene". It is set before the
    // episode starts, since the saved room is read on the way in.
    ok("kv-set TestbedcurrentScene string broken");
    const Json tap = ok("tap Button_1");
    ok("wait 0.2");
    EXPECT_EQ(ok("state")["room"], "s00");
    // The room is opened while the tap is being answered, so the warnings are in that answer and
    // not in the one for the wait.
    const auto logged = warnings(tap);
    // The order counts: first the reader's reason, then the room opened in its place.
    ASSERT_EQ(logged.size(), 2u) << dump(tap);
    EXPECT_NE(logged[0].find("broken.csb:3:"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("the saved room \"broken\" cannot be opened; opening \"s00\" instead"), std::string::npos)
        << logged[1];
}

TEST_F(FailureTest, StateKeepsTheBagAnArrayWhateverBytesAnItemNameHolds) {
    play();
    // The bytes FF and FE never occur in valid UTF-8, so this name cannot be written to JSON as it
    // is.
    ok("give \xff\xfe_i.png");
    ok("give plain_i.png");
    const Json bag = ok("state")["bag"];
    ASSERT_TRUE(bag.is_array()) << dump(bag);
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[1], "plain_i.png");
    // The answer line itself is valid UTF-8: the read loop replaces what is not.
    const auto lines = script("state\n");
    ASSERT_EQ(lines.size(), 1u);
    // Each bad byte is replaced by U+FFFD, which is EF BF BD in UTF-8, so two bad bytes give two
    // of them and the rest of the name is kept.
    EXPECT_NE(lines[0].find("\"bag\":[\"\xef\xbf\xbd\xef\xbf\xbd_i.png\",\"plain_i.png\"]"), std::string::npos) << lines[0];
}

// The data folder holds a folder where the store file should be: nothing can be saved.
class UnwritableStoreTest : public FailureTest {
protected:
    void adjust(glim::host::Options& o) override {
        FailureTest::adjust(o);
        // A folder of that name cannot be opened as a database file, so the store fails from the
        // start of the session.
        fs::create_directories(data_.path() / "store.sqlite");
        o.dataDir = data_.path().string();
    }
    // Listening from before the session opens its store.
    void SetUp() override {
        // The listener holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture goes away. It does so last, and warnings from the closing session are still
        // heard.
        listener_ = eng::WarningLog::addListener([this](const std::string& w) { logged_.push_back(w); });
        FailureTest::SetUp();
    }
    void TearDown() override {
        FailureTest::TearDown();
        eng::WarningLog::removeListener(listener_);
    }
    testsupport::ScratchDir data_;
    std::vector<std::string> logged_;
    int listener_ = 0;
};

TEST_F(UnwritableStoreTest, StateSaysProgressIsNotBeingSavedAndTheLogSaysItOnce) {
    play();
    // Two changes to the bag, so that a notice repeated for each change would be counted twice
    // below.
    ok("give plain_i.png");
    ok("give other_i.png");
    const Json state = ok("state");
    EXPECT_EQ(state["saving"], false);
    EXPECT_NE(state.value("saveError", "").find("store.sqlite"), std::string::npos) << dump(state);
    EXPECT_EQ(state["bag"], Json::array({"plain_i.png", "other_i.png"})) << "the game plays on from memory";
    int notices = 0;
    // The comparison adds 1 for each warning that contains the words.
    for (const auto& w : logged_) notices += w.find("progress is not being saved") != std::string::npos;
    EXPECT_EQ(notices, 1) << ::testing::PrintToString(logged_);
}

using DriverInputTest = SessionTest;

TEST_F(DriverInputTest, ALineOverTheLimitIsRefusedAndTheSessionGoesOn) {
    // The digits alone pass the limit by ten bytes. Two answers in all show that the rest of the
    // long line is not taken for another command.
    std::string text = "wait " + std::string(glim::driver::kMaxLineBytes + 10, '1') + "\nwait 0\n";
    const auto lines = script(text);
    ASSERT_EQ(lines.size(), 2u);
    const Json first = Json::parse(lines[0]);
    EXPECT_EQ(first["ok"], false);
    EXPECT_NE(first["error"].get<std::string>().find("line too long"), std::string::npos) << lines[0];
    EXPECT_EQ(Json::parse(lines[1])["ok"], true);
}

TEST_F(DriverInputTest, ErrorMessagesQuoteAtMost200BytesOfTheInput) {
    const std::string word(5000, 'x');
    // The long word stands in turn as a number, a command, a node name and an int value, so each
    // place that quotes input is tried.
    for (const std::string line : {"wait " + word, word, "node " + word, "kv-set k int " + word}) {
        const std::string error = fails(line);
        // 200 bytes for the quoted part and 120 for the words around it. The full length, 5000, is
        // still told.
        EXPECT_LT(error.size(), 200u + 120u) << error.substr(0, 400);
        EXPECT_NE(error.find("(5000 bytes)"), std::string::npos) << error.substr(0, 400);
    }
}

// A stream whose reading fails after its first line, as a broken pipe or a disk error does.
class FailingInput : public std::streambuf {
public:
    // The text is moved into the member first and the read pointers are then set into that member,
    // so the first line is served without calling underflow.
    explicit FailingInput(std::string first) : first_(std::move(first)) {
        setg(first_.data(), first_.data(), first_.data() + first_.size());
    }

protected:
    // Called once the first line is used up. The stream catches the exception and sets its bad
    // bit, not the end-of-file bit, and that difference is what the driver has to notice.
    int_type underflow() override { throw std::ios_base::failure("input/output error"); }

private:
    std::string first_;
};

TEST_F(DriverInputTest, AReadErrorIsNotTakenForTheEndOfTheInput) {
    FailingInput buffer("wait 0\n");
    std::istream in(&buffer);
    std::ostringstream out;
    // The result is 1 and not 0. The first line is still answered as usual, and the failure
    // follows as one more JSON line.
    EXPECT_EQ(driver().run(in, out), 1);
    std::istringstream printed(out.str());
    std::string first, second;
    std::getline(printed, first);
    std::getline(printed, second);
    EXPECT_EQ(Json::parse(first)["ok"], true);
    const Json failed = Json::parse(second);
    EXPECT_EQ(failed["ok"], false);
    EXPECT_NE(failed["error"].get<std::string>().find("cannot read the input"), std::string::npos);
}

}  // namespace
}  // namespace glim_test
