// ItemListCell: a table-view cell with a content node and a tap callback.
#include "game/room/ItemListCell.h"

ItemListCell* ItemListCell::create() {
    auto* c = new ItemListCell();
    return eng::autoreleased(c, c->init());
}

eng::Node* ItemListCell::makeEmptyCopy() const { return ItemListCell::create(); }

void ItemListCell::initWithNode(eng::Node* node) {
    if (rootNode_) rootNode_->removeFromParent();
    rootNode_ = node;
    if (node) addChild(node);
}
