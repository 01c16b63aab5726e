// Shared room-engine helpers: store, audio, scene files, script conventions.
#include "game/room/RoomSupport.h"

#include "engine/base/WarningLog.h"
#include "engine/resources/SceneReader.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/KeyValueStore.h"
#include "engine/timeline/Timeline.h"
#include "game/data/JSONNode.h"
#include "game/room/SaveKeys.h"

namespace room {

eng::KeyValueStore& store() {
    // The host installs the store before any scene exists; active() never returns null.
    return *eng::KeyValueStore::active();
}

bool soundEnabled() { return store().getBool(savekey::kSoundEnable, true); }
bool musicEnabled() { return store().getBool(savekey::kBGMEnable, true); }

void playEffect(const std::string& file) {
    if (file.empty() || !soundEnabled()) return;
    eng::AudioEngine::active()->playEffect(file);
}

namespace {
unsigned loadFailures = 0;
std::string& lastLoadError() {
    static auto* text = new std::string();
    return *text;
}
}  // namespace

void noteSceneLoadFailure(const std::string& message) {
    ++loadFailures;
    lastLoadError() = message;
    eng::WarningLog::warn("cannot load the scene " + message);
}

eng::Node* loadScene(const std::string& fileName) {
    auto& reader = eng::SceneReader::instance();
    eng::Node* root = reader.load(fileName);
    if (!root) noteSceneLoadFailure(reader.lastError().describe());
    return root;
}

unsigned sceneLoadFailures() { return loadFailures; }
const std::string& lastSceneLoadError() { return lastLoadError(); }

eng::Timeline* loadTimeline(const std::string& fileName) { return eng::SceneReader::instance().loadTimeline(fileName); }

std::string firstString(JSONNode* script, const char* key) {
    if (!script) return {};
    JSONNode* v = script->objectForKey(key, false);
    if (!v) return {};
    JSONNode* first = v->objectAt(0, false);
    return first ? first->as_string() : std::string();
}

bool has(JSONNode* script, const char* key) { return script && script->objectForKey(key, false) != nullptr; }

bool flag(JSONNode* script, const char* key) {
    JSONNode* v = script ? script->objectForKey(key, false) : nullptr;
    return v && v->as_bool();
}

void onTap(eng::Widget* widget, std::function<void(eng::Widget* sender)> fn) {
    if (!widget) return;
    widget->setTouchListener([fn = std::move(fn)](eng::Widget* sender, eng::TouchPhase phase) {
        if (phase == eng::TouchPhase::Ended) fn(sender);
    });
}

}  // namespace room
