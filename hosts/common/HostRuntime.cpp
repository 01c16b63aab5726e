// Host set-up shared by the window and the driver.
#include "hosts/common/HostRuntime.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Language.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/NoJavaBridge.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/ResourcePictureSource.h"
#include "engine/scene/Stage.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileSystem.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/RecordingAudioEngine.h"
#include "engine/services/SdlAudioEngine.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/app/GameApplication.h"
#include "game/app/StartScene.h"
#include "game/lobby/GameLobby.h"

namespace fs = std::filesystem;

namespace glim::host {

std::string executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path().string();
    return exe.parent_path().string();
}

namespace {
// The folder of the file this code was loaded from: the executable, or libglimmerhold.so when a Java
// host loaded the game (whose executable is the Java launcher).
std::string moduleDir() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&moduleDir), &info) && info.dli_fname && info.dli_fname[0] == '/')
        return fs::path(info.dli_fname).parent_path().string();
    return executableDir();
}

// The build tree puts res/ and lobby/ beside hosts/; an installed layout may put them beside the
// executable. The first folder that has a lobby/ wins.
std::string findResourceRoot() {
    fs::path dir = moduleDir();
    for (fs::path candidate : {dir, dir.parent_path(), dir.parent_path().parent_path()}) {
        std::error_code ec;
        if (fs::is_directory(candidate / "lobby", ec)) return candidate.string();
    }
    return dir.parent_path().string();
}
}  // namespace

HostRuntime::HostRuntime(Options options) : options_(std::move(options)) {}

HostRuntime::~HostRuntime() {
    // Leave the engine's process-wide state as a fresh process has it, so a later runtime in the same
    // process (the hosts' tests) starts clean: no touch still down, the frame loop running, no service
    // of ours left installed.
    eng::TouchDispatcher::shared().cancelAll();
    eng::Stage::instance().reset();
    eng::Stage::instance().setRenderer(nullptr);
    eng::Stage::instance().startLoop();
    // A fresh display: no view, no design resolution, and no view factory borrowing the host's locals.
    eng::Stage::instance().display() = eng::Display();
    app_.reset();
    renderer_.reset();
    eng::AudioEngine::setActive(nullptr);
    eng::KeyValueStore::setActive(nullptr);
    if (!hostBridge_) eng::JavaBridge::setActive(nullptr);
    eng::AnalyticsSink::setActive(nullptr);
    eng::MessageBox::setActive(nullptr);
    store_.reset();
    if (removeDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

bool HostRuntime::setUp(bool recordAudio, std::string& error) {
    eng::Font::prepareShared();  // the font search overlaps the rest of the start
    auto& files = eng::FileSystem::instance();
    resourceRoot_ = findResourceRoot();
    files.setResourceRoot(resourceRoot_);

    if (options_.dataDir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "glimmerhold-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary data folder under " + fs::temp_directory_path().string();
            return false;
        }
        dataDir_ = pattern;
        removeDataDir_ = true;
    } else {
        dataDir_ = fs::absolute(options_.dataDir).string();
    }
    std::string why;
    if (!files.setWritablePath(dataDir_, &why)) {
        error = "data folder " + dataDir_ + ": " + why;
        return false;
    }

    store_ = std::make_shared<eng::KeyValueStore>((fs::path(dataDir_) / eng::KeyValueStore::kFileName).string());
    eng::KeyValueStore::setActive(store_);

    if (recordAudio) {
        recordingAudio_ = std::make_shared<eng::RecordingAudioEngine>(&files);
        eng::AudioEngine::setActive(recordingAudio_);
    } else {
        eng::AudioEngine::setActive(std::make_shared<eng::SdlAudioEngine>(&files));
    }
    bridge_ = std::make_shared<eng::NoJavaBridge>();
    if (!hostBridge_) eng::JavaBridge::setActive(bridge_);
    analytics_ = std::make_shared<eng::RecordingAnalyticsSink>();
    eng::AnalyticsSink::setActive(analytics_);
    if (recordAudio) {
        messages_ = std::make_shared<eng::RecordingMessageBox>();
        eng::MessageBox::setActive(messages_);
    }

    if (options_.language) {
        eng::Language::setCurrent(*options_.language);
    } else {
        const char* lang = std::getenv("LANG");
        eng::Language::setCurrent(eng::Language::fromLocaleName(lang ? lang : ""));
    }
    eng::installResourcePictureSource();
    return true;
}

void HostRuntime::setRenderer(std::unique_ptr<eng::Renderer> renderer) {
    renderer_ = std::move(renderer);
    eng::Stage::instance().setRenderer(renderer_.get());
}

bool HostRuntime::start(std::string& error) {
    if (!borrowedApp_) app_ = std::make_unique<GameApplication>();
    GameApplication* game = app();
    std::vector<std::string> extra;
    for (const auto& dir : options_.resDirs) extra.push_back(fs::absolute(dir).string());
    game->setExtraSearchPaths(extra);
    auto& stage = eng::Stage::instance();
    if (options_.episode.empty() && !options_.lobby) {
        game->onLaunched();
        return true;
    }
    const std::string episode = options_.episode.empty() ? GameApplication::kLaunchEpisode : options_.episode;
    game->prepareDisplayAndResources(episode);
    if (options_.lobby) {
        stage.runWithScene(GameLobby::createScene());
        return true;
    }
    stage.runWithScene(StartScene::createScene(episode));
    return true;
}

}  // namespace glim::host
