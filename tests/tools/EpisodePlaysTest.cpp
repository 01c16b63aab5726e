// The solver's plays of Hanabi's and NewYear2019's mini-games, on the small scenes their episode tests
// play (tests/game/episodes/MiniGameScenes.h), in a session of the real game that runs the plays' driver
// commands as the solver runs them: each play must reach the mini-game's solved script, from a fresh
// game and from one the player has already played in.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Stage.h"
#include "game/episodes/MiniGameScenes.h"
#include "game/episodes/hanabi/Hanabi.h"
#include "game/room/MainScene.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/content/ContentFolder.h"
#include "tools/content/EpisodeData.h"
#include "tools/content/GameSession.h"
#include "tools/content/PuzzlePlays.h"

namespace {

namespace fs = std::filesystem;
using minigamescenes::kFishPrize;
using minigamescenes::kPicturePrize;

// A game of `episode` whose resources are a bare first room and the mini-game scenes of the episode
// tests (res/<episode>/), with the build tree's lobby; its data is the episode's own.
class MiniGamePlay : public ::testing::Test {
protected:
    void start(const std::string& episode) {
        const fs::path res = dir_.path() / "res" / episode;
        scenejson::writeScene(res, "s00.csb", scenejson::layer("s00").add(scenejson::panel("click_panel", 750, 1000)));
        scenejson::writeScene(res, "s06_p03_game.csb", minigamescenes::fishGame());
        scenejson::writeScene(res, "s09_p01_game.csb", minigamescenes::picturePuzzle());
        scenejson::writeScene(res, "s03_p08.csb", minigamescenes::turningFigure());
        fs::create_directory_symlink(fs::path(GLIM_BINARY_DIR) / "lobby", dir_.path() / "lobby");
        const tools::ContentFolder folder = tools::ContentFolder::read((fs::path(GLIM_SOURCE_DIR) / "content" / episode).string());
        session_ = std::make_unique<tools::GameSession>(episode, dir_.path().string(), tools::EpisodeData::of(folder),
                                                        std::set<std::string>{"s06_p03_game", "s09_p01_game", "s03_p08"});
        std::string error;
        ASSERT_TRUE(session_->start(error)) << error;
        command("tap Button_1");
        command("wait 0.2");
        ASSERT_NE(session_->episode(), nullptr) << "the episode did not start";
        for (int i = 0; i < 64 && visible("newbie_panel"); ++i) command("tap newbie_panel");
        if (visible("help_panel")) command("tap help_panel");
    }

    nlohmann::ordered_json command(const std::string& line) {
        auto answer = session_->run(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    static bool visible(const std::string& name) {
        eng::Node* running = eng::Stage::instance().getRunningScene();
        eng::Node* n = running ? running->findByName(name) : nullptr;
        return n && n->isVisibleInTree();
    }
    MainScene* episode() { return session_->episode(); }
    eng::Node* top() { return episode()->openTrees().back().first; }
    // The play of the mini-game open on top, as the solver asks for it.
    std::optional<std::vector<std::string>> playOf(const std::string& name, std::string& note) {
        EXPECT_EQ(episode()->openTrees().back().second, name);
        return tools::playMiniGame(*episode(), top(), name, note);
    }
    // Plays it; the number of its commands.
    std::size_t play(const std::string& name) {
        std::string note;
        const auto taps = playOf(name, note);
        EXPECT_TRUE(taps) << name << ": " << note;
        EXPECT_EQ(note, "");
        if (!taps) return 0;
        for (const std::string& t : *taps) command(t);
        return taps->size();
    }
    std::string bag() { return episode()->getBagItems()->str(); }

    tooltest::ScratchDir dir_{"glim-plays"};
    std::unique_ptr<tools::GameSession> session_;
};

// How many times `what` occurs in `text`.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(MiniGamePlay, TheFishGameIsRecolouredIntoTheWinningKindWithinItsMovesFromTheBoardAsItStands) {
    ASSERT_NO_FATAL_FAILURE(start("Hanabi"));
    ASSERT_TRUE(tools::hasMiniGamePlay("Hanabi", "s06_p03_game"));
    struct Case {
        const char* what;
        std::vector<std::string> before;  // taps by hand first, at fish centres (75 + 50 c, 257.5 + 87 r)
    };
    const Case cases[] = {
        {"a fresh board", {}},
        // the group of (12,3) turned to the kind of (11,4) beside it, a move; then the lone (3,0) selected
        {"a move spent and a group left selected", {"tap-at 675.0 518.5", "tap-at 625.0 605.5", "tap-at 225.0 257.5"}},
    };
    std::size_t prizes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        command("minigame s06_p03_game");
        auto* hanabi = dynamic_cast<Hanabi*>(episode());
        ASSERT_NE(hanabi, nullptr);
        for (const std::string& t : c.before) command(t);
        const int left = hanabi->getFishGameClickTime();
        EXPECT_EQ(left, Hanabi::kFishMoves - (c.before.empty() ? 0 : 1));
        const std::size_t taps = play("s06_p03_game");
        EXPECT_EQ(count(bag(), kFishPrize), ++prizes) << "the board's script gives the prize";
        EXPECT_LE(static_cast<int>(taps), 2 * left + 1) << "two taps a move, and a selected group let go first";
        for (FishBlock* f : hanabi->getAllFish()) EXPECT_EQ(f->kind, Hanabi::kFishWinningKind);
        std::string note;
        EXPECT_FALSE(playOf("s06_p03_game", note)) << "a won board offers no play";
        EXPECT_EQ(note, "");
        command("tap btn_close");  // the prize's preview
        command("tap btn_close");
    }
}

TEST_F(MiniGamePlay, AFishBoardThatNoMovesLeftCanWinGetsNoPlayAndANote) {
    ASSERT_NO_FATAL_FAILURE(start("Hanabi"));
    command("minigame s06_p03_game");
    auto* hanabi = dynamic_cast<Hanabi*>(episode());
    ASSERT_NE(hanabi, nullptr);
    hanabi->setFishGameClickTime(3);  // the fresh board needs six
    std::string note;
    EXPECT_FALSE(playOf("s06_p03_game", note));
    EXPECT_NE(note.find("within the 3 moves left"), std::string::npos) << "a soft-lock behind it is then not proven: " << note;
}

TEST_F(MiniGamePlay, TheSlidingPictureIsPutTogetherWhateverTheSeededShuffle) {
    ASSERT_NO_FATAL_FAILURE(start("Hanabi"));
    ASSERT_TRUE(tools::hasMiniGamePlay("Hanabi", "s09_p01_game"));
    for (int seed : {0, 7, 77}) {
        SCOPED_TRACE(seed);
        command("seed " + std::to_string(seed));
        command("minigame s09_p01_game");
        const std::size_t prizes = count(bag(), kPicturePrize);
        EXPECT_GE(play("s09_p01_game"), 3u) << "the shuffle starts apart: at least one drag";
        EXPECT_EQ(count(bag(), kPicturePrize), prizes + 1) << "the board's script gives the prize";
        command("tap btn_close");  // the prize's preview
        command("tap btn_close");
    }
}

TEST_F(MiniGamePlay, TheTurningFigureHasNothingToSolveAndSaysNoMoreThanThat) {
    ASSERT_NO_FATAL_FAILURE(start("NewYear2019"));
    EXPECT_TRUE(tools::hasMiniGamePlay("NewYear2019", "s03_p08")) << "else the solver notes a game it cannot play";
    command("minigame s03_p08");
    std::string note;
    EXPECT_FALSE(playOf("s03_p08", note));
    EXPECT_EQ(note, "") << "nothing to solve is no reason to doubt a soft-lock";
}

}  // namespace
