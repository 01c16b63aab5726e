// School2019: the after-school episode. Its static data comes from content/School2019/, embedded by the
// build. It sets the hint texts of "s00_p01" and "s02_p05" and ends with the dialogue of
// "s02_garden_p03_over", which leads to the scene "UI_End".
#pragma once

#include "game/room/MainScene.h"

class School2019 : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "School2019"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    eng::Node* popNode(const std::string& name) override;
};
