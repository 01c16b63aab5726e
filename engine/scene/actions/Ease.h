// Easing actions: run a finite action along a curve instead of at an even pace.
//
// Contract:
//  - create(action, ...) returns an autoreleased wrapper with the action's duration, or null for a null
//    action or a rate that is not a finite number above 0.
//  - The wrapper starts, updates and stops the action it wraps; the curves are those of Easing.h:
//    EaseIn t^rate, EaseOut 1 − (1 − t)^rate, EaseInOut both halves, EaseSineInOut a half cosine,
//    EaseBackOut overshoots about 10% and settles on the goal.
//  - clone() clones the wrapped action, and copies the rate and the tag.
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Action.h"

namespace eng {

class EaseAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

protected:
    EaseAction() = default;
    bool initWithAction(FiniteTimeAction* action);
    virtual float ease(float t) const = 0;

    Retained<FiniteTimeAction> inner_;
};

class EaseIn : public EaseAction {
public:
    static EaseIn* create(FiniteTimeAction* action, float rate);
    Action* clone() const override;

protected:
    float ease(float t) const override;

private:
    float rate_ = 2;
};

class EaseOut : public EaseAction {
public:
    static EaseOut* create(FiniteTimeAction* action, float rate);
    Action* clone() const override;

protected:
    float ease(float t) const override;

private:
    float rate_ = 2;
};

class EaseInOut : public EaseAction {
public:
    static EaseInOut* create(FiniteTimeAction* action, float rate);
    Action* clone() const override;

protected:
    float ease(float t) const override;

private:
    float rate_ = 2;
};

class EaseSineInOut : public EaseAction {
public:
    static EaseSineInOut* create(FiniteTimeAction* action);
    Action* clone() const override;

protected:
    float ease(float t) const override;
};

class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(FiniteTimeAction* action);
    Action* clone() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
