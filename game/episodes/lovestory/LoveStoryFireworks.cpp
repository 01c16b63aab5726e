// LoveStory: the firework show of the close-up "s02_p01". One rocket flies again and again, from the
// middle, the left, the right, the middle and the left, bursts into "particle/fireworks.plist" at the top
// of each flight, and after the fifth burst the sky rests for three seconds. The show lasts as long as the
// close-up is open.
#include <array>

#include "engine/base/WarningLog.h"
#include "engine/resources/ParticleSystem.h"
#include "engine/scene/actions/Actions.h"
#include "game/episodes/lovestory/LoveStory.h"
#include "game/room/RoomSupport.h"

namespace {

struct Flight {
    bool pause;
    eng::Vec2 start, burst;  // in the rocket's parent's coordinates
};

constexpr Flight kLeft{false, {-100, -200}, {-100, 250}};
constexpr Flight kMiddle{false, {0, -200}, {0, 80}};
constexpr Flight kRight{false, {100, -200}, {100, -50}};
constexpr Flight kPause{true, {}, {}};
constexpr std::array<Flight, 6> kCycle = {kMiddle, kLeft, kRight, kMiddle, kLeft, kPause};

constexpr float kFlightSeconds = 1.5f;
constexpr float kPauseSeconds = 3.0f;
constexpr const char* kBurstFile = "particle/fireworks.plist";

// A burst file that cannot be read is said once, not at every burst, until a burst works again.
bool g_burstFailed = false;

eng::ParticleSystem* makeBurst() {
    eng::ResourceError error;
    eng::ParticleSystem* burst = eng::ParticleSystem::create(kBurstFile, &error);
    if (!burst && !g_burstFailed) eng::WarningLog::warn("s02_p01: the fireworks cannot burst: " + error.describe());
    g_burstFailed = !burst;
    return burst;
}

}  // namespace

void LoveStory::s02_p05_fireworks_func(eng::Node* root, int step) {
    if (!root || !root->isRunning()) return;
    auto* rocket = room::find<eng::ParticleSystem>(root, "s02_fireup_high");
    if (!rocket) return;
    const Flight& flight = kCycle[static_cast<std::size_t>(step) % kCycle.size()];
    // The cycle only depends on the step modulo six, so the count never has to grow past it.
    const int next = (step + 1) % static_cast<int>(kCycle.size());
    // The callbacks hold the close-up: a close-up taken out of the room without stopping its actions then
    // stays valid for the check that ends the show. Closing it stops its actions, which lets it go.
    eng::Retained<eng::Node> show(root);
    if (flight.pause) {
        root->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kPauseSeconds), eng::CallFunc::create([this, show, next] { s02_p05_fireworks_func(show, next); })}));
        return;
    }
    rocket->setPosition(flight.start);
    rocket->setVisible(true);
    const eng::Vec2 burstAt = flight.burst;
    rocket->runAction(eng::Sequence::create(
        {eng::MoveTo::create(kFlightSeconds, burstAt), eng::CallFunc::create([this, show, rocket, burstAt, next] {
             rocket->setVisible(false);
             eng::Node* sky = rocket->getParent();
             if (eng::ParticleSystem* burst = sky ? makeBurst() : nullptr) {
                 burst->setAutoRemoveOnFinish(true);
                 burst->setPosition(burstAt);
                 sky->addChild(burst);
             }
             // The next rocket goes up at once; this sequence's last half second of waiting overlaps it.
             s02_p05_fireworks_func(show, next);
         }),
         eng::DelayTime::create(0.5f)}));
}
