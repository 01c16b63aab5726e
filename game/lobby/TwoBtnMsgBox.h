// TwoBtnMsgBox: a confirmation pop-up with a message, an OK and a Cancel button. The box grows in height to
// fit the message; each button runs its callback, if one is set, and then the box removes itself.
//
// Contract:
//  - The look comes from "popup_common_two_button.csb": "popup_bg", "content_box_panel", the message text
//    "tips_text" (its font size and width decide how the message wraps) and the buttons "btn_ok" and
//    "btn_cancel". The scene's own sizes are kept when the message fits.
//  - The caller adds the box to the running scene, usually on top of everything; the box keeps itself
//    centred on the visible area.
//  - A callback runs while the box is still in the scene; the box is removed right after it.
//  - Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Touch.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

class TwoBtnMsgBox : public eng::Layer {
public:
    using Callback = std::function<void()>;

    // A new autoreleased box, or null when it cannot be built.
    static TwoBtnMsgBox* create(const std::string& message, Callback ok, Callback cancel);
    bool init(const std::string& message, Callback ok, Callback cancel);
    const char* typeName() const override { return "TwoBtnMsgBox"; }

    // The touch listener of both buttons: acts when the touch ends.
    void clickButton(eng::Widget* sender, eng::TouchPhase phase);

private:
    Callback okCallback_;
    Callback cancelCallback_;
    eng::Button* okButton_ = nullptr;      // inside the loaded scene, not owned
    eng::Button* cancelButton_ = nullptr;
};
