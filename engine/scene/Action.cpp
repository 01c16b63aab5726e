// IntervalAction timing and the ActionRunner's per-frame walk.
#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

// Turns frame steps into progress values from 0 to 1, and runs a list of started actions against
// their targets. A live entry holds one retain on its action and one on its target, and kill() is
// where both are given back. While update() walks entries_, removals only mark entries dead and
// additions wait in added_, so a step may start or stop actions without shifting the list under
// the walk. The dead are dropped and the waiting ones moved in afterwards.
bool IntervalAction::initWithDuration(float d) {
    // A zero duration would divide by zero; such an action completes on its first step.
    duration_ = std::max(d, 0.0f);
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
    done_ = false;
}

void IntervalAction::step(float dt) {
    if (done_) return;
    // With a duration of 1 and steps of 0.5, the first three calls report 0, 0.5 and 1. With a
    // duration of 0 the first call already finishes and reports 1, so the division is never
    // reached.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else if (dt > 0) {
        elapsed_ += dt;
    }
    // The slack absorbs the rounding of frame steps that are a hair short (0.7f is below 0.7).
    constexpr double kSlack = 1e-6;
    const bool finishing = elapsed_ + kSlack >= duration_;
    const float t = finishing ? 1.0f : std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f);
    // Decided before update(): update may run user code that restarts this action.
    if (finishing) done_ = true;
    update(t);
}

bool cloneParts(const std::vector<Retained<FiniteTimeAction>>& parts, std::vector<FiniteTimeAction*>& copies) {
    copies.clear();
    copies.reserve(parts.size());
    for (const auto& p : parts) {
        auto* c = dynamic_cast<FiniteTimeAction*>(p->clone());
        // The copies made before the failing part stay in the list; they are autoreleased, so the
        // caller has nothing to free.
        if (!c) return false;
        copies.push_back(c);
    }
    return true;
}

// ---- runner ----------------------------------------------------------------------------------------

ActionRunner::~ActionRunner() {
    for (auto& e : entries_) kill(e);
    for (auto& e : added_) kill(e);
}

void ActionRunner::kill(Entry& e) {
    if (e.dead) return;
    // Marked dead and emptied before stop() and the releases, because those may run code that
    // comes back to the runner; a second kill() then returns at once. The target is released last,
    // so it is still alive during stop().
    e.dead = true;
    Action* a = e.action;
    Node* t = e.target;
    e.action = nullptr;
    e.target = nullptr;
    if (a) {
        a->stop();
        a->release();
    }
    if (t) t->release();
}

void ActionRunner::add(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    target->retain();
    // Starts right away, even in the middle of a walk; the first step comes with the next
    // update().
    action->startWithTarget(target);
    Entry e{action, target, paused, false};
    if (updating_) added_.push_back(e);
    else entries_.push_back(e);
}

void ActionRunner::compact() {
    // Erasing moves later entries down, so this must not run while update() is indexing the list.
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void ActionRunner::remove(Action* action) {
    if (!action) return;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (!e.dead && e.action == action) {
                kill(e);
                if (!updating_) compact();
                return;
            }
}

void ActionRunner::removeAllFromTarget(Node* target) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (!e.dead && e.target == target) kill(e);
    if (!updating_) {
        compact();
        std::erase_if(added_, [](const Entry& e) { return e.dead; });
    }
}

void ActionRunner::removeByTag(int tag, Node* target) {
    // Untagged actions carry kInvalidTag, so without this check the call would stop one of them.
    if (tag == Action::kInvalidTag) return;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (!e.dead && e.target == target && e.action->getTag() == tag) {
                kill(e);
                if (!updating_) compact();
                return;
            }
}

void ActionRunner::removeAllByTag(int tag, Node* target) {
    if (tag == Action::kInvalidTag) return;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (!e.dead && e.target == target && e.action->getTag() == tag) kill(e);
    if (!updating_) compact();
}

Action* ActionRunner::getByTag(int tag, const Node* target) const {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

std::size_t ActionRunner::countForTarget(const Node* target) const {
    std::size_t n = 0;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list) n += (!e.dead && e.target == target);
    return n;
}

void ActionRunner::pauseTarget(Node* target) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.target == target) e.paused = true;
}

void ActionRunner::resumeTarget(Node* target) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.target == target) e.paused = false;
}

std::size_t ActionRunner::size() const {
    std::size_t n = 0;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list) n += !e.dead;
    return n;
}

void ActionRunner::update(float dt) {
    updating_ = true;
    // Index loop: actions started during the walk go to added_, so entries_ never reallocates here.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead || entries_[i].paused) continue;
        Action* a = entries_[i].action;
        a->retain();  // a step may stop (and release) its own action
        a->step(dt);
        // Looked up again after the step, which may have killed this entry and cleared its action.
        Entry& e = entries_[i];
        if (!e.dead && e.action == a && a->isDone()) kill(e);
        a->release();
    }
    updating_ = false;
    compact();
    // An action both added and removed during the walk is already dead and has given back its
    // retains, so it is simply dropped.
    for (auto& e : added_)
        if (!e.dead) entries_.push_back(e);
    added_.clear();
}

}  // namespace eng
