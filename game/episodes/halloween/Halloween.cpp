// Halloween: static data, the ending dialogue of "s00_p03_over", the closing scene "s05", and which
// mini-game each name opens.
#include "game/episodes/halloween/Halloween.h"

#include "game/embedded/HalloweenData.h"
#include "game/episodes/shared/GateEnding.h"

// Supplies MainScene with this episode's tables and adds its own bindings around the shared room
// handling. Closing-dialogue handlers are bound before the shared click pass runs, whereas a
// mini-game is set up only after MainScene has produced its root. Changing and popping scenes go
// straight through to the base.
eng::Scene* Halloween::createScene() { return MainScene::wrapInScene(new Halloween()); }

void Halloween::setupStaticVars() {
    using namespace glim::embedded;
    setS_UDName(Halloween_S_UDName);
    setS_LocalStrings(Halloween_S_LocalStrings);
    setS_ItemSettings(Halloween_S_ItemSettings);
    setS_HintOrders(Halloween_S_HintOrders);
    setS_AnswerOrders(Halloween_S_AnswerOrders);
    setS_HaPics(Halloween_S_HaPics);
    setS_DefaultScene(Halloween_S_DefaultScene);
}

void Halloween::dealClickAbledNodes(eng::Node* root, const std::string& sceneName) {
    episodes::bindGateEnding(*this, root, sceneName);
    MainScene::dealClickAbledNodes(root, sceneName);
}

eng::Node* Halloween::changeScene(const std::string& name) { return MainScene::changeScene(name); }

eng::Node* Halloween::popNode(const std::string& name) { return MainScene::popNode(name); }

eng::Node* Halloween::initMiniGame(const std::string& name) {
    eng::Node* root = MainScene::initMiniGame(name);
    if (!root) return nullptr;
    // At most one setup runs, chosen by the exact name: "s03_p05" gets the candles, while a name
    // outside these three returns MainScene's root as it came.
    if (name == "s03_p05") setUpCandles(root, name);
    else if (name == "s02_p05_lock") setUpBalance(root, name);
    else if (name == "s03_p07_game") setUpSkulls(root, name);
    return root;
}
