// The lobby tests' fixture: the game's real lobby content from the build tree (lobby/ with its scenes,
// pictures and atlases), a 750x1334 display, a fresh store and writable folder, the recording Java
// bridge, audio and analytics. Taps go through hit testing as a player's would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/Language.h"
#include "engine/scene/Stage.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "game/app/SearchPaths.h"
#include "game/bridge/XBridge.h"
#include "support/RecordingServices.h"
#include "support/ScratchDir.h"

namespace lobbytest {

class LobbyTest : public ::testing::Test {
public:
    void SetUp() override {
        auto& stage = eng::Stage::instance();
        stage.reset();
        stage.startLoop();
        stage.display().setFrameSize({750, 1334});
        stage.display().setDesignResolution({750, 1334}, eng::ResolutionPolicy::ShowAll);
        glim::setHostSearchPaths({});
        services_.install(GLIM_BINARY_DIR, {"lobby"}, data_.path().string());
        eng::AnalyticsSink::setActive(analytics_);
        XBridge::resetForTests();
        eng::Language::setCurrent(0);
    }
    void TearDown() override {
        eng::TouchDispatcher::shared().cancelAll();
        eng::Stage::instance().reset();
        services_.uninstall();
        eng::AnalyticsSink::setActive(nullptr);
    }

    eng::KeyValueStore& store() { return *services_.store; }
    std::vector<eng::NoJavaBridge::Call> javaCalls() { return services_.java->takeCalls(); }
    std::vector<eng::RecordingAnalyticsSink::Event> events() { return analytics_->takeEvents(); }
    std::shared_ptr<eng::RecordingAudioEngine> audio() { return services_.audio; }
    const testsupport::ScratchDir& data() const { return data_; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Stage::instance().stepFrame(1 / 30.0f);
    }
    void seconds(float s) { frames(static_cast<int>(s * 30 + 0.5f)); }

    // Runs a scene as the first one and lets it enter.
    eng::Scene* run(eng::Scene* scene) {
        eng::Stage::instance().runWithScene(scene);
        frames(1);
        return eng::Stage::instance().getRunningScene();
    }

    eng::Node* find(const std::string& name) const {
        eng::Scene* s = eng::Stage::instance().getRunningScene();
        return s ? s->findByName(name) : nullptr;
    }

    // A touch began and ended at the centre of the node; the widget that received it.
    eng::Widget* tap(eng::Node* node) {
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        const eng::Rect r = node->getWorldRect();
        const eng::Vec2 at{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
        eng::Retained<eng::Widget> got = eng::TouchDispatcher::shared().dispatchWorld(1, at, eng::TouchPhase::Began);
        eng::TouchDispatcher::shared().dispatchWorld(1, at, eng::TouchPhase::Ended);
        frames(1);
        return got.get();
    }
    eng::Widget* tap(const std::string& name) {
        eng::Node* n = find(name);
        EXPECT_NE(n, nullptr) << "no node named " << name;
        return tap(n);
    }

private:
    testsupport::ScratchDir data_{"glim-lobby"};
    testsupport::RecordingServices services_;
    std::shared_ptr<eng::RecordingAnalyticsSink> analytics_ = std::make_shared<eng::RecordingAnalyticsSink>();
};

}  // namespace lobbytest
