// What happens when a Java host loads the game library: the engine gets the host's Java bridge, then the
// one application object of the process is made. A load while one exists (the library loaded again into
// the same process) destroys the old object and makes a new one, so the process always has exactly one.
#pragma once

#include <memory>

namespace eng {
class JavaBridge;
}

class GameApplication;

namespace glim::host {

// Main thread (the loading thread). Returns the new application, owned here for the life of the process.
GameApplication& onLibraryLoaded(std::shared_ptr<eng::JavaBridge> bridge);
// The application the last load made, or null before the first load.
GameApplication* loadedApplication();

}  // namespace glim::host
