// MainLoop: turns a clock into frames for the stage.
//
// Two clocks:
//  - Virtual (tests and the headless driver): time moves only when asked; each frame advances game time
//    by exactly the display's frame interval, so results do not depend on how fast the machine is.
//  - Real (the desktop window): run() paces frames to the frame interval with the wall clock, handing
//    each frame the real time that passed (capped, so a stall does not fast-forward the game).
#pragma once

#include <cstdint>
#include <functional>

namespace eng {

class MainLoop {
public:
    enum class Clock { Real, Virtual };

    explicit MainLoop(Clock clock) : clock_(clock) {}

    Clock clock() const { return clock_; }

    // Virtual clock: runs n frames.
    void stepFrames(std::int64_t n);
    // Virtual clock: runs as many frames as fit in `seconds` (rounded to the nearest frame); returns them.
    std::int64_t advance(double seconds);

    // Real clock: calls pollEvents once per frame and then steps the stage, until pollEvents returns
    // false or quit() is called.
    void run(const std::function<bool()>& pollEvents);
    void quit() { quit_ = true; }

private:
    Clock clock_;
    bool quit_ = false;
};

}  // namespace eng
