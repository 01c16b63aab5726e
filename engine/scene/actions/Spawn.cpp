// Spawn: parallel parts, each on its own clock.
#include "engine/scene/actions/Spawn.h"

#include <algorithm>

namespace eng {

// Both rejections run before anything is allocated, so a null return leaves nothing to release.
// Each action is compared with those before it in the list.
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) return nullptr;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) return nullptr;
        for (std::size_t j = 0; j < i; ++j)
            if (actions[j] == actions[i]) return nullptr;
    }
    auto* s = new Spawn();
    float longest = 0;
    for (auto* a : actions) {
        s->parts_.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    // states_ runs parallel to parts_: the same index names a part and its state.
    s->states_.assign(actions.size(), PartState::Waiting);
    s->setDuration(longest);
    return autoreleased(s, true);
}

Action* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    if (!cloneParts(parts_, copies)) return nullptr;
    Spawn* s = create(copies);
    if (s) s->setTag(tag_);
    return s;
}

void Spawn::stopRunningParts() {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (states_[i] == PartState::Running) {
            // Marked before the call, so a stop() that comes back into this method does not stop
            // the part twice.
            states_[i] = PartState::Finished;
            parts_[i]->stop();
        }
}

void Spawn::startWithTarget(Node* target) {
    stopRunningParts();
    IntervalAction::startWithTarget(target);
    std::fill(states_.begin(), states_.end(), PartState::Waiting);
    ++run_;
}

void Spawn::stop() {
    // Changed first, so that an update() still on the stack sees it when its part returns, and
    // leaves.
    ++run_;
    stopRunningParts();
    IntervalAction::stop();
}

void Spawn::update(float t) {
    if (!target_) return;
    Node* const target = target_;
    const std::uint64_t run = run_;
    const bool finishing = t >= 1.0f;
    const float now = std::max(t, 0.0f) * duration_;
    const float slack = 1e-6f * std::max(1.0f, duration_);  // as in Sequence: t is a rounded fraction
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (states_[i] == PartState::Finished) continue;
        FiniteTimeAction* part = parts_[i];
        if (states_[i] == PartState::Waiting) {
            states_[i] = PartState::Running;
            part->startWithTarget(target);
            if (run != run_) return;
        }
        const float d = part->getDuration();
        // With parts of 0.5 and 2 seconds, t = 0.5 gives now = 1: the first part gets 1, the
        // second 0.5. An instant part has d = 0 and takes the first branch, so nothing is divided
        // by zero.
        const float local = finishing || now + slack >= d ? 1.0f : now / d;
        part->update(local);
        if (run != run_) return;
        if (local >= 1.0f) {
            // Set before stop(), so that stopRunningParts() passes over this part if the call ends
            // the spawn.
            states_[i] = PartState::Finished;
            part->stop();
            if (run != run_) return;
        }
    }
}

}  // namespace eng
