// TableView: a scroll view that shows a long run of cells while only the visible ones exist.
//
// Contract:
//  - The data source says how many cells there are, how large each one is, and makes the cell for an
//    index (usually by taking one from dequeueCell() and refreshing its look). The delegate hears taps
//    on cells and scrolling. Both are borrowed: their owner must outlive the table view or unset them.
//    Typically the layer that owns the table through the scene graph is both.
//  - Cells are laid out along the direction: horizontal left to right from index 0; vertical from the
//    top down (FillOrder::TopDown) or from the bottom up. The table places each cell with its
//    bottom-left corner on its slot (anchor 0,0) and gives it the slot's size.
//  - Only cells that overlap the view are children of the inner container. A cell that scrolls out is
//    removed and goes to the reuse queue, where dequeueCell() finds it again (the same object); cells
//    are created only when the queue is empty. Nothing asks the data source before the first
//    reloadData().
//  - reloadData() asks again for the count, the sizes and every visible cell, keeping the distance
//    scrolled from the start edge (clamped). updateCellAtIndex(i) asks again for one visible cell.
//    Both may be called from data-source or delegate callbacks; the work is then queued and done when
//    the outer call returns (at most 16 rounds, so a source that reloads on every request ends).
//  - A tap is a touch that began on the table and ended inside it without travelling further than
//    kTapSlop; the delegate's cellTouched gets the visible cell under the end point. A drag scrolls
//    and taps nothing. The cell and the table are retained while the delegate runs, so it may reload
//    the data or remove the table.
//  - Horizontal or vertical only: any other direction is taken as vertical.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace eng {

class TableView;

class TableViewCell : public Node {
public:
    static constexpr std::size_t kNoIndex = SIZE_MAX;

    static TableViewCell* create();
    const char* typeName() const override { return "TableViewCell"; }

    // The index the cell shows, kNoIndex while it waits in the reuse queue.
    std::size_t getIndex() const { return index_; }
    void setIndex(std::size_t i) { index_ = i; }
    // Called when the cell goes back to the reuse queue. Subclasses chain up.
    virtual void reset() { index_ = kNoIndex; }

protected:
    TableViewCell() = default;
    Node* makeEmptyCopy() const override;

private:
    std::size_t index_ = kNoIndex;
};

class TableDataSource {
public:
    virtual ~TableDataSource() = default;
    virtual std::size_t numberOfCells(TableView* table) = 0;
    // Negative sides count as 0.
    virtual Size cellSizeAt(TableView* table, std::size_t index) = 0;
    // The cell for an index; null leaves that slot empty.
    virtual TableViewCell* cellAt(TableView* table, std::size_t index) = 0;
};

class TableDelegate {
public:
    virtual ~TableDelegate() = default;
    virtual void cellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableScrolled(TableView* table) {}
};

enum class FillOrder { TopDown, BottomUp };

class TableView : public ScrollView {
public:
    static TableView* create(TableDataSource* source, Size viewSize);
    const char* typeName() const override { return "TableView"; }

    void setDataSource(TableDataSource* source) { source_ = source; }
    TableDataSource* getDataSource() const { return source_; }
    void setDelegate(TableDelegate* delegate) { delegate_ = delegate; }
    TableDelegate* getDelegate() const { return delegate_; }

    void setDirection(ScrollDirection d) override;
    void setVerticalFillOrder(FillOrder order);
    FillOrder getVerticalFillOrder() const { return fillOrder_; }

    void reloadData();
    void updateCellAtIndex(std::size_t index);
    // The visible cell showing that index, or null.
    TableViewCell* cellAtIndex(std::size_t index) const;
    // A cell from the reuse queue (autoreleased: add it or retain it), or null when the queue is empty.
    TableViewCell* dequeueCell();

    // Cell count as of the last reload.
    std::size_t getCellCount() const { return count_; }
    std::size_t visibleCellCount() const { return used_.size(); }
    std::size_t queuedCellCount() const { return queue_.size(); }
    // The slot of a cell in the inner container's space (empty past the end).
    Rect slotRect(std::size_t index) const;

    void handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCanceled(const Touch& touch) override;

protected:
    TableView() = default;
    explicit TableView(NoContainer n) : ScrollView(n) {}
    bool init() override;
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;
    void layoutContent() override;
    void onScrolled() override;
    // Bottom-up content shorter than the view sits at the bottom.
    void rangeY(float& lo, float& hi) const override;

private:
    bool horizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    void pump();
    void rebuild();
    void fillVisible();
    void recycle(std::size_t index);
    void visibleRange(std::size_t& first, std::size_t& last) const;  // [first, last)
    void place(std::size_t index, TableViewCell* cell);
    // Distance scrolled from the start edge (left, top, or bottom), and the inverse.
    float scrolledFromStart() const;
    void setScrolledFromStart(float s);

    TableDataSource* source_ = nullptr;
    TableDelegate* delegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::TopDown;
    std::size_t count_ = 0;
    std::vector<float> offsets_{0.0f};  // count_ + 1 edges along the scroll axis, from the start
    std::vector<Size> sizes_;
    std::map<std::size_t, Retained<TableViewCell>> used_;
    std::deque<Retained<TableViewCell>> queue_;
    bool loaded_ = false;
    bool keepScroll_ = false;  // false until the first reload and after a change of direction or order
    bool busy_ = false;
    bool pendingReload_ = false;
    bool pendingFill_ = false;
    bool tapCandidate_ = false;
};

}  // namespace eng
