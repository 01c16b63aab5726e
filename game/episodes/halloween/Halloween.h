// Halloween: the haunted-mansion episode. Its static data comes from content/Halloween/, embedded by the
// build; its first room is the animated "s00_LoopAction". It binds the ending dialogue of "s00_p03_over"
// and the closing scene "s05".
#pragma once

#include "game/room/MainScene.h"

class Halloween : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "Halloween"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    eng::Node* popNode(const std::string& name) override;
    eng::Node* initMiniGame(const std::string& name) override;

    // The slot (0 to 5) of the skull picked up in the skull arrangement, -1 when none is.
    virtual int getMoveGameIndex() const { return moveGameIndex_; }
    virtual void setMoveGameIndex(int v) { moveGameIndex_ = v; }

private:
    int moveGameIndex_ = -1;
};
