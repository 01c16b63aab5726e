// GameSession: the driver's headless session with the resource root and the static data of the content
// folder and an in-memory store, and restore by restart.
#include "tools/content/GameSession.h"

#include "engine/app/MainLoop.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/Stage.h"
#include "engine/services/FileSystem.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "game/data/JSONNode.h"
#include "game/episodes/Episodes.h"
#include "game/room/MainScene.h"
#include "hosts/headless/Driver.h"
#include "hosts/headless/HeadlessHost.h"

namespace tools {

namespace {

// The code lock of a tree while it is shown (a hidden one takes no input, taken or not).
eng::Widget* codeLockOf(eng::Node* root) {
    auto* lock = dynamic_cast<eng::Widget*>(root ? root->findByName("code_panel") : nullptr);
    return lock && lock->isVisibleInTree() ? lock : nullptr;
}

// A lock takes no input once it has taken its code; setting it up (each opening) lets it take input.
bool lockTaken(eng::Node* root) {
    eng::Widget* lock = codeLockOf(root);
    return lock && !lock->isTouchEnabled();
}

}  // namespace

GameSession::GameSession(std::string episode, std::string resourceRoot, EpisodeData data, std::set<std::string> miniGames)
    : episode_(std::move(episode)), resourceRoot_(std::move(resourceRoot)), data_(std::move(data)), miniGames_(std::move(miniGames)) {}

GameSession::~GameSession() {
    session_.reset();
    MainScene::setStaticDataHook(nullptr);
}

bool GameSession::start(std::string& error) {
    glim::host::Options options;
    options.headless = true;
    options.episode = episode_;
    options.language = 0;
    session_ = std::make_unique<glim::host::HeadlessSession>(options);
    session_->setBeforeLaunch([this] {
        eng::FileSystem::instance().setResourceRoot(resourceRoot_);
        // A search writes progress thousands of times: keep it in memory.
        store_ = std::make_shared<eng::KeyValueStore>();
        eng::KeyValueStore::setActive(store_);
        MainScene::setStaticDataHook([data = data_](MainScene& scene) { data.install(scene); });
    });
    return session_->start(error);
}

nlohmann::ordered_json GameSession::run(const std::string& line) { return session_->driver().execute(line); }

MainScene* GameSession::episode() const {
    eng::Scene* scene = eng::Stage::instance().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* c : scene->getChildren())
        if (auto* m = dynamic_cast<MainScene*>(c)) return m;
    return nullptr;
}

Capture GameSession::capture() const {
    Capture c;
    for (const std::string& key : store_->keys())
        if (key.compare(0, episode_.size(), episode_) == 0)
            if (auto v = store_->lookup(key)) c.progress[key] = *v;
    if (MainScene* m = episode()) {
        c.selection = m->getUsingItemName();
        if (JSONNode* inputs = m->getPwdInputs()) c.lockInputs = inputs->str();
        const auto trees = m->openTrees();
        for (std::size_t i = 1; i < trees.size(); ++i) {
            OpenTree t{trees[i].second, miniGames_.count(trees[i].second) > 0, false};
            c.trees.push_back(t);
        }
        for (const auto& [root, name] : trees)
            if (lockTaken(root)) c.locksTaken.insert(name);
        if (m->getItemPoping() && !c.trees.empty()) {
            // the item's close-up is the one the flag belongs to; it was opened over the others
            c.trees.back().itemPop = true;
        }
    }
    return c;
}

void GameSession::restore(const Capture& c) {
    eng::TouchDispatcher::shared().cancelAll();
    for (const std::string& key : store_->keys())
        if (key.compare(0, episode_.size(), episode_) == 0) store_->erase(key);
    for (const auto& [key, value] : c.progress) store_->set(key, value);
    eng::Scene* scene = glim::createEpisodeScene(episode_);
    if (!scene) {
        generic_ = true;
        scene = MainScene::createScene();
    }
    eng::Stage::instance().replaceScene(scene);
    session_->loop().stepFrames(1);
    MainScene* m = episode();
    if (!m) return;
    if (!c.lockInputs.empty()) {
        m->setPwdInputs(JSONNode::parse(c.lockInputs));
        // The room's own lock was set up before its inputs were back: the room is opened again with them.
        const auto trees = m->openTrees();
        if (!trees.empty() && codeLockOf(trees.front().first) && m->getPwdInputs()->objectForKey(trees.front().second, false))
            m->changeScene(trees.front().second);
    }
    if (!c.selection.empty()) m->useItem(c.selection);
    for (const OpenTree& t : c.trees) {
        if (t.miniGame) {
            eng::RandomSource::seed(kRandomSeed);
            m->initMiniGame(t.name);
        }
        else m->popNode(t.name);
        if (t.itemPop) m->setItemPoping(true);
    }
    for (const auto& [root, name] : m->openTrees())
        if (c.locksTaken.count(name))
            if (auto* lock = codeLockOf(root)) lock->setTouchEnabled(false);
    session_->loop().stepFrames(1);
}

}  // namespace tools
