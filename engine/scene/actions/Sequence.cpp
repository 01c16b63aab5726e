// Sequence: hands time from part to part and finishes every part it passes.
#include "engine/scene/actions/Sequence.h"

#include <algorithm>

namespace eng {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) return nullptr;
    for (auto* a : actions)
        if (!a) return nullptr;
    auto* s = new Sequence();
    float total = 0;
    for (auto* a : actions) {
        s->parts_.emplace_back(a);
        total += std::max(a->getDuration(), 0.0f);
        s->ends_.push_back(total);
    }
    s->setDuration(total);
    return autoreleased(s, true);
}

Action* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    if (!cloneParts(parts_, copies)) return nullptr;
    Sequence* s = create(copies);
    if (s) s->setTag(tag_);
    return s;
}

void Sequence::stopRunningPart() {
    if (!partStarted_ || index_ >= parts_.size()) return;
    partStarted_ = false;
    parts_[index_]->stop();
}

void Sequence::startWithTarget(Node* target) {
    stopRunningPart();
    IntervalAction::startWithTarget(target);
    index_ = 0;
    ++run_;
}

void Sequence::stop() {
    ++run_;
    stopRunningPart();
    IntervalAction::stop();
}

void Sequence::update(float t) {
    if (!target_) return;
    Node* const target = target_;
    const std::uint64_t run = run_;
    const bool finishing = t >= 1.0f;
    const float now = std::max(t, 0.0f) * duration_;
    // t arrives as a float fraction; the slack keeps its rounding from ending a part one frame late.
    const float slack = 1e-6f * std::max(1.0f, duration_);
    // Every call below may run user code; after each one, end at once when it stopped or restarted us.
    while (index_ < parts_.size()) {
        FiniteTimeAction* part = parts_[index_];
        if (!partStarted_) {
            partStarted_ = true;
            part->startWithTarget(target);
            if (run != run_) return;
        }
        const float end = ends_[index_];
        if (finishing || now + slack >= end) {
            part->update(1.0f);
            if (run != run_) return;
            partStarted_ = false;
            part->stop();
            if (run != run_) return;
            ++index_;
            continue;
        }
        // A part with time left has a positive duration: zero-length parts end where they begin.
        const float d = part->getDuration();
        part->update(std::clamp((now - (end - d)) / d, 0.0f, 1.0f));
        return;
    }
}

}  // namespace eng
