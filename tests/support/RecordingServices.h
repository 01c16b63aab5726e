// Test support for the game's tests: the file system pointed at a resource root and a writable folder,
// and a fresh key-value store, the recording audio engine and the recording Java bridge installed as the
// services in use. uninstall() puts the defaults back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/NoJavaBridge.h"
#include "engine/resources/ResourcePictureSource.h"
#include "engine/resources/SceneReader.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileSystem.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/RecordingAudioEngine.h"

namespace testsupport {

struct RecordingServices {
    std::shared_ptr<eng::KeyValueStore> store;
    std::shared_ptr<eng::RecordingAudioEngine> audio;
    std::shared_ptr<eng::NoJavaBridge> java;

    void install(const std::string& resourceRoot, std::vector<std::string> searchPaths, const std::string& writable) {
        auto& files = eng::FileSystem::instance();
        files.setResourceRoot(resourceRoot);
        files.setSearchPaths(std::move(searchPaths));
        files.setWritablePath(writable);
        eng::SceneReader::instance().clearCache();
        eng::installResourcePictureSource();
        store = std::make_shared<eng::KeyValueStore>();
        eng::KeyValueStore::setActive(store);
        audio = std::make_shared<eng::RecordingAudioEngine>(&files);
        eng::AudioEngine::setActive(audio);
        java = std::make_shared<eng::NoJavaBridge>();
        eng::JavaBridge::setActive(java);
    }

    void uninstall() {
        eng::KeyValueStore::setActive(nullptr);
        eng::AudioEngine::setActive(nullptr);
        eng::JavaBridge::setActive(nullptr);
    }
};

}  // namespace testsupport
