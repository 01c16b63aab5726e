// Scheduler: timed callbacks by target and key, and the queue of work handed over from other threads.
//
// Contract:
//  - A callback is identified by (target, key); scheduling the same pair again replaces its timing.
//    Targets are borrowed, never retained: whoever owns the target unschedules it before it dies
//    (nodes do this when cleaned up or destroyed).
//  - `repeat` counts runs after the first: repeat 0 runs once, kRepeatForever runs until unscheduled.
//    The first run comes `delay` seconds after scheduling, the next ones every `interval` seconds
//    (interval 0: every frame).
//  - Callbacks may schedule, unschedule (also themselves) and replace the scene; new entries start
//    counting from the next tick.
//  - runOnMainThread() may be called from any thread; the functions run at the start of the next tick,
//    in the order they were queued.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    void schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void scheduleOnce(Callback fn, const void* target, float delay, const std::string& key) {
        schedule(std::move(fn), target, 0, 0, delay, false, key);
    }
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    // Thread-safe.
    void runOnMainThread(std::function<void()> fn);

    // Advances every timer by dt seconds (the main queue runs first).
    void tick(float dt);

    // Scale applied to dt (1 = real time).
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }
    std::size_t size() const;

private:
    struct Timer {
        Callback fn;
        const void* target = nullptr;
        std::string key;
        float interval = 0, delay = 0;
        double elapsed = 0;  // double: 45 frames of 1/30 s must add up to 1.5 s, not a frame more
        unsigned repeat = 0, runs = 0;
        bool paused = false, dead = false, delayDone = false;
        std::uint64_t generation = 0;
    };
    Timer* find(const std::string& key, const void* target);
    // Drops the dead timers; safe to re-enter from a callback's destructor.
    void sweep();
    const Timer* find(const std::string& key, const void* target) const;

    std::vector<Timer> timers_;
    std::vector<Timer> added_;  // scheduled during a tick; joined afterwards
    bool ticking_ = false;
    float timeScale_ = 1.0f;
    std::uint64_t nextGeneration_ = 1;

    mutable std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace eng
