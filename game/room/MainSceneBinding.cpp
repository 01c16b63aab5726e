// MainScene: giving a freshly loaded tree its behaviour (stored visibility, code lock, click panels,
// looping animations, the native advertisement place).
#include "engine/timeline/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/bridge/XBridge.h"
#include "game/data/JSONNode.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"

// Connects a loaded scene tree to its behaviour. dealClickAbledNodes applies the visibility stored
// under the scene's name, then sets up the code lock, the click panels, the looping animations and
// the advertisement place; a part whose node is not found is skipped. A tap on a click panel's
// child reads that child's custom data as a script and passes it to dealPanelJSON, together with
// the root, the scene name and the tapped widget.
void MainScene::bindClickPanel(eng::Node* root, const std::string& sceneName, const char* panelName) {
    auto* panel = room::child<eng::Panel>(root, panelName);
    if (!panel) return;
    panel->setTouchEnabled(true);
    // Retained snapshot: binding runs no user code, but the list must not change under the loop anyway.
    std::vector<eng::Retained<eng::Node>> kids(panel->getChildren().begin(), panel->getChildren().end());
    for (auto& k : kids) {
        auto* w = dynamic_cast<eng::Widget*>(k.get());
        if (!w) continue;
        w->setTouchEnabled(true);
        // Borrowed root: the handler lives inside the tree it refers to.
        w->setTouchListener([this, root, sceneName](eng::Widget* sender, eng::TouchPhase phase) {
            if (phase != eng::TouchPhase::Ended || animating_) return;
            // Parsed anew for each tap, because dealPanelJSON removes keys such as "anim" and
            // "hide" from the tree it is given.
            eng::Retained<JSONNode> script(JSONNode::parse(sender->getCustomData()));
            dealPanelJSON(script, root, sceneName, sender);
        });
    }
}

void MainScene::dealClickAbledNodes(eng::Node* root, const std::string& sceneName) {
    if (!root) return;
    if (sceneName == "UI_End") {
        if (auto* review = room::find<eng::Button>(root, "btn_review"))
            room::onTap(review, [](eng::Widget*) { XBridge::showReview(); });
        if (auto* more = room::find<eng::Button>(root, "btn_moregame"))
            room::onTap(more, [](eng::Widget*) { XBridge::showMoreGame(); });
    }

    if (storedSceneInfos_) {
        if (JSONNode* entry = storedSceneInfos_->objectForKey(sceneName, false)) {
            const std::size_t n = entry->size();
            for (std::size_t i = 0; i < n; ++i) {
                JSONNode* state = entry->objectAt(static_cast<unsigned>(i), false);
                if (!state) continue;
                // A stored state whose node is not in this tree is passed over, and a node without
                // a stored state keeps the visibility it was loaded with.
                if (eng::Node* node = root->findByName(state->getName())) node->setVisible(state->as_bool());
            }
        }
    }

    if (auto* lock = room::find<eng::Widget>(root, "code_panel")) setUpCodeLock(lock, root, sceneName);

    bindClickPanel(root, sceneName, "click_panel");
    bindClickPanel(root, sceneName, "click_panel2");

    if (auto* anims = room::find<eng::Widget>(root, "anim_nodes")) {
        std::vector<eng::Retained<eng::Node>> kids(anims->getChildren().begin(), anims->getChildren().end());
        for (auto& k : kids) {
            // The custom data is the file name without its extension, so "lamp" loads "lamp.csb";
            // a child whose timeline does not load stays still.
            if (eng::Timeline* t = room::loadTimeline(k->getCustomData() + ".csb")) {
                t->playFromFrame(0, true);
                k->runAction(t);
            }
        }
    }

    if (auto* adPanel = room::find<eng::Panel>(root, "native_ad_panel")) room::showNativeAdOver(adPanel);
}
