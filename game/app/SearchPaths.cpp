// The host's search folders in front of the game's own.
#include "game/app/SearchPaths.h"

#include <mutex>

#include "engine/services/FileSystem.h"

namespace glim {

namespace {
// The mutex is built on first use, so callers running during static initialization find it ready.
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& hostPaths() {
    static std::vector<std::string> p;
    return p;
}
}  // namespace

// Only stores the folders; the engine's list changes at the next setGameSearchPaths call.
void setHostSearchPaths(std::vector<std::string> paths) {
    std::lock_guard<std::mutex> guard(lock());
    hostPaths() = std::move(paths);
}

void setGameSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> all;
    {
        // Copies under the lock, then releases it before the engine call below.
        std::lock_guard<std::mutex> guard(lock());
        all = hostPaths();
    }
    all.insert(all.end(), paths.begin(), paths.end());
    eng::FileSystem::instance().setSearchPaths(std::move(all));
}

}  // namespace glim
