// Touches as widgets see them: the phase of a finger's contact and where it is.
//
// A touch is identified by the id the platform gives the finger; its location is in world (design)
// coordinates, origin bottom left, y up. Every Began a widget receives is followed by exactly one Ended
// or Canceled for the same id.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Canceled };

struct Touch {
    int id = 0;
    Vec2 location;  // world coordinates
    TouchPhase phase = TouchPhase::Began;
};

// How far (in design units) a finger may travel and still count as a tap rather than a drag. Scroll
// views take a touch over once it travels further; table views count a cell tap only below it.
inline constexpr float kTapSlop = 15.0f;

// "began", "moved", "ended", "canceled".
const char* touchPhaseName(TouchPhase phase);
// The reverse of touchPhaseName (also accepts "cancelled"); false for anything else.
bool parseTouchPhase(const std::string& text, TouchPhase& out);

}  // namespace eng
