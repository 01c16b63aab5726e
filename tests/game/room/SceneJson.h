// Scene files for game tests, built in C++: a node is a small value with chained setters that turns into
// the reader's JSON (docs/scene-format.md), so each test states only the nodes its case is about.
//
//   writeScene(dir, "s01.csb", layer("s01").add(clickPanel().add(panel("box").script(R"({"hide":["box"]})"))));
//
// Header-only, so the room and the app test binaries share it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace scenejson {

using Json = nlohmann::ordered_json;

class SceneNode {
public:
    SceneNode(std::string type, std::string name) {
        json_["type"] = std::move(type);
        json_["name"] = std::move(name);
    }

    SceneNode& size(float w, float h) { return set("size", Json::array({w, h})); }
    SceneNode& pos(float x, float y) { return set("position", Json::array({x, y})); }
    SceneNode& anchor(float x, float y) { return set("anchor", Json::array({x, y})); }
    SceneNode& visible(bool on) { return set("visible", on); }
    SceneNode& touch(bool on) { return set("touchEnabled", on); }
    SceneNode& enabled(bool on) { return set("enabled", on); }
    SceneNode& tag(int t) { return set("tag", t); }
    SceneNode& timelineId(int id) { return set("timelineId", id); }
    SceneNode& rotation(float degrees) { return set("rotation", degrees); }
    // The node's custom-data string, byte for byte (a node script is JSON text).
    SceneNode& custom(std::string data) { return set("customData", std::move(data)); }
    SceneNode& script(std::string json) { return custom(std::move(json)); }
    SceneNode& text(std::string t) { return set("text", std::move(t)); }
    SceneNode& fontSize(float s) { return set("fontSize", s); }
    SceneNode& areaSize(float w, float h) { return set("areaSize", Json::array({w, h})); }
    SceneNode& picture(std::string name) { return set("picture", std::move(name)); }
    SceneNode& normal(std::string name) { return set("normal", std::move(name)); }
    SceneNode& title(std::string t) { return set("title", std::move(t)); }
    SceneNode& background(int r, int g, int b) { return set("backgroundColor", Json::array({r, g, b})); }
    SceneNode& set(const std::string& key, Json value) {
        json_[key] = std::move(value);
        return *this;
    }

    SceneNode& add(const SceneNode& child) {
        json_["children"].push_back(child.json_);
        return *this;
    }
    template <class... More>
    SceneNode& add(const SceneNode& first, const More&... more) {
        add(first);
        return add(more...);
    }

    const Json& json() const { return json_; }

private:
    Json json_;
};

inline SceneNode node(std::string name) { return SceneNode("Node", std::move(name)); }
inline SceneNode layer(std::string name, float w = 750, float h = 1334) {
    return SceneNode("Layer", std::move(name)).size(w, h);
}
inline SceneNode panel(std::string name, float w = 100, float h = 100) {
    return SceneNode("Panel", std::move(name)).size(w, h);
}
inline SceneNode button(std::string name, float w = 80, float h = 80) {
    return SceneNode("Button", std::move(name)).size(w, h);
}
inline SceneNode image(std::string name, float w = 80, float h = 80) {
    return SceneNode("ImageView", std::move(name)).size(w, h);
}
inline SceneNode text(std::string name, std::string t = "") { return SceneNode("Text", std::move(name)).text(std::move(t)); }
inline SceneNode sprite(std::string name) { return SceneNode("Sprite", std::move(name)); }
inline SceneNode scroll(std::string name, float w, float h) { return SceneNode("ScrollView", std::move(name)).size(w, h); }

// A timeline section: named frame ranges and raw tracks ({"timelineId":..,"property":..,"keys":[..]}).
struct Animation {
    std::string name;
    int start, end;
};
inline Json timeline(int duration, float fps, const std::vector<Animation>& animations, Json tracks = Json::array()) {
    Json t;
    t["duration"] = duration;
    t["fps"] = fps;
    t["animations"] = Json::array();
    for (const auto& a : animations) t["animations"].push_back({{"name", a.name}, {"start", a.start}, {"end", a.end}});
    t["tracks"] = std::move(tracks);
    return t;
}
// A track turning node `id` from `from` to `to` degrees over frames 0..frames: a timeline whose progress a
// test can read off the node's rotation.
inline Json rotationTrack(int id, int frames, float from, float to) {
    return Json::array({{{"timelineId", id},
                         {"property", "rotation"},
                         {"keys", Json::array({{{"frame", 0}, {"value", from}}, {{"frame", frames}, {"value", to}}})}}});
}

inline std::string sceneFileText(const SceneNode& root, const Json& timelineSection = nullptr) {
    Json doc;
    doc["format"] = "glimmerhold-scene";
    doc["version"] = 1;
    doc["root"] = root.json();
    if (!timelineSection.is_null()) doc["timeline"] = timelineSection;
    return doc.dump(1);
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline void writeScene(const std::filesystem::path& dir, const std::string& fileName, const SceneNode& root,
                       const Json& timelineSection = nullptr) {
    writeFile(dir / fileName, sceneFileText(root, timelineSection));
}

}  // namespace scenejson
