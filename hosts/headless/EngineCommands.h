// Driver commands that need only the engine: time, touches, app lifecycle, display, nodes, store, audio,
// bridge, screenshots.
#pragma once

#include "hosts/headless/Driver.h"

namespace eng {
class MainLoop;
}

namespace glim::host {
class HostRuntime;
}

namespace glim::driver {

void addEngineCommands(Driver& driver, host::HostRuntime& runtime, eng::MainLoop& loop);
// The game-level commands (state, script, scene, pop, minigame, give, select, item, host callbacks).
void addGameCommands(Driver& driver, host::HostRuntime& runtime);
// `msgbox` and `msgbox-last`: the two-button confirmation box over any scene.
void addDialogCommands(Driver& driver);

}  // namespace glim::driver
