// Testbed: a small episode used only by the tests. Every feature of the room engine appears once in its
// rooms (content/Testbed/README.md is the map); built only together with the tests.
#pragma once

#include "game/room/MainScene.h"

class Testbed : public MainScene {
public:
    static eng::Scene* createScene();
    void setupStaticVars() override;
    const char* typeName() const override { return "Testbed"; }
};
