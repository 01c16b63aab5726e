// Finding nodes by name the way the driver's commands promise, and describing them as JSON.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace glim::driver {

// The topmost visible node of that name (the last in drawing order whose ancestors are all visible);
// when none is visible, the first of that name found depth-first. Null when there is none. The root
// itself takes part.
eng::Node* resolveNode(eng::Node* root, const std::string& name);

// type, name, visibility, opacity, position, rotation, world rectangle, and what the node's kind adds
// (text, picture, enabled, touch-enabled, colour).
nlohmann::json describeNode(eng::Node* node);
// The subtree as nested objects with name, type, visible and children.
nlohmann::json describeTree(eng::Node* node);

}  // namespace glim::driver
