// MainScene: rooms and close-ups, with the looping and one-shot timeline conventions of scene names.
#include <string>

#include "engine/render/Texture.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/KeyValueStore.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "game/bridge/XBridge.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"
#include "game/room/SaveKeys.h"

namespace {

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
bool loops(const std::string& name) { return contains(name, "_loopAction") || contains(name, "_LoopAction"); }
bool playsOnce(const std::string& name) { return contains(name, "_onceAction") || contains(name, "_OnceAction"); }

// The file name is formed in a 256-byte buffer on the platforms the game shipped on; a longer scene name
// cannot name a file there, so it loads nothing here either.
constexpr std::size_t kMaxSceneName = 251;

eng::Node* loadNamed(const std::string& name) {
    if (name.size() > kMaxSceneName) {
        room::noteSceneLoadFailure(name.substr(0, 40) + "...: a scene name may have at most " +
                                   std::to_string(kMaxSceneName) + " bytes");
        return nullptr;
    }
    return room::loadScene(name + ".csb");
}

void runTimeline(eng::Node* node, const std::string& name, bool loop) {
    if (eng::Timeline* t = room::loadTimeline(name + ".csb")) {
        t->playFromFrame(0, loop);
        node->runAction(t);
    }
}

}  // namespace

eng::Node* MainScene::changeScene(const std::string& name) {
    XBridge::hideNativeAD();
    eng::Node* node = loadNamed(name);
    if (!node || !roomNode_) return nullptr;
    node->setContentSize(roomNode_->getContentSize());
    roomNode_->removeAllChildren();
    roomNode_->addChild(node);
    // The room left behind gives its pictures back after the new one's first frame (what both show stays).
    eng::Texture::releaseUndrawnAfterNextFrame();
    noteOpenScene(node, name);
    if (loops(name)) runTimeline(node, name, true);
    dealClickAbledNodes(node, name);
    room::store().setString(saveKey(savekey::kCurrentScene), name);
    room::store().flush();
    room::playEffect("leftright.mp3");
    return node;
}

eng::Node* MainScene::popNode(const std::string& name) {
    eng::Node* node = openCloseUp(name);
    if (!node) return nullptr;
    if (name == "action_s_14_window") runTimeline(node, name, true);
    return playCloseUp(node, name);
}

eng::Node* MainScene::openCloseUp(const std::string& name) {
    XBridge::hideNativeAD();
    eng::Node* node = loadNamed(name);
    if (!node || !roomNode_) return nullptr;
    node->setContentSize(roomNode_->getContentSize());
    roomNode_->addChild(node);
    noteOpenScene(node, name);

    if (auto* bg = room::find<eng::ImageView>(node, "scene_bg")) bg->setTouchEnabled(true);
    if (auto* veil = room::find<eng::Panel>(node, "black_bg")) {
        veil->setTouchEnabled(true);
        veil->setColor(eng::Color::white());
        veil->setBackgroundColor(eng::Color::black());
        veil->setOpacity(178);
    }
    if (auto* close = room::find<eng::Button>(node, "btn_close")) {
        // Borrowed: the button lives inside the close-up, so the close-up exists whenever it is tapped
        // (holding it here would make the close-up keep itself alive).
        eng::Node* popup = node;
        room::onTap(close, [this, popup](eng::Widget*) {
            eng::AudioEngine::active()->setMusicVolume(1.0f);
            room::playEffect("leftright.mp3");
            if (itemPoping_) setItemPoping(false);
            room::closeView(popup);
        });
    }
    return node;
}

eng::Node* MainScene::playCloseUp(eng::Node* node, const std::string& name, const CloseUpAnimation& extra) {
    if (loops(name)) runTimeline(node, name, true);
    if (!playsOnce(name)) {
        dealClickAbledNodes(node, name);
        return node;
    }
    if (eng::Timeline* t = room::loadTimeline(name + ".csb")) {
        t->playFromFrame(0, false);
        if (extra.starting) extra.starting(*t);
        // The callback reaches the close-up through the timeline's target instead of holding it, so a
        // close-up closed before its animation ends is not kept alive or bound.
        t->setLastFrameCallback([this, t, name, ended = extra.ended] {
            eng::Node* target = t->getTarget();
            t->clearLastFrameCallback();
            if (ended) ended();
            if (target) dealClickAbledNodes(target, name);
        });
        node->runAction(t);
    } else {
        dealClickAbledNodes(node, name);
    }
    return node;
}

void MainScene::noteOpenScene(eng::Node* root, const std::string& name) {
    // Forget trees that have left the room view; a reused address then cannot be mistaken for them.
    std::erase_if(openScenes_, [this, root](const auto& e) {
        if (e.first == root) return true;
        for (eng::Node* c : roomNode_->getChildren())
            if (c == e.first) return false;
        return true;
    });
    openScenes_.emplace_back(root, name);
}

std::pair<eng::Node*, std::string> MainScene::topmostScene() const {
    if (!roomNode_) return {nullptr, ""};
    const auto& kids = roomNode_->getChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        for (const auto& e : openScenes_)
            if (e.first == *it) return {*it, e.second};
    return {kids.empty() ? nullptr : kids.back(), ""};
}

std::vector<std::pair<eng::Node*, std::string>> MainScene::openTrees() const {
    std::vector<std::pair<eng::Node*, std::string>> out;
    if (!roomNode_) return out;
    for (eng::Node* c : roomNode_->getChildren()) {
        std::string name;
        for (const auto& e : openScenes_)
            if (e.first == c) name = e.second;
        out.emplace_back(c, name);
    }
    return out;
}

std::string MainScene::currentRoomName() const {
    if (!roomNode_ || roomNode_->getChildren().empty()) return "";
    const eng::Node* bottom = roomNode_->getChildren().front();
    for (const auto& e : openScenes_)
        if (e.first == bottom) return e.second;
    return "";
}
