// Node: the element of the scene graph.
//
// Contract:
//  - A node retains its children; a child borrows its parent. removeFromParent() may destroy the node
//    when nothing else retains it, so keep a Retained<> when you still need it afterwards.
//  - Children are kept in drawing order: ascending z-order, then order of insertion. Drawing and
//    find-by-name walk them in that order (depth-first, pre-order).
//  - Positions are in the parent's space, world space has its origin at the bottom left with y up.
//    Rotation is in degrees, positive is clockwise.
//  - Opacity cascades: a node is drawn with its own opacity times every ancestor's.
//  - Structural changes are allowed at any time, also from a callback that runs during a walk (touch
//    dispatch, action or scheduler ticks). Walks that call out into user code iterate over a retained
//    snapshot and skip nodes that left the parent meanwhile, so removing nodes or replacing the scene
//    from such a callback is safe.
//  - Removing a node with cleanup (the default) stops its actions and scheduled callbacks, for the whole
//    subtree: nothing keeps running on a node that left the tree for good.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {

class Action;
class Renderer;
class Scene;

// What a node's draw() receives: where it is drawn and how opaque it is after cascading.
struct DrawState {
    Renderer* renderer = nullptr;
    Transform2D transform;  // node space → world (design) space
    float opacity = 1.0f;   // 0..1, cascaded
};

class Node : public Object {
public:
    static Node* create();
    ~Node() override;

    // Called once by create(); subclasses chain up and return false to make create() return null.
    virtual bool init();

    // A short name of the node's kind as scene files and the driver spell it ("Node", "Button", ...).
    virtual const char* typeName() const { return "Node"; }

    // ---- identity -------------------------------------------------------------------------------
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // The free-form string a scene file attaches to a node (the game keeps its node scripts here).
    const std::string& getCustomData() const { return customData_; }
    void setCustomData(const std::string& data) { customData_ = data; }
    // User data: an integer and/or a retained object.
    std::intptr_t getUserInt() const { return userInt_; }
    void setUserInt(std::intptr_t v) { userInt_ = v; }
    Object* getUserObject() const { return userObject_.get(); }
    void setUserObject(Object* o) { userObject_ = o; }
    // Id that scene-file timelines use to address this node (-1: none).
    int getTimelineId() const { return timelineId_; }
    void setTimelineId(int id) { timelineId_ = id; }

    // ---- tree -----------------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, const std::string& name);
    // Removes a direct child. With cleanup, the child's subtree stops its actions and timers.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getParent() const { return parent_; }
    // Children in drawing order.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    // Direct child with that name, first in drawing order; null when none.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    // Any descendant (not this node) with that name: depth-first, pre-order, children in drawing order.
    Node* findByName(const std::string& name) const;
    // Calls fn for this node and every descendant, pre-order; stops early when fn returns false.
    // The tree must not change during the walk (it is for inspection).
    bool walk(const std::function<bool(Node*)>& fn);
    bool isAncestorOf(const Node* other) const;
    Scene* getScene() const;

    // ---- properties -----------------------------------------------------------------------------
    Vec2 getPosition() const { return position_; }
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a);
    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size s);
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { setScale(s, s); }
    virtual void setScale(float sx, float sy);
    int getLocalZOrder() const { return z_; }
    void setLocalZOrder(int z);
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    // This node's opacity times its ancestors', 0..1.
    float getDisplayedOpacity() const;
    Color getColor() const { return color_; }
    virtual void setColor(Color c) { color_ = c; }
    // True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // ---- coordinates ----------------------------------------------------------------------------
    Transform2D nodeToParentTransform() const;
    Transform2D nodeToWorldTransform() const;
    Transform2D worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    // The content rectangle in the parent's space (axis-aligned bounds after transform).
    Rect getBoundingBox() const;
    // The content rectangle in world space (axis-aligned bounds after transform).
    Rect getWorldRect() const;

    // ---- lifecycle ------------------------------------------------------------------------------
    // True while the node is part of the running scene.
    bool isRunning() const { return running_; }
    // Called when the node (or an ancestor) joins the running scene, parents before children.
    virtual void onEnter();
    virtual void onExit();
    // The stage marks a scene root's whole subtree as joining or leaving the running scene.
    void onEnterTree() { if (!running_) setRunningRecursive(true); }
    void onExitTree() { if (running_) setRunningRecursive(false); }
    // A callback run at the end of every onEnter (for code that is not a subclass).
    void setOnEnterCallback(std::function<void()> fn) { onEnterCallback_ = std::move(fn); }
    // Stops actions and timers of this node and its subtree.
    void cleanup();

    // ---- actions and timers ---------------------------------------------------------------------
    // Starts the action on this node; returns it (borrowed). Null is ignored.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    // One-shot callback after `delay` seconds on the stage's scheduler, keyed for unscheduling.
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    // Repeating callback; interval 0 means every frame.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Per-frame update(dt) while scheduled.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}

    // ---- drawing --------------------------------------------------------------------------------
    // Draws this subtree: children with negative z first, then this node, then the others.
    void visit(Renderer* renderer, const Transform2D& parentTransform, float parentOpacity);
    // Draws this node alone. The base node draws nothing.
    virtual void draw(const DrawState& state) {}
    // A node that clips its children to its content rectangle (a panel or a scroll view).
    virtual bool clipsChildren() const { return false; }
    // Clip to the content rectangle while the children draw (used when clipsChildren()).
    virtual void beginClip(const DrawState& state);
    virtual void endClip(const DrawState& state);

    // ---- copies ---------------------------------------------------------------------------------
    // A deep copy of this subtree (properties, custom data, children; not actions or timers),
    // autoreleased. Subclasses extend copyFrom() and make their own empty instance.
    Node* clone() const;

protected:
    Node();
    virtual Node* makeEmptyCopy() const;
    virtual void copyFrom(const Node& other);
    // Content size changed: widgets lay out again.
    virtual void onContentSizeChanged() {}

private:
    void sortChildren() const;
    void setRunningRecursive(bool running);

    std::string name_;
    int tag_ = -1;
    std::string customData_;
    std::intptr_t userInt_ = 0;
    Retained<Object> userObject_;
    int timelineId_ = -1;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;  // each retained
    mutable bool childrenDirty_ = false;
    std::uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    int z_ = 0;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color color_;

    bool running_ = false;
    bool updateScheduled_ = false;
    std::function<void()> onEnterCallback_;
};

}  // namespace eng
