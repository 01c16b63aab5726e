// Hanabi's two mini-games on small scenes of the test's own, played through real touches and frames: the
// fish colouring game "s06_p03_game" (the flood fill, also along the board's edges, the neighbour rule,
// the moves and their dots, the rebuild, the win and the reset) and the sliding picture "s09_p01_game"
// (the seeded shuffle, drag and swap, the snap, the solution, closing and restarting mid-game).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/platform/RandomSource.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/episodes/EpisodeFixture.h"
#include "game/episodes/MiniGameScenes.h"
#include "game/episodes/hanabi/Hanabi.h"

namespace episodetest {
namespace {

using Cell = std::pair<int, int>;  // column, row
using Cells = std::set<Cell>;

using minigamescenes::kFishPrize;
using minigamescenes::kPicturePrize;

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class FishGameTest : public EpisodeTest {
public:
    void SetUp() override {
        EpisodeTest::SetUp();
        loadFrames(minigamescenes::fishFrames());
        write("s06_p03_game.csb", minigamescenes::fishGame());
    }
    Hanabi* open() {
        Hanabi* h = startEpisode<Hanabi>();
        h->initMiniGame("s06_p03_game");
        return h;
    }
    Hanabi* hanabi() { return dynamic_cast<Hanabi*>(episode()); }
    FishBlock* fish(Cell cell) {
        for (FishBlock* f : hanabi()->getAllFish())
            if (f->getPos() == eng::Vec2(static_cast<float>(cell.first), static_cast<float>(cell.second))) return f;
        ADD_FAILURE() << "no fish at " << cell.first << "," << cell.second;
        return nullptr;
    }
    void tapFish(Cell cell) { tap(fish(cell)); }
    Cells selected() {
        Cells out;
        for (FishBlock* f : hanabi()->getAllFish())
            if (f->getState()) out.insert({static_cast<int>(f->getPos().x), static_cast<int>(f->getPos().y)});
        return out;
    }
    // The dots as the player sees them: true for a move still left.
    std::vector<bool> dots() {
        std::vector<bool> out;
        for (eng::Node* n : find("life_panel")->getChildren())
            out.push_back(dynamic_cast<eng::ImageView*>(n)->getPictureName() == "img/game_fish_dot_1.png");
        return out;
    }
    static std::vector<bool> dotsLeft(int n) {
        std::vector<bool> out(8, false);
        std::fill(out.begin(), out.begin() + n, true);
        return out;
    }
    // The fish's picture says its kind and whether it is selected.
    void expectLook(Cell cell, int kind, bool selected) {
        FishBlock* f = fish(cell);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->kind, kind) << cell.first << "," << cell.second;
        EXPECT_EQ(f->getBackgroundImageName(), FishBlock::pictureName(kind, selected)) << cell.first << "," << cell.second;
    }
    // One move as a player makes it: select the group of `group`, then tap the fish beside it.
    void move(Cell group, Cell beside) {
        tapFish(group);
        tapFish(beside);
    }
};

TEST_F(FishGameTest, TheBoardHas37FishInAHexagonWithEightMoves) {
    Hanabi* h = open();
    ASSERT_EQ(h->getAllFish().size(), 37u);
    EXPECT_EQ(find("game_panel")->getChildrenCount(), 37u);
    int threes = 0;
    for (FishBlock* f : h->getAllFish()) {
        const int c = static_cast<int>(f->getPos().x), r = static_cast<int>(f->getPos().y);
        EXPECT_EQ((c + r) % 2, 1) << "fish lie on the cells whose row + column is odd";
        EXPECT_EQ(f->getPosition(), eng::Vec2(50.0f * c, 87.0f * r));
        EXPECT_EQ(f->getContentSize(), eng::Size(100, 115));
        EXPECT_FALSE(f->getState());
        threes += f->kind == 3;
    }
    EXPECT_EQ(threes, 11);
    expectLook({0, 3}, 5, false);
    expectLook({12, 3}, 2, false);
    expectLook({3, 0}, 1, false);
    expectLook({9, 6}, 5, false);
    EXPECT_EQ(h->getFishSelectedType(), -1);
    EXPECT_EQ(h->getFishGameClickTime(), 8);
    EXPECT_EQ(dots(), dotsLeft(8));
}

TEST_F(FishGameTest, TheFirstTapSelectsTheWholeConnectedGroupOfItsKindForFree) {
    struct Case {
        const char* where;
        Cell tapped;
        int kind;
        Cells group;
    };
    const Case cases[] = {
        {"left edge", {0, 3}, 5, {{0, 3}, {1, 2}}},
        // (10,5) is of kind 2 too, two rows straight below (10,3): not a neighbour on the honeycomb.
        {"right edge", {12, 3}, 2, {{12, 3}, {11, 2}, {10, 3}}},
        {"top edge", {3, 6}, 3, {{3, 6}, {2, 5}}},
        {"bottom corner, alone", {3, 0}, 1, {{3, 0}}},
        {"bottom edge", {9, 0}, 1, {{9, 0}, {10, 1}}},
        {"middle, a long chain", {8, 1}, 3, {{8, 1}, {6, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Hanabi* h = open();
        tapFish(c.tapped);
        EXPECT_EQ(selected(), c.group);
        EXPECT_EQ(h->getSelectedFish().size(), c.group.size());
        EXPECT_EQ(h->getSelectedFish().at(0), fish(c.tapped)) << "the tapped fish comes first";
        for (const Cell& cell : c.group) expectLook(cell, c.kind, true);
        EXPECT_EQ(h->getFishSelectedType(), c.kind);
        EXPECT_EQ(h->getFishGameClickTime(), 8);
        EXPECT_EQ(dots(), dotsLeft(8));
    }
}

TEST_F(FishGameTest, ATapBesideTheGroupRecoloursItForAMoveTheGroupItselfAndFarFishAreFree) {
    Hanabi* h = open();
    tapFish({12, 3});
    tapFish({3, 0});  // touches nothing of the group: a new selection, free
    EXPECT_EQ(selected(), Cells({{3, 0}}));
    expectLook({12, 3}, 2, false);
    EXPECT_EQ(h->getFishGameClickTime(), 8);

    tapFish({3, 0});  // the group itself: let go, free, unchanged
    EXPECT_EQ(selected(), Cells());
    EXPECT_EQ(h->getFishSelectedType(), -1);
    expectLook({3, 0}, 1, false);
    EXPECT_EQ(h->getFishGameClickTime(), 8);

    tapFish({12, 3});
    tapFish({11, 4});  // kind 3, beside (12,3) and (10,3)
    for (const Cell& cell : {Cell{12, 3}, Cell{11, 2}, Cell{10, 3}}) expectLook(cell, 3, false);
    expectLook({11, 4}, 3, false);
    expectLook({10, 5}, 2, false);  // only the group changes
    EXPECT_EQ(selected(), Cells());
    EXPECT_EQ(h->getFishSelectedType(), -1);
    EXPECT_EQ(h->getFishGameClickTime(), 7);
    EXPECT_EQ(dots(), dotsLeft(7));

    // The recoloured group has joined the kind-3 fish around it.
    tapFish({12, 3});
    EXPECT_EQ(selected(), Cells({{12, 3}, {11, 2}, {10, 3}, {11, 4}, {9, 4}, {8, 5}, {6, 5}}));
}

TEST_F(FishGameTest, TheEighthMoveWithoutAWinBuildsTheBoardAgain) {
    Hanabi* h = open();
    // Each move turns the group of (3,0) to the kind of a fish beside it that is neither of the group's
    // kind nor 3, so no move can win.
    for (int m = 1; m <= 8; ++m) {
        SCOPED_TRACE(m);
        tapFish({3, 0});
        const Cells group = selected();
        const int kind = h->getFishSelectedType();
        FishBlock* beside = nullptr;
        for (FishBlock* f : h->getAllFish()) {
            if (f->getState() || f->kind == kind || f->kind == 3) continue;
            for (FishBlock* g : h->getSelectedFish())
                if (Hanabi::fishTouch(f, g)) beside = f;
        }
        ASSERT_NE(beside, nullptr);
        std::vector<FishBlock*> before = h->getAllFish().snapshot();
        tap(beside);
        if (m < 8) {
            EXPECT_EQ(h->getFishGameClickTime(), 8 - m);
            EXPECT_EQ(dots(), dotsLeft(8 - m));
            EXPECT_EQ(fish({3, 0})->kind, beside->kind);
            EXPECT_EQ(h->getAllFish().snapshot(), before) << "the same board";
        } else {
            EXPECT_NE(h->getAllFish().snapshot(), before) << "a new board";
        }
    }
    EXPECT_EQ(h->getFishGameClickTime(), 8);
    EXPECT_EQ(dots(), dotsLeft(8));
    EXPECT_EQ(find("game_panel")->getChildrenCount(), 37u);
    expectLook({3, 0}, 1, false);
    expectLook({4, 1}, 4, false);
    EXPECT_EQ(h->getFishSelectedType(), -1);
    EXPECT_EQ(selected(), Cells());
    EXPECT_EQ(bag().find(kFishPrize), std::string::npos);
}

// Seven moves that turn all 37 fish to kind 3.
const std::vector<std::pair<Cell, Cell>> kWinningMoves = {
    {{7, 2}, {5, 2}}, {{9, 0}, {8, 1}}, {{9, 0}, {7, 0}}, {{7, 0}, {5, 0}},
    {{5, 0}, {3, 0}}, {{3, 0}, {6, 3}}, {{3, 0}, {3, 6}}};

TEST_F(FishGameTest, TheWinningMoveRunsTheBoardsScriptOnceAndTheBoardTakesNoMoreTaps) {
    struct Case {
        const char* what;
        std::vector<std::pair<Cell, Cell>> moves;
    };
    std::vector<std::pair<Cell, Cell>> onTheLastMove = kWinningMoves;
    // A wasted first move, after which the same seven still win: on the eighth, the last one allowed.
    onTheLastMove.insert(onTheLastMove.begin(), {{1, 2}, {2, 3}});
    const Case cases[] = {{"in seven moves", kWinningMoves}, {"on the eighth move", onTheLastMove}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshStore();
        restartEpisode<Hanabi>();
        Hanabi* h = hanabi();
        h->initMiniGame("s06_p03_game");
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            EXPECT_EQ(bag().find(kFishPrize), std::string::npos) << "won before move " << i + 1;
            move(c.moves[i].first, c.moves[i].second);
        }
        EXPECT_EQ(count(bag(), kFishPrize), 1u);
        EXPECT_FALSE(dynamic_cast<eng::Widget*>(find("game_panel"))->isTouchEnabled());
        EXPECT_EQ(h->getFishGameClickTime(), 8 - static_cast<int>(c.moves.size()));
        for (FishBlock* f : h->getAllFish()) EXPECT_EQ(f->kind, 3);
        std::vector<FishBlock*> board = h->getAllFish().snapshot();

        // Taps on the won board: no selection, and no second run of the script.
        tapFish({0, 3});
        tapFish({0, 3});
        EXPECT_EQ(selected(), Cells());
        EXPECT_EQ(h->getFishSelectedType(), -1);
        EXPECT_EQ(count(bag(), kFishPrize), 1u);
        EXPECT_EQ(h->getAllFish().snapshot(), board) << "not rebuilt, even with no moves left";
    }
}

TEST_F(FishGameTest, TheResetButtonClosingAndARestartInTheMiddleAllStartAFreshBoard) {
    enum class Way { ResetButton, CloseAndReopen, Restart };
    for (Way way : {Way::ResetButton, Way::CloseAndReopen, Way::Restart}) {
        SCOPED_TRACE(static_cast<int>(way));
        freshStore();
        restartEpisode<Hanabi>();
        hanabi()->initMiniGame("s06_p03_game");
        move({12, 3}, {11, 4});
        move({0, 3}, {2, 3});
        tapFish({3, 0});
        ASSERT_EQ(hanabi()->getFishGameClickTime(), 6);
        ASSERT_EQ(hanabi()->getFishSelectedType(), 1);
        if (way == Way::ResetButton) {
            tap("reset_btn");
        } else if (way == Way::CloseAndReopen) {
            tap("btn_close");
            EXPECT_EQ(find("game_panel"), nullptr);
            hanabi()->initMiniGame("s06_p03_game");
        } else {
            restartEpisode<Hanabi>();
            hanabi()->initMiniGame("s06_p03_game");
        }
        Hanabi* h = hanabi();
        EXPECT_EQ(h->getFishGameClickTime(), 8);
        EXPECT_EQ(dots(), dotsLeft(8));
        EXPECT_EQ(h->getFishSelectedType(), -1);
        EXPECT_EQ(selected(), Cells());
        EXPECT_EQ(h->getAllFish().size(), 37u);
        EXPECT_EQ(find("game_panel")->getChildrenCount(), 37u);
        expectLook({12, 3}, 2, false);
        expectLook({0, 3}, 5, false);
        // The fresh board plays: a move costs one of its eight.
        move({12, 3}, {11, 4});
        EXPECT_EQ(h->getFishGameClickTime(), 7);
    }
}

// ---- the sliding picture ------------------------------------------------------------------------------

class PicturePuzzleTest : public EpisodeTest {
public:
    void SetUp() override {
        EpisodeTest::SetUp();
        loadFrames(minigamescenes::pictureFrames());
        write("s09_p01_game.csb", minigamescenes::picturePuzzle());
    }
    void TearDown() override {
        eng::RandomSource::reseedFromSystem();
        EpisodeTest::TearDown();
    }
    Hanabi* open(std::uint64_t seed) {
        eng::RandomSource::seed(seed);
        Hanabi* h = startEpisode<Hanabi>();
        h->initMiniGame("s09_p01_game");
        return h;
    }
    eng::Panel* board() { return dynamic_cast<eng::Panel*>(find("game_panel")); }
    std::vector<MiniGameBlock*> blocks() {
        std::vector<MiniGameBlock*> out;
        for (eng::Node* n : board()->getChildren())
            if (auto* b = dynamic_cast<MiniGameBlock*>(n)) out.push_back(b);
        return out;
    }
    MiniGameBlock* block(const std::string& name) {
        for (MiniGameBlock* b : blocks())
            if (b->getBlockName() == name) return b;
        ADD_FAILURE() << "no block " << name;
        return nullptr;
    }
    MiniGameBlock* blockIn(const std::string& cell) {
        for (MiniGameBlock* b : blocks())
            if (b->getPlacedName() == cell) return b;
        return nullptr;
    }
    // The centre of a cell ("21": column 2, row 1), in the board and in the world.
    static eng::Vec2 cellCentre(const std::string& cell) {
        return {((cell[0] - '0') + 0.5f) * 250, ((cell[1] - '0') + 0.5f) * 250};
    }
    eng::Vec2 world(eng::Vec2 onBoard) { return board()->convertToWorldSpace(onBoard); }
    // Which block is in which cell: block name by placed name.
    std::map<std::string, std::string> layout() {
        std::map<std::string, std::string> out;
        for (MiniGameBlock* b : blocks()) out[b->getPlacedName()] = b->getBlockName();
        return out;
    }
    // A finger (its own touch id, apart from the fixture's taps) put on the block's centre.
    void press(MiniGameBlock* b) { finger(centreOf(b), eng::TouchPhase::Began); }
    void finger(eng::Vec2 at, eng::TouchPhase phase) { eng::TouchDispatcher::shared().dispatchWorld(2, at, phase); }
    // Put on the block, moved in `steps` even steps to a board point, lifted there; then a frame.
    void drag(MiniGameBlock* b, eng::Vec2 toOnBoard, int steps = 8) {
        const eng::Vec2 from = centreOf(b), to = world(toOnBoard);
        finger(from, eng::TouchPhase::Began);
        for (int i = 1; i <= steps; ++i) finger(from + (to - from) * (static_cast<float>(i) / steps), eng::TouchPhase::Moved);
        finger(to, eng::TouchPhase::Ended);
        frames(1);
    }
    // Drags blocks home one by one until the picture is whole; returns the drags it took.
    int solve() {
        int drags = 0;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) {
                const std::string cell = std::to_string(c) + std::to_string(r);
                MiniGameBlock* b = block(cell);
                if (!b || b->getPlacedName() == cell) continue;
                // One quick flick straight onto the cell, so no block on the way is passed over.
                drag(b, cellCentre(cell), 1);
                ++drags;
            }
        return drags;
    }
};

TEST_F(PicturePuzzleTest, NineBlocksStartShuffledByTheSeededSourceEachCentredInItsCell) {
    for (std::uint64_t seed : {1u, 2u, 77u}) {
        SCOPED_TRACE(seed);
        // The shuffle the puzzle must make from this seed: the cells listed column by column, each
        // position from 1 to 8 exchanged with a random one at or before it.
        eng::RandomSource::seed(seed);
        std::vector<std::string> cells;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) cells.push_back(std::to_string(x) + std::to_string(y));
        for (int p = 1; p < 9; ++p) std::swap(cells[p], cells[eng::RandomSource::uniform(0, p)]);

        freshStore();
        Hanabi* h = restartEpisode<Hanabi>();
        eng::RandomSource::seed(seed);
        h->initMiniGame("s09_p01_game");
        ASSERT_EQ(blocks().size(), 9u);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                // Block "yx" (its home: column y, row x) takes the cell at position x + 3y.
                MiniGameBlock* b = block(std::to_string(y) + std::to_string(x));
                ASSERT_NE(b, nullptr);
                const std::string cell = cells[x + 3 * y];
                EXPECT_EQ(b->getPlacedName(), cell);
                EXPECT_EQ(b->getPosition(), cellCentre(cell));
                EXPECT_EQ(b->getOriginPos(), cellCentre(cell));
                EXPECT_EQ(b->getGamePanel(), board());
                EXPECT_EQ(b->getContentSize(), eng::Size(265, 265));
                EXPECT_NEAR(b->getWorldRect().size.width, 250, 0.01);
                auto* picture = dynamic_cast<eng::ImageView*>(b->getChildren().at(0));
                ASSERT_NE(picture, nullptr);
                EXPECT_EQ(picture->getPictureName(), "img/items/puzzle_a_" + b->getBlockName() + ".png");
            }
    }
}

TEST_F(PicturePuzzleTest, ADraggedBlockFollowsTheFingerSwapsWithABlockItComesNearAndSnapsOnRelease) {
    open(3);
    const std::map<std::string, std::string> start = layout();
    MiniGameBlock* a = blockIn("00");
    MiniGameBlock* b = blockIn("10");
    ASSERT_TRUE(a && b);

    // Part of the way: 100 from b's centre is near enough, and b moves into a's cell at once.
    press(a);
    finger(world({375 - 100, 125}), eng::TouchPhase::Moved);
    EXPECT_EQ(a->getPosition(), eng::Vec2(275, 125)) << "the block follows the finger";
    EXPECT_EQ(b->getPosition(), cellCentre("00"));
    EXPECT_EQ(b->getOriginPos(), cellCentre("00"));
    EXPECT_EQ(b->getPlacedName(), "00");
    EXPECT_EQ(a->getOriginPos(), cellCentre("10"));
    EXPECT_EQ(a->getPlacedName(), "10");
    finger(world({300, 140}), eng::TouchPhase::Moved);
    EXPECT_EQ(a->getPosition(), eng::Vec2(300, 140));
    finger(world({300, 140}), eng::TouchPhase::Ended);
    EXPECT_EQ(a->getPosition(), cellCentre("10")) << "released, it snaps into the freed cell";
    std::map<std::string, std::string> swapped = start;
    std::swap(swapped["00"], swapped["10"]);
    EXPECT_EQ(layout(), swapped);

    // Not near enough: the corner where four cells meet is 177 from each centre; the block goes home.
    drag(a, {250, 250});
    EXPECT_EQ(layout(), swapped);
    EXPECT_EQ(a->getPosition(), cellCentre("10"));

    // A long drag passes over a block on the way: each moves back one cell.
    MiniGameBlock* c = blockIn("20");
    drag(blockIn("00"), cellCentre("20"));
    EXPECT_EQ(layout().at("20"), swapped.at("00"));
    EXPECT_EQ(layout().at("00"), swapped.at("10"));
    EXPECT_EQ(layout().at("10"), swapped.at("20"));
    EXPECT_EQ(c->getPosition(), cellCentre("10"));
    EXPECT_EQ(bag().find(kPicturePrize), std::string::npos);
}

TEST_F(PicturePuzzleTest, TheLastBlockHomeRunsThePuzzlesScriptOnceAndTheBlocksThenStayPut) {
    open(5);
    ASSERT_NE(layout().begin()->first, layout().begin()->second) << "the seed gives a shuffled start";
    EXPECT_GT(solve(), 1);
    EXPECT_EQ(count(bag(), kPicturePrize), 1u);
    EXPECT_FALSE(board()->isTouchEnabled());
    for (MiniGameBlock* b : blocks()) EXPECT_EQ(b->getPosition(), cellCentre(b->getBlockName()));

    const std::map<std::string, std::string> whole = layout();
    drag(blockIn("00"), cellCentre("10"));
    EXPECT_EQ(layout(), whole);
    EXPECT_EQ(blockIn("00")->getPosition(), cellCentre("00"));
    drag(blockIn("11"), cellCentre("11"));
    EXPECT_EQ(count(bag(), kPicturePrize), 1u);
}

TEST_F(PicturePuzzleTest, AShuffleThatStartsWholeIsSolvedByTheFirstTouch) {
    // Find a seed whose shuffle leaves every block at home (one in 9! orders).
    std::uint64_t seed = 0;
    for (std::uint64_t s = 1; s < 20000000 && !seed; ++s) {
        eng::RandomSource::seed(s);
        bool identity = true;
        for (int p = 1; p < 9; ++p) identity = eng::RandomSource::uniform(0, p) == p && identity;
        if (identity) seed = s;
    }
    ASSERT_NE(seed, 0u);
    open(seed);
    for (MiniGameBlock* b : blocks()) EXPECT_EQ(b->getPlacedName(), b->getBlockName());
    EXPECT_EQ(bag().find(kPicturePrize), std::string::npos) << "nothing runs before the player touches it";
    tap(blockIn("11"));
    EXPECT_EQ(count(bag(), kPicturePrize), 1u);
}

TEST_F(PicturePuzzleTest, ReopeningOrRestartingInTheMiddleShufflesAnewAndAFingerStillDownIsHarmless) {
    enum class Way { CloseAndReopen, Restart };
    for (Way way : {Way::CloseAndReopen, Way::Restart}) {
        SCOPED_TRACE(static_cast<int>(way));
        freshStore();
        Hanabi* h = restartEpisode<Hanabi>();
        eng::RandomSource::seed(11);
        h->initMiniGame("s09_p01_game");
        drag(blockIn("00"), cellCentre("01"));
        const std::map<std::string, std::string> played = layout();

        // A finger is still on a block, past its neighbour, when the puzzle goes away.
        MiniGameBlock* held = blockIn("22");
        eng::Retained<MiniGameBlock> keep(held);
        const eng::Vec2 past = world(cellCentre("21"));
        press(held);
        finger(past, eng::TouchPhase::Moved);
        if (way == Way::CloseAndReopen) {
            tap("btn_close");  // another finger
            EXPECT_EQ(find("game_panel"), nullptr);
            frames(2);
            finger(past, eng::TouchPhase::Ended);
            EXPECT_EQ(held->getPlacedName(), "21") << "the gone puzzle is left as it was";
            h->initMiniGame("s09_p01_game");
        } else {
            h = restartEpisode<Hanabi>();
            h->initMiniGame("s09_p01_game");
        }
        EXPECT_EQ(blocks().size(), 9u);
        EXPECT_NE(layout(), played) << "a new shuffle";
        for (MiniGameBlock* b : blocks()) EXPECT_EQ(b->getPosition(), b->getOriginPos());
        EXPECT_GT(solve(), 0);
        EXPECT_EQ(count(bag(), kPicturePrize), 1u);
    }
}

}  // namespace
}  // namespace episodetest
