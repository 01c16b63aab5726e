// Hanabi: static data, the scene text of "s00", the closing scene "s21" and the way into the two
// mini-games of its own.
#include "game/episodes/hanabi/Hanabi.h"

#include "game/embedded/HanabiData.h"
#include "game/episodes/shared/ClosingButtons.h"
#include "game/episodes/shared/SceneText.h"

// Layers this episode's extras over MainScene: its tables, two scene-specific additions and two
// puzzles. The additions go in ahead of the shared click pass, while the puzzles need the root
// that MainScene builds first. Whatever root the base returns, null included, is handed back to
// the caller.
eng::Scene* Hanabi::createScene() { return MainScene::wrapInScene(new Hanabi()); }

void Hanabi::setupStaticVars() {
    using namespace glim::embedded;
    setS_UDName(Hanabi_S_UDName);
    setS_LocalStrings(Hanabi_S_LocalStrings);
    setS_ItemSettings(Hanabi_S_ItemSettings);
    setS_HintOrders(Hanabi_S_HintOrders);
    setS_AnswerOrders(Hanabi_S_AnswerOrders);
    setS_HaPics(Hanabi_S_HaPics);
}

void Hanabi::dealClickAbledNodes(eng::Node* root, const std::string& sceneName) {
    // A null root skips both additions, yet the base call below still runs with it. The two names
    // exclude each other, so one call makes at most one addition.
    if (root && sceneName == "s00") episodes::showSceneText(root, "s00_tips", "info2");
    else if (root && sceneName == "s21") episodes::showClosingButtonsLater(*this, root);
    MainScene::dealClickAbledNodes(root, sceneName);
}

eng::Node* Hanabi::changeScene(const std::string& name) { return MainScene::changeScene(name); }

eng::Node* Hanabi::popNode(const std::string& name) { return MainScene::popNode(name); }

eng::Node* Hanabi::initMiniGame(const std::string& name) {
    eng::Node* root = MainScene::initMiniGame(name);
    if (root && name == "s06_p03_game") openFishGame(root, name);
    else if (root && name == "s09_p01_game") openPicturePuzzle(root, name);
    return root;
}
