// Hanabi: the fish colouring game "s06_p03_game". Tapping a fish selects its connected group of one kind
// for free; tapping a fish beside the group turns the whole group to that fish's kind and costs a move.
// Eight moves make a board; all 37 fish of kind 3 win it, running the board's script. Out of moves, or
// on the reset button, the board starts again.
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/data/JSONNode.h"
#include "game/episodes/hanabi/Hanabi.h"
#include "game/room/RoomSupport.h"

const int Hanabi::kFishBoard[kFishRows][kFishColumns] = {
    {-1, -1, -1, 1, -1, 4, -1, 2, -1, 1, -1, -1, -1},
    {-1, -1, 3, -1, 4, -1, 3, -1, 3, -1, 1, -1, -1},
    {-1, 5, -1, 3, -1, 1, -1, 4, -1, 4, -1, 2, -1},
    {5, -1, 4, -1, 3, -1, 5, -1, 1, -1, 2, -1, 2},
    {-1, 1, -1, 2, -1, 5, -1, 1, -1, 3, -1, 3, -1},
    {-1, -1, 3, -1, 1, -1, 3, -1, 3, -1, 2, -1, -1},
    {-1, -1, -1, 3, -1, 2, -1, 4, -1, 5, -1, -1, -1},
};

bool Hanabi::fishTouch(const FishBlock* a, const FishBlock* b) {
    const eng::Vec2 p = a->getPos(), q = b->getPos();
    const int d = static_cast<int>((p - q).length());
    return d < 2 || (d == 2 && p.y == q.y);
}

void Hanabi::openFishGame(eng::Node* root, const std::string& name) {
    auto* container = room::child<eng::Panel>(root, "fish_container");
    if (!container) return;
    container->setTouchEnabled(true);
    fish_game(container, root, name);
    // Borrowed: the container and the root are one tree with the button, and the handler lives in it.
    if (auto* reset = room::find<eng::Button>(container, "reset_btn"))
        room::onTap(reset, [this, container, root, name](eng::Widget*) { fish_game(container, root, name); });
}

void Hanabi::fish_game(eng::Panel* container, eng::Node* root, const std::string& name) {
    auto* board = room::find<eng::Panel>(container, "game_panel");
    if (board) {
        board->setTouchEnabled(true);
        board->removeAllChildren();
    }
    selectedFish_.clear();
    allFish_.clear();
    setFishSelectedType(-1);
    setFishGameClickTime(kFishMoves);
    if (!board) return;
    for (int r = 0; r < kFishRows; ++r) {
        for (int c = 0; c < kFishColumns; ++c) {
            const int kind = kFishBoard[r][c];
            if (kind < 0) continue;
            FishBlock* fish = FishBlock::create();
            if (!fish) continue;
            fish->setTouchEnabled(true);
            fish->setAnchorPoint({0, 0});
            fish->setContentSize({100, 115});
            fish->setPosition({50.0f * c, 87.0f * r});
            fish->setPos({static_cast<float>(c), static_cast<float>(r)});
            fish->kind = kind;
            fish->setGamePanel(board);
            fish->changeState(false);
            board->addChild(fish);
            allFish_.push(fish);
            // Borrowed: the fish holds its own handler; the container and the root hold the fish.
            room::onTap(fish, [this, fish, container, root, name](eng::Widget*) { tapFish(fish, container, root, name); });
        }
    }
}

void Hanabi::setFishGameClickTime(int moves) {
    fishGameClickTime_ = moves;
    auto* life = room::find<eng::Widget>(getRoomNode(), "life_panel");
    if (!life) return;
    life->removeAllChildren();
    for (int i = 0; i < kFishMoves; ++i) {
        eng::ImageView* dot = eng::ImageView::create();
        if (!dot) continue;
        dot->setAnchorPoint({0, 0.5f});
        dot->setPosition({15.0f + 50.0f * i, 25});
        dot->loadTexture(i < moves ? "img/game_fish_dot_1.png" : "img/game_fish_dot_0.png", eng::PictureOrigin::Frame);
        life->addChild(dot);
    }
}

void Hanabi::findNeighborFish(FishBlock* fish, int kind) {
    for (FishBlock* other : allFish_.snapshot()) {
        if (other->kind != kind || other->getState() || !fishTouch(fish, other)) continue;
        other->changeState(true);
        selectedFish_.push(other);
    }
}

void Hanabi::tapFish(FishBlock* fish, eng::Panel* container, eng::Node* root, const std::string& name) {
    eng::Panel* board = fish->getGamePanel();
    // A won board takes no more taps: tapping on would select and "recolour" the finished board and run
    // its script again.
    if (!board || !board->isTouchEnabled()) return;
    const int kind = fish->kind;
    bool touchesGroup = false;
    for (FishBlock* selected : selectedFish_)
        if (selected->getState() && fishTouch(selected, fish)) touchesGroup = true;

    if (fishSelectedType_ == -1 || (!fish->getState() && !touchesGroup)) {
        selectedFish_.clear();
        setFishSelectedType(kind);
        for (FishBlock* f : allFish_) f->changeState(false);
        fish->changeState(true);
        selectedFish_.push(fish);
        for (std::size_t i = 0; i < selectedFish_.size(); ++i) findNeighborFish(selectedFish_[i], kind);
        return;
    }
    // Tapping the group itself lets it go unchanged; tapping beside it recolours it for a move.
    if (!fish->getState()) setFishGameClickTime(fishGameClickTime_ - 1);
    setFishSelectedType(-1);
    for (FishBlock* f : selectedFish_) {
        f->kind = kind;
        f->changeState(false);
    }

    bool won = true;
    for (FishBlock* f : allFish_)
        if (f->kind != kFishWinningKind) won = false;
    if (won) {
        board->setTouchEnabled(false);
        eng::Retained<JSONNode> script(JSONNode::parse(board->getCustomData()));
        dealPanelJSON(script, root, name, fish);
        return;
    }
    if (fishGameClickTime_ <= 0) fish_game(container, root, name);
}
