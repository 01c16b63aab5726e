// Scene graph: find order, coordinates, lifecycle and structural safety.
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace {

using eng::Node;
using eng::Vec2;

// The fixture's members outlive TearDown, so the shared stage is reset while the pool still
// exists, and a scene run by one test is not left for the next.
struct StageFixture : ::testing::Test {
    eng::ReleasePool pool;
    void TearDown() override { eng::Stage::instance().reset(); }
};

// Returns a plain pointer that the caller does not release. Without a parent the node stays
// detached, and z only matters when there is one.
Node* named(const char* name, Node* parent = nullptr, int z = 0) {
    Node* n = Node::create();
    n->setName(name);
    if (parent) parent->addChild(n, z);
    return n;
}

using NodeTree = StageFixture;

TEST_F(NodeTree, FindByNameIsDepthFirstPreOrderInDrawingOrder) {
    Node* root = named("root");
    // "x" appears three times; drawing order puts the z=-1 child first.
    Node* a = named("a", root, 0);
    Node* b = named("b", root, -1);
    Node* ax = named("x", a);
    Node* bx = named("x", b);
    named("x", root, 5);
    EXPECT_EQ(root->findByName("x"), bx);  // b draws before a
    // The search covers only the subtree of the node it is called on, so the x under b is not a
    // candidate here.
    EXPECT_EQ(a->findByName("x"), ax);
    EXPECT_EQ(root->getChildByName("x")->getLocalZOrder(), 5);  // direct children only
    EXPECT_EQ(root->findByName("root"), nullptr);                // the node itself is not searched
    EXPECT_EQ(root->findByName("missing"), nullptr);
    std::vector<std::string> order;
    // Unlike findByName, walk also visits the node it starts from. The callback returns true each
    // time, and all six nodes are reached: b at z -1 with its x, a at 0 with its x, then the x at
    // 5.
    root->walk([&](Node* n) { order.push_back(n->getName()); return true; });
    EXPECT_EQ(order, (std::vector<std::string>{"root", "b", "x", "a", "x", "x"}));
}

TEST_F(NodeTree, EqualZKeepsInsertionOrder) {
    Node* root = named("root");
    named("first", root, 1);
    named("second", root, 1);
    // Added last but with the lowest z, so it has to move ahead of the two nodes that share z 1.
    named("zero", root, 0);
    const auto& kids = root->getChildren();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0]->getName(), "zero");
    EXPECT_EQ(kids[1]->getName(), "first");
    EXPECT_EQ(kids[2]->getName(), "second");
}

TEST_F(NodeTree, WorldCoordinatesFollowPositionAnchorScaleAndClockwiseRotation) {
    Node* root = named("root");
    root->setPosition(100, 50);
    Node* child = named("child", root);
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    // The anchor is the middle of the 20x10 content, local (10, 5), and it lands at the parent's
    // (100, 50) plus (10, 10), which is (110, 60).
    child->setPosition(10, 10);
    // The centre of the child's content is at its position.
    Vec2 c = child->convertToWorldSpace({10, 5});
    EXPECT_NEAR(c.x, 110, 1e-4);
    EXPECT_NEAR(c.y, 60, 1e-4);
    // Rotating 90 degrees clockwise turns the local +x axis to world -y.
    child->setRotation(90);
    // Local (20, 5) lies 10 to the right of the anchor. The clockwise quarter turn makes that 10
    // below it, so (110, 60) becomes (110, 50).
    Vec2 right = child->convertToWorldSpace({20, 5});
    EXPECT_NEAR(right.x, 110, 1e-4);
    EXPECT_NEAR(right.y, 50, 1e-4);
    child->setRotation(0);
    child->setScale(2);
    // Scaling works about the anchor too: 20x10 becomes 40x20 centred on (110, 60), which puts the
    // lower left corner at (90, 50).
    eng::Rect r = child->getWorldRect();
    EXPECT_NEAR(r.origin.x, 90, 1e-4);
    EXPECT_NEAR(r.origin.y, 50, 1e-4);
    EXPECT_NEAR(r.size.width, 40, 1e-4);
    // The scale of 2 is still set, so the inverse has to undo scale, anchor and both positions.
    Vec2 back = child->convertToNodeSpace(child->convertToWorldSpace({3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, 4, 1e-4);
}

TEST_F(NodeTree, OpacityAndVisibilityCascade) {
    Node* root = named("root");
    Node* mid = named("mid", root);
    Node* leaf = named("leaf", mid);
    root->setOpacity(128);
    mid->setOpacity(128);
    // Opacities multiply down the tree: 128/255 twice gives about 0.252, with the leaf's own
    // opacity left at its default.
    EXPECT_NEAR(leaf->getDisplayedOpacity(), (128 / 255.0) * (128 / 255.0), 1e-4);
    mid->setVisible(false);
    // isVisible reports the node's own flag, while isVisibleInTree also takes hidden ancestors
    // into account.
    EXPECT_TRUE(leaf->isVisible());
    EXPECT_FALSE(leaf->isVisibleInTree());
}

TEST_F(NodeTree, CloneCopiesSubtreeButNotParent) {
    Node* root = named("root");
    Node* tpl = named("tpl", root);
    tpl->setCustomData("{\"a\":1}");
    tpl->setPosition(3, 4);
    named("inner", tpl)->setTag(7);
    Node* copy = tpl->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getCustomData(), "{\"a\":1}");
    EXPECT_EQ(copy->getPosition(), Vec2(3, 4));
    ASSERT_NE(copy->getChildByName("inner"), nullptr);
    EXPECT_EQ(copy->getChildByName("inner")->getTag(), 7);
    // The copy must have its own inner node; sharing one would put the same child under two
    // parents.
    EXPECT_NE(copy->getChildByName("inner"), tpl->getChildByName("inner"));
}

TEST_F(NodeTree, RemovalDuringEnterCallbackIsSafe) {
    eng::Scene* scene = eng::Scene::create();
    Node* a = named("a", scene);
    Node* b = named("b", scene);
    int entered = 0;
    // Both nodes have z 0, so a, added first, enters first. Its callback changes the scene's child
    // list while the enter pass is still going through it.
    a->setOnEnterCallback([&] { ++entered; b->removeFromParent(); });
    b->setOnEnterCallback([&] { ++entered; });
    eng::Stage::instance().runWithScene(scene);
    EXPECT_EQ(entered, 1);  // b left before its turn came
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_TRUE(a->isRunning());
}

TEST_F(NodeTree, ReplaceSceneTakesEffectAtTheNextFrame) {
    auto& stage = eng::Stage::instance();
    // Held here: the stage lets go of the first scene when it switches, which would free it.
    eng::Retained<eng::Scene> first(eng::Scene::create());
    eng::Retained<eng::Scene> second(eng::Scene::create());
    stage.runWithScene(first);
    // The switch is only queued here; the first scene stays current and running until stepFrame.
    stage.replaceScene(second);
    EXPECT_EQ(stage.getRunningScene(), first.get());
    EXPECT_TRUE(first->isRunning());
    stage.stepFrame(1 / 30.0f);
    EXPECT_EQ(stage.getRunningScene(), second.get());
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
}

TEST_F(NodeTree, NothingLeaksWhenATreeIsDropped) {
    // The count is compared with a baseline, not with zero, because other objects may already be
    // alive.
    auto before = eng::Object::liveObjects();
    {
        // The root and its clone have no parent and no other holder, so the end of this pool's
        // scope is what frees them.
        eng::ReleasePool inner;
        Node* root = named("root");
        // The inner call runs first, so each pass hangs a new k under root and a c under that k:
        // 21 nodes with the root, and as many again in the clone.
        for (int i = 0; i < 10; ++i) named("c", named("k", root));
        root->clone();
    }
    EXPECT_EQ(eng::Object::liveObjects(), before);
}

}  // namespace
