// Sleepy2019: static data, the "s06" ending and the bell melody lock "s02_p08_lock".
#include "game/episodes/sleepy2019/Sleepy2019.h"

#include "game/data/JSONNode.h"
#include "game/embedded/Sleepy2019Data.h"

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
    MainScene::dealClickAbledNodes(root, sceneName);
}

eng::Node* Sleepy2019::changeScene(const std::string& name) { return MainScene::changeScene(name); }

eng::Node* Sleepy2019::popNode(const std::string& name) { return MainScene::popNode(name); }

eng::Node* Sleepy2019::initMiniGame(const std::string& name) { return MainScene::initMiniGame(name); }
