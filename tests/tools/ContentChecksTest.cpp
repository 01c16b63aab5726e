// The content checks (glimmerhold-lint, -chart, -solve) run as the build and authors run them: on Testbed,
// which must pass all three, and on damaged copies of it made in a scratch folder, where each fault must
// be found and named with its file, node and key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Stage.h"
#include "engine/ui/TableView.h"
#include "game/room/MainScene.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/ContentFolder.h"
#include "tools/content/EpisodeData.h"
#include "tools/content/EpisodeSolver.h"
#include "tools/content/GameSession.h"
#include "tools/content/ItemBarTap.h"
#include "tools/content/PuzzlePlays.h"

namespace {

namespace fs = std::filesystem;
using tooltest::run;
using tooltest::shellQuote;

const fs::path kContent = fs::path(GLIM_SOURCE_DIR) / "content";

// A copy of Testbed and the lobby that a test may damage.
class DamagedCopy {
public:
    DamagedCopy() {
        fs::create_directories(dir_.path() / "content");
        fs::copy(kContent / "Testbed", dir_.path() / "content/Testbed", fs::copy_options::recursive);
        fs::copy(kContent / "lobby", dir_.path() / "content/lobby", fs::copy_options::recursive);
    }
    std::string content() const { return dir_ / "content"; }
    std::string path(const std::string& rel) const { return dir_ / ("content/Testbed/" + rel); }
    std::string scratch(const std::string& rel) const { return dir_ / rel; }
    // Replaces the one occurrence of `from` in a file of the copy.
    void replace(const std::string& rel, const std::string& from, const std::string& to) const {
        std::string text = tooltest::readText(path(rel));
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << rel << " no longer holds " << from;
        ASSERT_EQ(text.find(from, at + 1), std::string::npos) << rel << " holds " << from << " twice";
        tooltest::writeText(path(rel), text.replace(at, from.size(), to));
    }

private:
    tooltest::ScratchDir dir_{"glim-content-checks"};
};

std::string lint(const std::string& args) { return std::string(GLIM_LINT) + " " + args; }

TEST(Lint, TestbedIsClean) {
    auto r = run(lint("Testbed"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("0 errors"), std::string::npos) << r.output;
}

TEST(Lint, EveryFaultOfADamagedCopyIsNamedWithItsPlace) {
    DamagedCopy copy;
    copy.replace("scenes/s01.scene.json", "\"anim\": [\"cabinet_open\"]", "\"anim\": [\"cabinet_opne\"]");
    fs::remove(copy.path("scenes/s01_p03.scene.json"));  // the music box close-up
    copy.replace("scenes/s00_p03.scene.json", "\"item\": [\"coin_i.png\"]", "\"tip\": [\"tip_books\"]");
    copy.replace("scenes/s00.scene.json", "\"script\": { \"tip\": [\"tip_books\"] }", "\"script\": { \"tip\": [\"tip_books\"], \"hidde\": [\"books\"] }");
    copy.replace("scenes/s00_p04_onceAction.scene.json", "\"showInScene5\": [\"s01\"]", "\"showInScene5\": [\"s1\"]");
    // Japanese: every text of the English file, one of them too long for the first-run dialogue box, one missing
    nlohmann::ordered_json ja = nlohmann::ordered_json::parse(tooltest::readText(copy.path("texts/0.json")));
    ja["info1"] = std::string("ここはどこ？この古い家の扉が後ろで閉まってしまった。どうにかして外に出る道を探さなければならない。"
                              "書斎と廊下のどこかに、きっと出口の手がかりが隠されているはずだ。よく見て回ろう。時計も本棚も絵も怪しい。");
    ja.erase("tip_coat");
    fs::remove(copy.path("art/items/battery_p.svg"));  // the battery's preview picture
    tooltest::writeText(copy.path("texts/9.json"), ja.dump(1));

    auto r = run(lint("--content " + shellQuote(copy.content())));
    EXPECT_EQ(r.status, 1) << r.output;
    struct Expected {
        const char* what;
        std::string pattern;
    };
    const Expected expected[] = {
        {"anim typo", R"(s01\.scene\.json:\d+:\d+: error: node "cabinet", key "anim": no animation "cabinet_opne" .*did you mean "cabinet_open")"},
        {"missing scene", R"(s01\.scene\.json:\d+:\d+: error: node "musicbox", key "pop": no scene file s01_p03\.csb)"},
        {"item never given", R"(s01\.scene\.json:\d+:\d+: error: item "coin_i\.png": is needed here but no script gives it)"},
        {"other scene that does not exist", R"(s00_p04_onceAction\.scene\.json:\d+:\d+: error: node "code_panel", key "showInScene5": no scene "s1")"},
        {"unknown key", R"(s00\.scene\.json:\d+:\d+: error: node "books", key "hidde": the game does not read this key \(did you mean "hide"\?\))"},
        {"text too long", R"(texts/9\.json:\d+:\d+: error: key "info1" \(language 9\): the text overflows: .*dialogue_text)"},
        {"picture missing from the atlas", R"(s01\.scene\.json:\d+:\d+: error: node "battery", key "item": no preview picture: atlas frame img/items/battery_p\.png is missing)"},
        {"key missing in a language", R"(texts/9\.json:\d+:\d+: error: key "tip_coat": missing in language 9 \(language 0 has it\))"},
    };
    for (const Expected& e : expected)
        EXPECT_TRUE(std::regex_search(r.output, std::regex(e.pattern))) << e.what << "\n" << r.output;
}

TEST(ContentChecks, CommandLines) {
    struct Case {
        std::string command;
        int status;
        const char* says;
    };
    const std::string chart = GLIM_CHART, solve = GLIM_SOLVE;
    const Case cases[] = {
        {lint("--help"), 0, "usage: glimmerhold-lint"},
        {lint("--bogus"), 2, "unknown option --bogus"},
        {lint("NoSuchEpisode"), 2, "no episode folder"},
        {lint("--content /nonexistent/content"), 2, "no content folder"},
        {lint("--content"), 2, "--content needs a value"},
        {chart + " --help", 0, "usage: glimmerhold-chart"},
        {chart + " Testbed", 2, "name the chart with -o FILE.svg"},
        {chart + " Testbed -o chart.png", 2, "the chart is an SVG file"},
        {chart + " Testbed Other -o c.svg", 2, "one episode at a time"},
        {solve + " --help", 0, "usage: glimmerhold-solve"},
        {solve, 2, "name the episode to solve"},
        {solve + " --max-states 0 Testbed", 2, "--max-states needs a whole number above 0"},
        {solve + " --breadth-states many Testbed", 2, "--breadth-states needs a whole number above 0"},
        {solve + " --dives -1 Testbed", 2, "--dives needs a whole number"},
        {solve + " NoSuchEpisode", 2, "no episode folder"},
    };
    for (const Case& c : cases) {
        auto r = run(c.command);
        EXPECT_EQ(r.status, c.status) << c.command << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.command << "\n" << r.output;
    }
}

TEST(Chart, TestbedDrawsItsHintOrderAndItIsValid) {
    tooltest::ScratchDir dir("glim-chart");
    auto r = run(std::string(GLIM_CHART) + " Testbed -o " + shellQuote(dir / "testbed.svg"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("hint order: valid"), std::string::npos) << r.output;
    const std::string dot = tooltest::readText(dir / "testbed.dot");
    for (const char* needle : {"hint_1", "hint_6", "torch_lit_i.png", "power_on", "color=red"})
        EXPECT_NE(dot.find(needle), std::string::npos) << needle;
    EXPECT_NE(tooltest::readText(dir / "testbed.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(tooltest::readText(dir / "testbed.png").substr(1, 3), "PNG");
}

TEST(Chart, TwoSwappedHintStepsAreRefusedWithTheStepThatComesTooLate) {
    DamagedCopy copy;
    copy.replace("data/hint_orders.json", "\"hint_2\", \"hint_3\"", "\"hint_3\", \"hint_2\"");
    auto r = run(std::string(GLIM_CHART) + " --content " + shellQuote(copy.content()) + " Testbed -o " + shellQuote(copy.scratch("c.svg")));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(std::regex_search(r.output, std::regex(R"(hint_orders\.json:\d+:\d+: error: hint order: hint_3: .*tap cabinet.*item:torch_lit_i\.png.*later step hint_2)")))
        << r.output;
    EXPECT_TRUE(fs::exists(copy.scratch("c.svg"))) << "the chart is drawn all the same, the bad step marked";
}

// The executable plays the walkthrough: every answer ok, and the last `state` shows the ending room.
void expectReplaysTo(const std::string& episode, const std::string& walkthrough, const std::string& room, int atLeast) {
    auto replay = run(std::string(GLIM_GLIMMERHOLD) + " --headless --episode " + episode + " --script " + shellQuote(walkthrough));
    ASSERT_EQ(replay.status, 0) << replay.output;
    std::istringstream lines(replay.output);
    std::string line, last;
    int answers = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] != '{') continue;
        ++answers;
        EXPECT_EQ(line.rfind("{\"ok\":true", 0), 0u) << line;
        last = line;
    }
    EXPECT_GT(answers, atLeast);
    EXPECT_NE(last.find("\"room\":\"" + room + "\""), std::string::npos) << last;
}

TEST(Solve, TestbedEndsAndItsWalkthroughReplaysInTheGame) {
    tooltest::ScratchDir dir("glim-solve");
    // 2500 states hold Testbed's ending and keep the sanitizer build's run short.
    auto r = run(std::string(GLIM_SOLVE) + " Testbed --max-states 2500 -o " + shellQuote(dir / "walk.txt"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("ending: reached in 13 moves (a shortest walkthrough)"), std::string::npos)
        << "Testbed is small enough to be searched breadth first\n" << r.output;
    EXPECT_NE(r.output.find("soft-locks: none"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("explored"), std::string::npos) << "progress is printed while it works";
    // Every lock kind and the wheel puzzle were played: each shows what it hides, so nothing stays unseen.
    EXPECT_EQ(r.output.find("dead content"), std::string::npos) << r.output;
    expectReplaysTo("Testbed", dir / "walk.txt", "UI_End", 20);
}

// Sleepy2019's ending lies some 130 moves deep, past what breadth-first search can hold: after a short
// breadth-first part the progress-first search has to find it, and its walkthrough has to replay. It runs
// in the normal build only: about 15 s there, above five minutes under the sanitizers, and a smaller
// budget would not reach the ending.
TEST(Solve, Sleepy2019EndsByProgressFirstSearchAndItsWalkthroughReplaysInTheGame) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "runs in the normal build only: the search over Sleepy2019 takes minutes under a sanitizer";
#endif
    if (!fs::is_directory(kContent / "Sleepy2019")) GTEST_SKIP() << "content/Sleepy2019 is absent: nothing to solve";
    tooltest::ScratchDir dir("glim-solve-sleepy");
    // The searches from behind each move that takes something away are left out to keep the run short;
    // Testbed's soft-lock tests cover them.
    auto r = run(std::string(GLIM_SOLVE) + " Sleepy2019 --breadth-states 300 --dives 0 -o " + shellQuote(dir / "walk.txt"));
    ASSERT_NE(r.status, 2) << r.output;
    EXPECT_TRUE(std::regex_search(r.output, std::regex(R"(ending: reached in \d+ moves \(a walkthrough found by progress-first search)")))
        << r.output;
    EXPECT_NE(r.output.find("walkthrough: replays from the start screen to s06"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("then progress first up to the first ending: the rest is unexplored"), std::string::npos) << r.output;
    // Not every state was explored, so nothing is called dead: what was not seen is listed as just that.
    EXPECT_FALSE(std::regex_search(r.output, std::regex(R"(dead content: (node|item|scene) )"))) << r.output;
    EXPECT_NE(r.output.find("soft-locks: not searched for after"), std::string::npos) << r.output;
    EXPECT_NE(tooltest::readText(dir / "walk.txt").find("a walkthrough found by progress-first search"), std::string::npos);
    expectReplaysTo("Sleepy2019", dir / "walk.txt", "s06", 100);
}

TEST(Solve, ASoftLockMadeByHidingTheWayOutIsNamedWithTheMoveThatMakesIt) {
    DamagedCopy copy;
    // Reading the book titles now hides the arrow to the hallway, for good.
    copy.replace("scenes/s00.scene.json", "\"script\": { \"tip\": [\"tip_books\"] }",
                 "\"script\": { \"tip\": [\"tip_books\"], \"hide\": [\"arrow_right\"] }");
    auto r = run(std::string(GLIM_SOLVE) + " --content " + shellQuote(copy.content()) + " --work " + shellQuote(copy.scratch("work")) +
                 " --max-states 400 Testbed -o " + shellQuote(copy.scratch("walk.txt")));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(std::regex_search(r.output, std::regex(R"(after "tap books in s00" \(proven: all \d+ states from there tried\): room s00)")))
        << r.output;
}

TEST(Solve, AnItemNeverGivenMakesTheEndingUnreachableAndTheChainBehindItIsNamed) {
    DamagedCopy copy;
    copy.replace("scenes/s00_p03.scene.json", "\"item\": [\"coin_i.png\"]", "\"tip\": [\"tip_books\"]");
    auto r = run(std::string(GLIM_SOLVE) + " --content " + shellQuote(copy.content()) + " --work " + shellQuote(copy.scratch("work")) +
                 " Testbed -o " + shellQuote(copy.scratch("walk.txt")));
    EXPECT_EQ(r.status, 1) << r.output;
    for (const char* line : {"ending: CANNOT be reached: none of the", "never met: coin_i.png (needed by fusebox in s01)",
                             "never met: power_on (needed by keypad in s01)", "dead content: scene fun_board is never opened"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    EXPECT_FALSE(fs::exists(copy.scratch("walk.txt"))) << "no walkthrough without an ending";
}

// A lock that took its code takes no more input until its close-up is opened again, and a lock opened
// again shows what was last entered in it while the game runs: a restore must leave both so, or the
// search plays a lock that the game, replaying the walkthrough, shows otherwise. Testbed's keypad does
// not hide itself.
TEST(GameSession, ALockThatTookItsCodeStaysShutThroughARestoreAndShowsItsInputWhenOpenedAgain) {
    const tools::ContentFolder folder = tools::ContentFolder::read((kContent / "Testbed").string());
    std::string error;
    auto resources = tools::builtResources(kContent.string(), "Testbed", "", error);
    ASSERT_TRUE(resources) << error;
    tools::GameSession session("Testbed", *resources, tools::EpisodeData::of(folder), tools::miniGameNames(folder));
    ASSERT_TRUE(session.start(error)) << error;
    session.run("tap Button_1");
    session.run("wait 0.2");
    ASSERT_NE(session.episode(), nullptr);
    // the first-run dialogue and the help page, read
    auto shown = [&](const char* name) { return session.run(std::string("node ") + name)["node"].value("visibleInTree", false); };
    for (int i = 0; i < 64 && shown("newbie_panel"); ++i) session.run("tap newbie_panel");
    if (shown("help_panel")) session.run("tap help_panel");
    session.run("pop s01_p01");
    auto lock = [&] { return tools::playCodeLock(*session.episode(), session.episode()->openTrees().back().first); };
    const auto code = lock();
    ASSERT_TRUE(code);
    for (const std::string& tap : *code) EXPECT_TRUE(session.run(tap).value("ok", false)) << tap;
    EXPECT_FALSE(lock()) << "the lock took its code";
    const tools::Capture taken = session.capture();
    EXPECT_EQ(taken.locksTaken, std::set<std::string>{"s01_p01"});

    session.restore(taken);
    EXPECT_FALSE(lock()) << "still shut after a restore";
    tools::Capture reopened = taken;
    reopened.locksTaken.clear();
    session.restore(reopened);  // as closing and opening it again leaves it
    EXPECT_TRUE(lock()) << "opened anew, the lock takes input again";
    EXPECT_EQ(session.episode()->getTempPWD(), "2413") << "and shows what was entered, as the running game does";

    // A lock of the room itself (the keypad's scene shown as a room) shows its input again too.
    session.run("scene s01_p01");
    session.run("tap key0");
    ASSERT_EQ(session.episode()->getTempPWD(), "3413");
    session.restore(session.capture());
    EXPECT_EQ(session.episode()->getTempPWD(), "3413");
}

// A fresh Halloween session in its first room, as the solver starts it, to play one mini-game in.
class HalloweenPlay : public ::testing::Test {
protected:
    void SetUp() override {
        const tools::ContentFolder folder = tools::ContentFolder::read((kContent / "Halloween").string());
        std::string error;
        auto resources = tools::builtResources(kContent.string(), "Halloween", "", error);
        ASSERT_TRUE(resources) << error;
        session_ = std::make_unique<tools::GameSession>("Halloween", *resources, tools::EpisodeData::of(folder),
                                                        tools::miniGameNames(folder));
        ASSERT_TRUE(session_->start(error)) << error;
        command("tap Button_1");
        command("wait 0.2");
        ASSERT_NE(session_->episode(), nullptr);
        for (int i = 0; i < 64 && visible("newbie_panel"); ++i) command("tap newbie_panel");
        if (visible("help_panel")) command("tap help_panel");
        command("wait 0.5");
    }

    nlohmann::ordered_json command(const std::string& line) {
        auto answer = session_->run(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    // An item into the bag as a script gives it, its preview closed as a player closes it.
    void give(const std::string& item) {
        command("give " + item);
        eng::Node* running = eng::Stage::instance().getRunningScene();
        eng::Node* preview = running ? running->findByName("preview_panel") : nullptr;
        if (preview && preview->isVisibleInTree()) command(tools::tapCommand(preview->findByName("btn_close")));
        EXPECT_FALSE(visible("preview_panel"));
    }
    static bool visible(const std::string& name) {
        eng::Node* running = eng::Stage::instance().getRunningScene();
        eng::Node* n = running ? running->findByName(name) : nullptr;
        return n && n->isVisibleInTree();
    }
    // Plays the mini-game open on top with the selected item as the solver would; the number of commands.
    std::size_t play(const std::string& name) {
        MainScene* m = session_->episode();
        EXPECT_NE(m, nullptr);
        if (!m) return 0;
        const auto trees = m->openTrees();
        EXPECT_EQ(trees.back().second, name);
        std::string note;
        auto taps = tools::playMiniGame(*m, trees.back().first, name, note);
        EXPECT_TRUE(taps) << name << " " << note;
        if (!taps) return 0;
        EXPECT_TRUE(note.empty()) << note;
        for (const std::string& t : *taps) command(t);
        // Then idle, as the solver waits after every move: the scripts' own fades finish.
        for (int i = 0; i < 20 && session_->episode() && session_->episode()->getAnimating(); ++i) command("wait 0.5");
        EXPECT_FALSE(session_->episode() && session_->episode()->getAnimating());
        return taps->size();
    }
    // The saved progress, all of it, as one text to look for what a script stored.
    std::string progress() const {
        std::string text;
        for (const auto& [key, value] : session_->capture().progress)
            if (const auto* s = std::get_if<std::string>(&value)) text += key + "=" + *s + "\n";
        return text;
    }

    std::unique_ptr<tools::GameSession> session_;
};

// A bag far longer than the bar's four boxes: each box is brought into view and tapped as a player
// does (a tap outside the bar's view selects nothing), and the bar goes back to where it stood.
TEST_F(HalloweenPlay, EveryBoxOfALongBarIsDraggedIntoViewTappedAndTheBarGoesBack) {
    // No two neighbours combine: tapping the next box with one selected only selects it.
    const std::vector<std::string> items = {
        "s04_p03_knife_i.png", "s04_study_key_i.png", "s02_p03_match_i.png", "s02_p03_card_i.png",
        "s01_p03_skullA_i.png", "s01_p07_skullC_i.png", "s00_well_key_i.png", "s01_p05_broom_i.png",
        "s01_p05_bean_i.png", "s00_p03_yumao_i.png", "s01_p08_skullB_i.png", "s00_p04_candyA_i.png",
        "s00_p07_candy_i.png", "s00_p07_key_i.png"};
    for (const std::string& item : items) give(item);
    eng::TableView* bar = session_->episode()->getTableView();
    ASSERT_NE(bar, nullptr);
    const eng::Vec2 start = bar->getInnerContainerPosition();
    // Last first, so the longest drags come when the bar stands at its start; then back along it.
    std::vector<std::size_t> order;
    for (std::size_t i = items.size(); i-- > 0;) order.push_back(i);
    for (std::size_t i = 1; i < items.size(); ++i) order.push_back(i);
    bool dragged = false;
    for (const std::size_t i : order) {
        const tools::ItemBarTap tap = tools::ItemBarTap::of(bar, i);
        dragged |= !tap.back.empty();
        for (const std::string& line : tap.tap) command(line);
        EXPECT_EQ(session_->episode()->getUsingItemName(), items[i]) << "box " << i;
        for (const std::string& line : tap.back) command(line);
        EXPECT_EQ(bar->getInnerContainerPosition().x, start.x) << "box " << i;
    }
    EXPECT_TRUE(dragged) << "fourteen items do not fit the bar's view";
    EXPECT_EQ(tools::ItemBarTap::of(bar, 0).tap, (std::vector<std::string>{"item 0"})) << "the first box shows as it is";
}

TEST_F(HalloweenPlay, TheMatchTouchedToTheStandLightsTheCandlesAndTheirScriptShowsTheLitAltar) {
    EXPECT_TRUE(tools::hasMiniGamePlay("Halloween", "s03_p05"));
    give("s02_p03_match_i.png");
    command("minigame s03_p05");
    std::string note;
    MainScene* m = session_->episode();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(tools::playMiniGame(*m, m->openTrees().back().first, "s03_p05", note)) << "no match in hand, no play";
    command("select s02_p03_match_i.png");
    EXPECT_EQ(progress().find("altar_lit"), std::string::npos);
    EXPECT_GT(play("s03_p05"), 0u);
    EXPECT_NE(progress().find("altar_lit"), std::string::npos) << progress();
    EXPECT_NE(progress().find("mirror_mist"), std::string::npos) << progress();
}

TEST_F(HalloweenPlay, TheFeatherLaidOnTheBalanceAndThePansTippedInTheCodeOpenTheJudge) {
    EXPECT_TRUE(tools::hasMiniGamePlay("Halloween", "s02_p05_lock"));
    give("s00_p03_yumao_i.png");
    command("select s00_p03_yumao_i.png");
    command("minigame s02_p05_lock");
    MainScene* m = session_->episode();
    ASSERT_NE(m, nullptr);
    eng::Node* lock = m->openTrees().back().first;
    // The feather laid and the left pan tipped by hand: the play goes on from the run "0".
    command(tools::tapCommand(lock->findByName("balance_cheng1")));
    command("wait 0.6");
    command(tools::tapCommand(lock->findByName("balance_cheng0")));
    command("wait 1.1");
    ASSERT_EQ(m->getTempPWD(), "0");
    EXPECT_EQ(progress().find("judge_open"), std::string::npos);
    EXPECT_EQ(play("s02_p05_lock"), 2u * 5) << "the five pans after the first, each with its wait";
    EXPECT_NE(progress().find("judge_open"), std::string::npos) << progress();
    EXPECT_NE(progress().find("scales_level"), std::string::npos) << progress();
}

TEST_F(HalloweenPlay, TheThreeSkullsPlacedAndSwappedIntoTheSolvedRowOpenTheCoffin) {
    EXPECT_TRUE(tools::hasMiniGamePlay("Halloween", "s03_p07_game"));
    for (const char* skull : {"s01_p07_skullC_i.png", "s01_p03_skullA_i.png", "s01_p08_skullB_i.png"})
        give(skull);
    command("minigame s03_p07_game");
    // Placed one by one, each play is the one tap that places it, until the third comes with the swaps.
    for (const char* skull : {"s01_p07_skullC_i.png", "s01_p03_skullA_i.png"}) {
        command(std::string("select ") + skull);
        EXPECT_EQ(play("s03_p07_game"), 1u) << skull;
        EXPECT_EQ(progress().find("coffin_open"), std::string::npos);
    }
    command("select s01_p08_skullB_i.png");
    EXPECT_GT(play("s03_p07_game"), 1u);
    EXPECT_EQ(session_->episode()->getTempPWD(), "019190");
    EXPECT_NE(progress().find("coffin_open"), std::string::npos) << progress();
}

}  // namespace
