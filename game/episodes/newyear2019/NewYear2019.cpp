// NewYear2019: static data, the ending dialogue of "s00_p03_over", the closing scene "s05", and which
// mini-game each name opens.
#include "game/episodes/newyear2019/NewYear2019.h"

#include "game/embedded/NewYear2019Data.h"
#include "game/episodes/shared/GateEnding.h"

// Hands the embedded tables to the room code and adds the episode's own bindings to two MainScene
// steps. The gate ending is bound before the base handles the root; the figure is set up on the
// root the base has opened.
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

eng::Node* NewYear2019::initMiniGame(const std::string& name) {
    eng::Node* root = MainScene::initMiniGame(name);
    // Comes after the base call so that the figure's tap handler replaces the click-panel binding.
    if (root && name == "s03_p08") setUpFigure(root);
    return root;
}
