// The two-button message box: it grows to fit its message, and each button runs its own callback, then
// closes the box.
#include "game/lobby/TwoBtnMsgBox.h"

#include "engine/ui/Text.h"
#include "game/lobby/LobbyFixture.h"

namespace lobbytest {
namespace {

using TwoBtnMsgBoxTest = LobbyTest;

// Heights of the parts that grow with the message, and the world y of the OK button's bottom edge,
// which shows where the buttons went.
struct Sizes {
    float text, bg, panel, okY;
};

Sizes sizesOf(eng::Node* box) {
    return {box->findByName("tips_text")->getContentSize().height, box->findByName("popup_bg")->getContentSize().height,
            box->findByName("content_box_panel")->getContentSize().height, box->findByName("btn_ok")->getWorldRect().origin.y};
}

TEST_F(TwoBtnMsgBoxTest, GrowsByWhatTheMessageNeedsBeyondTheDesignedText) {
    eng::Scene* scene = run(eng::Scene::create());
    auto* small = TwoBtnMsgBox::create("Leave the room?", nullptr, nullptr);
    ASSERT_NE(small, nullptr);
    scene->addChild(small);
    // A short message leaves the designed sizes alone: the box grows but does not shrink to its
    // text. These values are the base for the differences below.
    const Sizes designed = sizesOf(small);
    EXPECT_EQ(designed.text, 150);  // as the scene file has them
    EXPECT_EQ(designed.bg, 420);
    EXPECT_EQ(designed.panel, 360);
    EXPECT_EQ(dynamic_cast<eng::Text*>(small->findByName("tips_text"))->getString(), "Leave the room?");

    std::string longText;
    for (int i = 0; i < 9; ++i) longText += "A line of the message that wraps. ";
    auto* big = TwoBtnMsgBox::create(longText, nullptr, nullptr);
    scene->addChild(big);
    auto* tips = dynamic_cast<eng::Text*>(big->findByName("tips_text"));
    // Makes sure the long message really wraps past the designed height. Otherwise the growth
    // checks would have nothing to measure.
    ASSERT_GT(tips->getLineCount(), 4u);
    const Sizes grown = sizesOf(big);
    const float d = grown.text - designed.text;
    EXPECT_GT(d, 0);
    // The text becomes as high as its lines. If they needed 240, d would be 240 - 150 = 90, the
    // background 510 and the panel 450.
    EXPECT_NEAR(d, tips->getLineCount() * tips->getLayout().lineHeight - designed.text, 1.0f);
    EXPECT_FLOAT_EQ(grown.bg - designed.bg, d);
    EXPECT_FLOAT_EQ(grown.panel - designed.panel, d);
    // The full d, not half of it: the box keeps its top and extends downwards, where growth about
    // its centre would move the buttons by d / 2.
    EXPECT_FLOAT_EQ(designed.okY - grown.okY, d);  // the buttons move down with the box's bottom edge
    EXPECT_EQ(big->findByName("popup_bg")->getContentSize().width, 620);
}

TEST_F(TwoBtnMsgBoxTest, EachButtonRunsOnlyItsCallbackThenTheBoxIsGone) {
    eng::Scene* scene = run(eng::Scene::create());
    int ok = 0, cancel = 0;
    bool inSceneDuringCallback = false;
    // Declared before the call because the callback captures it by reference and reads it at the
    // tap, when create() has long assigned it.
    TwoBtnMsgBox* box = nullptr;
    box = TwoBtnMsgBox::create("Reset the room?", [&] { ++ok; inSceneDuringCallback = box->getParent() == scene; },
                               [&] { ++cancel; });
    scene->addChild(box);
    tap("btn_ok");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    // The box was still a child of the scene while its callback ran, so closing comes second.
    EXPECT_TRUE(inSceneDuringCallback);
    EXPECT_EQ(find("btn_ok"), nullptr);

    scene->addChild(TwoBtnMsgBox::create("Reset the room?", [&] { ++ok; }, [&] { ++cancel; }));
    tap("btn_cancel");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(find("btn_cancel"), nullptr);

    scene->addChild(TwoBtnMsgBox::create("No callbacks", nullptr, nullptr));
    tap("btn_ok");  // just closes
    EXPECT_EQ(find("btn_ok"), nullptr);
}

}  // namespace
}  // namespace lobbytest
