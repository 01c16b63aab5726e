// MiniGameBlock: one picture block of Hanabi's sliding picture puzzle, a panel holding its piece of the
// picture, dragged by the player and swapped with the blocks it is dragged over.
//
//  - Cell names are two decimal digits, column then row, rows counted from the bottom ("21": column 2,
//    row 1). `blockName` is the cell the block belongs in, `placedName` the cell it occupies now, and
//    `originPos` the centre of that cell in the puzzle panel, where the block rests when not dragged.
//  - `gamePanel` is the puzzle panel (borrowed: the panel owns its blocks).
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/ui/Panel.h"

class MiniGameBlock : public eng::Panel {
public:
    // A block of 265 x 265 shown at 250 x 250, centred on `position`, with the picture
    // "img/items/puzzle_a_<name>.png" (an atlas frame); null when the panel cannot be made.
    static MiniGameBlock* createBlock(eng::Vec2 position, const std::string& name, eng::Panel* gamePanel);
    const char* typeName() const override { return "MiniGameBlock"; }

    virtual eng::Vec2 getOriginPos() const { return originPos_; }
    virtual void setOriginPos(eng::Vec2 v) { originPos_ = v; }
    virtual const std::string& getBlockName() const { return blockName_; }
    virtual void setBlockName(const std::string& v) { blockName_ = v; }
    virtual const std::string& getPlacedName() const { return placedName_; }
    virtual void setPlacedName(const std::string& v) { placedName_ = v; }
    virtual eng::Panel* getGamePanel() const { return gamePanel_; }
    virtual void setGamePanel(eng::Panel* v) { gamePanel_ = v; }

protected:
    MiniGameBlock() = default;
    eng::Node* makeEmptyCopy() const override;
    void copyFrom(const eng::Node& other) override;

private:
    static MiniGameBlock* make();

    eng::Vec2 originPos_;
    std::string blockName_, placedName_;
    eng::Panel* gamePanel_ = nullptr;
};
