// Engine-level driver commands.
#include "hosts/headless/EngineCommands.h"

#include <cmath>
#include <limits>
#include <thread>

#include "engine/app/MainLoop.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/Language.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/NoJavaBridge.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/services/FileSystem.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/RecordingAudioEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/app/GameApplication.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/headless/NodeQuery.h"

namespace glim::driver {

namespace {

// All touches of the driver share this one id, so a `touch NAME began` on one line is continued by
// the `moved` and `ended` lines after it as the same finger. `item` in the game commands passes
// the same number.
constexpr int kTouchId = 1;

// Never returns null, so callers use the result unchecked. The message carries no command name,
// because the driver passes a CommandError on exactly as it was thrown.
eng::Node* runningScene() {
    eng::Node* scene = eng::Stage::instance().getRunningScene();
    if (!scene) throw CommandError{"no scene is running"};
    return scene;
}

// Fails in a fixed order: missing word, no running scene, then unknown name. A returned node is
// never null, but it belongs to the scene, so use it within the command and do not keep it for a
// later one.
eng::Node* nodeArg(const CommandLine& cmd, std::size_t i) {
    const std::string& name = wordArg(cmd, i, "a node name");
    eng::Node* n = resolveNode(runningScene(), name);
    if (!n) throw CommandError{cmd.name + ": no node named " + quoteInput(name) + " in the running scene"};
    return n;
}

// Half the content size is a point in the node's own coordinates; the conversion then places it in
// the world. A node of 100 by 40 gives the local point (50, 20) wherever it stands.
eng::Vec2 centreOf(eng::Node* n) {
    const eng::Size s = n->getContentSize();
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

Json pointJson(eng::Vec2 p) { return Json::array({p.x, p.y}); }
Json sizeJson(eng::Size s) { return Json::array({s.width, s.height}); }

// One touch phase through hit testing; answers the widget that received it.
eng::Retained<eng::Widget> touch(eng::Vec2 world, eng::TouchPhase phase) {
    // Called only for its throw. `tap-at` looks up no node, so without this line nothing would
    // turn a missing scene into an error before the dispatch.
    runningScene();
    return eng::TouchDispatcher::shared().dispatchWorld(kTouchId, world, phase);
}

// Phases match exactly, in lower case; only the cancel phase has two accepted spellings.
eng::TouchPhase phaseArg(const CommandLine& cmd, std::size_t i) {
    const std::string& p = wordArg(cmd, i, "a phase (began, moved, ended, canceled)");
    if (p == "began") return eng::TouchPhase::Began;
    if (p == "moved") return eng::TouchPhase::Moved;
    if (p == "ended") return eng::TouchPhase::Ended;
    if (p == "canceled" || p == "cancelled") return eng::TouchPhase::Canceled;
    throw CommandError{cmd.name + ": phase must be began, moved, ended or canceled, got " + quoteInput(p)};
}

// Each type the store can hold becomes its own JSON type, so a stored string "5" is answered in
// quotes and a stored integer 5 without them.
Json storeValueJson(const eng::KeyValueStore::Value& v) {
    return std::visit([](const auto& x) -> Json { return Json(x); }, v);
}

Json javaArgJson(const eng::JavaArg& a) {
    return std::visit(
        [](const auto& x) -> Json {
            using T = std::decay_t<decltype(x)>;
            // A byte array is answered by its length alone: three bytes give {"bytes":3}. The
            // general branch would write it out as a list of numbers.
            if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) return Json{{"bytes", x.size()}};
            else return Json(x);
        },
        a);
}

}  // namespace

// The handlers keep references to the driver, the runtime and the loop, so all three must outlive
// every command run. A closing `true` marks an input command: its frame runs after the handler
// returns, so whatever the handler puts in `out` describes the game before that frame.
void addEngineCommands(Driver& d, host::HostRuntime& runtime, eng::MainLoop& loop) {
    d.add("wait", "wait SECONDS", [&loop](const CommandLine& cmd, Json& out) {
        const double s = numberArg(cmd, 0, "seconds");
        if (s < 0 || s > 86400) throw CommandError{"wait: seconds must be between 0 and 86400"};
        // Frames that ran, not frames asked for: in the background the stage steps nothing.
        auto& stage = eng::Stage::instance();
        // The counter is read on both sides of advance() and the difference is answered: 1200
        // before and 1260 after gives 60. `wait` is not an input command, so no further frame
        // follows that this count would miss.
        const std::uint64_t before = stage.getFrameCount();
        loop.advance(s);
        out["frames"] = stage.getFrameCount() - before;
        out["time"] = stage.getGameTime();
    });
    // The centre is worked out once, so both phases land on the same world point even if the press
    // moves the node. The touch goes through hit testing, so a widget lying over NAME can receive
    // it; "target" tells which one took the press. It is held across the second phase, as a
    // handler may remove it from the scene.
    d.add("tap", "tap NAME", [](const CommandLine& cmd, Json& out) {
        const eng::Vec2 p = centreOf(nodeArg(cmd, 0));
        auto target = touch(p, eng::TouchPhase::Began);
        touch(p, eng::TouchPhase::Ended);
        out["target"] = describeReceiver(target.get());
        out["at"] = pointJson(p);
    }, true);
    d.add("tap-at", "tap-at X Y", [](const CommandLine& cmd, Json& out) {
        const eng::Vec2 p(floatArg(cmd, 0, "X"), floatArg(cmd, 1, "Y"));
        auto target = touch(p, eng::TouchPhase::Began);
        touch(p, eng::TouchPhase::Ended);
        out["target"] = describeReceiver(target.get());
    }, true);
    // Sends a single phase and is followed by a frame, so a long press is `began`, a `wait`, then
    // `ended`. X and Y are world coordinates, not offsets from the node, and NAME must exist even
    // when they are given.
    d.add("touch", "touch NAME PHASE [X Y]", [](const CommandLine& cmd, Json& out) {
        // The usage line counts its optional words one by one and so admits two to four. Three
        // words mean an X without a Y, which only the handler can tell.
        if (cmd.words.size() == 3) throw CommandError{"touch: give both X and Y, or neither"};
        eng::Node* n = nodeArg(cmd, 0);
        const eng::TouchPhase phase = phaseArg(cmd, 1);
        eng::Vec2 p = centreOf(n);
        if (cmd.words.size() == 4)
            p = eng::Vec2(floatArg(cmd, 2, "X"), floatArg(cmd, 3, "Y"));
        out["target"] = describeReceiver(touch(p, phase).get());
    }, true);
    d.add("drag", "drag NAME X Y", [](const CommandLine& cmd, Json& out) {
        const eng::Vec2 from = centreOf(nodeArg(cmd, 0));
        const eng::Vec2 to(floatArg(cmd, 1, "X"), floatArg(cmd, 2, "Y"));
        auto target = touch(from, eng::TouchPhase::Began);
        constexpr int kSteps = 8;
        // The moves are evenly spaced, leaving out the start and including the end: from x = 0 to
        // x = 80 they fall on 10, 20 and so on up to 80. The cast matters, since an integer i /
        // kSteps would be 0 until the last step. No frame runs between the moves; the only one
        // follows the whole drag.
        for (int i = 1; i <= kSteps; ++i) touch(from + (to - from) * (static_cast<float>(i) / kSteps), eng::TouchPhase::Moved);
        touch(to, eng::TouchPhase::Ended);
        out["target"] = describeReceiver(target.get());
    }, true);
    d.add("background", "background", [&runtime](const CommandLine&, Json&) {
        // Touches are cancelled before the app is told, so no widget goes into the background
        // still pressed. This happens even when the runtime has no app.
        eng::TouchDispatcher::shared().cancelAll();
        if (runtime.app()) runtime.app()->onBackground();
    }, true);
    d.add("foreground", "foreground", [&runtime](const CommandLine&, Json&) {
        if (runtime.app()) runtime.app()->onForeground();
    }, true);
    d.add("clock", "clock SECONDS", [](const CommandLine& cmd, Json& out) {
        const double s = numberArg(cmd, 0, "seconds since the epoch");
        // Up to 1e12 a double holds every whole number exactly, so the cast below loses nothing.
        // The floor test refuses fractions such as 1.5.
        if (s < 0 || s > 1e12 || std::floor(s) != s) throw CommandError{"clock: seconds must be a whole number >= 0"};
        eng::WallClock::setFixed(static_cast<std::int64_t>(s));
        out["clock"] = eng::WallClock::now();
    });
    d.add("seed", "seed N", [](const CommandLine& cmd, Json& out) {
        // Parsed as an integer and not through numberArg, because a double would round large
        // seeds. Negative ones are refused since the unsigned cast would turn -1 into
        // 18446744073709551615.
        const auto n = parseInteger(wordArg(cmd, 0, "a seed"));
        if (!n || *n < 0) throw CommandError{"seed: expects a whole number >= 0"};
        eng::RandomSource::seed(static_cast<std::uint64_t>(*n));
        out["seed"] = *n;
    });
    d.add("lang", "lang N", [](const CommandLine& cmd, Json& out) {
        const auto n = parseInteger(wordArg(cmd, 0, "a language number"));
        // The range keeps the cast to int lossless. It does not show that a language with this
        // number exists; the answer reports what is current afterwards.
        if (!n || *n < 0 || *n > 1000) throw CommandError{"lang: expects a language number"};
        eng::Language::setCurrent(static_cast<int>(*n));
        out["lang"] = eng::Language::current();
    });
    d.add("display", "display", [](const CommandLine&, Json& out) {
        const eng::Display& disp = eng::Stage::instance().display();
        out["frameSize"] = sizeJson(disp.getFrameSize());
        out["designSize"] = sizeJson(disp.getDesignSize());
        out["policy"] = eng::policyName(disp.getPolicy());
        out["visibleSize"] = sizeJson(disp.getVisibleSize());
        out["visibleOrigin"] = pointJson(disp.getVisibleOrigin());
        out["frameInterval"] = disp.getFrameInterval();
        const eng::ColorF c = disp.getClearColor();
        out["clearColor"] = {c.r, c.g, c.b, c.a};
        out["searchPaths"] = eng::FileSystem::instance().searchPaths();
        out["view"] = disp.getViewName();
    });
    d.add("node", "node NAME", [](const CommandLine& cmd, Json& out) {
        eng::Node* n = nodeArg(cmd, 0);
        Json j = describeNode(n);
        const eng::Rect w = n->getWorldRect();
        // World y grows upwards, so the top left corner pairs the smallest x with the largest y: a
        // rectangle over x 10 to 110 and y 20 to 60 gives (10, 60) before the conversion to screen
        // coordinates.
        const eng::Vec2 topLeft = eng::Stage::instance().display().designToScreen({w.minX(), w.maxY()});
        j["screen"] = pointJson(topLeft);
        out["node"] = j;
    });
    d.add("tree", "tree [NAME]", [](const CommandLine& cmd, Json& out) {
        eng::Node* n = cmd.words.empty() ? runningScene() : nodeArg(cmd, 0);
        out["tree"] = describeTree(n);
    });
    d.add("kv", "kv KEY", [&runtime](const CommandLine& cmd, Json& out) {
        const std::string& key = wordArg(cmd, 0, "a key");
        out["key"] = key;
        // An absent key is no error: it is answered with a null value.
        auto v = runtime.store()->lookup(key);
        out["value"] = v ? storeValueJson(*v) : Json();
    });
    // VALUE is optional in the usage, so the driver lets a line through from two words up, and
    // each type below decides for itself what it accepts.
    d.add("kv-set", "kv-set KEY TYPE [VALUE...]", [&runtime](const CommandLine& cmd, Json& out) {
        const std::string& key = wordArg(cmd, 0, "a key");
        const std::string& type = wordArg(cmd, 1, "a type (string, int, bool, float, double)");
        auto& store = *runtime.store();
        // A string is the rest of the line as it stands; the other types take exactly one word, so a
        // comment may follow them.
        auto one = [&](const char* what) -> const std::string& {
            // The three words are KEY, TYPE and the value. Each typed branch calls this before
            // parsing, so words[2] exists by the time an error message quotes it.
            if (cmd.words.size() != 3) throw CommandError{"kv-set: one " + std::string(what) + " value expected after " + type};
            return cmd.words[2];
        };
        // Holds the setter's own result. A refusal by the store is answered as "stored": false in
        // an otherwise successful answer, while a bad type or value throws.
        bool ok = false;
        if (type == "string") {
            ok = store.setString(key, cmd.textAfter(2));
        } else if (type == "int") {
            auto n = parseInteger(one("int"));
            if (!n) throw CommandError{"kv-set: int value expected, got " + quoteInput(cmd.words[2])};
            ok = store.setInt64(key, *n);
        } else if (type == "bool") {
            auto b = parseBool(one("bool"));
            if (!b) throw CommandError{"kv-set: bool value expected (true or false), got " + quoteInput(cmd.words[2])};
            ok = store.setBool(key, *b);
        } else if (type == "float" || type == "double") {
            auto x = parseNumber(one("number"));
            // A number too large for a float is dropped here, so that it ends in the same error as
            // text that is no number: 1e39 fails as `float` but is accepted as `double`.
            if (x && type == "float" && std::fabs(*x) > std::numeric_limits<float>::max()) x.reset();
            if (!x) throw CommandError{"kv-set: number expected, got " + quoteInput(cmd.words[2])};
            ok = type == "float" ? store.setFloat(key, static_cast<float>(*x)) : store.setDouble(key, *x);
        } else {
            throw CommandError{"kv-set: type must be string, int, bool, float or double, got " + quoteInput(type)};
        }
        // Reached only when type and value were accepted; a rejected line neither sets nor flushes
        // anything.
        store.flush();
        out["key"] = key;
        out["stored"] = ok;
    });
    d.add("audio", "audio", [&runtime](const CommandLine&, Json& out) {
        Json events = Json::array();
        // Without a recording engine the answer is an empty list, not an error.
        if (auto audio = runtime.recordingAudio()) {
            for (const auto& e : audio->takeEvents()) {
                Json j{{"kind", eng::audioEventKindName(e.kind)}, {"time", e.time}};
                // Keys that do not apply are left out, so a reader must take an absent "missing"
                // as false. "loop" comes with the two play kinds, "volume" with the volume changes
                // and with effects.
                if (!e.file.empty()) j["file"] = e.file;
                if (e.missing) j["missing"] = true;
                if (e.kind == eng::AudioEvent::Kind::PlayMusic || e.kind == eng::AudioEvent::Kind::PlayEffect) j["loop"] = e.loop;
                if (e.kind == eng::AudioEvent::Kind::MusicVolume || e.kind == eng::AudioEvent::Kind::EffectsVolume ||
                    e.kind == eng::AudioEvent::Kind::PlayEffect)
                    j["volume"] = e.volume;
                events.push_back(j);
            }
        }
        out["events"] = events;
    });
    d.add("bridge", "bridge", [&runtime](const CommandLine&, Json& out) {
        Json calls = Json::array();
        for (const auto& c : runtime.bridge()->takeCalls()) {
            Json args = Json::array();
            for (const auto& a : c.args) args.push_back(javaArgJson(a));
            // The JSON library reads a braced list as an object only if every element is a pair
            // that starts with a string. An element of another shape here would turn the whole
            // entry into an array.
            calls.push_back({{"class", c.classPath}, {"method", c.method}, {"signature", c.signature}, {"args", args}});
        }
        out["calls"] = calls;
        Json events = Json::array();
        for (const auto& e : runtime.analytics()->takeEvents()) {
            Json params = Json::object();
            for (const auto& [k, v] : e.params) params[k] = v;
            events.push_back({{"name", e.name}, {"params", params}});
        }
        out["analytics"] = events;
        Json boxes = Json::array();
        // The message box recorder may be absent, which leaves the list empty; the bridge and the
        // analytics sink must exist.
        if (auto m = runtime.messages())
            for (const auto& b : m->take()) boxes.push_back({{"title", b.title}, {"text", b.text}});
        out["messageBoxes"] = boxes;
    });
    d.add("screenshot", "screenshot FILE", [&runtime](const CommandLine& cmd, Json& out) {
        const std::string& file = wordArg(cmd, 0, "a file name");
        if (!runtime.renderer()) throw CommandError{"screenshot: no renderer"};
        // Draws the scene as it stands now, so the picture includes changes made since the last
        // frame. The command is not an input command, so taking a picture adds no game frame.
        eng::Stage::instance().drawFrame();
        std::string error;
        eng::Picture picture = runtime.renderer()->readFrame(&error);
        // An empty picture is how readFrame reports failure, with the reason in `error`.
        if (picture.empty()) throw CommandError{"screenshot: " + error};
        if (!eng::savePng(picture, file, &error)) throw CommandError{"screenshot: " + error};
        out["file"] = file;
        out["size"] = {picture.width(), picture.height()};
    });
    // Only sets a flag, which run() tests before it reads the next line, so `quit` itself still
    // gets its answer.
    d.add("quit", "quit", [&d](const CommandLine&, Json&) { d.requestQuit(); });
    // The list is built when asked for, so it includes commands registered after this one, sorted
    // by name as the driver's map keeps them.
    d.add("help", "help", [&d](const CommandLine&, Json& out) { out["commands"] = d.usages(); });
}

}  // namespace glim::driver
