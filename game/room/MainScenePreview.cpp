// MainScene: an item's large picture or close-up, and the combination of two items into a third.
#include "engine/resources/FrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "game/data/JSONNode.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"

void MainScene::showPreviewPanel(const std::string& name) {
    JSONNode* settings = itemSettings_ ? itemSettings_->objectForKey(name, false) : nullptr;
    if (settings) {
        if (JSONNode* pop = settings->objectForKey("pop", false)) {
            if (pop->size() > 0 && !itemPoping_) {
                setItemPoping(true);
                popNode(room::firstString(settings, "pop"));
            }
            return;
        }
    }
    std::string preview = name;
    const auto at = preview.find("_i.png");
    if (at == std::string::npos) return;  // every shipped item name has the ending
    preview.replace(at, 6, "_p.png");
    const std::string frame = "img/items/" + preview;
    if (!eng::FrameCache::instance().hasFrame(frame)) return;
    auto* image = room::find<eng::ImageView>(previewPanel_, "preview_img");
    if (!image) return;
    image->setContentSize({0, 0});
    image->loadTexture(frame, eng::PictureOrigin::Frame);
    previewPanel_->setVisible(true);
}

void MainScene::combineItems(const std::string& selected, const std::string& tapped) {
    JSONNode* settings = itemSettings_->objectForKey(selected, false);
    // The settings node belongs to the tree, which deleteItem does not touch; keep it anyway for clarity.
    eng::Retained<JSONNode> keep(settings);
    const std::string product = room::firstString(settings, "combineItem");
    deleteItem(tapped);
    deleteItem(selected);
    if (previewPanel_ && previewPanel_->isVisible()) previewPanel_->setVisible(false);
    useItem(product);
    if (JSONNode* hints = settings->objectForKey("hints", false)) retireHintKeys(hints);
    getItem(product, true);
}
