// School2019: static data, two scene texts and the ending dialogue that changes to "UI_End".
#include "game/episodes/school2019/School2019.h"

#include "game/embedded/School2019Data.h"
#include "game/episodes/shared/EndingDialogue.h"
#include "game/episodes/shared/SceneText.h"

// Adds two hint texts and an ending to the shared room flow of MainScene. The scene name picks at
// most one branch, and the base then handles the same root whichever branch ran. Scene changes and
// close-ups go straight to the base.
eng::Scene* School2019::createScene() { return MainScene::wrapInScene(new School2019()); }

void School2019::setupStaticVars() {
    using namespace glim::embedded;
    setS_UDName(School2019_S_UDName);
    setS_LocalStrings(School2019_S_LocalStrings);
    setS_ItemSettings(School2019_S_ItemSettings);
    setS_HintOrders(School2019_S_HintOrders);
    setS_AnswerOrders(School2019_S_AnswerOrders);
    setS_HaPics(School2019_S_HaPics);
}

void School2019::dealClickAbledNodes(eng::Node* root, const std::string& sceneName) {
    // A null root matches no branch, yet it is still passed to the base.
    if (root && sceneName == "s00_p01") {
        episodes::showSceneText(root, "s00_p03_hint", "info6");
    } else if (root && sceneName == "s02_p05") {
        episodes::showSceneText(root, "s02_p05_hint", "info5");
    } else if (root && sceneName == "s02_garden_p03_over") {
        episodes::EndingDialogue dialogue;
        dialogue.panel = "end_dialog_panel";
        dialogue.text = "end_dialog";
        dialogue.firstLine = "info7";
        dialogue.table = "[[8,0]]";
        // Captures the episode because the callback given to fadeOutPanel calls changeScene on it.
        dialogue.closing = [this](eng::Node* root, eng::Widget* panel) {
            episodes::fadeOutPanel(panel, [this, root] {
                // Done before changeScene, while root is still the tree being left; a root without
                // the arrow just moves on to the change.
                if (eng::Node* arrow = root->findByName("s05_arrow")) arrow->setVisible(false);
                changeScene("UI_End");
            });
        };
        episodes::playEndingDialogue(*this, root, sceneName, dialogue);
    }
    MainScene::dealClickAbledNodes(root, sceneName);
}

eng::Node* School2019::changeScene(const std::string& name) { return MainScene::changeScene(name); }

eng::Node* School2019::popNode(const std::string& name) { return MainScene::popNode(name); }
