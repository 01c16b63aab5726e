// PuzzlePlays: how the solver plays the puzzles that a single tap does not solve: a code lock, from its
// own script, and the mini-games, each from the rules of its game: the room engine's four-wheel click
// puzzle "fun_board", Sleepy2019's bell melody lock "s02_p08_lock", Halloween's candles "s03_p05",
// balance lock "s02_p05_lock" and skull shelf "s03_p07_game", Hanabi's fish game "s06_p03_game" and
// sliding picture "s09_p01_game", and NewYear2019's turning figure "s03_p08", which has nothing to solve.
// Each play is the list of driver commands that enters the solution from what the puzzle shows now (for
// the skull shelf, while skulls are still to come, the tap that puts the selected one on it).
//
// Contract: a play only looks at the game (nothing is changed); nothing when the puzzle is not there, is
// solved, or cannot be played from what it shows. `note` says why when that may hide a way on: a
// mini-game without a solver of its rules, or a play that had to give up (the fish search).
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

class MainScene;

namespace eng {
class Node;
}

namespace tools {

// The taps that open the first "code_panel" under `root`, from the code its next tap goes on from (what
// its inputs show when another lock was used since), each followed by the waits the lock needs.
std::optional<std::vector<std::string>> playCodeLock(MainScene& scene, eng::Node* root);

// The taps that solve the mini-game open in `root` under `name`. `note` says why there is none when the
// tree is a mini-game this solver has no rules for, or when its play gave up.
std::optional<std::vector<std::string>> playMiniGame(MainScene& scene, eng::Node* root, const std::string& name,
                                                     std::string& note);

// True when there is a solver of the rules of the episode's mini-game of that name.
bool hasMiniGamePlay(const std::string& episode, const std::string& name);
// The items whose selection that mini-game's code looks for (to take them); with any other item selected
// it does the same.
std::set<std::string> miniGameItems(const std::string& episode, const std::string& name);

// A driver command that taps `node`: by name when the name finds this very node and nothing covers its
// centre, else at a point of it that a touch reaches (its centre when nothing of it can be reached).
std::string tapCommand(eng::Node* node);

}  // namespace tools
