// The episodes by name: what the start screen and the lobby open, and where tools read an episode's
// static data without building its screen.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Scene.h"

class MainScene;

namespace glim {

// A new scene holding the episode's MainScene (its class's createScene), or null when no episode class
// has that name.
eng::Scene* createEpisodeScene(const std::string& name);
// The names that createEpisodeScene knows, in the order of the table.
std::vector<std::string> episodeNames();
// The episode's layer with its static data installed (setupStaticVars) and nothing else: no scene file is
// read and nothing is stored. Null for an unknown name.
eng::Retained<MainScene> episodeStaticData(const std::string& name);

}  // namespace glim
