// The run of taps of a sequence lock (the bells of Sleepy2019, the balance of Halloween): each tap adds
// its digit to the episode's `tempPWD`, and the run lives on only while it occurs somewhere in the code,
// so a player who slips starts again from nothing.
#pragma once

#include <string>

class MainScene;

namespace episodes {

// Adds `digit` to the run; true when the run has become the whole code.
bool extendTapRun(MainScene& episode, const std::string& code, int digit);

}  // namespace episodes
