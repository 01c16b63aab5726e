// The headless host: sets the runtime up with an offscreen renderer and runs the driver.
#include "hosts/headless/HeadlessHost.h"

#include <fstream>
#include <iostream>

#include "engine/app/MainLoop.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Stage.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/headless/Driver.h"
#include "hosts/headless/EngineCommands.h"

namespace glim::host {

int runHeadless(const Options& options) {
    HostRuntime runtime(options);
    std::string error;
    if (!runtime.setUp(true, error)) {
        std::cerr << "glimmerhold: " << error << "\n";
        return 1;
    }
    // The frame exists before launch, as on a phone: the game does not make a view of its own.
    auto renderer = eng::SdlRenderer::createOffscreen(options.screenWidth, options.screenHeight, &error);
    if (!renderer) {
        std::cerr << "glimmerhold: cannot make an offscreen frame of " << options.screenWidth << "x"
                  << options.screenHeight << ": " << error << "\n";
        return 1;
    }
    eng::Stage::instance().display().setView("Glimmerhold", eng::Size(static_cast<float>(options.screenWidth),
                                                                      static_cast<float>(options.screenHeight)));
    runtime.setRenderer(std::move(renderer));
    if (!runtime.start(error)) {
        std::cerr << "glimmerhold: " << error << "\n";
        return 1;
    }

    eng::MainLoop loop(eng::MainLoop::Clock::Virtual);
    loop.stepFrames(1);  // the first scene enters and draws

    driver::Driver driver;
    driver.setAfterInput([&loop] { loop.stepFrames(1); });
    driver::addEngineCommands(driver, runtime, loop);
    driver::addGameCommands(driver, runtime);

    if (!options.scriptFile.empty()) {
        std::ifstream in(options.scriptFile);
        if (!in) {
            std::cerr << "glimmerhold: cannot read the script " << options.scriptFile << "\n";
            return 1;
        }
        return driver.run(in, std::cout);
    }
    return driver.run(std::cin, std::cout);
}

}  // namespace glim::host
