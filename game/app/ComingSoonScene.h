// ComingSoonScene: what the play button opens for an episode whose rooms are not built yet (its first
// room's scene file is not shipped): a picture, a line in the player's language and a way back to the
// episode's start screen, instead of a blank scene.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

class ComingSoonScene : public eng::Layer {
public:
    // A new engine scene with the screen for `episode`.
    static eng::Scene* createScene(const std::string& episode);
    static ComingSoonScene* create();

    bool init() override;
    const char* typeName() const override { return "ComingSoonScene"; }

    const std::string& getEpisodeName() const { return episode_; }
    void setEpisodeName(const std::string& name) { episode_ = name; }

    struct Texts {
        const char* title;
        const char* line;
        const char* back;
    };
    // The screen's texts for a platform language number (English for languages without their own).
    static Texts textsFor(int language);

private:
    void back();
    std::string episode_;
};
