// NewYear2019: its close-ups. "s00_p03" shows its hint line; in "s03_p06_OnceAction" the temple bell is
// struck on the animation's "qiaozhong" frame events, each strike a bell sound of its own, with the music
// turned almost down until the animation has ended (or the close-up is closed).
#include <array>
#include <cstdio>
#include <string>

#include "engine/services/AudioEngine.h"
#include "engine/timeline/Timeline.h"
#include "game/episodes/newyear2019/NewYear2019.h"
#include "game/episodes/shared/SceneText.h"
#include "game/room/RoomSupport.h"

namespace {

// The bell sound of each strike, strikes counted from 0 modulo 5.
constexpr std::array<int, 5> kStrikeSounds = {0, 1, 2, 2, 3};
constexpr float kMusicUnderBell = 0.01f;

std::string strikeSound(int sound) {
    char name[64];
    std::snprintf(name, sizeof name, "qiaozhong_effect_%d.mp3", sound);
    return name;
}

}  // namespace

eng::Node* NewYear2019::popNode(const std::string& name) {
    eng::Node* root = openCloseUp(name);
    if (!root) return nullptr;
    if (name == "s00_p03") episodes::showSceneText(root, "s00_p03_hint", "info5");
    if (name != kBellScene) return playCloseUp(root, name);

    CloseUpAnimation bell;
    bell.starting = [this](eng::Timeline& t) {
        setQiaoZhongIndex(0);
        if (room::musicEnabled()) eng::AudioEngine::active()->setMusicVolume(kMusicUnderBell);
        t.setFrameEventCallback([this](const std::string& event, int) {
            if (event == kStrikeEvent) strikeBell();
        });
    };
    bell.ended = [] {
        if (room::musicEnabled()) eng::AudioEngine::active()->setMusicVolume(1.0f);
    };
    return playCloseUp(root, name, bell);
}

void NewYear2019::strikeBell() {
    const int n = static_cast<int>(kStrikeSounds.size());
    // The count may have been set from outside; any value still names one of the five strikes.
    const int strike = ((getQiaoZhongIndex() % n) + n) % n;
    setQiaoZhongIndex((strike + 1) % n);
    // The bell is the scene's clue, so it sounds even with the effects switched off.
    eng::AudioEngine::active()->playEffect(strikeSound(kStrikeSounds[strike]));
}
