// Touch dispatch: which widget a touch reaches, the phases it sees, and safety when listeners change
// the tree under the dispatcher.
#include "engine/ui/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace eng;

// Each test drives the dispatcher by hand against `scene`, so a test can swap in an empty scene
// while the dispatcher carries on. Members are destroyed in reverse order: the scene reference
// goes first and the pool, which the nodes were created under, goes last.
struct UiFixture : ::testing::Test {
    ReleasePool pool;
    TouchDispatcher dispatcher;
    Retained<Scene> scene{Scene::create()};

    void TearDown() override {
        // Locals of the test body, such as a Recorder, are already gone when TearDown runs. A test
        // whose listener captures one therefore has to end its touches itself and not leave them
        // to this call.
        dispatcher.cancelAll();
        Stage::instance().reset();
    }

    // A touchable panel with its bottom-left corner at (x, y) in its parent.
    Panel* panel(const char* name, Node* parent, Rect r, int z = 0) {
        // The origin is the bottom-left corner only while the panel keeps its default anchor. A
        // test that changes the anchor afterwards turns the same position into another point of
        // the panel, as the rotation test does.
        Panel* p = Panel::create();
        p->setName(name);
        p->setTouchEnabled(true);
        p->setContentSize(r.size);
        p->setPosition(r.origin);
        parent->addChild(p, z);
        return p;
    }

    // Returns the widget the dispatcher reports for this event, held by a reference so that it
    // outlives a listener that removes it. Tests that follow one finger can leave the id at 0.
    Retained<Widget> touch(TouchPhase phase, Vec2 at, int id = 0) { return dispatcher.dispatch(scene, Touch{id, at, phase}); }
    // The name comes from the widget that took the Began. The Ended at the same point closes touch
    // 0, so successive calls in one test don't affect each other.
    std::string tapName(Vec2 at) {
        Retained<Widget> w = touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
        return w ? w->getName() : "(none)";
    }
};

using HitTest = UiFixture;

// The probe point (50, 50) lies inside both 100x100 panels, so the answer depends on order and
// state alone. Each row states who should win after its one change.
TEST_F(HitTest, TopmostTouchEnabledWidgetWins) {
    // Two overlapping panels at the same spot; each case changes one thing about the upper one.
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so whatever a case needs
        // to change has to come in as a parameter.
        void (*arrange)(Panel* lower, Panel* upper, Node* upperParent);
        const char* expected;
    };
    const Case cases[] = {
        {"later sibling draws on top", [](Panel*, Panel*, Node*) {}, "upper"},
        {"higher z beats insertion order", [](Panel* lower, Panel*, Node*) { lower->setLocalZOrder(5); }, "lower"},
        {"touch-disabled upper lets it through", [](Panel*, Panel* upper, Node*) { upper->setTouchEnabled(false); }, "lower"},
        {"disabled upper blocks nothing", [](Panel*, Panel* upper, Node*) { upper->setEnabled(false); }, "lower"},
        {"invisible ancestor hides upper", [](Panel*, Panel*, Node* parent) { parent->setVisible(false); }, "lower"},
        {"invisible upper", [](Panel*, Panel* upper, Node*) { upper->setVisible(false); }, "lower"},
        {"upper moved away", [](Panel*, Panel* upper, Node*) { upper->setPosition(400, 400); }, "lower"},
        {"nothing touchable", [](Panel* lower, Panel* upper, Node*) {
             lower->setTouchEnabled(false);
             upper->setTouchEnabled(false);
         }, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh tree for each case, since the changes a case makes (z, visibility, position)
        // would otherwise carry over into the next one.
        scene = Scene::create();
        Panel* lower = panel("lower", scene, Rect(0, 0, 100, 100));
        // The holder is the sibling of `lower`, so z is compared between those two: raising
        // `lower` to 5 beats the holder's 0 and with it everything below the holder. Hiding the
        // holder must hide `upper` as well, though its own visible flag is untouched.
        Node* holder = Node::create();  // a plain node between the scene and the upper panel
        scene->addChild(holder);
        Panel* upper = panel("upper", holder, Rect(0, 0, 100, 100));
        c.arrange(lower, upper, holder);
        EXPECT_EQ(tapName({50, 50}), c.expected);
    }
}

// Both children lie inside the 200x200 parent, so at each child's spot two widgets compete and
// only the sign of z decides. The last probe, (180, 20), misses both children.
TEST_F(HitTest, ChildrenAreAboveTheirParentExceptNegativeZ) {
    Panel* parent = panel("parent", scene, Rect(0, 0, 200, 200));
    panel("front", parent, Rect(0, 0, 50, 50), 1);
    panel("behind", parent, Rect(100, 100, 50, 50), -1);
    EXPECT_EQ(tapName({25, 25}), "front");
    EXPECT_EQ(tapName({125, 125}), "parent");  // drawn before its parent, so the parent covers it
    EXPECT_EQ(tapName({180, 20}), "parent");
}

TEST_F(HitTest, RotatedWidgetIsHitWhereItIsDrawn) {
    // A 200x20 bar centred at (300, 300), turned 90 degrees: it now stands upright, 20 wide, 200 high.
    Panel* bar = panel("bar", scene, Rect(300, 300, 200, 20));
    // With the anchor in the middle, (300, 300) becomes the centre and the pivot of the turn. At
    // 90 degrees a point 80 above it is within the half length of 100, while a point 80 to the
    // side is far beyond the half width of 10.
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setRotation(90);
    EXPECT_EQ(tapName({300, 380}), "bar");     // inside the upright bar
    EXPECT_EQ(tapName({380, 300}), "(none)");  // inside its unrotated footprint only
    bar->setRotation(45);
    // The offset (50, -50) is about 71 from the centre, straight along the bar and inside its half
    // length of 100. The mirrored point (350, 350) is the same 71 away but square to the bar,
    // where it reaches only 10.
    EXPECT_EQ(tapName({350, 250}), "bar");  // clockwise: the right end dips down
    EXPECT_EQ(tapName({350, 350}), "(none)");
}

TEST_F(HitTest, ScrollViewClipCutsOffContentOutsideIt) {
    ScrollView* view = ScrollView::create();
    view->setName("view");
    view->setContentSize({100, 100});
    view->setPosition(0, 0);
    view->setInnerContainerSize({100, 300});
    scene->addChild(view);
    // A button in the content that reaches above the view: only its visible part takes touches.
    Button* b = Button::create();
    b->setName("inside");
    b->setScaleToContent(true);
    b->setContentSize({100, 100});
    // A button's default anchor is its middle; with (0, 0) the position below is its bottom-left
    // corner.
    b->setAnchorPoint({0, 0});
    b->setPosition(0, 50);  // spans y 50..150 of a view that shows 0..100
    view->addChild(b);
    // Lies behind the view and is larger than it, so a touch that the clip turns away lands here
    // and not on nothing. That tells "clipped" apart from "missed everything".
    Panel* below = panel("below", scene, Rect(0, 0, 200, 200), -1);
    (void)below;
    EXPECT_EQ(tapName({50, 75}), "inside");
    EXPECT_EQ(tapName({50, 125}), "below");  // the button is there, but clipped away
    EXPECT_EQ(tapName({50, 25}), "view");    // the view itself is touchable (it scrolls)
    // Without clipping the button is hit at y 125 although the view itself ends at 100: a parent
    // that doesn't contain the point must not stop the search among its children.
    view->setClippingEnabled(false);
    EXPECT_EQ(tapName({50, 125}), "inside");
}

// At scale 0 the panel collapses into its origin and its transform can't be inverted. The probe is
// that very point, the one place where a careless test of the bounds could still report a hit.
TEST_F(HitTest, ZeroScaleWidgetIsHitNowhere) {
    Panel* p = panel("flat", scene, Rect(0, 0, 100, 100));
    p->setScale(0);
    EXPECT_EQ(tapName({0, 0}), "(none)");
}

// ---- phases ---------------------------------------------------------------------------------------

struct Recorder {
    std::vector<std::string> events;
    // The listener captures the recorder's address, so the recorder must stay in place until the
    // last touch has ended. Handing listeners of one recorder to several widgets gives a single
    // list in order of delivery.
    Widget::TouchListener listener() {
        return [this](Widget* w, TouchPhase p) { events.push_back(w->getName() + ":" + touchPhaseName(p)); };
    }
};

using Phases = UiFixture;

// Three touches in a row: one that wanders out and comes back before lifting, one lifted outside,
// one canceled by the platform. The first must still end normally, because only the place of the
// lift counts.
TEST_F(Phases, EndedOnlyWhenLiftedInsideElseCanceled) {
    Button* b = Button::create();
    b->setName("b");
    b->setScaleToContent(true);
    b->setContentSize({100, 100});
    b->setPosition(50, 50);  // anchor 0.5: covers 0..100
    scene->addChild(b);
    Recorder rec;
    b->setTouchListener(rec.listener());

    touch(TouchPhase::Began, {50, 50});
    EXPECT_TRUE(b->isHighlighted());
    touch(TouchPhase::Moved, {300, 300});  // out: still the receiver, no longer pressed-looking
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_EQ(dispatcher.receiverOf(0), b);
    touch(TouchPhase::Moved, {60, 60});
    EXPECT_TRUE(b->isHighlighted());
    touch(TouchPhase::Ended, {60, 60});
    EXPECT_FALSE(b->isHighlighted());

    touch(TouchPhase::Began, {50, 50});
    Retained<Widget> r = touch(TouchPhase::Ended, {500, 500});  // lifted outside
    // The receiver is reported even though it saw Canceled and not Ended; the return value alone
    // doesn't tell the two apart.
    EXPECT_EQ(r.get(), b);

    touch(TouchPhase::Began, {50, 50});
    touch(TouchPhase::Canceled, {50, 50});  // the platform cancels

    EXPECT_EQ(rec.events, (std::vector<std::string>{"b:began", "b:moved", "b:moved", "b:ended", "b:began",
                                                    "b:canceled", "b:began", "b:canceled"}));
    EXPECT_EQ(dispatcher.activeTouches(), 0u);
    EXPECT_FALSE(touch(TouchPhase::Ended, {50, 50}));  // unknown id: nobody
}

// The finger is lifted at the spot where it landed, so by position alone this would be an Ended.
// Only the change made in between turns it into Canceled, and the touch must be forgotten
// afterwards.
TEST_F(Phases, ReceiverThatBecameUntouchableGetsCanceledOnce) {
    struct Case {
        const char* what;
        void (*change)(Button* b, Scene* scene);
    };
    const Case cases[] = {
        {"disabled", [](Button* b, Scene*) { b->setEnabled(false); }},
        {"hidden", [](Button* b, Scene*) { b->setVisible(false); }},
        {"touch off", [](Button* b, Scene*) { b->setTouchEnabled(false); }},
        {"removed", [](Button* b, Scene*) { b->removeFromParent(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene = Scene::create();
        // Held here because the "removed" case takes the button out of the tree, and it is still
        // compared after that.
        Retained<Button> b = Button::create();
        b->setName("b");
        b->setScaleToContent(true);
        b->setContentSize({100, 100});
        b->setPosition(50, 50);
        scene->addChild(b);
        Recorder rec;
        b->setTouchListener(rec.listener());
        touch(TouchPhase::Began, {50, 50});
        c.change(b, scene);
        EXPECT_EQ(touch(TouchPhase::Ended, {50, 50}).get(), b.get());
        EXPECT_EQ(rec.events, (std::vector<std::string>{"b:began", "b:canceled"}));
        EXPECT_EQ(dispatcher.activeTouches(), 0u);
    }
}

TEST_F(Phases, TouchesAreTrackedById) {
    Panel* left = panel("left", scene, Rect(0, 0, 100, 100));
    Panel* right = panel("right", scene, Rect(200, 0, 100, 100));
    Recorder rec;
    left->setTouchListener(rec.listener());
    right->setTouchListener(rec.listener());
    touch(TouchPhase::Began, {50, 50}, 1);
    touch(TouchPhase::Began, {250, 50}, 2);
    touch(TouchPhase::Ended, {250, 50}, 2);
    // The new Began hits `right`, yet `left` has to hear its Canceled first, or it would wait for
    // an end that can't come any more.
    touch(TouchPhase::Began, {250, 50}, 1);  // id 1 again while down: the old touch is canceled first
    touch(TouchPhase::Ended, {250, 50}, 1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"left:began", "right:began", "right:ended", "left:canceled",
                                                    "right:began", "right:ended"}));
}

TEST_F(Phases, ScrollViewTakesOverADragThatBeganOnAButton) {
    ScrollView* view = ScrollView::create();
    view->setName("view");
    view->setContentSize({100, 100});
    view->setInnerContainerSize({100, 400});
    // The content is 400 high and the view 100, so y runs from -300 to 0. At -300 the content's
    // top edge, 400 - 300 = 100, meets the top of the view.
    view->setInnerContainerPosition({0, -300});  // showing the top
    scene->addChild(view);
    Button* b = Button::create();
    b->setName("b");
    b->setScaleToContent(true);
    b->setContentSize({100, 400});
    b->setAnchorPoint({0, 0});
    view->addChild(b);
    Recorder rec;
    b->setTouchListener(rec.listener());
    view->setTouchListener(rec.listener());

    touch(TouchPhase::Began, {50, 50});
    touch(TouchPhase::Moved, {50, 55});  // within the slop: still the button's
    EXPECT_EQ(view->getInnerContainerPosition().y, -300);
    Retained<Widget> r = touch(TouchPhase::Moved, {50, 90});
    EXPECT_EQ(r.get(), view);
    // The whole distance from the Began counts, including the part within the slop: -300 + (90 -
    // 50) = -260.
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -260);  // follows the finger from where it landed
    touch(TouchPhase::Ended, {50, 90});
    // The Move to y 90 alone produces three events: the button's Canceled, then a Began and a
    // Moved for the view, so each widget sees a complete sequence.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"b:began", "b:moved", "b:canceled", "view:began", "view:moved",
                                                    "view:ended"}));

    // A drag sideways is not along the view's axis: the button keeps it.
    rec.events.clear();
    touch(TouchPhase::Began, {50, 50});
    touch(TouchPhase::Moved, {95, 50});
    touch(TouchPhase::Ended, {95, 50});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"b:began", "b:moved", "b:ended"}));
}

// ---- listeners that change the tree (run under ASan) ----------------------------------------------

using ListenerSafety = UiFixture;

// Runs each of the four changes once from inside Began and once from inside Ended, eight passes in
// all, each with its own scene and pool.
TEST_F(ListenerSafety, ListenerMayRemoveItselfItsParentOrReplaceTheScene) {
    enum class Act { RemoveSelf, RemoveParent, ReplaceScene, ClearScene };
    for (Act act : {Act::RemoveSelf, Act::RemoveParent, Act::ReplaceScene, Act::ClearScene}) {
        for (TouchPhase when : {TouchPhase::Began, TouchPhase::Ended}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(act) << " on " << touchPhaseName(when));
            {
                // Nodes created in this pass go to the inner pool, so draining it drops the pool's
                // references without touching those of the fixture.
                ReleasePool inner;
                scene = Scene::create();
                Stage::instance().runWithScene(scene);
                Panel* parent = panel("parent", scene, Rect(0, 0, 200, 200));
                Button* b = Button::create();
                b->setName("b");
                b->setScaleToContent(true);
                b->setContentSize({100, 100});
                b->setPosition(50, 50);
                parent->addChild(b);
                std::vector<TouchPhase> seen;
                b->setTouchListener([&, act, when](Widget* sender, TouchPhase p) {
                    seen.push_back(p);
                    if (p != when) return;
                    switch (act) {
                        case Act::RemoveSelf: sender->removeFromParent(); break;
                        case Act::RemoveParent: sender->getParent()->removeFromParent(); break;
                        case Act::ReplaceScene: Stage::instance().replaceScene(Scene::create()); break;
                        case Act::ClearScene: scene->removeAllChildren(); break;
                    }
                    // Touches the sender after it may have left the tree. If the dispatcher didn't
                    // hold it during the call, this would write to a freed object.
                    sender->setName("still-alive");  // the sender is valid for the whole call
                });
                inner.drain();  // as after a frame: the tree alone owns the nodes now
                // Only the tree and the dispatcher hold the button: no Retained here.
                Widget* r = touch(TouchPhase::Began, {50, 50}).get();
                ASSERT_EQ(r, b);
                if (act == Act::ReplaceScene) {
                    // Steps a frame so that the replacement takes place, then sends the lift to
                    // whichever scene is running. The old tree is still held by `scene`, so the
                    // button's Canceled must come from the change of scene and not from its
                    // destruction.
                    Stage::instance().stepFrame(1.0f / 30);
                    Retained<Widget> e = dispatcher.dispatch(Stage::instance().getRunningScene(),
                                                             Touch{0, {50, 50}, TouchPhase::Ended});
                    EXPECT_EQ(e.get(), b);
                } else {
                    EXPECT_EQ(touch(TouchPhase::Ended, {50, 50}).get(), b);
                }
                // One began, then exactly one of ended/canceled; ended only when the button stayed.
                ASSERT_EQ(seen.size(), 2u);
                EXPECT_EQ(seen[0], TouchPhase::Began);
                // A change made during Began comes before the lift, which then arrives as
                // Canceled. A change made during Ended comes too late to alter a phase already
                // being delivered.
                const bool stayed = when == TouchPhase::Ended;
                EXPECT_EQ(seen[1], stayed ? TouchPhase::Ended : TouchPhase::Canceled);
                EXPECT_EQ(dispatcher.activeTouches(), 0u);
                Stage::instance().reset();
            }
        }
    }
}

// The 30 units of downward drag make the view claim the touch, which cancels the panel. Its
// listener then calls back into the dispatcher in the middle of that handover, before the view has
// received its Began.
TEST_F(ListenerSafety, ListenerThatCancelsEverythingDuringTakeover) {
    ScrollView* view = ScrollView::create();
    view->setContentSize({100, 100});
    view->setInnerContainerSize({100, 400});
    scene->addChild(view);
    Panel* p = panel("p", view->getInnerContainer(), Rect(0, 0, 100, 400));
    p->setTouchListener([this](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Canceled) dispatcher.cancelAll();
    });
    touch(TouchPhase::Began, {50, 50});
    Retained<Widget> r = touch(TouchPhase::Moved, {50, 20});
    EXPECT_EQ(r.get(), p);  // the takeover was abandoned: the cancel ended the touch
    EXPECT_EQ(dispatcher.activeTouches(), 0u);
    EXPECT_FALSE(view->isDragging());
}

TEST(TouchPhaseNames, RoundTrip) {
    for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Canceled}) {
        // For Began this start value already equals the answer, so that round rests on the
        // returned true and not on the comparison.
        TouchPhase back = TouchPhase::Began;
        ASSERT_TRUE(parseTouchPhase(touchPhaseName(p), back));
        EXPECT_EQ(back, p);
    }
    // Starts as a different phase, so the check for Canceled passes only if the parser wrote it.
    // The spelling with two l's is accepted besides the "canceled" that touchPhaseName gives.
    TouchPhase out = TouchPhase::Moved;
    EXPECT_TRUE(parseTouchPhase("cancelled", out));
    EXPECT_EQ(out, TouchPhase::Canceled);
    EXPECT_FALSE(parseTouchPhase("tap", out));
}

}  // namespace
