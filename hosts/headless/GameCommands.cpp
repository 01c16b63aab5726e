// Game-level driver commands: they act on the running episode scene (a MainScene) and answer an error
// while none runs.
#include <thread>

#include "engine/scene/Stage.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/bridge/XBridge.h"
#include "game/data/JSONNode.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"
#include "game/room/SaveKeys.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/headless/EngineCommands.h"
#include "hosts/headless/NodeQuery.h"

namespace glim::driver {

namespace {

// Looks only at the direct children of the running scene and takes the first MainScene. Handlers
// call it anew each time and keep no pointer, since the running scene may be another one by the
// next command.
MainScene& episode(const CommandLine& cmd) {
    eng::Scene* scene = eng::Stage::instance().getRunningScene();
    if (scene)
        for (eng::Node* c : scene->getChildren())
            if (auto* m = dynamic_cast<MainScene*>(c)) return *m;
    throw CommandError{cmd.name + ": no episode scene is running (start one with --episode NAME and tap its play button)"};
}

// A tree as JSON, structure for structure, as the game holds it: an array stays an array whatever bytes
// its strings hold (the answer's writer replaces invalid UTF-8), and numbers keep their value.
Json treeJson(JSONNode* node, int depth = 0) {
    // The depth limit bounds the recursion: the root counts as 0, levels down to 64 are written
    // and anything deeper becomes null. A missing tree is null too, so `state` can pass its
    // getters' results straight in.
    if (!node || depth > 64) return Json();
    switch (node->getType()) {
        case JSONNode::JSON_OBJECT:
        case JSONNode::JSON_ARRAY: {
            const bool object = node->getType() == JSONNode::JSON_OBJECT;
            Json out = object ? Json::object() : Json::array();
            const std::size_t n = node->size();
            for (std::size_t i = 0; i < n; ++i) {
                JSONNode* child = node->objectAt(static_cast<unsigned>(i), false);
                if (!child) continue;
                // If two children share a name, the later value replaces the earlier one but keeps
                // its place in the order.
                if (object) out[child->getName()] = treeJson(child, depth + 1);
                else out.push_back(treeJson(child, depth + 1));
            }
            return out;
        }
        case JSONNode::JSON_NUMBER: {
            // The number's own text is parsed so that 5 stays the integer 5, where as_double()
            // would make it 5.0. The `false` makes a parse failure return a value that is no
            // number instead of throwing, and the double is then the fallback.
            Json j = Json::parse(node->as_string(), nullptr, false);
            return j.is_number() ? j : Json(node->as_double());
        }
        case JSONNode::JSON_BOOL: return node->as_bool();
        case JSONNode::JSON_STRING: return node->as_string();
        default: return Json();
    }
}

// Runs a scene change of the interpreter's kind and answers the reader's message when it loaded nothing.
template <class Load>
void loadOrFail(const CommandLine& cmd, const std::string& name, Load load) {
    // The count tells the two failures apart. If it moved during the load, the reader found a
    // fault and its message is current; if it is 3 before and 3 after, the last message may stem
    // from an earlier command, so the answer says that the name cannot be opened.
    const unsigned failures = room::sceneLoadFailures();
    if (load(name)) return;
    throw CommandError{cmd.name + ": " + (room::sceneLoadFailures() != failures ? room::lastSceneLoadError()
                                                                              : "cannot open " + quoteInput(name))};
}

// Runs the call on a thread of its own, so it reaches the bridge from outside the driver's thread.
// The join means the call has returned before the command is answered. `fn` must not wait for the
// driver's thread, which is blocked here, and must not throw: an exception leaving a std::thread
// ends the process.
void callFromHostThread(std::function<void()> fn) { std::thread(std::move(fn)).join(); }

}  // namespace

void addGameCommands(Driver& d, host::HostRuntime& runtime) {
    d.add("state", "state", [](const CommandLine& cmd, Json& out) {
        MainScene& m = episode(cmd);
        out["episode"] = m.getS_UDName();
        out["room"] = m.currentRoomName();
        out["top"] = m.topmostScene().second;
        out["bag"] = treeJson(m.getBagItems());
        out["selection"] = m.getUsingItemName();
        out["requirements"] = treeJson(m.getHadRequires());
        out["triggers"] = treeJson(m.getHadTriggers());
        out["hintOrder"] = treeJson(m.getHintOrder());
        out["answerOrder"] = treeJson(m.getAnswerOrder());
        out["currentHint"] = m.getCurrentHint();
        out["currentAnswer"] = m.getCurrentAnswer();
        // A scene without a tip label is answered like one whose tip is empty.
        out["tip"] = m.getTipsText() ? m.getTipsText()->getString() : std::string();
        out["animating"] = m.getAnimating();
        out["itemPoping"] = m.getItemPoping();
        out["tempPWD"] = m.getTempPWD();
        out["storedSceneInfos"] = treeJson(m.getStoredSceneInfos());
        // Whether progress reaches the disk, and why not when it does not.
        const auto store = eng::KeyValueStore::active();
        out["saving"] = store->isSaving();
        // The error text is given only while saving is off, so a non-empty "saveError" goes with
        // "saving": false.
        out["saveError"] = store->isSaving() ? std::string() : store->lastError();
    });
    d.add("script", "script JSON...", [](const CommandLine& cmd, Json& out) {
        MainScene& m = episode(cmd);
        const std::string text = cmd.textAfter(0);
        // The first character narrows a valid root to an object, so `[{}]` is refused here. A line
        // without any text does not get this far: the usage asks for at least one word.
        if (!JSONNode::isValidRoot(text) || text.front() != '{')
            throw CommandError{"script: expected one JSON object, got " + quoteInput(text)};
        // The script runs against the scene that is on top before it starts, and "scene" answers
        // that scene's name.
        auto [root, name] = m.topmostScene();
        eng::Retained<JSONNode> script(JSONNode::parse(text));
        // A room, close-up or mini-game that does not exist fails the command, as `pop` does; what the
        // script did before it stays done.
        const unsigned failures = room::sceneLoadFailures();
        m.dealPanelJSON(script, root, name, nullptr);
        // Throwing also skips the frame that follows a successful input command, so after this
        // error the script's earlier effects are in place but no frame has run on them.
        if (room::sceneLoadFailures() != failures) throw CommandError{"script: " + room::lastSceneLoadError()};
        out["scene"] = name;
    }, true);
    d.add("scene", "scene NAME", [](const CommandLine& cmd, Json& out) {
        const std::string& name = wordArg(cmd, 0, "a scene name");
        // The episode is looked up inside the load, so without one its error is thrown before any
        // scene change is tried. `pop` and `minigame` work the same way.
        loadOrFail(cmd, name, [&](const std::string& n) { return episode(cmd).changeScene(n); });
        out["scene"] = name;
    }, true);
    d.add("pop", "pop NAME", [](const CommandLine& cmd, Json& out) {
        const std::string& name = wordArg(cmd, 0, "a scene name");
        loadOrFail(cmd, name, [&](const std::string& n) { return episode(cmd).popNode(n); });
        out["scene"] = name;
    }, true);
    d.add("minigame", "minigame NAME", [](const CommandLine& cmd, Json& out) {
        const std::string& name = wordArg(cmd, 0, "a mini-game name");
        loadOrFail(cmd, name, [&](const std::string& n) { return episode(cmd).initMiniGame(n); });
        out["scene"] = name;
    }, true);
    d.add("give", "give ITEM", [](const CommandLine& cmd, Json& out) {
        MainScene& m = episode(cmd);
        m.getItem(wordArg(cmd, 0, "an item name"), true);
        // Read straight after getItem(), before the command's frame.
        out["bag"] = treeJson(m.getBagItems());
    }, true);
    d.add("select", "select ITEM", [](const CommandLine& cmd, Json& out) {
        MainScene& m = episode(cmd);
        const std::string& item = wordArg(cmd, 0, "an item name");
        // A player can only select what the bar holds; selecting anything else would let a walkthrough
        // pass over a step that never gave the item.
        bool held = false;
        // Entries are compared by their text, and the loop ends at the first match. With no bag at
        // all nothing counts as held, so the command fails.
        if (JSONNode* bag = m.getBagItems())
            for (unsigned i = 0; i < bag->size() && !held; ++i) held = bag->objectAt(i, false)->as_string() == item;
        if (!held) throw CommandError{"select: " + item + " is not in the bag"};
        m.useItem(item);
        out["selection"] = m.getUsingItemName();
    }, true);
    d.add("item", "item I", [](const CommandLine& cmd, Json& out) {
        MainScene& m = episode(cmd);
        const auto i = parseInteger(wordArg(cmd, 0, "a cell index"));
        if (!i || *i < 0) throw CommandError{"item: cell index must be a whole number >= 0"};
        eng::TableView* table = m.getTableView();
        if (!table) throw CommandError{"item: this scene has no item bar"};
        // The index counts the table's cells from 0. A cell the table does not return is an error,
        // so a script has to bring it into view first, for example with `drag`.
        eng::TableViewCell* cell = table->cellAtIndex(static_cast<std::size_t>(*i));
        if (!cell) throw CommandError{"item: cell " + std::to_string(*i) + " is not on screen"};
        const eng::Size s = cell->getContentSize();
        const eng::Vec2 p = cell->convertToWorldSpace({s.width / 2, s.height / 2});
        auto& touches = eng::TouchDispatcher::shared();
        // The cell is tapped through hit testing, as a finger would do it, so whatever covers it
        // receives the touch instead. "target" shows who did, and "selection" what the tap led to.
        auto target = touches.dispatchWorld(1, p, eng::TouchPhase::Began);
        touches.dispatchWorld(1, p, eng::TouchPhase::Ended);
        out["target"] = describeReceiver(target.get());
        out["selection"] = m.getUsingItemName();
    }, true);
    d.add("video-ready", "video-ready BOOL", [](const CommandLine& cmd, Json& out) {
        auto b = parseBool(wordArg(cmd, 0, "true or false"));
        if (!b) throw CommandError{"video-ready: expects true or false"};
        // Neither this command nor the two below look for an episode, so they work in any scene.
        // The flag answered is read back from the bridge after the call has returned.
        callFromHostThread([v = *b] { XBridge::setVideoIsReady(v); });
        out["ready"] = XBridge::isVideoADReay();
    }, true);
    d.add("video-finished", "video-finished", [](const CommandLine&, Json&) {
        callFromHostThread([] { XBridge::onVideoADFinished(); });
    }, true);
    d.add("screen-ad-finished", "screen-ad-finished", [](const CommandLine&, Json&) {
        // Only the callback runs on the other thread; the frame that follows the command is
        // stepped on the driver's own.
        callFromHostThread([] { XBridge::onScreenADFinished(); });
    }, true);
}

}  // namespace glim::driver
