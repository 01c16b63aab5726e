// The episode table: every episode class by the name the start screen and the lobby know it by.
#include "game/episodes/Episodes.h"

#include "game/episodes/halloween/Halloween.h"
#include "game/episodes/hanabi/Hanabi.h"
#include "game/episodes/lovestory/LoveStory.h"
#include "game/episodes/newyear2019/NewYear2019.h"
#include "game/episodes/school2019/School2019.h"
#include "game/episodes/sleepy2019/Sleepy2019.h"
#include "game/episodes/summer/Summer.h"
#include "game/room/MainScene.h"
#if GLIM_WITH_TESTBED
#include "game/episodes/testbed/Testbed.h"
#endif

namespace glim {

namespace {

// Resolves an episode name to a table row and builds from it either a playable scene or a bare
// layer. The public functions share one table, and the two that take a name search it through the
// same exact, case-sensitive lookup. Both turn a failed lookup into a null result before touching
// a row.
struct Entry {
    const char* name;
    eng::Scene* (*createScene)();
    MainScene* (*blankLayer)();  // constructed only, not initialised
};

template <class E>
Entry entry(const char* name) {
    // The lambda captures nothing, so it converts to the plain function pointer that the row
    // stores.
    return {name, &E::createScene, []() -> MainScene* { return new E(); }};
}

const std::vector<Entry>& table() {
    // Built on the first call and never changed afterwards, so the row addresses that lookUp hands
    // out stay valid.
    static const std::vector<Entry> entries = {
        entry<School2019>("School2019"),
        entry<Sleepy2019>("Sleepy2019"),
        entry<NewYear2019>("NewYear2019"),
        entry<Halloween>("Halloween"),
        entry<Summer>("Summer"),
        entry<Hanabi>("Hanabi"),
        entry<LoveStory>("LoveStory"),
#if GLIM_WITH_TESTBED
        entry<Testbed>("Testbed"),
#endif
    };
    return entries;
}

const Entry* lookUp(const std::string& name) {
    for (const Entry& e : table())
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace

eng::Scene* createEpisodeScene(const std::string& name) {
    const Entry* e = lookUp(name);
    return e ? e->createScene() : nullptr;
}

std::vector<std::string> episodeNames() {
    std::vector<std::string> out;
    for (const Entry& e : table()) out.emplace_back(e.name);
    return out;
}

eng::Retained<MainScene> episodeStaticData(const std::string& name) {
    const Entry* e = lookUp(name);
    if (!e) return {};
    MainScene* layer = e->blankLayer();
    // The count goes from 1 to 2 here and back to 1 at the release; releasing first would destroy
    // the layer.
    eng::Retained<MainScene> held(layer);
    layer->release();  // the holder keeps the one reference
    layer->setupStaticVars();
    return held;
}

}  // namespace glim
