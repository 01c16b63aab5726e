// The episode table. Each episode class registers its createScene here; until an episode's class exists,
// its name opens nothing and the start screen shows an empty scene.
#include "game/episodes/Episodes.h"

#include <functional>
#include <utility>

#if GLIM_WITH_TESTBED
#include "game/episodes/testbed/Testbed.h"
#endif

namespace glim {

namespace {
using Factory = eng::Scene* (*)();

const std::vector<std::pair<std::string, Factory>>& table() {
    static const std::vector<std::pair<std::string, Factory>> entries = {
#if GLIM_WITH_TESTBED
        {"Testbed", &Testbed::createScene},
#endif
    };
    return entries;
}
}  // namespace

eng::Scene* createEpisodeScene(const std::string& name) {
    for (const auto& [n, make] : table())
        if (n == name) return make();
    return nullptr;
}

std::vector<std::string> episodeNames() {
    std::vector<std::string> out;
    for (const auto& e : table()) out.push_back(e.first);
    return out;
}

}  // namespace glim
