// MainScene: progress written to the key-value store after every change (committed once per player action,
// in the action's transaction), and the reset.
#include "engine/scene/EventScope.h"
#include "engine/scene/Stage.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/TableView.h"
#include "game/app/StartScene.h"
#include "game/bridge/XBridge.h"
#include "game/data/JSONNode.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"
#include "game/room/SaveKeys.h"

namespace {

// One player action's hold on the store: the store it began on stays alive until it is committed, even
// when a host installs another one meanwhile.
struct ActionTransaction {
    explicit ActionTransaction(std::shared_ptr<eng::KeyValueStore> s) : store(std::move(s)), transaction(*store) {}
    std::shared_ptr<eng::KeyValueStore> store;
    eng::KeyValueStore::Transaction transaction;
};

std::shared_ptr<void> beginAction() { return std::make_shared<ActionTransaction>(eng::KeyValueStore::active()); }

void storeTree(const std::string& key, JSONNode* tree) {
    auto& kv = room::store();
    kv.setString(key, tree ? tree->str() : std::string());
    kv.flush();
}
}  // namespace

void MainScene::installActionTransactions() { eng::EventScope::setOpener(beginAction); }

void MainScene::setAnimating(bool v) {
    animating_ = v;
    // A script that hid a box and waits for its fade before giving the coin must not be saved half-way:
    // a process killed during the fade would come back with the box gone and no coin. The run's changes
    // wait for its end (or for the scene to go, which drops the hold and commits).
    if (v && !scriptTransaction_) scriptTransaction_ = beginAction();
    if (!v) scriptTransaction_.reset();
}

void MainScene::saveItemInfosToFile() {
    if (tableView_) tableView_->reloadData();
    storeTree(saveKey(savekey::kBagItems), bagItems_);
}

void MainScene::saveRequiresToFile() { storeTree(saveKey(savekey::kHadRequires), hadRequires_); }

void MainScene::saveTriggersToFile() { storeTree(saveKey(savekey::kHadTriggers), hadTriggers_); }

void MainScene::getRequire(const std::string& name) {
    if (!hadRequires_) return;
    JSONNode* entry = JSONNode::node(true, name);
    entry->setName(name);
    hadRequires_->push(entry);
    saveRequiresToFile();
}

bool MainScene::hasRequire(const std::string& name) const {
    if (!hadRequires_) return false;
    const std::size_t n = hadRequires_->size();
    for (std::size_t i = 0; i < n; ++i) {
        JSONNode* r = hadRequires_->objectAt(static_cast<unsigned>(i), false);
        if (r && r->as_string() == name) return true;
    }
    return false;
}

void MainScene::deleteRequire(const std::string& name) {
    if (!hadRequires_) return;
    hadRequires_->pop(std::string_view(name));
    saveRequiresToFile();
}

int MainScene::getTrigger(const std::string& name) {
    if (!hadTriggers_) return 0;
    JSONNode* old = hadTriggers_->objectForKey(name, false);
    const int count = old ? old->as_int() + 1 : 1;
    JSONNode* counter = JSONNode::node(JSONNode::JSON_NUMBER)->_init(count);
    counter->setName(name);
    hadTriggers_->push(counter);  // replaces the old member and moves it to the end
    saveTriggersToFile();
    return count;
}

void MainScene::storeNodeStatusToFile(const std::string& sceneName, const std::string& nodeName, bool visible) {
    if (!storedSceneInfos_) return;
    JSONNode* sceneInfo = storedSceneInfos_->objectForKey(sceneName, false);
    if (!sceneInfo) sceneInfo = JSONNode::node(JSONNode::JSON_OBJECT);
    JSONNode* state = JSONNode::node(JSONNode::JSON_NUMBER)->_init(visible);
    state->setName(nodeName);
    sceneInfo->push(state);
    // A shallow copy shares the member list, so pushing it replaces the old entry (moving it last)
    // without copying the scene's other nodes.
    JSONNode* entry = sceneInfo->copy(false);
    entry->setName(sceneName);
    storedSceneInfos_->push(entry);
    storeTree(saveKey(savekey::kStoredSceneInfos), storedSceneInfos_);
}

void MainScene::resetProgress() {
    auto& kv = room::store();
    for (const char* word : {savekey::kBagItems, savekey::kStoredSceneInfos, savekey::kHadRequires,
                             savekey::kHadTriggers, savekey::kHintOrder, savekey::kAnswerOrder,
                             savekey::kCurrentAnswer, savekey::kCurrentHint})
        kv.setString(saveKey(word), "");
    kv.setString(saveKey(savekey::kCurrentScene), S_DefaultScene_);
    kv.setBool(saveKey(savekey::kOpenFirstDoor), true);
    kv.flush();
    XBridge::showOrHideCenterAD(false);
    eng::Stage::instance().replaceScene(StartScene::createScene(S_UDName_));
}
