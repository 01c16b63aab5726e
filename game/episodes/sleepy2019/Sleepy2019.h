// Sleepy2019: the launch episode. Its static data comes from content/Sleepy2019/data and texts, embedded
// by the build; it adds the ending dialogue of "s06" with its closing buttons and the bell melody lock
// "s02_p08_lock" (Sleepy2019BellLock.cpp).
#pragma once

#include "game/room/MainScene.h"

namespace eng {
class Panel;
class Widget;
}  // namespace eng

class Sleepy2019 : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "Sleepy2019"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    eng::Node* popNode(const std::string& name) override;
    eng::Node* initMiniGame(const std::string& name) override;

    // The tune the three bells must ring, bell numbers in order.
    static constexpr const char* kMelody = "0212001";

private:
    void setUpBellLock(eng::Node* root, const std::string& name);
    void placeBell(eng::Panel* panel);
    void ringBell(eng::Widget* bell, eng::Panel* panel, eng::Node* root, const std::string& name);
};
