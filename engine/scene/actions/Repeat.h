// Repeat and RepeatForever: one finite action over and over.
//
// Contract:
//  - Repeat::create(action, times) runs the action `times` times (at least 1; 0 makes create() return
//    null, as does a null action); its duration is times × the action's. RepeatForever never ends by
//    itself: it runs until stopped.
//  - Each round starts the action afresh (start values are read again, instant actions act again) and
//    finishes it exactly once, also when one long frame step covers several rounds: every round of a
//    long step runs, in order, so every CallFunc in it acts.
//  - A RepeatForever around an action of zero duration runs one round per frame step.
//  - A round may stop the repeat or remove the target: the repeat does nothing more in that step.
//  - clone() clones the action, and copies the count and the tag.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/scene/Action.h"

namespace eng {

class Repeat : public IntervalAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Action* clone() const override;

    unsigned getTimes() const { return times_; }
    // Rounds finished since the start.
    unsigned getRoundsDone() const { return rounds_; }

private:
    Repeat() = default;
    void stopRound();

    Retained<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned rounds_ = 0;
    bool roundStarted_ = false;
    std::uint64_t run_ = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    Action* clone() const override;

private:
    RepeatForever() = default;
    void stopRound();

    Retained<FiniteTimeAction> inner_;
    double elapsed_ = 0;  // within the current round
    bool firstStep_ = true;
    bool roundStarted_ = false;
    std::uint64_t run_ = 0;
};

}  // namespace eng
