// NewYear2019: the turning figure "s03_p08". Each tap turns the figure a quarter on; what its position
// opens is decided by the scene's own scripts.
#include <cstdio>
#include <string>

#include "engine/ui/Panel.h"
#include "game/episodes/newyear2019/NewYear2019.h"
#include "game/room/RoomSupport.h"

namespace {

constexpr int kTurns = 4;

std::string figureFrame(int turn) {
    char name[64];
    std::snprintf(name, sizeof name, "s03_p08_damoluo%d.png", turn);
    return std::string("img/items/") + name;
}

}  // namespace

void NewYear2019::setUpFigure(eng::Node* root) {
    auto* figure = room::find<eng::Panel>(root, "s03_p08_damo_luo");
    if (!figure) return;
    // Every opening starts at the first turn; the scene file shows its picture.
    figure->setTag(0);
    figure->setTouchEnabled(true);
    // Replaces the click-panel binding: the figure only turns. Borrowed: the handler lives on the figure.
    room::onTap(figure, [figure](eng::Widget*) {
        const int turn = ((figure->getTag() + 1) % kTurns + kTurns) % kTurns;
        figure->setTag(turn);
        figure->setBackgroundImage(figureFrame(turn), eng::PictureOrigin::Frame);
    });
}
