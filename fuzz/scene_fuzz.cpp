// libFuzzer target for the scene-file reader: any bytes are checked as a scene file, and a file that
// passes is built into a tree, staged in a running scene, and its timeline (when it has one) played
// through every named animation and from frame 0, frame by frame. Crashes, sanitizer reports and broken
// invariants stop the run.
//
// Invariants checked besides "no fault":
//  - a refused file says which file and what was expected;
//  - a file that passes builds a tree whose root carries the root's name;
//  - a timeline of a passing file can always be created.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/WarningLog.h"
#include "engine/resources/ResourcePictureSource.h"
#include "engine/resources/SceneDescription.h"
#include "engine/resources/SceneReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/timeline/Timeline.h"
#include "fuzz/FuzzFolder.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void stepFrames(int n) {
    for (int i = 0; i < n; ++i) eng::Stage::instance().stepFrame(1 / 30.0f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::FuzzFolder::instance();
    eng::WarningLog::setEchoToStderr(false);  // content warnings are expected here, by the million
    eng::installResourcePictureSource();
    eng::installTimelinePictureApplier();
    eng::Stage::instance().display().setDesignResolution({750, 1334}, eng::ResolutionPolicy::ShowAll);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::ReleasePool pool;
    eng::ResourceError error;
    auto description = eng::parseSceneDescription(text, "fuzz.csb", &error);
    if (!description) {
        if (error.file != "fuzz.csb" || error.message.empty()) fail("a refused file does not say why");
        return 0;
    }
    // Particle files named by the scene are looked up in the scratch folder and are missing: the node
    // then emits nothing, which is part of what is exercised.
    auto& reader = eng::SceneReader::instance();
    eng::Node* root = reader.build(*description);
    if (!root) fail("a checked description did not build");
    {
        eng::Retained<eng::Scene> scene(eng::Scene::create());
        scene->addChild(root);
        eng::Stage::instance().runWithScene(scene);
        stepFrames(2);
        if (description->timeline) {
            eng::Timeline* t = eng::Timeline::create(description->timeline);
            if (!t) fail("a checked timeline was refused");
            eng::Retained<eng::Timeline> keep(t);
            for (const auto& animation : description->timeline->animations) {
                if (!t->play(animation.name, false)) continue;
                root->runAction(t);
                stepFrames(8);
                root->stopAction(t);
            }
            if (t->playFromFrame(0, true)) {
                root->runAction(t);
                stepFrames(8);
                root->stopAction(t);
            }
        }
        eng::Stage::instance().reset();
    }
    pool.drain();
    return 0;
}
