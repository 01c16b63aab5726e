// LoveStory: the anniversary episode. Its static data (with a hint order of its own) comes from
// content/LoveStory/, embedded by the build. It sets the hint text of "s00_p01", ends with the dialogue
// of "s00_p01_over" and binds the closing scene "s05" with its puzzle-board button; its close-up "s02_p01"
// shows fireworks while it is open (LoveStoryFireworks.cpp).
#pragma once

#include "game/room/MainScene.h"

class LoveStory : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "LoveStory"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    // The base close-up, then, for "s02_p01", the firework show from its first step.
    eng::Node* popNode(const std::string& name) override;

    // Runs step `step` of the firework show in the close-up `root`: a rocket's flight and burst, which
    // starts the next step, or a pause before it. Nothing happens once the close-up has left the scene.
    void s02_p05_fireworks_func(eng::Node* root, int step);

    // What "pop_funboard" of the closing scene runs: opens the puzzle board and records what it shows.
    static constexpr const char* kFunBoardScript =
        R"({"minigame":["fun_board"],"hideInScene":["fun_board"],"hideNodeInScene":["fun_board_text"],)"
        R"("showInScene":["fun_board"],"showNodeInScene":["anim_panel"]})";
};
