// ScrollView: the inner container, the scroll range, dragging and drag takeover.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A distinct type, so a cloned view finds the container among the children it was given.
class ScrollContainer : public Node {
public:
    static ScrollContainer* create() {
        auto* c = new ScrollContainer();
        return autoreleased(c, c->init());
    }
    const char* typeName() const override { return "ScrollContainer"; }

protected:
    Node* makeEmptyCopy() const override { return ScrollContainer::create(); }
};

}  // namespace

ScrollView* ScrollView::create() {
    auto* v = new ScrollView();
    return autoreleased(v, v->init());
}

bool ScrollView::init() {
    if (!Panel::init()) return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    // A view made by makeEmptyCopy() skips this, because its container arrives with the cloned
    // children and a second one would compete with it.
    if (!adoptContainer_) {
        auto* c = ScrollContainer::create();
        // The call names Node because the view's own addChild() would put the container inside
        // another container instead of directly under the view.
        Node::addChild(c, 0);
        inner_ = c;
    }
    return true;
}

Node* ScrollView::makeEmptyCopy() const {
    auto* v = new ScrollView(NoContainer{});
    return autoreleased(v, v->init());
}

void ScrollView::copyFrom(const Node& other) {
    Panel::copyFrom(other);
    // Only the direction is taken over here; the scroll listener and any drag in progress stay
    // with the original.
    if (auto* v = dynamic_cast<const ScrollView*>(&other)) direction_ = v->direction_;
}

Node* ScrollView::getInnerContainer() const {
    // The cached pointer counts only while the container is still a direct child; otherwise it is
    // dropped and looked up again.
    if (inner_ && inner_->getParent() == this) return inner_.get();
    inner_.reset();
    // This search is how a cloned view finds the container it was given.
    for (Node* c : getChildren())
        if (dynamic_cast<ScrollContainer*>(c)) {
            inner_ = c;
            return c;
        }
    // Someone removed the container through a plain Node pointer: give the view a fresh one.
    auto* c = ScrollContainer::create();
    const_cast<ScrollView*>(this)->Node::addChild(c, 0);
    inner_ = c;
    return c;
}

void ScrollView::setInnerContainerSize(Size s) { getInnerContainer()->setContentSize(s); }
Size ScrollView::getInnerContainerSize() const { return getInnerContainer()->getContentSize(); }
void ScrollView::setInnerContainerPosition(Vec2 p) { getInnerContainer()->setPosition(p); }
Vec2 ScrollView::getInnerContainerPosition() const { return getInnerContainer()->getPosition(); }

void ScrollView::addChild(Node* child) { getInnerContainer()->addChild(child); }
void ScrollView::addChild(Node* child, int z) { getInnerContainer()->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { getInnerContainer()->addChild(child, z, name); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    Node* inner = getInnerContainer();
    // The container itself cannot be removed through this call, and null is ignored.
    if (!child || child == inner) return;
    if (child->getParent() == inner) inner->removeChild(child, cleanup);
    else Node::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) { getInnerContainer()->removeAllChildren(cleanup); }

void ScrollView::rangeX(float& lo, float& hi) const {
    const float view = getContentSize().width, inner = getInnerContainerSize().width;
    // With a view 300 wide, content of 900 gives -600..0. Content of 200 gives 0..0, which pins it
    // to the left edge.
    lo = std::min(0.0f, view - inner);
    hi = 0;
}

void ScrollView::rangeY(float& lo, float& hi) const {
    const float view = getContentSize().height, inner = getInnerContainerSize().height;
    // With a view 300 high, content of 900 gives -600..0. Content of 200 gives 100..100, which
    // keeps its top at the view's top. In both cases lo is the position that shows the top.
    lo = view - inner;
    hi = std::max(0.0f, view - inner);
}

void ScrollView::scrollTo(Vec2 p) {
    float lo, hi;
    rangeX(lo, hi);
    p.x = std::clamp(p.x, lo, hi);
    rangeY(lo, hi);
    p.y = std::clamp(p.y, lo, hi);
    // A drag that pushes against the end of the range is clamped back to the same position, so it
    // ends here without telling the listener.
    if (p == getInnerContainerPosition()) return;
    setInnerContainerPosition(p);
    onScrolled();
}

void ScrollView::onScrolled() {
    if (!scrollListener_) return;
    // The listener runs from a copy, so it may replace itself through setScrollListener() while it
    // is running.
    ScrollListener fn = scrollListener_;
    fn(this);
}

void ScrollView::scrollToTop() {
    float lo, hi;
    rangeY(lo, hi);
    scrollTo({getInnerContainerPosition().x, lo});
}

void ScrollView::scrollToBottom() {
    float lo, hi;
    rangeY(lo, hi);
    scrollTo({getInnerContainerPosition().x, hi});
}

void ScrollView::scrollToLeft() {
    float lo, hi;
    rangeX(lo, hi);
    scrollTo({hi, getInnerContainerPosition().y});
}

void ScrollView::scrollToRight() {
    float lo, hi;
    rangeX(lo, hi);
    scrollTo({lo, getInnerContainerPosition().y});
}

void ScrollView::scrollToPercentVertical(float percent) {
    float lo, hi;
    rangeY(lo, hi);
    const float t = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // Top is lo, so the percentage counts upwards from there: with a range of -600..0, 25 percent
    // gives -450.
    scrollTo({getInnerContainerPosition().x, lo + (hi - lo) * t});
}

void ScrollView::scrollToPercentHorizontal(float percent) {
    float lo, hi;
    rangeX(lo, hi);
    const float t = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // The left edge is hi, so this axis counts down: with a range of -600..0, 25 percent gives
    // -150.
    scrollTo({hi + (lo - hi) * t, getInnerContainerPosition().y});
}

bool ScrollView::takesOverDrag(Vec2 fromWorld, Vec2 toWorld) const {
    // Both points are converted before subtracting, so the slop is compared in the view's own
    // units even when the view is scaled.
    const Vec2 d = toLocal(toWorld) - toLocal(fromWorld);
    float lo, hi;
    if (scrollsHorizontally() && std::fabs(d.x) > kTapSlop) {
        rangeX(lo, hi);
        // With no room to scroll on this axis the touch stays with the widget inside, unless the
        // other axis qualifies.
        if (hi - lo > 0) return true;
    }
    if (scrollsVertically() && std::fabs(d.y) > kTapSlop) {
        rangeY(lo, hi);
        if (hi - lo > 0) return true;
    }
    return false;
}

void ScrollView::handleTouchBegan(const Touch& touch) {
    dragging_ = true;
    beganLocal_ = lastLocal_ = toLocal(touch.location);
    travel_ = Vec2();
    Panel::handleTouchBegan(touch);
}

void ScrollView::handleTouchMoved(const Touch& touch) {
    if (dragging_) {
        const Vec2 local = toLocal(touch.location);
        const Vec2 d = local - lastLocal_;
        // Steps are taken from the last finger position, not from the start of the drag. After a
        // pull of 50 past the edge, moving 10 back shifts the content by 10 at once.
        lastLocal_ = local;
        travel_ = local - beganLocal_;
        Vec2 p = getInnerContainerPosition();
        if (scrollsHorizontally()) p.x += d.x;
        if (scrollsVertically()) p.y += d.y;
        scrollTo(p);
    }
    Panel::handleTouchMoved(touch);
}

void ScrollView::handleTouchEnded(const Touch& touch) {
    if (dragging_) {
        // The travel is brought up to the lift point and the drag flag cleared before
        // onDragFinished(), so the hook sees the final distance and a drag that is over.
        travel_ = toLocal(touch.location) - beganLocal_;
        dragging_ = false;
        onDragFinished();
    }
    Panel::handleTouchEnded(touch);
}

void ScrollView::handleTouchCanceled(const Touch& touch) {
    // A canceled touch also settles the drag, but the travel stays as the last move left it.
    if (dragging_) {
        dragging_ = false;
        onDragFinished();
    }
    Panel::handleTouchCanceled(touch);
}

}  // namespace eng
