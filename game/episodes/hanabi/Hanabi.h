// Hanabi: the fireworks-festival episode. Its static data (with a hint order of its own) comes from
// content/Hanabi/, embedded by the build. It sets the scene text of "s00" and binds the closing scene
// "s21".
#pragma once

#include "game/room/MainScene.h"

class Hanabi : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "Hanabi"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    eng::Node* popNode(const std::string& name) override;
    eng::Node* initMiniGame(const std::string& name) override;

    virtual int getS03Index() const { return s03Index_; }
    virtual void setS03Index(int v) { s03Index_ = v; }
    // The fish kind of the group selected in the fish game, -1 when none is.
    virtual int getFishSelectedType() const { return fishSelectedType_; }
    virtual void setFishSelectedType(int v) { fishSelectedType_ = v; }
    // The moves left in the fish game.
    virtual int getFishGameClickTime() const { return fishGameClickTime_; }
    virtual void setFishGameClickTime(int v) { fishGameClickTime_ = v; }

private:
    int s03Index_ = -1;
    int fishSelectedType_ = -1;
    int fishGameClickTime_ = 0;
};
