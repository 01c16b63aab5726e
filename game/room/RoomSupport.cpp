// Shared room-engine helpers: store, audio, scene files, script conventions.
#include "game/room/RoomSupport.h"

#include <cstdio>

#include "engine/base/WarningLog.h"
#include "engine/render/Texture.h"
#include "engine/resources/SceneReader.h"
#include "engine/scene/Stage.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/KeyValueStore.h"
#include "engine/timeline/Timeline.h"
#include "game/bridge/XBridge.h"
#include "game/data/JSONNode.h"
#include "game/room/SaveKeys.h"

namespace room {

// Gives the room code its settings, sounds, scene files and script values through free functions;
// the only state kept here is the count and last message of failed scene loads. The sound switches
// are read from the store at each call, so a change counts from the next effect. Failed scene
// loads go through noteSceneLoadFailure, and the script readers treat a null script or a missing
// key as an empty or false value.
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
    // Made on first use and never destroyed, so the reference stays usable even while static
    // destructors run.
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
// Refers to the live string: the next failure changes its text, so copy it to keep a message.
const std::string& lastSceneLoadError() { return lastLoadError(); }

// Unlike loadScene, a null result here is not added to the failure count.
eng::Timeline* loadTimeline(const std::string& fileName) { return eng::SceneReader::instance().loadTimeline(fileName); }

void closeView(eng::Node* view) {
    view->removeFromParent();
    eng::Texture::releaseUndrawnAfterNextFrame();
}

std::string firstString(JSONNode* script, const char* key) {
    if (!script) return {};
    JSONNode* v = script->objectForKey(key, false);
    if (!v) return {};
    JSONNode* first = v->objectAt(0, false);
    return first ? first->as_string() : std::string();
}

// Presence only: a key holding false gives true here and false from flag().
bool has(JSONNode* script, const char* key) { return script && script->objectForKey(key, false) != nullptr; }

bool flag(JSONNode* script, const char* key) {
    JSONNode* v = script ? script->objectForKey(key, false) : nullptr;
    return v && v->as_bool();
}

void showNativeAdOver(eng::Node* panel) {
    const eng::Size size = panel->getContentSize();
    const eng::Display& display = eng::Stage::instance().display();
    // The panel's y grows upwards and the screen's downwards, so the top edge is at y = height.
    // Converting both corners carries the display's scaling into the width and height.
    const eng::Vec2 topLeft = display.designToScreen(panel->convertToWorldSpace({0, size.height}));
    const eng::Vec2 bottomRight = display.designToScreen(panel->convertToWorldSpace({size.width, 0}));
    XBridge::showNativeAD(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
}

void onTap(eng::Widget* widget, std::function<void(eng::Widget* sender)> fn) {
    if (!widget) return;
    widget->setTouchListener([fn = std::move(fn)](eng::Widget* sender, eng::TouchPhase phase) {
        if (phase == eng::TouchPhase::Ended) fn(sender);
    });
}

// The picture name of an "imgbtn" input: the content's format string with its one integer conversion
// filled in. Only %d / %i (with flags and width) and %% are understood; the format comes from a scene
// file, so nothing else of printf is ever reached with it.
std::string formatPicture(const std::string& format, long long value) {
    std::string out;
    bool done = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // Tested before any conversion, so "%%d" gives the text "%d" and leaves the integer
        // unused.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Flags, then width digits, are gathered behind the percent sign: "%03d" with 7 becomes
        // "%03lld" and prints "007". The "lld" matches the long long argument whichever letter the
        // format used.
        std::size_t j = i + 1;
        std::string conversion = "%";
        while (j < format.size() && std::string("-+ 0#").find(format[j]) != std::string::npos) conversion += format[j++];
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && conversion.size() < 8) conversion += format[j++];
        if (!done && j < format.size() && (format[j] == 'd' || format[j] == 'i')) {
            char buf[64];
            std::snprintf(buf, sizeof buf, (conversion + "lld").c_str(), value);
            out += buf;
            done = true;
            i = j;
        } else {
            // Copied as it stands, with the character that ended the scan if there is one: "%s"
            // stays "%s", and "%d_%d" with 4 gives "4_%d".
            out += format.substr(i, j - i + (j < format.size() ? 1 : 0));
            i = j;
        }
    }
    return out;
}


}  // namespace room
