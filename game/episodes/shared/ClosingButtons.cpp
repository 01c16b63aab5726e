// The finished play state, the closing-scene buttons and the timer that shows them.
#include "game/episodes/shared/ClosingButtons.h"

#include <vector>

#include "engine/services/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/bridge/XBridge.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"
#include "game/room/SaveKeys.h"

namespace episodes {

void markFinished(const MainScene& episode) {
    room::store().setInt(episode.saveKey(savekey::kGameState), 4);
    room::store().flush();
}

void bindClosingButtons(eng::Node* root) {
    if (auto* review = room::find<eng::Button>(root, "btn_review"))
        room::onTap(review, [](eng::Widget*) { XBridge::showReview(); });
    if (auto* more = room::find<eng::Button>(root, "btn_moregame"))
        room::onTap(more, [](eng::Widget*) { XBridge::showMoreGame(); });
}

void showClosingButtonsLater(eng::Node* layer, eng::Node* root, std::initializer_list<const char*> extra) {
    if (!layer || !root) return;
    bindClosingButtons(root);
    // Held, not borrowed: the player may leave the scene within the second, and the timer lives on the
    // layer, not in the scene's tree.
    std::vector<eng::Retained<eng::Node>> shown;
    for (const char* name : {"btn_review", "btn_moregame"})
        if (eng::Node* n = root->findByName(name)) shown.emplace_back(n);
    for (const char* name : extra)
        if (eng::Node* n = root->findByName(name)) shown.emplace_back(n);
    layer->scheduleOnce([shown](float) {
        for (const auto& n : shown) n->setVisible(true);
    }, 1.0f, "s05_show_btn_review");
}

}  // namespace episodes
