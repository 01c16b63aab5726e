// Scene texts set from the localized table.
#include "game/episodes/shared/SceneText.h"

#include "engine/ui/Text.h"
#include "game/data/LocalStringsManager.h"
#include "game/room/RoomSupport.h"

namespace episodes {

void showSceneText(eng::Node* root, const std::string& widget, const std::string& key) {
    if (auto* text = room::find<eng::Text>(root, widget)) text->setString(LocalStringsManager::getInstance()->getString(key));
}

}  // namespace episodes
