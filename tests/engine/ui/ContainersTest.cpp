// Scroll, list and page views: where content goes, how far it scrolls, how pages turn.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchDispatcher.h"

namespace {

using namespace eng;

// Shared by the three groups of tests through aliases. The scene is not handed to Stage: touches
// go to it directly through the dispatcher, while the page tests advance time by stepping Stage.
struct ContainerFixture : ::testing::Test {
    ReleasePool pool;
    TouchDispatcher dispatcher;
    Retained<Scene> scene{Scene::create()};

    void TearDown() override {
        // Touches are cancelled before the stage is reset, while the scene and its widgets still
        // exist.
        dispatcher.cancelAll();
        Stage::instance().reset();
    }
    // A whole gesture with one finger and a single Moved, so a drag that moves the content calls
    // the scroll listener once. The points are in scene coordinates, and the view has to be a
    // child of the scene to be hit.
    void drag(Vec2 from, Vec2 to) {
        dispatcher.dispatch(scene, Touch{0, from, TouchPhase::Began});
        dispatcher.dispatch(scene, Touch{0, to, TouchPhase::Moved});
        dispatcher.dispatch(scene, Touch{0, to, TouchPhase::Ended});
    }
    static Panel* box(float w, float h, const char* name = "") {
        Panel* p = Panel::create();
        p->setName(name);
        p->setContentSize({w, h});
        return p;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Stage::instance().stepFrame(1.0f / 30);
    }
};

using ScrollViewTest = ContainerFixture;

TEST_F(ScrollViewTest, ContentLivesInTheInnerContainer) {
    ScrollView* v = ScrollView::create();
    Panel* a = box(10, 10, "a");
    v->addChild(a);
    // The name given here replaces the panel's own "b". Both the name and the z-order have to
    // reach the inner container along with the child.
    v->addChild(box(10, 10, "b"), 3, "renamed");
    EXPECT_EQ(a->getParent(), v->getInnerContainer());
    EXPECT_EQ(v->getChildrenCount(), 1u);  // just the container
    EXPECT_EQ(v->findByName("renamed")->getLocalZOrder(), 3);
    v->removeChild(a);
    EXPECT_EQ(v->getInnerContainer()->getChildrenCount(), 1u);
    v->removeAllChildren();
    EXPECT_EQ(v->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(v->getChildrenCount(), 1u);  // the container stays
}

TEST_F(ScrollViewTest, CloneHasOneContainerWithTheContent) {
    ScrollView* v = ScrollView::create();
    v->setDirection(ScrollDirection::Horizontal);
    v->setInnerContainerSize({300, 100});
    v->addChild(box(10, 10, "item"));
    Retained<Node> copy = v->clone();
    auto* c = dynamic_cast<ScrollView*>(copy.get());
    ASSERT_NE(c, nullptr);
    // A clone makes its own container on creation. Copying the original's container as an ordinary
    // child as well would give two, and content added later could end up in a different one from
    // the copied items.
    EXPECT_EQ(c->getChildrenCount(), 1u);
    EXPECT_EQ(c->getDirection(), ScrollDirection::Horizontal);
    EXPECT_EQ(c->getInnerContainerSize(), Size(300, 100));
    ASSERT_NE(c->getInnerContainer()->getChildByName("item"), nullptr);
    c->addChild(box(1, 1, "more"));
    EXPECT_EQ(c->getInnerContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(v->getInnerContainer()->getChildrenCount(), 1u);
}

TEST_F(ScrollViewTest, ScrollRangeAndPercentages) {
    ScrollView* v = ScrollView::create();
    v->setDirection(ScrollDirection::Both);
    v->setContentSize({100, 100});
    v->setInnerContainerSize({400, 300});
    struct Case {
        const char* what;
        void (*scroll)(ScrollView*);
        Vec2 expected;
    };
    // The container's position runs from view size minus content size up to 0: x from 100 - 400 =
    // -300, y from 100 - 300 = -200. With y pointing up, -200 shows the top. Vertical percentages
    // count from the top, so 50 gives -200 + 100 = -100; horizontal ones count from the left, so
    // 25 gives -75.
    const Case cases[] = {
        {"top", [](ScrollView* s) { s->scrollToTop(); }, {0, -200}},
        {"bottom", [](ScrollView* s) { s->scrollToBottom(); }, {0, 0}},
        {"right", [](ScrollView* s) { s->scrollToRight(); }, {-300, 0}},
        {"left", [](ScrollView* s) { s->scrollToLeft(); }, {0, 0}},
        {"vertical 50%", [](ScrollView* s) { s->scrollToPercentVertical(50); }, {0, -100}},
        {"horizontal 25%", [](ScrollView* s) { s->scrollToPercentHorizontal(25); }, {-75, 0}},
        {"percent beyond 100 is clamped", [](ScrollView* s) { s->scrollToPercentVertical(250); }, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from the same place, so the axis that a scroll doesn't touch is
        // expected to stay at 0.
        v->setInnerContainerPosition({0, 0});
        c.scroll(v);
        EXPECT_NEAR(v->getInnerContainerPosition().x, c.expected.x, 1e-3);
        EXPECT_NEAR(v->getInnerContainerPosition().y, c.expected.y, 1e-3);
    }
}

TEST_F(ScrollViewTest, DragFollowsTheFingerWithinRangeAndTellsTheListener) {
    ScrollView* v = ScrollView::create();
    v->setContentSize({100, 100});
    v->setInnerContainerSize({100, 300});
    v->setInnerContainerPosition({0, -200});  // top
    scene->addChild(v);
    int calls = 0;
    v->setScrollListener([&](ScrollView*) { ++calls; });
    drag({50, 20}, {70, 80});  // up 60 (sideways ignored: vertical view)
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -140));
    EXPECT_EQ(calls, 1);
    drag({50, 5}, {50, 95});  // up 90 more
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -50));
    // From -50 a move of 90 would give +40, and the position is clamped to 0. The content did move
    // by 50, so the listener is called for the third time.
    drag({50, 5}, {50, 95});  // would be +40: stops where the content's bottom meets the view's
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_EQ(calls, 3);
    drag({50, 5}, {50, 95});  // already there: no movement, no call
    EXPECT_EQ(calls, 3);
    v->setInnerContainerPosition({0, -200});  // set from code: not a scroll
    EXPECT_EQ(calls, 3);

    v->setTouchEnabled(false);  // the game's way of making short content still
    drag({50, 20}, {50, 80});
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -200));
}

TEST_F(ScrollViewTest, ShortContentStaysAtTheTop) {
    // The hint pop-up sets content shorter than the view at the top and leaves it there.
    ScrollView* v = ScrollView::create();
    v->setContentSize({100, 300});
    v->setInnerContainerSize({100, 120});
    // Content of 120 in a view of 300 needs y = 180 for its top edge to meet the view's. When the
    // content is shorter than the view this is the single allowed position, so neither a drag nor
    // scrollToBottom may change it.
    v->setInnerContainerPosition({0, 300 - 120});
    scene->addChild(v);
    drag({50, 100}, {50, 20});
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, 180));
    v->scrollToBottom();
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, 180));
}

// ---- list view ------------------------------------------------------------------------------------

using ListViewTest = ContainerFixture;

TEST_F(ListViewTest, ItemsStackFromTheTopWithMargins) {
    ListView* list = ListView::create();
    list->setContentSize({200, 100});
    list->setItemsMargin(10);
    Panel* a = box(50, 40, "a");
    Panel* b = box(100, 30, "b");
    b->setAnchorPoint({0.5f, 0.5f});  // placement works on the bounding box
    list->pushBackItem(a);
    list->pushBackItem(b);
    // Inserting at 0 moves the others down, so b ends at index 2. Positions are measured from the
    // top of the content: 110 high, "first" at 110 - 20 = 90, a at 90 - 10 - 40 = 40, b at 40 - 10
    // - 30 = 0.
    list->insertItem(box(20, 20, "first"), 0);
    ASSERT_EQ(list->getItemCount(), 3u);
    EXPECT_EQ(list->getItem(0)->getName(), "first");
    EXPECT_EQ(list->getIndex(b), 2u);
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 20 + 40 + 30 + 20));
    EXPECT_EQ(list->getItem(0)->getBoundingBox(), Rect(0, 90, 20, 20));
    EXPECT_EQ(a->getBoundingBox(), Rect(0, 40, 50, 40));
    EXPECT_EQ(b->getBoundingBox(), Rect(0, 0, 100, 30));
    // Taller than the view and showing its top.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 100 - 110));

    // Gravity moves items across the width of 200 and applies to items already in the list.
    // Centred, b starts at (200 - 100) / 2 = 50; to the right, a starts at 200 - 50 = 150.
    list->setGravity(ListGravity::Center);
    EXPECT_EQ(b->getBoundingBox().minX(), 50);
    list->setGravity(ListGravity::Right);
    EXPECT_EQ(a->getBoundingBox().minX(), 150);

    // Removing an item takes its margin along: 40 + 10 + 30 = 80 remains, and a now sits at the
    // top with its lower edge at 80 - 40 = 40.
    list->removeItem(0);
    EXPECT_EQ(list->getInnerContainerSize().height, 80);
    EXPECT_EQ(a->getBoundingBox().minY(), 40);
    list->removeAllItems();
    EXPECT_EQ(list->getItemCount(), 0u);
    EXPECT_EQ(list->getItem(0), nullptr);
}

TEST_F(ListViewTest, ChangesKeepTheDistanceScrolledFromTheTop) {
    ListView* list = ListView::create();
    list->setContentSize({100, 100});
    for (int i = 0; i < 10; ++i) list->pushBackItem(box(100, 50));
    list->scrollToPercentVertical(50);  // 200 of 400 below the top
    // The top position is view height minus content height, here 100 - 500 = -400, so the distance
    // scrolled is 200. A new item moves the top to -450, and the container has to go from -200 to
    // -250 for the same items to stay in sight.
    const float fromTop = list->getInnerContainerPosition().y - (100 - 500);
    list->pushBackItem(box(100, 50));
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y - (100 - 550), fromTop);
}

// ---- page view ------------------------------------------------------------------------------------

using PageViewTest = ContainerFixture;

TEST_F(PageViewTest, DragTurnsAPageAndTheListenerHearsItAtRest) {
    PageView* pv = PageView::create();
    pv->setContentSize({300, 100});
    scene->addChild(pv);
    for (int i = 0; i < 3; ++i) pv->addPage(box(300, 100));
    EXPECT_EQ(pv->getPage(2)->getPosition(), Vec2(600, 0));
    std::vector<std::size_t> turns;
    pv->setPageTurnListener([&](PageView* p) { turns.push_back(p->getCurrentPageIndex()); });

    // The index changes as soon as the finger lifts, while the container still slides. The
    // listener waits for the slide to end, so code that reacts to a turn finds the view at rest.
    drag({250, 50}, {180, 50});  // 70 of 300 to the left: more than 15%
    EXPECT_EQ(pv->getCurrentPageIndex(), 1u);
    EXPECT_TRUE(pv->isSliding());
    EXPECT_TRUE(turns.empty());
    frames(12);  // 0.4 s > the slide
    EXPECT_FALSE(pv->isSliding());
    EXPECT_FLOAT_EQ(pv->getInnerContainerPosition().x, -300);
    EXPECT_EQ(turns, (std::vector<std::size_t>{1}));

    // A drag of 30 is 10 percent of the page width, below the limit of 45. The page slides back
    // and the listener is told about page 1 again, which is the second 1 in the final list.
    drag({100, 50}, {130, 50});  // 30 to the right: less than 15%, back to page 1
    frames(12);
    EXPECT_EQ(pv->getCurrentPageIndex(), 1u);
    EXPECT_FLOAT_EQ(pv->getInnerContainerPosition().x, -300);

    drag({250, 50}, {20, 50});
    frames(12);
    // There is no page 3, so the view comes back to rest on page 2. The listener hears this as
    // well and the list ends with 2 twice; a listener can't take a call as proof that the page
    // changed.
    drag({250, 50}, {20, 50});  // past the last page: stays on it
    frames(12);
    EXPECT_EQ(pv->getCurrentPageIndex(), 2u);
    EXPECT_EQ(turns, (std::vector<std::size_t>{1, 1, 2, 2}));
}

TEST_F(PageViewTest, AutomaticTurnReArmedByTheListenerWraps) {
    // The lobby billboard: ten seconds after every turn, go to the next page, wrapping at the end.
    PageView* pv = PageView::create();
    pv->setContentSize({300, 100});
    scene->addChild(pv);
    for (int i = 0; i < 2; ++i) pv->addPage(box(300, 100));
    // The timer is scheduled on the page view itself and fires once. It continues because the
    // listener arms it again after each turn. With two pages the next index is (0 + 1) % 2 = 1,
    // then (1 + 1) % 2 = 0.
    auto arm = [](PageView* p) {
        p->scheduleOnce([p](float) { p->scrollToPage((p->getCurrentPageIndex() + 1) % p->getPageCount()); }, 10,
                        "turn");
    };
    pv->setPageTurnListener(arm);
    arm(pv);
    // Ten seconds of waiting and 0.4 s for the slide. The listener arms the next timer when the
    // slide ends, within those last 12 steps, so the second run of the same length is enough for
    // the next turn.
    frames(30 * 10 + 12);
    EXPECT_EQ(pv->getCurrentPageIndex(), 1u);
    frames(30 * 10 + 12);
    EXPECT_EQ(pv->getCurrentPageIndex(), 0u);  // wrapped
    EXPECT_FLOAT_EQ(pv->getInnerContainerPosition().x, 0);
    pv->scrollToPage(7);  // past the end: ignored
    EXPECT_EQ(pv->getCurrentPageIndex(), 0u);
}

TEST_F(PageViewTest, ListenerMayRemoveThePageView) {
    PageView* pv = PageView::create();
    pv->setContentSize({300, 100});
    scene->addChild(pv);
    pv->addPage(box(300, 100));
    pv->addPage(box(300, 100));
    int calls = 0;
    // The listener takes the view out of the scene while the view is still calling it. Removal is
    // the last thing it does, and the page view has to cope with being removed before the call
    // returns.
    pv->setPageTurnListener([&](PageView* p) {
        ++calls;
        p->removeFromParent();
    });
    pv->scrollToPage(1);
    frames(12);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
