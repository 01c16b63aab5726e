// GameApplication: the game's application object. At launch it fixes the display, the search paths and
// the shared atlases and runs the start screen of the launch episode; on returning from the background
// it may ask the Java host for a full-screen advertisement, at most once per 120 seconds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/Application.h"

class GameApplication : public eng::Application {
public:
    // The episode this build opens with.
    static constexpr const char* kLaunchEpisode = "Sleepy2019";

    GameApplication();
    ~GameApplication() override;

    eng::SurfaceAttributes surfaceAttributes() const override;
    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;

    bool getScreenAdDue() const { return screenAdDue_; }
    std::int64_t getNextScreenAdTime() const { return nextScreenAdTime_; }

    // The launch sequence up to (not including) the first scene: display, search paths ("lobby", then the
    // episode's folder), atlases. Hosts that start elsewhere (the driver's --episode) use it too.
    void prepareDisplayAndResources(const std::string& episode = kLaunchEpisode);

    // Folders searched before the game's own (the driver's --res), kept in front whenever the game sets
    // its search paths (SearchPaths.h).
    void setExtraSearchPaths(std::vector<std::string> paths);

private:
    bool screenAdDue_ = false;
    std::int64_t nextScreenAdTime_ = 0;
};
