// EpisodeLint: every check an episode's sources must pass before they ship, without building them.
//
// Scene sources (the scene format, node scripts and the names they use), static data (item settings,
// hint and answer orders, hint pictures), texts (every key in every language, and every text that the
// room screen shows in a fixed box measured with the real font and layout) and pictures (bar and preview
// frames of items, lock pictures, pictures named by scenes and by the hint table).
//
// Contract:
//  - Errors are what breaks play (a step that can never happen, a missing file, a text cut off); warnings
//    are what is likely a mistake but may be meant (an item that is only a clue). Each finding names the
//    file and place (FILE:LINE:COLUMN), and the node and key or the data key it is about.
//  - Findings come sorted by file and place, so two runs over the same sources print the same lines.
#pragma once

#include <string>
#include <vector>

#include "tools/content/ContentFolder.h"

namespace tools {

struct LintFinding {
    bool error = true;
    std::string place;    // FILE:LINE:COLUMN (or FILE)
    std::string subject;  // node "cabinet", key "anim" / item "torch_i.png" / ...
    std::string message;

    std::string toString() const;
};

// Checks `episode` with the shared files of `lobby`.
std::vector<LintFinding> lintEpisode(const ContentFolder& episode, const ContentFolder& lobby);

}  // namespace tools
