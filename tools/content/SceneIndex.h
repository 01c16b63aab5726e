// SceneIndex: what one scene source holds for the content checks: its node names, which nodes are shown
// when it loads, its animations, and every script with the role the room engine gives it.
//
// Roles follow the room engine's binding: the widget children of the root's direct children "click_panel"
// and "click_panel2" run their script on a tap; the first "code_panel" is a code lock; the children of
// "anim_nodes" name a timeline file; any other node with a script carries one that game code runs (a
// mini-game's solving panel).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/content/ContentFolder.h"

namespace tools {

enum class ScriptRole { Click, Lock, Panel };

struct ScriptSite {
    const SceneSource* scene = nullptr;
    std::string node;           // the node's name
    std::string type;           // its node type
    std::string nodePointer;    // the node in the source
    std::string scriptPointer;  // its "script" object, or its "customData" string
    bool structured = false;    // a "script" object, so keys inside it have places of their own
    ScriptRole role = ScriptRole::Panel;
    bool parsed = false;        // the text is a JSON object
    ojson script;

    // FILE:LINE:COLUMN of a key inside the script (`path` as forEachScript gives it, then the key).
    std::string place(const std::string& path = "", const std::string& key = "") const;
};

struct SceneIndex {
    const SceneSource* source = nullptr;
    std::set<std::string> nodeNames;
    std::map<std::string, bool> shownAtStart;  // name -> visible with its ancestors (first node of the name)
    std::map<std::string, std::string> pointers;  // name -> the first node of that name in the source
    std::set<std::string> animations;
    std::set<std::string> timelineShown;  // nodes a timeline's visible track shows
    std::map<std::string, bool> ownVisible;  // name -> the "visible" flag of the first node of that name
    // Names whose first node holds nothing a touch can reach, whatever the game does with it: no widget
    // but untouchable texts and pictures, no clickable node, no lock, no close-up frame. Whether such a
    // node shows changes what the player sees, never what the player can do.
    std::set<std::string> inert;
    double timelineSeconds = 0;  // the whole timeline at its own speed
    std::vector<ScriptSite> scripts;
    struct AnimNode {
        std::string node, pointer, timeline;
    };
    std::vector<AnimNode> animNodes;

    static SceneIndex of(const SceneSource& scene);
};

bool isWidgetType(const std::string& type);

}  // namespace tools
