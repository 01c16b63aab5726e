// The ending Halloween and NewYear2019 share: the close-up "s00_p03_over" plays a two-line dialogue and
// then shows the way out ("s00_p03_to_s05" and the open gate "s00_p03_open"); the closing scene "s05"
// marks the episode finished and shows its buttons a second later.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class MainScene;

namespace episodes {

// Binds the ending for the two scenes it knows; other scene names are left alone.
void bindGateEnding(MainScene& episode, eng::Node* root, const std::string& sceneName);

}  // namespace episodes
