// Instant actions: the once-per-start guard and the four things they do.
#include "engine/scene/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng {

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
    acted_ = false;
}

void InstantAction::step(float) {
    if (done_) return;
    done_ = true;  // before acting: the act may run code that starts this action again
    update(1.0f);
}

void InstantAction::update(float) {
    if (acted_ || !target_) return;
    acted_ = true;
    act();
}

// ---- CallFunc ---------------------------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> fn) {
    if (!fn) return nullptr;
    auto* a = new CallFunc();
    a->fn_ = std::move(fn);
    return autoreleased(a, true);
}

Action* CallFunc::clone() const {
    CallFunc* c = create(fn_);
    if (c) c->setTag(tag_);
    return c;
}

void CallFunc::act() {
    // Whoever ran us may drop its last reference during the call (the function can stop every action
    // of the target); the function lives in this object, so keep it alive until the call returns.
    Retained<CallFunc> self(this);
    fn_();
}

// ---- Show, Hide, RemoveSelf ---------------------------------------------------------------------------

Show* Show::create() { return autoreleased(new Show(), true); }
Action* Show::clone() const {
    Show* c = create();
    c->setTag(tag_);
    return c;
}
void Show::act() { target_->setVisible(true); }

Hide* Hide::create() { return autoreleased(new Hide(), true); }
Action* Hide::clone() const {
    Hide* c = create();
    c->setTag(tag_);
    return c;
}
void Hide::act() { target_->setVisible(false); }

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf(), true); }
Action* RemoveSelf::clone() const {
    RemoveSelf* c = create();
    c->setTag(tag_);
    return c;
}
void RemoveSelf::act() {
    Retained<RemoveSelf> self(this);
    target_->removeFromParent(true);
}

}  // namespace eng
