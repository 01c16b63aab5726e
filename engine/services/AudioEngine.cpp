// Shared helpers of the audio backends and the process-wide engine choice.
#include "engine/services/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/ServiceSlot.h"
#include "engine/services/FileSystem.h"
#include "engine/services/RecordingAudioEngine.h"

namespace eng {

namespace {
ServiceSlot<AudioEngine>& slot() {
    // Never destroyed, so that code running during process exit still finds an engine.
    static auto* s = new ServiceSlot<AudioEngine>(std::make_shared<RecordingAudioEngine>());
    return *s;
}
}  // namespace

AudioEngine::AudioEngine(FileSystem* files) : files_(files ? files : &FileSystem::instance()) {}

std::string AudioEngine::resolve(const std::string& file) const { return files_->fullPathFor(file); }

float AudioEngine::clampUnit(float v) {
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

std::shared_ptr<AudioEngine> AudioEngine::active() { return slot().get(); }

void AudioEngine::setActive(std::shared_ptr<AudioEngine> engine) {
    slot().set(engine ? std::move(engine) : std::make_shared<RecordingAudioEngine>());
}

}  // namespace eng
