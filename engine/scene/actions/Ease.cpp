// Easing actions: the wrapper and its five curves.
#include "engine/scene/actions/Ease.h"

#include <cmath>

#include "engine/scene/actions/Easing.h"

namespace eng {

namespace {

// NaN and infinity fail isfinite(), so a rate that passes is a finite number above zero.
bool validRate(float r) { return std::isfinite(r) && r > 0; }

// create() does not carry the tag over, so each clone() adds it here; a null copy passes through
// as null.
template <class T>
T* cloneWithTag(T* copy, int tag) {
    if (copy) copy->setTag(tag);
    return copy;
}

// Gives null when the copy is not a FiniteTimeAction; initWithAction() then refuses it and the
// outer clone() ends up null too.
FiniteTimeAction* cloneInner(const Retained<FiniteTimeAction>& inner) {
    return dynamic_cast<FiniteTimeAction*>(inner->clone());
}

}  // namespace

// The wrapper lasts exactly as long as the inner action, with a negative duration raised to 0.
bool EaseAction::initWithAction(FiniteTimeAction* action) {
    if (!action) return false;
    inner_ = action;
    setDuration(std::max(action->getDuration(), 0.0f));
    return true;
}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

// Undoes startWithTarget() in reverse: the inner action stops before the wrapper's own base.
void EaseAction::stop() {
    inner_->stop();
    IntervalAction::stop();
}

// Only the progress value is bent; the inner action runs on the wrapper's clock. Without a target
// it is left untouched.
void EaseAction::update(float t) {
    if (target_) inner_->update(ease(t));
}

// The rate is checked before anything is allocated; a null action is caught later, by
// initWithAction().
EaseIn* EaseIn::create(FiniteTimeAction* action, float rate) {
    if (!validRate(rate)) return nullptr;
    auto* a = new EaseIn();
    a->rate_ = rate;
    return autoreleased(a, a->initWithAction(action));
}
// The inner action is cloned as well, so original and copy share no running state.
Action* EaseIn::clone() const { return cloneWithTag(create(cloneInner(inner_), rate_), tag_); }
float EaseIn::ease(float t) const { return easing::in(t, rate_); }

EaseOut* EaseOut::create(FiniteTimeAction* action, float rate) {
    if (!validRate(rate)) return nullptr;
    auto* a = new EaseOut();
    a->rate_ = rate;
    return autoreleased(a, a->initWithAction(action));
}
Action* EaseOut::clone() const { return cloneWithTag(create(cloneInner(inner_), rate_), tag_); }
float EaseOut::ease(float t) const { return easing::out(t, rate_); }

EaseInOut* EaseInOut::create(FiniteTimeAction* action, float rate) {
    if (!validRate(rate)) return nullptr;
    auto* a = new EaseInOut();
    a->rate_ = rate;
    return autoreleased(a, a->initWithAction(action));
}
Action* EaseInOut::clone() const { return cloneWithTag(create(cloneInner(inner_), rate_), tag_); }
float EaseInOut::ease(float t) const { return easing::inOut(t, rate_); }

EaseSineInOut* EaseSineInOut::create(FiniteTimeAction* action) {
    auto* a = new EaseSineInOut();
    return autoreleased(a, a->initWithAction(action));
}
Action* EaseSineInOut::clone() const { return cloneWithTag(create(cloneInner(inner_)), tag_); }
float EaseSineInOut::ease(float t) const { return easing::sineInOut(t); }

EaseBackOut* EaseBackOut::create(FiniteTimeAction* action) {
    auto* a = new EaseBackOut();
    return autoreleased(a, a->initWithAction(action));
}
Action* EaseBackOut::clone() const { return cloneWithTag(create(cloneInner(inner_)), tag_); }
// update() hands this result on unclamped, so the inner action receives whatever the curve yields.
float EaseBackOut::ease(float t) const { return easing::backOut(t); }

}  // namespace eng
