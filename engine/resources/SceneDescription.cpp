// SceneDescription: the checks of docs/scene-format.md, one node type and one timeline part at a time.
#include "engine/resources/SceneDescription.h"

#include <climits>
#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/resources/JsonDocument.h"

namespace eng {

const char* toString(SceneNodeType type) {
    switch (type) {
        case SceneNodeType::Node: return "Node";
        case SceneNodeType::Layer: return "Layer";
        case SceneNodeType::Sprite: return "Sprite";
        case SceneNodeType::ImageView: return "ImageView";
        case SceneNodeType::Button: return "Button";
        case SceneNodeType::Text: return "Text";
        case SceneNodeType::Panel: return "Panel";
        case SceneNodeType::ScrollView: return "ScrollView";
        case SceneNodeType::PageView: return "PageView";
        case SceneNodeType::ListView: return "ListView";
        case SceneNodeType::Particles: return "Particles";
    }
    return "?";
}

namespace {

constexpr SceneNodeType kAllTypes[] = {SceneNodeType::Node,      SceneNodeType::Layer,      SceneNodeType::Sprite,
                                       SceneNodeType::ImageView, SceneNodeType::Button,     SceneNodeType::Text,
                                       SceneNodeType::Panel,     SceneNodeType::ScrollView, SceneNodeType::PageView,
                                       SceneNodeType::ListView,  SceneNodeType::Particles};

bool isWidget(SceneNodeType t) {
    return t != SceneNodeType::Node && t != SceneNodeType::Layer && t != SceneNodeType::Sprite &&
           t != SceneNodeType::Particles;
}
bool isScrolling(SceneNodeType t) {
    return t == SceneNodeType::ScrollView || t == SceneNodeType::PageView || t == SceneNodeType::ListView;
}
bool isPanelLike(SceneNodeType t) { return t == SceneNodeType::Panel || isScrolling(t); }

// The keys each type takes, in the order of the format document.
const std::vector<std::string_view>& keysOf(SceneNodeType t) {
    static const auto table = [] {
        std::unordered_map<int, std::vector<std::string_view>> m;
        for (SceneNodeType type : kAllTypes) {
            std::vector<std::string_view> k = {"type",     "name",  "tag",      "timelineId", "visible",
                                               "opacity",  "color", "position", "anchor",     "rotation",
                                               "scale",    "z",     "customData", "children"};
            if (isWidget(type)) k.insert(k.end(), {"touchEnabled", "enabled"});
            if (type != SceneNodeType::Sprite && type != SceneNodeType::Text && type != SceneNodeType::Particles)
                k.push_back("size");
            switch (type) {
                case SceneNodeType::Sprite:
                case SceneNodeType::ImageView: k.push_back("picture"); break;
                case SceneNodeType::Button:
                    k.insert(k.end(), {"normal", "pressed", "disabled", "title", "titleFontSize", "titleColor"});
                    break;
                case SceneNodeType::Text:
                    k.insert(k.end(), {"text", "fontSize", "textColor", "hAlign", "vAlign", "areaSize"});
                    break;
                case SceneNodeType::Particles: k.push_back("file"); break;
                default: break;
            }
            if (isPanelLike(type)) k.insert(k.end(), {"backgroundColor", "backgroundOpacity", "backgroundImage", "clip"});
            if (type == SceneNodeType::Panel) k.push_back("layout");
            if (isScrolling(type)) k.push_back("direction");
            if (type == SceneNodeType::ScrollView || type == SceneNodeType::ListView) k.push_back("innerSize");
            if (type == SceneNodeType::ListView) k.push_back("itemMargin");
            m[static_cast<int>(type)] = std::move(k);
        }
        return m;
    }();
    return table.at(static_cast<int>(t));
}

// Why a key known elsewhere is refused here, when the format document gives a reason.
std::string notAllowed(SceneNodeType t, const std::string& key) {
    const std::string type = toString(t);
    if (key == "size" && t == SceneNodeType::Sprite)
        return "\"size\" is not allowed on a Sprite: it always takes its picture's size (use \"scale\")";
    if (key == "size" && t == SceneNodeType::Text)
        return "\"size\" is not allowed on a Text: use \"areaSize\" for a fixed box";
    if ((key == "touchEnabled" || key == "enabled") && !isWidget(t))
        return "\"" + key + "\" is not allowed on a " + type + ": only widgets take it";
    return "unknown key \"" + key + "\" for a " + type + " node";
}

class Parser {
public:
    Parser(const JsonDocument& doc) : check_(doc) {}

    JsonCheck check_;
    std::size_t nodes_ = 0;
    // timelineId → where it was first given, for the uniqueness check and the track check.
    std::set<int> ids_;

    bool fail(const JsonAt& at, std::string msg) { return check_.fail(at, std::move(msg)); }

    bool picture(const JsonAt& obj, std::string_view key, ScenePicture& out) {
        auto v = JsonCheck::get(obj, key);
        if (!v) return true;
        return pictureValue(*v, JsonCheck::quoted(key), out);
    }

    bool pictureValue(const JsonAt& v, const std::string& what, ScenePicture& out) {
        const std::string msg = what + " must be a picture: a non-empty name, {\"frame\": name} or {\"file\": path}";
        if (v->kind() == JsonValue::Kind::String) {
            if (v->string().empty()) return fail(v, msg);
            out.name = v->string();
            out.origin = PictureOrigin::Any;
            return true;
        }
        if (v->kind() != JsonValue::Kind::Object || v->members().size() != 1) return fail(v, msg);
        const auto& m = v->members().front();
        JsonAt inner = v.member(m);
        if (m.key != "frame" && m.key != "file")
            return fail(inner, "unknown key \"" + m.key + "\" in a picture; expected \"frame\" or \"file\"");
        if (inner->kind() != JsonValue::Kind::String || inner->string().empty())
            return fail(inner, "\"" + m.key + "\" must be a non-empty string");
        out.name = inner->string();
        out.origin = m.key == "frame" ? PictureOrigin::Frame : PictureOrigin::File;
        return true;
    }

    bool size(const JsonAt& obj, std::string_view key, std::optional<Size>& out) {
        if (!JsonCheck::get(obj, key)) return true;
        Vec2 v;
        if (!check_.readPair(obj, key, 0, kMaxSceneExtent, v, "[w, h]")) return false;
        out = Size(v.x, v.y);
        return true;
    }

    bool node(const JsonAt& at, SceneNodeSpec& n, int depth) {
        if (++nodes_ > kMaxSceneNodes)
            return fail(at, "more than " + std::to_string(kMaxSceneNodes) + " nodes in one scene file");
        if (at->kind() != JsonValue::Kind::Object) return fail(at, "a node must be an object with a \"type\"");
        auto typeAt = check_.require(at, "type");
        if (!typeAt) return false;
        bool known = false;
        if ((*typeAt)->kind() == JsonValue::Kind::String)
            for (SceneNodeType t : kAllTypes)
                if ((*typeAt)->string() == toString(t)) {
                    n.type = t;
                    known = true;
                }
        if (!known) {
            std::string list;
            for (SceneNodeType t : kAllTypes) list += std::string(list.empty() ? "" : ", ") + toString(t);
            return fail(*typeAt, "\"type\" must be one of " + list);
        }
        const SceneNodeType t = n.type;
        const auto& allowed = keysOf(t);
        for (const auto& m : at->members()) {
            bool ok = false;
            for (std::string_view k : allowed)
                if (k == m.key) { ok = true; break; }
            if (!ok) return fail(at.member(m), notAllowed(t, m.key));
        }

        // Defaults that depend on the type.
        const bool centred = t == SceneNodeType::Sprite || t == SceneNodeType::ImageView ||
                             t == SceneNodeType::Button || t == SceneNodeType::Text;
        n.anchor = centred ? Vec2(0.5f, 0.5f) : Vec2(0, 0);
        n.touchEnabled = t == SceneNodeType::Button || isScrolling(t);
        n.clip = isScrolling(t);
        n.direction = t == SceneNodeType::PageView ? SceneDirection::Horizontal : SceneDirection::Vertical;

        const double C = kMaxSceneCoordinate;
        int opacity = n.opacity;
        bool ok = check_.readString(at, "name", n.name) &&
                  check_.readInt(at, "tag", INT_MIN, INT_MAX, n.tag) &&
                  check_.readInt(at, "timelineId", 0, INT_MAX, n.timelineId) &&
                  check_.readBool(at, "visible", n.visible) &&
                  check_.readInt(at, "opacity", 0, 255, opacity) &&
                  check_.readColor(at, "color", n.color) &&
                  check_.readPair(at, "position", -C, C, n.position, "[x, y]") &&
                  check_.readPair(at, "anchor", -C, C, n.anchor, "[x, y]") &&
                  check_.readNumber(at, "rotation", -C, C, n.rotation) &&
                  check_.readInt(at, "z", INT_MIN, INT_MAX, n.z) &&
                  check_.readString(at, "customData", n.customData) &&
                  check_.readBool(at, "touchEnabled", n.touchEnabled) &&
                  check_.readBool(at, "enabled", n.enabled) &&
                  size(at, "size", n.size);
        if (!ok) return false;
        n.opacity = static_cast<std::uint8_t>(opacity);

        if (auto sc = JsonCheck::get(at, "scale")) {
            if ((*sc)->isNumber()) {
                double s = 0;
                if (!check_.expectNumber(*sc, "\"scale\" (one number for both axes)", -C, C, s)) return false;
                n.scale = Vec2(static_cast<float>(s), static_cast<float>(s));
            } else if ((*sc)->kind() == JsonValue::Kind::Array) {
                if (!check_.readPair(at, "scale", -C, C, n.scale, "a number or [sx, sy]")) return false;
            } else {
                return fail(*sc, "\"scale\" must be a number or [sx, sy], two numbers");
            }
        }

        if (n.timelineId >= 0 && !ids_.insert(n.timelineId).second)
            return fail(*JsonCheck::get(at, "timelineId"),
                        "\"timelineId\" " + std::to_string(n.timelineId) + " is already used by another node of this file");

        switch (t) {
            case SceneNodeType::Sprite:
            case SceneNodeType::ImageView:
                if (!picture(at, "picture", n.picture)) return false;
                break;
            case SceneNodeType::Button:
                if (!picture(at, "normal", n.picture) || !picture(at, "pressed", n.pressed) ||
                    !picture(at, "disabled", n.disabled) || !check_.readString(at, "title", n.text) ||
                    !check_.readNumber(at, "titleFontSize", 0, kMaxFontSize, n.fontSize, true) ||
                    !check_.readColor(at, "titleColor", n.textColor))
                    return false;
                break;
            case SceneNodeType::Text: {
                int h = 0, v = 0;
                if (!check_.readString(at, "text", n.text) ||
                    !check_.readNumber(at, "fontSize", 0, kMaxFontSize, n.fontSize, true) ||
                    !check_.readColor(at, "textColor", n.textColor) ||
                    !check_.readChoice(at, "hAlign", {"left", "center", "right"}, h) ||
                    !check_.readChoice(at, "vAlign", {"top", "center", "bottom"}, v) || !size(at, "areaSize", n.areaSize))
                    return false;
                n.hAlign = static_cast<SceneHAlign>(h);
                n.vAlign = static_cast<SceneVAlign>(v);
                break;
            }
            case SceneNodeType::Particles: {
                auto f = check_.require(at, "file");
                if (!f || !check_.readString(at, "file", n.file, true)) return false;
                break;
            }
            default: break;
        }

        if (isPanelLike(t)) {
            if (JsonCheck::get(at, "backgroundColor")) {
                Color c;
                if (!check_.readColor(at, "backgroundColor", c)) return false;
                n.backgroundColor = c;
                n.backgroundOpacity = 255;
            }
            int bo = n.backgroundOpacity;
            if (!check_.readInt(at, "backgroundOpacity", 0, 255, bo) || !picture(at, "backgroundImage", n.backgroundImage) ||
                !check_.readBool(at, "clip", n.clip))
                return false;
            n.backgroundOpacity = static_cast<std::uint8_t>(bo);
            if (auto layout = JsonCheck::get(at, "layout")) {
                if ((*layout)->kind() != JsonValue::Kind::String || (*layout)->string() != "none")
                    return fail(*layout, "\"layout\" must be \"none\" (the only layout of version 1)");
            }
        }
        if (isScrolling(t)) {
            int d = static_cast<int>(n.direction);
            if (t == SceneNodeType::PageView) {
                if (!check_.readChoice(at, "direction", {"vertical", "horizontal"}, d)) return false;
            } else if (!check_.readChoice(at, "direction", {"vertical", "horizontal", "both"}, d)) {
                return false;
            }
            n.direction = static_cast<SceneDirection>(d);
            if (!size(at, "innerSize", n.innerSize) || !check_.readNumber(at, "itemMargin", 0, kMaxSceneExtent, n.itemMargin))
                return false;
        }

        if (auto kids = JsonCheck::get(at, "children")) {
            if ((*kids)->kind() != JsonValue::Kind::Array)
                return fail(*kids, "\"children\" must be an array of nodes");
            const std::size_t count = (*kids)->items().size();
            n.children.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                if (!node(kids->element(i), n.children[i], depth + 1)) return false;
        }
        return true;
    }

    // ---- timeline ---------------------------------------------------------------------------------

    bool frameIn(const JsonAt& obj, std::string_view key, int duration, int& out, bool required) {
        auto v = JsonCheck::get(obj, key);
        if (!v) return required ? (check_.require(obj, key), false) : true;
        std::int64_t f = 0;
        if ((*v)->kind() != JsonValue::Kind::Int || (*v)->integer() < 0 || (*v)->integer() > duration)
            return fail(*v, JsonCheck::quoted(key) + " must be a frame, an int 0.." + std::to_string(duration));
        f = (*v)->integer();
        out = static_cast<int>(f);
        return true;
    }

    bool keyValue(const JsonAt& key, TimelineProperty p, TimelineKey& k) {
        auto v = check_.require(key, "value");
        if (!v) return false;
        const double C = kMaxSceneCoordinate;
        switch (p) {
            case TimelineProperty::Position:
                return check_.readPair(key, "value", -C, C, k.point, "[x, y] (a position)");
            case TimelineProperty::Scale:
                if ((*v)->isNumber()) {
                    double s = 0;
                    if (!check_.expectNumber(*v, "\"value\" (a scale)", -C, C, s)) return false;
                    k.point = Vec2(static_cast<float>(s), static_cast<float>(s));
                    return true;
                }
                return check_.readPair(key, "value", -C, C, k.point, "a number or [sx, sy] (a scale)");
            case TimelineProperty::Rotation: {
                double r = 0;
                if (!check_.expectNumber(*v, "\"value\" (degrees of rotation)", -C, C, r)) return false;
                k.number = static_cast<float>(r);
                return true;
            }
            case TimelineProperty::Opacity: {
                std::int64_t o = 0;
                if (!check_.expectInt(*v, "\"value\" (an opacity)", 0, 255, o)) return false;
                k.number = static_cast<float>(o);
                return true;
            }
            case TimelineProperty::Visible:
                if ((*v)->kind() != JsonValue::Kind::Bool) return fail(*v, "\"value\" of a visible key must be true or false");
                k.flag = (*v)->boolean();
                return true;
            case TimelineProperty::Picture: {
                ScenePicture pic;
                if (!pictureValue(*v, "\"value\" of a picture key", pic)) return false;
                k.picture.name = pic.name;
                k.picture.lookup = pic.origin == PictureOrigin::Frame  ? PictureLookup::FrameOnly
                                   : pic.origin == PictureOrigin::File ? PictureLookup::FileOnly
                                                                       : PictureLookup::FrameThenFile;
                return true;
            }
        }
        return false;
    }

    bool timeline(const JsonAt& at, TimelineData& d) {
        if (!check_.objectWithKeys(at, "\"timeline\"", {"duration", "fps", "animations", "tracks", "events"}))
            return false;
        auto dur = check_.require(at, "duration");
        if (!dur) return false;
        std::int64_t duration = 0;
        if (!check_.expectInt(*dur, "\"duration\" (the last frame)", 0, INT_MAX, duration)) return false;
        d.duration = static_cast<int>(duration);
        if (!check_.readNumber(at, "fps", 0, 1000, d.fps, true)) return false;

        auto arrayOf = [&](std::string_view key, const char* what) -> std::optional<JsonAt> {
            auto v = JsonCheck::get(at, key);
            if (v && (*v)->kind() != JsonValue::Kind::Array) {
                fail(*v, JsonCheck::quoted(key) + " must be an array of " + what);
                return std::nullopt;
            }
            return v;
        };

        if (auto anims = arrayOf("animations", "animations")) {
            std::set<std::string> names;
            for (std::size_t i = 0; i < (*anims)->items().size(); ++i) {
                JsonAt a = anims->element(i);
                TimelineAnimation an;
                if (!check_.objectWithKeys(a, "an animation", {"name", "start", "end"}) || !check_.require(a, "name") ||
                    !check_.readString(a, "name", an.name, true) || !frameIn(a, "start", d.duration, an.start, true) ||
                    !frameIn(a, "end", d.duration, an.end, true))
                    return false;
                if (an.start > an.end) return fail(*JsonCheck::get(a, "end"), "\"end\" must not come before \"start\"");
                if (!names.insert(an.name).second)
                    return fail(*JsonCheck::get(a, "name"), "the animation name \"" + an.name + "\" is already used");
                d.animations.push_back(std::move(an));
            }
        } else if (check_.failed()) {
            return false;
        }

        if (auto tracks = arrayOf("tracks", "tracks")) {
            std::set<std::pair<int, int>> seen;
            for (std::size_t i = 0; i < (*tracks)->items().size(); ++i) {
                JsonAt tr = tracks->element(i);
                TimelineTrack track;
                int property = 0;
                if (!check_.objectWithKeys(tr, "a track", {"timelineId", "property", "keys"}) ||
                    !check_.require(tr, "timelineId") || !check_.readInt(tr, "timelineId", 0, INT_MAX, track.timelineId) ||
                    !check_.require(tr, "property") ||
                    !check_.readChoice(tr, "property", {"position", "rotation", "scale", "opacity", "visible", "picture"},
                                       property))
                    return false;
                track.property = static_cast<TimelineProperty>(property);
                if (!ids_.count(track.timelineId))
                    return fail(*JsonCheck::get(tr, "timelineId"),
                                "\"timelineId\" " + std::to_string(track.timelineId) + " must name a node of this file");
                if (!seen.insert({track.timelineId, property}).second)
                    return fail(*JsonCheck::get(tr, "property"),
                                std::string("a second ") + toString(track.property) + " track for timelineId " +
                                    std::to_string(track.timelineId) + "; expected one track per node and property");
                auto keys = check_.require(tr, "keys");
                if (!keys) return false;
                if ((*keys)->kind() != JsonValue::Kind::Array || (*keys)->items().empty())
                    return fail(*keys, "\"keys\" must be an array of at least one key frame");
                const bool steps = track.property == TimelineProperty::Visible || track.property == TimelineProperty::Picture;
                for (std::size_t k = 0; k < (*keys)->items().size(); ++k) {
                    JsonAt ka = keys->element(k);
                    TimelineKey key;
                    if (!check_.objectWithKeys(ka, "a key frame", {"frame", "value", "ease"}) ||
                        !frameIn(ka, "frame", d.duration, key.frame, true) || !keyValue(ka, track.property, key))
                        return false;
                    if (!track.keys.empty() && key.frame <= track.keys.back().frame)
                        return fail(*JsonCheck::get(ka, "frame"), "\"frame\" must come after the previous key's frame " +
                                                                      std::to_string(track.keys.back().frame));
                    int ease = 0;
                    if (steps) {
                        key.ease = KeyEase::Step;
                        if (auto e = JsonCheck::get(ka, "ease");
                            e && ((*e)->kind() != JsonValue::Kind::String || (*e)->string() != "step"))
                            return fail(*e, std::string("\"ease\" of a ") + toString(track.property) +
                                                " key must be \"step\" or left out: these values always step");
                    } else {
                        if (!check_.readChoice(ka, "ease", {"linear", "in", "out", "inout", "step"}, ease)) return false;
                        key.ease = static_cast<KeyEase>(ease);
                    }
                    track.keys.push_back(std::move(key));
                }
                d.tracks.push_back(std::move(track));
            }
        } else if (check_.failed()) {
            return false;
        }

        if (auto events = arrayOf("events", "events")) {
            for (std::size_t i = 0; i < (*events)->items().size(); ++i) {
                JsonAt e = events->element(i);
                TimelineEvent ev;
                if (!check_.objectWithKeys(e, "an event", {"frame", "name"}) || !frameIn(e, "frame", d.duration, ev.frame, true) ||
                    !check_.require(e, "name") || !check_.readString(e, "name", ev.name, true))
                    return false;
                d.events.push_back(std::move(ev));
            }
        } else if (check_.failed()) {
            return false;
        }

        // The timeline module's own rules, in case they grow beyond what is checked above.
        if (std::string problem = d.check(); !problem.empty()) return fail(at, "\"timeline\": " + problem);
        return true;
    }
};

}  // namespace

std::shared_ptr<const SceneDescription> parseSceneDescription(std::string_view text, const std::string& fileName,
                                                              ResourceError* error) {
    JsonDocument doc;
    if (!doc.parse(text, fileName, error)) return nullptr;
    Parser p(doc);
    JsonAt top(doc.root());
    auto out = std::make_shared<SceneDescription>();
    out->fileName = fileName;
    auto done = [&](bool ok) -> std::shared_ptr<const SceneDescription> {
        if (ok) return out;
        if (error) *error = p.check_.error();
        return nullptr;
    };

    if (!p.check_.objectWithKeys(top, "a scene file", {"format", "version", "root", "timeline"})) return done(false);
    auto format = p.check_.require(top, "format");
    if (!format) return done(false);
    if ((*format)->kind() != JsonValue::Kind::String || (*format)->string() != "glimmerhold-scene")
        return done(p.fail(*format, "\"format\" must be \"glimmerhold-scene\""));
    auto version = p.check_.require(top, "version");
    if (!version) return done(false);
    if ((*version)->kind() != JsonValue::Kind::Int || (*version)->integer() != 1)
        return done(p.fail(*version, "\"version\" must be 1 (the only scene version this reader knows)"));
    auto root = p.check_.require(top, "root");
    if (!root || !p.node(*root, out->root, 0)) return done(false);
    out->nodeCount = p.nodes_;
    if (auto tl = JsonCheck::get(top, "timeline")) {
        auto data = std::make_shared<TimelineData>();
        if (!p.timeline(*tl, *data)) return done(false);
        out->timeline = std::move(data);
    }
    return done(true);
}

}  // namespace eng
