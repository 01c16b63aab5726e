// FishBlock: a fish of the colouring game and its two looks.
#include "game/episodes/hanabi/FishBlock.h"

FishBlock* FishBlock::create() {
    auto* f = new FishBlock();
    return eng::autoreleased(f, f->init());
}

std::string FishBlock::pictureName(int kind, bool selected) {
    return "img/game_fish_" + std::to_string(kind - 1) + "_" + (selected ? "0" : "1") + ".png";
}

void FishBlock::changeState(bool selected) {
    setState(selected);
    setBackgroundImage(pictureName(kind, selected), eng::PictureOrigin::Frame);
}

eng::Node* FishBlock::makeEmptyCopy() const { return FishBlock::create(); }

void FishBlock::copyFrom(const eng::Node& other) {
    eng::Panel::copyFrom(other);
    if (auto* f = dynamic_cast<const FishBlock*>(&other)) {
        pos_ = f->pos_;
        state_ = f->state_;
        kind = f->kind;
        // A copy lies on no board until it is added to one.
        gamePanel_ = nullptr;
    }
}
