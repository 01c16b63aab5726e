// Scheduler: timers by (target, key) and the cross-thread main queue.
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace eng {

Scheduler::Timer* Scheduler::find(const std::string& key, const void* target) {
    for (auto& t : timers_)
        if (!t.dead && t.target == target && t.key == key) return &t;
    for (auto& t : added_)
        if (!t.dead && t.target == target && t.key == key) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const std::string& key, const void* target) const {
    return const_cast<Scheduler*>(this)->find(key, target);
}

void Scheduler::schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (!fn) return;
    Timer fresh;
    fresh.fn = std::move(fn);
    fresh.target = target;
    fresh.key = key;
    fresh.interval = std::max(0.0f, interval);
    fresh.repeat = repeat;
    fresh.delay = std::max(0.0f, delay);
    fresh.paused = paused;
    fresh.delayDone = fresh.delay <= 0;
    fresh.generation = nextGeneration_++;
    if (Timer* existing = find(key, target)) {
        if (ticking_) {
            // Never move a callback that may be running right now; retire it and add anew.
            existing->dead = true;
            added_.push_back(std::move(fresh));
        } else {
            // The old callback may hold the last reference to a node that unschedules on its way out:
            // let it go only once the entry holds the new timer.
            Timer old = std::exchange(*existing, std::move(fresh));
        }
        return;
    }
    if (ticking_) added_.push_back(std::move(fresh));
    else timers_.push_back(std::move(fresh));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* t = find(key, target)) {
        t->dead = true;
        // A callback's own captures must outlive its call; outside a tick nothing is calling.
        if (!ticking_) sweep();
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : timers_)
        if (t.target == target) t.dead = true;
    for (auto& t : added_)
        if (t.target == target) t.dead = true;
    if (!ticking_) sweep();
}

void Scheduler::sweep() {
    // Destroying a callback can release the last reference to a node whose destructor unschedules its
    // own timers and so comes back here. The dead are moved out first and destroyed when this returns,
    // so that a nested sweep finds both lists whole.
    std::vector<Timer> graveyard;
    for (auto* list : {&timers_, &added_}) {
        auto firstDead = std::stable_partition(list->begin(), list->end(), [](const Timer& x) { return !x.dead; });
        std::move(firstDead, list->end(), std::back_inserter(graveyard));
        list->erase(firstDead, list->end());
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const { return find(key, target) != nullptr; }

void Scheduler::pauseTarget(const void* target) {
    for (auto& t : timers_)
        if (t.target == target) t.paused = true;
    for (auto& t : added_)
        if (t.target == target) t.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& t : timers_)
        if (t.target == target) t.paused = false;
    for (auto& t : added_)
        if (t.target == target) t.paused = false;
}

void Scheduler::runOnMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

std::size_t Scheduler::size() const {
    std::size_t n = 0;
    for (auto& t : timers_) n += !t.dead;
    for (auto& t : added_) n += !t.dead;
    return n;
}

void Scheduler::tick(float dt) {
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queued.swap(queue_);
    }
    for (auto& fn : queued) fn();

    dt *= timeScale_;
    const bool outer = !ticking_;
    ticking_ = true;
    // Index loop: callbacks append to added_, never to timers_, so the vector does not move under us.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].dead || timers_[i].paused) continue;
        timers_[i].elapsed += static_cast<double>(dt);
        while (!timers_[i].dead) {
            Timer& t = timers_[i];
            const double due = t.delayDone ? t.interval : t.delay;
            if (t.elapsed + 1e-6 < due) break;  // a microsecond of slack absorbs the frame length's rounding
            t.elapsed -= due;
            t.delayDone = true;
            const bool last = t.repeat != kRepeatForever && t.runs >= t.repeat;
            ++t.runs;
            if (last) t.dead = true;
            float passed = t.interval > 0 ? t.interval : dt;
            Callback fn = t.fn;  // the call may unschedule (and so free) the entry's own function
            fn(passed);
            if (timers_[i].interval <= 0) {
                timers_[i].elapsed = 0;  // every-frame timers run once per tick
                break;
            }
        }
    }
    if (outer) {
        ticking_ = false;
        // Timers added during the tick join before the sweep, so that a node dying in it also finds them.
        std::vector<Timer> fresh;
        fresh.swap(added_);
        for (auto& t : fresh)
            if (!t.dead) timers_.push_back(std::move(t));
        sweep();
    }
}

}  // namespace eng
