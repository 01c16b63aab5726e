// Sleepy2019: static data and the "s06" ending (the policeman's dialogue, then the after-picture and the
// closing buttons).
#include "game/episodes/sleepy2019/Sleepy2019.h"

#include "game/data/JSONNode.h"
#include "game/embedded/Sleepy2019Data.h"
#include "game/episodes/shared/ClosingButtons.h"
#include "game/episodes/shared/EndingDialogue.h"

// Hands the episode's embedded data to the base class and adds its own behaviour around two base
// calls. A scene named "s06" gets its buttons and dialogue bound before the base handles the same
// root, while the mini game "s02_p08_lock" is built by the base first and then gets its bell lock.
eng::Scene* Sleepy2019::createScene() { return MainScene::wrapInScene(new Sleepy2019()); }

void Sleepy2019::setupStaticVars() {
    using namespace glim::embedded;
    setS_UDName(Sleepy2019_S_UDName);
    setS_LocalStrings(Sleepy2019_S_LocalStrings);
    setS_ItemSettings(Sleepy2019_S_ItemSettings);
    setS_HintOrders(Sleepy2019_S_HintOrders);
    setS_AnswerOrders(Sleepy2019_S_AnswerOrders);
    setS_HaPics(Sleepy2019_S_HaPics);
    setStartInfos(JSONNode::parse("[1,2,3,4]"));
}

void Sleepy2019::dealClickAbledNodes(eng::Node* root, const std::string& sceneName) {
    if (root && sceneName == "s06") {
        // The buttons keep the visibility the scene gives them until the dialogue has ended.
        episodes::bindClosingButtons(root);
        episodes::EndingDialogue dialogue;
        dialogue.panel = "s06_dialog_panel";
        dialogue.text = "s06_dialog";
        dialogue.firstLine = "info5";
        // Pairs are taken from the front: after info5 the taps show info6 in white, info7 and
        // info8 in yellow and info9 in white, and the fifth tap runs the closing step.
        dialogue.table = "[[6,0],[7,1],[8,1],[9,0]]";
        // The panel takes taps at once, even while a timeline of the scene is still playing.
        dialogue.waitsForAnimation = false;
        dialogue.closing = [this](eng::Node* root, eng::Widget* panel) {
            panel->setVisible(false);
            episodes::showNodes(root, {"s06_after", "btn_review", "btn_moregame"});
            episodes::markFinished(*this);
        };
        episodes::playEndingDialogue(*this, root, sceneName, dialogue);
    }
    MainScene::dealClickAbledNodes(root, sceneName);
}

eng::Node* Sleepy2019::changeScene(const std::string& name) { return MainScene::changeScene(name); }

eng::Node* Sleepy2019::popNode(const std::string& name) { return MainScene::popNode(name); }

eng::Node* Sleepy2019::initMiniGame(const std::string& name) {
    eng::Node* root = MainScene::initMiniGame(name);
    if (root && name == "s02_p08_lock") setUpBellLock(root, name);
    return root;
}
