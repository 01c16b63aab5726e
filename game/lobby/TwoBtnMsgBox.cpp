// TwoBtnMsgBox: building the box around its message, and the two buttons.
#include "game/lobby/TwoBtnMsgBox.h"

#include <cmath>

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/room/RoomSupport.h"

TwoBtnMsgBox* TwoBtnMsgBox::create(const std::string& message, Callback ok, Callback cancel) {
    auto* box = new TwoBtnMsgBox();
    return eng::autoreleased(box, box->init(message, std::move(ok), std::move(cancel)));
}

bool TwoBtnMsgBox::init(const std::string& message, Callback ok, Callback cancel) {
    if (!eng::Layer::init()) return false;
    okCallback_ = std::move(ok);
    cancelCallback_ = std::move(cancel);

    eng::Node* root = room::loadScene("popup_common_two_button.csb");
    if (!root) return true;  // shipped with the game; without it the box shows nothing
    root->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size visible = eng::Stage::instance().display().getVisibleSize();
    root->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    addChild(root);

    if (auto* tips = room::find<eng::Text>(root, "tips_text")) {
        // Measured the way the text will wrap: its font size, centred lines, its width as the line limit.
        const eng::Size designed = tips->getContentSize();
        auto* label = eng::Text::create(message, tips->getFontSize());
        label->setTextHorizontalAlignment(eng::HAlign::Center);
        label->setTextAreaSize(eng::Size(std::trunc(designed.width), 0));
        const eng::Size measured = label->getContentSize();
        const float d = measured.height - designed.height;
        if (d > 0) {
            tips->setContentSize(measured);
            for (const char* grown : {"popup_bg", "content_box_panel"})
                if (eng::Node* n = root->findByName(grown))
                    n->setContentSize(eng::Size(n->getContentSize().width, n->getContentSize().height + d));
        }
        tips->setString(message);
    }

    okButton_ = room::find<eng::Button>(root, "btn_ok");
    cancelButton_ = room::find<eng::Button>(root, "btn_cancel");
    for (eng::Button* b : {okButton_, cancelButton_})
        if (b) b->setTouchListener([this](eng::Widget* sender, eng::TouchPhase phase) { clickButton(sender, phase); });
    return true;
}

void TwoBtnMsgBox::clickButton(eng::Widget* sender, eng::TouchPhase phase) {
    if (phase != eng::TouchPhase::Ended) return;
    // The box may be released by its removal: keep it until this listener is done with it.
    eng::Retained<TwoBtnMsgBox> self(this);
    if (sender == okButton_ && okCallback_) okCallback_();
    else if (sender == cancelButton_ && cancelCallback_) cancelCallback_();
    removeFromParent();
}
