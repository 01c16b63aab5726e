// The in-process room fixture: a scratch resource folder with small scene files, recording services, a
// stage stepped on a virtual clock, and an episode whose static data each test chooses.
//
// A test writes the rooms it needs (writeRoom), starts the episode (start), and plays it the way a player
// does: taps are real touches at a node's centre, through hit testing (tap), and game time moves only by
// frames of 1/30 s (frames, advance). What the game did is read back from the store (saved), the audio
// engine (effects), the Java bridge (bridgeCalls), the analytics sink and the message box.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Object.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/NoJavaBridge.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/RecordingAudioEngine.h"
#include "engine/ui/Widget.h"
#include "game/data/JSONNode.h"
#include "game/room/MainScene.h"
#include "game/room/SceneJson.h"
#include "support/RecordingServices.h"

namespace roomtest {

using namespace scenejson;

// The static data of the test episode; every field is what the episode's setupStaticVars hands over.
struct EpisodeData {
    std::string udName = "Ep";
    std::string itemSettings = "{}";
    std::string hintOrders = "[]";
    std::string answerOrders = "[]";
    std::string haPics = "{}";
    std::string localStrings = R"({"0":{}})";
    std::string defaultScene = "s00";
    std::string startInfos;  // "" leaves startInfos unset
};

// An episode made of test data. It records the mini-games the interpreter opens, which shows that scripts
// reach initMiniGame through the virtual call (so an episode's override takes part).
class TestEpisode : public MainScene {
public:
    explicit TestEpisode(EpisodeData data) : data_(std::move(data)) {}
    void setupStaticVars() override;
    eng::Node* initMiniGame(const std::string& name) override {
        miniGames.push_back(name);
        return MainScene::initMiniGame(name);
    }
    std::vector<std::string> miniGames;

private:
    EpisodeData data_;
};

// What "main_scene.csb" holds besides the required nodes.
struct UiOptions {
    bool soundButtons = true;    // the four switches in the menu
    bool exSound = false;        // "btn_ex_sound" (the game then uses the switches of a page of their own)
    bool resetWarning = false;   // "reset_warning" with its text and two buttons
    bool newbie = false;         // "newbie_panel" with "dialogue_text"
    bool help = true;            // "help_panel" with its three texts
    bool preview = true;         // "preview_panel" with "preview_img" and "btn_close"
    bool nestedItemPanel = false;  // "item_panel" inside "main_top_panel" instead of directly in "ui_node"
    bool extraButtons = true;    // "btn_help", "btn_bugreport", "btn_moregame"
};

SceneNode mainSceneUi(const UiOptions& o = {});
SceneNode itemListCell();
// A room (or close-up) root of the design size with these children.
SceneNode room(const std::string& name);
// The panel whose children are the clickable nodes.
SceneNode clickPanel(const std::string& name = "click_panel");
// A clickable node: a panel of 100x100 at (x, y) carrying the script.
SceneNode hotspot(const std::string& name, const std::string& script, float x = 100, float y = 100);

class RoomTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // ---- content ------------------------------------------------------------------------------------
    // Writing a scene file makes the reader forget what it read, so a rewritten file is read anew.
    void writeUi(const UiOptions& o) { write("main_scene.csb", mainSceneUi(o)); }
    void write(const std::string& fileName, const SceneNode& root, const Json& timelineSection = nullptr);
    // Writes "NAME.csb" with a room root holding the children.
    template <class... C>
    void writeRoom(const std::string& name, const C&... children) {
        SceneNode r = room(name);
        (r.add(children), ...);
        write(name + ".csb", r);
    }
    // An atlas "Test.plist" with one 8x8 frame per name, loaded into the frame cache.
    void loadFrames(const std::vector<std::string>& names);
    const std::filesystem::path& dir() const { return dir_; }

    // ---- the episode --------------------------------------------------------------------------------
    // Creates the episode over the current store and runs it as the scene; one frame is stepped.
    TestEpisode* start(EpisodeData data = {});
    // Drops the running scene without any save call (a killed process) and starts a new episode scene
    // over the same store.
    TestEpisode* restart(EpisodeData data = {});
    TestEpisode* episode() const { return episode_; }
    // Installs a new, empty store (a player who never played); the next start reads from it.
    void freshStore();

    // ---- playing ------------------------------------------------------------------------------------
    // The node of that name a player would see: the last visible one in drawing order, else the first.
    eng::Node* find(const std::string& name, eng::Node* under = nullptr) const;
    // A touch that begins and ends at the node's centre, then one frame. Returns the widget that got it.
    eng::Retained<eng::Widget> tap(eng::Node* node);
    eng::Retained<eng::Widget> tap(const std::string& name, eng::Node* under = nullptr);
    // One touch event at the node's centre (no frame stepped).
    eng::Retained<eng::Widget> touch(eng::Node* node, eng::TouchPhase phase);
    // A tap on item-bar box `index`.
    eng::Retained<eng::Widget> tapItem(std::size_t index);
    void frames(int n);
    void advance(double seconds);
    // Runs a script in the topmost open room or close-up, as the driver's `script` does.
    void runScript(const std::string& json);

    // ---- what happened ------------------------------------------------------------------------------
    eng::KeyValueStore& store() const { return *store_; }
    // The string saved under the episode key (udName + word).
    std::string saved(const std::string& word, const std::string& udName = "Ep") const {
        return store_->getString(udName + word);
    }
    // Sound effects played since the last call, in order.
    std::vector<std::string> effects();
    // Every audio event since the last call.
    std::vector<eng::AudioEvent> audioEvents() { return audio_->takeEvents(); }
    // Java method names called since the last call.
    std::vector<std::string> bridgeCalls();
    std::vector<eng::NoJavaBridge::Call> bridgeCallDetails() { return java_->takeCalls(); }
    std::vector<eng::RecordingAnalyticsSink::Event> analyticsEvents() { return analytics_->takeEvents(); }
    std::vector<eng::RecordingMessageBox::Shown> messages() { return messages_->take(); }
    std::string bag() const;
    eng::RecordingAudioEngine& audio() const { return *audio_; }

private:
    eng::ReleasePool pool_;
    std::filesystem::path dir_;
    testsupport::RecordingServices services_;
    std::shared_ptr<eng::KeyValueStore> store_;
    std::shared_ptr<eng::RecordingAudioEngine> audio_;
    std::shared_ptr<eng::NoJavaBridge> java_;
    std::shared_ptr<eng::RecordingAnalyticsSink> analytics_;
    std::shared_ptr<eng::RecordingMessageBox> messages_;
    TestEpisode* episode_ = nullptr;
    bool atlasLoaded_ = false;
};

// A touch centre in world coordinates.
eng::Vec2 centreOf(const eng::Node* node);

}  // namespace roomtest
