// ItemBarTap: where a box stands against the bar's view, and the drags that bring it into view.
#include "tools/content/ItemBarTap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/TableView.h"

namespace tools {

ItemBarTap ItemBarTap::of(eng::TableView* bar, std::size_t i) {
    ItemBarTap out;
    const std::string tap = "item " + std::to_string(i);
    if (!bar || i >= bar->getCellCount()) {
        out.tap = {tap};  // no such box: the tap says so itself
        return out;
    }
    // Along the bar, in world units: the view's edges and the box's.
    const eng::Size view = bar->getContentSize();
    const float viewLeft = bar->convertToWorldSpace({0, 0}).x, viewRight = bar->convertToWorldSpace({view.width, 0}).x;
    const eng::Rect slot = bar->slotRect(i);
    eng::Node* row = bar->getInnerContainer();
    const float boxLeft = row->convertToWorldSpace(slot.origin).x;
    const float boxRight = row->convertToWorldSpace({slot.origin.x + slot.size.width, slot.origin.y}).x;
    float shift = 0;  // how far the row moves, rightwards
    if (boxRight > viewRight) shift = viewRight - boxRight;
    else if (boxLeft < viewLeft) shift = viewLeft - boxLeft;
    // A drag starts at the bar's centre (the item panel's, which the bar fills).
    const eng::Vec2 centre = bar->convertToWorldSpace({view.width / 2, view.height / 2});
    auto drags = [&](float by, std::vector<std::string>& lines) {
        while (std::fabs(by) >= 0.05f) {
            const float step = std::clamp(by, -kMaxDrag, kMaxDrag);
            char buf[64];
            std::snprintf(buf, sizeof buf, "drag item_panel %.1f %.1f", centre.x + step, centre.y);
            lines.emplace_back(buf);
            lines.emplace_back("wait 1");
            by -= step;
        }
    };
    drags(shift, out.tap);
    out.tap.push_back(tap);
    drags(-shift, out.back);
    return out;
}

}  // namespace tools
