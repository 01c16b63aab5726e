// EpisodeData: an episode's seven static strings made from its content folder, the same values the build
// embeds into the library (tools/cmake/GlimEmbed.cmake), so that a tool can run the real game on sources
// that are not built in: a copy being edited, or a damaged copy in a test.
#pragma once

#include <string>

#include "tools/content/ContentFolder.h"

class MainScene;

namespace tools {

struct EpisodeData {
    std::string itemSettings, hintOrders, answerOrders, hintPictures, localStrings, udName, defaultScene;

    static EpisodeData of(const ContentFolder& episode);
    // Puts the strings into a freshly set-up episode (MainScene::setStaticDataHook).
    void install(MainScene& scene) const;
};

}  // namespace tools
