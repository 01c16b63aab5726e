// MainScene: tips typed into the tip box, which hides itself a second after the text is complete.
#include "engine/scene/Stage.h"
#include "engine/scene/actions/Actions.h"
#include "engine/ui/Text.h"
#include "game/data/LocalStringsManager.h"
#include "game/room/MainScene.h"
#include "game/room/TextPlay.h"

void MainScene::showTips(const std::string& key) {
    if (!tipsText_) return;
    eng::Node* box = tipsText_->getParent();
    if (box) box->setVisible(true);
    tipsText_->stopAllActions();
    const float windowWidth = eng::Stage::instance().display().getVisibleSize().width;
    tipsText_->setTextAreaSize({windowWidth, 0});
    const std::string text = LocalStringsManager::getInstance()->getString(key);

    // Measured with a widget of its own, never shown: the tip line itself is about to be emptied.
    eng::Retained<eng::Text> measure(eng::Text::create(text, tipsText_->getFontSize()));
    measure->setTextAreaSize(tipsText_->getTextAreaSize());
    eng::Size size = measure->getContentSize();
    size.height += 50;
    if (box) {
        box->setContentSize(size);
        tipsText_->setPosition(size.width / 2, size.height / 2);
    }
    tipsText_->runAction(eng::Sequence::create(
        {TextPlay::create(0.1f, text), eng::DelayTime::create(1.0f), eng::CallFunc::create([box] {
             if (box) box->setVisible(false);
         })}));
}
