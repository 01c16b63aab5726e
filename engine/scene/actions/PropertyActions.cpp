// Property actions: argument checks, start values and the per-step formulas.
#include "engine/scene/actions/PropertyActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {

// The finite() overloads reject NaN and both infinities, so a create() that passes its arguments
// through them never stores a value that would spread through the formulas below.
bool finite(float v) { return std::isfinite(v); }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool finite(Size s) { return std::isfinite(s.width) && std::isfinite(s.height); }
// Zero passes: an action without duration is legal. NaN and infinity fail the first test, negative
// numbers the second.
bool validDuration(float d) { return finite(d) && d >= 0; }

// Makes an action of type T, or null when the arguments were refused.
template <class T>
T* made(T* a, float duration) {
    // Each create() checks its arguments before it allocates, so `a` is a real object here and a
    // refused call leaves nothing to free.
    a->setDuration(std::max(duration, 0.0f));
    return autoreleased(a, true);
}

// Lets a clone() be written as one expression: create() may refuse and return null, and that null
// is handed on untouched instead of being tagged.
template <class T>
T* withTag(T* a, int tag) {
    if (a) a->setTag(tag);
    return a;
}

// The second argument is the distance to travel, not the end point: from {10, 0} with d = {20, 0},
// t = 0.5 gives {20, 0}. t is not clamped, so an overshooting ease of 1.1 gives {32, 0}, past the
// goal.
Vec2 lerp(Vec2 a, Vec2 d, float t) { return {a.x + d.x * t, a.y + d.y * t}; }

}  // namespace

// ---- DelayTime ----------------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    if (!validDuration(duration)) return nullptr;
    return made(new DelayTime(), duration);
}
// There is no start value or update() here; the duration alone makes the wait, so it is all a copy
// needs besides the tag.
Action* DelayTime::clone() const { return withTag(create(duration_), tag_); }

// ---- MoveBy, MoveTo -----------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    if (!validDuration(duration) || !finite(delta)) return nullptr;
    auto* a = new MoveBy();
    a->delta_ = delta;
    return made(a, duration);
}
void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Every update computes the position from this one reading rather than adding to the last
    // position, so rounding does not build up from step to step.
    start_ = target->getPosition();
}
void MoveBy::update(float t) {
    if (target_) target_->setPosition(lerp(start_, delta_, t));
}
Action* MoveBy::clone() const { return withTag(create(duration_, delta_), tag_); }

MoveTo* MoveTo::create(float duration, Vec2 position) {
    if (!validDuration(duration) || !finite(position)) return nullptr;
    auto* a = new MoveTo();
    a->goal_ = position;
    return made(a, duration);
}
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Must follow the base call, which has just read start_. With a start of {10, 0} and a goal of
    // {100, 0} the distance becomes {90, 0}; a later start from elsewhere works out a new one.
    delta_ = goal_ - start_;
}
void MoveTo::update(float t) {
    if (!target_) return;
    // start + (goal − start) can miss the goal by a rounding error, so t = 1 writes the goal
    // itself. The test is for equality because progress beyond 1 has to go through lerp() to
    // overshoot.
    target_->setPosition(t == 1.0f ? goal_ : lerp(start_, delta_, t));
}
// Copies goal_, not delta_: the distance belongs to this run's start, and the copy works out its
// own when it starts.
Action* MoveTo::clone() const { return withTag(create(duration_, goal_), tag_); }

// ---- JumpBy, JumpTo -----------------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    // At least one jump is required; zero would leave no arc, and update() multiplies progress by
    // this count.
    if (!validDuration(duration) || !finite(delta) || !finite(height) || jumps < 1) return nullptr;
    auto* a = new JumpBy();
    a->delta_ = delta;
    a->height_ = height;
    a->jumps_ = jumps;
    return made(a, duration);
}
void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}
void JumpBy::update(float t) {
    if (!target_) return;
    // Each hop is a parabola that is 0 at both ends and `height` in the middle.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    Vec2 p = lerp(start_, delta_, t);
    // 4 · hop · (1 − hop) peaks at 1 when hop is 0.5. With two jumps, t = 0.25 gives hop = 0.5 and
    // the full height, while t = 0.5 gives hop = 0, back on the line. At t = 1 the fraction is 0
    // again, so the jump ends without any height left.
    p.y += height_ * 4.0f * hop * (1.0f - hop);
    target_->setPosition(p);
}
Action* JumpBy::clone() const { return withTag(create(duration_, delta_, height_, jumps_), tag_); }

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    if (!validDuration(duration) || !finite(position) || !finite(height) || jumps < 1) return nullptr;
    auto* a = new JumpTo();
    a->goal_ = position;
    a->height_ = height;
    a->jumps_ = jumps;
    return made(a, duration);
}
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Only the distance differs from JumpBy; once it is set from the fresh start_, the inherited
    // update() draws the arcs.
    delta_ = goal_ - start_;
}
void JumpTo::update(float t) {
    if (!target_) return;
    if (t == 1.0f) target_->setPosition(goal_);
    else JumpBy::update(t);
}
Action* JumpTo::clone() const { return withTag(create(duration_, goal_, height_, jumps_), tag_); }

// ---- RotateBy, RotateTo -------------------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    if (!validDuration(duration) || !finite(deltaDegrees)) return nullptr;
    auto* a = new RotateBy();
    a->delta_ = deltaDegrees;
    return made(a, duration);
}
void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateBy::update(float t) {
    // The angle is not wrapped into one turn, so a delta of 720 passes through every angle of both
    // turns.
    if (target_) target_->setRotation(start_ + delta_ * t);
}
Action* RotateBy::clone() const { return withTag(create(duration_, delta_), tag_); }

RotateTo* RotateTo::create(float duration, float degrees) {
    if (!validDuration(duration) || !finite(degrees)) return nullptr;
    auto* a = new RotateTo();
    a->goal_ = degrees;
    return made(a, duration);
}
void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    const float current = target->getRotation();
    float d = std::fmod(goal_ - current, 360.0f);  // in (−360, 360)
    // From 350 to 10 the difference is −340, which becomes +20. A difference of exactly 180 stays
    // and −180 becomes +180, so half a turn always goes the same way.
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    delta_ = d;
    // In the example from 350 to 10, the start becomes −10 and the rotation runs from −10 to 10
    // instead of jumping by a whole turn at the end.
    start_ = goal_ - d;  // the current angle, give or take whole turns
}
void RotateTo::update(float t) {
    if (target_) target_->setRotation(t == 1.0f ? goal_ : start_ + delta_ * t);
}
Action* RotateTo::clone() const { return withTag(create(duration_, goal_), tag_); }

// ---- ScaleTo ------------------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    if (!validDuration(duration) || !finite(scaleX) || !finite(scaleY)) return nullptr;
    auto* a = new ScaleTo();
    a->goal_ = {scaleX, scaleY};
    return made(a, duration);
}
void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = {target->getScaleX(), target->getScaleY()};
}
void ScaleTo::update(float t) {
    if (!target_) return;
    // The two axes are interpolated separately, so a node with unequal scales reaches both goals
    // at the same moment. As in MoveTo, t = 1 writes the goal without rounding.
    const Vec2 s = t == 1.0f ? goal_ : lerp(start_, goal_ - start_, t);
    target_->setScale(s.x, s.y);
}
Action* ScaleTo::clone() const { return withTag(create(duration_, goal_.x, goal_.y), tag_); }

// ---- FadeTo, FadeIn, FadeOut --------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, int opacity) {
    // Opacity arrives as an int, so a value such as 300 can be refused here before anything
    // narrows it to eight bits.
    if (!validDuration(duration) || opacity < 0 || opacity > 255) return nullptr;
    auto* a = new FadeTo();
    a->goal_ = opacity;
    return made(a, duration);
}
void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getOpacity();
}
void FadeTo::update(float t) {
    if (!target_) return;
    // The clamp has to come before the narrowing cast: fading from 0 to 255 with t = 1.1 gives
    // 280.5, which would wrap round to a low opacity. Rounding lands on the goal at t = 1, so no
    // separate case is needed.
    const float v = std::clamp(start_ + (static_cast<float>(goal_) - start_) * t, 0.0f, 255.0f);
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(v)));
}
Action* FadeTo::clone() const { return withTag(create(duration_, goal_), tag_); }

FadeIn* FadeIn::create(float duration) {
    if (!validDuration(duration)) return nullptr;
    auto* a = new FadeIn();
    // Only the goal is fixed here; reading the start and stepping are inherited from FadeTo.
    a->goal_ = 255;
    return made(a, duration);
}
// Overridden so that the copy is again a FadeIn and not a plain FadeTo.
Action* FadeIn::clone() const { return withTag(create(duration_), tag_); }

FadeOut* FadeOut::create(float duration) {
    if (!validDuration(duration)) return nullptr;
    auto* a = new FadeOut();
    a->goal_ = 0;
    return made(a, duration);
}
Action* FadeOut::clone() const { return withTag(create(duration_), tag_); }

// ---- ResizeBy, ResizeTo -------------------------------------------------------------------------------

namespace {
// Each side is cut off at 0 on its own. From a width of 10 with a delta of −30, t = 0.5 gives −5
// and so 0; the width stays there for the rest of the run while the height goes on changing.
Size sizeAt(Size start, Size delta, float t) {
    return {std::max(0.0f, start.width + delta.width * t), std::max(0.0f, start.height + delta.height * t)};
}
}  // namespace

ResizeBy* ResizeBy::create(float duration, Size delta) {
    if (!validDuration(duration) || !finite(delta)) return nullptr;
    auto* a = new ResizeBy();
    a->delta_ = delta;
    return made(a, duration);
}
void ResizeBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getContentSize();
}
void ResizeBy::update(float t) {
    if (target_) target_->setContentSize(sizeAt(start_, delta_, t));
}
Action* ResizeBy::clone() const { return withTag(create(duration_, delta_), tag_); }

ResizeTo* ResizeTo::create(float duration, Size size) {
    // Negative sides are refused because update() writes the goal directly at t = 1, without the
    // cut-off in sizeAt(). ResizeBy accepts a negative delta, which simply shrinks the node.
    if (!validDuration(duration) || !finite(size) || size.width < 0 || size.height < 0) return nullptr;
    auto* a = new ResizeTo();
    a->goal_ = size;
    return made(a, duration);
}
void ResizeTo::startWithTarget(Node* target) {
    ResizeBy::startWithTarget(target);
    // Replaces the delta that ResizeBy would use, and so must come after the base call has read
    // the current size.
    delta_ = {goal_.width - start_.width, goal_.height - start_.height};
}
void ResizeTo::update(float t) {
    if (!target_) return;
    target_->setContentSize(t == 1.0f ? goal_ : sizeAt(start_, delta_, t));
}
Action* ResizeTo::clone() const { return withTag(create(duration_, goal_), tag_); }

}  // namespace eng
