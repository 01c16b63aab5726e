// ContentFolder: one content folder (an episode, or the lobby) read from its sources, as the content checks
// see it: scene sources checked by the scene compiler and kept with their positions, the static data and
// texts, and the names the build will make (pictures, atlas frames, sounds) without building anything.
//
// Contract:
//  - Reading never throws and never stops early: a file that cannot be read or parsed becomes a problem
//    (FILE:LINE:COLUMN) in `problems`, and everything else is still read.
//  - Output names follow the content build (docs/scene-format.md, "Content build"): art/PATH.svg gives the
//    picture img/PATH.png, art/PATH.jpg.svg img/PATH.jpg, sounds/NAME.sox the sound NAME, files/PATH the
//    file PATH; atlas lists give their frame names relative to their base.
//  - Episodes of a content folder are its sub-folders except "lobby" and those starting with "_" or ".".
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/lib/SourceText.h"

namespace tools {

using ojson = nlohmann::ordered_json;

// A JSON file of the sources (scene, data or texts) with what is needed to point into it.
struct SourceFile {
    std::string path;                 // as it is shown in messages
    bool present = false;
    std::optional<SourceText> text;   // indexed, comments blanked; empty when the file is not valid JSON
    ojson doc;                        // null when absent or broken

    bool ok() const { return present && text.has_value(); }
    // "FILE:LINE:COLUMN" of the value at `pointer` (the file alone when it could not be indexed).
    std::string place(const std::string& pointer) const;
};

struct SceneSource {
    std::string name;  // the scene name: the file name without ".scene.json"
    SourceFile file;
    bool compiles = false;  // the scene compiler accepted it
};

struct ContentFolder {
    std::string name;  // the folder's name ("Testbed", "lobby")
    std::string dir;
    std::map<std::string, SceneSource> scenes;
    std::map<std::string, SourceFile> data;  // "item_settings", "hint_orders", "answer_orders", "hint_pictures"
    std::map<int, SourceFile> texts;         // language number -> texts/N.json
    std::string defaultScene = "s00";        // data/default_scene.txt when present
    std::set<std::string> files;             // output paths: img/..., sounds, copied files
    std::set<std::string> frames;            // atlas frame names
    std::vector<Diagnostic> problems;        // files that cannot be read, parsed or compiled

    static ContentFolder read(const std::string& dir);
};

// The content sources of this checkout (the repository's content/).
std::string defaultContentDir();
// The episode folders of a content folder, sorted by name.
std::vector<std::string> listEpisodes(const std::string& contentDir);
// The folder's own name, whatever way the path was written ("content/Testbed/" is "Testbed").
std::string folderName(const std::string& dir);

}  // namespace tools
