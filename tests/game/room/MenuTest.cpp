// The menu's housekeeping: both layouts of the sound switches, the help page, the reset confirmation and
// the first-run dialogue.
#include <gtest/gtest.h>

#include "engine/platform/Language.h"
#include "engine/scene/Stage.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/app/StartScene.h"
#include "game/room/RoomFixture.h"

namespace roomtest {
namespace {

// Each test writes a main-scene layout and sets store keys first, then calls start(), because
// start() already runs a frame with them. SetUp supplies the one room, s00, that the game opens by
// default. After that a test taps nodes by name and compares two things: which node of a pair is
// visible, and what the store holds.
class MenuTest : public RoomTest {
public:
    void SetUp() override {
        RoomTest::SetUp();
        writeRoom("s00", clickPanel());
    }
    // Works for hidden nodes too, since find() falls back to the first match when none is visible
    // in the tree. The result is dereferenced at once, so the name must exist in the layout. Pass
    // under when two open layers use the same name.
    bool shown(const std::string& name, eng::Node* under = nullptr) { return find(name, under)->isVisible(); }
    std::string textOf(const std::string& name) { return static_cast<eng::Text*>(find(name))->getString(); }
    std::vector<std::string> musicEvents() {
        std::vector<std::string> out;
        for (const auto& e : audioEvents()) {
            // Keeps the order of events and marks looping, so a looping start of the music reads
            // "play bgm.mp3 loop".
            if (e.kind == eng::AudioEvent::Kind::PlayMusic) out.push_back("play " + e.file + (e.loop ? " loop" : ""));
            if (e.kind == eng::AudioEvent::Kind::StopMusic) out.push_back("stop");
        }
        return out;
    }
};

// The strings sit under key "0", the language that RoomTest::SetUp selects. With startInfos left
// empty the episode keeps its own list of dialogue lines.
EpisodeData texts(std::string startInfos = "") {
    EpisodeData d;
    d.localStrings = R"({"0":{"info1":"One.","info2":"Two.","info3":"Three.","info4":"Four.",)"
                     R"("help_1":"Tap.","help_2":"Tap twice.","help_3":"Ask."}})";
    d.startInfos = std::move(startInfos);
    return d;
}

TEST_F(MenuTest, SwitchesInTheMenuShowAndStoreTheSettings) {
    // Only the music is stored as off. The effects key is left unset, so the first four checks
    // cover both a stored value and the default, which is on.
    store().setBool("BGMEnable", false);
    start();
    tap("btn_menu");
    EXPECT_TRUE(shown("btn_effect1"));
    EXPECT_FALSE(shown("btn_effect0"));
    EXPECT_TRUE(shown("btn_sound0"));
    EXPECT_FALSE(shown("btn_sound1"));

    tap("btn_effect1");
    // The fallback given to getBool is the opposite of the expected value throughout these checks,
    // so a key that was not written fails the test.
    EXPECT_FALSE(store().getBool("soundEnable", true));
    EXPECT_TRUE(shown("btn_effect0"));
    tap("btn_effect0");
    EXPECT_TRUE(store().getBool("soundEnable", false));
    EXPECT_TRUE(shown("btn_effect1"));

    // The result is dropped on purpose: the list compared at the end should hold just the three
    // music taps that follow.
    musicEvents();
    tap("btn_sound0");
    EXPECT_TRUE(store().getBool("BGMEnable", false));
    tap("btn_sound1");
    EXPECT_FALSE(store().getBool("BGMEnable", true));
    tap("btn_sound0");
    EXPECT_EQ(musicEvents(), (std::vector<std::string>{"play bgm.mp3 loop", "stop", "play bgm.mp3 loop"}))
        << "switching the music on again starts it from the beginning";
}

TEST_F(MenuTest, SwitchPageOfItsOwnOpensAgainAndAgain) {
    UiOptions ui;
    ui.exSound = true;
    writeUi(ui);
    // The page's switches, and a set in the menu that the page layout leaves as the file has it.
    write("g_UI_sound_switch.csb",
          room("g_UI_sound_switch").add(panel("page_veil", 750, 1334).touch(true), button("btn_effect1").pos(100, 600),
                                        button("btn_effect0").pos(100, 600), button("btn_sound1").pos(300, 600),
                                        button("btn_sound0").pos(300, 600), button("btn_back").pos(600, 600)));
    // With effects stored as off, a bound pair shows btn_effect0 while an unbound one keeps
    // btn_effect1 from the file. That difference tells the page's switches from the menu's.
    store().setBool("soundEnable", false);
    MainScene* s = start();
    const std::size_t layers = s->getChildrenCount();
    tap("btn_ex_sound");
    tap("btn_ex_sound");  // the page covers the button: nothing more opens
    ASSERT_EQ(s->getChildrenCount(), layers + 1);
    // The page is the newest child of the scene. It is passed as the search root because the menu
    // holds switches with the same names.
    eng::Node* page = s->getChildren().back();
    EXPECT_FALSE(shown("btn_effect1", page));
    EXPECT_TRUE(shown("btn_effect0", page));
    EXPECT_TRUE(shown("btn_effect1", find("menu_panel"))) << "the menu's switches are not bound in this layout";
    EXPECT_FALSE(shown("btn_effect0", find("menu_panel")));
    tap("btn_effect0", page);
    EXPECT_TRUE(store().getBool("soundEnable", false));
    tap("btn_back", page);
    EXPECT_EQ(s->getChildrenCount(), layers);
    tap("btn_ex_sound");
    EXPECT_EQ(s->getChildrenCount(), layers + 1);
    EXPECT_TRUE(shown("btn_effect1", s->getChildren().back())) << "a new page shows the setting as it is now";
}

TEST_F(MenuTest, HelpOpensAsSoonAsTheTouchBeginsAndATapHidesIt) {
    start(texts());
    // The two phases are sent separately because tap() sends both, which would hide whether the
    // panel opens on Began or on Ended.
    eng::TouchDispatcher::shared().dispatchWorld(1, centreOf(find("btn_help")), eng::TouchPhase::Began);
    EXPECT_TRUE(shown("help_panel"));
    eng::TouchDispatcher::shared().dispatchWorld(1, centreOf(find("btn_help")), eng::TouchPhase::Ended);
    EXPECT_EQ(textOf("icon_tap_text"), "Tap.");
    EXPECT_EQ(textOf("icon_2tap_text"), "Tap twice.");
    EXPECT_EQ(textOf("icon_hint_text"), "Ask.");
    tap("help_panel");
    EXPECT_FALSE(shown("help_panel"));
}

TEST_F(MenuTest, ResetWarningTextFollowsTheDeviceLanguage) {
    UiOptions ui;
    ui.resetWarning = true;
    writeUi(ui);
    // Codes 1 and 9 have texts of their own. 0, 8 and 19 share the English one, so 8 and 19 show
    // the fallback for a language without its own text.
    const std::pair<int, const char*> cases[] = {
        {1, "重置后您之前的游戏数据会丢失。确定重置吗？"},
        {9, "これまでのデータは失われます。よろしいですか？"},
        {0, "Saved game data will be deleted. Is it ok?"},
        {19, "Saved game data will be deleted. Is it ok?"},
        {8, "Saved game data will be deleted. Is it ok?"},
    };
    for (auto [language, text] : cases) {
        SCOPED_TRACE(language);
        eng::Language::setCurrent(language);
        // The language is set before the scene is built. restart() also serves for the first
        // round, when there is no scene to drop yet.
        restart();
        EXPECT_FALSE(shown("reset_warning"));
        EXPECT_EQ(textOf("btn_reset_text"), text);
    }
}

TEST_F(MenuTest, ResetWithAWarningAsksFirst) {
    UiOptions ui;
    ui.resetWarning = true;
    writeUi(ui);
    writeRoom("s01", clickPanel());
    store().setString("EpcurrentScene", "s01");
    start();
    tap("btn_reset");
    EXPECT_TRUE(shown("reset_warning"));
    // Opening the warning must leave the progress alone: the saved room is still s01 and becomes
    // s00 only after the confirm button.
    EXPECT_EQ(saved("currentScene"), "s01");
    tap("btn_reset_cancel");
    EXPECT_FALSE(shown("reset_warning"));
    tap("btn_reset");
    tap("btn_reset_confirm");
    EXPECT_EQ(saved("currentScene"), "s00");
    // The running scene is looked at one frame after the confirming tap, when the start screen has
    // taken over.
    frames(1);
    EXPECT_NE(dynamic_cast<StartScene*>(eng::Stage::instance().getRunningScene()->getChildren().front()), nullptr);
}

TEST_F(MenuTest, FirstRunDialogueNeedsOneTapMoreThanItsLines) {
    UiOptions ui;
    ui.newbie = true;
    writeUi(ui);
    start(texts("[1,2,3,4]"));
    EXPECT_TRUE(shown("newbie_panel"));
    // The first line is visible before any tap, and the first tap shows it once more. Four taps
    // therefore end on "Four.", giving five entries for four lines, and the fifth tap closes the
    // panel and opens the help.
    std::vector<std::string> seen{textOf("dialogue_text")};
    for (int i = 0; i < 4; ++i) {
        tap("newbie_panel");
        seen.push_back(textOf("dialogue_text"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"One.", "One.", "Two.", "Three.", "Four."}));
    EXPECT_TRUE(shown("newbie_panel"));
    EXPECT_FALSE(shown("help_panel"));
    EXPECT_TRUE(store().getBool("EpkNewBieTag", true)) << "not finished yet";
    tap("newbie_panel");
    EXPECT_FALSE(shown("newbie_panel"));
    EXPECT_TRUE(shown("help_panel"));
    EXPECT_FALSE(store().getBool("EpkNewBieTag", true));
}

TEST_F(MenuTest, UnfinishedDialogueStartsOverNextTime) {
    UiOptions ui;
    ui.newbie = true;
    writeUi(ui);
    start(texts());
    tap("newbie_panel");
    tap("newbie_panel");
    // The first tap repeats "One." and the second moves on to "Two.", so the dialogue is left in
    // the middle when the game restarts.
    EXPECT_EQ(textOf("dialogue_text"), "Two.");
    restart(texts());
    EXPECT_TRUE(shown("newbie_panel"));
    EXPECT_EQ(textOf("dialogue_text"), "One.");
    // texts() passed no list, so this is the episode's default of three lines.
    EXPECT_EQ(episode()->getStartInfos()->str(), "[1,2,3]");
}

}  // namespace
}  // namespace roomtest
