// SceneCompiler: the checks of docs/scene-format.md, and the source-to-scene-file conversion.
#include "tools/lib/SceneCompiler.h"
#include "tools/lib/ClosestName.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

namespace {

using Json = nlohmann::ordered_json;

// What a key's value must be. Each kind has one check and one message, so every key of that kind is
// described to the author in the same words.
enum class Kind {
    // A new kind needs a case in checkValue, because a kind without one falls out of the switch
    // there and passes unchecked.
    Type, String, NonEmptyString, Int, TimelineId, Bool, Byte, Colour, Point, SizePair, Number,
    PositiveNumber, NonNegativeNumber, Scale, Picture, HAlign, VAlign, Direction, PageDirection, Layout,
    Children, Script, CustomData,
};

using KeyList = std::vector<std::pair<std::string, Kind>>;

// One row of the type table. Both the checks and the error texts are derived from these rows, so a
// key added here is accepted, suggested for misspellings and named in "takes it" hints without
// further code.
struct TypeSpec {
    std::string name;
    // True adds the keys of widgetKeys to those the type accepts.
    bool widget = false;
    KeyList keys;                    // keys beyond the common ones
    // Looked at after the keys that are present, so a misspelled required key is reported as
    // unknown, not as missing.
    std::vector<std::string> required;
    // When this is empty and the type has no "size" key, "size" gets the ordinary unknown-key
    // message.
    std::string noSizeReason;        // non-empty: "size" is refused with this explanation
};

// Keys accepted on every node type. The list is a function static, so the pointers that kindOf and
// knownKeys take to it stay valid.
const KeyList& commonKeys() {
    static const KeyList keys = {
        {"type", Kind::Type}, {"name", Kind::String}, {"tag", Kind::Int}, {"timelineId", Kind::TimelineId},
        {"visible", Kind::Bool}, {"opacity", Kind::Byte}, {"color", Kind::Colour}, {"position", Kind::Point},
        {"anchor", Kind::Point}, {"rotation", Kind::Number}, {"scale", Kind::Scale}, {"z", Kind::Int},
        {"customData", Kind::CustomData}, {"script", Kind::Script}, {"children", Kind::Children},
    };
    return keys;
}

// Kept apart from the common keys so that checkNode can explain that these belong to widgets
// instead of calling them unknown.
const KeyList& widgetKeys() {
    static const KeyList keys = {{"touchEnabled", Kind::Bool}, {"enabled", Kind::Bool}};
    return keys;
}

// The table is built on first use and is const from then on, which is what lets findType hand out
// pointers into it.
const std::vector<TypeSpec>& typeSpecs() {
    static const std::vector<TypeSpec> typeTable = [] {
        const KeyList panelLook = {{"backgroundColor", Kind::Colour}, {"backgroundOpacity", Kind::Byte},
                                   {"backgroundImage", Kind::Picture}, {"clip", Kind::Bool}};
        // The base list is taken by value, so extending panelLook or scroll makes a new list and
        // leaves the shared one as it was.
        auto with = [](KeyList base, const KeyList& more) {
            base.insert(base.end(), more.begin(), more.end());
            return base;
        };
        // Shared by ScrollView and ListView, so a key added here reaches both of them.
        const KeyList scroll = with(with({{"size", Kind::SizePair}}, panelLook),
                                    {{"direction", Kind::Direction}, {"innerSize", Kind::SizePair}});
        std::vector<TypeSpec> s;
        // The values follow the field order of TypeSpec: name, widget, keys, required,
        // noSizeReason. Reordering the struct's fields means reordering every row.
        s.push_back({"Node", false, {{"size", Kind::SizePair}}, {}, ""});
        s.push_back({"Layer", false, {{"size", Kind::SizePair}}, {}, ""});
        // There is no "size" key here on purpose: kindOf must find nothing for it, or checkNode
        // would not get to the explanation.
        s.push_back({"Sprite", false, {{"picture", Kind::Picture}}, {},
                     "a Sprite is as big as its picture; use \"scale\", or an ImageView"});
        s.push_back({"ImageView", true, {{"size", Kind::SizePair}, {"picture", Kind::Picture}}, {}, ""});
        s.push_back({"Button", true,
                     {{"size", Kind::SizePair}, {"normal", Kind::Picture}, {"pressed", Kind::Picture},
                      {"disabled", Kind::Picture}, {"title", Kind::String},
                      {"titleFontSize", Kind::PositiveNumber}, {"titleColor", Kind::Colour}},
                     {}, ""});
        s.push_back({"Text", true,
                     {{"text", Kind::String}, {"fontSize", Kind::PositiveNumber}, {"textColor", Kind::Colour},
                      {"hAlign", Kind::HAlign}, {"vAlign", Kind::VAlign}, {"areaSize", Kind::SizePair}},
                     {}, "a Text is as big as its text; give \"areaSize\" for a fixed box"});
        s.push_back({"Panel", true, with(with({{"size", Kind::SizePair}}, panelLook), {{"layout", Kind::Layout}}),
                     {}, ""});
        s.push_back({"ScrollView", true, scroll, {}, ""});
        s.push_back({"ListView", true, with(scroll, {{"itemMargin", Kind::NonNegativeNumber}}), {}, ""});
        // Not built from scroll, because a page view has no "innerSize" and its direction kind
        // refuses "both".
        s.push_back({"PageView", true,
                     with(with({{"size", Kind::SizePair}}, panelLook), {{"direction", Kind::PageDirection}}), {},
                     ""});
        s.push_back({"Particles", false, {{"file", Kind::NonEmptyString}}, {"file"},
                     "Particles have no size"});
        return s;
    }();
    return typeTable;
}

// The match is exact, including case: "Sprite" is found, "sprite" gives null. The caller must test
// for null.
const TypeSpec* findType(const std::string& name) {
    for (const TypeSpec& t : typeSpecs())
        if (t.name == name) return &t;
    return nullptr;
}

// Joins the names in table order, for the messages that list what "type" may be.
std::string typeNames() {
    std::string out;
    for (const TypeSpec& t : typeSpecs()) out += (out.empty() ? "" : ", ") + t.name;
    return out;
}

// An empty result means the key is not allowed on this type. checkNode uses it to choose the value
// check, and whoTakes asks it for every type to learn where a refused key would fit.
std::optional<Kind> kindOf(const TypeSpec& type, const std::string& key) {
    for (const KeyList* list : {&commonKeys(), &type.keys}) {
        for (const auto& [k, kind] : *list)
            if (k == key) return kind;
    }
    if (type.widget) {
        for (const auto& [k, kind] : widgetKeys())
            if (k == key) return kind;
    }
    return std::nullopt;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Integers are finite by nature, so just the floating-point values need the isfinite test.
bool isFiniteNumber(const Json& v) {
    return v.is_number() && (!v.is_number_float() || std::isfinite(v.get<double>()));
}

// Judges by how the number was written: 3 passes, while 3.0 is a float to the JSON library and is
// refused. The output is written on success alone, so a caller must not read it after false.
bool asInt32(const Json& v, std::int64_t* out = nullptr) {
    if (!v.is_number_integer()) return false;
    std::int64_t i;
    // The library stores non-negative integers as unsigned 64-bit. The limit is tested before the
    // cast, since 18446744073709551615 would otherwise turn into -1 and pass the range test below.
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return false;
        i = static_cast<std::int64_t>(v.get<std::uint64_t>());
    } else {
        i = v.get<std::int64_t>();
    }
    // For negative numbers this is the real test: -2147483648 passes and -2147483649 does not.
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) return false;
    if (out) *out = i;
    return true;
}

// Both bounds are inclusive. The order of the conditions matters, as i has no value until asInt32
// has succeeded.
bool isIntIn(const Json& v, std::int64_t lo, std::int64_t hi) {
    std::int64_t i;
    return asInt32(v, &i) && i >= lo && i <= hi;
}

// Exactly two finite numbers, each at least the minimum. With a minimum of 0, [0, 5.5] passes,
// while [-1, 5] and [1, 2, 3] fail.
bool isNumberPair(const Json& v, double minimum) {
    if (!v.is_array() || v.size() != 2) return false;
    for (const Json& e : v)
        if (!isFiniteNumber(e) || e.get<double>() < minimum) return false;
    return true;
}

// The string test comes first because get_ref throws when the value has another type.
bool isOneOf(const Json& v, std::initializer_list<const char*> words) {
    if (!v.is_string()) return false;
    for (const char* w : words)
        if (v.get_ref<const std::string&>() == w) return true;
    return false;
}

// As a minimum for isNumberPair, negative infinity lets every finite number through.
constexpr double kAnyNumber = -std::numeric_limits<double>::infinity();

// Walks the parsed document and stops at the first problem. Each check returns true or ends in
// fail, and carries a JSON pointer such as "/root/children/0/size" along so the problem can be
// placed in the source. Use one checker per document, because the collected timeline ids are not
// cleared between runs.
class SceneChecker {
public:
    // The source text is kept by reference and must outlive the checker.
    SceneChecker(const SourceText& src, std::string file) : src_(src), file_(std::move(file)) {}

    // Unknown keys are looked for before missing ones, so a misspelled "root" is reported at the
    // key itself, not as a missing "root".
    bool checkDocument(const Json& doc) {
        if (!doc.is_object()) return fail("", "a scene file is a JSON object {\"format\": ..., \"root\": ...}");
        for (const auto& [key, value] : doc.items()) {
            if (key != "format" && key != "version" && key != "root" && key != "timeline")
                return unknownKey("", key, {"format", "version", "root", "timeline"}, "at the top level");
        }
        if (!doc.contains("format")) return fail("", "missing \"format\": \"glimmerhold-scene\"");
        // Comparing with a value of another type gives unequal and does not throw, so a number
        // here ends in the same message.
        if (doc["format"] != "glimmerhold-scene") return fail("/format", "\"format\" must be \"glimmerhold-scene\"");
        if (!doc.contains("version")) return fail("", "missing \"version\": 1");
        // The integer test is needed because the library treats 1.0 and 1 as equal.
        if (!doc["version"].is_number_integer() || doc["version"] != 1)
            return fail("/version", "\"version\" must be 1 (the only version this tool knows)");
        if (!doc.contains("root")) return fail("", "missing \"root\": the node tree");
        // The root must be checked before the timeline: this walk collects the timeline ids that
        // checkTrack looks up.
        if (!checkNode("/root", doc["root"])) return false;
        if (doc.contains("timeline") && !checkTimeline("/timeline", doc["timeline"])) return false;
        return true;
    }

    // Meaningful after checkDocument has returned false.
    const Diagnostic& error() const { return error_; }

private:
    // Returning false lets a check be written as "condition || fail(...)", where the message is
    // built just when the condition does not hold.
    bool fail(const std::string& pointer, const std::string& message) {
        error_ = Diagnostic{file_, src_.placeOf(pointer), message};
        return false;
    }

    // The pointer is that of the object holding the key; the key is appended here so the error
    // lands on the key's own entry. An empty guess leaves the suggestion out.
    bool unknownKey(const std::string& pointer, const std::string& key, const std::vector<std::string>& known,
                    const std::string& where) {
        std::string message = "unknown key " + inQuotes(key) + " " + where;
        std::string guess = closestName(key, known);
        if (!guess.empty()) message += "; did you mean " + inQuotes(guess) + "?";
        return fail(pointerJoin(pointer, key), message);
    }

    // Here the pointer is that of the value itself, while the key serves just as the name in the
    // message. The timeline checks call this too, with a kind they choose themselves, so key
    // frames and node keys share their rules and wording.
    bool checkValue(const std::string& pointer, const std::string& key, const Json& v, Kind kind) {
        const std::string k = inQuotes(key);
        switch (kind) {
            case Kind::Type: return true;  // checked before the other keys
            case Kind::String:
                return v.is_string() || fail(pointer, k + " must be a string");
            case Kind::NonEmptyString:
                return (v.is_string() && !v.get_ref<const std::string&>().empty()) ||
                       fail(pointer, k + " must be a non-empty string");
            case Kind::Int:
                return asInt32(v) || fail(pointer, k + " must be an int (a whole number, no fraction)");
            case Kind::TimelineId:
                return isIntIn(v, 0, std::numeric_limits<std::int32_t>::max()) ||
                       fail(pointer, k + " must be an int >= 0");
            case Kind::Bool:
                return v.is_boolean() || fail(pointer, k + " must be true or false");
            case Kind::Byte:
                return isIntIn(v, 0, 255) || fail(pointer, k + " must be an int 0..255");
            // The loop condition keeps v[i] from being read unless v is an array of three. For
            // [10, 300, 0] it stops at the second number, and the whole colour is reported as one
            // problem.
            case Kind::Colour: {
                bool ok = v.is_array() && v.size() == 3;
                for (std::size_t i = 0; ok && i < 3; ++i) ok = isIntIn(v[i], 0, 255);
                return ok || fail(pointer, k + " must be a colour [r, g, b] of ints 0..255");
            }
            case Kind::Point:
                return isNumberPair(v, kAnyNumber) || fail(pointer, k + " must be [x, y], two numbers");
            case Kind::SizePair:
                return isNumberPair(v, 0) || fail(pointer, k + " must be [w, h], two numbers >= 0");
            case Kind::Number:
                return isFiniteNumber(v) || fail(pointer, k + " must be a number");
            case Kind::PositiveNumber:
                return (isFiniteNumber(v) && v.get<double>() > 0) || fail(pointer, k + " must be a number > 0");
            case Kind::NonNegativeNumber:
                return (isFiniteNumber(v) && v.get<double>() >= 0) || fail(pointer, k + " must be a number >= 0");
            // One number or a pair. Zero and negative numbers are accepted in both forms.
            case Kind::Scale:
                return isFiniteNumber(v) || isNumberPair(v, kAnyNumber) ||
                       fail(pointer, k + " must be a number or [sx, sy]");
            case Kind::Picture: return checkPicture(pointer, key, v);
            case Kind::HAlign:
                return isOneOf(v, {"left", "center", "right"}) ||
                       fail(pointer, k + " must be \"left\", \"center\" or \"right\"");
            case Kind::VAlign:
                return isOneOf(v, {"top", "center", "bottom"}) ||
                       fail(pointer, k + " must be \"top\", \"center\" or \"bottom\"");
            case Kind::Direction:
                return isOneOf(v, {"vertical", "horizontal", "both"}) ||
                       fail(pointer, k + " must be \"vertical\", \"horizontal\" or \"both\"");
            case Kind::PageDirection:
                return isOneOf(v, {"vertical", "horizontal"}) ||
                       fail(pointer, k + " of a PageView must be \"vertical\" or \"horizontal\"");
            case Kind::Layout:
                return isOneOf(v, {"none"}) || fail(pointer, k + " must be \"none\" (the only layout there is)");
            // Calls back into checkNode, so the tree is walked depth first, and the first child
            // that fails ends the walk with its own error in place. An empty array passes.
            case Kind::Children: {
                if (!v.is_array()) return fail(pointer, k + " must be an array of nodes");
                for (std::size_t i = 0; i < v.size(); ++i)
                    if (!checkNode(pointerJoin(pointer, i), v[i])) return false;
                return true;
            }
            // What is inside the object is not looked at, since convertNode turns it into a string
            // as a whole.
            case Kind::Script:
                return v.is_object() || fail(pointer, k + " must be an object (the node's script)");
            case Kind::CustomData:
                return v.is_string() || fail(pointer, k + " must be a string (or write the script as \"script\": {...})");
        }
        return true;
    }

    // Accepts a bare name or an object with exactly one of two keys. The object form is tested for
    // its size first, because begin() may be read just when there is an entry.
    bool checkPicture(const std::string& pointer, const std::string& key, const Json& v) {
        const std::string expected =
            inQuotes(key) + " must be a picture: a non-empty name, {\"frame\": \"name\"} or {\"file\": \"path\"}";
        if (v.is_string()) return !v.get_ref<const std::string&>().empty() || fail(pointer, expected);
        if (!v.is_object() || v.size() != 1) return fail(pointer, expected);
        const std::string which = v.begin().key();
        const Json& name = v.begin().value();
        // A single wrong key, such as "fil", gets the unknown-key message with a suggestion, while
        // an object with two keys gets the general one.
        if (which != "frame" && which != "file") return unknownKey(pointer, which, {"frame", "file"}, "in a picture");
        return (name.is_string() && !name.get_ref<const std::string&>().empty()) ||
               fail(pointerJoin(pointer, which), inQuotes(which) + " must be a non-empty string");
    }

    // The type is settled first because it decides which other keys are legal. Next come the keys
    // in their written order, then the rules that concern several keys or absent ones.
    bool checkNode(const std::string& pointer, const Json& node) {
        if (!node.is_object()) return fail(pointer, "a node must be an object {\"type\": ..., ...}");
        if (!node.contains("type")) return fail(pointer, "a node needs \"type\" (one of " + typeNames() + ")");
        const Json& typeValue = node["type"];
        // A "type" that is not a string gives null as well, so it shares the message for unknown
        // names.
        const TypeSpec* type = typeValue.is_string() ? findType(typeValue.get<std::string>()) : nullptr;
        if (!type) return fail(pointerJoin(pointer, "type"), "\"type\" must be one of " + typeNames());
        // Chosen by the first letter of the type name, giving "an ImageView" but "a Sprite".
        const std::string article = std::string(std::string("AEIOU").find(type->name[0]) != std::string::npos ? "an " : "a ");
        for (const auto& [key, value] : node.items()) {
            const std::string at = pointerJoin(pointer, key);
            std::optional<Kind> kind = kindOf(*type, key);
            // The refusals go from the most specific to the most general. "size" on a Sprite gets
            // the table's reason, "enabled" on a Node gets the widget explanation, and "fontSize"
            // on a Button is an unknown key with the hint that Text takes it.
            if (!kind) {
                if (key == "size" && !type->noSizeReason.empty())
                    return fail(at, "\"size\" is not allowed here: " + type->noSizeReason);
                if (!type->widget && (key == "touchEnabled" || key == "enabled"))
                    return fail(at, inQuotes(key) + " is only for widgets; " + article + type->name + " never takes touches");
                return unknownKey(pointer, key, knownKeys(*type), "on " + article + type->name + whoTakes(key));
            }
            if (!checkValue(at, key, value, *kind)) return false;
            // Must follow checkValue, which has made sure that the value is a whole number in
            // range before it is read here.
            if (*kind == Kind::TimelineId && !noteTimelineId(at, value.get<std::int64_t>())) return false;
        }
        // Both keys end up as "customData" in the output, so with both present one would overwrite
        // the other in convertNode.
        if (node.contains("script") && node.contains("customData")) {
            // Report the later of the two: the author added it to a node that already had the other.
            const std::string a = pointerJoin(pointer, "script"), b = pointerJoin(pointer, "customData");
            return fail(src_.offsetOf(a) > src_.offsetOf(b) ? a : b,
                        "a node takes \"script\" or \"customData\", not both (the script becomes the custom data)");
        }
        for (const std::string& key : type->required)
            if (!node.contains(key)) return fail(pointer, article + type->name + " needs " + inQuotes(key));
        return true;
    }

    std::vector<std::string> knownKeys(const TypeSpec& type) const {
        std::vector<std::string> out;
        // The third entry is null for types that are not widgets, hence the test in the loop.
        for (const KeyList* list : {&commonKeys(), &type.keys, type.widget ? &widgetKeys() : nullptr}) {
            if (!list) continue;
            for (const auto& [k, kind] : *list) out.push_back(k);
        }
        return out;
    }

    // " (Text and Button take it)": tells an author who put a key on the wrong type where it belongs.
    static std::string whoTakes(const std::string& key) {
        std::vector<std::string> names;
        for (const TypeSpec& t : typeSpecs())
            if (kindOf(t, key)) names.push_back(t.name);
        if (names.empty()) return "";
        std::string list;
        // Commas between the names and "and" before the last one: three names come out as "A, B
        // and C", two as "A and B".
        for (std::size_t i = 0; i < names.size(); ++i)
            list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        return " (" + list + (names.size() == 1 ? " takes it)" : " take it)");
    }

    // When the id is taken, emplace changes nothing and returns the existing entry, so the message
    // can name the line of the node that used it first.
    bool noteTimelineId(const std::string& pointer, std::int64_t id) {
        auto [it, added] = timelineIds_.emplace(id, pointer);
        if (added) return true;
        return fail(pointer, "timelineId " + std::to_string(id) + " is already used by the node at line " +
                                 std::to_string(src_.placeOf(it->second).line) + "; ids must be unique in a file");
    }

    // For objects with a fixed set of keys. Once this returns true, callers may read the required
    // keys with [] directly; on a const object that is not allowed for a key that is missing.
    bool checkKeys(const std::string& pointer, const Json& v, const std::vector<std::string>& known,
                   const std::vector<std::string>& required, const std::string& what) {
        if (!v.is_object()) return fail(pointer, what + " must be an object");
        for (const auto& [key, value] : v.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                return unknownKey(pointer, key, known, "in " + what);
        for (const std::string& key : required)
            if (!v.contains(key)) return fail(pointer, what + " needs " + inQuotes(key));
        return true;
    }

    // The duration is itself the last frame, so with a duration of 60 both 0 and 60 are valid.
    bool checkFrame(const std::string& pointer, const Json& v, std::int64_t duration) {
        return isIntIn(v, 0, duration) ||
               fail(pointer, "\"frame\" must be an int 0.." + std::to_string(duration) + " (inside the duration)");
    }

    // The duration is read before the lists because every frame number in them is checked against
    // it.
    bool checkTimeline(const std::string& pointer, const Json& tl) {
        if (!checkKeys(pointer, tl, {"duration", "fps", "animations", "tracks", "events"}, {"duration"},
                       "a timeline"))
            return false;
        // A duration of 0 is allowed and leaves frame 0 as the single valid frame.
        std::int64_t duration = 0;
        if (!asInt32(tl["duration"], &duration) || duration < 0)
            return fail(pointerJoin(pointer, "duration"), "\"duration\" must be an int >= 0 (the last frame)");
        if (tl.contains("fps") && !checkValue(pointerJoin(pointer, "fps"), "fps", tl["fps"], Kind::PositiveNumber))
            return false;

        if (tl.contains("animations")) {
            const std::string at = pointerJoin(pointer, "animations");
            const Json& list = tl["animations"];
            if (!list.is_array()) return fail(at, "\"animations\" must be an array");
            // Lives for the whole list, so a name may appear once per timeline.
            std::set<std::string> names;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string ap = pointerJoin(at, i);
                const Json& a = list[i];
                if (!checkKeys(ap, a, {"name", "start", "end"}, {"name", "start", "end"}, "an animation")) return false;
                if (!checkValue(pointerJoin(ap, "name"), "name", a["name"], Kind::NonEmptyString)) return false;
                if (!names.insert(a["name"].get<std::string>()).second)
                    return fail(pointerJoin(ap, "name"), "animation " + inQuotes(a["name"].get<std::string>()) +
                                                             " is defined twice");
                std::int64_t start = 0, end = 0;
                if (!asInt32(a["start"], &start) || start < 0 || start > duration)
                    return fail(pointerJoin(ap, "start"),
                                "\"start\" must be an int 0.." + std::to_string(duration) + " (inside the duration)");
                // The lower bound is this animation's own start, so start and end may be equal.
                // With a duration of 60 and a start of 20, the end must be 20..60.
                if (!asInt32(a["end"], &end) || end < start || end > duration)
                    return fail(pointerJoin(ap, "end"), "\"end\" must be an int " + std::to_string(start) + ".." +
                                                            std::to_string(duration) + " (from start to the duration)");
            }
        }

        if (tl.contains("tracks")) {
            const std::string at = pointerJoin(pointer, "tracks");
            const Json& list = tl["tracks"];
            if (!list.is_array()) return fail(at, "\"tracks\" must be an array");
            // Shared by all checkTrack calls of this timeline: a node may have several tracks, but
            // one per property.
            std::set<std::pair<std::int64_t, std::string>> seen;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!checkTrack(pointerJoin(at, i), list[i], duration, seen)) return false;
        }

        if (tl.contains("events")) {
            const std::string at = pointerJoin(pointer, "events");
            const Json& list = tl["events"];
            if (!list.is_array()) return fail(at, "\"events\" must be an array");
            // Unlike key frames, events may come in any order, and several may share a frame.
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string ep = pointerJoin(at, i);
                if (!checkKeys(ep, list[i], {"frame", "name"}, {"frame", "name"}, "a frame event")) return false;
                if (!checkFrame(pointerJoin(ep, "frame"), list[i]["frame"], duration)) return false;
                if (!checkValue(pointerJoin(ep, "name"), "name", list[i]["name"], Kind::NonEmptyString)) return false;
            }
        }
        return true;
    }

    // The order follows what each step needs: the node must exist, the property then gives the
    // kind of the values, and the key frames are checked with that kind.
    bool checkTrack(const std::string& pointer, const Json& track, std::int64_t duration,
                    std::set<std::pair<std::int64_t, std::string>>& seen) {
        if (!checkKeys(pointer, track, {"timelineId", "property", "keys"}, {"timelineId", "property", "keys"},
                       "a track"))
            return false;
        const std::string idAt = pointerJoin(pointer, "timelineId");
        std::int64_t id = 0;
        if (!asInt32(track["timelineId"], &id) || id < 0) return fail(idAt, "\"timelineId\" must be an int >= 0");
        // Relies on the root having been walked already; the map holds the ids of the nodes that
        // were checked.
        if (!timelineIds_.count(id))
            return fail(idAt, "no node has timelineId " + std::to_string(id) + "; a track must name a node of this file");
        // Each property has the kind of the node key with the same name, so an animated value
        // obeys the same rule as a fixed one.
        static const std::vector<std::pair<std::string, Kind>> properties = {
            {"position", Kind::Point}, {"rotation", Kind::Number}, {"scale", Kind::Scale},
            {"opacity", Kind::Byte},   {"visible", Kind::Bool},    {"picture", Kind::Picture}};
        const std::string propAt = pointerJoin(pointer, "property");
        const Json& prop = track["property"];
        // The string test sits inside the search so that a value of another type matches nothing
        // and gets the message below.
        auto found = std::find_if(properties.begin(), properties.end(),
                                  [&](const auto& p) { return prop.is_string() && p.first == prop.get<std::string>(); });
        if (found == properties.end())
            return fail(propAt, "\"property\" must be one of position, rotation, scale, opacity, visible, picture");
        const std::string& property = found->first;
        if (!seen.emplace(id, property).second)
            return fail(propAt, "a second " + property + " track for timelineId " + std::to_string(id) +
                                    "; put all its keys in one track");
        // These two have no values in between, so their keys cannot be eased.
        const bool steps = property == "visible" || property == "picture";

        const std::string keysAt = pointerJoin(pointer, "keys");
        const Json& keys = track["keys"];
        if (!keys.is_array() || keys.empty()) return fail(keysAt, "\"keys\" must be an array of at least one key frame");
        // One below the lowest valid frame, so the first key may be at frame 0.
        std::int64_t previous = -1;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string kp = pointerJoin(keysAt, i);
            const Json& key = keys[i];
            if (!checkKeys(kp, key, {"frame", "value", "ease"}, {"frame", "value"}, "a key frame")) return false;
            if (!checkFrame(pointerJoin(kp, "frame"), key["frame"], duration)) return false;
            std::int64_t frame = key["frame"].get<std::int64_t>();
            // Equal frames are refused too. For frames 0, 10, 10 the third key fails with "after
            // frame 10".
            if (frame <= previous)
                return fail(pointerJoin(kp, "frame"), "key frames must be in increasing frame order (after frame " +
                                                          std::to_string(previous) + ")");
            previous = frame;
            if (!checkValue(pointerJoin(kp, "value"), "value", key["value"], found->second)) return false;
            if (key.contains("ease")) {
                const std::string easeAt = pointerJoin(kp, "ease");
                // Tested before the general list so that "linear" on a "visible" track gets the
                // reason and not a list that contains the very word the author wrote.
                if (steps && key["ease"] != "step")
                    return fail(easeAt, property + " keys always step; leave \"ease\" out or write \"step\"");
                if (!isOneOf(key["ease"], {"linear", "in", "out", "inout", "step"}))
                    return fail(easeAt, "\"ease\" must be \"linear\", \"in\", \"out\", \"inout\" or \"step\"");
            }
        }
        return true;
    }

    // Turns pointers into places for the messages.
    const SourceText& src_;
    std::string file_;
    // Since the checks stop at the first failure, this holds the first problem found.
    Diagnostic error_;
    std::map<std::int64_t, std::string> timelineIds_;  // id → pointer of the node's "timelineId"
};

// The -1 means no line breaks or spaces, and false keeps characters beyond ASCII as they are.
// Strict handling throws on text that is not valid UTF-8; compileScene catches that.
std::string dumpCompact(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::strict); }

// Scripts become custom-data strings in place, so the output keeps the author's key order.
Json convertNode(const Json& node) {
    // Starting from an explicit object makes an empty node come out as {}; a default value would
    // be null.
    Json out = Json::object();
    for (const auto& [key, value] : node.items()) {
        if (key == "script") {
            // The object {"a": 1} becomes the string {"a":1}, whose quotes are escaped when the
            // scene file is written. The checker has refused nodes with both keys, so nothing is
            // overwritten.
            out["customData"] = dumpCompact(value);
        } else if (key == "children") {
            // An explicit array for the same reason: an empty "children" stays [].
            Json children = Json::array();
            for (const Json& child : value) children.push_back(convertNode(child));
            out["children"] = std::move(children);
        } else {
            out[key] = value;
        }
    }
    return out;
}

// Lightly indented: one member a line so the reader's line numbers mean something, short arrays of
// plain values on one line so points and colours stay readable.
void writeValue(std::string& out, const Json& v, int indent) {
    auto pad = [&](int n) { out.append(static_cast<std::size_t>(n), ' '); };
    // Empty objects and arrays go to the last branch and come out as {} and [] on one line.
    if (v.is_object() && !v.empty()) {
        out += "{\n";
        bool first = true;
        for (const auto& [key, value] : v.items()) {
            if (!first) out += ",\n";
            first = false;
            pad(indent + 1);
            // The key goes through the JSON writer as well, which adds the quotes and escapes
            // special characters.
            out += dumpCompact(Json(key)) + ": ";
            writeValue(out, value, indent + 1);
        }
        out += "\n";
        pad(indent);
        out += "}";
    } else if (v.is_array() && !v.empty()) {
        // One nested object or array is enough to spread the list over lines. [[0, 0], [1, 1]]
        // puts each pair on its own line, and the pairs themselves are flat.
        bool flat = std::none_of(v.begin(), v.end(), [](const Json& e) { return e.is_structured(); });
        if (flat) {
            out += dumpCompact(v);
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ",\n";
            pad(indent + 1);
            writeValue(out, v[i], indent + 1);
        }
        out += "\n";
        pad(indent);
        out += "]";
    } else {
        out += dumpCompact(v);
    }
}

// nlohmann's parse errors read "[json.exception.parse_error.101] parse error at line 1, column 2:
// syntax error while parsing value - ..."; the part after the place is what authors need.
std::string syntaxMessage(const std::string& what) {
    std::size_t at = what.find("parse error");
    std::size_t colon = what.find(": ", at == std::string::npos ? 0 : at);
    std::string rest = colon == std::string::npos ? what : what.substr(colon + 2);
    // "last read" quotes raw bytes, sometimes from before the token; the place already says where.
    std::size_t lastRead = rest.find("; last read: '");
    if (lastRead != std::string::npos) {
        std::size_t expected = rest.find("'; expected", lastRead);
        // Removes up to and including the closing quote, so "x; last read: 'ab'; expected ']'"
        // becomes "x; expected ']'". Without an expected part, everything from "; last read" on
        // goes.
        rest.erase(lastRead, expected == std::string::npos ? std::string::npos : expected + 1 - lastRead);
    }
    return "invalid JSON: " + rest;
}

// Where the token that holds byte `offset` starts: the opening quote of a string, the first character of
// a number or literal, or the offset itself for punctuation. The JSON library reports the last byte it
// read, which for `"name"` is the closing quote and for `tru}` the brace; authors look for the start.
std::size_t tokenStart(std::string_view text, std::size_t offset) {
    // Keeps the reads below inside the text, whatever offset comes in.
    offset = std::min(offset, text.size());
    bool inString = false;
    std::size_t stringStart = 0;
    // Whether a byte is inside a string depends on all the quotes before it, so the scan starts at
    // the beginning. A backslash skips the next byte, so an escaped quote does not end the string.
    for (std::size_t i = 0; i < offset; ++i) {
        if (inString) {
            if (text[i] == '\\') ++i;
            else if (text[i] == '"') inString = false;
        } else if (text[i] == '"') {
            inString = true;
            stringStart = i;
        }
    }
    // The byte at the offset has not been scanned, so a closing quote there still counts as
    // inside. For "name" with its quotes at bytes 0 and 5, offset 5 gives 0.
    if (inString) return stringStart;
    // Must come before the reads of text[start], which needs a byte at that position.
    if (offset == text.size()) return offset;
    auto literal = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; };
    std::size_t start = offset;
    // The offset may be on the byte just after the token. In tru} it is 3, the brace; this steps
    // to 2, and the loop below walks back to 0. Punctuation with no such character before it stays
    // where it is.
    if (!literal(text[start]) && start > 0 && literal(text[start - 1])) --start;
    while (start > 0 && literal(text[start - 1])) --start;
    return start;
}

// The first place of `token` outside strings, at the start of a token; 0 when there is none.
std::size_t findOutsideStrings(std::string_view text, const std::string& token) {
    if (token.empty()) return 0;
    bool inString = false;
    // A letter or digit just before the match rules it out, so 1e999 is not found in the tail of
    // 21e999. In {"a":"1e999","b":1e999} the copy inside the string is skipped and the result is
    // 17.
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (text.compare(i, token.size(), token) == 0 &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
            return i;
        }
    }
    return 0;
}

}  // namespace

// Blanks the comments, parses, indexes the source, checks, converts and writes. Each failing stage
// returns at once with one error, so later stages can rely on what the earlier ones established.
SceneCompileResult compileScene(std::string_view source, const std::string& fileName) {
    SceneCompileResult result;
    // Offsets found in this text are turned into places in the original source below, so blanking
    // has to keep every byte at its position.
    std::string text = blankLineComments(source);
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // e.byte counts the bytes read, the last of them inside the token that did not fit.
        std::size_t offset = tokenStart(text, e.byte == 0 ? 0 : std::min<std::size_t>(e.byte - 1, text.size()));
        result.error = Diagnostic{fileName, placeOfOffset(source, offset), syntaxMessage(e.what())};
        return result;
    } catch (const Json::out_of_range& e) {
        // A number too large for a double: the library names the number but not its place.
        std::string what = e.what();
        // The number stands between quotes after "parsing '", which is 9 characters long. If the
        // library's wording differs, the number stays empty and the place falls back to the start
        // of the file.
        std::size_t from = what.find("parsing '");
        std::string number = from == std::string::npos ? "" : what.substr(from + 9, what.find('\'', from + 9) - from - 9);
        result.error = Diagnostic{fileName, placeOfOffset(source, findOutsideStrings(text, number)),
                                  "number out of range: " + number + " does not fit a double"};
        return result;
    } catch (const std::exception& e) {
        // No offset is known here, so the place is left at its default.
        result.error = Diagnostic{fileName, {}, std::string("cannot read: ") + e.what()};
        return result;
    }
    SourceText::Problem problem;
    // The text is moved away here, so the code below works with the source or the index. The
    // problem is read just when no index comes back.
    std::optional<SourceText> src = SourceText::index(std::move(text), &problem);
    if (!src) {
        result.error = Diagnostic{fileName, placeOfOffset(source, problem.offset), problem.message};
        return result;
    }
    // The checker refers to the index, which therefore has to stay alive until the error has been
    // copied out.
    SceneChecker checker(*src, fileName);
    if (!checker.checkDocument(doc)) {
        result.error = checker.error();
        return result;
    }
    // The conversion sits in a try block because writing strings can throw on bytes that are not
    // valid UTF-8.
    try {
        Json out = Json::object();
        // The top-level keys keep their order, and everything but the root is copied unchanged.
        for (const auto& [key, value] : doc.items()) out[key] = key == "root" ? convertNode(value) : value;
        writeValue(result.sceneFile, out, 0);
        result.sceneFile += "\n";
    } catch (const std::exception& e) {
        result.error = Diagnostic{fileName, {}, std::string("cannot write the scene file: ") + e.what()};
        // The writer appends as it goes, so a failure halfway leaves a partial file that callers
        // must not see.
        result.sceneFile.clear();
        return result;
    }
    // Set as the last step, after the text is complete, so that success implies a whole scene
    // file.
    result.ok = true;
    return result;
}

}  // namespace tools
