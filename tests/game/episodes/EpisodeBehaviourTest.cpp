// What the episodes share, on small scenes of the test's own: the first room, the opening dialogue, the
// language of the texts, the scene texts, the ending dialogues with their colours and closing steps, and
// the closing-scene buttons with their one-second timer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Language.h"
#include "game/episodes/EpisodeFixture.h"
#include "game/room/MainScene.h"

namespace episodetest {
namespace {

// The loops below name only the exceptions to a shared rule. A name added here is therefore held
// to the common case at once: first room s00, opening [1,2,3], and English on a Korean device.
const char* const kSeven[] = {"School2019", "Sleepy2019", "NewYear2019", "Halloween", "Summer", "Hanabi", "LoveStory"};

// Reads the expected text straight from the episode's own table, without the language choice under
// test. A missing key gives an empty string, but the language must be a member of the table:
// value() throws on the null that [] yields for an unknown one.
std::string textIn(const std::string& episode, const std::string& language, const std::string& key) {
    eng::Retained<MainScene> data = glim::episodeStaticData(episode);
    return nlohmann::json::parse(data->getS_LocalStrings())[language].value(key, "");
}

using EpisodeBehaviourTest = EpisodeTest;

TEST_F(EpisodeBehaviourTest, HalloweenStartsInItsAnimatedRoomTheOthersInS00) {
    writeRoom("s00_LoopAction", clickPanel());
    for (const char* name : kSeven) {
        SCOPED_TRACE(name);
        freshStore();
        MainScene* m = startNamed(name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getS_UDName(), name);
        EXPECT_EQ(m->currentRoomName(), std::string(name) == "Halloween" ? "s00_LoopAction" : "s00");
    }
}

TEST_F(EpisodeBehaviourTest, OpeningDialogueLengths) {
    UiOptions ui;
    ui.newbie = true;
    writeUi(ui);
    for (const char* name : kSeven) {
        SCOPED_TRACE(name);
        freshStore();
        MainScene* m = startNamed(name);
        ASSERT_NE(m, nullptr);
        const std::string expected = std::string(name) == "Sleepy2019" ? "[1,2,3,4]" : std::string(name) == "Summer" ? "[1]" : "[1,2,3]";
        // The cap of ten taps turns a panel that never closes into a failed count instead of an
        // endless loop.
        EXPECT_EQ(m->getStartInfos()->str(), expected);
        // The player taps through it: the first line, then one tap per number, then the help page.
        int taps = 0;
        while (find("newbie_panel")->isVisible() && taps < 10) {
            tap("newbie_panel");
            ++taps;
        }
        // Commas plus one is how many numbers the list holds, and one more tap completes the
        // sequence. "[1]" takes 2 taps, "[1,2,3]" takes 4 and "[1,2,3,4]" takes 5.
        EXPECT_EQ(taps, std::count(expected.begin(), expected.end(), ',') + 2);
    }
}

TEST_F(EpisodeBehaviourTest, KoreanDevicesReadSummerInKoreanAndTheOthersInEnglish) {
    eng::Language::setCurrent(8);
    for (const char* name : kSeven) {
        SCOPED_TRACE(name);
        startNamed(name);
        const std::string language = std::string(name) == "Summer" ? "8" : "0";
        EXPECT_EQ(localized("info1"), textIn(name, language, "info1"));
        // textIn gives an empty string for a missing key, so without this check two empty texts
        // would pass as a match.
        EXPECT_FALSE(localized("info1").empty());
    }
    // If both tables held the same text, the Summer pass above could not tell Korean from the
    // English fallback.
    EXPECT_NE(textIn("Summer", "8", "info1"), textIn("Summer", "0", "info1"));
}

TEST_F(EpisodeBehaviourTest, SceneTextsShowTheirLine) {
    struct Case {
        const char* episode;
        const char* scene;
        const char* widget;
        const char* key;
        bool closeUp;
    };
    // Widget names do not always follow the scene they stand in: s00_p01 holds s00_p03_hint. The
    // scene and the widget are therefore listed separately.
    const Case cases[] = {
        {"Hanabi", "s00", "s00_tips", "info2", false},       // a single blank
        {"Summer", "s00", "s00_tips", "info2", false},       // no such key: emptied
        {"School2019", "s00_p01", "s00_p03_hint", "info6", true},
        {"School2019", "s02_p05", "s02_p05_hint", "info5", true},
        {"LoveStory", "s00_p01", "s00_p03_hint", "info4", true},
        {"NewYear2019", "s00_p03", "s00_p03_hint", "info5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.episode) + " " + c.scene);
        freshStore();
        // The label starts with a text that no expected value equals, so a match proves that the
        // episode replaced it.
        writeRoom(c.scene, text(c.widget, "from the scene file").pos(375, 600));
        MainScene* m = startNamed(c.episode);
        // Close-ups open through popNode and rooms through changeScene. The widget is then looked
        // up under the returned root only.
        eng::Node* root = c.closeUp ? m->popNode(c.scene) : m->changeScene(c.scene);
        ASSERT_NE(root, nullptr);
        auto* t = dynamic_cast<eng::Text*>(find(c.widget, root));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getString(), textIn(c.episode, "0", c.key));
    }
    // These two pin down the blank cases of the table above, where a mistyped key would otherwise
    // also read as empty: Summer really expects "", Hanabi a single space.
    EXPECT_EQ(textIn("Summer", "0", "info2"), "");
    EXPECT_EQ(textIn("Hanabi", "0", "info2"), " ");
}

// An ending scene with a two-second animation, its dialogue panel and the nodes its closing step shows.
void writeEnding(EpisodeTest& t, const std::string& scene, const std::string& panel, const std::string& line) {
    // One file serves all four episodes: it carries both exit panels, the open image and the
    // arrow, and each episode's closing step touches only its own. The exits and the image start
    // hidden and the arrow starts visible, so a later change comes from the script. The 60 frames
    // at 30 per second make the two seconds that the taps are timed against.
    t.write(scene + ".csb",
            room(scene).add(image("bg", 750, 1000).pos(375, 600).timelineId(1),
                            SceneNode("Panel", panel).size(750, 300).pos(0, 0).touch(true).add(
                                text(line).areaSize(600, 200).pos(375, 150)),
                            SceneNode("Panel", "s00_p03_to_s05").size(100, 100).pos(600, 700).visible(false),
                            SceneNode("Panel", "to_s05").size(100, 100).pos(600, 700).visible(false),
                            image("s00_p03_open").pos(375, 700).visible(false),
                            image("s05_arrow").pos(100, 700)),
            timeline(60, 30, {{"all", 0, 60}}, rotationTrack(1, 60, 0, 5)));
}

TEST_F(EpisodeBehaviourTest, EndingDialoguesWaitForTheirAnimationThenShowTheirLinesAndClose) {
    struct Case {
        const char* episode;
        const char* scene;
        const char* panel;
        const char* line;
        const char* first;
        const char* second;
        eng::Color secondColour;
    };
    const Case cases[] = {
        {"Halloween", "s00_p03_over", "s05_dialog_panel", "s05_dialog", "info6", "info7", kYellow},
        {"NewYear2019", "s00_p03_over", "s05_dialog_panel", "s05_dialog", "info6", "info7", kYellow},
        {"LoveStory", "s00_p01_over", "s05_dialog_panel", "s05_dialog", "info5", "info6", kYellow},
        {"School2019", "s02_garden_p03_over", "end_dialog_panel", "end_dialog", "info7", "info8", kWhite},
    };
    // School2019's closing step changes to this room, so its file has to be there before the loop
    // reaches that case.
    writeRoom("UI_End", clickPanel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.episode);
        freshStore();
        writeEnding(*this, c.scene, c.panel, c.line);
        MainScene* m = startNamed(c.episode);
        eng::Node* root = m->changeScene(c.scene);
        ASSERT_NE(root, nullptr);
        eng::Text* line = textNode(c.line);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getString(), localized(c.first));
        EXPECT_EQ(line->getTextColor(), kYellow);

        // The taps come at 0 and 1.5 seconds, both inside the two-second animation. Another 0.6
        // brings the clock to 2.1, and the next tap is the first one that counts.
        tap(c.panel);  // the animation still runs
        advance(1.5);
        tap(c.panel);
        EXPECT_EQ(line->getString(), localized(c.first)) << "taps during the animation do nothing";
        advance(0.6);
        tap(c.panel);
        EXPECT_EQ(line->getString(), localized(c.second));
        EXPECT_EQ(line->getTextColor(), c.secondColour);

        tap(c.panel);  // the closing step
        // A std::string makes the comparisons below compare text; == on the const char* would
        // compare addresses.
        const std::string episode = c.episode;
        if (episode == "Halloween" || episode == "NewYear2019") {
            EXPECT_TRUE(find("s00_p03_to_s05", root)->isVisible());
            EXPECT_TRUE(find("s00_p03_open", root)->isVisible());
            // The same 0.6 seconds in which the other two episodes' panels go away, so a panel
            // still visible here was not merely caught before its fade.
            advance(0.6);
            EXPECT_TRUE(find(c.panel, root)->isVisible()) << "the dialogue panel stays";
        } else if (episode == "LoveStory") {
            EXPECT_TRUE(find("to_s05", root)->isVisible());
            EXPECT_TRUE(find("s00_p03_open", root)->isVisible());
            // The arrow is still visible right after the tap and goes only during the wait,
            // together with the panel.
            EXPECT_TRUE(find("s05_arrow", root)->isVisible());
            advance(0.6);
            EXPECT_FALSE(find(c.panel, root)->isVisible());
            EXPECT_FALSE(find("s05_arrow", root)->isVisible());
        } else {
            EXPECT_EQ(m->currentRoomName(), c.scene) << "the panel fades out first";
            advance(0.6);
            EXPECT_EQ(m->currentRoomName(), "UI_End");
        }
        // The default 0 makes an unwritten key and a stored 0 read alike; any other value means
        // the dialogue saved progress.
        EXPECT_EQ(store().getInt(episode + "game_state", 0), 0) << "the dialogue writes no play state";
    }
}

TEST_F(EpisodeBehaviourTest, ClosingButtonsAppearOneSecondAfterTheClosingSceneLoadsAndCallTheBridgeOncePerTap) {
    struct Case {
        const char* episode;
        const char* scene;
        bool finishes;
    };
    const Case cases[] = {
        {"Halloween", "s05", true}, {"NewYear2019", "s05", true}, {"Hanabi", "s21", false},
        {"Summer", "s05", false}, {"LoveStory", "s05", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.episode);
        freshStore();
        // All three buttons are written hidden for every episode, so one that is visible later was
        // shown by the episode's script.
        writeRoom(c.scene, button("btn_review").pos(200, 800).visible(false),
                  button("btn_moregame").pos(550, 800).visible(false), button("pop_funboard").pos(375, 500).visible(false));
        MainScene* m = startNamed(c.episode);
        eng::Node* root = m->changeScene(c.scene);
        ASSERT_NE(root, nullptr);
        // The state is checked before any time passes: the episodes that finish here store 4 on
        // loading the scene, not when the timer fires.
        EXPECT_EQ(store().getInt(std::string(c.episode) + "game_state", 0), c.finishes ? 4 : 0);
        // 0.9 and then 1.1 seconds in total bracket the one-second mark from both sides.
        advance(0.9);
        EXPECT_FALSE(find("btn_review", root)->isVisible());
        EXPECT_FALSE(find("btn_moregame", root)->isVisible());
        advance(0.2);
        EXPECT_TRUE(find("btn_review", root)->isVisible());
        EXPECT_TRUE(find("btn_moregame", root)->isVisible());
        EXPECT_EQ(find("pop_funboard", root)->isVisible(), std::string(c.episode) == "LoveStory");
        // Reading the calls also empties the list. This read drops whatever starting the episode
        // and loading the scene left there, and the later ones then see one call per tap.
        bridgeCalls();
        tap("btn_review", root);
        EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"gotoComment"});
        tap("btn_moregame", root);
        EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"showMoreGame"});
    }
}

TEST_F(EpisodeBehaviourTest, LeavingTheClosingSceneWithinTheSecondIsSafe) {
    writeRoom("s05", button("btn_review").pos(200, 800).visible(false), button("btn_moregame").pos(550, 800).visible(false));
    MainScene* m = startNamed("Summer");
    // The button is retained because its scene is replaced on the next line, and the check at the
    // end still has to read it.
    eng::Retained<eng::Node> left(find("btn_review", m->changeScene("s05")));
    m->changeScene("s00");
    advance(1.2);
    EXPECT_EQ(m->currentRoomName(), "s00");
    EXPECT_FALSE(left->isVisible()) << "the timer shows nothing of a scene the player has left";
}

TEST_F(EpisodeBehaviourTest, LoveStorysPuzzleBoardButtonOpensTheClickPuzzle) {
    writeRoom("s05", button("btn_review").pos(200, 800).visible(false), button("btn_moregame").pos(550, 800).visible(false),
              button("pop_funboard").pos(375, 500).visible(false));
    SceneNode board = room("fun_board");
    // The text starts visible and the animation panel hidden, the reverse of what is expected
    // after opening, so the file alone cannot satisfy the checks.
    board.add(panel("click_panel", 50, 50).pos(0, 0), text("fun_board_text", "tap the wheels").pos(375, 300),
              panel("anim_panel", 100, 100).pos(500, 300).visible(false), button("btn_close").pos(650, 1000));
    // Four wheels, click_img_round0 to click_img_round3, at x 100, 250, 400 and 550. The puzzle's
    // "0123" below has one digit for each.
    for (int w = 0; w < 4; ++w) board.add(image("click_img_round" + std::to_string(w)).pos(100 + 150 * w, 800));
    write("fun_board.csb", board);
    MainScene* m = startNamed("LoveStory");
    eng::Node* root = m->changeScene("s05");
    advance(1.1);
    tap("pop_funboard", root);
    EXPECT_EQ(m->topmostScene().second, "fun_board");
    EXPECT_EQ(m->getTempPWD(), "0123") << "the base's four-wheel puzzle is set up";
    // The button's script also records the board's look: its text hidden, its animation panel shown,
    // from this opening on.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        // The board is fetched anew on each pass, since the one from the pass before has been
        // closed.
        eng::Node* open = m->topmostScene().first;
        ASSERT_EQ(m->topmostScene().second, "fun_board");
        EXPECT_FALSE(find("fun_board_text", open)->isVisible());
        EXPECT_TRUE(find("anim_panel", open)->isVisible());
        tap("btn_close", open);
        // Opens the board again without the button, so the second pass shows that the look was
        // recorded and not just applied to the first board.
        m->initMiniGame("fun_board");
    }
}

}  // namespace
}  // namespace episodetest
