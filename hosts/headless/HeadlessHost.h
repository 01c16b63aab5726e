// The headless host: the game with an offscreen frame and the virtual clock, driven by commands.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "hosts/common/Options.h"

namespace eng {
class MainLoop;
}

namespace glim::driver {
class Driver;
}

namespace glim::host {

class HostRuntime;

// One headless run: the runtime, the offscreen frame of the options' screen size, the virtual-clock loop
// and the driver with every command registered. runHeadless() reads a script into it; tests drive it
// line by line. One session at a time per process (the engine's stage is process-wide); destroying it
// leaves the engine as it found it.
class HeadlessSession {
public:
    explicit HeadlessSession(Options options);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Sets up, launches the first scene and steps its first frame. False with the reason in `error`;
    // driver() is usable only after a successful start.
    bool start(std::string& error);
    // Runs inside start(), after the services are set up and before the game launches: the content
    // tools put their own resource root, store and episode data in place there.
    void setBeforeLaunch(std::function<void()> fn) { beforeLaunch_ = std::move(fn); }

    HostRuntime& runtime() { return *runtime_; }
    eng::MainLoop& loop() { return *loop_; }
    driver::Driver& driver() { return *driver_; }

private:
    Options options_;
    std::unique_ptr<HostRuntime> runtime_;
    std::unique_ptr<eng::MainLoop> loop_;
    std::unique_ptr<driver::Driver> driver_;
    std::function<void()> beforeLaunch_;
};

// The headless process: a session, then commands from --script or standard input until `quit` or the
// end of input. Returns the exit code (1 when the session cannot start or the script cannot be read).
int runHeadless(const Options& options);

}  // namespace glim::host
