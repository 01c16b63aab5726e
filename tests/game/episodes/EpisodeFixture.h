// The episode fixture: the room fixture (small scene files of the test's own in a scratch folder) with a
// real episode class running instead of the test episode. Each test writes the scenes its case needs.
#pragma once

#include <string>

#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/data/LocalStringsManager.h"
#include "game/episodes/Episodes.h"
#include "game/room/RoomFixture.h"

namespace episodetest {

using namespace roomtest;

class EpisodeTest : public RoomTest {
public:
    void SetUp() override {
        RoomTest::SetUp();
        writeRoom("s00", clickPanel());
    }

    // Runs the episode's own createScene as the running scene; one frame is stepped.
    template <class E>
    E* startEpisode() {
        return dynamic_cast<E*>(run(E::createScene()));
    }
    // The same for the episode the start screen knows by that name.
    MainScene* startNamed(const std::string& name) { return run(glim::createEpisodeScene(name)); }
    // Drops the running scene without a save call (a killed process) and starts the episode again.
    template <class E>
    E* restartEpisode() {
        episode_ = nullptr;
        eng::Stage::instance().reset();
        eng::TouchDispatcher::shared().cancelAll();
        return startEpisode<E>();
    }

    MainScene* episode() const { return episode_; }
    // The bag as saved JSON text ("[]" when empty).
    std::string bag() const { return episode_ && episode_->getBagItems() ? episode_->getBagItems()->str() : ""; }
    eng::Text* textNode(const std::string& name) { return dynamic_cast<eng::Text*>(find(name)); }
    static std::string localized(const std::string& key) { return LocalStringsManager::getInstance()->getString(key); }
    static constexpr eng::Color kYellow{255, 255, 0, 255};
    static constexpr eng::Color kWhite{255, 255, 255, 255};

private:
    MainScene* run(eng::Scene* scene) {
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        auto* layer = scene->getChildrenCount() ? dynamic_cast<MainScene*>(scene->getChildren().front()) : nullptr;
        EXPECT_NE(layer, nullptr);
        eng::Stage::instance().runWithScene(scene);
        episode_ = layer;
        frames(1);
        return layer;
    }
    MainScene* episode_ = nullptr;
};

}  // namespace episodetest
