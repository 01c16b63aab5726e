// The recolouring search behind the solver's play of Hanabi's fish game: the fewest moves, none when the
// moves allowed do not reach the goal, and the board of the game itself.
#include <gtest/gtest.h>

#include "game/episodes/hanabi/Hanabi.h"
#include "tools/content/FloodRecolouring.h"

namespace {

using Neighbours = std::vector<std::vector<std::size_t>>;

// Cells in a row, each touching the next.
Neighbours row(std::size_t n) {
    // Each link is entered on both sides, because played() looks only at the list of the cell it
    // stands on. The test i + 1 < n also holds for n = 0, where n - 1 would wrap around.
    Neighbours out(n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        out[i].push_back(i + 1);
        out[i + 1].push_back(i);
    }
    return out;
}

// Plays the moves as the game does them, checking that each is a move, and returns the kinds after.
std::vector<int> played(std::vector<int> kinds, const Neighbours& neighbours, const std::vector<tools::Recolouring>& moves) {
    // Both kinds are read before anything is painted. The group is then flooded from m.group
    // through touching cells of the same kind, and a cell is marked when pushed, so it enters the
    // group once.
    for (const tools::Recolouring& m : moves) {
        const int from = kinds[m.group], to = kinds[m.beside];
        std::vector<std::size_t> group{m.group}, stack{m.group};
        std::vector<bool> in(kinds.size(), false);
        in[m.group] = true;
        while (!stack.empty()) {
            const std::size_t at = stack.back();
            stack.pop_back();
            for (std::size_t n : neighbours[at])
                if (!in[n] && kinds[n] == from) {
                    in[n] = true;
                    group.push_back(n);
                    stack.push_back(n);
                }
        }
        // The target may touch any cell of the group, not just m.group, so the neighbours of the
        // whole group are looked through.
        bool beside = false;
        for (std::size_t g : group)
            for (std::size_t n : neighbours[g]) beside |= n == m.beside;
        EXPECT_TRUE(beside && !in[m.beside] && from != to) << "cell " << m.beside << " is no neighbour of another kind";
        for (std::size_t g : group) kinds[g] = to;
    }
    return kinds;
}

TEST(FloodRecolouring, TheFewestMovesWithinTheLimitOrNone) {
    // For {1, 2, 3} the middle turns to 1, giving {1, 1, 3}, and the pair then turns to 3. The
    // alternating row grows from its centre: {3,1,2,2,2,1,3}, then {3,1,1,1,1,1,3}, then all 3, so
    // a limit of 2 must fail.
    struct Case {
        const char* what;
        std::vector<int> kinds;
        int goal, maxMoves;
        int fewest;  // -1: none within the limit
    } cases[] = {
        {"already the goal", {3, 3, 3}, 3, 0, 0},
        {"one group to turn", {3, 1, 1, 3}, 3, 1, 1},
        {"no cell of the goal's kind to turn to", {1, 2, 1}, 3, 8, -1},
        {"two kinds apart: the middle joins one side, the row joins the other", {1, 2, 3}, 3, 8, 2},
        {"alternating: the longest way between groups sets the count", {3, 1, 2, 1, 2, 1, 3}, 3, 8, 3},
        {"the same, one move short", {3, 1, 2, 1, 2, 1, 3}, 3, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Neighbours n = row(c.kinds.size());
        bool exhausted = false;
        const auto moves = tools::recolourInto(c.kinds, n, c.goal, c.maxMoves, 100000, exhausted);
        if (c.fewest < 0) {
            EXPECT_FALSE(moves);
            EXPECT_TRUE(exhausted) << "the search went through every way";
            continue;
        }
        ASSERT_TRUE(moves);
        EXPECT_EQ(static_cast<int>(moves->size()), c.fewest);
        EXPECT_EQ(played(c.kinds, n, *moves), std::vector<int>(c.kinds.size(), c.goal));
    }
}

TEST(FloodRecolouring, TheFishBoardOfTheGameTakesSixOfItsEightMovesAndAShortBudgetGivesUp) {
    eng::ReleasePool pool;
    std::vector<int> kinds;
    std::vector<eng::Retained<FishBlock>> fish;
    // Both lists grow together, so one index names the same cell in kinds and in fish. Board
    // entries of 0 or less get no index.
    for (int r = 0; r < Hanabi::kFishRows; ++r)
        for (int c = 0; c < Hanabi::kFishColumns; ++c)
            if (Hanabi::kFishBoard[r][c] > 0) {
                kinds.push_back(Hanabi::kFishBoard[r][c]);
                fish.emplace_back(FishBlock::create());
                fish.back()->setPos({static_cast<float>(c), static_cast<float>(r)});
            }
    // The neighbours come from the game's own touch rule, asked for each ordered pair, so the
    // search and the game agree on what a group is.
    Neighbours n(fish.size());
    for (std::size_t a = 0; a < fish.size(); ++a)
        for (std::size_t b = 0; b < fish.size(); ++b)
            if (a != b && Hanabi::fishTouch(fish[a].get(), fish[b].get())) n[a].push_back(b);
    bool exhausted = false;
    const auto moves = tools::recolourInto(kinds, n, Hanabi::kFishWinningKind, Hanabi::kFishMoves, 1000000, exhausted);
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->size(), 6u) << "five cannot do it: the search deepens one move at a time";
    EXPECT_EQ(played(kinds, n, *moves), std::vector<int>(kinds.size(), Hanabi::kFishWinningKind));

    // Same board and move limit, but a budget of 50 instead of 1000000. No result here must not be
    // read as "cannot be won", which is why the flag has to come back false.
    EXPECT_FALSE(tools::recolourInto(kinds, n, Hanabi::kFishWinningKind, Hanabi::kFishMoves, 50, exhausted));
    EXPECT_FALSE(exhausted) << "a search that gave up proved nothing";
}

}  // namespace
