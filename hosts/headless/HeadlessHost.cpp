// The headless host: sets the runtime up with an offscreen renderer and runs the driver.
#include "hosts/headless/HeadlessHost.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/app/MainLoop.h"
#include "engine/platform/WallClock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Stage.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/headless/Driver.h"
#include "hosts/headless/EngineCommands.h"

namespace glim::host {

HeadlessSession::HeadlessSession(Options options)
    : options_(std::move(options)),
      runtime_(std::make_unique<HostRuntime>(options_)),
      loop_(std::make_unique<eng::MainLoop>(eng::MainLoop::Clock::Virtual)),
      driver_(std::make_unique<driver::Driver>()) {}

HeadlessSession::~HeadlessSession() {
    // The handlers borrow the runtime and the loop: they go first.
    driver_.reset();
    runtime_.reset();
    // `clock` pinned the process's wall clock for this session only.
    eng::WallClock::useSystemClock();
}

bool HeadlessSession::start(std::string& error) {
    if (!runtime_->setUp(true, error)) return false;
    // The frame exists before launch, as on a phone: the game does not make a view of its own.
    std::string why;
    auto renderer = eng::SdlRenderer::createOffscreen(options_.screenWidth, options_.screenHeight, &why);
    if (!renderer) {
        error = "cannot make an offscreen frame of " + std::to_string(options_.screenWidth) + "x" +
                std::to_string(options_.screenHeight) + ": " + why;
        return false;
    }
    eng::Stage::instance().display().setView(
        "Glimmerhold", eng::Size(static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)));
    runtime_->setRenderer(std::move(renderer));
    // Frames are drawn when a screenshot asks for one; a long `wait` then costs game logic only.
    eng::Stage::instance().setDrawsEveryFrame(false);
    if (beforeLaunch_) beforeLaunch_();
    if (!runtime_->start(error)) return false;

    loop_->stepFrames(1);  // the first scene enters and draws
    eng::MainLoop* loop = loop_.get();
    driver_->setAfterInput([loop] { loop->stepFrames(1); });
    driver::addEngineCommands(*driver_, *runtime_, *loop_);
    driver::addGameCommands(*driver_, *runtime_);
    driver::addDialogCommands(*driver_);
    return true;
}

int runHeadless(const Options& options) {
    std::ifstream script;
    if (!options.scriptFile.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.scriptFile, ec)) script.open(options.scriptFile);
        if (!script.is_open()) {
            std::cerr << "glimmerhold: cannot read the script " << options.scriptFile << "\n";
            return 1;
        }
    }
    HeadlessSession session(options);
    std::string error;
    if (!session.start(error)) {
        std::cerr << "glimmerhold: " << error << "\n";
        return 1;
    }
    return session.driver().run(options.scriptFile.empty() ? std::cin : script, std::cout);
}

}  // namespace glim::host
