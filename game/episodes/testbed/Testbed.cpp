// Testbed: its static data comes from content/Testbed/, embedded by the build.
#include "game/episodes/testbed/Testbed.h"

#include "game/embedded/TestbedData.h"

eng::Scene* Testbed::createScene() { return MainScene::wrapInScene(new Testbed()); }

void Testbed::setupStaticVars() {
    using namespace glim::embedded;
    setS_UDName(Testbed_S_UDName);
    setS_LocalStrings(Testbed_S_LocalStrings);
    setS_ItemSettings(Testbed_S_ItemSettings);
    setS_HintOrders(Testbed_S_HintOrders);
    setS_AnswerOrders(Testbed_S_AnswerOrders);
    setS_HaPics(Testbed_S_HaPics);
    setS_DefaultScene(Testbed_S_DefaultScene);
}
