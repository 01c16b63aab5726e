// MainScene: the hint pop-up. Two tabs (hint and answer) show the first key still open in each order,
// with its picture; when neither tab is active the pop-up offers a rewarded video.
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/Language.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/bridge/XBridge.h"
#include "game/data/JSONNode.h"
#include "game/data/LocalStringsManager.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"
#include "game/room/SaveKeys.h"

namespace {

// Shows the hint pop-up and fills its two tabs. popHintNode loads and wires the pop-up on first
// use, then picks between the text content and the video offer each time it is called. The choice
// rests on the enabled state of the tabs: selectTab disables the chosen tab and enables the other,
// so an enabled answer tab means that hints are being read. showHintOrAnswer takes the first key
// of the matching order, saves it and rebuilds that tab's scroll view; it and popHintNode can call
// each other.
constexpr eng::Color kActiveTab{247, 142, 159};
constexpr eng::Color kInactiveTab{176, 176, 176};
constexpr eng::Color kHintTextColor{150, 91, 91, 255};
constexpr float kHintFontSize = 40;

std::string localized(const std::string& key) { return LocalStringsManager::getInstance()->getString(key); }

const char* networkErrorText(int language) {
    switch (language) {
        case 8: return "네트워크 고장이 나서 좀 이따가 다시 시도 해보세요.";
        case 9: return "ネットワークエラー...後でやり直してください";
        case 1: return "网络错误...请稍后再试";
        default: return "Network error ... Please try again later";
    }
}

// The pop-up stays a child of the scene with its handlers in place, so popHintNode can show it
// again without loading it.
void hidePopup(eng::Node* popup) {
    XBridge::hideNativeAD();
    popup->setVisible(false);
}

// Either tab may be null. The enabled flags set here do more than block taps: popHintNode reads
// them to learn which tab is chosen.
void selectTab(eng::Button* active, eng::Button* inactive) {
    if (active) {
        active->setTitleColor(kActiveTab);
        active->setEnabled(false);
    }
    if (inactive) {
        inactive->setTitleColor(kInactiveTab);
        inactive->setEnabled(true);
    }
}

}  // namespace

void MainScene::popHintNode() {
    // The handlers are attached only in this branch, so later calls do not add them twice. If
    // loading fails, hintNode_ stays null and the next call tries again.
    if (!hintNode_) {
        eng::Node* popup = room::loadScene("UI_hint_answer_content.csb");
        if (!popup) return;
        popup->setContentSize(getContentSize());
        addChild(popup);
        setHintNode(popup);

        auto* hintTab = room::find<eng::Button>(popup, "btn_hint");
        auto* answerTab = room::find<eng::Button>(popup, "btn_answer");
        room::onTap(hintTab, [this, popup, hintTab, answerTab](eng::Widget*) {
            // The tabs must be switched before popHintNode runs, because it looks at their enabled
            // state to decide what to fill in.
            selectTab(hintTab, answerTab);
            popHintNode();
            if (auto* s = room::find<eng::ScrollView>(popup, "scroll_hint")) s->setVisible(true);
            if (auto* s = room::find<eng::ScrollView>(popup, "scroll_answer")) s->setVisible(false);
        });
        room::onTap(answerTab, [this, popup, hintTab, answerTab](eng::Widget*) {
            selectTab(answerTab, hintTab);
            popHintNode();
            if (auto* s = room::find<eng::ScrollView>(popup, "scroll_hint")) s->setVisible(false);
            if (auto* s = room::find<eng::ScrollView>(popup, "scroll_answer")) s->setVisible(true);
        });
        if (auto* offer = room::find<eng::Text>(popup, "content_text")) offer->setString(localized("hint_text"));
        if (auto* close = room::find<eng::Button>(popup, "btn_close"))
            room::onTap(close, [popup](eng::Widget*) { hidePopup(popup); });
        if (auto* cancel = room::find<eng::Button>(popup, "btn_cancle")) {
            cancel->setTitleText(localized("cancel"));
            room::onTap(cancel, [popup](eng::Widget*) { hidePopup(popup); });
        }
        if (auto* ok = room::find<eng::Button>(popup, "btn_ok")) {
            ok->setTitleText(localized("play"));
            room::onTap(ok, [this, popup, hintTab, answerTab](eng::Widget*) {
                // Without a video ready, the pop-up stays open behind the message, so the player
                // can try again.
                if (!XBridge::isVideoADReay()) {
                    eng::MessageBox::active()->show("", networkErrorText(eng::Language::current()));
                    return;
                }
                hidePopup(popup);
                // The completion is kept by the bridge until the host reports the end of the video, which
                // may come after the player has left the episode: it holds the scene and the tabs, and
                // shows nothing once the scene no longer runs.
                eng::Retained<MainScene> self(this);
                eng::Retained<eng::Button> hintRef(hintTab), answerRef(answerTab);
                XBridge::showMoviewAD([self, hintRef, answerRef] {
                    eng::AnalyticsSink::active()->logEvent("rewardVideoBack", {});
                    if (!self->isRunning()) return;
                    if (answerRef && answerRef->isEnabled()) self->showHints();
                    else if (hintRef && hintRef->isEnabled()) self->showAnswers();
                });
            });
        }
    }

    eng::Node* popup = hintNode_;
    // This must come before the content is filled. showHintOrAnswer calls popHintNode when the
    // pop-up is hidden, and popHintNode calls it back; with the pop-up already visible, the second
    // round ends there.
    popup->setVisible(true);
    auto* hintTab = room::find<eng::Button>(popup, "btn_hint");
    auto* answerTab = room::find<eng::Button>(popup, "btn_answer");
    eng::Node* content = popup->findByName("content_panel");
    eng::Node* offer = popup->findByName("hint_panel");
    auto showContent = [&](bool on) {
        if (content) content->setVisible(on);
        if (offer) offer->setVisible(!on);
    };
    // An enabled answer tab means the hint tab is the chosen one. If both are enabled, the hints
    // win because they are tested first.
    if (answerTab && answerTab->isEnabled()) {
        XBridge::hideNativeAD();
        showContent(true);
        showHints();
        return;
    }
    if (hintTab && hintTab->isEnabled()) {
        XBridge::hideNativeAD();
        showContent(true);
        showAnswers();
        return;
    }
    // Neither tab is enabled here, so no choice has been made; the offer takes the place of the
    // content.
    if (auto* ad = room::find<eng::Panel>(popup, "ui_native_ad_panel")) room::showNativeAdOver(ad);
    showContent(false);
}

void MainScene::showHintOrAnswer(bool hint) {
    JSONNode* order = hint ? hintOrder_.get() : answerOrder_.get();
    // With no keys left, the saved key and the content shown earlier stay as they are.
    if (!order || order->size() == 0) return;
    room::playEffect("hint.wav");
    // retireHintKeys takes finished keys out of both orders, so the element at the front is the
    // first one still open.
    JSONNode* first = order->objectAt(0, false);
    const std::string key = first ? first->as_string() : std::string();
    if (hint) setCurrentHint(key);
    else setCurrentAnswer(key);
    room::store().setString(saveKey(hint ? savekey::kCurrentHint : savekey::kCurrentAnswer), key);
    room::store().flush();

    // Without a pop-up the key is still recorded above; only the drawing is skipped.
    auto* scroll = hintNode_ ? room::find<eng::ScrollView>(hintNode_, hint ? "scroll_hint" : "scroll_answer") : nullptr;
    if (scroll) {
        // The view is rebuilt at each call, so the text and picture of the previous key have to go
        // first.
        scroll->removeAllChildren();
        const eng::Size view = scroll->getContentSize();
        eng::Text* text = eng::Text::create(localized(key), kHintFontSize);
        text->setAnchorPoint({0, 0});
        text->setTextColor(kHintTextColor);
        // The width has to be set before the text's height is read for the total below.
        text->setTextAreaSize({view.width, 0});
        float pictureHeight = 0;
        if (HAPicInfo_) {
            if (JSONNode* pic = HAPicInfo_->objectForKey(key, false)) {
                eng::ImageView* image = eng::ImageView::create();
                image->setAnchorPoint({0, 0});
                image->setPosition(0, 0);
                image->loadTexture(pic->as_string(), eng::PictureOrigin::File);
                pictureHeight = image->getContentSize().height;
                scroll->addChild(image);
            }
        }
        const float total = pictureHeight + text->getContentSize().height;
        text->setPosition(0, pictureHeight);
        scroll->addChild(text);
        scroll->setTouchEnabled(total >= view.height);
        scroll->setInnerContainerSize({view.width, total});
        // Lines up the top of the content with the top of the view. With a view height of 400, a
        // total of 500 gives -100 and a total of 250 gives 150; either way the content's upper
        // edge lies at 400.
        scroll->setInnerContainerPosition({0, view.height - total});
    }
    if (hintNode_ && !hintNode_->isVisible()) popHintNode();
}

void MainScene::showHints() { showHintOrAnswer(true); }
void MainScene::showAnswers() { showHintOrAnswer(false); }
