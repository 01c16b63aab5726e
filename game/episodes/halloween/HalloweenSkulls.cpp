// Halloween: the skull arrangement "s03_p07_game". Six slots along a shelf; the player adds the three
// skulls found in the house, then picks skulls up and puts them down elsewhere until the row reads
// Halloween::kSkullSolution. Placed skulls are requirements (saved); the moves are kept only while the
// episode scene lives, so after a restart the skulls stand in the order they were placed.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/Panel.h"
#include "game/data/JSONNode.h"
#include "game/episodes/halloween/Halloween.h"
#include "game/room/RoomSupport.h"

namespace {

constexpr int kSlots = 6;
constexpr float kSlotWidth = 90, kSlotHeight = 134, kShelf = 51;
constexpr const char* kEmpty = "9";

struct SkullItem {
    const char* item;
    const char* digit;
};
constexpr std::array<SkullItem, 3> kSkullItems = {{
    {"s01_p03_skullA_i.png", "0"},
    {"s01_p08_skullB_i.png", "1"},
    {"s01_p07_skullC_i.png", "1"},
}};

const char* digitOf(const std::string& item) {
    for (const SkullItem& s : kSkullItems)
        if (item == s.item) return s.digit;
    return nullptr;
}

// The skull picture of a digit, lying in its slot (0) or picked up (1).
std::string skullFrame(int digit, int look) {
    char name[64];
    std::snprintf(name, sizeof name, "xyx_skull%d_%d.png", digit, look);
    return std::string("img/items/") + name;
}

// Keeps the row as the player has arranged it, for as long as the episode scene lives.
void remember(JSONNode* inputs, const std::string& name, const std::string& row) {
    if (!inputs) return;
    JSONNode* entry = JSONNode::node(true, row);
    entry->setName(name);
    inputs->push(entry);
}

eng::Panel* slot(eng::Panel* panel, int s) { return room::child<eng::Panel>(panel, "skull" + std::to_string(s)); }

}  // namespace

std::string Halloween::getSkullPWD(const std::string& name) {
    std::string arrangement = "0" + std::string(kSlots - 1, '9');
    JSONNode* placed = getHadRequires();
    const std::size_t n = placed ? placed->size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        JSONNode* r = placed->objectAt(static_cast<unsigned>(i), false);
        if (const char* digit = r ? digitOf(r->as_string()) : nullptr)
            arrangement = replaceMoveGamePWD(name, arrangement, digit);
    }
    return arrangement;
}

std::string Halloween::replaceMoveGamePWD(const std::string&, const std::string& arrangement, const std::string& text) {
    const std::size_t at = arrangement.find(kEmpty);
    if (at == std::string::npos) return arrangement;
    return arrangement.substr(0, at) + text + arrangement.substr(at + 1);
}

std::string Halloween::currentArrangement(const std::string& name) {
    if (JSONNode* inputs = getPwdInputs())
        if (JSONNode* moved = inputs->objectForKey(name, false)) return moved->as_string();
    return getSkullPWD(name);
}

void Halloween::redrawsMoveGame(eng::Panel* panel, const std::string& name) {
    if (!panel) return;
    panel->removeAllChildren();
    setTempPWD("");
    const std::string arrangement = currentArrangement(name);
    std::string shown;
    for (int s = 0; s < kSlots && s < static_cast<int>(arrangement.size()); ++s) {
        const int v = arrangement[s] - '0';
        eng::Panel* cell = eng::Panel::create();
        if (!cell) continue;
        cell->setContentSize({kSlotWidth, kSlotHeight});
        cell->setAnchorPoint({0, 0});
        cell->setPosition({s * kSlotWidth, kShelf});
        cell->setName("skull" + std::to_string(s));
        panel->addChild(cell);
        if (v >= 0 && v <= 8) cell->setBackgroundImage(skullFrame(v, 0), eng::PictureOrigin::Frame);
        cell->setUserInt(v);
        shown += std::to_string(v);
    }
    setTempPWD(shown);
}

void Halloween::setUpSkulls(eng::Node* root, const std::string& name) {
    auto* panel = room::find<eng::Panel>(root, "game_panel");
    if (!panel) return;
    redrawsMoveGame(panel, name);
    panel->setTouchEnabled(true);
    // Borrowed: the panel and the root are one tree, and the handler lives in it.
    room::onTap(panel, [this, panel, root, name](eng::Widget*) { tapSkulls(panel, root, name); });
}

void Halloween::tapSkulls(eng::Panel* panel, eng::Node* root, const std::string& name) {
    const std::string item = getUsingItemName();
    if (const char* digit = digitOf(item)) {
        // A new skull goes into the first empty slot of the row as it stands before the skull is
        // recorded (the recorded skull is already part of the derived row).
        const std::string row = currentArrangement(name);
        deleteItem(item);
        getRequire(item);
        remember(getPwdInputs(), name, replaceMoveGamePWD(name, row, digit));
        redrawsMoveGame(panel, name);
    } else {
        const float x = panel->convertToNodeSpace(panel->getTouchEndPosition()).x;
        const int c = static_cast<int>(std::floor(x / kSlotWidth));
        eng::Panel* tapped = c >= 0 && c < kSlots ? slot(panel, c) : nullptr;
        if (!tapped) return;
        const int held = getMoveGameIndex();
        if (held < 0) {
            // Picking up: only a slot with a skull in it.
            const int v = static_cast<int>(tapped->getUserInt());
            if (v > 8) return;
            tapped->setBackgroundImage(skullFrame(v, 1), eng::PictureOrigin::Frame);
            setMoveGameIndex(c);
            return;
        }
        // Putting down: the skull held and whatever the tapped slot holds change places.
        eng::Panel* from = slot(panel, held);
        setMoveGameIndex(-1);
        if (from) {
            const std::intptr_t v = from->getUserInt();
            from->setUserInt(tapped->getUserInt());
            tapped->setUserInt(v);
        }
    }

    std::string row = getTempPWD();
    row.resize(kSlots, '9');
    for (int s = 0; s < kSlots; ++s) {
        eng::Panel* cell = slot(panel, s);
        if (!cell) continue;
        const int v = static_cast<int>(cell->getUserInt());
        if (v == 0 || v == 1) cell->setBackgroundImage(skullFrame(v, 0), eng::PictureOrigin::Frame);
        else cell->clearBackgroundImage();
        row[s] = "0123456789abcdef"[v & 15];
    }
    setTempPWD(row);
    remember(getPwdInputs(), name, row);
    if (row != kSkullSolution) return;
    panel->setTouchEnabled(false);
    eng::Retained<JSONNode> script(JSONNode::parse(panel->getCustomData()));
    dealPanelJSON(script, root, name, panel);
}
