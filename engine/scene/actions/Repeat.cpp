// Repeat and RepeatForever: rounds of one action, each finished before the next starts.
#include "engine/scene/actions/Repeat.h"

#include <algorithm>
#include <cmath>

namespace eng {

// ---- Repeat -------------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action || times == 0) return nullptr;
    // Two finite factors can still overflow: a duration of 1e38 run ten times becomes infinite,
    // and is refused.
    const float total = std::max(action->getDuration(), 0.0f) * static_cast<float>(times);
    if (!std::isfinite(total)) return nullptr;
    auto* r = new Repeat();
    r->inner_ = action;
    r->times_ = times;
    r->setDuration(total);
    return autoreleased(r, true);
}

Action* Repeat::clone() const {
    // A failed inner clone arrives as null, and create() turns it into a null result.
    auto* c = dynamic_cast<FiniteTimeAction*>(inner_->clone());
    Repeat* r = create(c, times_);
    if (r) r->setTag(tag_);
    return r;
}

// Stops the inner action only while a round is open. The flag is cleared first, so a nested call
// made during inner_->stop() finds nothing left to stop.
void Repeat::stopRound() {
    if (!roundStarted_) return;
    roundStarted_ = false;
    inner_->stop();
}

void Repeat::startWithTarget(Node* target) {
    stopRound();
    IntervalAction::startWithTarget(target);
    rounds_ = 0;
    // A new run number tells an update() still on the call stack that its run is over.
    ++run_;
}

void Repeat::stop() {
    ++run_;
    stopRound();
    IntervalAction::stop();
}

// Turns progress into time and plays every round that time has passed. With three rounds of 2
// seconds, t = 0.75 is 4.5 seconds: rounds one and two are finished, and the third gets (4.5 − 4)
// / 2 = 0.25.
void Repeat::update(float t) {
    if (!target_) return;
    Node* const target = target_;
    const std::uint64_t run = run_;
    const bool finishing = t >= 1.0f;
    const float now = std::max(t, 0.0f) * duration_;
    const float d = std::max(inner_->getDuration(), 0.0f);
    const float slack = 1e-6f * std::max(1.0f, duration_);  // as in Sequence: t is a rounded fraction
    while (rounds_ < times_) {
        if (!roundStarted_) {
            // Set before the call, so that a stop() from inside the start also stops the inner
            // action.
            roundStarted_ = true;
            inner_->startWithTarget(target);
            if (run != run_) return;
        }
        const float roundStart = d * static_cast<float>(rounds_);
        // At t = 1 all remaining rounds finish whatever the rounded times say.
        if (finishing || now + slack >= roundStart + d) {
            inner_->update(1.0f);
            if (run != run_) return;
            roundStarted_ = false;
            inner_->stop();
            if (run != run_) return;
            ++rounds_;
            continue;
        }
        // d is above 0 here, since rounds without duration take the branch above.
        inner_->update(std::clamp((now - roundStart) / d, 0.0f, 1.0f));
        return;
    }
}

// ---- RepeatForever --------------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    auto* r = new RepeatForever();
    r->inner_ = action;
    return autoreleased(r, true);
}

Action* RepeatForever::clone() const {
    RepeatForever* r = create(dynamic_cast<FiniteTimeAction*>(inner_->clone()));
    if (r) r->setTag(tag_);
    return r;
}

void RepeatForever::stopRound() {
    if (!roundStarted_) return;
    roundStarted_ = false;
    inner_->stop();
}

void RepeatForever::startWithTarget(Node* target) {
    stopRound();
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstStep_ = true;
    ++run_;
}

void RepeatForever::stop() {
    // Counted up before the inner action is stopped, so an interrupted step() returns at its next
    // check.
    ++run_;
    stopRound();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    Node* const target = target_;
    const std::uint64_t run = run_;
    // Like every timed action, the first step only starts the clock.
    if (firstStep_) firstStep_ = false;
    else if (dt > 0) elapsed_ += dt;
    const double d = std::max(inner_->getDuration(), 0.0f);
    // One pass per round. With d = 0.5 and 1.2 seconds elapsed, two rounds finish and the third is
    // updated at 0.2 / 0.5 = 0.4.
    for (;;) {
        if (!roundStarted_) {
            roundStarted_ = true;
            inner_->startWithTarget(target);
            if (run != run_) return;
        }
        if (d > 0 && elapsed_ + 1e-6 < d) {  // the same slack as IntervalAction's clock
            // The slack can end a round slightly early and leave elapsed_ just below 0, hence the
            // max.
            inner_->update(static_cast<float>(std::max(elapsed_, 0.0) / d));
            return;
        }
        inner_->update(1.0f);
        if (run != run_) return;
        roundStarted_ = false;
        inner_->stop();
        if (run != run_) return;
        if (d <= 0) {
            elapsed_ = 0;
            return;  // a round without duration: one per step, or this would never end
        }
        // Carries the remainder into the next round; resetting to 0 would lose a little time each
        // round.
        elapsed_ -= d;
    }
}

}  // namespace eng
