// libFuzzer target for the node-script interpreter: any bytes are run as a node script in the room of a
// small fixture episode (a room with a timeline, clickable nodes, a code lock, close-ups, a mini-game
// panel, items that combine), then 45 frames are stepped so that animations, fades and the scripts they
// continue run to their end, and every clickable node left visible is tapped once. A fresh episode over
// a fresh in-memory store serves each input. Crashes, sanitizer reports and hangs stop the run.
//
// The dictionary (fuzz/script.dict) holds the script keys and the fixture's names, so mutations build
// scripts out of the interpreter's own vocabulary.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/WarningLog.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Language.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/NoJavaBridge.h"
#include "engine/resources/ResourcePictureSource.h"
#include "engine/resources/SceneReader.h"
#include "engine/scene/Stage.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/RecordingAudioEngine.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "fuzz/FuzzFolder.h"
#include "game/bridge/XBridge.h"
#include "game/data/JSONNode.h"
#include "game/room/MainScene.h"
#include "tests/game/room/SceneJson.h"

namespace {

using namespace scenejson;

// Runs arbitrary bytes as a room script against a small episode that gives the script something to
// act on. The fixture files and process-wide services are set up once; each input then gets its
// own store, scene and layer, has its script run through dealPanelJSON, and has the visible
// widgets tapped. The tables set here, the files from writeFixture and the scripts inside them
// refer to each other by plain strings, so a renamed item, node or scene has to change in all of
// them.
class FixtureEpisode : public MainScene {
public:
    void setupStaticVars() override {
        setS_UDName("Fz");
        setS_DefaultScene("s00");
        // key_i.png and rope_i.png name each other under combine, and both name hook_i.png as the
        // combineItem, which is the item the door's script in writeFixture lists as required.
        setS_ItemSettings(R"({
          "key_i.png": {"tip":["tip_key"], "combine":["rope_i.png"], "combineItem":["hook_i.png"], "hints":["hint_1","answer_1"]},
          "rope_i.png": {"combine":["key_i.png"], "combineItem":["hook_i.png"]},
          "box_i.png": {"pop":["s00_p01"]},
          "hook_i.png": {"getshowpreview": true}})");
        setS_HintOrders(R"(["hint_1","hint_2"])");
        setS_AnswerOrders(R"(["answer_1","answer_2"])");
        setS_HaPics(R"({"answer_1":"img/hint/a1.png"})");
        // The outer key 0 is the number LLVMFuzzerInitialize passes to Language::setCurrent, so
        // change both together.
        setS_LocalStrings(R"({"0":{"tip_key":"A key.","hint_1":"Look.","answer_1":"There.","code_wrong":"No."}})");
    }
};

// Expects the folder that FuzzFolder made the resource root, because the episode finds these files
// by name. It runs once per process, before the first input.
void writeFixture(const std::filesystem::path& dir) {
    SceneNode ui = node("ui_node").size(750, 1334);
    ui.add(button("btn_menu").pos(50, 1290), button("btn_hint").pos(700, 1290), button("btn_home").pos(150, 1290),
           button("btn_back").pos(450, 1290));
    ui.add(panel("item_panel", 400, 84).pos(175, 1100));
    ui.add(panel("tips_box", 750, 90).pos(0, 1000).visible(false).add(text("tips_text").fontSize(30).pos(375, 45)));
    ui.add(panel("menu_panel", 750, 300).visible(false));
    SceneNode main = layer("main_scene");
    main.add(panel("scene_panel", 750, 1334), ui,
             panel("preview_panel", 750, 1334).visible(false).touch(true).add(
                 SceneNode("ImageView", "preview_img").pos(375, 667), button("btn_close").pos(650, 900)));
    writeScene(dir, "main_scene.csb", main);
    writeScene(dir, "ItemListCell.csb",
               node("ItemListCell").size(84, 84).add(panel("content", 84, 84).add(
                   image("bg", 84, 84).pos(42, 42), image("item", 64, 64).pos(42, 42).visible(false))));

    // The coin starts hidden. tapClickables gathers its targets before the first tap, so a coin
    // that appears only because the box was tapped is not tapped in that pass; something has to
    // have shown it earlier.
    SceneNode clicks = panel("click_panel", 750, 1000);
    clicks.add(panel("box", 100, 100).pos(100, 100).script(R"({"hide":["box"],"node":["coin"],"item":["box_i.png"]})"),
               panel("coin", 100, 100).pos(250, 100).visible(false).script(R"({"dis":true,"item":["key_i.png"]})"),
               panel("door", 100, 100).pos(400, 100).script(R"({"required":["hook_i.png"],"scene":["UI_End"]})"),
               panel("lamp", 100, 100).pos(550, 100).script(R"({"anim":["open"],"node":["coin"]})"),
               panel("drawer", 100, 100).pos(100, 300).script(R"({"pop":["s00_p01"]})"));
    // The first argument of rotationTrack matches a timelineId: 1 is the lid here, 2 the flame
    // layer and 3 the lamp layer below. The lamp panel's script names the animation open, so this
    // timeline has to keep it.
    writeScene(dir, "s00.csb",
               layer("s00").add(sprite("lid").timelineId(1).pos(600, 600), clicks,
                                panel("anim_nodes", 10, 10).add(sprite("flame").custom("flame"))),
               timeline(30, 30, {{"open", 0, 30}, {"shake", 0, 15}}, rotationTrack(1, 30, 0, 90)));
    writeScene(dir, "flame.csb", layer("flame").timelineId(2), timeline(10, 30, {{"flick", 0, 10}}, rotationTrack(2, 10, 0, 20)));
    writeScene(dir, "lamp.csb", layer("lamp").timelineId(3), timeline(10, 30, {{"glow", 0, 10}}, rotationTrack(3, 10, 0, 30)));
    SceneNode lockClicks = panel("click_panel", 750, 1000);
    lockClicks.add(panel("rope", 100, 100).pos(100, 100).script(R"({"dis":true,"item":["rope_i.png"],"closeroot":true})"),
                   button("btn_close").pos(650, 900));
    // The password 12 can be spelled with the two buttons on this panel, and the node its script
    // names, rope, sits in the click panel of the same file.
    writeScene(dir, "s00_p01.csb",
               layer("s00_p01").add(lockClicks, panel("code_panel", 550, 200).pos(100, 500)
                                                    .script(R"({"password":["12"],"node":["rope"]})")
                                                    .add(button("btn_1").pos(50, 50), button("btn_2").pos(150, 50))));
    writeScene(dir, "s00_p02_onceAction.csb", layer("s00_p02_onceAction"), timeline(6, 30, {{"once", 0, 6}}));
    writeScene(dir, "UI_End.csb", layer("UI_End").add(button("btn_review").pos(300, 300)));
    writeScene(dir, "fun_board.csb", layer("fun_board").add(panel("click_panel", 750, 1000)));
}

// Each frame advances a fixed 1/30 second instead of reading a clock, so 45 frames are 1.5 seconds
// of scene time however fast the process runs.
void stepFrames(int n) {
    for (int i = 0; i < n; ++i) eng::Stage::instance().stepFrame(1 / 30.0f);
}

// Taps every visible widget under a click panel of the topmost tree, once each, a frame after each.
void tapClickables(MainScene* scene) {
    auto [root, name] = scene->topmostScene();
    if (!root) return;
    // Retained, because a tap can run a script that removes widgets still waiting in this list.
    std::vector<eng::Retained<eng::Widget>> targets;
    for (const char* panelName : {"click_panel", "click_panel2"}) {
        eng::Node* panel = root->getChildByName(panelName);
        if (!panel) continue;
        for (eng::Node* child : panel->getChildren())
            if (auto* w = dynamic_cast<eng::Widget*>(child); w && w->isVisible()) targets.emplace_back(w);
    }
    for (auto& w : targets) {
        // An earlier tap may have detached this widget, which then has no place in the scene to
        // tap.
        if (!w->getParent()) continue;
        // Read just before the tap, since earlier taps and frames may have moved the widget.
        const eng::Rect r = w->getWorldRect();
        const eng::Vec2 at{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
        auto& touches = eng::TouchDispatcher::shared();
        // Lifting at the point where the touch began makes it end as Ended, not Canceled. The
        // touch is aimed by position, so a touch-enabled widget lying on top can receive it
        // instead.
        touches.dispatchWorld(1, at, eng::TouchPhase::Began);
        touches.dispatchWorld(1, at, eng::TouchPhase::Ended);
        stepFrames(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Has to come first: creating the folder also points the engine's file system at it.
    auto& folder = fuzzsupport::FuzzFolder::instance();
    eng::WarningLog::setEchoToStderr(false);  // content warnings are expected here, by the million
    writeFixture(folder.path());
    auto& stage = eng::Stage::instance();
    // View and design resolution are equal, so the ShowAll scale is 1.
    stage.display().setView("fuzz", {750, 1334});
    stage.display().setDesignResolution({750, 1334}, eng::ResolutionPolicy::ShowAll);
    stage.display().setFrameInterval(1 / 30.0f);
    eng::installResourcePictureSource();
    eng::installTimelinePictureApplier();
    eng::AudioEngine::setActive(std::make_shared<eng::RecordingAudioEngine>(&eng::FileSystem::instance()));
    eng::JavaBridge::setActive(std::make_shared<eng::NoJavaBridge>());
    eng::AnalyticsSink::setActive(std::make_shared<eng::RecordingAnalyticsSink>());
    eng::MessageBox::setActive(std::make_shared<eng::RecordingMessageBox>());
    eng::Language::setCurrent(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::ReleasePool pool;
    // A new store per input keeps saved progress from leaking into the next one, so a failing
    // input can be replayed alone.
    eng::KeyValueStore::setActive(std::make_shared<eng::KeyValueStore>());
    XBridge::resetForTests();
    {
        auto* layer = new FixtureEpisode();
        eng::Retained<eng::Scene> scene(MainScene::wrapInScene(layer));
        auto& stage = eng::Stage::instance();
        stage.runWithScene(scene);
        stepFrames(1);
        auto [root, name] = layer->topmostScene();
        eng::Retained<JSONNode> script(JSONNode::parse(text));
        // Null when there is no topmost tree or the tree has no node named box; the script is then
        // dealt without a sender.
        eng::Node* sender = root ? root->findByName("box") : nullptr;
        layer->dealPanelJSON(script, root, name, sender);
        stepFrames(45);
        tapClickables(layer);
        stepFrames(45);
        // The stage lets go of the scene while the local handle still holds it. The touch
        // dispatcher is shared by the whole process, so its touches are cancelled before the next
        // input.
        stage.reset();
        eng::TouchDispatcher::shared().cancelAll();
    }
    // Drained after the block above has closed, when the scene and script handles have already
    // given up their references.
    pool.drain();
    return 0;
}
