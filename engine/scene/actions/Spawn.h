// Spawn: finite actions at the same time on the same target; its duration is the longest of theirs.
//
// Contract:
//  - create() returns an autoreleased spawn, or null when the list is empty, holds a null, or holds the
//    same action twice (one action cannot run twice at once).
//  - Each part runs on its own clock from the spawn's start and finishes (update(1)) and stops exactly
//    once, when its own duration is over. At each step the parts are updated in list order, so when
//    one long step finishes several parts, each finishes in turn: the calls of two parts are not
//    interleaved by their moments (put calls that must keep their order in one Sequence).
//  - A part may stop the spawn or remove the target: the spawn does nothing more in that step.
//  - clone() clones every part, and copies the tag.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Action.h"

namespace eng {

class Spawn : public IntervalAction {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(A*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Action* clone() const override;

private:
    Spawn() = default;
    void stopRunningParts();

    enum class PartState : std::uint8_t { Waiting, Running, Finished };
    std::vector<Retained<FiniteTimeAction>> parts_;
    std::vector<PartState> states_;
    std::uint64_t run_ = 0;
};

}  // namespace eng
