// Table view: only visible cells exist, scrolled-out cells are reused, taps reach the delegate with
// the cell's index, and reloading from inside a callback is safe.
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/TouchDispatcher.h"

namespace {

using namespace eng;

// A data source of `count` square cells of side `side`; counts how many cells it had to create.
struct Source : TableDataSource, TableDelegate {
    std::size_t count = 100;
    float side = 50;
    int created = 0;
    std::vector<std::size_t> touched;
    int scrolled = 0;
    std::function<void(TableView*, TableViewCell*)> onTouched;

    std::size_t numberOfCells(TableView*) override { return count; }
    Size cellSizeAt(TableView*, std::size_t) override { return {side, side}; }
    TableViewCell* cellAt(TableView* table, std::size_t index) override {
        TableViewCell* c = table->dequeueCell();
        if (!c) {
            c = TableViewCell::create();
            ++created;
        }
        c->setName("cell" + std::to_string(index));
        return c;
    }
    void cellTouched(TableView* table, TableViewCell* cell) override {
        touched.push_back(cell->getIndex());
        if (onTouched) onTouched(table, cell);
    }
    void tableScrolled(TableView*) override { ++scrolled; }
};

struct TableFixture : ::testing::Test {
    ReleasePool pool;
    TouchDispatcher dispatcher;
    Retained<Scene> scene{Scene::create()};
    Source source;

    void TearDown() override {
        dispatcher.cancelAll();
        Stage::instance().reset();
    }

    TableView* table(ScrollDirection dir, Size view) {
        TableView* t = TableView::create(&source, view);
        t->setDelegate(&source);
        t->setDirection(dir);
        scene->addChild(t);
        t->reloadData();
        return t;
    }
    void drag(Vec2 from, Vec2 to) {
        dispatcher.dispatch(scene, Touch{0, from, TouchPhase::Began});
        dispatcher.dispatch(scene, Touch{0, to, TouchPhase::Moved});
        dispatcher.dispatch(scene, Touch{0, to, TouchPhase::Ended});
    }
    void tap(Vec2 at) { drag(at, at); }
    static std::set<std::size_t> shown(TableView* t) {
        std::set<std::size_t> out;
        for (Node* n : t->getInnerContainer()->getChildren()) out.insert(static_cast<TableViewCell*>(n)->getIndex());
        return out;
    }
};

TEST_F(TableFixture, NothingIsAskedBeforeTheFirstReload) {
    TableView* t = TableView::create(&source, {200, 200});
    EXPECT_EQ(source.created, 0);
    EXPECT_EQ(t->getCellCount(), 0u);
    t->reloadData();
    EXPECT_EQ(t->getCellCount(), 100u);
}

TEST_F(TableFixture, VerticalTopDownShowsOnlyVisibleCellsAndReusesThem) {
    TableView* t = table(ScrollDirection::Vertical, {200, 200});
    // 200 high, 50 a cell: four rows from the top, index 0 at the top.
    EXPECT_EQ(shown(t), (std::set<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(t->cellAtIndex(0)->getPosition(), Vec2(0, 100 * 50 - 50));
    EXPECT_FLOAT_EQ(t->cellAtIndex(0)->convertToWorldSpace({0, 50}).y, 200);  // its top is the view's top
    EXPECT_EQ(t->cellAtIndex(3)->getContentSize(), Size(50, 50));
    EXPECT_EQ(t->cellAtIndex(4), nullptr);
    const int createdAtStart = source.created;

    std::set<TableViewCell*> objects;
    for (Node* n : t->getInnerContainer()->getChildren()) objects.insert(static_cast<TableViewCell*>(n));
    // Scroll through the whole table, a cell and a half at a time.
    for (int step = 0; step < 70; ++step) {
        t->scrollToPercentVertical(static_cast<float>(step) * 100.0f / 69.0f);
        EXPECT_LE(t->visibleCellCount(), 5u);
        EXPECT_EQ(t->getInnerContainer()->getChildrenCount(), t->visibleCellCount());
        for (Node* n : t->getInnerContainer()->getChildren()) objects.insert(static_cast<TableViewCell*>(n));
    }
    EXPECT_EQ(shown(t), (std::set<std::size_t>{96, 97, 98, 99}));
    EXPECT_LE(source.created, createdAtStart + 1);  // a partly scrolled view shows five rows
    EXPECT_EQ(static_cast<int>(objects.size()), source.created);  // every cell shown was one of those objects
    EXPECT_GT(source.scrolled, 0);
}

TEST_F(TableFixture, TapReachesTheDelegateWithTheCellIndex) {
    TableView* t = table(ScrollDirection::Vertical, {200, 200});
    tap({25, 175});  // top row
    tap({25, 25});   // fourth row
    t->scrollToPercentVertical(100);
    tap({25, 175});  // top row at the end: index 96
    EXPECT_EQ(source.touched, (std::vector<std::size_t>{0, 3, 96}));
}

TEST_F(TableFixture, DragScrollsWithoutTapping) {
    TableView* t = table(ScrollDirection::Vertical, {200, 200});
    drag({25, 100}, {25, 175});  // finger up 75: content moves up, rows 1.5 further
    EXPECT_TRUE(source.touched.empty());
    EXPECT_EQ(shown(t), (std::set<std::size_t>{1, 2, 3, 4, 5}));
    // A jitter within the slop is still a tap.
    drag({25, 180}, {30, 170});
    EXPECT_EQ(source.touched, (std::vector<std::size_t>{1}));
    // Lifted outside the table (it moved away under a still finger): no tap.
    dispatcher.dispatch(scene, Touch{0, {25, 180}, TouchPhase::Began});
    t->setPosition(500, 500);
    dispatcher.dispatch(scene, Touch{0, {25, 180}, TouchPhase::Ended});
    t->setPosition(0, 0);
    tap({25, 180});
    EXPECT_EQ(source.touched.size(), 2u);
}

TEST_F(TableFixture, HorizontalLaysCellsLeftToRight) {
    source.count = 3;
    source.side = 84;
    TableView* t = table(ScrollDirection::Horizontal, {300, 84});
    EXPECT_EQ(shown(t), (std::set<std::size_t>{0, 1, 2}));
    EXPECT_EQ(t->cellAtIndex(1)->getPosition(), Vec2(84, 0));
    EXPECT_EQ(t->getInnerContainerSize(), Size(252, 84));
    tap({84 * 2 + 10, 40});
    EXPECT_EQ(source.touched, (std::vector<std::size_t>{2}));
    drag({250, 40}, {10, 40});  // the content is narrower than the view: nothing to scroll
    EXPECT_EQ(t->getInnerContainerPosition(), Vec2(0, 0));

    source.count = 10;
    t->reloadData();
    EXPECT_EQ(shown(t), (std::set<std::size_t>{0, 1, 2, 3}));  // 300 / 84: three and a half cells
    drag({250, 40}, {10, 40});
    EXPECT_FLOAT_EQ(t->getInnerContainerPosition().x, -240);
    EXPECT_EQ(shown(t), (std::set<std::size_t>{2, 3, 4, 5, 6}));
}

TEST_F(TableFixture, ReloadFromTheDelegateKeepsTheScrollAndIsSafe) {
    TableView* t = table(ScrollDirection::Horizontal, {200, 50});
    t->scrollToPercentHorizontal(50);
    const float x = t->getInnerContainerPosition().x;
    // The game reloads the item bar from inside the tap handler (picking an item saves and reloads).
    source.onTouched = [](TableView* table, TableViewCell* cell) {
        cell->setName("touched");
        table->reloadData();
        table->updateCellAtIndex(cell->getIndex());  // the cell was recycled: nothing to update
    };
    tap({10, 25});
    ASSERT_EQ(source.touched.size(), 1u);
    EXPECT_FLOAT_EQ(t->getInnerContainerPosition().x, x);
    EXPECT_EQ(t->visibleCellCount(), shown(t).size());

    // Fewer cells than the old scroll position: the position is clamped into the new range.
    source.count = 5;
    t->reloadData();
    EXPECT_FLOAT_EQ(t->getInnerContainerPosition().x, -50);
    EXPECT_EQ(shown(t), (std::set<std::size_t>{1, 2, 3, 4}));
}

TEST_F(TableFixture, UpdateCellAsksTheSourceAgainForThatCellOnly) {
    TableView* t = table(ScrollDirection::Vertical, {200, 100});
    TableViewCell* before = t->cellAtIndex(1);
    before->setName("stale");
    t->updateCellAtIndex(1);
    EXPECT_EQ(t->cellAtIndex(1)->getName(), "cell1");
    EXPECT_EQ(t->cellAtIndex(0)->getName(), "cell0");
    EXPECT_EQ(t->cellAtIndex(1), before);  // the same object, back from the queue
    t->updateCellAtIndex(50);  // not visible: ignored
    EXPECT_EQ(t->visibleCellCount(), 2u);
}

TEST_F(TableFixture, BottomUpFillsFromTheBottom) {
    source.count = 2;
    TableView* t = TableView::create(&source, {100, 200});
    t->setVerticalFillOrder(FillOrder::BottomUp);
    t->reloadData();
    EXPECT_EQ(t->cellAtIndex(0)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(t->cellAtIndex(1)->getPosition(), Vec2(0, 50));
    EXPECT_FLOAT_EQ(t->getInnerContainerPosition().y, 0);
}

TEST_F(TableFixture, TableWithoutDataSourceIsEmpty) {
    TableView* t = TableView::create(nullptr, {100, 100});
    t->reloadData();
    EXPECT_EQ(t->getCellCount(), 0u);
    EXPECT_EQ(t->dequeueCell(), nullptr);
}

}  // namespace
