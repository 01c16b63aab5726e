// TextPlay: the typewriter prefix for a normalized time.
#include "game/room/TextPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"
#include "game/data/SUtils.h"

// Types a text by writing an ever longer prefix of it into the target widget. The duration comes
// from the character count, the start empties the widget, and each update turns the elapsed
// fraction into a number of characters. Updates write only while the widget still shows written_.
TextPlay* TextPlay::create(float secondsPerCharacter, const std::string& text) {
    auto* t = new TextPlay();
    const float duration = secondsPerCharacter * static_cast<float>(SUtils::lengthOf(text, false));
    return eng::autoreleased(t, t->initWithDuration(duration, text));
}

bool TextPlay::initWithDuration(float duration, const std::string& text) {
    // The negated test also refuses NaN; zero passes this check.
    if (!(duration >= 0) || !std::isfinite(duration)) return false;
    if (!eng::IntervalAction::initWithDuration(duration)) return false;
    str_ = text;
    progress_ = 0;
    written_.clear();
    return true;
}

void TextPlay::startWithTarget(eng::Node* target) {
    eng::IntervalAction::startWithTarget(target);
    // Cleared together with the widget, or the first update would find a mismatch and type
    // nothing.
    written_.clear();
    if (auto* text = dynamic_cast<eng::Text*>(target)) text->setString("");
}

void TextPlay::update(float t) {
    auto* text = dynamic_cast<eng::Text*>(target_);
    if (!text) return;
    progress_ = t;
    if (text->getString() != written_) return;
    const std::size_t length = SUtils::lengthOf(str_, false);
    // Rounds down: 10 characters at 0.35 show 3. The minimum caps a t above 1.
    const auto k = std::min(length, static_cast<std::size_t>(static_cast<double>(length) * static_cast<double>(t)));
    written_ = SUtils::substr(str_, 0, k, false);
    text->setString(written_);
}

eng::Action* TextPlay::clone() const {
    auto* copy = new TextPlay();
    return eng::autoreleased(copy, copy->initWithDuration(duration_, str_));
}
