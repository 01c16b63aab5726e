// NewYear2019: static data, the hint text of "s00_p03", the ending dialogue of "s00_p03_over" and the
// closing scene "s05".
#include "game/episodes/newyear2019/NewYear2019.h"

#include "game/embedded/NewYear2019Data.h"
#include "game/episodes/shared/GateEnding.h"
#include "game/episodes/shared/SceneText.h"

eng::Scene* NewYear2019::createScene() { return MainScene::wrapInScene(new NewYear2019()); }

void NewYear2019::setupStaticVars() {
    using namespace glim::embedded;
    setS_UDName(NewYear2019_S_UDName);
    setS_LocalStrings(NewYear2019_S_LocalStrings);
    setS_ItemSettings(NewYear2019_S_ItemSettings);
    setS_HintOrders(NewYear2019_S_HintOrders);
    setS_AnswerOrders(NewYear2019_S_AnswerOrders);
    setS_HaPics(NewYear2019_S_HaPics);
}

void NewYear2019::dealClickAbledNodes(eng::Node* root, const std::string& sceneName) {
    episodes::bindGateEnding(*this, root, sceneName);
    MainScene::dealClickAbledNodes(root, sceneName);
}

eng::Node* NewYear2019::changeScene(const std::string& name) { return MainScene::changeScene(name); }

// The episode's own close-up behaviour (the bell strikes of "s03_p06_OnceAction") comes with its content;
// until then the base opens every close-up.
eng::Node* NewYear2019::popNode(const std::string& name) {
    eng::Node* root = MainScene::popNode(name);
    if (root && name == "s00_p03") episodes::showSceneText(root, "s00_p03_hint", "info5");
    return root;
}

// The episode's own mini-game (the turning figure "s03_p08") comes with its content.
eng::Node* NewYear2019::initMiniGame(const std::string& name) { return MainScene::initMiniGame(name); }
