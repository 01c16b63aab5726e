// libFuzzer target for the particle reader: any bytes are parsed as a particle description, and one that
// passes drives a system in a running scene for a second of frames (emission, ageing, auto-removal).
//
// Invariants checked besides "no fault":
//  - a refused description names its file and what was expected;
//  - a running system never holds more particles than its description allows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Object.h"
#include "engine/resources/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::ReleasePool pool;
    eng::ParticleDescription description;
    eng::ResourceError error;
    if (!eng::parseParticleDescription(text, "fuzz.plist", description, &error)) {
        if (error.file != "fuzz.plist" || error.message.empty()) fail("a refused description does not say why");
        return 0;
    }
    {
        eng::Retained<eng::Scene> scene(eng::Scene::create());
        eng::ParticleSystem* system = eng::ParticleSystem::create(description);
        if (!system) fail("a checked description made no system");
        eng::Retained<eng::ParticleSystem> keep(system);
        system->setRandomSeed(static_cast<std::uint64_t>(size));
        system->setAutoRemoveOnFinish(true);
        scene->addChild(system);
        eng::Stage::instance().runWithScene(scene);
        for (int i = 0; i < 30; ++i) {
            eng::Stage::instance().stepFrame(1 / 30.0f);
            if (system->getParticleCount() > static_cast<std::size_t>(description.maxParticles))
                fail("more particles than the description allows");
        }
        eng::Stage::instance().reset();
    }
    pool.drain();
    return 0;
}
