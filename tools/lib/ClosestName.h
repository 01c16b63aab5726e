// ClosestName: the likely intent behind a mistyped name, for "did you mean" in the tools' messages.
#pragma once

#include <string>
#include <vector>

namespace tools {

// The candidate closest to `name` (fewest single-character edits), when it is close enough (at most two
// edits) to be what the author meant; "" otherwise.
std::string closestName(const std::string& name, const std::vector<std::string>& candidates);

}  // namespace tools
