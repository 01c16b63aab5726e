// FloodRecolouring: the search behind the solver's play of a flood-fill colouring game (Hanabi's fish
// game): cells of a board, each of one kind, with the neighbours each touches; a move takes a group
// (the cells of one kind connected through neighbours) and turns it to the kind of a cell beside it, so
// the group joins the neighbours of that kind. Goal: every cell of one kind, within a number of moves.
//
// Contract:
//  - Finds the fewest moves (iterative deepening, up to `maxMoves`) that turn every cell into `goal`;
//    each move names a cell of the group and the cell beside it whose kind the group takes. An empty
//    list when every cell is `goal` already.
//  - Nothing when no such moves exist within `maxMoves` (`exhausted` true: the search proved it), or when
//    the search gave up after `budget` positions (`exhausted` false: it may still exist).
//  - The bound that prunes the search never overestimates: every move removes at most one kind, and it
//    shortens a shortest way between two groups by at most two (a group and the neighbours it joins
//    become one).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tools {

struct Recolouring {
    std::size_t group, beside;  // cell indices
};

std::optional<std::vector<Recolouring>> recolourInto(const std::vector<int>& kinds, const std::vector<std::vector<std::size_t>>& neighbours,
                                                     int goal, int maxMoves, std::size_t budget, bool& exhausted);

}  // namespace tools
