// Hanabi: the sliding picture puzzle "s09_p01_game". Nine blocks of a picture start shuffled over a
// 3 x 3 grid; a dragged block follows the finger, a block it is dragged over moves into the cell it left,
// and letting go snaps every block into its cell. All nine in their own cells run the puzzle's script.
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/RandomSource.h"
#include "game/data/JSONNode.h"
#include "game/episodes/hanabi/Hanabi.h"
#include "game/room/RoomSupport.h"

namespace {

// How close a dragged block must come to another for the two to change places.
constexpr float kSwapDistance = 127;

std::string cellName(int column, int row) { return std::to_string(column) + std::to_string(row); }

}  // namespace

void Hanabi::openPicturePuzzle(eng::Node* root, const std::string& name) {
    auto* board = room::child<eng::Panel>(root, "game_panel");
    if (!board) return;
    const eng::Size size = board->getContentSize();

    std::array<std::pair<int, int>, 9> cells;
    for (int x = 0, i = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) cells[i++] = {x, y};
    for (int p = 1; p < 9; ++p) std::swap(cells[p], cells[eng::RandomSource::uniform(0, p)]);

    auto solved = std::make_shared<bool>(false);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const auto [u, v] = cells[x + 3 * y];
            const eng::Vec2 at((u + 0.5f) * size.width / 3, (v + 0.5f) * size.height / 3);
            MiniGameBlock* block = MiniGameBlock::createBlock(at, cellName(y, x), board);
            if (!block) continue;
            block->setPlacedName(cellName(u, v));
            block->setOriginPos(at);
            board->addChild(block);
            // Borrowed: the block holds its own handler; the root holds the block. A finger still on a
            // block when its puzzle is closed or the scene replaced (another finger, the home button) is
            // cancelled later, when the puzzle, the board and perhaps this layer are gone: only a block
            // still in the running scene may touch them.
            block->setTouchListener([this, block, root, name, solved](eng::Widget*, eng::TouchPhase phase) {
                if (block->isRunning()) dragBlock(block, phase, root, name, solved);
            });
        }
    }
}

void Hanabi::dragBlock(MiniGameBlock* block, eng::TouchPhase phase, eng::Node* root, const std::string& name,
                       const std::shared_ptr<bool>& solved) {
    eng::Panel* board = block->getGamePanel();
    // Once the picture is whole its blocks stay put: another drag would take it apart, and letting go
    // with every block home would run the script a second time.
    if (!board || *solved || phase == eng::TouchPhase::Began) return;

    if (phase == eng::TouchPhase::Moved) {
        const eng::Vec2 at = board->convertToNodeSpace(block->getTouchMovePosition());
        block->setPosition(at);
        MiniGameBlock* nearest = nullptr;
        float best = 0;
        for (eng::Node* n : board->getChildren()) {
            auto* other = dynamic_cast<MiniGameBlock*>(n);
            if (!other || other == block) continue;
            const float d = (other->getPosition() - at).length();
            if (!nearest || d < best) nearest = other, best = d;
        }
        if (!nearest || best >= kSwapDistance || best >= nearest->getContentSize().width / 2) return;
        nearest->setPosition(block->getOriginPos());
        const eng::Vec2 origin = block->getOriginPos();
        block->setOriginPos(nearest->getOriginPos());
        nearest->setOriginPos(origin);
        const std::string placed = block->getPlacedName();
        block->setPlacedName(nearest->getPlacedName());
        nearest->setPlacedName(placed);
        return;
    }

    bool whole = true;
    for (eng::Node* n : board->getChildren()) {
        auto* b = dynamic_cast<MiniGameBlock*>(n);
        if (!b) continue;
        b->setPosition(b->getOriginPos());
        if (b->getPlacedName() != b->getBlockName()) whole = false;
    }
    if (!whole) return;
    *solved = true;
    board->setTouchEnabled(false);
    eng::Retained<JSONNode> script(JSONNode::parse(board->getCustomData()));
    dealPanelJSON(script, root, name, block);
}
