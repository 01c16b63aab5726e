// Stage: the running scene and the frame step that drives everything else.
//
// Contract:
//  - One stage per process (instance()); it owns the display, the scheduler and the action runner.
//  - runWithScene() starts the first scene at once. replaceScene() takes effect at the start of the
//    next frame, so the caller (often a touch handler inside the old scene) finishes undisturbed.
//  - stepFrame(dt) is one frame: pending scene change, the main-thread queue and timers, actions, then
//    drawing (when a renderer is set), then the frame's release pool is drained. While the frame loop is
//    stopped (app in the background) stepFrame does nothing.
//  - The stage never runs a frame by itself: a host's main loop (real clock) or a test (virtual clock)
//    calls stepFrame.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Object.h"
#include "engine/scene/Action.h"
#include "engine/scene/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace eng {

class Renderer;

class Stage {
public:
    static Stage& instance();

    Display& display() { return display_; }
    Scheduler& scheduler() { return scheduler_; }
    ActionRunner& actions() { return actions_; }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // The scene a replace will switch to at the next frame, or null.
    Scene* getPendingScene() const { return pending_.get(); }

    void startLoop() { loopRunning_ = true; }
    void stopLoop() { loopRunning_ = false; }
    bool isLoopRunning() const { return loopRunning_; }

    void setRenderer(Renderer* r) { renderer_ = r; }
    // Whether stepFrame() draws (a window shows every frame). A headless host turns it off and draws only
    // when it needs a picture (drawFrame()); game time and what is drawn do not depend on it.
    void setDrawsEveryFrame(bool on) { drawsEveryFrame_ = on; }
    bool drawsEveryFrame() const { return drawsEveryFrame_; }
    Renderer* getRenderer() const { return renderer_; }

    void stepFrame(float dt);
    // Draws the running scene once (also while the loop is stopped, for screenshots).
    void drawFrame();
    std::uint64_t getFrameCount() const { return frames_; }
    // Seconds of game time stepped so far.
    double getGameTime() const { return gameTime_; }

    // Removes the running scene and everything queued; for tests and shutdown.
    void reset();

private:
    Stage() = default;
    void applyPendingScene();

    Display display_;
    Scheduler scheduler_;
    ActionRunner actions_;
    Retained<Scene> running_;
    Retained<Scene> pending_;
    Renderer* renderer_ = nullptr;
    bool loopRunning_ = true;
    bool drawsEveryFrame_ = true;
    std::uint64_t frames_ = 0;
    double gameTime_ = 0;
};

}  // namespace eng
