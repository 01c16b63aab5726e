// Hanabi: the fireworks-festival episode. Its static data (with a hint order of its own) comes from
// content/Hanabi/, embedded by the build. It sets the scene text of "s00", binds the closing scene "s21",
// and has two mini-games of its own: the fish colouring game "s06_p03_game" (HanabiFishGame.cpp, with
// FishBlock) and the sliding picture puzzle "s09_p01_game" (HanabiPicturePuzzle.cpp, with MiniGameBlock).
#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "game/episodes/hanabi/FishBlock.h"
#include "game/episodes/hanabi/MiniGameBlock.h"
#include "game/room/MainScene.h"

class Hanabi : public MainScene {
public:
    static eng::Scene* createScene();
    const char* typeName() const override { return "Hanabi"; }

    void setupStaticVars() override;
    void dealClickAbledNodes(eng::Node* root, const std::string& sceneName) override;
    eng::Node* changeScene(const std::string& name) override;
    eng::Node* popNode(const std::string& name) override;
    eng::Node* initMiniGame(const std::string& name) override;

    virtual int getS03Index() const { return s03Index_; }
    virtual void setS03Index(int v) { s03Index_ = v; }
    // The fish kind of the group selected in the fish game, -1 when none is.
    virtual int getFishSelectedType() const { return fishSelectedType_; }
    virtual void setFishSelectedType(int v) { fishSelectedType_ = v; }
    // The moves left in the fish game. Setting it also redraws the eight move dots of "life_panel".
    virtual int getFishGameClickTime() const { return fishGameClickTime_; }
    virtual void setFishGameClickTime(int moves);
    // The selected group in the order the flood fill found it, and every fish of the board in the order
    // they were made. Both keep the fish of the latest board alive until the next board replaces them.
    virtual const eng::ObjectList<FishBlock>& getSelectedFish() const { return selectedFish_; }
    virtual void setSelectedFish(const eng::ObjectList<FishBlock>& v) { selectedFish_ = v; }
    virtual const eng::ObjectList<FishBlock>& getAllFish() const { return allFish_; }
    virtual void setAllFish(const eng::ObjectList<FishBlock>& v) { allFish_ = v; }

    // Builds a fresh fish board with 8 moves in the "game_panel" below `container`.
    void fish_game(eng::Panel* container, eng::Node* root, const std::string& name);
    // Adds to the selected group every neighbour of `fish` of that kind that is not selected yet.
    void findNeighborFish(FishBlock* fish, int kind);

    // The fish board: rows bottom up, columns left to right; a kind 1 to 5, or -1 for no fish.
    static constexpr int kFishRows = 7;
    static constexpr int kFishColumns = 13;
    static const int kFishBoard[kFishRows][kFishColumns];
    static constexpr int kFishMoves = 8;
    static constexpr int kFishWinningKind = 3;
    // Two fish touch on the honeycomb: cells one row and one column apart, or two columns apart in one
    // row. A fish touches itself.
    static bool fishTouch(const FishBlock* a, const FishBlock* b);

private:
    void openFishGame(eng::Node* root, const std::string& name);
    void tapFish(FishBlock* fish, eng::Panel* container, eng::Node* root, const std::string& name);
    void openPicturePuzzle(eng::Node* root, const std::string& name);
    // `solved` belongs to one opening: once the picture is whole, its blocks stay where they are.
    void dragBlock(MiniGameBlock* block, eng::TouchPhase phase, eng::Node* root, const std::string& name,
                   const std::shared_ptr<bool>& solved);

    int s03Index_ = -1;
    int fishSelectedType_ = -1;
    int fishGameClickTime_ = 0;
    eng::ObjectList<FishBlock> selectedFish_, allFish_;
};
