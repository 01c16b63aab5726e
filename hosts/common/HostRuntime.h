// What both hosts set up before the game runs: the file system and its writable folder, the store, the
// audio engine, the Java bridge stand-in, analytics and message box, the language, the display and the
// renderer; then the game's application object and its first scene.
#pragma once

#include <memory>
#include <string>

#include "hosts/common/Options.h"

namespace eng {
class AnalyticsSink;
class AudioEngine;
class KeyValueStore;
class NoJavaBridge;
class RecordingAnalyticsSink;
class RecordingAudioEngine;
class RecordingMessageBox;
class Renderer;
}  // namespace eng

class GameApplication;

namespace glim::host {

class HostRuntime {
public:
    explicit HostRuntime(Options options);
    ~HostRuntime();
    HostRuntime(const HostRuntime&) = delete;
    HostRuntime& operator=(const HostRuntime&) = delete;

    // For a library loaded by a Java host, before setUp: keep the Java bridge the host installed (the
    // recording one is made but not installed, and nothing is uninstalled at the end), and run the
    // application object the load hook made instead of making one.
    void useHostJavaBridge() { hostBridge_ = true; }
    void useApplication(GameApplication* borrowed) { borrowedApp_ = borrowed; }

    // Everything but the renderer and the first scene. False with a message naming what failed.
    bool setUp(bool recordAudio, std::string& error);
    // Launches the game: the launch sequence, or the start screen of --episode, or the lobby.
    bool start(std::string& error);

    const Options& options() const { return options_; }
    const std::string& dataDir() const { return dataDir_; }
    // The folder holding res/ and lobby/ (the build tree).
    const std::string& resourceRoot() const { return resourceRoot_; }

    void setRenderer(std::unique_ptr<eng::Renderer> renderer);
    eng::Renderer* renderer() const { return renderer_.get(); }

    std::shared_ptr<eng::RecordingAudioEngine> recordingAudio() const { return recordingAudio_; }
    std::shared_ptr<eng::NoJavaBridge> bridge() const { return bridge_; }
    std::shared_ptr<eng::RecordingAnalyticsSink> analytics() const { return analytics_; }
    std::shared_ptr<eng::RecordingMessageBox> messages() const { return messages_; }
    std::shared_ptr<eng::KeyValueStore> store() const { return store_; }
    GameApplication* app() const { return borrowedApp_ ? borrowedApp_ : app_.get(); }

private:
    Options options_;
    std::string dataDir_;
    bool removeDataDir_ = false;
    std::string resourceRoot_;
    std::shared_ptr<eng::KeyValueStore> store_;
    std::shared_ptr<eng::RecordingAudioEngine> recordingAudio_;
    std::shared_ptr<eng::NoJavaBridge> bridge_;
    std::shared_ptr<eng::RecordingAnalyticsSink> analytics_;
    std::shared_ptr<eng::RecordingMessageBox> messages_;
    std::unique_ptr<eng::Renderer> renderer_;
    std::unique_ptr<GameApplication> app_;
    GameApplication* borrowedApp_ = nullptr;
    bool hostBridge_ = false;
};

// The folder of the running executable.
std::string executableDir();

}  // namespace glim::host
