// MainScene: the bag, the selected item, and the item bar fed as a table view.
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "game/data/JSONNode.h"
#include "game/room/ItemListCell.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"

namespace {
// Backs the item bar with the bag, a list of item names, and decides what a tap on a box does. The
// table view asks for the cell count, size and contents; cellAt leaves a callback in each cell,
// cellTouched runs it, and for a filled box that leads to onItemTapped. There the tap previews,
// combines or selects, depending on usingItemName_, which cellAt also reads to pick the box
// picture.
constexpr std::size_t kMinimumBoxes = 4;
constexpr float kBoxSize = 84;
const char* const kNormalBox = "img/ui/itembox_bg2@2x.png";
const char* const kSelectedBox = "img/ui/itembox_bg1@2x.png";
}  // namespace

void MainScene::getItem(const std::string& name, bool showPreview) {
    room::playEffect("itemget.mp3");
    if (bagItems_) bagItems_->push(JSONNode::node(true, name));
    if (itemSettings_) {
        if (JSONNode* entry = itemSettings_->objectForKey(name, false)) {
            // The item's own setting overrides the caller's argument, and it is inverted: true
            // suppresses the preview, false shows it even if the caller passed false.
            if (JSONNode* noPreview = entry->objectForKey("getshowpreview", false)) showPreview = !noPreview->as_bool();
        }
    }
    if (showPreview) showPreviewPanel(name);
    saveItemInfosToFile();
}

void MainScene::useItem(const std::string& name) {
    setUsingItemName(name);
    if (!tableView_ || !bagItems_) return;
    const std::size_t n = bagItems_->size();
    // Refreshes the whole bag, not just the new choice, because the box selected before must lose
    // its highlight too.
    for (std::size_t i = 0; i < n; ++i) tableView_->updateCellAtIndex(i);
}

void MainScene::deleteItem(const std::string& name) {
    if (bagItems_) bagItems_->pop(std::string_view(name));
    // A deleted item must not stay selected, or the next tap would still be tested for combining
    // with it.
    if (usingItemName_ == name) setUsingItemName("");
    saveItemInfosToFile();
}

std::size_t MainScene::numberOfCells(eng::TableView*) {
    const std::size_t bag = bagItems_ ? bagItems_->size() : 0;
    // Two items still give four boxes, two of them empty; seven items give seven.
    return std::max(kMinimumBoxes, bag);
}

eng::Size MainScene::cellSizeAt(eng::TableView*, std::size_t) { return {kBoxSize, kBoxSize}; }

eng::TableViewCell* MainScene::cellAt(eng::TableView* table, std::size_t idx) {
    auto* cell = dynamic_cast<ItemListCell*>(table->dequeueCell());
    if (!cell) {
        cell = ItemListCell::create();
        if (reuseListCell_) cell->initWithNode(reuseListCell_->clone());
    }
    eng::Node* content = cell->getRootNode();
    auto* box = room::find<eng::ImageView>(content, "bg");
    auto* item = room::find<eng::ImageView>(content, "item");
    // A dequeued cell still carries the picture, item and callback of its former index, so all
    // three are reset before the bag is consulted.
    if (box) box->loadTexture(kNormalBox, eng::PictureOrigin::Frame);
    if (item) item->setVisible(false);
    cell->setCallBack([] {});
    if (bagItems_ && idx < bagItems_->size()) {
        JSONNode* entry = bagItems_->objectAt(static_cast<unsigned>(idx), false);
        const std::string name = entry ? entry->as_string() : std::string();
        if (box && name == usingItemName_) box->loadTexture(kSelectedBox, eng::PictureOrigin::Frame);
        if (item) {
            item->setVisible(true);
            item->loadTexture("img/items/" + name, eng::PictureOrigin::Frame);
        }
        cell->setCallBack([this, name, idx] { onItemTapped(name, idx); });
    }
    return cell;
}

void MainScene::cellTouched(eng::TableView*, eng::TableViewCell* cell) {
    auto* itemCell = dynamic_cast<ItemListCell*>(cell);
    if (!itemCell) return;
    // The tap can refresh this very cell and replace its callback; running a copy keeps the
    // captured name alive until the call returns.
    ItemListCell::CallBack fn = itemCell->getCallBack();
    if (fn) fn();
}

void MainScene::tableScrolled(eng::TableView*) {}

void MainScene::onItemTapped(const std::string& name, std::size_t index) {
    if (animating_) return;
    if (tipsText_) tipsText_->setString("");
    JSONNode* settings = itemSettings_ ? itemSettings_->objectForKey(name, false) : nullptr;
    if (settings && room::has(settings, "tip")) showTips(room::firstString(settings, "tip"));
    // A copy, because the calls below can change usingItemName_.
    const std::string selected = usingItemName_;
    if (name == selected) {
        showPreviewPanel(selected);
        return;
    }
    JSONNode* selectedSettings = itemSettings_ ? itemSettings_->objectForKey(selected, false) : nullptr;
    // Only the selected item's first partner counts; an empty "combine" never matches, and an entry
    // without a product ("combineItem") does not combine (no shipped entry is like that).
    if (selectedSettings && room::has(selectedSettings, "combineItem")) {
        // Only the selected item's settings are searched. If A lists B but B does not list A,
        // selecting A and tapping B combines them, while the reverse order just selects A.
        JSONNode* combine = selectedSettings->objectForKey("combine", false);
        if (combine && combine->size() > 0 && room::firstString(selectedSettings, "combine") == name) {
            combineItems(selected, name);
            return;
        }
    }
    useItem(name);
    if (tableView_) tableView_->updateCellAtIndex(index);
}
