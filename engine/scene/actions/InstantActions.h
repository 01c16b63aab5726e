// Instant actions: things that happen at one moment (a call, showing, hiding, leaving the tree).
//
// Contract:
//  - An instant action has duration 0. Run on its own it acts on its first frame step and is done.
//    Inside a Sequence or Spawn it acts when the composite reaches its moment.
//  - It acts exactly once per start, however often it is updated (a composite that finishes it on a
//    long step cannot make it act twice); starting it again (a Repeat) re-arms it.
//  - create() returns an autoreleased action, or null for bad arguments (an empty function).
//  - clone() copies what the action does and its tag.
#pragma once

#include <functional>

#include "engine/scene/Action.h"

namespace eng {

class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    // Acts (once per start).
    void update(float t) final;

protected:
    InstantAction() = default;
    // What the action does. The target is set. May run user code that stops or removes the target.
    virtual void act() = 0;

private:
    bool done_ = false;
    bool acted_ = false;
};

// Calls a function. The function may stop the actions of the target (the sequence it is part of
// included), remove the target or replace the scene.
class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> fn);
    Action* clone() const override;

protected:
    void act() override;

private:
    std::function<void()> fn_;
};

// Makes the target visible.
class Show : public InstantAction {
public:
    static Show* create();
    Action* clone() const override;

protected:
    void act() override;
};

// Makes the target invisible.
class Hide : public InstantAction {
public:
    static Hide* create();
    Action* clone() const override;

protected:
    void act() override;
};

// Removes the target from its parent with cleanup: its actions (this one and the sequence it ends)
// stop, and the node is destroyed when nothing else retains it.
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();
    Action* clone() const override;

protected:
    void act() override;
};

}  // namespace eng
