// Halloween: the balance lock "s02_p05_lock". Until the feather lies on the right pan the balance hangs
// tipped to the left; with it, each tap on a pan tips the beam that way and back, and the pans tapped in
// the order of Halloween::kBalanceCode open the lock.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/scene/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "game/data/JSONNode.h"
#include "game/episodes/halloween/Halloween.h"
#include "game/episodes/shared/TapRun.h"
#include "game/room/RoomSupport.h"

namespace {

constexpr const char* kFeather = "s00_p03_yumao_i.png";
constexpr const char* kFeatherPlaced = "used_s00_p03_yumao_i";
constexpr float kSwing = 0.5f;
constexpr float kTilt = 30;  // degrees

// Which way the beam leans: -1 to the left (rotated −30°), 0 level, 1 to the right.
using Lean = int;

// The nodes of one opening of the balance lock, and whether it has opened.
struct Balance {
    eng::Panel* game = nullptr;
    eng::Widget* pans[2] = {nullptr, nullptr};  // left (0), right (1)
    eng::Widget* beam = nullptr;
    eng::Widget* feather = nullptr;
    std::shared_ptr<bool> opened = std::make_shared<bool>(false);

    static Balance find(eng::Node* root) {
        Balance b;
        b.game = room::find<eng::Panel>(root, "game_panel");
        b.pans[0] = room::find<eng::Panel>(b.game, "balance_cheng0");
        b.pans[1] = room::find<eng::Panel>(b.game, "balance_cheng1");
        b.beam = room::find<eng::ImageView>(b.game, "balance_ganzi");
        b.feather = room::find<eng::ImageView>(b.game, "balance_yumao");
        return b;
    }
    bool complete() const { return pans[0] && pans[1] && beam && feather; }

    // Where pan `p` hangs from the beam's end when the beam leans that way; the pans hang from the
    // beam's two ends, which follow the beam's centre and width.
    eng::Vec2 panAt(int p, Lean lean) const {
        const eng::Vec2 centre = beam->getPosition();
        const float half = beam->getContentSize().width / 2;
        const float side = p == 0 ? -1.0f : 1.0f;
        const float angle = static_cast<float>(lean) * kTilt * std::numbers::pi_v<float> / 180;
        // A clockwise lean (positive, to the right) lowers the right end.
        return {centre.x + side * half * std::cos(angle), centre.y - side * half * std::sin(angle)};
    }

    void enable(bool on) const {
        for (eng::Widget* p : pans) p->setTouchEnabled(on);
    }

    // Every movement of the balance swings past its goal and settles.
    static eng::FiniteTimeAction* swing(eng::FiniteTimeAction* a) { return eng::EaseBackOut::create(a); }

    // Leans the balance to `lean` and, for a tap, back to level; the pans take taps again afterwards
    // unless the lock has opened meanwhile.
    void move(Lean lean, bool andBack) const {
        for (int p = 0; p < 2; ++p) {
            eng::FiniteTimeAction* there = swing(eng::MoveTo::create(kSwing, panAt(p, lean)));
            pans[p]->runAction(andBack ? eng::Sequence::create(there, swing(eng::MoveTo::create(kSwing, panAt(p, 0))))
                                       : there);
        }
        eng::FiniteTimeAction* tilt = swing(eng::RotateTo::create(kSwing, static_cast<float>(lean) * kTilt));
        if (andBack) tilt = eng::Sequence::create(tilt, swing(eng::RotateTo::create(kSwing, 0)));
        const Balance self = *this;
        beam->runAction(eng::Sequence::create(tilt, eng::CallFunc::create([self] {
            if (!*self.opened) self.enable(true);
        })));
    }
};

// A tap on a pan of the balance that carries the feather.
void weigh(Halloween& h, const Balance& b, eng::Widget* pan, eng::Node* root, const std::string& name) {
    b.enable(false);
    const int side = static_cast<int>(pan->getUserInt());
    b.move(side == 0 ? -1 : 1, true);
    room::playEffect("code_panel.mp3");
    if (!episodes::extendTapRun(h, Halloween::kBalanceCode, side)) return;
    // Opened: the pans stay still from now on, so the lock's script cannot run a second time.
    *b.opened = true;
    b.game->setTouchEnabled(false);
    eng::Retained<JSONNode> script(JSONNode::parse(b.game->getCustomData()));
    h.dealPanelJSON(script, root, name, nullptr);
}

}  // namespace

void Halloween::setUpBalance(eng::Node* root, const std::string& name) {
    const Balance b = Balance::find(root);
    if (!b.complete()) return;
    b.pans[0]->setUserInt(0);
    b.pans[1]->setUserInt(1);
    if (hasRequire(kFeatherPlaced)) {
        b.feather->setVisible(true);
    } else {
        // Nothing on the right pan yet: the left one is the heavier.
        for (int p = 0; p < 2; ++p) b.pans[p]->runAction(Balance::swing(eng::MoveTo::create(kSwing, b.panAt(p, -1))));
        b.beam->runAction(Balance::swing(eng::RotateTo::create(kSwing, -kTilt)));
    }
    setTempPWD("");
    for (eng::Widget* pan : b.pans) {
        pan->setTouchEnabled(true);
        // Borrowed: the pans, the beam and the root are one tree, and the handler lives in it.
        room::onTap(pan, [this, b, root, name](eng::Widget* sender) {
            if (b.feather->isVisible()) {
                weigh(*this, b, sender, root, name);
                return;
            }
            if (sender != b.pans[1] || getUsingItemName() != kFeather) return;
            b.enable(false);
            deleteItem(kFeather);
            getRequire(kFeatherPlaced);
            b.feather->setVisible(true);
            eng::Retained<JSONNode> script(JSONNode::parse(b.pans[1]->getCustomData()));
            dealPanelJSON(script, root, name, nullptr);
            b.move(0, false);
        });
    }
}
