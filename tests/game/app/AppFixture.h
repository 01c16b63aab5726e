// The application-shell fixture: a resource root laid out as the game ships it ("lobby/" and
// "res/<Episode>/"), recording services, and a display that has no view and no design resolution yet, as
// at the moment the engine hands over to the game.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Object.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Language.h"
#include "engine/platform/NoJavaBridge.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Picture.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/ResourcePictureSource.h"
#include "engine/resources/SceneReader.h"
#include "engine/scene/Stage.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileSystem.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/RecordingAudioEngine.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/bridge/XBridge.h"
#include "game/room/SceneJson.h"
#include "support/RecordingServices.h"

namespace apptest {

using namespace scenejson;

// One call to the display's view factory, kept with the arguments it was given so that a test can
// compare them after the launch.
struct ViewRequest {
    std::string name;
    eng::Rect rect;
    float zoom;
};

// The stage, frame cache, touch dispatcher and wall clock are process-wide, so SetUp and TearDown
// both put them back to a known state. Without that, a test would see the scenes, atlases or clock
// of the one before it.
class AppTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "glim-app-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the string's writable buffer, and
        // dir_ may be taken from tmpl only after the call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;

        auto& stage = eng::Stage::instance();
        stage.reset();
        // A test that sends the application to the background leaves the loop stopped, and
        // stepFrame counts no frames while it is. The loop is therefore started again here and in
        // TearDown.
        stage.startLoop();
        auto& display = stage.display();
        // The host's view factory declines, so the display never has a view and every launch asks again.
        display.setViewFactory([this](const std::string& name, eng::Rect rect, float zoom) {
            viewRequests.push_back({name, rect, zoom});
            return false;
        });
        // The size equals the one chosen for a 1080x1920 screen, so only the change of policy from
        // None to ShowAll shows that a launch really set it.
        display.setDesignResolution({750, 1334}, eng::ResolutionPolicy::None);
        display.setFrameSize({1080, 1920});

        // The data folder lies inside the temporary root, so stored values vanish with it and do
        // not reach the next test.
        services_.install(dir_.string(), {"lobby"}, (dir_ / "data").string());
        store_ = services_.store;
        audio_ = services_.audio;
        java_ = services_.java;
        XBridge::resetForTests();
        eng::Language::setCurrent(0);

        writeScene(dir_ / "lobby", "gamestart.csb",
                   layer("gamestart").add(image("bg", 750, 1334).pos(375, 667), button("Button_1", 200, 100).pos(375, 300)));
        for (const char* p : {"launch_kr_bg.jpg", "launch_jp_bg.jpg", "launch_cn2_bg.jpg", "launch_en_bg.jpg"})
            writePicture("lobby/img/ui/" + std::string(p));
    }

    // Order matters here: scenes go first, then the caches they drew from, and the pool is drained
    // while the recording services are still installed, for objects that reach for a service as
    // they are destroyed.
    void TearDown() override {
        eng::Stage::instance().reset();
        eng::Stage::instance().startLoop();
        eng::TouchDispatcher::shared().cancelAll();
        XBridge::resetForTests();
        for (const char* atlas : {"Pic01.plist", "Pic02.plist", "Pic03.plist"})
            eng::FrameCache::instance().removeFramesFromFile(atlas);
        eng::resourcePictureSource().clearFiles();
        eng::SceneReader::instance().clearCache();
        // The factory installed in SetUp captures this fixture, while the display outlives it.
        // Left in place, it would write to a destroyed viewRequests.
        eng::Stage::instance().display().setViewFactory(nullptr);
        eng::WallClock::useSystemClock();
        pool_.drain();
        services_.uninstall();
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(dir_, ec);
    }

    // A small PNG under the resource root (the decoder goes by the bytes, so a ".jpg" name is fine).
    void writePicture(const std::string& relative) {
        std::filesystem::create_directories((dir_ / relative).parent_path());
        ASSERT_TRUE(eng::savePng(eng::Picture(4, 4, eng::Color(9, 9, 9, 255)), (dir_ / relative).string()));
    }
    // An atlas with one frame, "<atlas name>.frame".
    void writeAtlas(const std::string& folder, const std::string& name) {
        // Only the picture's name is cut at the first dot: "Pic01.plist" gives "Pic01.png", while
        // the frame keeps the full name, "Pic01.plist.frame".
        const std::string base = name.substr(0, name.find('.'));
        writePicture(folder + "/" + base + ".png");
        Json atlas = {{"format", "glimmerhold-atlas"},
                      {"version", 1},
                      {"picture", base + ".png"},
                      {"size", {4, 4}},
                      {"frames", {{name + ".frame", {{"rect", {0, 0, 4, 4}}, {"rotated", false}, {"offset", {0, 0}},
                                                     {"sourceSize", {4, 4}}}}}}};
        writeFile(dir_ / folder / name, atlas.dump());
    }

    // Steps n frames of 1/30 second each, so 30 frames are about one second of scene time. The
    // wall clock is not moved by this.
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Stage::instance().stepFrame(1 / 30.0f);
    }
    // Takes the recorded calls out of the bridge and keeps just their method names. A call whose
    // result is ignored therefore serves to discard what was recorded so far.
    std::vector<std::string> bridgeCalls() {
        std::vector<std::string> out;
        for (const auto& c : java_->takeCalls()) out.push_back(c.method);
        return out;
    }
    std::vector<eng::AudioEvent> audioEvents() { return audio_->takeEvents(); }
    eng::KeyValueStore& store() { return *store_; }
    const std::filesystem::path& dir() const { return dir_; }

    std::vector<ViewRequest> viewRequests;

private:
    eng::ReleasePool pool_;
    std::filesystem::path dir_;
    testsupport::RecordingServices services_;
    std::shared_ptr<eng::KeyValueStore> store_;
    std::shared_ptr<eng::RecordingAudioEngine> audio_;
    std::shared_ptr<eng::NoJavaBridge> java_;
};

}  // namespace apptest
