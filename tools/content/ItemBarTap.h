// ItemBarTap: the driver commands that tap a box of the item bar as a player does. The bar shows four
// boxes of a longer row and a tap counts only inside its view, so a box that does not stand wholly in
// view is first brought there by dragging the bar, and the bar is dragged back afterwards: the moves of
// a walkthrough each start with the bar where the game leaves it after a restart.
//
// Contract:
//  - tap: drags of the bar (each at most kMaxDrag along it, each followed by a wait) that bring box `i`
//    wholly into the bar's view, then `item i`; just `item i` when it stands there already.
//  - back: the drags the other way that take the bar back to where it stood (nothing when there were
//    none). The drags move the row with the finger and stop at its ends, so the same distance back
//    lands where it started.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class TableView;
}

namespace tools {

struct ItemBarTap {
    static constexpr float kMaxDrag = 300;  // keeps each drag's end on the screen

    std::vector<std::string> tap, back;

    static ItemBarTap of(eng::TableView* bar, std::size_t i);
};

}  // namespace tools
