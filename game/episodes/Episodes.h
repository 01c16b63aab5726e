// The episodes by name: what the start screen and the lobby open.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace glim {

// A new scene holding the episode's MainScene, or null when no episode class has that name.
eng::Scene* createEpisodeScene(const std::string& name);
// The names that createEpisodeScene knows.
std::vector<std::string> episodeNames();

}  // namespace glim
