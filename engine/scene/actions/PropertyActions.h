// Property actions: move a node property from its value at the start towards a goal over a duration.
//
// Contract:
//  - create(duration, ...) returns an autoreleased action, or null for bad arguments: a negative or
//    non-finite duration, a non-finite goal, and the limits named below. A duration of 0 reaches the
//    goal on the first frame step.
//  - The start value is read when the action starts (runAction, or its moment in a Sequence), so a
//    clone run later starts from wherever the node is then. "To" actions end exactly on their goal;
//    "By" actions end on start + delta. While running, an action overwrites the property each step.
//  - Progress beyond 1 (from an easing that overshoots, EaseBackOut) carries the value past the goal;
//    opacity stays within 0..255 and sizes do not go below 0.
//  - clone() copies the goal and the tag, not the progress.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

namespace eng {

// Waits; changes nothing. The spacer of sequences.
class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);
    Action* clone() const override;
};

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    Vec2 start_, delta_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Vec2 goal_;
};

// Moves by delta while hopping: `jumps` arcs (at least 1) of `height` (any finite value; negative
// hops downwards) above the straight line.
class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    Vec2 start_, delta_;
    float height_ = 0;
    int jumps_ = 1;
};

// Hops to a position; ends exactly on it.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Vec2 goal_;
};

// Turns by a number of degrees exactly as given (positive is clockwise; 720 is two full turns).
class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    float start_ = 0, delta_ = 0;
};

// Turns to an angle the short way round: the turn is the difference to the goal brought into
// (−180, 180] degrees (exactly half a turn goes clockwise). The rotation ends exactly on the goal; to
// get there the start is first replaced by the equal angle a whole number of turns away (invisible on
// screen), so from 300 a turn to 360 goes +60 and from 360 a turn to 60 also goes +60. To turn the long
// way, use RotateBy.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    float goal_ = 0, start_ = 0, delta_ = 0;
};

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Vec2 start_, goal_;
};

// Changes the node's own opacity (0..255; anything else makes create() return null), rounded to the
// nearest step. Fading does not touch visibility.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, int opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    float start_ = 0;
    int goal_ = 255;
};

// Fades from the current opacity to 255 (set the opacity to 0 first to fade in from nothing).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    Action* clone() const override;
};

// Fades from the current opacity to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    Action* clone() const override;
};

// Changes the content size; widgets lay out again at every step. Sides never go below 0.
class ResizeBy : public IntervalAction {
public:
    static ResizeBy* create(float duration, Size delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    Size start_, delta_;
};

class ResizeTo : public ResizeBy {
public:
    static ResizeTo* create(float duration, Size size);  // null for a negative side
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Size goal_;
};

}  // namespace eng
