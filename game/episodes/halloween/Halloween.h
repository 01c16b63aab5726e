// Halloween: the haunted-mansion episode. Its static data comes from content/Halloween/, embedded by the
// build; its first room is the animated "s00_LoopAction". It binds the ending dialogue of "s00_p03_over"
// and the closing scene "s05", and adds three mini-games: the candles "s03_p05" (HalloweenCandles.cpp),
// the balance lock "s02_p05_lock" (HalloweenBalance.cpp) and the skull arrangement "s03_p07_game"
// (HalloweenSkulls.cpp).
#pragma once

#include "game/room/MainScene.h"

namespace eng {
class Panel;
class Widget;
}  // namespace eng

class Halloween : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "Halloween"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    eng::Node* popNode(const std::string& name) override;
    eng::Node* initMiniGame(const std::string& name) override;

    // ---- the skull arrangement: six slots, a digit each ("0", "1": a skull of that kind; "9": empty) --
    // The arrangement that follows from the skulls placed so far: the one already there in slot 0, then
    // the placed skulls in the order they were placed.
    std::string getSkullPWD(const std::string& name);
    // `arrangement` with its first empty slot taken by `text`; unchanged when no slot is empty.
    std::string replaceMoveGamePWD(const std::string& name, const std::string& arrangement, const std::string& text);
    // Rebuilds the six slots of the puzzle panel from the current arrangement.
    void redrawsMoveGame(eng::Panel* panel, const std::string& name);

    // The slot (0 to 5) of the skull picked up in the skull arrangement, -1 when none is.
    virtual int getMoveGameIndex() const { return moveGameIndex_; }
    virtual void setMoveGameIndex(int v) { moveGameIndex_ = v; }

    // The pan taps that open the balance lock, left pan 0 and right pan 1.
    static constexpr const char* kBalanceCode = "010011";
    // The skull arrangement that solves the puzzle.
    static constexpr const char* kSkullSolution = "019190";

private:
    void setUpCandles(eng::Node* root, const std::string& name);
    void lightCandles(eng::Node* root, const std::string& name, eng::Widget* sender);
    void setUpBalance(eng::Node* root, const std::string& name);
    void setUpSkulls(eng::Node* root, const std::string& name);
    void tapSkulls(eng::Panel* panel, eng::Node* root, const std::string& name);
    std::string currentArrangement(const std::string& name);

    int moveGameIndex_ = -1;
};
