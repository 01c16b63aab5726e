// GameApplication: the launch sequence and the advertisement cadence around background trips.
#include "game/app/GameApplication.h"

#include "engine/base/WarningLog.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/FrameCache.h"
#include "engine/scene/Stage.h"
#include "engine/services/FileSystem.h"
#include "game/app/DesignResolution.h"
#include "game/app/SearchPaths.h"
#include "game/app/StartScene.h"
#include "game/bridge/XBridge.h"

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() { eng::Stage::instance().scheduler().unscheduleAllForTarget(this); }

void GameApplication::setExtraSearchPaths(std::vector<std::string> paths) { glim::setHostSearchPaths(std::move(paths)); }

eng::SurfaceAttributes GameApplication::surfaceAttributes() const { return {8, 8, 8, 8, 24, 8}; }

void GameApplication::prepareDisplayAndResources(const std::string& episode) {
    eng::Display& display = eng::Stage::instance().display();
    const eng::Size frame = display.getVisibleSize();  // no design resolution yet: the frame in pixels
    if (!display.hasView()) display.createView("Glimmerhold", eng::Rect(0, 0, frame.width, frame.height), 1.0f);
    const glim::DesignChoice choice = glim::chooseDesignResolution(frame.width, frame.height, eng::Application::platform());
    display.setDesignResolution(choice.size, choice.policy);
    display.setClearColor({254 / 255.0f, 252 / 255.0f, 1.0f, 1.0f});
    display.setFrameInterval(0.033333335f);

    auto& frames = eng::FrameCache::instance();
    for (const char* atlas : {"Pic01.plist", "Pic02.plist", "Pic03.plist"}) frames.removeFramesFromFile(atlas);
    glim::setGameSearchPaths({"lobby", "res/" + episode});
    // A missing atlas leaves its frames unresolved; pictures then come from files, as the reader allows.
    // One that is there but cannot be read is a damaged install: the log names the file and the place.
    for (const char* atlas : {"Pic01.plist", "Pic02.plist"}) {
        eng::ResourceError error;
        if (!frames.addFramesFromFile(atlas, &error) && eng::FileSystem::instance().exists(atlas))
            eng::WarningLog::warn("cannot load the atlas " + error.describe());
    }
}

bool GameApplication::onLaunched() {
    prepareDisplayAndResources();
    eng::Stage::instance().runWithScene(StartScene::createScene(kLaunchEpisode));
    return true;
}

void GameApplication::onBackground() {
    eng::Stage::instance().stopLoop();
    if (eng::WallClock::now() > nextScreenAdTime_) screenAdDue_ = true;
}

void GameApplication::onForeground() {
    eng::Stage::instance().startLoop();
    if (!screenAdDue_) return;
    screenAdDue_ = false;
    nextScreenAdTime_ = eng::WallClock::now() + 120;
    eng::Stage::instance().scheduler().schedule([](float) { XBridge::showScreenAD([] {}); }, this, 0, 0, 1.0f, false,
                                                "XBridge::showScreenAD");
}
