// A scene text: a text widget of a scene that shows a line of the episode's localized table when the
// scene loads (the hint written on a blackboard, a note on the title room).
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace episodes {

// Sets the text widget named `widget` below `root` to the localized string of `key` in the current
// language; an unknown key empties it, a missing widget is skipped.
void showSceneText(eng::Node* root, const std::string& widget, const std::string& key);

}  // namespace episodes
