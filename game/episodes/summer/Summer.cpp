// Summer: static data, the scene text of "s00" and the closing scene "s05".
#include "game/episodes/summer/Summer.h"

#include "game/data/JSONNode.h"
#include "game/embedded/SummerData.h"
#include "game/episodes/shared/ClosingButtons.h"
#include "game/episodes/shared/SceneText.h"

eng::Scene* Summer::createScene() { return MainScene::wrapInScene(new Summer()); }

void Summer::setupStaticVars() {
    using namespace glim::embedded;
    setS_UDName(Summer_S_UDName);
    setS_LocalStrings(Summer_S_LocalStrings);
    setS_ItemSettings(Summer_S_ItemSettings);
    setS_HintOrders(Summer_S_HintOrders);
    setS_AnswerOrders(Summer_S_AnswerOrders);
    setS_HaPics(Summer_S_HaPics);
    setStartInfos(JSONNode::parse("[1]"));
}

void Summer::dealClickAbledNodes(eng::Node* root, const std::string& sceneName) {
    // Summer's table has no info2: the tip line of the first room is emptied.
    if (root && sceneName == "s00") episodes::showSceneText(root, "s00_tips", "info2");
    else if (root && sceneName == "s05") episodes::showClosingButtonsLater(*this, root);
    MainScene::dealClickAbledNodes(root, sceneName);
}

eng::Node* Summer::changeScene(const std::string& name) { return MainScene::changeScene(name); }

eng::Node* Summer::popNode(const std::string& name) { return MainScene::popNode(name); }

eng::Node* Summer::initMiniGame(const std::string& name) { return MainScene::initMiniGame(name); }
