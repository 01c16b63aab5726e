// LoveStory: static data, the scene text of "s00_p01", the ending dialogue of "s00_p01_over", the
// closing scene "s05" with its three buttons, and the start of the firework show of "s02_p01".
#include "game/episodes/lovestory/LoveStory.h"

#include "engine/ui/Button.h"
#include "game/data/JSONNode.h"
#include "game/embedded/LoveStoryData.h"
#include "game/episodes/shared/ClosingButtons.h"
#include "game/episodes/shared/EndingDialogue.h"
#include "game/episodes/shared/SceneText.h"
#include "game/room/RoomSupport.h"

// Adds the episode's own work around the shared room flow of MainScene. Texts, dialogue and
// buttons are set up by scene name before the base handles the same root, while the firework show
// waits for the root that the base popNode returns.
eng::Scene* LoveStory::createScene() { return MainScene::wrapInScene(new LoveStory()); }

void LoveStory::setupStaticVars() {
    using namespace glim::embedded;
    setS_UDName(LoveStory_S_UDName);
    setS_LocalStrings(LoveStory_S_LocalStrings);
    setS_ItemSettings(LoveStory_S_ItemSettings);
    setS_HintOrders(LoveStory_S_HintOrders);
    setS_AnswerOrders(LoveStory_S_AnswerOrders);
    setS_HaPics(LoveStory_S_HaPics);
}

void LoveStory::dealClickAbledNodes(eng::Node* root, const std::string& sceneName) {
    if (root && sceneName == "s00_p01") {
        episodes::showSceneText(root, "s00_p03_hint", "info4");
    } else if (root && sceneName == "s00_p01_over") {
        episodes::EndingDialogue dialogue;
        dialogue.panel = "s05_dialog_panel";
        dialogue.text = "s05_dialog";
        dialogue.firstLine = "info5";
        dialogue.table = "[[6,1]]";
        // The two nodes are shown as soon as closing runs, while hiding the arrow is left to the
        // callback given to fadeOutPanel.
        dialogue.closing = [](eng::Node* root, eng::Widget* panel) {
            episodes::showNodes(root, {"to_s05", "s00_p03_open"});
            episodes::fadeOutPanel(panel, [root] {
                if (eng::Node* arrow = root->findByName("s05_arrow")) arrow->setVisible(false);
            });
        };
        episodes::playEndingDialogue(*this, root, sceneName, dialogue);
    } else if (root && sceneName == "s05") {
        if (auto* board = room::find<eng::Button>(root, "pop_funboard")) {
            room::onTap(board, [this, root](eng::Widget*) {
                // Each tap parses the script afresh and holds it only until the handler returns.
                eng::Retained<JSONNode> script(JSONNode::parse(kFunBoardScript));
                dealPanelJSON(script, root, "s05", nullptr);
            });
        }
        // Naming the board button as an extra makes the timer reveal it together with the review
        // and more-games buttons.
        episodes::showClosingButtonsLater(*this, root, {"pop_funboard"});
    }
    MainScene::dealClickAbledNodes(root, sceneName);
}

eng::Node* LoveStory::changeScene(const std::string& name) { return MainScene::changeScene(name); }

eng::Node* LoveStory::popNode(const std::string& name) {
    eng::Node* root = MainScene::popNode(name);
    // Must follow the base call: the show ends at once for a root that is not running. Step 0 is
    // the first middle flight, and each step starts the next.
    if (root && name == "s02_p01") s02_p05_fireworks_func(root, 0);
    return root;
}
