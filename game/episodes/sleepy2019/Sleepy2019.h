// Sleepy2019: the launch episode. Its static data comes from content/Sleepy2019/data and texts, embedded
// by the build; it adds the ending dialogue of "s06" with its closing buttons and the bell melody lock.
#pragma once

#include "game/room/MainScene.h"

class Sleepy2019 : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "Sleepy2019"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    eng::Node* popNode(const std::string& name) override;
    eng::Node* initMiniGame(const std::string& name) override;
};
