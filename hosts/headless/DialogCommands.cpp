// The driver's `msgbox`: shows the game's two-button confirmation box over the running scene, so that its
// look and its buttons can be checked with screenshots and taps. The buttons' choice shows in `msgbox-last`.
#include <memory>

#include "engine/scene/Stage.h"
#include "game/lobby/TwoBtnMsgBox.h"
#include "hosts/headless/EngineCommands.h"

namespace glim::driver {

void addDialogCommands(Driver& d) {
    auto last = std::make_shared<std::string>();
    d.add("msgbox", "msgbox TEXT...", [last](const CommandLine& cmd, Json& out) {
        eng::Scene* scene = eng::Stage::instance().getRunningScene();
        if (!scene) throw CommandError{"msgbox: no scene is running"};
        *last = "";
        TwoBtnMsgBox* box = TwoBtnMsgBox::create(cmd.textAfter(0), [last] { *last = "ok"; }, [last] { *last = "cancel"; });
        if (!box) throw CommandError{"msgbox: the box could not be built"};
        scene->addChild(box, 10000);
        out["text"] = cmd.textAfter(0);
    }, true);
    d.add("msgbox-last", "msgbox-last", [last](const CommandLine&, Json& out) {
        out["pressed"] = last->empty() ? Json() : Json(*last);
    });
}

}  // namespace glim::driver
