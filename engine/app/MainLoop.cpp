// Frame pacing for the virtual and the real clock.
#include "engine/app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/scene/Stage.h"

namespace eng {

void MainLoop::stepFrames(std::int64_t n) {
    Stage& stage = Stage::instance();
    // The interval is read again for every frame, so a change made during a step applies from the
    // next one.
    for (std::int64_t i = 0; i < n; ++i) stage.stepFrame(stage.display().getFrameInterval());
}

std::int64_t MainLoop::advance(double seconds) {
    const double interval = Stage::instance().display().getFrameInterval();
    // Written as negated comparisons so that NaN is rejected along with zero and negatives.
    if (!(seconds > 0) || !(interval > 0)) return 0;
    // At an interval of 1/30 s, 0.04 s is 1.2 frames and runs 1; the remainder is not carried into
    // the next call.
    const auto frames = static_cast<std::int64_t>(std::llround(seconds / interval));
    stepFrames(frames);
    return frames;
}

void MainLoop::run(const std::function<bool()>& pollEvents) {
    using clock = std::chrono::steady_clock;
    Stage& stage = Stage::instance();
    auto last = clock::now();
    quit_ = false;
    while (!quit_) {
        if (pollEvents && !pollEvents()) break;
        const auto now = clock::now();
        const double interval = stage.display().getFrameInterval();
        // A stall (debugger, window drag) must not fast-forward the game by seconds.
        const double dt = std::min(std::chrono::duration<double>(now - last).count(), 4 * interval);
        // Taken from now, not from last plus dt, so time cut off by the cap is dropped instead of
        // being caught up later.
        last = now;
        stage.stepFrame(static_cast<float>(dt));
        // Measured from the frame's start, so the step's own time counts towards the interval;
        // after an overrun the sleep returns at once.
        const auto next = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(interval));
        std::this_thread::sleep_until(next);
    }
}

}  // namespace eng
