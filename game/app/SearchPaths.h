// The game's resource search paths. The launch, the lobby and its launches each replace the list with
// their own folders; folders a host asked to search first (the driver's --res) stay in front of them
// whichever part of the game sets the list.
#pragma once

#include <string>
#include <vector>

namespace glim {

// Replaces the engine's search paths with the host's folders followed by `paths`.
void setGameSearchPaths(const std::vector<std::string>& paths);
// The host's folders (absolute paths); none by default.
void setHostSearchPaths(std::vector<std::string> paths);

}  // namespace glim
