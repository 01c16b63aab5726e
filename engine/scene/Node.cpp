// Node: tree structure, transforms, lifecycle, and the bridges to the scheduler and the action runner.
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/scene/Action.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace eng {

namespace {
// Holds the scene tree: a parent retains its children, while the link back to the parent is a
// plain pointer that is cleared before the child is released. The child list is sorted on demand
// by z and then by order of adding, and drawing, lookups and copies follow that order. Entering
// and leaving a running tree goes top down through setRunningRecursive(), while cleanup()
// separately stops a subtree's actions and timers. Those live in the Stage's runner and scheduler,
// with the node as their target.
std::uint64_t g_arrival = 0;
}

Node::Node() = default;

Node::~Node() {
    // Children lose their parent first so their own teardown never reaches back into this node.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    // Timers may hold a plain pointer to this node, as the one from scheduleUpdate() does, so they
    // must go before it does. Actions need no such step: the runner retains the target of a live
    // action, so a node that still has one is not destroyed.
    Stage::instance().scheduler().unscheduleAllForTarget(this);
}

Node* Node::create() {
    auto* n = new Node();
    return autoreleased(n, n->init());
}

bool Node::init() { return true; }

// ---- tree -------------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Node* child, int z, const std::string& name) {
    if (!child) return;
    child->setName(name);
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    if (!child || child == this || child->parent_) return;  // a node has one parent; detach it first
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    // The counter is shared by all parents and only grows, so a child that is removed and added
    // again goes behind its equals in z.
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes last, so that onEnter() already finds the parent set and the child in the list.
    if (running_) child->setRunningRecursive(true);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    // parent_ stays set until the exit and cleanup calls below are over, so a handler that removes
    // the same child again passes the check above and is stopped here.
    if (it == children_.end()) return;
    children_.erase(it);
    if (child->running_) child->setRunningRecursive(false);
    // Without cleanup the child's actions and timers stay registered, and the runner goes on
    // stepping those actions while the child is detached.
    if (cleanupChild) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeFromParent(bool cleanupSelf) {
    if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::removeAllChildren(bool cleanupChildren) {
    std::vector<Node*> old;
    // The list is emptied first, so handlers run below may add new children without disturbing the
    // loop or having them removed by it.
    old.swap(children_);
    for (Node* c : old) {
        if (c->running_) c->setRunningRecursive(false);
        if (cleanupChildren) c->cleanup();
        c->parent_ = nullptr;
        c->release();
    }
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    // Children added with z 0, 5, 0 and -1 come out as -1, the first 0, the second 0, 5.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

Node* Node::getChildByName(const std::string& name) const {
    // Direct children only; among equal names the one drawn first wins.
    for (Node* c : getChildren())
        if (c->name_ == name) return c;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : getChildren())
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::findByName(const std::string& name) const {
    // An explicit stack keeps deep trees from exhausting the call stack.
    std::vector<const Node*> stack;
    const auto& top = getChildren();
    // Pushed in reverse so that the first child is popped first. For children A (with child A1)
    // and B the order is A, A1, B, and this node itself is not tested.
    for (auto it = top.rbegin(); it != top.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (n->name_ == name) return const_cast<Node*>(n);
        const auto& kids = n->getChildren();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

bool Node::walk(const std::function<bool(Node*)>& fn) {
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (!fn(n)) return false;
        // Read after fn(n), so children that fn adds to n are visited too. Unlike findByName(),
        // the walk includes the starting node, and it ends at the first false.
        const auto& kids = n->getChildren();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    return true;
}

bool Node::isAncestorOf(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null when the topmost node is not a Scene, as in a subtree that is not attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- properties -------------------------------------------------------------------------------------

void Node::setPosition(Vec2 p) { position_ = p; }
void Node::setAnchorPoint(Vec2 a) { anchor_ = a; }
void Node::setContentSize(Size s) {
    // An unchanged size does not trigger onContentSizeChanged().
    if (s == size_) return;
    size_ = s;
    onContentSizeChanged();
}
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}
void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    // Only the parent's order is marked stale; the sort happens at its next getChildren().
    // arrival_ is kept, so ties are still settled by order of adding.
    if (parent_) parent_->childrenDirty_ = true;
}

float Node::getDisplayedOpacity() const {
    float o = opacity_ / 255.0f;
    // Opacities multiply up to the root: 128 inside a parent of 128 gives about 0.25.
    for (const Node* p = parent_; p; p = p->parent_) o *= p->opacity_ / 255.0f;
    return o;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// ---- coordinates ------------------------------------------------------------------------------------

Transform2D Node::nodeToParentTransform() const {
    // Clockwise rotation in a y-up space turns (1,0) towards (0,-1).
    const double rad = -static_cast<double>(rotation_) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    Transform2D t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    const float ax = anchor_.x * size_.width, ay = anchor_.y * size_.height;
    // Shifts the result so that the anchor point lands exactly on position_. With size 100x50,
    // anchor (0.5, 0.5), scale 2, no rotation and position (10, 20), the shift is (-90, -30), and
    // the local point (50, 25) maps to (10, 20).
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

Transform2D Node::nodeToWorldTransform() const {
    Transform2D t = nodeToParentTransform();
    // The parent goes on the left, so the child's own transform is applied first; visit()
    // multiplies in the same order.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyRect(Rect(0, 0, size_.width, size_.height));
}

Rect Node::getWorldRect() const {
    return nodeToWorldTransform().applyRect(Rect(0, 0, size_.width, size_.height));
}

// ---- lifecycle --------------------------------------------------------------------------------------

void Node::setRunningRecursive(bool running) {
    // Snapshot with retains: onEnter/onExit handlers may restructure the subtree.
    if (running) onEnter(); else onExit();
    // Taken after the handler ran. Children it added to a running node were already started by
    // addChild() and are skipped by the running_ check; children it moved elsewhere fail the
    // parent_ check.
    std::vector<Retained<Node>> kids(children_.begin(), children_.end());
    for (auto& k : kids)
        if (k->parent_ == this && k->running_ != running) k->setRunningRecursive(running);
}

void Node::onEnter() {
    // Set before the callback, so children added from it start running at once.
    running_ = true;
    if (onEnterCallback_) {
        auto fn = onEnterCallback_;  // the callback may replace itself
        fn();
    }
}

void Node::onExit() {
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    Stage::instance().scheduler().unscheduleAllForTarget(this);
    // The timer is gone with the others, so the flag must follow or a later scheduleUpdate() would
    // do nothing.
    updateScheduled_ = false;
    std::vector<Retained<Node>> kids(children_.begin(), children_.end());
    for (auto& k : kids) k->cleanup();
}

// ---- actions and timers -----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The action is started inside this call and is not paused, whether or not the node is in a
    // running tree.
    Stage::instance().actions().add(action, this);
    return action;
}

void Node::stopAllActions() { Stage::instance().actions().removeAllFromTarget(this); }
void Node::stopAction(Action* action) { Stage::instance().actions().remove(action); }
void Node::stopActionByTag(int tag) { Stage::instance().actions().removeByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { Stage::instance().actions().removeAllByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return Stage::instance().actions().getByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const { return Stage::instance().actions().countForTarget(this); }

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    Stage::instance().scheduler().scheduleOnce(std::move(fn), this, delay, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    Stage::instance().scheduler().schedule(std::move(fn), this, interval, Scheduler::kRepeatForever, 0, false, key);
}

void Node::unschedule(const std::string& key) { Stage::instance().scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return Stage::instance().scheduler().isScheduled(key, this); }

void Node::scheduleUpdate() {
    if (updateScheduled_) return;
    updateScheduled_ = true;
    // unscheduleUpdate() removes this timer by the same key, so the two strings must match.
    Stage::instance().scheduler().schedule([this](float dt) { update(dt); }, this, 0, Scheduler::kRepeatForever, 0,
                                           false, "__update");
}

void Node::unscheduleUpdate() {
    if (!updateScheduled_) return;
    updateScheduled_ = false;
    unschedule("__update");
}

// ---- drawing ----------------------------------------------------------------------------------------

void Node::visit(Renderer* renderer, const Transform2D& parentTransform, float parentOpacity) {
    // Skips the whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    DrawState state{renderer, parentTransform * nodeToParentTransform(), parentOpacity * (opacity_ / 255.0f)};
    const auto& kids = getChildren();
    const bool clip = clipsChildren() && renderer;
    // Opened before the first child, so children with negative z are clipped as well.
    if (clip) beginClip(state);
    std::size_t i = 0;
    // Children with negative z lie behind the node's own drawing. The index carries over to the
    // second loop, so z values -1, 0 and 3 are drawn as -1, the node, 0, 3. With a null renderer
    // the tree is walked but nothing is drawn.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(renderer, state.transform, state.opacity);
    if (renderer) draw(state);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, state.transform, state.opacity);
    if (clip) endClip(state);
}

void Node::beginClip(const DrawState& state) {
    state.renderer->pushClip(state.transform, Rect(0, 0, size_.width, size_.height));
}

void Node::endClip(const DrawState& state) { state.renderer->popClip(); }

// ---- copies -----------------------------------------------------------------------------------------

Node* Node::makeEmptyCopy() const { return Node::create(); }

// Copies properties only: parent, children, running state, actions and timers stay the copy's own.
// The size is assigned without calling onContentSizeChanged(). Subclasses call this first and then
// add their own fields.
void Node::copyFrom(const Node& o) {
    name_ = o.name_;
    tag_ = o.tag_;
    customData_ = o.customData_;
    userInt_ = o.userInt_;
    userObject_ = o.userObject_;
    timelineId_ = o.timelineId_;
    position_ = o.position_;
    anchor_ = o.anchor_;
    size_ = o.size_;
    rotation_ = o.rotation_;
    scaleX_ = o.scaleX_;
    scaleY_ = o.scaleY_;
    z_ = o.z_;
    visible_ = o.visible_;
    opacity_ = o.opacity_;
    color_ = o.color_;
}

Node* Node::clone() const {
    // Virtual, so the copy has the class that the override creates; copyFrom() then fills it in.
    Node* copy = makeEmptyCopy();
    if (!copy) return nullptr;
    copy->copyFrom(*this);
    for (Node* c : getChildren()) {
        Node* cc = c->clone();
        // Children are added in drawing order and get new arrival numbers, so equal z values keep
        // their order. A child that cannot be copied is left out with its subtree.
        if (cc) copy->addChild(cc, c->z_);
    }
    return copy;
}

}  // namespace eng
