// The episodes' walkthroughs (content/<Episode>/walkthrough/full.txt): every episode that ships one is
// played by the walkthrough-based tests, so a new episode joins them without code changes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/episodes/Episodes.h"

namespace glim_test {

inline std::filesystem::path walkthroughOf(const std::string& episode) {
    return std::filesystem::path(GLIM_SOURCE_DIR) / "content" / episode / "walkthrough" / "full.txt";
}

inline std::vector<std::string> episodesWithWalkthroughs() {
    std::vector<std::string> out;
    for (const std::string& name : glim::episodeNames())
        if (std::filesystem::exists(walkthroughOf(name))) out.push_back(name);
    return out;
}

// The room a finished walkthrough ends in; "" for an episode not listed yet (its tests say so).
inline std::string endingRoomOf(const std::string& episode) {
    if (episode == "Testbed") return "UI_End";
    if (episode == "Sleepy2019") return "s06";
    if (episode == "Halloween") return "s05";
    if (episode == "NewYear2019") return "s05";
    if (episode == "LoveStory") return "s05";
    if (episode == "Hanabi") return "s21";
    if (episode == "Summer") return "s05";
    if (episode == "School2019") return "UI_End";
    return "";
}

}  // namespace glim_test
