// Widget: touch flags, hit testing, the listener protocol and the layout pass.
#include "engine/ui/Widget.h"

#include <cmath>

namespace eng {

// Gives nodes touch state, hit testing and a layout pass. Each touch handler records the location,
// updates the highlight and then notifies the listener, with hitTest deciding whether an ended
// touch counts as Ended or Canceled. layoutTree walks a subtree parent first and lets each widget
// lay out its content.
Widget* Widget::create() {
    auto* w = new Widget();
    return autoreleased(w, w->init());
}

Node* Widget::makeEmptyCopy() const { return Widget::create(); }

void Widget::copyFrom(const Node& other) {
    Node::copyFrom(other);
    if (auto* w = dynamic_cast<const Widget*>(&other)) {
        touchEnabled_ = w->touchEnabled_;
        enabled_ = w->enabled_;
    }
}

void Widget::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Cleared directly rather than through setHighlighted, so onLookChanged runs once for both
    // changes.
    if (!on) highlighted_ = false;
    onLookChanged();
}

void Widget::setHighlighted(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    onLookChanged();
}

bool contentContains(const Node* node, Vec2 world) {
    const Transform2D t = node->nodeToWorldTransform();
    const float det = t.a * t.d - t.b * t.c;
    // A node scaled to 0 on one axis has determinant 0 and no inverse, so it contains no point.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    const Vec2 p = t.inverse().apply(world);
    const Size s = node->getContentSize();
    return Rect(0, 0, s.width, s.height).contains(p);
}

// A point inside the widget can still be hidden by a clipping ancestor, so the whole parent chain
// is checked.
bool Widget::isClippedAt(Vec2 world) const {
    for (const Node* p = getParent(); p; p = p->getParent())
        if (p->clipsChildren() && !contentContains(p, world)) return true;
    return false;
}

bool Widget::hitTest(Vec2 world) const { return contentContains(this, world) && !isClippedAt(world); }

void Widget::notifyListener(TouchPhase phase) {
    if (!listener_) return;
    TouchListener fn = listener_;  // the listener may replace itself or drop this widget's last holder
    fn(this, phase);
}

void Widget::handleTouchBegan(const Touch& touch) {
    touchBegan_ = touchMoved_ = touch.location;
    setHighlighted(true);
    // Notifying comes last because the listener may release the widget; no member is used
    // afterwards.
    notifyListener(TouchPhase::Began);
}

void Widget::handleTouchMoved(const Touch& touch) {
    touchMoved_ = touch.location;
    // Sliding off the widget drops the highlight and sliding back restores it, while the touch
    // goes on.
    setHighlighted(hitTest(touch.location));
    notifyListener(TouchPhase::Moved);
}

void Widget::handleTouchEnded(const Touch& touch) {
    touchEnded_ = touch.location;
    setHighlighted(false);
    notifyListener(hitTest(touch.location) ? TouchPhase::Ended : TouchPhase::Canceled);
}

void Widget::handleTouchCanceled(const Touch& touch) {
    touchEnded_ = touch.location;
    setHighlighted(false);
    notifyListener(TouchPhase::Canceled);
}

void Widget::doLayout() { layoutTree(this); }

void layoutTree(Node* root) {
    if (!root) return;
    // Layout may add or drop children (a table view refreshing its cells), so each level is walked
    // over a retained snapshot.
    std::vector<Retained<Node>> stack{Retained<Node>(root)};
    while (!stack.empty()) {
        Retained<Node> n = std::move(stack.back());
        stack.pop_back();
        if (auto* w = dynamic_cast<Widget*>(n.get())) w->layoutContent();
        // Children are read after layoutContent, so those it just added are laid out too.
        const auto& kids = n->getChildren();
        // Pushed in reverse because the stack pops from the back: for children A and B, A and its
        // subtree are finished before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.emplace_back(*it);
    }
}

}  // namespace eng
