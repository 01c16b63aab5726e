// MainScene: the node-script interpreter. One run takes the keys in a fixed order; an "anim" animation
// and fades end the run early and run the rest of the script again when they are over; `animating` holds
// other scripts back meanwhile.
#include <string>

#include "engine/base/WarningLog.h"
#include "engine/resources/SceneReader.h"
#include "engine/scene/Stage.h"
#include "engine/scene/actions/Actions.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/KeyValueStore.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Text.h"
#include "game/bridge/XBridge.h"
#include "game/data/JSONNode.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"
#include "game/room/SaveKeys.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
// Names the watch over each held animation (main thread only).
unsigned animGuardCount = 0;

void playSounds(JSONNode* script, const char* key) {
    JSONNode* list = script->objectForKey(key, false);
    if (!list || !room::soundEnabled()) return;
    const std::size_t n = list->size();
    for (std::size_t i = 0; i < n; ++i)
        if (JSONNode* s = list->objectAt(static_cast<unsigned>(i), false)) room::playEffect(s->as_string());
}

std::vector<std::string> strings(JSONNode* script, const std::string& key) {
    std::vector<std::string> out;
    JSONNode* list = script->objectForKey(key, false);
    if (!list) return out;
    const std::size_t n = list->size();
    for (std::size_t i = 0; i < n; ++i)
        if (JSONNode* s = list->objectAt(static_cast<unsigned>(i), false)) out.push_back(s->as_string());
    return out;
}

}  // namespace

// Chooses the timeline and the node for "anim" / "miss_anim" and starts animation `anim` on it: a named
// node with the timeline of the scene file of the same name, or the root with the current scene's
// timeline. False, with a warning that names the scene, the node and the animation, when the node is not
// under the root, there is no such timeline or it has no animation of that name: a typo in the content
// must show up in the log rather than as a puzzle that silently does nothing.
static bool startAnimation(JSONNode* script, const char* nodeKey, const std::string& anim, eng::Node* root,
                           const std::string& sceneName, eng::Node*& node, eng::Timeline*& timeline) {
    std::string nodeName, file;
    if (room::has(script, nodeKey)) {
        nodeName = room::firstString(script, nodeKey);
        node = root ? root->findByName(nodeName) : nullptr;
        file = nodeName + ".csb";
    } else {
        node = root;
        nodeName = root ? root->getName() : std::string();
        file = sceneName + ".csb";
    }
    std::string why;
    timeline = node ? room::loadTimeline(file) : nullptr;
    if (!node) why = "there is no such node";
    else if (!timeline) why = eng::SceneReader::instance().lastError().describe();
    else if (!timeline->play(anim, false)) why = file + " has no animation of that name";
    if (why.empty()) return true;
    eng::WarningLog::warn("scene \"" + sceneName + "\", node \"" + nodeName + "\": cannot play animation \"" + anim +
                          "\": " + why);
    return false;
}

void MainScene::runOtherScenePair(JSONNode* script, const std::string& nodesKey, const std::string& sceneKey,
                                  bool visible) {
    if (!room::has(script, nodesKey.c_str()) || !room::has(script, sceneKey.c_str())) return;
    const std::string target = room::firstString(script, sceneKey.c_str());
    for (const std::string& name : strings(script, nodesKey)) {
        if (eng::Node* n = findByName(name)) n->setVisible(visible);
        storeNodeStatusToFile(target, name, visible);
    }
}

void MainScene::dealPanelJSON(JSONNode* script, eng::Node* root, const std::string& sceneName, eng::Object* sender) {
    if (!script) return;
    eng::Retained<JSONNode> keep(script);  // nested runs may drop the caller's last reference
    eng::Retained<eng::Node> keepRoot(root);
    eng::Retained<eng::Object> keepSender(sender);

    // 1. Tip.
    if (tipsText_) tipsText_->setString("");
    if (room::has(script, "tip")) showTips(room::firstString(script, "tip"));

    // 2. Requirements.
    JSONNode* required = script->objectForKey("required", false);
    if (required && required->size() > 0) {
        bool all = true, any = false;
        const std::size_t n = required->size();
        for (std::size_t i = 0; i < n; ++i) {
            JSONNode* e = required->objectAt(static_cast<unsigned>(i), false);
            if (e && satisfied(e->as_string())) any = true;
            else all = false;
        }
        const bool goOnAnyway = room::flag(script, "success_one_can_go");
        if (!all) {
            if (any) {
                if (!goOnAnyway) return;
            } else {
                playSounds(script, "miss_effect");
                if (room::has(script, "miss_anim")) {
                    playSounds(script, "miss_anim_effect");
                    eng::Node* node = nullptr;
                    eng::Timeline* t = nullptr;
                    if (startAnimation(script, "miss_anim_node", room::firstString(script, "miss_anim"), root,
                                       sceneName, node, t)) {
                        t->setLastFrameCallback([t, node] { node->stopAction(t); });
                        node->runAction(t);
                    }
                    return;
                }
                if (!goOnAnyway) return;
            }
        }
    }

    // 3. Animation: the rest of the script runs at the animation's last frame. Without a node, timeline or
    // animation to play, the rest runs at once (it holds what the tap is for: the items, the next room).
    eng::Node* node = nullptr;
    eng::Timeline* t = nullptr;
    bool animated = false;
    if (room::has(script, "anim")) {
        playSounds(script, "anim_effect");
        const std::string anim = room::firstString(script, "anim");
        script->pop(std::string_view("anim"));
        animated = startAnimation(script, "anim_node", anim, root, sceneName, node, t);
    }
    if (animated) {
        const std::string rest = script->str();
        // The continuation keeps the root and the sender alive until it has run; the timeline stops
        // itself at its last frame so that taps do not pile idle timelines onto the node.
        eng::Retained<eng::Node> rootRef(root);
        eng::Retained<eng::Object> senderRef(sender);
        eng::Node* animNode = node;
        // A timeline stopped before its last frame never calls back; the rest of the script is then
        // dropped with the tree it belonged to, and the guard lets taps through again.
        const std::string guardKey = holdAnimating(t);
        t->setLastFrameCallback([this, t, animNode, rest, rootRef, sceneName, senderRef, guardKey] {
            releaseAnimating(guardKey);
            eng::Retained<eng::Timeline> self(t);
            t->clearLastFrameCallback();
            animNode->stopAction(t);
            eng::Retained<JSONNode> again(JSONNode::parse(rest));
            dealPanelJSON(again, rootRef, sceneName, senderRef);
        });
        node->runAction(t);
        return;
    }

    // 4. and 5. Hide and show, with fades one after another.
    float delay = 0;
    const bool fadeOut = room::flag(script, "fadeout");
    for (const std::string& name : strings(script, "hide")) {
        if (eng::Node* n = root ? root->findByName(name) : nullptr) {
            if (fadeOut) {
                n->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeOut::create(kFadeSeconds),
                                                    eng::Hide::create()}));
                delay += kFadeSeconds;
            } else {
                n->setVisible(false);
            }
        }
        storeNodeStatusToFile(sceneName, name, false);
    }
    script->pop(std::string_view("hide"));
    const bool fadeIn = room::flag(script, "fadein");
    for (const std::string& name : strings(script, "node")) {
        if (eng::Node* n = root ? root->findByName(name) : nullptr) {
            if (fadeIn) {
                n->setVisible(true);
                n->setOpacity(0);
                n->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeIn::create(kFadeSeconds),
                                                    eng::Show::create()}));
                delay += kFadeSeconds;
            } else {
                n->setVisible(true);
            }
        }
        storeNodeStatusToFile(sceneName, name, true);
    }
    script->pop(std::string_view("node"));

    // 6. Wait for the fades.
    if (delay > 0) {
        setAnimating(true);
        const std::string rest = script->str();
        eng::Retained<eng::Node> rootRef(root);
        eng::Retained<eng::Object> senderRef(sender);
        runAction(eng::Sequence::create(
            {eng::DelayTime::create(delay), eng::CallFunc::create([this, rest, rootRef, sceneName, senderRef] {
                 setAnimating(false);
                 eng::Retained<JSONNode> again(JSONNode::parse(rest));
                 dealPanelJSON(again, rootRef, sceneName, senderRef);
             })}));
        return;
    }

    // 7. Review.
    if (room::has(script, "review")) XBridge::showReview();

    // 8. Use items up.
    for (const std::string& name : strings(script, "useitem")) {
        deleteItem(name);
        deleteRequire(name);
    }

    // 9. Requirements gained.
    for (const std::string& name : strings(script, "params")) getRequire(name);

    // 10. "dis": the tapped node disappears (ignored without a tapped node).
    if (room::flag(script, "dis")) {
        if (auto* node = dynamic_cast<eng::Node*>(sender)) {
            node->setVisible(false);
            storeNodeStatusToFile(sceneName, node->getName(), false);
        }
    }

    // 11. Other scenes, literal pairs.
    for (const char* suffix : {"", "2", "3", "4", "5"}) {
        runOtherScenePair(script, std::string("hideNodeInScene") + suffix, std::string("hideInScene") + suffix, false);
        runOtherScenePair(script, std::string("showNodeInScene") + suffix, std::string("showInScene") + suffix, true);
    }
    // 12. Other scenes, numbered pairs: show first, then hide.
    for (int n = 6; n <= 12; ++n) {
        const std::string s = std::to_string(n);
        runOtherScenePair(script, "showNodeInScene" + s, "showInScene" + s, true);
        runOtherScenePair(script, "hideNodeInScene" + s, "hideInScene" + s, false);
    }

    // 13. to 15. Room, mini-game, close-up.
    if (JSONNode* sceneList = script->objectForKey("scene", false)) {
        if (sceneList->size() > 0 && !animating_) changeScene(room::firstString(script, "scene"));
    }
    if (room::has(script, "minigame")) initMiniGame(room::firstString(script, "minigame"));
    if (JSONNode* pop = script->objectForKey("pop", false)) {
        if (pop->size() > 0) popNode(room::firstString(script, "pop"));
    }

    // 16. Hints retired.
    JSONNode* hintKeys = script->objectForKey("hints", false);
    if (!hintKeys) hintKeys = script->objectForKey("hint", false);
    if (hintKeys) retireHintKeys(hintKeys);

    // 17. Triggers.
    JSONNode* triggers = script->objectForKey("trigger", false);
    JSONNode* values = script->objectForKey("triggervalue", false);
    if (triggers && values) {
        for (std::size_t i = 0;; ++i) {
            if (i == triggers->size()) {
                if (JSONNode* cb = script->objectForKey("triggercallback", false)) dealPanelJSON(cb, root, sceneName, sender);
                break;
            }
            JSONNode* t = triggers->objectAt(static_cast<unsigned>(i), false);
            const int count = getTrigger(t ? t->as_string() : std::string());
            JSONNode* threshold = values->objectAt(static_cast<unsigned>(i), false);
            if (count < (threshold ? threshold->as_int() : 0)) break;
        }
    }

    // 18. Sounds.
    playSounds(script, "effect");

    // 19. Close the pop-up the script belongs to.
    if (room::flag(script, "closeroot") && root && !animating_) {
        if (itemPoping_) setItemPoping(false);
        room::closeView(root);
        XBridge::hideNativeAD();
    }

    // 20. Items.
    for (const std::string& name : strings(script, "item")) getItem(name, true);

    // 21. Multiple requirements, from 0 up to the first missing number.
    for (int n = 0;; ++n) {
        const std::string key = "multirequire" + std::to_string(n);
        if (!room::has(script, key.c_str())) break;
        if (satisfied(room::firstString(script, key.c_str()))) {
            if (JSONNode* cb = script->objectForKey(key + "_callback", false)) dealPanelJSON(cb, root, sceneName, sender);
        }
    }
}

void MainScene::retireHintKeys(JSONNode* keys) {
    const std::size_t n = keys->size();
    for (std::size_t i = 0; i < n; ++i) {
        JSONNode* k = keys->objectAt(static_cast<unsigned>(i), false);
        if (!k) break;
        const std::string key = k->as_string();
        if (key == currentHint_) setCurrentHint("");
        if (key == currentAnswer_) setCurrentAnswer("");
        if (hintOrder_) hintOrder_->pop(std::string_view(key));
        if (answerOrder_) answerOrder_->pop(std::string_view(key));
    }
    auto& kv = room::store();
    kv.setString(saveKey(savekey::kHintOrder), hintOrder_ ? hintOrder_->str() : std::string());
    kv.setString(saveKey(savekey::kAnswerOrder), answerOrder_ ? answerOrder_->str() : std::string());
    kv.setString(saveKey(savekey::kCurrentAnswer), currentAnswer_);
    kv.setString(saveKey(savekey::kCurrentHint), currentHint_);
    kv.flush();
}

std::string MainScene::holdAnimating(eng::Action* action, std::function<void()> cutShort) {
    const std::string key = "MainScene::animGuard" + std::to_string(++animGuardCount);
    eng::Retained<eng::Action> watched(action);
    // Checked from the next frame on: the action is handed to its node after this call.
    schedule(
        [this, watched, key, cutShort = std::move(cutShort)](float) {
            if (watched->getTarget()) return;
            const auto then = cutShort;  // unschedule destroys this callback
            unschedule(key);
            setAnimating(false);
            if (then) then();
        },
        0, key);
    setAnimating(true);
    return key;
}

void MainScene::releaseAnimating(const std::string& key) {
    unschedule(key);
    setAnimating(false);
}
