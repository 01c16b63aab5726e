// MainScene: the mini-game base (backdrop, close button, bindings) and its built-in four-wheel click
// puzzle "fun_board".
#include <array>
#include <cstdio>
#include <memory>

#include "engine/scene/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "game/data/JSONNode.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"

namespace {

// Opens a mini-game scene on top of the room and runs the four-wheel puzzle of "fun_board". Each
// wheel's state is held twice, in the node's user int and as one hex digit of tempPWD_; a code
// lock can take over that string, so lockInUse_ records whose code it holds. A tap turns two
// linked wheels and updates both copies at once, and when the turn ends the code is compared with
// "0000" and solveClickPuzzle runs the panel's script.
struct Wheel {
    int initialState;
    int states;      // 0: never turned
    float stepAngle;
};
// For the wheels that turn, states times stepAngle must stay 360 (6 x 60, 8 x 45, 12 x 30), or
// state 0 would not complete a full turn.
constexpr std::array<Wheel, 4> kWheels = {{{0, 0, 360}, {1, 6, 60}, {2, 8, 45}, {3, 12, 30}}};
// The two wheels each tap area turns, lower-numbered first.
constexpr std::array<std::array<int, 2>, 4> kLinks = {{{1, 2}, {1, 2}, {2, 3}, {1, 3}}};

// Keeps every state to one character, so digit w belongs to wheel w; the twelve-state wheel goes
// up to 11, written "b".
char hexChar(int v) { return "0123456789abcdef"[v & 15]; }

}  // namespace

eng::Node* MainScene::initMiniGame(const std::string& name) {
    eng::Node* root = room::loadScene(name + ".csb");
    if (!root) return nullptr;
    setMiniGameData(JSONNode::node(JSONNode::JSON_OBJECT));
    if (roomNode_) {
        root->setContentSize(roomNode_->getContentSize());
        roomNode_->addChild(root);
        noteOpenScene(root, name);
    }
    if (auto* bg = room::find<eng::ImageView>(root, "scene_bg")) bg->setTouchEnabled(true);
    if (auto* veil = room::find<eng::Panel>(root, "black_bg")) {
        veil->setTouchEnabled(true);
        veil->setColor(eng::Color::white());
        veil->setOpacity(255);
        veil->setBackgroundColor(eng::Color::black());
        veil->setOpacity(178);
    }
    if (auto* close = room::find<eng::Button>(root, "btn_close")) {
        // Borrows root: the close button is inside it and cannot be tapped once root is gone.
        room::onTap(close, [this, root](eng::Widget*) {
            room::closeView(root);
            if (itemPoping_) setItemPoping(false);
        });
    }
    dealClickAbledNodes(root, name);
    if (name == "fun_board") setUpClickPuzzle(root, name);
    return root;
}

void MainScene::setUpClickPuzzle(eng::Node* root, const std::string& name) {
    setTempPWD("");
    lockInUse_ = root;
    for (int w = 0; w < 4; ++w) {
        if (auto* wheel = room::find<eng::Widget>(root, "click_img_round" + std::to_string(w))) {
            wheel->setRotation(kWheels[w].initialState * kWheels[w].stepAngle);
            wheel->setUserInt(kWheels[w].initialState);
        }
        // Appended even when the wheel's node is absent, so the code always starts as the four
        // digits "0123".
        tempPWD_ += std::to_string(kWheels[w].initialState);
    }
    // Shared by all four tap areas, so the puzzle is solved at most once per opening. One solution
    // is area 0 once, area 2 five times and area 3 four times: wheel 1 goes 1+1+4=6, wheel 2 goes
    // 2+1+5=8 and wheel 3 goes 3+5+4=12, all wrapping to 0.
    auto solved = std::make_shared<bool>(false);
    for (int r = 0; r < 4; ++r) {
        auto* area = room::find<eng::Panel>(root, "click_round" + std::to_string(r));
        if (!area) continue;
        area->setTouchEnabled(true);
        room::onTap(area, [this, root, name, r, solved](eng::Widget*) { turnWheels(root, name, r, solved); });
    }
}

void MainScene::turnWheels(eng::Node* root, const std::string& name, int area, std::shared_ptr<bool> solved) {
    if (lockInUse_ != root) {  // a code lock was used since: the wheels' code is what they show
        lockInUse_ = root;
        std::string code;
        for (int w = 0; w < 4; ++w) {
            auto* wheel = room::find<eng::Widget>(root, "click_img_round" + std::to_string(w));
            code += hexChar(wheel ? static_cast<int>(wheel->getUserInt()) : kWheels[w].initialState);
        }
        setTempPWD(code);
    }
    for (int i = 0; i < 2; ++i) {
        const int w = kLinks[area][i];
        auto* wheel = room::find<eng::Widget>(root, "click_img_round" + std::to_string(w));
        if (!wheel) continue;
        const Wheel& info = kWheels[w];
        // The test for zero states avoids a modulo by zero.
        const int state = info.states ? static_cast<int>((wheel->getUserInt() + 1) % info.states)
                                      : static_cast<int>(wheel->getUserInt() + 1);
        wheel->setUserInt(state);
        std::string code = tempPWD_;
        if (static_cast<std::size_t>(w) < code.size()) code[w] = hexChar(state);
        setTempPWD(code);
        // A wheel coming round to state 0 turns on to a full turn instead of winding back.
        const float target = state == 0 ? 360.0f : state * info.stepAngle;
        // Only the second wheel's callback checks, so one tap gives one check; both digits were
        // already updated when the tap was handled.
        const bool checks = i == 1;
        wheel->runAction(eng::Sequence::create(
            {eng::RotateTo::create(0.5f, target), eng::CallFunc::create([this, wheel, target, checks, root, name, solved] {
                 wheel->setRotation(target);
                 // Reads the code as it stands when the turn ends, so another tap within that half
                 // second may already have changed it.
                 if (checks && !*solved && tempPWD_ == "0000") {
                     *solved = true;
                     solveClickPuzzle(root, name);
                 }
             })}));
    }
}

void MainScene::solveClickPuzzle(eng::Node* root, const std::string& name) {
    auto* panel = room::find<eng::Widget>(root, "click_panel");
    if (!panel) return;
    panel->setTouchEnabled(false);
    // What solving does is data: the script is JSON text stored on the panel. The holder keeps the
    // parsed tree alive while dealPanelJSON runs.
    eng::Retained<JSONNode> script(JSONNode::parse(panel->getCustomData()));
    dealPanelJSON(script, root, name, nullptr);
    room::playEffect("openqita.mp3");
}
