// The finished play state, the closing-scene buttons and the timer that shows them.
#include "game/episodes/shared/ClosingButtons.h"

#include <string>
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

void showClosingButtonsLater(MainScene& episode, eng::Node* root, std::initializer_list<const char*> extra) {
    if (!root) return;
    bindClosingButtons(root);
    std::vector<std::string> names = {"btn_review", "btn_moregame"};
    names.insert(names.end(), extra.begin(), extra.end());
    // The timer holds no node: a node released from a timer's callback would unschedule from inside the
    // scheduler. The root is only compared with the tree the room view shows when the timer fires.
    MainScene* layer = &episode;
    const eng::Node* closing = root;
    episode.scheduleOnce([layer, closing, names](float) {
        eng::Node* rooms = layer->getRoomNode();
        if (!rooms) return;
        for (eng::Node* shown : rooms->getChildren()) {
            if (shown != closing) continue;
            for (const std::string& name : names)
                if (eng::Node* n = shown->findByName(name)) n->setVisible(true);
        }
    }, 1.0f, "s05_show_btn_review");
}

}  // namespace episodes
