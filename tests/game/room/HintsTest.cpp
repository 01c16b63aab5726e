// The hint pop-up: the first open hint or answer with its picture, the two tabs, and the rewarded-video
// offer with its completion coming back from the host's thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Language.h"
#include "engine/render/Picture.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/bridge/XBridge.h"
#include "game/room/RoomFixture.h"

namespace roomtest {
namespace {

// The tab the pop-up file starts with. None stands for both tab buttons being disabled, which
// makes the pop-up offer a video instead of showing content.
enum class ActiveTab { Hint, Answer, None };

// Builds a pop-up whose tab buttons encode the active tab. The hint scroll view starts visible and
// the answer one hidden, and the offer panel starts hidden, so a test that finds these changed
// knows the scene did it.
SceneNode hintPopup(ActiveTab active) {
    // An active tab is a disabled button and the other one is enabled; with both disabled no tab is active.
    return room("UI_hint_answer_content")
        .add(panel("hint_veil", 750, 1334).touch(true),
             button("btn_hint").pos(245, 1050).enabled(active == ActiveTab::Answer),
             button("btn_answer").pos(505, 1050).enabled(active == ActiveTab::Hint),
             node("content_panel").size(750, 1334).add(scroll("scroll_hint", 560, 400).pos(95, 300),
                                                      scroll("scroll_answer", 560, 400).pos(95, 300).visible(false)),
             node("hint_panel").size(750, 1334).visible(false).add(
                 text("content_text"), panel("ui_native_ad_panel", 540, 250).pos(105, 734),
                 button("btn_cancle").pos(250, 300), button("btn_ok").pos(500, 300)),
             button("btn_close").pos(680, 1200));
}

// Shared setup for the pop-up tests: a plain room, one answer picture and helpers that look inside
// the pop-up. Each test picks the starting tab through startWith.
class HintsTest : public RoomTest {
public:
    // The base setup runs first because the room file and the picture are written into the
    // directory it provides. The picture is 120 high, a number the layout check of the answer tab
    // relies on.
    void SetUp() override {
        RoomTest::SetUp();
        writeRoom("s00", clickPanel());
        eng::Picture picture(200, 120, eng::Color(10, 20, 30, 255));
        std::filesystem::create_directories(dir() / "img/hint_images");
        ASSERT_TRUE(eng::savePng(picture, (dir() / "img/hint_images/a1.png").string()));
    }
    // Writes the pop-up file and starts an episode with two answers and the given hints. Just
    // answer_1 has a picture. The string "long" has twelve lines so that it outgrows the 400 high
    // view, and hint_text, cancel and play are the captions of the video offer.
    MainScene* startWith(ActiveTab active, std::string hints = R"(["hint_3","hint_4"])") {
        write("UI_hint_answer_content.csb", hintPopup(active));
        EpisodeData d;
        d.hintOrders = std::move(hints);
        d.answerOrders = R"(["answer_1","answer_2"])";
        d.haPics = R"({"answer_1":"img/hint_images/a1.png"})";
        d.localStrings =
            R"({"0":{"hint_3":"Look under the bed.","hint_4":"Try the lamp.","answer_1":"The code is 042.",)"
            R"("long":"Line\nLine\nLine\nLine\nLine\nLine\nLine\nLine\nLine\nLine\nLine\nLine",)"
            R"("hint_text":"Watch a video for a hint?","cancel":"No","play":"Yes"}})";
        return start(d);
    }
    // The pop-up of the running episode. Tests pass it as the root of a lookup because names such
    // as "btn_close" also occur elsewhere in the scene. It has to be opened with a tap on btn_hint
    // first.
    eng::Node* popup() const { return episode()->getHintNode(); }
    eng::ScrollView* scrollOf(const char* name) { return static_cast<eng::ScrollView*>(find(name, popup())); }
    // The text a scroll view shows ("" when it has none).
    std::string textIn(const char* scrollName) {
        // Text and picture are both children of the inner container, so the loop picks the first
        // child that is a text and skips the others.
        for (eng::Node* n : scrollOf(scrollName)->getInnerContainer()->getChildren())
            if (auto* t = dynamic_cast<eng::Text*>(n)) return t->getString();
        return "";
    }
    // Finds a button in the pop-up by name; besides the two tabs it also serves for btn_ok and
    // btn_cancle.
    eng::Button* tab(const char* name) { return static_cast<eng::Button*>(find(name, popup())); }
};

// The first entry of the hint order is the one shown, kept as the current hint and saved. Removing
// hint_3 from the order makes hint_4 the first, so reopening shows that text without any other
// change.
TEST_F(HintsTest, HintTabShowsTheFirstOpenHintAndRemembersIt) {
    MainScene* s = startWith(ActiveTab::Hint);
    effects();
    tap("btn_hint");
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(textIn("scroll_hint"), "Look under the bed.");
    EXPECT_EQ(s->getCurrentHint(), "hint_3");
    EXPECT_EQ(saved("setCurrentHint"), "hint_3");
    EXPECT_EQ(effects(), (std::vector<std::string>{"hint.wav"}));
    EXPECT_TRUE(find("content_panel", popup())->isVisible());
    EXPECT_FALSE(find("hint_panel", popup())->isVisible());

    tap("btn_close", popup());
    EXPECT_FALSE(popup()->isVisible());
    // Switched off while the pop-up is closed: the next opening has to show its new hint and stay
    // silent.
    store().setBool("soundEnable", false);
    s->getHintOrder()->pop(std::string_view("hint_3"));  // the step was solved meanwhile
    tap("btn_hint");
    EXPECT_EQ(textIn("scroll_hint"), "Try the lamp.");
    EXPECT_TRUE(effects().empty()) << "no sound with effects off";
}

// Choosing a tab disables its button, enables the other, recolours both titles and swaps the
// visible scroll view. The answer's picture lies at the bottom of the content and its text above
// it.
TEST_F(HintsTest, AnswerTabShowsItsPictureUnderTheText) {
    MainScene* s = startWith(ActiveTab::Hint);
    tap("btn_hint");
    tap("btn_answer", popup());
    EXPECT_FALSE(tab("btn_answer")->isEnabled());
    EXPECT_TRUE(tab("btn_hint")->isEnabled());
    EXPECT_EQ(tab("btn_answer")->getTitleColor(), eng::Color(247, 142, 159));
    EXPECT_EQ(tab("btn_hint")->getTitleColor(), eng::Color(176, 176, 176));
    EXPECT_FALSE(scrollOf("scroll_hint")->isVisible());
    EXPECT_TRUE(scrollOf("scroll_answer")->isVisible());
    EXPECT_EQ(s->getCurrentAnswer(), "answer_1");
    EXPECT_EQ(saved("setCurrentAnswer"), "answer_1");

    eng::Node* inner = scrollOf("scroll_answer")->getInnerContainer();
    eng::ImageView* picture = nullptr;
    eng::Text* text = nullptr;
    // Child order isn't assumed here; the picture and the text are told apart by type.
    for (eng::Node* n : inner->getChildren()) {
        if (auto* i = dynamic_cast<eng::ImageView*>(n)) picture = i;
        if (auto* t = dynamic_cast<eng::Text*>(n)) text = t;
    }
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "The code is 042.");
    EXPECT_EQ(text->getFontSize(), 40);
    EXPECT_EQ(text->getTextColor(), eng::Color(150, 91, 91, 255));
    EXPECT_EQ(picture->getPosition(), (eng::Vec2{0, 0}));
    EXPECT_EQ(picture->getContentSize().height, 120);
    EXPECT_EQ(text->getPosition(), (eng::Vec2{0, 120})) << "the text sits on top of the picture";
    // The content is as high as the picture and the text together and as wide as the view, 560.
    // With a text 50 high, for example, it would be 170.
    const float total = 120 + text->getContentSize().height;
    EXPECT_EQ(scrollOf("scroll_answer")->getInnerContainerSize(), (eng::Size{560, total}));

    // Switching back keeps the answer tab's content and shows the hint again.
    tap("btn_hint", popup());
    EXPECT_FALSE(tab("btn_hint")->isEnabled());
    EXPECT_EQ(textIn("scroll_hint"), "Look under the bed.");
}

// Twelve lines make the content higher than the view, so it can be scrolled; a one-line hint turns
// scrolling off in the same view.
TEST_F(HintsTest, OnlyContentTallerThanTheViewScrollsAndItStartsAtTheTop) {
    MainScene* s = startWith(ActiveTab::Hint, R"(["long"])");
    tap("btn_hint");
    eng::ScrollView* view = scrollOf("scroll_hint");
    const eng::Size inner = view->getInnerContainerSize();
    ASSERT_GT(inner.height, 400);
    EXPECT_TRUE(view->isTouchEnabled());
    // The y of the content is the view's height minus its own, which puts the two top edges
    // together. Content 600 high would sit at 400 - 600 = -200.
    EXPECT_EQ(view->getInnerContainerPosition(), (eng::Vec2{0, 400 - inner.height}));

    // Swaps the long hint for a short one in the live order. showHints then refills the same view,
    // so the scrolling that the long text switched on has to be switched off again.
    s->getHintOrder()->clear();
    s->getHintOrder()->push(JSONNode::node(true, "hint_4"));
    s->showHints();
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_EQ(view->getInnerContainerPosition().y, 400 - view->getInnerContainerSize().height);
}

// With nothing left in the order, showHints leaves the text and the current hint as they were and
// plays no sound.
TEST_F(HintsTest, EmptyOrderKeepsWhatTheTabShowed) {
    MainScene* s = startWith(ActiveTab::Hint, R"(["hint_3"])");
    tap("btn_hint");
    s->getHintOrder()->clear();
    effects();
    s->showHints();
    EXPECT_EQ(textIn("scroll_hint"), "Look under the bed.");
    EXPECT_EQ(s->getCurrentHint(), "hint_3");
    EXPECT_TRUE(effects().empty());
}

// The choice of tab lives in the pop-up's buttons, and closing merely hides the pop-up, so the
// answer tab is still active at the next opening.
TEST_F(HintsTest, ReopeningKeepsTheActiveTab) {
    startWith(ActiveTab::Hint);
    tap("btn_hint");
    tap("btn_answer", popup());
    tap("btn_close", popup());
    tap("btn_hint");
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_FALSE(tab("btn_answer")->isEnabled());
    EXPECT_TRUE(scrollOf("scroll_answer")->isVisible());
}

// With both tabs disabled the content gives way to the offer, whose texts come from the local
// strings. The advertisement is placed over its panel using a y counted from the top of the
// screen, and "No" hides both the pop-up and the advertisement.
TEST_F(HintsTest, OfferPanelWhenNoTabIsActive) {
    startWith(ActiveTab::None);
    bridgeCallDetails();
    tap("btn_hint");
    EXPECT_FALSE(find("content_panel", popup())->isVisible());
    EXPECT_TRUE(find("hint_panel", popup())->isVisible());
    EXPECT_EQ(static_cast<eng::Text*>(find("content_text", popup()))->getString(), "Watch a video for a hint?");
    EXPECT_EQ(tab("btn_cancle")->getTitleText(), "No");
    EXPECT_EQ(tab("btn_ok")->getTitleText(), "Yes");
    auto calls = bridgeCallDetails();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().method, "showNativeAD");
    // The panel's top-left corner: (105, 734 + 250) in design units, y = 1334 - 984 from the top.
    EXPECT_EQ(calls.back().args, (std::vector<eng::JavaArg>{std::int32_t{105}, std::int32_t{350}, std::int32_t{540},
                                                            std::int32_t{250}}));
    // Clears the recorded calls, so the list after the cancel tap holds just the call that hides
    // the advertisement.
    bridgeCalls();
    tap("btn_cancle", popup());
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"hideNativeAD"}));
}

// No video was reported ready, so the tap on btn_ok shows one message and starts nothing.
// Languages 8, 9 and 1 have texts of their own; the others tried here, including 0, get the
// English one.
TEST_F(HintsTest, NoVideoReadyShowsTheNetworkMessageInTheDeviceLanguage) {
    startWith(ActiveTab::None);
    tap("btn_hint");
    const std::pair<int, const char*> cases[] = {
        {8, "네트워크 고장이 나서 좀 이따가 다시 시도 해보세요."},
        {9, "ネットワークエラー...後でやり直してください"},
        {1, "网络错误...请稍后再试"},
        {0, "Network error ... Please try again later"},
        {2, "Network error ... Please try again later"},
        {19, "Network error ... Please try again later"},
    };
    for (auto [language, text] : cases) {
        SCOPED_TRACE(language);
        eng::Language::setCurrent(language);
        tap("btn_ok", popup());
        EXPECT_EQ(messages(), (std::vector<eng::RecordingMessageBox::Shown>{{"", text}}));
        EXPECT_TRUE(popup()->isVisible()) << "the pop-up stays as it was";
    }
    // The event sent for a watched video must not appear for any of these taps.
    EXPECT_TRUE(analyticsEvents().empty());
}

// The host reports from its own thread, and the completion waits for the next frame on the main
// thread. The test checks right after the report that nothing has happened, then runs one frame
// and finds the event, the hint and the reopened pop-up.
TEST_F(HintsTest, RewardedVideoCompletesOnTheMainThread) {
    MainScene* s = startWith(ActiveTab::None);
    tap("btn_hint");
    // Joining at once means the report has arrived before the next line, so the order of events is
    // the same in each run.
    std::thread([] { XBridge::setVideoIsReady(true); }).join();
    bridgeCalls();
    tap("btn_ok", popup());
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"hideNativeAD", "showVideoAD"}));

    // While the video played the hint tab became the active one (the pop-up's tabs are the player's).
    tab("btn_hint")->setEnabled(false);
    // One tab must be active before the completion runs, because that decides what is shown. With
    // the hint tab's button disabled, the completion shows hint_3.
    tab("btn_answer")->setEnabled(true);
    effects();
    std::thread([] { XBridge::onVideoADFinished(); }).join();
    EXPECT_TRUE(analyticsEvents().empty()) << "nothing runs on the host's thread";
    EXPECT_EQ(s->getCurrentHint(), "");
    frames(1);
    auto events = analyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "rewardVideoBack");
    EXPECT_TRUE(events[0].params.empty());
    EXPECT_EQ(s->getCurrentHint(), "hint_3");
    EXPECT_TRUE(popup()->isVisible()) << "showing the hint opens the pop-up again";
    EXPECT_EQ(textIn("scroll_hint"), "Look under the bed.");
}

// The completion outlives the scene that asked for the video. It still sends its event, but
// without a scene there is no hint to show, so no sound is played and no current hint is saved.
TEST_F(HintsTest, VideoThatEndsAfterThePlayerLeftTouchesNothingOfTheOldScene) {
    startWith(ActiveTab::None);
    tap("btn_hint");
    XBridge::setVideoIsReady(true);
    tap("btn_ok", popup());
    tap("btn_home");
    frames(2);  // the start screen has replaced the episode, which is gone
    std::thread([] { XBridge::onVideoADFinished(); }).join();
    // Drops the sounds made on the way to the start screen, leaving those of the completion's
    // frame to be checked.
    effects();
    frames(1);
    EXPECT_EQ(analyticsEvents().size(), 1u) << "the video was watched";
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(saved("setCurrentHint"), "");
}

}  // namespace
}  // namespace roomtest
