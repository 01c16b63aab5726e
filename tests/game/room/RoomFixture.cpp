// The room fixture: content, services and the stepped stage for the room-engine tests.
#include "game/room/RoomFixture.h"

#include <stdlib.h>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/Language.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Picture.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/ResourcePictureSource.h"
#include "engine/resources/SceneReader.h"
#include "engine/scene/Stage.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileSystem.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/bridge/XBridge.h"
#include "game/data/LocalStringsManager.h"

namespace roomtest {

// Hands the texts of EpisodeData to the episode's own setters, so a test describes an episode as
// data instead of writing a class for it. They are JSON in string form, apart from plain names
// such as udName and defaultScene.
void TestEpisode::setupStaticVars() {
    setS_UDName(data_.udName);
    setS_ItemSettings(data_.itemSettings);
    setS_HintOrders(data_.hintOrders);
    setS_AnswerOrders(data_.answerOrders);
    setS_HaPics(data_.haPics);
    setS_LocalStrings(data_.localStrings);
    setS_DefaultScene(data_.defaultScene);
    // An empty text means "not given" and leaves the list the episode already has; it is not
    // parsed as an empty list.
    if (!data_.startInfos.empty()) setStartInfos(JSONNode::parse(data_.startInfos));
}

// ---- content ----------------------------------------------------------------------------------------

SceneNode mainSceneUi(const UiOptions& o) {
    // The buttons sit in a row along the top edge, clear of the rooms below; the item bar under them.
    SceneNode ui = node("ui_node").size(750, 1334);
    ui.add(button("btn_menu").pos(50, 1290), button("btn_hint").pos(700, 1290), button("btn_home").pos(150, 1290),
           button("btn_review").pos(250, 1290), button("btn_reset").pos(350, 1290), button("btn_back").pos(450, 1290));
    if (o.extraButtons)
        ui.add(button("btn_help").pos(550, 1290), button("btn_bugreport").pos(620, 1200),
               button("btn_moregame").pos(50, 1200).visible(false));
    if (o.exSound) ui.add(button("btn_ex_sound").pos(150, 1200));

    SceneNode items = panel("item_panel", 400, 84).pos(175, 1100);
    // The item bar ends up in the same place in both layouts: inside the top panel at (0, 1000) it
    // sits at (175, 100), which is (175, 1100) on the screen. The second pos() replaces the first.
    if (o.nestedItemPanel) ui.add(panel("main_top_panel", 750, 200).pos(0, 1000).add(items.pos(175, 100)));
    else ui.add(items);

    ui.add(panel("tips_box", 750, 90).pos(0, 1000).visible(false).add(text("tips_text").fontSize(30).pos(375, 45)));

    SceneNode menu = panel("menu_panel", 750, 300).pos(0, 0).visible(false);
    // The two nodes of a switch share one position and differ in visibility. As written the "1"
    // node shows, which is what a menu whose switches are not bound keeps showing.
    if (o.soundButtons)
        menu.add(button("btn_effect1").pos(100, 100), button("btn_effect0").pos(100, 100).visible(false),
                 button("btn_sound1").pos(300, 100), button("btn_sound0").pos(300, 100).visible(false));
    ui.add(menu);
    // Unlike the other panels this one is visible in the file, so a test that finds it hidden
    // after the start knows that the game hid it. Its text is left empty for the same reason.
    if (o.resetWarning)
        ui.add(panel("reset_warning", 750, 400).pos(0, 400).touch(true).add(
            text("btn_reset_text").areaSize(500, 100).pos(375, 300), button("btn_reset_cancel").pos(200, 100),
            button("btn_reset_confirm").pos(500, 100)));

    SceneNode root = layer("main_scene");
    // The rooms' panel goes in before the buttons, and the full-screen panels below come after
    // both, so that each lies over what was added earlier.
    root.add(panel("scene_panel", 750, 1334), ui);
    if (o.preview)
        root.add(panel("preview_panel", 750, 1334).visible(false).touch(true).add(
            SceneNode("ImageView", "preview_img").pos(375, 667), button("btn_close").pos(650, 900)));
    if (o.newbie)
        root.add(panel("newbie_panel", 750, 1334).visible(false).add(
            text("dialogue_text").areaSize(600, 160).pos(375, 200), image("action_arrow").pos(650, 100)));
    if (o.help)
        root.add(panel("help_panel", 750, 1334).visible(false).add(
            text("icon_tap_text").pos(400, 900), text("icon_2tap_text").pos(400, 660), text("icon_hint_text").pos(400, 430)));
    return root;
}

SceneNode itemListCell() {
    // The item picture is hidden in the file, so an empty box shows just its background.
    return node("ItemListCell").size(84, 84).add(
        panel("content", 84, 84).add(image("bg", 84, 84).pos(42, 42), image("item", 64, 64).pos(42, 42).visible(false)));
}

SceneNode room(const std::string& name) { return layer(name); }

// Ends at a height of 1000, below the item bar at 1100 and the buttons, so spots placed in it do
// not compete with them for taps.
SceneNode clickPanel(const std::string& name) { return panel(name, 750, 1000); }

// x and y give the lower left corner; a tap at the node's centre lands 50 further in both
// directions. The script is the JSON that the game runs for a tap.
SceneNode hotspot(const std::string& name, const std::string& script, float x, float y) {
    return panel(name, 100, 100).pos(x, y).script(script);
}

// ---- set-up -----------------------------------------------------------------------------------------

void RoomTest::SetUp() {
    // mkdtemp() replaces the X's in place, so it needs a writable string that lives on. A
    // directory with a unique name keeps tests that run at the same time apart.
    std::string tmpl = (std::filesystem::temp_directory_path() / "glim-room-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;

    auto& stage = eng::Stage::instance();
    stage.reset();
    stage.startLoop();
    // View and design resolution are equal, so world positions correspond to the numbers in the
    // layouts without scaling. The frame interval is the step that frames() uses.
    stage.display().setView("test", {750, 1334});
    stage.display().setDesignResolution({750, 1334}, eng::ResolutionPolicy::ShowAll);
    stage.display().setFrameInterval(1 / 30.0f);

    services_.install(dir_.string(), {}, (dir_ / "data").string());
    // These are shared with the helpers below: the tests read what the game wrote through the same
    // store and recorders that it uses.
    store_ = services_.store;
    audio_ = services_.audio;
    java_ = services_.java;
    analytics_ = std::make_shared<eng::RecordingAnalyticsSink>();
    eng::AnalyticsSink::setActive(analytics_);
    messages_ = std::make_shared<eng::RecordingMessageBox>();
    eng::MessageBox::setActive(messages_);
    // The bridge and the language are process-wide, so a value left by an earlier test would carry
    // over.
    XBridge::resetForTests();
    eng::Language::setCurrent(0);

    // A default main scene and item box exist before any test body runs. A test that needs another
    // layout writes the file again before start().
    writeUi({});
    write("ItemListCell.csb", itemListCell());
}

void RoomTest::TearDown() {
    // Cleared first because the pointer is only borrowed: the stage owns the scene, and the reset
    // on the next line destroys it.
    episode_ = nullptr;
    eng::Stage::instance().reset();
    // A touch still in progress could refer to a widget of the scene that has just gone.
    eng::TouchDispatcher::shared().cancelAll();
    XBridge::resetForTests();
    if (atlasLoaded_) eng::FrameCache::instance().removeFramesFromFile("Test.plist");
    // The caches outlive the test, and the next one uses the same file names in another directory.
    // Without clearing them it could be given this test's content.
    eng::resourcePictureSource().clearFiles();
    eng::SceneReader::instance().clearCache();
    LocalStringsManager::getInstance()->init("");
    eng::WallClock::useSystemClock();
    // Objects waiting in the pool are released while the services are still installed, since their
    // destructors may want them.
    pool_.drain();
    services_.uninstall();
    eng::AnalyticsSink::setActive(nullptr);
    eng::MessageBox::setActive(nullptr);
    std::error_code ec;
    // The overload with an error code does not throw, so a directory that cannot be removed does
    // not fail the test.
    std::filesystem::remove_all(dir_, ec);
}

void RoomTest::write(const std::string& fileName, const SceneNode& root, const Json& timelineSection) {
    writeScene(dir_, fileName, root, timelineSection);
    // Tests often write a name twice, such as s00 in SetUp and again in the body. The reader would
    // otherwise go on using the scene it had read before.
    eng::SceneReader::instance().clearCache();
}

void RoomTest::loadFrames(const std::vector<std::string>& names) {
    const int n = static_cast<int>(names.size());
    // The frames form one strip of 8 by 8 squares, so frame i starts at x = 8 * i; three names
    // need a picture of 24 by 8. A name given twice ends up with the last of its squares.
    eng::Picture picture(8 * n, 8, eng::Color(200, 120, 40, 255));
    std::string err;
    ASSERT_TRUE(eng::savePng(picture, (dir_ / "Test.png").string(), &err)) << err;
    Json frames = Json::object();
    for (int i = 0; i < n; ++i)
        frames[names[i]] = {{"rect", {8 * i, 0, 8, 8}}, {"rotated", false}, {"offset", {0, 0}}, {"sourceSize", {8, 8}}};
    Json atlas = {{"format", "glimmerhold-atlas"}, {"version", 1}, {"picture", "Test.png"}, {"size", {8 * n, 8}},
                  {"frames", frames}};
    writeFile(dir_ / "Test.plist", atlas.dump());
    eng::ResourceError error;
    ASSERT_TRUE(eng::FrameCache::instance().addFramesFromFile("Test.plist", &error)) << error.describe();
    // Reached only when every step has worked, because a failed ASSERT leaves the function.
    // TearDown thus removes the frames only if they were added.
    atlasLoaded_ = true;
}

TestEpisode* RoomTest::start(EpisodeData data) {
    auto* layer = new TestEpisode(std::move(data));
    eng::Scene* scene = MainScene::wrapInScene(layer);
    // A function that returns a value cannot use ASSERT, so the failure is recorded here and the
    // null return stops the work.
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    // The episode is read back from the scene and stays owned by it. The pointer is good until the
    // next restart() or TearDown.
    episode_ = scene->getChildrenCount() ? dynamic_cast<TestEpisode*>(scene->getChildren().front()) : nullptr;
    eng::Stage::instance().runWithScene(scene);
    // One frame lets the stage take up the scene before the caller looks for nodes in it.
    frames(1);
    return episode_;
}

// Stands for a game that was killed: nothing is saved on the way out, and the store is kept, so
// the new scene sees just what had been written as play went on. The old scene and the objects
// waiting in the pool are gone before the new one is built.
TestEpisode* RoomTest::restart(EpisodeData data) {
    episode_ = nullptr;
    eng::Stage::instance().reset();
    eng::TouchDispatcher::shared().cancelAll();
    pool_.drain();
    return start(std::move(data));
}

void RoomTest::freshStore() {
    // The fixture's pointer and the active store are changed together; otherwise the checks would
    // read one store while the game wrote to another.
    store_ = std::make_shared<eng::KeyValueStore>();
    eng::KeyValueStore::setActive(store_);
}

// ---- playing ----------------------------------------------------------------------------------------

eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Rect r = node->getWorldRect();
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

// Of several nodes with the same name the last one visible on the whole path to the root wins,
// which is normally the one on top: with a close-up open, its btn_close is preferred to the hidden
// one of the preview. If none is visible the first match is returned, so hidden nodes can be
// checked too. The root itself is not considered, and null means no match.
eng::Node* RoomTest::find(const std::string& name, eng::Node* under) const {
    eng::Node* root = under ? under : eng::Stage::instance().getRunningScene();
    if (!root) return nullptr;
    eng::Node* first = nullptr;
    eng::Node* lastVisible = nullptr;
    root->walk([&](eng::Node* n) {
        if (n != root && n->getName() == name) {
            if (!first) first = n;
            if (n->isVisibleInTree()) lastVisible = n;
        }
        // Returning true keeps the walk going to the end; stopping at the first match would miss a
        // later visible one.
        return true;
    });
    return lastVisible ? lastVisible : first;
}

// Sends a single phase, for tests that look at the state between press and release. The touch id
// is the same as in tap(), so the two should not be mixed within one touch.
eng::Retained<eng::Widget> RoomTest::touch(eng::Node* node, eng::TouchPhase phase) {
    EXPECT_NE(node, nullptr);
    if (!node) return {};
    return eng::TouchDispatcher::shared().dispatchWorld(1, centreOf(node), phase);
}

eng::Retained<eng::Widget> RoomTest::tap(eng::Node* node) {
    EXPECT_NE(node, nullptr);
    if (!node) return {};
    // The point is taken once, before the press, because a handler may move or remove the node.
    // Both phases then happen at the same spot.
    const eng::Vec2 at = centreOf(node);
    eng::Retained<eng::Widget> got = eng::TouchDispatcher::shared().dispatchWorld(1, at, eng::TouchPhase::Began);
    eng::TouchDispatcher::shared().dispatchWorld(1, at, eng::TouchPhase::Ended);
    frames(1);
    // The widget that took the press, which may be another one lying on top. It is retained, so it
    // can be examined even if the tap removed it from the scene.
    return got;
}

eng::Retained<eng::Widget> RoomTest::tap(const std::string& name, eng::Node* under) {
    eng::Node* n = find(name, under);
    EXPECT_NE(n, nullptr) << "no node named " << name;
    return tap(n);
}

eng::Retained<eng::Widget> RoomTest::tapItem(std::size_t index) {
    eng::TableView* table = episode_ ? episode_->getTableView() : nullptr;
    EXPECT_NE(table, nullptr);
    // A table has cells only for boxes in view, so an index that is scrolled out of sight fails
    // here although the bag holds the item.
    eng::TableViewCell* cell = table ? table->cellAtIndex(index) : nullptr;
    EXPECT_NE(cell, nullptr) << "no visible item box " << index;
    return cell ? tap(cell) : eng::Retained<eng::Widget>();
}

void RoomTest::frames(int n) {
    // Time moves by this fixed step and not by the clock, so results do not depend on the speed of
    // the machine.
    for (int i = 0; i < n; ++i) eng::Stage::instance().stepFrame(1 / 30.0f);
}

// Rounds to the nearest frame: 0.6 seconds give 18.5 and are cut to 18. Adding the half also
// protects against a product that falls just short of a whole number. Anything under half a frame
// runs none.
void RoomTest::advance(double seconds) { frames(static_cast<int>(seconds * 30 + 0.5)); }

void RoomTest::runScript(const std::string& json) {
    ASSERT_NE(episode_, nullptr);
    // The script runs as if it belonged to the scene on top, a close-up or mini-game if one is
    // open and the room otherwise, but with no node as the one tapped.
    auto [root, name] = episode_->topmostScene();
    eng::Retained<JSONNode> script(JSONNode::parse(json));
    episode_->dealPanelJSON(script, root, name, nullptr);
}

// ---- what happened ----------------------------------------------------------------------------------

std::vector<std::string> RoomTest::effects() {
    std::vector<std::string> out;
    // Taking the events empties the recorder, music events included. Tests call this once to
    // forget the past and again to read what followed; music that has to be checked must be read
    // before it.
    for (const auto& e : audio_->takeEvents())
        if (e.kind == eng::AudioEvent::Kind::PlayEffect) out.push_back(e.file);
    return out;
}

std::vector<std::string> RoomTest::bridgeCalls() {
    std::vector<std::string> out;
    // Empties the list of calls in the same way. Only the method names are kept, not the
    // arguments.
    for (const auto& c : java_->takeCalls()) out.push_back(c.method);
    return out;
}

std::string RoomTest::bag() const {
    JSONNode* b = episode_ ? episode_->getBagItems() : nullptr;
    // An empty bag gives "[]", while the empty text means that there is no episode or no bag.
    return b ? b->str() : "";
}

}  // namespace roomtest
