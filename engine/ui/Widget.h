// Widget: a node that takes part in touch dispatch and lays out its own parts.
//
// Contract:
//  - Touch enabled decides whether the widget can be the target of a touch. It defaults to false for
//    every widget except buttons and the scrolling containers (scroll, page, list and table views),
//    which are useless without touches. A widget that is not touch enabled is transparent: the touch
//    goes on to whatever lies beneath, and its children are still tested.
//  - Enabled is the widget's own state and its look (a disabled button shows its disabled picture). A
//    disabled widget is never a touch target and blocks nothing: like a touch-disabled one, it lets the
//    touch through to what lies beneath. It does not disable its children.
//  - Hit testing maps the world point through the inverse of the world transform onto the content
//    rectangle, so rotated and scaled widgets are hit where they are drawn, and rejects a point that an
//    ancestor which clips its children (a clipping panel, a scroll view) cuts away.
//  - The touch listener sees Began, then any number of Moved, then exactly one of Ended or Canceled. A
//    touch counts as Ended only when it is lifted inside the widget; lifted outside it is Canceled, as
//    players expect from buttons. The listener may remove the widget, its ancestors, or replace the
//    scene: the dispatcher retains the widget for the duration of the call. The listener is copied
//    before it is called, so it may also replace itself.
//  - Layout: a widget lays out its own parts (a button's title, a scroll view's range, a text's lines)
//    whenever its content size changes; doLayout() runs that pass again for this widget and every
//    widget below it, parents first, after sizes were changed from outside.
//  - clone() copies the touch and enabled flags but not the listener: a copy binds its own behaviour.
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/Touch.h"

namespace eng {

class Widget : public Node {
public:
    using TouchListener = std::function<void(Widget* sender, TouchPhase phase)>;

    static Widget* create();
    const char* typeName() const override { return "Widget"; }

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool on);
    // True while a touch that began on this widget is down inside it (buttons show their pressed look).
    bool isHighlighted() const { return highlighted_; }

    // One listener per widget; setting a new one replaces the old. An empty function removes it.
    void setTouchListener(TouchListener fn) { listener_ = std::move(fn); }
    bool hasTouchListener() const { return static_cast<bool>(listener_); }

    // World positions of the current (or last) touch.
    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMoved_; }
    Vec2 getTouchEndPosition() const { return touchEnded_; }

    // True when the world point lies on the content rectangle and no clipping ancestor cuts it away.
    // Ignores the touch and enabled flags and visibility (the dispatcher checks those).
    virtual bool hitTest(Vec2 world) const;
    // True when some ancestor that clips its children leaves the world point outside its clip.
    bool isClippedAt(Vec2 world) const;

    // Lays out this widget and every widget below it again, parents first.
    void doLayout();

    // ---- delivery (the TouchDispatcher calls these; each ends by telling the listener) --------------
    virtual void handleTouchBegan(const Touch& touch);
    virtual void handleTouchMoved(const Touch& touch);
    // Tells the listener Ended when the touch is lifted inside the widget, Canceled otherwise.
    virtual void handleTouchEnded(const Touch& touch);
    virtual void handleTouchCanceled(const Touch& touch);

    // ---- drag takeover (scrolling containers) ------------------------------------------------------
    // True for widgets that move their content with a dragging finger.
    virtual bool scrollsContent() const { return false; }
    // Asked of the scrolling ancestors of the widget that received a touch: true when the touch, which
    // began at `from` and is now at `to`, has become a drag this container should scroll with. The
    // dispatcher then cancels the touch for the receiver and hands it to the container.
    virtual bool takesOverDrag(Vec2 fromWorld, Vec2 toWorld) const { return false; }

protected:
    Widget() = default;
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;
    void onContentSizeChanged() override { layoutContent(); }
    // Re-arranges the widget's own parts for its current size. The base has none.
    virtual void layoutContent() {}
    // The look may depend on enabled and highlighted; called when either changes.
    virtual void onLookChanged() {}
    void notifyListener(TouchPhase phase);
    void setHighlighted(bool on);

private:
    friend void layoutTree(Node* root);

    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
    TouchListener listener_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
};

// Lays out again every widget in the subtree of root (root included when it is a widget), parents first.
void layoutTree(Node* root);

// True when the world point lies on the node's content rectangle, through the inverse of its world
// transform. A node whose transform cannot be inverted (scale 0) is hit nowhere.
bool contentContains(const Node* node, Vec2 world);

}  // namespace eng
