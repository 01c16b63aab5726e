// StartScene: the title screen of one episode. A full-screen picture in the player's language, a play
// button that opens the episode (or its "coming soon" screen), and the background music.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

class StartScene : public eng::Layer {
public:
    // A new engine scene with the start screen of `episode` (one of the episodes' S_UDName values).
    static eng::Scene* createScene(const std::string& episode);
    static StartScene* create();

    bool init() override;
    void onEnter() override;
    const char* typeName() const override { return "StartScene"; }

    const std::string& getEpisodeName() const { return episode_; }
    void setEpisodeName(const std::string& name) { episode_ = name; }

    // The launch picture for a platform language number.
    static const char* launchPicture(int language);

private:
    void play();
    // The scene the play button opens: the episode, its "coming soon" screen while its rooms are not
    // built, or an empty scene for a name that is no episode.
    eng::Scene* episodeScene() const;
    std::string episode_;
};
