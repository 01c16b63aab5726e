// Finding nodes by name the way the driver's commands promise, and describing them as JSON.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace glim::driver {

// The topmost visible node of that name: the last one drawn (children with negative z draw before their
// parent, the others after it) among those that are visible with all their ancestors. When none is
// visible, the first of that name found depth-first (pre-order, children in drawing order). Null when
// there is none. The root itself takes part.
eng::Node* resolveNode(eng::Node* root, const std::string& name);

// name, type, tag, visibility, opacity, colour, position, rotation, scale, size, world rectangle,
// custom data and child count, and what the node's kind adds: enabled and touch-enabled (widgets), text
// (texts), title (buttons), picture (the name of the picture it shows: image views, sprites, buttons in
// their current state, panels' background image), background colour (panels), description file
// (particles).
nlohmann::ordered_json describeNode(eng::Node* node);
// The widget a touch went to, as the touch commands answer it: {"name", "type"}, or null for none.
nlohmann::ordered_json describeReceiver(const eng::Node* widget);
// The subtree as nested objects with name, type, visible and children.
nlohmann::ordered_json describeTree(eng::Node* node);

}  // namespace glim::driver
