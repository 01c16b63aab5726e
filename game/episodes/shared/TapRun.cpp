// The run of taps of a sequence lock.
#include "game/episodes/shared/TapRun.h"

#include "game/room/MainScene.h"

namespace episodes {

bool extendTapRun(MainScene& episode, const std::string& code, int digit) {
    const std::string run = episode.getTempPWD() + std::to_string(digit);
    if (code.find(run) == std::string::npos) {
        episode.setTempPWD("");
        return false;
    }
    episode.setTempPWD(run);
    return run == code;
}

}  // namespace episodes
