// The mini-game base (backdrop, close button, bindings) and the four-wheel click puzzle "fun_board".
#include <gtest/gtest.h>

#include "engine/services/AudioEngine.h"
#include "engine/ui/Panel.h"
#include "game/room/RoomFixture.h"

namespace roomtest {
namespace {

// Builds a complete "fun_board" file: backdrop, four wheels, four tap areas, a close button and
// the click_panel whose script is the reward. A test opens it with initMiniGame(), turns wheels
// through turn(), and reads the state back as a four-digit code from getTempPWD(), one digit per
// wheel, and as the wheels' angles.
class MiniGameTest : public RoomTest {
public:
    void SetUp() override {
        RoomTest::SetUp();
        writeRoom("s00", clickPanel());
        SceneNode board = room("fun_board");
        // The script on click_panel is what solving runs: it adds the requirement "solved" and
        // puts prize_i.png in the bag, so a second run would show as a second entry in both lists.
        board.add(image("scene_bg", 700, 900).pos(375, 600), panel("black_bg", 750, 1334).set("z", -1),
                  panel("click_panel", 50, 50).pos(0, 0).script(R"({"params":["solved"],"item":["prize_i.png"]})"));
        for (int w = 0; w < 4; ++w) board.add(image("click_img_round" + std::to_string(w)).pos(100 + 150 * w, 800));
        for (int r = 0; r < 4; ++r) board.add(panel("click_round" + std::to_string(r)).pos(50 + 150 * r, 400));
        board.add(button("btn_close").pos(650, 1000));
        write("fun_board.csb", board);
    }
    // The angle is read as it stands and not reduced, so a full turn reads 360 and not 0.
    float angle(int w) { return find("click_img_round" + std::to_string(w))->getRotation(); }
    // Taps an area and waits for the turn to end.
    void turn(int area, int times = 1) {
        for (int i = 0; i < times; ++i) {
            tap("click_round" + std::to_string(area));
            // 0.6 seconds are 18 frames, on top of the one that tap() runs. Without the wait the
            // angles would be read in mid-turn.
            advance(0.6);
        }
    }
};

TEST_F(MiniGameTest, OpeningPreparesTheBoardAndItsFrame) {
    MainScene* s = start();
    // Old data is planted so that the "{}" checked below proves that opening a board replaces it.
    s->setMiniGameData(JSONNode::parse(R"({"old":1})"));
    eng::Node* board = s->initMiniGame("fun_board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getParent(), s->getRoomNode());
    EXPECT_EQ(board->getContentSize(), s->getRoomNode()->getContentSize());
    EXPECT_EQ(s->getMiniGameData()->str(), "{}");
    // The start code 0123 and these angles give the step of each wheel: 60 degrees for wheel 1 (60
    // / 1), 45 for wheel 2 (90 / 2) and 30 for wheel 3 (90 / 3). A full turn is thus 6, 8 and 12
    // states.
    EXPECT_EQ((std::vector<float>{angle(0), angle(1), angle(2), angle(3)}), (std::vector<float>{0, 60, 90, 90}));
    EXPECT_EQ(s->getTempPWD(), "0123");
    auto* veil = static_cast<eng::Panel*>(find("black_bg", board));
    EXPECT_TRUE(veil->isTouchEnabled());
    EXPECT_EQ(veil->getOpacity(), 178);
    EXPECT_EQ(veil->getBackgroundColor(), eng::Color::black());
    EXPECT_TRUE(static_cast<eng::Widget*>(find("scene_bg", board))->isTouchEnabled());
}

TEST_F(MiniGameTest, EachAreaTurnsItsTwoWheels) {
    struct Case {
        int area;
        const char* code;
        std::vector<float> angles;
    };
    // Areas 0 and 1 both move wheels 1 and 2, area 2 moves 2 and 3, and area 3 moves 1 and 3. For
    // area 3, wheel 1 goes from 1 to 2 (60 to 120 degrees) and wheel 3 from 3 to 4 (90 to 120),
    // while wheel 2 stays at 90.
    const Case cases[] = {
        {0, "0233", {0, 120, 135, 90}},
        {1, "0233", {0, 120, 135, 90}},
        {2, "0134", {0, 60, 135, 120}},
        {3, "0224", {0, 120, 90, 120}},
    };
    MainScene* s = start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        s->changeScene("s00");  // a fresh board each time
        s->initMiniGame("fun_board");
        turn(c.area);
        EXPECT_EQ(s->getTempPWD(), c.code);
        EXPECT_EQ((std::vector<float>{angle(0), angle(1), angle(2), angle(3)}), c.angles);
    }
}

TEST_F(MiniGameTest, WheelComingRoundTurnsOnToAFullTurnAndTwelveStatesUseHexDigits) {
    MainScene* s = start();
    s->initMiniGame("fun_board");
    turn(0, 4);  // wheel 1: 1 -> 5
    EXPECT_EQ(angle(1), 300);
    turn(0);  // wheel 1: 5 -> 0
    // State 0 is reached at 360 degrees: the wheel keeps turning forwards instead of spinning back
    // from 300 to 0.
    EXPECT_EQ(angle(1), 360);
    EXPECT_EQ(s->getTempPWD().substr(0, 2), "00");
    turn(2, 7);  // wheel 3: 3 -> 10
    // Only the last digit is compared, because area 2 turns wheel 2 as well. State 10 is written
    // as 'a' and 11 as 'b', which keeps the code at one character per wheel; 11 steps of 30
    // degrees make the 330 below.
    EXPECT_EQ(s->getTempPWD()[3], 'a');
    turn(2);
    EXPECT_EQ(s->getTempPWD()[3], 'b');
    EXPECT_EQ(angle(3), 330);
}

TEST_F(MiniGameTest, TenTapsSolveThePuzzleOnce) {
    MainScene* s = start();
    s->initMiniGame("fun_board");
    effects();
    // Starting at 0123, this tap gives 0233. Five taps on area 2 take wheel 2 from 3 to 8, which
    // is 0, and wheel 3 from 3 to 8, giving 0208. Three on area 3 give 050b, still unsolved, and
    // the fourth brings wheels 1 and 3 round to 0 together.
    turn(0);
    turn(2, 5);
    turn(3, 3);
    EXPECT_EQ(s->getHadRequires()->str(), "[]");
    turn(3);
    EXPECT_EQ(s->getTempPWD(), "0000");
    EXPECT_EQ(s->getHadRequires()->str(), R"(["solved"])");
    EXPECT_EQ(bag(), R"(["prize_i.png"])");
    EXPECT_FALSE(static_cast<eng::Widget*>(find("click_panel"))->isTouchEnabled());
    auto played = effects();
    EXPECT_EQ(std::count(played.begin(), played.end(), "openqita.mp3"), 1);
}

TEST_F(MiniGameTest, QuickLastTapsStillSolveOnlyOnce) {
    MainScene* s = start();
    s->initMiniGame("fun_board");
    turn(0);
    turn(2, 5);
    turn(3, 2);
    // The code stands at 040a here. Both turns can end with the code already at 0000, so a check
    // made at the end of each turn could give the prize twice.
    tap("click_round3");  // the last two taps come before the first of them has finished turning
    tap("click_round3");
    advance(0.6);
    EXPECT_EQ(s->getTempPWD(), "0000");
    EXPECT_EQ(s->getHadRequires()->str(), R"(["solved"])");
    EXPECT_EQ(bag(), R"(["prize_i.png"])");
}

TEST_F(MiniGameTest, ClosingForgetsTheBoardAndClearsTheItemPopUp) {
    MainScene* s = start();
    s->initMiniGame("fun_board");
    turn(2);
    // The flag and the volume are set by hand to values that the close button of an ordinary
    // close-up would change. Here only the flag may be cleared.
    s->setItemPoping(true);
    eng::AudioEngine::active()->setMusicVolume(0.5f);
    effects();
    tap("btn_close");
    EXPECT_EQ(s->getRoomNode()->getChildrenCount(), 1u);
    EXPECT_FALSE(s->getItemPoping());
    EXPECT_TRUE(effects().empty()) << "no sound";
    EXPECT_FLOAT_EQ(eng::AudioEngine::active()->musicVolume(), 0.5f) << "and the music is left alone";
    s->initMiniGame("fun_board");
    // The earlier turn on area 2 had made the code 0134 and put wheel 2 at 135 degrees, so these
    // values show a board built anew.
    EXPECT_EQ(s->getTempPWD(), "0123");
    EXPECT_EQ(angle(2), 90);
}

TEST_F(MiniGameTest, MissingMiniGameDoesNothing) {
    MainScene* s = start();
    // Opening a board replaces both the data and the code, so recognisable values in them reveal a
    // reset that came before the file was found missing.
    s->setMiniGameData(JSONNode::parse(R"({"kept":true})"));
    s->setTempPWD("keep");
    EXPECT_EQ(s->initMiniGame("no_such_game"), nullptr);
    EXPECT_EQ(s->getMiniGameData()->str(), R"({"kept":true})");
    EXPECT_EQ(s->getTempPWD(), "keep");
    EXPECT_EQ(s->getRoomNode()->getChildrenCount(), 1u);
}

TEST_F(MiniGameTest, ScriptKeyOpensTheMiniGameThroughTheEpisode) {
    // Replaces the s00 written by SetUp. This must come before start(), which opens that room.
    writeRoom("s00", clickPanel().add(hotspot("board", R"({"minigame":["fun_board"]})")));
    auto* s = start();
    tap("board");
    EXPECT_EQ(s->miniGames, (std::vector<std::string>{"fun_board"}));
    EXPECT_EQ(s->topmostScene().second, "fun_board");
    EXPECT_EQ(s->getTempPWD(), "0123");
}

}  // namespace
}  // namespace roomtest
