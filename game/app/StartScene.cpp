// StartScene: title picture, play button (the episode or its "coming soon" screen) and background music.
#include "game/app/StartScene.h"

#include "engine/platform/Language.h"
#include "engine/scene/Stage.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileSystem.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/app/ComingSoonScene.h"
#include "game/bridge/XBridge.h"
#include "game/episodes/Episodes.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"
#include "game/room/SaveKeys.h"

eng::Scene* StartScene::createScene(const std::string& episode) {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    if (StartScene* layer = StartScene::create()) {
        layer->setEpisodeName(episode);
        scene->addChild(layer);
    }
    return scene;
}

StartScene* StartScene::create() {
    auto* s = new StartScene();
    return eng::autoreleased(s, s->init());
}

const char* StartScene::launchPicture(int language) {
    switch (language) {
        case 8: return "img/ui/launch_kr_bg.jpg";
        case 9: return "img/ui/launch_jp_bg.jpg";
        case 1: return "img/ui/launch_cn2_bg.jpg";
        default: return "img/ui/launch_en_bg.jpg";
    }
}

bool StartScene::init() {
    if (!eng::Layer::init()) return false;
    // The play button's "started" mark and the episode's first saves are one player action: a process
    // killed in between must not come back with only half of them.
    MainScene::installActionTransactions();
    eng::Node* root = room::loadScene("gamestart.csb");
    if (!root) return true;  // shipped with the game; without it the screen stays empty
    root->setContentSize(getContentSize());
    addChild(root);
    if (auto* bg = room::find<eng::ImageView>(root, "bg"))
        bg->loadTexture(launchPicture(eng::Language::current()), eng::PictureOrigin::File);
    if (auto* button = room::find<eng::Button>(root, "Button_1")) room::onTap(button, [this](eng::Widget*) { play(); });
    return true;
}

void StartScene::onEnter() {
    eng::Layer::onEnter();
    XBridge::downloadMoreApp(eng::FileSystem::instance().writablePath());
    auto audio = eng::AudioEngine::active();
    audio->setMusicVolume(1.0f);
    if (room::musicEnabled()) audio->playMusic("bgm.mp3", true);
}

eng::Scene* StartScene::episodeScene() const {
    eng::Retained<MainScene> data = glim::episodeStaticData(episode_);
    if (!data) return eng::Scene::create();
    // An episode ships its rooms all at once; without its first room there is nothing to play yet.
    if (!eng::FileSystem::instance().exists(data->getS_DefaultScene() + ".csb")) return ComingSoonScene::createScene(episode_);
    return glim::createEpisodeScene(episode_);
}

void StartScene::play() {
    eng::Scene* next = episodeScene();
    if (!next) next = eng::Scene::create();
    auto& kv = room::store();
    const std::string key = episode_ + savekey::kGameState;
    if (kv.getInt(key, 0) != 4) {
        kv.setInt(key, 3);
        kv.flush();
    }
    eng::Stage::instance().replaceScene(next);
}
