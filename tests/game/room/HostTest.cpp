// The room scene host: what a first start and a start over saved progress build, the layouts the
// interface file may choose, and the menu buttons' wiring.
#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "game/app/StartScene.h"
#include "game/room/RoomFixture.h"

namespace roomtest {
namespace {

using HostTest = RoomTest;

// Episode data with two hints, two answers and three dialogue lines. The tests compare these
// orders with what the scene starts with, or with the saved orders that replace them.
EpisodeData withOrders() {
    EpisodeData d;
    d.hintOrders = R"(["hint_1","hint_2"])";
    d.answerOrders = R"(["answer_1","answer_2"])";
    d.localStrings = R"({"0":{"info1":"Where am I?","info2":"A locked room.","info3":"Find a way out."}})";
    return d;
}

// With nothing saved, the bag, requirements and triggers start empty and the orders come from the
// episode data. The opened room is saved as the current one at once. The dialogue begins with
// info1, and its pending steps are 1, 2 and 3.
TEST_F(HostTest, FirstStartOpensTheDefaultRoomWithEmptyProgressAndTheFirstRunDialogue) {
    UiOptions ui;
    ui.newbie = true;
    writeUi(ui);
    writeRoom("s00", clickPanel());
    MainScene* s = start(withOrders());
    ASSERT_NE(s, nullptr);

    EXPECT_EQ(s->currentRoomName(), "s00");
    EXPECT_EQ(saved("currentScene"), "s00");
    EXPECT_EQ(s->getBagItems()->str(), "[]");
    EXPECT_EQ(s->getHadRequires()->str(), "[]");
    EXPECT_EQ(s->getHadTriggers()->str(), "{}");
    EXPECT_EQ(s->getStoredSceneInfos()->str(), "{}");
    EXPECT_EQ(s->getHintOrder()->str(), R"(["hint_1","hint_2"])");
    EXPECT_EQ(s->getAnswerOrder()->str(), R"(["answer_1","answer_2"])");
    EXPECT_EQ(s->getCurrentHint(), "");
    EXPECT_EQ(s->getTableView()->getCellCount(), 4u);  // four empty boxes
    EXPECT_EQ(s->getStartInfos()->str(), "[1,2,3]");
    eng::Node* dialogue = find("newbie_panel");
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->isVisible());
    EXPECT_EQ(static_cast<eng::Text*>(find("dialogue_text"))->getString(), "Where am I?");
}

// Saved keys carry the episode's name "Ep" in front and must be in the store before the start. An
// order saved as "[]" counts as progress and stays empty; it isn't filled again from the episode
// data.
TEST_F(HostTest, SavedProgressReplacesTheDefaults) {
    writeRoom("s00", clickPanel());
    writeRoom("s07", clickPanel());
    store().setString("EpcurrentScene", "s07");
    store().setString("EphintOrderString", R"(["hint_2"])");
    store().setString("EpanswerOrderString", "[]");
    store().setString("EpbagItemsString", R"(["a_i.png","b_i.png"])");
    store().setString("EpsetCurrentHint", "hint_2");
    store().setString("EpsetCurrentAnswer", "answer_1");
    store().setString("EphadTriggersString", R"({"t":2})");
    MainScene* s = start(withOrders());

    EXPECT_EQ(s->currentRoomName(), "s07");
    EXPECT_EQ(s->getHintOrder()->str(), R"(["hint_2"])");
    EXPECT_EQ(s->getAnswerOrder()->str(), "[]");
    EXPECT_EQ(s->getBagItems()->str(), R"(["a_i.png","b_i.png"])");
    EXPECT_EQ(s->getCurrentHint(), "hint_2");
    EXPECT_EQ(s->getCurrentAnswer(), "answer_1");
    // The saved count for "t" is 2, and asking for the trigger gives one more, 3.
    EXPECT_EQ(s->getTrigger("t"), 3);
}

// The interface still contains the dialogue, so it is the saved false that keeps it hidden.
TEST_F(HostTest, FinishedFirstRunDialogueStaysClosed) {
    UiOptions ui;
    ui.newbie = true;
    writeUi(ui);
    writeRoom("s00", clickPanel());
    store().setBool("EpkNewBieTag", false);
    start(withOrders());
    EXPECT_FALSE(find("newbie_panel")->isVisible());
}

// The item panel is nested one level deeper here, and the table view must still be attached to it
// with the size 400 by 84.
TEST_F(HostTest, ItemPanelInsideTheTopPanelIsFound) {
    UiOptions ui;
    ui.nestedItemPanel = true;
    writeUi(ui);
    writeRoom("s00", clickPanel());
    MainScene* s = start();
    ASSERT_NE(s->getTableView(), nullptr);
    EXPECT_EQ(s->getTableView()->getParent(), find("item_panel"));
    EXPECT_EQ(s->getTableView()->getContentSize(), (eng::Size{400, 84}));
}

TEST_F(HostTest, MenuButtonsShowAndHideTheMenuAndReachTheHost) {
    writeRoom("s00", clickPanel());
    start();
    // Clears the calls made during the start. Each later read clears the record again, so every
    // list below covers the taps since the one before.
    bridgeCalls();
    EXPECT_EQ(tap("btn_menu")->getName(), "btn_menu");
    EXPECT_TRUE(find("menu_panel")->isVisible());
    tap("btn_back");
    EXPECT_FALSE(find("menu_panel")->isVisible());
    tap("btn_review");
    tap("btn_bugreport");
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"gotoComment", "sendEmail"}));
    EXPECT_TRUE(find("btn_moregame")->isVisible()) << "made visible at start";
    tap("btn_moregame");
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"showMoreGame"}));
}

TEST_F(HostTest, HomeButtonReturnsToTheStartScreenOfTheEpisode) {
    writeRoom("s00", clickPanel());
    start();
    tap("btn_home");
    // The tap only asks for the change of scene; a frame has to run before the start screen is the
    // running scene.
    frames(1);
    eng::Scene* running = eng::Stage::instance().getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_EQ(running->getChildrenCount(), 1u);
    auto* startScreen = dynamic_cast<StartScene*>(running->getChildren().front());
    ASSERT_NE(startScreen, nullptr);
    EXPECT_EQ(startScreen->getEpisodeName(), "Ep");
}

// The pop-up file is a room without tabs, scroll views or panels, so opening must work without
// them. The call that hides the advertisement has to be the first one to reach the host.
TEST_F(HostTest, HintButtonHidesTheNativeAdvertisementAndOpensThePopup) {
    writeRoom("s00", clickPanel());
    write("UI_hint_answer_content.csb", room("UI_hint_answer_content"));
    MainScene* s = start();
    bridgeCalls();
    tap("btn_hint");
    ASSERT_NE(s->getHintNode(), nullptr);
    EXPECT_TRUE(s->getHintNode()->isVisible());
    EXPECT_EQ(bridgeCalls().front(), "hideNativeAD");
}

TEST_F(HostTest, PreviewCloseButtonHidesThePreview) {
    writeRoom("s00", clickPanel());
    MainScene* s = start();
    // Shown by hand, so the test needs no item to preview. The tap is limited to this panel
    // because the name "btn_close" is used by other panels as well.
    s->getPreviewPanel()->setVisible(true);
    tap("btn_close", s->getPreviewPanel());
    EXPECT_FALSE(s->getPreviewPanel()->isVisible());
}

}  // namespace
}  // namespace roomtest
