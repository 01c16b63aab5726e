// GameSession: the headless host's set-up with the resource root and the static data of the content
// folder, an in-memory store (a search writes progress thousands of times), and restore by restart.
#include "tools/content/GameSession.h"

#include "engine/app/MainLoop.h"
#include "engine/platform/WallClock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Stage.h"
#include "engine/services/FileSystem.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/episodes/Episodes.h"
#include "game/room/MainScene.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/headless/Driver.h"
#include "hosts/headless/EngineCommands.h"

namespace tools {

GameSession::GameSession(std::string episode, std::string resourceRoot, EpisodeData data, std::set<std::string> miniGames)
    : episode_(std::move(episode)), resourceRoot_(std::move(resourceRoot)), data_(std::move(data)), miniGames_(std::move(miniGames)) {}

GameSession::~GameSession() {
    driver_.reset();
    runtime_.reset();
    MainScene::setStaticDataHook(nullptr);
    eng::WallClock::useSystemClock();
}

bool GameSession::start(std::string& error) {
    glim::host::Options options;
    options.headless = true;
    options.episode = episode_;
    options.language = 0;
    runtime_ = std::make_unique<glim::host::HostRuntime>(options);
    loop_ = std::make_unique<eng::MainLoop>(eng::MainLoop::Clock::Virtual);
    driver_ = std::make_unique<glim::driver::Driver>();
    if (!runtime_->setUp(true, error)) return false;
    eng::FileSystem::instance().setResourceRoot(resourceRoot_);
    store_ = std::make_shared<eng::KeyValueStore>();
    eng::KeyValueStore::setActive(store_);
    MainScene::setStaticDataHook([data = data_](MainScene& scene) { data.install(scene); });

    std::string why;
    auto renderer = eng::SdlRenderer::createOffscreen(750, 1334, &why);
    if (!renderer) {
        error = "cannot make an offscreen frame: " + why;
        return false;
    }
    eng::Stage::instance().display().setView("Glimmerhold", eng::Size(750, 1334));
    runtime_->setRenderer(std::move(renderer));
    eng::Stage::instance().setDrawsEveryFrame(false);
    if (!runtime_->start(error)) return false;
    loop_->stepFrames(1);
    eng::MainLoop* loop = loop_.get();
    driver_->setAfterInput([loop] { loop->stepFrames(1); });
    glim::driver::addEngineCommands(*driver_, *runtime_, *loop_);
    glim::driver::addGameCommands(*driver_, *runtime_);
    return true;
}

nlohmann::ordered_json GameSession::run(const std::string& line) { return driver_->execute(line); }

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
        const auto trees = m->openTrees();
        for (std::size_t i = 1; i < trees.size(); ++i) {
            OpenTree t{trees[i].second, miniGames_.count(trees[i].second) > 0, false};
            c.trees.push_back(t);
        }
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
    loop_->stepFrames(1);
    MainScene* m = episode();
    if (!m) return;
    if (!c.selection.empty()) m->useItem(c.selection);
    for (const OpenTree& t : c.trees) {
        if (t.miniGame) m->initMiniGame(t.name);
        else m->popNode(t.name);
        if (t.itemPop) m->setItemPoping(true);
    }
    loop_->stepFrames(1);
}

}  // namespace tools
