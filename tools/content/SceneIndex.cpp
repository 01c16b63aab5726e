// SceneIndex: one walk over a scene source.
#include "tools/content/SceneIndex.h"

#include <functional>

namespace tools {

// Matches the exact type string. A node of another type, such as a plain container, can never get
// the Click or Lock role below, even under the right name or parent.
bool isWidgetType(const std::string& type) {
    return type == "ImageView" || type == "Button" || type == "Text" || type == "Panel" || type == "ScrollView" ||
           type == "PageView" || type == "ListView";
}

// A structured script is part of the scene's own JSON, so a key in it has a pointer: script
// "/root/children/3/script", path "/a" and key "b" give "/root/children/3/script/a/b". A
// customData script is one string in that JSON, so only the string as a whole can be located.
std::string ScriptSite::place(const std::string& path, const std::string& key) const {
    if (!structured || key.empty()) return scene->file.place(scriptPointer);
    return scene->file.place(scriptPointer + path + "/" + key);
}

// The index and its script sites keep the address of `scene`, so the scene must outlive them.
// Without a root object, only `source` is set.
SceneIndex SceneIndex::of(const SceneSource& scene) {
    SceneIndex index;
    index.source = &scene;
    const ojson& doc = scene.file.doc;
    if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) return index;

    if (doc.contains("timeline") && doc["timeline"].is_object()) {
        const ojson& t = doc["timeline"];
        for (const auto& a : t.value("animations", ojson::array()))
            if (a.is_object() && a.contains("name") && a["name"].is_string()) index.animations.insert(a["name"].get<std::string>());
        // Tracks refer to nodes by timelineId, not by name, so the ids that some key turns visible
        // are gathered first and then matched against the tree.
        std::set<long> shownIds;
        for (const auto& track : t.value("tracks", ojson::array()))
            if (track.is_object() && track.value("property", std::string()) == "visible" && track.contains("timelineId"))
                for (const auto& k : track.value("keys", ojson::array()))
                    if (k.is_object() && k.value("value", false) == true) shownIds.insert(track["timelineId"].get<long>());
        std::function<void(const ojson&)> collect = [&](const ojson& n) {
            if (!n.is_object()) return;
            if (n.contains("timelineId") && n["timelineId"].is_number_integer() && shownIds.count(n["timelineId"].get<long>()))
                index.timelineShown.insert(n.value("name", std::string()));
            for (const auto& c : n.value("children", ojson::array())) collect(c);
        };
        collect(doc["root"]);
        const double fps = t.value("fps", 60.0);
        // The duration is counted in frames: 120 at 60 fps gives 2 seconds.
        if (fps > 0 && t.contains("duration") && t["duration"].is_number()) index.timelineSeconds = t["duration"].get<double>() / fps;
    }

    bool lockSeen = false;
    // Visits a parent before its children, in document order. That order decides which node is the
    // first of its name and which "code_panel" becomes the lock.
    std::function<void(const ojson&, const std::string&, bool, int)> walk =
        [&](const ojson& node, const std::string& pointer, bool shown, int role /*0 none, 1 click child, 2 anim child*/) {
            if (!node.is_object()) return;
            const std::string name = node.value("name", std::string());
            const std::string type = node.value("type", std::string());
            // Visibility is inherited: a node marked visible under a hidden parent counts as not
            // shown.
            shown = shown && node.value("visible", true);
            if (!name.empty()) {
                index.nodeNames.insert(name);
                // emplace keeps the first entry, so later nodes of the same name change neither
                // this flag nor the pointer.
                index.shownAtStart.emplace(name, shown);
                index.pointers.emplace(name, pointer);
            }
            const bool hasScript = node.contains("script"), hasData = node.contains("customData");
            // Here customData is kept as raw text, even when empty, and does not become a script
            // site.
            if (role == 2 && hasData && node["customData"].is_string()) {
                index.animNodes.push_back({name, pointer, node["customData"].get<std::string>()});
            } else if (hasScript || (hasData && node["customData"].is_string() && !node["customData"].get<std::string>().empty())) {
                ScriptSite site;
                site.scene = &scene;
                site.node = name;
                site.type = type;
                site.nodePointer = pointer;
                site.structured = hasScript;
                site.scriptPointer = pointer + (hasScript ? "/script" : "/customData");
                if (hasScript) {
                    site.script = node["script"];
                } else {
                    // Parsing without exceptions gives a discarded value on bad JSON. It is
                    // replaced by null, so the site is still listed, with `parsed` false.
                    site.script = ojson::parse(node["customData"].get<std::string>(), nullptr, false);
                    if (site.script.is_discarded()) site.script = nullptr;
                }
                site.parsed = site.script.is_object();
                // Click is tested first, so a "code_panel" directly inside a click panel does not
                // use up the lock, and a later one can still take it.
                if (role == 1 && isWidgetType(type)) site.role = ScriptRole::Click;
                else if (name == "code_panel" && !lockSeen && isWidgetType(type)) site.role = ScriptRole::Lock;
                else site.role = ScriptRole::Panel;
                if (site.role == ScriptRole::Lock) lockSeen = true;
                index.scripts.push_back(std::move(site));
            } else if (name == "code_panel" && !lockSeen && isWidgetType(type)) {
                lockSeen = true;  // a lock without a script: only the first one counts, as in the game
            }
            const ojson& children = node.contains("children") ? node["children"] : ojson();
            if (!children.is_array()) return;
            for (std::size_t i = 0; i < children.size(); ++i) {
                int childRole = 0;
                if (name == "anim_nodes" && isWidgetType(type)) childRole = 2;
                // The pointer is rebuilt from its last part to accept only direct children of the
                // root: "/root/children/2" matches itself, while "/root/children/2/children/0"
                // gives "/root/children/0" and fails.
                if ((name == "click_panel" || name == "click_panel2") && type == "Panel" &&
                    pointer == "/root/children/" + pointer.substr(pointer.rfind('/') + 1))
                    childRole = 1;
                walk(children[i], pointerJoin(pointerJoin(pointer, "children"), i), shown, childRole);
            }
        };
    walk(doc["root"], "/root", true, 0);

    // Post-order: a node is touch-free when it and everything under it is. The game applies a stored
    // visibility to the first node of a name, so that node decides whether the name is inert.
    std::map<std::string, bool> freeAt;  // pointer -> touch-free
    std::function<bool(const ojson&, const std::string&, bool)> touchFree = [&](const ojson& node, const std::string& pointer, bool clickChild) {
        if (!node.is_object()) return true;
        const std::string name = node.value("name", std::string());
        const std::string type = node.value("type", std::string());
        // The mere presence of customData rules a node out, even an empty string, which the walk
        // above does not record as a script.
        bool free = !clickChild && name != "code_panel" && name != "btn_close" && name != "scene_bg" && name != "black_bg" &&
                    name != "click_panel" && name != "click_panel2" && name != "anim_nodes" &&
                    (!isWidgetType(type) || type == "Text" || type == "ImageView") && !node.value("touchEnabled", false) &&
                    !node.contains("script") && !node.contains("customData");
        const bool clickPanel = (name == "click_panel" || name == "click_panel2") &&
                                pointer == "/root/children/" + pointer.substr(pointer.rfind('/') + 1);
        const ojson& children = node.contains("children") ? node["children"] : ojson();
        // The recursive call stands before `&& free` so that it runs for every child. The other
        // way round, short-circuiting would leave later subtrees out of `freeAt`.
        if (children.is_array())
            for (std::size_t i = 0; i < children.size(); ++i)
                free = touchFree(children[i], pointerJoin(pointerJoin(pointer, "children"), i), clickPanel) && free;
        freeAt[pointer] = free;
        return free;
    };
    touchFree(doc["root"], "/root", false);
    for (const auto& [name, pointer] : index.pointers) {
        // This is the node's own flag, without its parents, unlike `shownAtStart`.
        index.ownVisible[name] = doc.at(ojson::json_pointer(pointer)).value("visible", true);
        if (freeAt.count(pointer) && freeAt.at(pointer)) index.inert.insert(name);
    }
    return index;
}

}  // namespace tools
