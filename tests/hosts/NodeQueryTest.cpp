// How the driver finds a node by name (topmost visible, else first depth-first) and describes it.
#include "hosts/headless/NodeQuery.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Panel.h"

namespace {

using eng::Node;

Node* child(Node* parent, const std::string& name, int z = 0) {
    Node* n = Node::create();
    n->setName(name);
    parent->addChild(n, z);
    return n;
}

// root
//   a "x"            z 0
//     under "x"      z -1   (drawn before a)
//   hiddenBox        z 0, invisible
//     inHidden "x"
//   last             z 0
//     top "x"               (drawn last of all)
struct Board {
    eng::Retained<Node> root{Node::create()};
    Node* a;
    Node* under;
    Node* hiddenBox;
    Node* inHidden;
    Node* last;
    Node* top;
    Board() {
        root->setName("root");
        a = child(root.get(), "x");
        under = child(a, "x", -1);
        hiddenBox = child(root.get(), "box");
        hiddenBox->setVisible(false);
        inHidden = child(hiddenBox, "x");
        last = child(root.get(), "last");
        top = child(last, "x");
    }
};

TEST(ResolveNode, TakesTheLastDrawnAmongTheVisibleElseTheFirstDepthFirst) {
    eng::ReleasePool pool;
    struct Case {
        const char* what;
        std::function<void(Board&)> change;
        std::function<Node*(Board&)> expected;
    };
    const Case cases[] = {
        {"all visible: the one drawn last", [](Board&) {}, [](Board& b) { return b.top; }},
        {"the last one hidden: a is drawn after its negative-z child",
         [](Board& b) { b.top->setVisible(false); }, [](Board& b) { return b.a; }},
        {"a hidden parent hides its subtree: under is drawn but not visible",
         [](Board& b) { b.last->setVisible(false); b.a->setVisible(false); }, [](Board& b) { return b.a; }},
        {"a child with positive z is drawn after its parent",
         [](Board& b) { b.top->setVisible(false); b.under->setLocalZOrder(1); }, [](Board& b) { return b.under; }},
        {"a raised z draws later than later siblings",
         [](Board& b) { b.a->setLocalZOrder(5); }, [](Board& b) { return b.a; }},
        {"a node in an invisible subtree is found only when nothing else is",
         [](Board& b) { b.a->removeFromParent(); b.last->removeFromParent(); }, [](Board& b) { return b.inHidden; }},
        {"the root itself takes part", [](Board& b) { b.root->setName("x"); }, [](Board& b) { return b.top; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        c.change(b);
        EXPECT_EQ(glim::driver::resolveNode(b.root.get(), "x"), c.expected(b));
    }
    Board b;
    EXPECT_EQ(glim::driver::resolveNode(b.root.get(), "root"), b.root.get());
    EXPECT_EQ(glim::driver::resolveNode(b.root.get(), "nobody"), nullptr);
    EXPECT_EQ(glim::driver::resolveNode(nullptr, "x"), nullptr);
    // The root hidden: nothing is visible, so the first depth-first.
    b.root->setVisible(false);
    EXPECT_EQ(glim::driver::resolveNode(b.root.get(), "x"), b.a);
}

TEST(DescribeNode, GivesTheCommonPropertiesAndWhatTheKindShows) {
    eng::ReleasePool pool;
    eng::Retained<eng::Panel> panel(eng::Panel::create());
    panel->setName("veil");
    panel->setContentSize({200, 100});
    panel->setPosition(10, 20);
    panel->setScale(2);
    panel->setRotation(90);
    panel->setOpacity(178);
    panel->setBackgroundColor({0, 0, 0});
    panel->setCustomData("{\"closeroot\":true}");
    Node* kid = Node::create();
    panel->addChild(kid);

    const auto j = glim::driver::describeNode(panel.get());
    EXPECT_EQ(j["name"], "veil");
    EXPECT_EQ(j["type"], "Panel");
    EXPECT_EQ(j["opacity"], 178);
    EXPECT_EQ(j["rotation"], 90.0);
    EXPECT_EQ(j["scale"], nlohmann::ordered_json::array({2.0, 2.0}));
    EXPECT_EQ(j["size"], nlohmann::ordered_json::array({200.0, 100.0}));
    EXPECT_EQ(j["backgroundColor"], nlohmann::ordered_json::array({0, 0, 0}));
    EXPECT_EQ(j["customData"], "{\"closeroot\":true}");
    EXPECT_EQ(j["children"], 1);
    EXPECT_EQ(j["enabled"], true);
    EXPECT_FALSE(j.contains("text"));
    // Turned a quarter clockwise about its bottom-left corner and doubled: 200 tall, 400 wide, hanging
    // below the position.
    EXPECT_NEAR(j["world"]["width"].get<double>(), 200, 1e-3);
    EXPECT_NEAR(j["world"]["height"].get<double>(), 400, 1e-3);
    EXPECT_NEAR(j["world"]["x"].get<double>(), 10, 1e-3);
    EXPECT_NEAR(j["world"]["y"].get<double>(), 20 - 400, 1e-3);

    // A sprite remembers what it was asked to show even when the picture is missing.
    eng::Sprite* s = eng::Sprite::create();
    s->setPicture("img/not_there.png");
    const auto sj = glim::driver::describeNode(s);
    EXPECT_EQ(sj["picture"], "img/not_there.png");
    EXPECT_FALSE(sj.contains("enabled"));  // not a widget

    // Keys keep the order they were written in, so answers read the same every time.
    EXPECT_EQ(j.begin().key(), "name");
}

}  // namespace
