// ScrollView: a clipping panel whose content lives in a larger inner container moved by dragging.
//
// Contract:
//  - Children added to a scroll view (addChild, through a ScrollView pointer) go into the inner
//    container; removeAllChildren()/removeChild() act on the inner container too. The view's own
//    direct child is the inner container (anchor 0,0), which find-by-name walks through as usual.
//    Code that holds the view as a plain Node adds into getInnerContainer() itself.
//  - The inner container's size and position are set exactly as asked (content smaller than the view
//    is allowed: short content can sit at the top that way). Dragging and the scrollTo
//    calls keep it within range: along a scrolled axis the content covers the view; content shorter
//    than the view stays top-aligned (vertically) or left-aligned (horizontally).
//  - Touch enabled (the default) means it scrolls: a drag moves the content along the direction's
//    axes with the finger. A touch that began on a widget inside the view and then travels more than
//    kTapSlop along an axis the view can scroll is taken over by the view (the widget gets Canceled).
//    Turning touch off makes the view still and transparent to touches.
//  - Clipping is on by default; hit testing of the content honours it.
//  - The scroll listener runs after every change of the inner position made by dragging or by a
//    scrollTo call (not by setInnerContainerPosition). Percent: vertical 0 is the top, 100 the bottom;
//    horizontal 0 is the left edge, 100 the right.
//  - clone() copies the view with its inner container and content.
#pragma once

#include <functional>

#include "engine/ui/Panel.h"

namespace eng {

enum class ScrollDirection { None, Vertical, Horizontal, Both };

class ScrollView : public Panel {
public:
    using ScrollListener = std::function<void(ScrollView* sender)>;

    static ScrollView* create();
    const char* typeName() const override { return "ScrollView"; }

    Node* getInnerContainer() const;
    void setInnerContainerSize(Size s);
    Size getInnerContainerSize() const;
    void setInnerContainerPosition(Vec2 p);
    Vec2 getInnerContainerPosition() const;

    virtual void setDirection(ScrollDirection d) { direction_ = d; }
    ScrollDirection getDirection() const { return direction_; }

    // Content goes into the inner container.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    void scrollToTop();
    void scrollToBottom();
    void scrollToLeft();
    void scrollToRight();
    void scrollToPercentVertical(float percent);
    void scrollToPercentHorizontal(float percent);

    void setScrollListener(ScrollListener fn) { scrollListener_ = std::move(fn); }

    // True while a finger drags the content.
    bool isDragging() const { return dragging_; }

    void handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCanceled(const Touch& touch) override;
    bool scrollsContent() const override { return true; }
    bool takesOverDrag(Vec2 fromWorld, Vec2 toWorld) const override;

protected:
    ScrollView() = default;
    bool init() override;
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;

    bool scrollsHorizontally() const { return direction_ == ScrollDirection::Horizontal || direction_ == ScrollDirection::Both; }
    bool scrollsVertically() const { return direction_ == ScrollDirection::Vertical || direction_ == ScrollDirection::Both; }
    // Allowed inner positions along each axis (lo <= hi).
    virtual void rangeX(float& lo, float& hi) const;
    virtual void rangeY(float& lo, float& hi) const;
    // Moves the inner container within range and, when it moved, runs onScrolled().
    void scrollTo(Vec2 innerPosition);
    // After the inner position changed by scrolling; tells the listener. Subclasses extend it.
    virtual void onScrolled();
    // A drag ends (finger lifted or touch canceled). Page views settle on a page here.
    virtual void onDragFinished() {}
    // Distance of the current (or last) touch from where it began, in the view's local units.
    Vec2 dragTravel() const { return travel_; }

    // An empty copy for clone(): the inner container comes with the cloned children.
    struct NoContainer {};
    explicit ScrollView(NoContainer) : adoptContainer_(true) {}

private:
    Vec2 toLocal(Vec2 world) const { return convertToNodeSpace(world); }

    mutable Retained<Node> inner_;
    bool adoptContainer_ = false;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    ScrollListener scrollListener_;
    bool dragging_ = false;
    Vec2 lastLocal_;
    Vec2 beganLocal_;
    Vec2 travel_;
};

}  // namespace eng
