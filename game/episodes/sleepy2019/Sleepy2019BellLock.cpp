// Sleepy2019: the bell melody lock "s02_p08_lock". Three bells ring the notes 0, 1 and 2; the run of
// notes survives while it occurs somewhere in the melody, and the whole melody runs the panel's script.
// Bell 1 is an item the player must hang on the panel first.
#include <string>
#include <vector>

#include "engine/scene/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "game/data/JSONNode.h"
#include "game/episodes/shared/TapRun.h"
#include "game/episodes/sleepy2019/Sleepy2019.h"
#include "game/room/RoomSupport.h"

namespace {

constexpr const char* kBellItem = "s04_p05_bell_i.png";
constexpr const char* kBellPlaced = "used_s04_p05_bell_i";

std::string bellName(int i) { return "s02_p08_bell_" + std::to_string(i); }

}  // namespace

void Sleepy2019::setUpBellLock(eng::Node* root, const std::string& name) {
    setTempPWD("");
    auto* panel = room::find<eng::Panel>(root, "game_panel");
    if (!panel) return;
    const bool placed = hasRequire(kBellPlaced);
    if (!placed) {
        panel->setTouchEnabled(true);
        room::onTap(panel, [this, panel](eng::Widget*) { placeBell(panel); });
    }
    for (int i = 0; i < 3; ++i) {
        auto* bell = room::find<eng::ImageView>(panel, bellName(i));
        if (!bell) continue;
        bell->setUserInt(i);
        if (placed) bell->setVisible(true);
        bell->setTouchEnabled(true);
        // Borrowed: the bells, the panel and the root are one tree, and the handler lives in it.
        room::onTap(bell, [this, bell, panel, root, name](eng::Widget*) { ringBell(bell, panel, root, name); });
    }
}

void Sleepy2019::placeBell(eng::Panel* panel) {
    if (getUsingItemName() != kBellItem) return;
    deleteItem(kBellItem);
    getRequire(kBellPlaced);
    if (auto* bell = room::find<eng::ImageView>(panel, bellName(1))) {
        bell->setVisible(true);
        bell->setOpacity(0);
        bell->runAction(eng::Sequence::create(eng::FadeIn::create(0.5f), eng::CallFunc::create([bell] { bell->setVisible(true); })));
    }
    room::onTap(panel, [](eng::Widget*) {});
}

void Sleepy2019::ringBell(eng::Widget* bell, eng::Panel* panel, eng::Node* root, const std::string& name) {
    bell->setTouchEnabled(false);
    std::vector<eng::FiniteTimeAction*> swing;
    for (float angle : {30.0f, -25.0f, 20.0f, -15.0f, 10.0f, -8.0f, 5.0f, 2.0f, 0.0f})
        swing.push_back(eng::RotateTo::create(0.08f, angle));
    swing.push_back(eng::CallFunc::create([bell] { bell->setTouchEnabled(true); }));
    bell->runAction(eng::Sequence::create(swing));
    room::playEffect("bell.mp3");

    if (!episodes::extendTapRun(*this, kMelody, static_cast<int>(bell->getUserInt()))) return;
    panel->setTouchEnabled(false);
    eng::Retained<JSONNode> script(JSONNode::parse(panel->getCustomData()));
    dealPanelJSON(script, root, name, nullptr);
}
