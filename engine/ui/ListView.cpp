// ListView: stacking items top-down.
#include "engine/ui/ListView.h"

#include <algorithm>

namespace eng {

// Stacks the children of a vertical scroll view's inner container from the top down. The
// container's child list is the only list of items, so the item methods edit it and then call
// refreshView(), which recomputes the item positions, the container's size and the scroll
// position. layoutContent() ends in the same call after the base class has done its part.
ListView* ListView::create() {
    auto* v = new ListView();
    return autoreleased(v, v->init());
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    ScrollView::setDirection(ScrollDirection::Vertical);
    return true;
}

Node* ListView::makeEmptyCopy() const {
    auto* v = new ListView(NoContainer{});
    return autoreleased(v, v->init());
}

void ListView::copyFrom(const Node& other) {
    ScrollView::copyFrom(other);
    if (auto* v = dynamic_cast<const ListView*>(&other)) {
        margin_ = v->margin_;
        gravity_ = v->gravity_;
    }
}

std::size_t ListView::getItemCount() const { return getInnerContainer()->getChildrenCount(); }

Node* ListView::getItem(std::size_t index) const {
    const auto& items = getInnerContainer()->getChildren();
    return index < items.size() ? items[index] : nullptr;
}

std::size_t ListView::getIndex(const Node* item) const {
    const auto& items = getInnerContainer()->getChildren();
    return static_cast<std::size_t>(std::find(items.begin(), items.end(), item) - items.begin());
}

void ListView::pushBackItem(Node* item) {
    // An item that already has a parent is ignored, not moved; the caller has to detach it first.
    if (!item || item->getParent()) return;
    getInnerContainer()->addChild(item, 0);
    refreshView();
}

void ListView::insertItem(Node* item, std::size_t index) {
    if (!item || item->getParent()) return;
    Node* inner = getInnerContainer();
    // These Retained copies keep the items alive while the container is emptied and refilled in
    // the new order. An index past the end is cut to the size, so the item is appended.
    std::vector<Retained<Node>> items(inner->getChildren().begin(), inner->getChildren().end());
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(index, items.size())), Retained<Node>(item));
    inner->removeAllChildren(false);
    for (auto& i : items) inner->addChild(i.get(), 0);
    refreshView();
}

void ListView::removeItem(std::size_t index) {
    if (Node* item = getItem(index)) {
        getInnerContainer()->removeChild(item);
        refreshView();
    }
}

void ListView::removeLastItem() {
    const std::size_t n = getItemCount();
    if (n > 0) removeItem(n - 1);
}

void ListView::removeAllItems() {
    getInnerContainer()->removeAllChildren();
    refreshView();
}

void ListView::setItemsMargin(float margin) {
    margin_ = std::max(0.0f, margin);
    refreshView();
}

void ListView::setGravity(ListGravity g) {
    gravity_ = g;
    refreshView();
}

void ListView::layoutContent() {
    ScrollView::layoutContent();
    refreshView();
}

void ListView::refreshView() {
    Node* inner = getInnerContainer();
    const Size view = getContentSize();
    const Size oldInner = inner->getContentSize();
    // Distance scrolled from the top, kept across the change.
    const float fromTop = inner->getPosition().y - (view.height - oldInner.height);

    const auto& items = inner->getChildren();
    float total = 0;
    for (Node* item : items) total += item->getBoundingBox().size.height;
    // There is one margin fewer than items; the test also keeps size() - 1 from wrapping on an
    // empty list.
    if (items.size() > 1) total += margin_ * static_cast<float>(items.size() - 1);

    // y grows upward, so stacking starts at the total. Heights 80 and 60 with margin 10 start the
    // cursor at 150 and put the lower edges at 70 and 0.
    float cursor = total;  // top of the next item, in the inner container's space
    for (Node* item : items) {
        const Rect box = item->getBoundingBox();
        float x = 0;
        if (gravity_ == ListGravity::Center) x = (view.width - box.size.width) / 2;
        else if (gravity_ == ListGravity::Right) x = view.width - box.size.width;
        const Vec2 pos = item->getPosition();
        // Shifts the item by the distance between its wanted and present box edges, so anchor and
        // scale need no handling of their own.
        item->setPosition(pos.x + (x - box.minX()), pos.y + (cursor - box.size.height - box.minY()));
        cursor -= box.size.height + margin_;
    }
    inner->setContentSize(Size(view.width, total));

    float lo, hi;
    rangeY(lo, hi);
    // With a view 100 high and a total of 150, the top is at y = -50, and 20 units scrolled down
    // give -30. A negative fromTop, from a pull past the top, counts as 0.
    const float y = std::clamp(view.height - total + std::max(0.0f, fromTop), lo, hi);
    inner->setPosition(Vec2(0, y));
}

}  // namespace eng
