// Every episode that ships a walkthrough is played with it from its start screen to its ending, once in
// each language of the episode's text table: every command must succeed, each `# step hint_N` marker
// finds the hint pop-up offering that step's hint in the language played, and the run must end on the
// episode's own ending.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/episodes/Episodes.h"
#include "game/room/MainScene.h"
#include "hosts/headless/CommandLine.h"
#include "tests/hosts/HostsTestSupport.h"
#include "tests/hosts/Walkthroughs.h"

namespace {

namespace fs = std::filesystem;

using glim_test::episodesWithWalkthroughs;
using glim_test::walkthroughOf;

// The episode's embedded text table, language code to texts.
nlohmann::json textTable(const std::string& episode) {
    eng::Retained<MainScene> data = glim::episodeStaticData(episode);
    if (!data) return nlohmann::json::object();
    return nlohmann::json::parse(data->getS_LocalStrings(), nullptr, false);
}

struct Run {
    std::string episode;
    int language;
};

// ctest lists the runs by this, not by the struct's bytes.
void PrintTo(const Run& run, std::ostream* os) { *os << run.episode << " in language " << run.language; }

class Walkthrough : public glim_test::SessionTest, public ::testing::WithParamInterface<Run> {
protected:
    void adjust(glim::host::Options& o) override {
        o.episode = GetParam().episode;
        o.language = GetParam().language;
    }

    MainScene* episode() {
        eng::Scene* s = scene();
        return s && s->getChildrenCount() ? dynamic_cast<MainScene*>(s->getChildren().front()) : nullptr;
    }
    // The node of that name in the room shown (below the room view's bottom tree), or null.
    eng::Node* inRoom(const std::string& name) {
        MainScene* m = episode();
        eng::Node* rooms = m ? m->getRoomNode() : nullptr;
        if (!rooms || rooms->getChildren().empty()) return nullptr;
        return rooms->getChildren().front()->findByName(name);
    }

    // Opens the hint pop-up as a player does, checks that it offers `key` in the language played, and
    // closes it again.
    void checkStepHint(const std::string& key, const std::string& where) {
        SCOPED_TRACE(where + ": # step " + key);
        ok("tap btn_hint");
        ok("wait 0.1");
        glim_test::Json state = ok("state");
        EXPECT_EQ(state["currentHint"], key) << "the hint pop-up offers another step; hint order " << dump(state["hintOrder"]);
        MainScene* m = episode();
        ASSERT_NE(m, nullptr);
        eng::Node* popup = m->getHintNode();
        ASSERT_NE(popup, nullptr) << "no hint pop-up";
        EXPECT_TRUE(popup->isVisible());
        auto* scroll = dynamic_cast<eng::ScrollView*>(popup->findByName("scroll_hint"));
        ASSERT_NE(scroll, nullptr);
        std::string shown;
        bool found = false;
        scroll->walk([&](eng::Node* n) {
            if (auto* t = dynamic_cast<eng::Text*>(n)) {
                shown = t->getString();
                found = true;
            }
            return true;
        });
        EXPECT_TRUE(found) << "the hint pop-up shows no text";
        const std::string lang = std::to_string(GetParam().language);
        const nlohmann::json& texts = table_[lang];
        ASSERT_TRUE(texts.contains(key)) << "no text " << key << " in language " << lang;
        EXPECT_EQ(shown, texts[key].get<std::string>());
        ok("tap btn_close");
        ok("wait 0.034");
        EXPECT_FALSE(popup->isVisible()) << "the hint pop-up did not close";
    }

    // Each episode's ending, as the player sees it after the last command.
    void checkEnding() {
        const std::map<std::string, std::function<void()>> endings = {
            {"Testbed",
             [this] {
                 glim_test::Json state = ok("state");
                 EXPECT_EQ(state["room"], "UI_End");
                 EXPECT_TRUE(state["hintOrder"].empty()) << dump(state["hintOrder"]);
                 EXPECT_TRUE(state["answerOrder"].empty()) << dump(state["answerOrder"]);
             }},
            {"Sleepy2019",
             [this] {
                 glim_test::Json state = ok("state");
                 EXPECT_EQ(state["room"], "s06");
                 EXPECT_EQ(ok("kv Sleepy2019game_state")["value"], 4);
                 for (const char* button : {"btn_review", "btn_moregame"}) {
                     eng::Node* b = inRoom(button);
                     EXPECT_TRUE(b && b->isVisibleInTree()) << button << " is not shown";
                 }
             }},
            {"Halloween",
             [this] {
                 glim_test::Json state = ok("state");
                 EXPECT_EQ(state["room"], "s05");
                 EXPECT_EQ(ok("kv Halloweengame_state")["value"], 4);
                 for (const char* button : {"btn_review", "btn_moregame"}) {
                     eng::Node* b = inRoom(button);
                     EXPECT_TRUE(b && b->isVisibleInTree()) << button << " is not shown";
                 }
             }},
            {"NewYear2019",
             [this] {
                 glim_test::Json state = ok("state");
                 EXPECT_EQ(state["room"], "s05");
                 EXPECT_EQ(ok("kv NewYear2019game_state")["value"], 4);
                 for (const char* button : {"btn_review", "btn_moregame"}) {
                     eng::Node* b = inRoom(button);
                     EXPECT_TRUE(b && b->isVisibleInTree()) << button << " is not shown";
                 }
             }},
            {"Hanabi",
             [this] {
                 glim_test::Json state = ok("state");
                 EXPECT_EQ(state["room"], "s21");
                 EXPECT_TRUE(state["hintOrder"].empty()) << dump(state["hintOrder"]);
                 EXPECT_TRUE(state["answerOrder"].empty()) << dump(state["answerOrder"]);
                 // Hanabi's ending stores no finished state: the play state stays the start screen's 3.
                 EXPECT_EQ(ok("kv Hanabigame_state")["value"], 3);
                 for (const char* button : {"btn_review", "btn_moregame"}) {
                     eng::Node* b = inRoom(button);
                     EXPECT_TRUE(b && b->isVisibleInTree()) << button << " is not shown";
                 }
             }},
            {"LoveStory",
             [this] {
                 glim_test::Json state = ok("state");
                 EXPECT_EQ(state["room"], "s05");
                 EXPECT_TRUE(state["hintOrder"].empty()) << dump(state["hintOrder"]);
                 EXPECT_TRUE(state["answerOrder"].empty()) << dump(state["answerOrder"]);
                 // the episode writes no play state of its own: "started", as the start screen left it
                 EXPECT_EQ(ok("kv LoveStorygame_state")["value"], 3);
                 for (const char* button : {"btn_review", "btn_moregame", "pop_funboard"}) {
                     eng::Node* b = inRoom(button);
                     EXPECT_TRUE(b && b->isVisibleInTree()) << button << " is not shown";
                 }
             }},
            {"Summer",
             [this] {
                 glim_test::Json state = ok("state");
                 EXPECT_EQ(state["room"], "s05");
                 EXPECT_TRUE(state["hintOrder"].empty()) << dump(state["hintOrder"]);
                 EXPECT_TRUE(state["answerOrder"].empty()) << dump(state["answerOrder"]);
                 // the door opened on both of its locks
                 EXPECT_EQ(dump(state["requirements"]), R"(["door_lock_open","deadbolt_open"])");
                 // no play state of its own: "started", as the start screen left it
                 EXPECT_EQ(ok("kv Summergame_state")["value"], 3);
                 for (const char* button : {"btn_review", "btn_moregame"}) {
                     eng::Node* b = inRoom(button);
                     EXPECT_TRUE(b && b->isVisibleInTree()) << button << " is not shown";
                 }
             }},
            {"School2019",
             [this] {
                 glim_test::Json state = ok("state");
                 EXPECT_EQ(state["room"], "UI_End");
                 EXPECT_TRUE(state["hintOrder"].empty()) << dump(state["hintOrder"]);
                 EXPECT_TRUE(state["answerOrder"].empty()) << dump(state["answerOrder"]);
                 // the gears, the chain and the lighter all done on the way out
                 EXPECT_EQ(dump(state["requirements"]), R"(["zippo_lit","gate_motor","chain_off"])");
                 // no play state of its own: "started", as the start screen left it
                 EXPECT_EQ(ok("kv School2019game_state")["value"], 3);
                 for (const char* button : {"btn_review", "btn_moregame"}) {
                     eng::Node* b = inRoom(button);
                     EXPECT_TRUE(b && b->isVisibleInTree()) << button << " is not shown";
                 }
             }},
        };
        auto it = endings.find(GetParam().episode);
        ASSERT_NE(it, endings.end()) << "add the ending of " << GetParam().episode << " to this table";
        it->second();
    }

    nlohmann::json table_ = textTable(GetParam().episode);
};

TEST_P(Walkthrough, PlaysFromTheStartScreenToTheEnding) {
    const fs::path file = walkthroughOf(GetParam().episode);
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const std::regex stepMarker(R"(^\s*#\s*step\s+(hint_[0-9]+(_[0-9]+)?)\s*$)");
    int lineNumber = 0, commands = 0;
    std::vector<std::string> steps;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const std::string where = file.string() + ":" + std::to_string(lineNumber);
        std::smatch m;
        if (std::regex_match(line, m, stepMarker)) {
            steps.push_back(m[1]);
            checkStepHint(m[1], where);
            if (HasFatalFailure()) return;
            continue;
        }
        auto cmd = glim::driver::CommandLine::parse(line);
        if (!cmd || cmd->name == "quit") continue;
        ++commands;
        glim_test::Json answer = run(line);
        ASSERT_TRUE(answer.is_object() && answer.value("ok", false)) << where << ": " << line << " -> " << dump(answer);
    }
    EXPECT_GT(commands, 0);
    // A walkthrough that marks its steps marks every one, in the episode's hint order.
    if (!steps.empty()) {
        eng::Retained<MainScene> data = glim::episodeStaticData(GetParam().episode);
        ASSERT_TRUE(data);
        EXPECT_EQ(nlohmann::json(steps), nlohmann::json::parse(data->getS_HintOrders(), nullptr, false));
    }
    checkEnding();
}

// One run per language of each episode that ships a walkthrough.
std::vector<Run> runs() {
    std::vector<Run> out;
    for (const std::string& name : episodesWithWalkthroughs()) {
        nlohmann::json table = textTable(name);
        if (!table.is_object()) continue;
        for (const auto& [code, texts] : table.items()) out.push_back({name, std::stoi(code)});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Episodes, Walkthrough, ::testing::ValuesIn(runs()), [](const auto& info) {
    return info.param.episode + "_language" + std::to_string(info.param.language);
});

}  // namespace
