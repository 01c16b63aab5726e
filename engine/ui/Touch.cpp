// Touch phase names, as the headless driver and logs spell them.
#include "engine/ui/Touch.h"

namespace eng {

// Converts touch phases to their lowercase names and back.
const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Canceled: return "canceled";
    }
    // Reached only by a value outside the four enumerators.
    return "canceled";
}

// On failure out keeps its previous value, so callers must check the result before using it.
bool parseTouchPhase(const std::string& text, TouchPhase& out) {
    if (text == "began") out = TouchPhase::Began;
    else if (text == "moved") out = TouchPhase::Moved;
    else if (text == "ended") out = TouchPhase::Ended;
    else if (text == "canceled" || text == "cancelled") out = TouchPhase::Canceled;
    else return false;
    return true;
}

}  // namespace eng
