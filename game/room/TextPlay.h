// TextPlay: a typewriter. An interval action that reveals a UTF-8 text in a text widget one display
// character at a time (a line break or markup tag comes with the character after it; a multi-byte
// character is never cut).
#pragma once

#include <string>

#include "engine/scene/Action.h"

class TextPlay : public eng::IntervalAction {
public:
    // Duration: secondsPerCharacter times the text's length in characters. Null on a bad duration.
    static TextPlay* create(float secondsPerCharacter, const std::string& text);
    bool initWithDuration(float duration, const std::string& text);

    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    // A typewriter has no reverse.
    TextPlay* reverse() const { return nullptr; }
    // A new TextPlay over the same text with the same duration.
    eng::Action* clone() const override;

    const std::string& getStr() const { return str_; }

private:
    std::string str_;
    double progress_ = 0;
    // What this typewriter last wrote. A text that no longer matches was set by someone else (a tap
    // clears the tip to make way), and typing on would bring the old tip back over it.
    std::string written_;
};
