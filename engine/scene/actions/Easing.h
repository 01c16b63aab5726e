// Easing curves: how progress t in 0..1 becomes the progress of a motion.
//
// Shared by the easing actions and the timeline's key-frame curves, so "in" and "out" mean the same
// everywhere. Every curve maps 0 to 0 and 1 to 1; inputs outside 0..1 are clamped first. backOut
// overshoots past 1 on the way (a motion goes beyond its goal and settles back).
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::easing {

// t^rate: starts slowly.
inline float in(float t, float rate) {
    t = std::clamp(t, 0.0f, 1.0f);
    return std::pow(t, rate);
}

// 1 − (1 − t)^rate: the mirror of in(), ends slowly.
inline float out(float t, float rate) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 1.0f - std::pow(1.0f - t, rate);
}

// in() over the first half, out() over the second.
inline float inOut(float t, float rate) {
    t = std::clamp(t, 0.0f, 1.0f) * 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

inline float sineInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f);
}

// Overshoots by about 10% near t = 0.6 and settles on 1.
inline float backOut(float t) {
    constexpr float kOvershoot = 1.70158f;
    t = std::clamp(t, 0.0f, 1.0f) - 1.0f;
    return t * t * ((kOvershoot + 1.0f) * t + kOvershoot) + 1.0f;
}

}  // namespace eng::easing
