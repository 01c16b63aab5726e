// The episode table: every episode class by the name the start screen and the lobby know it by.
#include "game/episodes/Episodes.h"

#include <utility>

#include "game/episodes/sleepy2019/Sleepy2019.h"

#if GLIM_WITH_TESTBED
#include "game/episodes/testbed/Testbed.h"
#endif

namespace glim {

namespace {
using Factory = eng::Scene* (*)();

const std::vector<std::pair<std::string, Factory>>& table() {
    static const std::vector<std::pair<std::string, Factory>> entries = {
        {"Sleepy2019", &Sleepy2019::createScene},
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
