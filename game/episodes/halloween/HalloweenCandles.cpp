// Halloween: the candle scene "s03_p05". The selected match, touched to the candles' stand, hops from
// wick to wick; each candle flares up and burns down by its own length while the match moves on, and the
// scene's final script runs once the match has gone out.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/ParticleSystem.h"
#include "engine/scene/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "game/data/JSONNode.h"
#include "game/episodes/halloween/Halloween.h"
#include "game/room/RoomSupport.h"

namespace {

constexpr const char* kMatch = "s02_p03_match_i.png";
// How far each candle burns down while it is lit, candles 0 to 5.
constexpr std::array<float, 6> kBurn = {-30, -110, -60, -60, -30, -110};
constexpr float kFade = 0.3f, kHop = 0.5f, kHopHeight = 20, kBurnTime = 0.5f, kAfterglow = 0.5f;

// Flares candle `i` up: its flame shows, its particles start, and it burns down; the particles stop
// once it has (those out fade on their own).
eng::CallFunc* lightCandle(eng::Widget* candle, eng::Widget* flame, float burn) {
    return eng::CallFunc::create([candle, flame, burn] {
        flame->setVisible(true);
        auto* particles = room::child<eng::ParticleSystem>(flame, "p");
        if (particles) particles->resetSystem();
        candle->runAction(eng::Sequence::create(eng::ResizeBy::create(kBurnTime, eng::Size(0, burn)),
                                                eng::CallFunc::create([particles] {
                                                    if (particles) particles->stopSystem();
                                                })));
    });
}

}  // namespace

void Halloween::setUpCandles(eng::Node* root, const std::string& name) {
    auto* area = room::find<eng::Widget>(room::find<eng::Panel>(root, "game_panel"), "use_s02_p03_match_i");
    auto* anim = room::find<eng::Widget>(root, "s03_p05_anim_panel");
    // Without the match there is nothing to move: binding the area would only lock taps for good.
    if (!area || !room::child<eng::ImageView>(anim, "s03_p05_match")) return;
    area->setTouchEnabled(true);
    // Every phase of a touch reaches the area, and the match starts at the first. The candles are lit once
    // an opening: a match the scene's script leaves selected must not send a second one over them.
    auto lit = std::make_shared<bool>(false);
    area->setTouchListener([this, root, name, lit](eng::Widget* sender, eng::TouchPhase) {
        if (*lit || getUsingItemName() != kMatch) return;
        *lit = true;
        lightCandles(root, name, sender);
    });
}

void Halloween::lightCandles(eng::Node* root, const std::string& name, eng::Widget* sender) {
    auto* game = room::find<eng::Panel>(root, "game_panel");
    auto* anim = room::find<eng::Widget>(root, "s03_p05_anim_panel");
    auto* match = room::child<eng::ImageView>(anim, "s03_p05_match");

    // The final script runs once: when the match has gone out, or, when the scene is closed before that,
    // as soon as the match has stopped, so what the candles unlock is never lost with the match spent.
    eng::Retained<eng::Node> rootRef(root);
    const std::string finalScript = anim->getCustomData();
    auto finished = std::make_shared<bool>(false);
    auto finish = [this, rootRef, name, finalScript, finished] {
        if (*finished) return;
        *finished = true;
        eng::Retained<JSONNode> script(JSONNode::parse(finalScript));
        dealPanelJSON(script, rootRef, name, nullptr);
    };
    auto key = std::make_shared<std::string>();

    std::vector<eng::FiniteTimeAction*> steps = {eng::FadeIn::create(kFade)};
    for (int i = 0; i < static_cast<int>(kBurn.size()); ++i) {
        auto* candle = room::child<eng::Widget>(anim, "s03_p05_candle_" + std::to_string(i));
        auto* flame = room::child<eng::Widget>(candle, "fireParticle");
        if (!flame) continue;
        const eng::Vec2 wick = anim->convertToNodeSpace(candle->convertToWorldSpace(flame->getPosition()));
        steps.push_back(eng::JumpTo::create(kHop, wick, kHopHeight, 1));
        steps.push_back(lightCandle(candle, flame, kBurn[i]));
    }
    steps.push_back(eng::FadeOut::create(kFade));
    steps.push_back(eng::DelayTime::create(kAfterglow));
    steps.push_back(eng::CallFunc::create([this, key, finish] {
        releaseAnimating(*key);
        finish();
    }));
    eng::Sequence* walk = eng::Sequence::create(steps);

    // Scripts that change the scene wait while the match is out.
    *key = holdAnimating(walk, finish);
    if (game) {
        game->setTouchEnabled(false);
        eng::Retained<JSONNode> script(JSONNode::parse(game->getCustomData()));
        dealPanelJSON(script, root, name, sender);
    }
    match->setVisible(true);
    match->runAction(walk);
}
