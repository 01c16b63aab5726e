// Sequence: finite actions one after another; its duration is the sum of theirs.
//
// Contract:
//  - create() takes any finite actions, instant ones included, and returns an autoreleased sequence, or
//    null when the list is empty or holds a null. The sequence retains its parts; a part must not run
//    anywhere else at the same time (clone() it to reuse it).
//  - Time is continuous across parts: a part that ends mid-step hands the rest of the step to the next.
//  - Every part starts, finishes (update(1)) and stops exactly once per run of the sequence, in order,
//    also when one frame step jumps over several parts: a long step still makes every CallFunc of the
//    sequence act, in order. An instant part acts at its moment: at the start of the sequence, between
//    two parts, or at the end.
//  - A part may stop the sequence (stopAllActions on the target, removing the target, replacing the
//    scene): the sequence notices at once and does nothing more, not even touch the target, which may
//    be gone.
//  - Sequences only move forward: an easing that overshoots and comes back (EaseBackOut around a
//    sequence) finishes the parts at the overshoot.
//  - clone() clones every part, and copies the tag.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Action.h"

namespace eng {

class Sequence : public IntervalAction {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Sequence* create(A*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Action* clone() const override;

    std::size_t size() const { return parts_.size(); }

private:
    Sequence() = default;
    void stopRunningPart();

    std::vector<Retained<FiniteTimeAction>> parts_;
    std::vector<float> ends_;  // the moment each part ends, from the start of the sequence
    std::size_t index_ = 0;    // the part that runs now
    bool partStarted_ = false;
    std::uint64_t run_ = 0;    // changes at every start and stop: an update that sees it change ends
};

}  // namespace eng
