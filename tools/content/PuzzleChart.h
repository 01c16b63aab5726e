// PuzzleChart: the puzzle dependency chart of an episode, derived from its scripts and data, and the check
// that its hint order is an order in which the puzzles can be solved.
//
// The chart is a graph of steps and what they need and give. A step is something the player does that a
// script or the data describes: a tap on a clickable node (and the callbacks of its triggers and
// requirements), a code lock opened, a mini-game solved, two items combined, an item's close-up looked at.
// A step needs its scene to be open, its node to be shown, and its required items or requirements; it
// gives scenes (rooms, close-ups, mini-games), shown nodes, items and requirements. Items and requirements
// are nodes of the chart of their own; scenes and shown nodes are drawn as edges between steps.
//
// The model is monotone: nothing is lost (items used up, nodes hidden, what one node covers on screen are
// the solver's business). A hint is retired by the steps whose scripts or combination name its key; the
// hint order is valid when, for each hint in turn, one of its steps can be reached using every step except
// those that retire later hints.
#pragma once

#include <string>
#include <vector>

#include "tools/content/ContentFolder.h"

namespace tools {

struct HintOrderProblem {
    std::string hint;     // "hint_3"
    std::string message;  // what it needs and which later step gives it
};

struct PuzzleChart {
    std::string dot;  // Graphviz text
    std::vector<HintOrderProblem> problems;
    std::size_t steps = 0;

    static PuzzleChart of(const ContentFolder& episode, const ContentFolder& lobby);
};

}  // namespace tools
