// Summer: the seaside episode, the only one with Korean texts. Its static data comes from content/Summer/,
// embedded by the build; it opens with a one-line dialogue, empties the scene text of "s00" and binds
// the closing scene "s05".
#pragma once

#include "game/room/MainScene.h"

class Summer : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "Summer"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    eng::Node* popNode(const std::string& name) override;
    eng::Node* initMiniGame(const std::string& name) override;
};
