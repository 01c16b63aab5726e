// TableView: slots along the scroll axis, the visible window, cell recycling and taps.
#include "engine/ui/TableView.h"

#include <algorithm>

namespace eng {

TableViewCell* TableViewCell::create() {
    auto* c = new TableViewCell();
    return autoreleased(c, c->init());
}

Node* TableViewCell::makeEmptyCopy() const { return TableViewCell::create(); }

TableView* TableView::create(TableDataSource* source, Size viewSize) {
    auto* t = new TableView();
    const bool ok = t->init();
    if (ok) {
        t->source_ = source;
        t->setContentSize(viewSize);
    }
    return autoreleased(t, ok);
}

bool TableView::init() {
    if (!ScrollView::init()) return false;
    // The base setter is called directly, since the table's own setDirection() can trigger a
    // reload.
    ScrollView::setDirection(ScrollDirection::Vertical);
    return true;
}

Node* TableView::makeEmptyCopy() const {
    auto* t = new TableView(NoContainer{});
    return autoreleased(t, t->init());
}

void TableView::copyFrom(const Node& other) {
    ScrollView::copyFrom(other);
    // The data source, the delegate and the slot tables are not taken over here, only the fill
    // order.
    if (auto* t = dynamic_cast<const TableView*>(&other)) fillOrder_ = t->fillOrder_;
}

void TableView::setDirection(ScrollDirection d) {
    // A table runs along one axis, so None and Both turn into Vertical.
    d = d == ScrollDirection::Horizontal ? ScrollDirection::Horizontal : ScrollDirection::Vertical;
    if (d == getDirection()) return;
    ScrollView::setDirection(d);
    // A distance scrolled along the old axis means nothing on the new one, so the next rebuild
    // starts from the beginning.
    keepScroll_ = false;
    if (loaded_) reloadData();
}

void TableView::setVerticalFillOrder(FillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    keepScroll_ = false;
    if (loaded_) reloadData();
}

void TableView::rangeY(float& lo, float& hi) const {
    // Bottom-up content rests on the bottom edge when it is short. With a view of 300 and content
    // of 200 the range below is 0..0, where the base class would give 100..100.
    if (horizontal() || fillOrder_ == FillOrder::TopDown) {
        ScrollView::rangeY(lo, hi);
        return;
    }
    lo = std::min(0.0f, getContentSize().height - getInnerContainerSize().height);
    hi = 0;
}

// ---- data ---------------------------------------------------------------------------------------

void TableView::reloadData() {
    loaded_ = true;
    // The request is only flagged, so a reload asked for from inside a source callback is carried
    // out by the pump() already running and never nests.
    pendingReload_ = true;
    pump();
}

void TableView::updateCellAtIndex(std::size_t index) {
    // A cell that is not shown needs no update, because the source is asked for it when it scrolls
    // into view.
    if (!loaded_ || !used_.count(index)) return;
    // The old cell goes to the queue first, so the source can dequeue and refill it for the same
    // slot.
    recycle(index);
    pendingFill_ = true;
    pump();
}

void TableView::pump() {
    if (busy_) return;  // the outer call picks the request up
    busy_ = true;
    Retained<TableView> self(this);  // callbacks may remove the table
    // Callbacks can raise new requests, and each round serves those of the round before. The limit
    // of 16 stops a source that asks for a reload every time from looping forever; what is left
    // after that is dropped.
    for (int round = 0; round < 16 && (pendingReload_ || pendingFill_); ++round) {
        if (pendingReload_) {
            pendingReload_ = false;
            rebuild();
        }
        // Cleared before filling, so a request raised by a callback during fillVisible() survives
        // into the next round.
        pendingFill_ = false;
        fillVisible();
    }
    pendingReload_ = pendingFill_ = false;
    busy_ = false;
}

void TableView::rebuild() {
    // Measured before anything changes, because the top-down distance depends on the current
    // container height.
    const float scrolled = keepScroll_ ? scrolledFromStart() : 0.0f;
    keepScroll_ = true;
    while (!used_.empty()) recycle(used_.begin()->first);
    getInnerContainer()->removeAllChildren();  // a clone's copied cells are not ours to reuse

    count_ = source_ ? source_->numberOfCells(this) : 0;
    sizes_.assign(count_, Size());
    // One entry more than there are cells: lengths 40, 60 and 50 give 0, 40, 100, 150. The last
    // entry is the total length and exists even for an empty table.
    offsets_.assign(count_ + 1, 0.0f);
    for (std::size_t i = 0; i < count_; ++i) {
        Size s = source_->cellSizeAt(this, i);
        // Negative sizes count as zero, so the offsets never decrease; the binary searches in
        // visibleRange() rely on that order.
        s.width = std::max(0.0f, s.width);
        s.height = std::max(0.0f, s.height);
        sizes_[i] = s;
        offsets_[i + 1] = offsets_[i] + (horizontal() ? s.width : s.height);
    }
    const Size view = getContentSize();
    const float length = offsets_.back();
    setInnerContainerSize(horizontal() ? Size(length, view.height) : Size(view.width, length));
    // The old distance is clamped to the new length: 500 scrolled becomes 300 when the content
    // shrinks to 600 in a view of 300.
    setScrolledFromStart(scrolled);
}

float TableView::scrolledFromStart() const {
    const Vec2 p = getInnerContainerPosition();
    if (horizontal()) return -p.x;
    // With a view of 300 and content of 900 the top sits at y = -600, so a container at -550 is
    // scrolled by 50.
    if (fillOrder_ == FillOrder::TopDown) return p.y - (getContentSize().height - getInnerContainerSize().height);
    return -p.y;
}

void TableView::setScrolledFromStart(float s) {
    const Size view = getContentSize(), inner = getInnerContainerSize();
    const float viewLength = horizontal() ? view.width : view.height;
    const float length = horizontal() ? inner.width : inner.height;
    s = std::clamp(s, 0.0f, std::max(0.0f, length - viewLength));
    // The position is set directly and not through scrollTo(), so a reload does not report itself
    // as a scroll.
    if (horizontal()) setInnerContainerPosition(Vec2(-s, 0));
    else if (fillOrder_ == FillOrder::TopDown) setInnerContainerPosition(Vec2(0, view.height - inner.height + s));
    else setInnerContainerPosition(Vec2(0, -s));
}

Rect TableView::slotRect(std::size_t index) const {
    if (index >= count_) return Rect();
    const Size s = sizes_[index];
    if (horizontal()) return Rect(offsets_[index], 0, s.width, s.height);
    // The y axis points up, so top-down slots are placed from the far end. With offsets 0, 40,
    // 100, 150, slot 0 sits at y = 110 and slot 2 at y = 0.
    if (fillOrder_ == FillOrder::TopDown) return Rect(0, offsets_.back() - offsets_[index + 1], s.width, s.height);
    return Rect(0, offsets_[index], s.width, s.height);
}

void TableView::visibleRange(std::size_t& first, std::size_t& last) const {
    first = last = 0;
    if (count_ == 0) return;
    const Size view = getContentSize();
    const Vec2 p = getInnerContainerPosition();
    float a0, a1;  // the window along the axis, measured like the offsets
    if (horizontal()) {
        a0 = -p.x;
        a1 = a0 + view.width;
    } else if (fillOrder_ == FillOrder::TopDown) {
        // With content of 900, a view of 300 and the container at y = -600, the window is 0..300,
        // the first stretch from the top.
        a0 = offsets_.back() + p.y - view.height;
        a1 = offsets_.back() + p.y;
    } else {
        a0 = -p.y;
        a1 = a0 + view.height;
    }
    if (a1 <= a0) return;
    // first slot whose far edge passes the window start; first slot that starts at or past its end
    first = static_cast<std::size_t>(std::upper_bound(offsets_.begin() + 1, offsets_.end(), a0) - (offsets_.begin() + 1));
    // The range excludes last. With offsets 0, 40, 100, 150 and a window of 40..100, first is 1
    // and last is 2, so slots that merely touch the window's edges are left out.
    last = static_cast<std::size_t>(std::lower_bound(offsets_.begin(), offsets_.end() - 1, a1) - offsets_.begin());
    if (last < first) last = first;
}

void TableView::fillVisible() {
    std::size_t first, last;
    visibleRange(first, last);
    // Cells that left the window are queued before new ones are requested, so the source can reuse
    // them in the loop below.
    for (auto it = used_.begin(); it != used_.end();) {
        const std::size_t i = it->first;
        // The iterator moves on first, because recycle() erases the entry it pointed to.
        ++it;
        if (i < first || i >= last) recycle(i);
    }
    for (std::size_t i = first; i < last && i < count_; ++i) {
        if (used_.count(i) || !source_) continue;
        // A null cell leaves the slot empty, and the source is asked again on the next fill.
        if (TableViewCell* c = source_->cellAt(this, i)) place(i, c);
    }
}

void TableView::recycle(std::size_t index) {
    auto it = used_.find(index);
    if (it == used_.end()) return;
    // This reference keeps the cell alive while it leaves both the map and its parent.
    Retained<TableViewCell> cell = std::move(it->second);
    used_.erase(it);
    if (cell->getParent()) cell->removeFromParent();
    cell->reset();
    queue_.push_back(std::move(cell));
}

void TableView::place(std::size_t index, TableViewCell* cell) {
    // The map or the queue may hold the last reference to this cell, and both can drop it below.
    Retained<TableViewCell> keep(cell);
    // A source may hand back a cell that is still shown elsewhere or still queued.
    for (auto it = used_.begin(); it != used_.end(); ++it)
        if (it->second.get() == cell && it->first != index) {
            // Erased without recycle(), which would queue a cell that is about to be shown.
            used_.erase(it);
            break;
        }
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const Retained<TableViewCell>& q) { return q.get() == cell; }),
                 queue_.end());
    // A different cell already in this slot makes way and becomes reusable.
    if (auto it = used_.find(index); it != used_.end() && it->second.get() != cell) recycle(index);

    const Rect slot = slotRect(index);
    cell->setIndex(index);
    cell->setAnchorPoint(Vec2(0, 0));
    cell->setContentSize(slot.size);
    cell->setPosition(slot.origin);
    Node* inner = getInnerContainer();
    if (cell->getParent() != inner) {
        // The cell is only changing its parent, so it is detached without cleanup.
        if (cell->getParent()) cell->removeFromParent(false);
        inner->addChild(cell, 0);
    }
    used_[index] = cell;
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const {
    auto it = used_.find(index);
    return it == used_.end() ? nullptr : it->second.get();
}

TableViewCell* TableView::dequeueCell() {
    if (queue_.empty()) return nullptr;
    Retained<TableViewCell> cell = std::move(queue_.front());
    queue_.pop_front();
    // The queue has given up its reference and the local one ends with this function; the
    // autoreleased one keeps the cell alive until the caller can place it.
    cell->retain();
    cell->autorelease();
    return cell.get();
}

// ---- view -----------------------------------------------------------------------------------------

void TableView::layoutContent() {
    ScrollView::layoutContent();
    // A new view size changes the window and possibly the slot sizes, so everything is measured
    // again; the scrolled distance is kept.
    if (loaded_) reloadData();
}

void TableView::onScrolled() {
    // The scroll listener or the delegate may remove the table, which is still used after each of
    // them.
    Retained<TableView> self(this);
    pendingFill_ = true;
    // Filling comes first, so listeners normally find the cells of the new position in place.
    pump();
    ScrollView::onScrolled();
    if (delegate_) delegate_->tableScrolled(this);
}

// ---- taps -----------------------------------------------------------------------------------------

void TableView::handleTouchBegan(const Touch& touch) {
    tapCandidate_ = true;
    ScrollView::handleTouchBegan(touch);
}

void TableView::handleTouchMoved(const Touch& touch) {
    ScrollView::handleTouchMoved(touch);
    // Once the finger has gone too far the touch stays a drag, even if it returns to where it
    // began.
    if (dragTravel().length() > kTapSlop) tapCandidate_ = false;
}

void TableView::handleTouchEnded(const Touch& touch) {
    const Vec2 travel = convertToNodeSpace(touch.location) - convertToNodeSpace(getTouchBeganPosition());
    // Settled before the base class handles the release, and then the flag is cleared for the next
    // touch.
    const bool tap = tapCandidate_ && travel.length() <= kTapSlop && hitTest(touch.location);
    tapCandidate_ = false;
    Retained<TableView> self(this);
    ScrollView::handleTouchEnded(touch);
    if (!tap || !delegate_) return;
    for (auto& [index, cell] : used_)
        if (contentContains(cell.get(), touch.location)) {
            // The delegate may reload the table and so recycle this cell or change the map. The
            // cell is therefore retained, and the loop is left right after the call.
            Retained<TableViewCell> touched = cell;
            delegate_->cellTouched(this, touched.get());
            return;
        }
}

void TableView::handleTouchCanceled(const Touch& touch) {
    // A canceled touch must not count as a tap.
    tapCandidate_ = false;
    ScrollView::handleTouchCanceled(touch);
}

}  // namespace eng
