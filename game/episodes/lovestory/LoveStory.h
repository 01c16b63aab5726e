// LoveStory: the anniversary episode. Its static data (with a hint order of its own) comes from
// content/LoveStory/, embedded by the build. It sets the hint text of "s00_p01", ends with the dialogue
// of "s00_p01_over" and binds the closing scene "s05" with its puzzle-board button.
#pragma once

#include "game/room/MainScene.h"

class LoveStory : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "LoveStory"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    eng::Node* popNode(const std::string& name) override;

    // What "pop_funboard" of the closing scene runs: opens the puzzle board and records what it shows.
    static constexpr const char* kFunBoardScript =
        R"({"minigame":["fun_board"],"hideInScene":["fun_board"],"hideNodeInScene":["fun_board_text"],)"
        R"("showInScene":["fun_board"],"showNodeInScene":["anim_panel"]})";
};
