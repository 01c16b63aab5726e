// Actions: timed changes of a node, run by the stage's ActionRunner once per frame.
//
// Contract:
//  - An action belongs to one target at a time. Node::runAction() hands it to the runner, which retains
//    the action and its target until the action is done or stopped.
//  - step(dt) advances the action; an IntervalAction maps elapsed time onto update(t) with t in 0..1,
//    calling update(1) exactly once at the end. Its first step only starts the clock (t = 0); it ends
//    on the step at which the summed dt reaches the duration (within a microsecond, so a duration that
//    is a whole number of frames ends on that frame). isDone() tells the runner to drop it after the
//    step.
//  - Actions are made with `create` functions (autoreleased). To reuse one, clone() it: a running action
//    must not be handed to a second node.
//  - A callback run from an action may stop actions, remove nodes or replace the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

class Node;

class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // A fresh, not-yet-started copy (autoreleased).
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;  // borrowed: the runner retains it while the action runs
    int tag_ = kInvalidTag;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    // Sets the state for progress t in [0, 1].
    virtual void update(float t) {}

protected:
    float duration_ = 0;
};

// Fresh, not-yet-started copies (autoreleased) of a composite action's parts, in order; false when one
// of them does not copy into a finite action.
bool cloneParts(const std::vector<Retained<FiniteTimeAction>>& parts, std::vector<FiniteTimeAction*>& copies);

// Base for actions that take time: maps elapsed time to update(t). Game code derives from it too.
class IntervalAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    bool initWithDuration(float d);
    // Summed in double: a float sum of 45 steps of 1/30 s falls short of 1.5 s and would end the action
    // a frame late.
    double elapsed_ = 0;
    bool firstTick_ = true;
    bool done_ = false;
};

// Runs every action of every target once per frame.
class ActionRunner {
public:
    ActionRunner() = default;
    ~ActionRunner();
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    void add(Action* action, Node* target, bool paused = false);
    void remove(Action* action);
    void removeAllFromTarget(Node* target);
    void removeByTag(int tag, Node* target);       // the first one with that tag
    void removeAllByTag(int tag, Node* target);
    Action* getByTag(int tag, const Node* target) const;
    std::size_t countForTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    std::size_t size() const;

    void update(float dt);

private:
    struct Entry {
        Action* action;  // retained
        Node* target;    // retained
        bool paused;
        bool dead;
    };
    void kill(Entry& e);
    void compact();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    bool updating_ = false;
};

}  // namespace eng
