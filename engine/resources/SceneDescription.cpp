// SceneDescription: the checks of docs/scene-format.md, one node type and one timeline part at a time.
#include "engine/resources/SceneDescription.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/resources/JsonDocument.h"

namespace eng {

// Turns the text of a scene file into a read-only SceneDescription, or into null with an error at
// the first failed check. parseSceneDescription checks the top-level keys, then has one Parser
// walk the node tree recursively and after it the timeline. That order matters, because tracks may
// name only the timelineIds that the node pass collected. Each step returns a bool, and a false
// travels straight up to the caller. The type names returned here are also what a node's "type" is
// compared with, so changing a spelling changes the file format.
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
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new type lacks a case.
    return "?";
}

namespace {

// This list drives the matching of "type", the list in its error message and the table in keysOf.
// A new type must be added here, or files cannot use it.
constexpr SceneNodeType kAllTypes[] = {SceneNodeType::Node,      SceneNodeType::Layer,      SceneNodeType::Sprite,
                                       SceneNodeType::ImageView, SceneNodeType::Button,     SceneNodeType::Text,
                                       SceneNodeType::Panel,     SceneNodeType::ScrollView, SceneNodeType::PageView,
                                       SceneNodeType::ListView,  SceneNodeType::Particles};

// Defined by exclusion: a new type counts as a widget, and so takes "touchEnabled" and "enabled",
// unless it is listed here.
bool isWidget(SceneNodeType t) {
    return t != SceneNodeType::Node && t != SceneNodeType::Layer && t != SceneNodeType::Sprite &&
           t != SceneNodeType::Particles;
}
bool isScrolling(SceneNodeType t) {
    return t == SceneNodeType::ScrollView || t == SceneNodeType::PageView || t == SceneNodeType::ListView;
}
// The scrolling types share a Panel's background and clip keys, but not its "layout".
bool isPanelLike(SceneNodeType t) { return t == SceneNodeType::Panel || isScrolling(t); }

// Every key a node may carry; each type takes a subset (keysOf).
enum class NodeKey : int {
    // The order must match kKeyNames, which is indexed by these values. Count stays last: it is
    // the number of keys and also keyOf's answer for an unknown name.
    Type, Name, Tag, TimelineId, Visible, Opacity, Color, Position, Anchor, Rotation, Scale, Z, CustomData, Children,
    TouchEnabled, Enabled, Size, Picture, Normal, Pressed, Disabled, Title, TitleFontSize, TitleColor, Text, FontSize,
    TextColor, HAlign, VAlign, AreaSize, BackgroundColor, BackgroundOpacity, BackgroundImage, Clip, Layout, Direction,
    InnerSize, ItemMargin, File, Count
};

// Entry i is the spelling of NodeKey i. Swapping two entries still compiles but sends each key to
// the other's case in node().
constexpr std::string_view kKeyNames[] = {
    "type",  "name",   "tag",      "timelineId", "visible",  "opacity",       "color",         "position",
    "anchor", "rotation", "scale", "z",          "customData", "children",    "touchEnabled",  "enabled",
    "size",  "picture", "normal",  "pressed",    "disabled", "title",         "titleFontSize", "titleColor",
    "text",  "fontSize", "textColor", "hAlign",  "vAlign",   "areaSize",      "backgroundColor", "backgroundOpacity",
    "backgroundImage", "clip", "layout", "direction", "innerSize", "itemMargin", "file"};
// Catches a key added to only one of the two lists (39 entries each now), but not a difference in
// order.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(NodeKey::Count));

using KeySet = std::uint64_t;
// The 1 is widened to 64 bits before the shift, because File, the last key, sits at bit 38. Tag,
// at index 2, gives 1 << 2 = 4. A KeySet has room for 64 keys.
constexpr KeySet bit(NodeKey k) { return KeySet(1) << static_cast<int>(k); }

// The table is built on the first call. Its string_view keys point at the literals in kKeyNames,
// which live as long as the program.
NodeKey keyOf(const std::string& name) {
    static const auto table = [] {
        std::unordered_map<std::string_view, NodeKey> m;
        for (int i = 0; i < static_cast<int>(NodeKey::Count); ++i) m.emplace(kKeyNames[i], static_cast<NodeKey>(i));
        return m;
    }();
    auto it = table.find(name);
    return it == table.end() ? NodeKey::Count : it->second;
}

// The keys each type takes, as the format document lists them.
KeySet keysOf(SceneNodeType type) {
    // Built once for all types, then only read; node() asks for it once per node.
    static const auto table = [] {
        std::unordered_map<int, KeySet> m;
        for (SceneNodeType t : kAllTypes) {
            KeySet k = 0;
            // These fourteen keys are common to every type; the conditions below add the rest.
            for (NodeKey c : {NodeKey::Type, NodeKey::Name, NodeKey::Tag, NodeKey::TimelineId, NodeKey::Visible,
                              NodeKey::Opacity, NodeKey::Color, NodeKey::Position, NodeKey::Anchor, NodeKey::Rotation,
                              NodeKey::Scale, NodeKey::Z, NodeKey::CustomData, NodeKey::Children})
                k |= bit(c);
            if (isWidget(t)) k |= bit(NodeKey::TouchEnabled) | bit(NodeKey::Enabled);
            // Node and Layer may have a size although they are not widgets.
            if (t != SceneNodeType::Sprite && t != SceneNodeType::Text && t != SceneNodeType::Particles) k |= bit(NodeKey::Size);
            switch (t) {
                case SceneNodeType::Sprite:
                case SceneNodeType::ImageView: k |= bit(NodeKey::Picture); break;
                case SceneNodeType::Button:
                    k |= bit(NodeKey::Normal) | bit(NodeKey::Pressed) | bit(NodeKey::Disabled) | bit(NodeKey::Title) |
                         bit(NodeKey::TitleFontSize) | bit(NodeKey::TitleColor);
                    break;
                case SceneNodeType::Text:
                    k |= bit(NodeKey::Text) | bit(NodeKey::FontSize) | bit(NodeKey::TextColor) | bit(NodeKey::HAlign) |
                         bit(NodeKey::VAlign) | bit(NodeKey::AreaSize);
                    break;
                case SceneNodeType::Particles: k |= bit(NodeKey::File); break;
                // The remaining types have no key in this switch; the panel-like ones get theirs
                // from the conditions that follow.
                default: break;
            }
            if (isPanelLike(t))
                k |= bit(NodeKey::BackgroundColor) | bit(NodeKey::BackgroundOpacity) | bit(NodeKey::BackgroundImage) |
                     bit(NodeKey::Clip);
            if (t == SceneNodeType::Panel) k |= bit(NodeKey::Layout);
            if (isScrolling(t)) k |= bit(NodeKey::Direction);
            // PageView is left out here. Of the scrolling types, ListView takes the most:
            // "direction", "innerSize" and "itemMargin".
            if (t == SceneNodeType::ScrollView || t == SceneNodeType::ListView) k |= bit(NodeKey::InnerSize);
            if (t == SceneNodeType::ListView) k |= bit(NodeKey::ItemMargin);
            m[static_cast<int>(t)] = k;
        }
        return m;
    }();
    // at() throws for a type missing from kAllTypes, where operator[] would not even compile on
    // this const map.
    return table.at(static_cast<int>(type));
}

// Why a key known elsewhere is refused here, when the format document gives a reason.
std::string notAllowed(SceneNodeType t, const std::string& key) {
    // The special cases come first and the general wording last. "layout" on a Button, for
    // example, gives: unknown key "layout" for a Button node. Keys that no type knows get the same
    // wording.
    const std::string type = toString(t);
    if (key == "size" && t == SceneNodeType::Sprite)
        return "\"size\" is not allowed on a Sprite: it always takes its picture's size (use \"scale\")";
    if (key == "size" && t == SceneNodeType::Text)
        return "\"size\" is not allowed on a Text: use \"areaSize\" for a fixed box";
    if ((key == "touchEnabled" || key == "enabled") && !isWidget(t))
        return "\"" + key + "\" is not allowed on a " + type + ": only widgets take it";
    return "unknown key \"" + key + "\" for a " + type + " node";
}

// Holds the state of one parse: the error, the node count and the ids seen. These accumulate over
// the whole file, so each file needs a fresh Parser.
class Parser {
public:
    Parser(const JsonDocument& doc) : check_(doc) {}

    // Holds the reported error, which parseSceneDescription copies out when a step fails.
    JsonCheck check_;
    // Counts across the whole recursion, not per branch, and becomes the description's nodeCount.
    std::size_t nodes_ = 0;
    // The timelineIds of the nodes read so far: unique in a file, and what tracks may name.
    std::set<int> ids_;

    // Callers return this result directly as their own failure, so it has to be false.
    bool fail(const JsonAt& at, std::string msg) { return check_.fail(at, std::move(msg)); }

    // Reads a picture for node keys and timeline keys alike; `what` opens the message so that it
    // names the right key. `out` is written only once the value has passed its checks.
    bool pictureValue(const JsonAt& v, const std::string& what, ScenePicture& out) {
        // Built on demand, so a valid picture costs no message string.
        auto msg = [&] { return what + " must be a picture: a non-empty name, {\"frame\": name} or {\"file\": path}"; };
        if (v->kind() == JsonValue::Kind::String) {
            if (v->string().empty()) return fail(v, msg());
            out.name = v->string();
            out.origin = PictureOrigin::Any;
            return true;
        }
        // Exactly one member is required. {"frame": "a", "file": "b"} is refused as a whole,
        // because it would leave the origin ambiguous.
        if (v->kind() != JsonValue::Kind::Object || v->members().size() != 1) return fail(v, msg());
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

    // Each side must lie within 0..kMaxSceneExtent. The optional is set only on success, so a node
    // without the key keeps it unset.
    bool size(const JsonAt& v, std::string_view key, std::optional<Size>& out) {
        Vec2 p;
        if (!check_.expectPair(v, key, 0, kMaxSceneExtent, p, "[w, h]")) return false;
        out = Size(p.x, p.y);
        return true;
    }

    // Reads one node and, by recursion, its subtree into n. On failure n may be partly filled; the
    // caller then gives up the whole description.
    bool node(const JsonAt& at, SceneNodeDescription& n) {
        // Counting comes before any other work, so reading stops at the first node over the limit.
        // A file with exactly kMaxSceneNodes nodes is accepted.
        if (++nodes_ > kMaxSceneNodes)
            return fail(at, "more than " + std::to_string(kMaxSceneNodes) + " nodes in one scene file");
        if (at->kind() != JsonValue::Kind::Object) return fail(at, "a node must be an object with a \"type\"");
        // The type is fetched ahead of the member loop because the defaults and the allowed keys
        // depend on it, while the file may put it anywhere, as in {"name": "a", "type": "Sprite"}.
        auto typeAt = check_.require(at, "type");
        if (!typeAt) return false;
        bool known = false;
        if ((*typeAt)->kind() == JsonValue::Kind::String)
            for (SceneNodeType t : kAllTypes)
                if ((*typeAt)->string() == toString(t)) {
                    n.type = t;
                    known = true;
                }
        // Covers both a "type" that is not a string and a string that names no known type.
        if (!known) {
            std::string list;
            for (SceneNodeType t : kAllTypes) list += std::string(list.empty() ? "" : ", ") + toString(t);
            return fail(*typeAt, "\"type\" must be one of " + list);
        }
        const SceneNodeType t = n.type;
        const KeySet allowed = keysOf(t);

        // Defaults that depend on the type.
        const bool centred = t == SceneNodeType::Sprite || t == SceneNodeType::ImageView ||
                             t == SceneNodeType::Button || t == SceneNodeType::Text;
        n.anchor = centred ? Vec2(0.5f, 0.5f) : Vec2(0, 0);
        n.touchEnabled = t == SceneNodeType::Button || isScrolling(t);
        n.clip = isScrolling(t);
        n.direction = t == SceneNodeType::PageView ? SceneDirection::Horizontal : SceneDirection::Vertical;

        // One pass over the members, in file order, so the first mistake in the text is the one reported.
        const double C = kMaxSceneCoordinate;
        bool opacityGiven = false, fileGiven = false;
        for (const auto& m : at->members()) {
            const JsonAt v = at.member(m);
            const NodeKey key = keyOf(m.key);
            // Two refusals meet here: a name no type has, and a known key outside this type's set.
            // notAllowed picks the wording.
            if (key == NodeKey::Count || !(allowed & bit(key))) return fail(v, notAllowed(t, m.key));
            const std::string_view k = m.key;
            bool ok = true;
            // Scratch for checks that yield an int or a position in a list; the case then converts
            // it to the field's type.
            int i = 0;
            switch (key) {
                case NodeKey::Type: break;
                case NodeKey::Name: ok = check_.expectString(v, k, n.name); break;
                case NodeKey::Tag: ok = check_.expectInt(v, k, INT_MIN, INT_MAX, n.tag); break;
                case NodeKey::TimelineId:
                    // Registered at once, so the second use in file order is the one reported.
                    ok = check_.expectInt(v, k, 0, INT_MAX, n.timelineId);
                    if (ok && !ids_.insert(n.timelineId).second)
                        ok = fail(v, "\"timelineId\" " + std::to_string(n.timelineId) +
                                         " is already used by another node of this file");
                    break;
                case NodeKey::Visible: ok = check_.expectBool(v, k, n.visible); break;
                case NodeKey::Opacity:
                    ok = check_.expectInt(v, k, 0, 255, i);
                    // The conversion runs before ok is tested. When the check passed, 0..255 fits
                    // a uint8_t exactly; when it failed, the node is abandoned after the switch.
                    n.opacity = static_cast<std::uint8_t>(i);
                    break;
                case NodeKey::Color: ok = check_.expectColor(v, k, n.color); break;
                case NodeKey::Position: ok = check_.expectPair(v, k, -C, C, n.position, "[x, y]"); break;
                case NodeKey::Anchor: ok = check_.expectPair(v, k, -C, C, n.anchor, "[x, y]"); break;
                case NodeKey::Rotation: ok = check_.expectFloat(v, k, -C, C, n.rotation); break;
                case NodeKey::Scale:
                    // A single number scales both axes, so 2 is stored as (2, 2).
                    if (v->isNumber()) {
                        float sc = 1;
                        ok = check_.expectFloat(v, k, -C, C, sc);
                        n.scale = Vec2(sc, sc);
                    } else if (v->kind() == JsonValue::Kind::Array) {
                        ok = check_.expectPair(v, k, -C, C, n.scale, "a number or [sx, sy]");
                    } else {
                        ok = fail(v, "\"scale\" must be a number or [sx, sy], two numbers");
                    }
                    break;
                case NodeKey::Z: ok = check_.expectInt(v, k, INT_MIN, INT_MAX, n.z); break;
                case NodeKey::CustomData: ok = check_.expectString(v, k, n.customData); break;
                case NodeKey::TouchEnabled: ok = check_.expectBool(v, k, n.touchEnabled); break;
                case NodeKey::Enabled: ok = check_.expectBool(v, k, n.enabled); break;
                case NodeKey::Size: ok = size(v, k, n.size); break;
                // "picture" and a Button's "normal" share one field. No type allows both keys, so
                // they cannot overwrite each other; the same holds for "title" and "text" and
                // their font size and colour.
                case NodeKey::Picture:
                case NodeKey::Normal: ok = pictureValue(v, JsonCheck::quoted(k), n.picture); break;
                case NodeKey::Pressed: ok = pictureValue(v, JsonCheck::quoted(k), n.pressed); break;
                case NodeKey::Disabled: ok = pictureValue(v, JsonCheck::quoted(k), n.disabled); break;
                case NodeKey::BackgroundImage: ok = pictureValue(v, JsonCheck::quoted(k), n.backgroundImage); break;
                case NodeKey::Title:
                case NodeKey::Text: ok = check_.expectString(v, k, n.text); break;
                case NodeKey::TitleFontSize:
                case NodeKey::FontSize: ok = check_.expectFloat(v, k, 0, kMaxFontSize, n.fontSize, true); break;
                case NodeKey::TitleColor:
                case NodeKey::TextColor: ok = check_.expectColor(v, k, n.textColor); break;
                case NodeKey::HAlign:
                    // expectChoice yields the position in the list, which is cast straight to the
                    // enum. The order of the names must therefore match SceneHAlign; "vAlign" and
                    // "direction" depend on their enums in the same way.
                    ok = check_.expectChoice(v, k, {"left", "center", "right"}, i);
                    n.hAlign = static_cast<SceneHAlign>(i);
                    break;
                case NodeKey::VAlign:
                    ok = check_.expectChoice(v, k, {"top", "center", "bottom"}, i);
                    n.vAlign = static_cast<SceneVAlign>(i);
                    break;
                case NodeKey::AreaSize: ok = size(v, k, n.areaSize); break;
                case NodeKey::BackgroundColor: {
                    // Read into a plain Color first, because n.backgroundColor also records
                    // whether a colour was given at all, which is tested after the loop.
                    Color c;
                    ok = check_.expectColor(v, k, c);
                    n.backgroundColor = c;
                    break;
                }
                case NodeKey::BackgroundOpacity:
                    ok = check_.expectInt(v, k, 0, 255, i);
                    n.backgroundOpacity = static_cast<std::uint8_t>(i);
                    // Noted separately because the stored number cannot tell a given opacity from
                    // the default.
                    opacityGiven = true;
                    break;
                case NodeKey::Clip: ok = check_.expectBool(v, k, n.clip); break;
                case NodeKey::Layout:
                    // The value is only checked; nothing is stored for it.
                    if (v->kind() != JsonValue::Kind::String || v->string() != "none")
                        ok = fail(v, "\"layout\" must be \"none\" (the only layout of version 1)");
                    break;
                case NodeKey::Direction:
                    // Starts from the type's default direction. PageView has no "both", but the
                    // two lists agree on their first two names, so one cast serves both.
                    i = static_cast<int>(n.direction);
                    ok = t == SceneNodeType::PageView ? check_.expectChoice(v, k, {"vertical", "horizontal"}, i)
                                                      : check_.expectChoice(v, k, {"vertical", "horizontal", "both"}, i);
                    n.direction = static_cast<SceneDirection>(i);
                    break;
                case NodeKey::InnerSize: ok = size(v, k, n.innerSize); break;
                case NodeKey::ItemMargin: ok = check_.expectFloat(v, k, 0, kMaxSceneExtent, n.itemMargin); break;
                case NodeKey::File:
                    ok = check_.expectString(v, k, n.file, true);
                    fileGiven = true;
                    break;
                case NodeKey::Children: {
                    if (v->kind() != JsonValue::Kind::Array) {
                        ok = fail(v, "\"children\" must be an array of nodes");
                        break;
                    }
                    const std::size_t count = v->items().size();
                    // Sized once before the recursion, so the reference to each child stays valid
                    // while its subtree is read. Children keep their order in the file.
                    n.children.resize(count);
                    for (std::size_t c = 0; c < count && ok; ++c) ok = node(v.element(c), n.children[c]);
                    break;
                }
                // Count was refused before the switch; the case only keeps the switch complete.
                case NodeKey::Count: break;
            }
            // Leaving at the first failed member keeps later mistakes from being looked at.
            if (!ok) return false;
        }

        // Decided after the loop because the two keys may come in either order. A colour without
        // an opacity becomes fully opaque, 255; a colour with 128 keeps 128.
        if (n.backgroundColor && !opacityGiven) n.backgroundOpacity = 255;
        // An absent key has no place of its own, so the message points at the node.
        if (t == SceneNodeType::Particles && !fileGiven) return fail(at, "missing \"file\"");
        return true;
    }

    // ---- timeline ---------------------------------------------------------------------------------

    bool frameIn(const JsonAt& obj, std::string_view key, int duration, int& out, bool required) {
        auto v = JsonCheck::get(obj, key);
        // An optional key that is absent succeeds and leaves `out` alone. For a required one,
        // require() is called just to record the missing key, and the comma operator then yields
        // false.
        if (!v) return required ? (check_.require(obj, key), false) : true;
        std::int64_t f = 0;
        // Both ends are included: with a duration of 60, frames 0 and 60 pass and 61 is refused.
        // The bounds also make the narrowing to int below lossless.
        if ((*v)->kind() != JsonValue::Kind::Int || (*v)->integer() < 0 || (*v)->integer() > duration)
            return fail(*v, JsonCheck::quoted(key) + " must be a frame, an int 0.." + std::to_string(duration));
        f = (*v)->integer();
        out = static_cast<int>(f);
        return true;
    }

    // The property decides which field of k is filled: point for position and scale, number for
    // rotation and opacity, flag for visible, picture for picture.
    bool keyValue(const JsonAt& key, TimelineProperty p, TimelineKey& k) {
        auto v = check_.require(key, "value");
        if (!v) return false;
        const double C = kMaxSceneCoordinate;
        switch (p) {
            case TimelineProperty::Position:
                return check_.readPair(key, "value", -C, C, k.point, "[x, y] (a position)");
            case TimelineProperty::Scale:
                // The same shorthand as a node's "scale": one number applies to both axes.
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
                // Opacity shares the float field with rotation; whole numbers 0..255 are exact in
                // a float.
                k.number = static_cast<float>(o);
                return true;
            }
            case TimelineProperty::Visible:
                if ((*v)->kind() != JsonValue::Kind::Bool) return fail(*v, "\"value\" of a visible key must be true or false");
                k.flag = (*v)->boolean();
                return true;
            case TimelineProperty::Picture: {
                // The timeline has its own lookup enum, so the origin is translated here. A plain
                // name (Any) becomes FrameThenFile.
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

    // Must run after the root node has been read, because the track check below needs the complete
    // ids_.
    bool timeline(const JsonAt& at, TimelineData& d) {
        if (!check_.objectWithKeys(at, "\"timeline\"", {"duration", "fps", "animations", "tracks", "events"}))
            return false;
        // The duration is read before the lists because each frame number in them is checked
        // against it.
        auto dur = check_.require(at, "duration");
        if (!dur) return false;
        std::int64_t duration = 0;
        if (!check_.expectInt(*dur, "\"duration\" (the last frame)", 0, INT_MAX, duration)) return false;
        // The check above caps the value at INT_MAX, so nothing is lost in the cast.
        d.duration = static_cast<int>(duration);
        if (!check_.readNumber(at, "fps", 0, 1000, d.fps, true)) return false;

        // Returns nullopt both when the list is absent, which is allowed, and when it is not an
        // array, which is an error. Callers tell the two apart through check_.failed().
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
                // Equal frames are accepted, so an animation may cover a single frame.
                if (an.start > an.end) return fail(*JsonCheck::get(a, "end"), "\"end\" must not come before \"start\"");
                // The set keeps its own copy of the name, so moving `an` into the list afterwards
                // does not disturb later duplicate checks.
                if (!names.insert(an.name).second)
                    return fail(*JsonCheck::get(a, "name"), "the animation name \"" + an.name + "\" is already used");
                d.animations.push_back(std::move(an));
            }
        } else if (check_.failed()) {
            return false;
        }

        if (auto tracks = arrayOf("tracks", "tracks")) {
            // Pairs of timelineId and property index. (7, 0) and (7, 1) are the position and
            // rotation tracks of one node and may coexist; a second (7, 0) is refused.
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
                // The index comes from the name list above, whose order must therefore follow
                // TimelineProperty.
                track.property = static_cast<TimelineProperty>(property);
                // ids_ was filled by node(), so a track cannot refer to an id that no node in the
                // tree carries.
                if (!ids_.count(track.timelineId))
                    return fail(*JsonCheck::get(tr, "timelineId"),
                                "\"timelineId\" " + std::to_string(track.timelineId) + " must name a node of this file");
                if (!seen.insert({track.timelineId, property}).second)
                    return fail(*JsonCheck::get(tr, "property"),
                                std::string("a second ") + toString(track.property) + " track for timelineId " +
                                    std::to_string(track.timelineId) + "; expected one track per node and property");
                auto keys = check_.require(tr, "keys");
                if (!keys) return false;
                // Refusing an empty list means each stored track has at least one key.
                if ((*keys)->kind() != JsonValue::Kind::Array || (*keys)->items().empty())
                    return fail(*keys, "\"keys\" must be an array of at least one key frame");
                // Visibility and pictures have no values in between, so their keys cannot ease.
                const bool steps = track.property == TimelineProperty::Visible || track.property == TimelineProperty::Picture;
                for (std::size_t k = 0; k < (*keys)->items().size(); ++k) {
                    JsonAt ka = keys->element(k);
                    TimelineKey key;
                    if (!check_.objectWithKeys(ka, "a key frame", {"frame", "value", "ease"}) ||
                        !frameIn(ka, "frame", d.duration, key.frame, true) || !keyValue(ka, track.property, key))
                        return false;
                    // Frames must rise strictly within a track: after a key at 10, another at 10
                    // or at 5 is refused. The first key has nothing to compare with.
                    if (!track.keys.empty() && key.frame <= track.keys.back().frame)
                        return fail(*JsonCheck::get(ka, "frame"), "\"frame\" must come after the previous key's frame " +
                                                                      std::to_string(track.keys.back().frame));
                    // Index 0 is "linear" in the list of names below, whose order must match
                    // KeyEase.
                    int ease = 0;
                    if (steps) {
                        key.ease = KeyEase::Step;
                        // "ease" may be spelled out on a stepping key, but only as "step"; any
                        // other value is refused rather than ignored.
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
            // Events are kept in file order. Unlike keys, they are not compared with each other in
            // this loop, so two may share a frame or a name.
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
    // Declared before the Parser and `top`, which work on its contents, so it is destroyed after
    // them. A syntax error is reported by parse() itself, through the same `error`.
    JsonDocument doc;
    if (!doc.parse(text, fileName, error)) return nullptr;
    Parser p(doc);
    JsonAt top(doc.root());
    auto out = std::make_shared<SceneDescription>();
    out->fileName = fileName;
    // Shared exit for the checks below. On failure the half-filled description is dropped with the
    // last reference, and the Parser's error is copied out if the caller asked for it.
    auto done = [&](bool ok) -> std::shared_ptr<const SceneDescription> {
        if (ok) return out;
        if (error) *error = p.check_.error();
        return nullptr;
    };

    if (!p.check_.objectWithKeys(top, "a scene file", {"format", "version", "root", "timeline"})) return done(false);
    auto format = p.check_.require(top, "format");
    if (!format) return done(false);
    // Format comes first and version second, so a file of another kind is refused for what it is
    // before its nodes are examined.
    if ((*format)->kind() != JsonValue::Kind::String || (*format)->string() != "glimmerhold-scene")
        return done(p.fail(*format, "\"format\" must be \"glimmerhold-scene\""));
    auto version = p.check_.require(top, "version");
    if (!version) return done(false);
    // Testing the kind first refuses a string such as "1".
    if ((*version)->kind() != JsonValue::Kind::Int || (*version)->integer() != 1)
        return done(p.fail(*version, "\"version\" must be 1 (the only scene version this reader knows)"));
    auto root = p.check_.require(top, "root");
    if (!root || !p.node(*root, out->root)) return done(false);
    // Final only after node() has returned for the root, since the count grows during the
    // recursion.
    out->nodeCount = p.nodes_;
    // The timeline is optional; without it out->timeline is left unset. It is read last, wherever
    // it stands in the file, because its tracks need the ids from the root.
    if (auto tl = JsonCheck::get(top, "timeline")) {
        auto data = std::make_shared<TimelineData>();
        if (!p.timeline(*tl, *data)) return done(false);
        // Attached only after the checks pass.
        out->timeline = std::move(data);
    }
    return done(true);
}

}  // namespace eng
