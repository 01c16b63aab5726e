// MiniGameBlock: a picture block of the sliding puzzle.
#include "game/episodes/hanabi/MiniGameBlock.h"

#include "engine/ui/ImageView.h"

// Creates and copies the puzzle's picture blocks. A new block knows its home cell and its panel,
// but not its origin position or placed name: openPicturePuzzle sets both and adds the block to
// the board itself.
MiniGameBlock* MiniGameBlock::make() {
    auto* b = new MiniGameBlock();
    return eng::autoreleased(b, b->init());
}

MiniGameBlock* MiniGameBlock::createBlock(eng::Vec2 position, const std::string& name, eng::Panel* gamePanel) {
    MiniGameBlock* b = make();
    if (!b) return nullptr;
    b->setTouchEnabled(true);
    b->setBlockName(name);
    b->setAnchorPoint({0.5f, 0.5f});
    b->setContentSize({265, 265});
    // The pictures are drawn 265 across; blocks show 250 across, leaving a seam between neighbours.
    b->setScale(0.9433962f);
    b->setPosition(position);
    b->setGamePanel(gamePanel);
    auto* picture = eng::ImageView::create();
    if (picture) {
        picture->setAnchorPoint({0, 0});
        picture->loadTexture("img/items/puzzle_a_" + name + ".png", eng::PictureOrigin::Frame);
        b->addChild(picture);
    }
    return b;
}

eng::Node* MiniGameBlock::makeEmptyCopy() const { return make(); }

// The copy keeps its cells but no puzzle panel, a borrowed pointer to the board holding the
// original; dragBlock ignores the copy until setGamePanel gives it one.
void MiniGameBlock::copyFrom(const eng::Node& other) {
    eng::Panel::copyFrom(other);
    if (auto* b = dynamic_cast<const MiniGameBlock*>(&other)) {
        originPos_ = b->originPos_;
        blockName_ = b->blockName_;
        placedName_ = b->placedName_;
        gamePanel_ = nullptr;
    }
}
