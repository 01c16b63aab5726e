// FishBlock: one fish of Hanabi's fish colouring game, a panel showing the fish's picture for its kind,
// bright while it belongs to the selected group.
//
//  - `pos` is the fish's cell on the board (column, row), `state` true while it is selected.
//  - `kind` (1 to 5) is the fish's colour; the game changes it when the player recolours a group.
//  - `gamePanel` is the board panel the fish lies on (borrowed: the board owns the fish).
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/ui/Panel.h"

class FishBlock : public eng::Panel {
public:
    static FishBlock* create();
    const char* typeName() const override { return "FishBlock"; }

    virtual eng::Vec2 getPos() const { return pos_; }
    virtual void setPos(eng::Vec2 v) { pos_ = v; }
    virtual bool getState() const { return state_; }
    virtual void setState(bool v) { state_ = v; }
    virtual eng::Panel* getGamePanel() const { return gamePanel_; }
    virtual void setGamePanel(eng::Panel* v) { gamePanel_ = v; }

    // Sets `state` and shows the kind's picture for it: "img/game_fish_<kind-1>_0.png" selected,
    // "..._1.png" not (atlas frames).
    void changeState(bool selected);
    // The picture of a fish of `kind` in that state.
    static std::string pictureName(int kind, bool selected);

    int kind = 1;

protected:
    FishBlock() = default;
    eng::Node* makeEmptyCopy() const override;
    void copyFrom(const eng::Node& other) override;

private:
    eng::Vec2 pos_;
    bool state_ = false;
    eng::Panel* gamePanel_ = nullptr;
};
