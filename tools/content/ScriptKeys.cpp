// ScriptKeys: the table of script keys and the readers.
#include "tools/content/ScriptKeys.h"

#include <cctype>
#include <map>

namespace tools {

namespace {

// Two fixed tables pair script keys with the kind of value they hold, and scriptKeyKind looks a
// key up there first, then among the generated other-scene pairs, then by the numbered pattern.
// hasKind tests a value against the kind found, and describeKind words that kind for a message.
// The readers stringList, firstString and flag are lenient instead: a value of the wrong shape
// reads as empty or false. forEachScript leads a caller through a script and the callbacks nested
// in it. Tables and pairs are built on first use and shared from then on.
const std::map<std::string, ValueKind>& plainKeys() {
    static const std::map<std::string, ValueKind> keys = {
        {"tip", ValueKind::FirstString},       {"required", ValueKind::StringList},
        {"success_one_can_go", ValueKind::Flag}, {"miss_effect", ValueKind::StringList},
        {"miss_anim", ValueKind::FirstString}, {"miss_anim_effect", ValueKind::StringList},
        {"miss_anim_node", ValueKind::FirstString}, {"anim", ValueKind::FirstString},
        {"anim_effect", ValueKind::StringList}, {"anim_node", ValueKind::FirstString},
        {"hide", ValueKind::StringList},       {"fadeout", ValueKind::Flag},
        {"node", ValueKind::StringList},       {"fadein", ValueKind::Flag},
        {"review", ValueKind::Presence},       {"useitem", ValueKind::StringList},
        {"params", ValueKind::StringList},     {"dis", ValueKind::Flag},
        {"scene", ValueKind::FirstString},     {"minigame", ValueKind::FirstString},
        {"pop", ValueKind::FirstString},       {"hints", ValueKind::StringList},
        {"hint", ValueKind::StringList},       {"trigger", ValueKind::StringList},
        {"triggervalue", ValueKind::IntList},  {"triggercallback", ValueKind::Script},
        {"effect", ValueKind::StringList},     {"closeroot", ValueKind::Flag},
        {"item", ValueKind::StringList},
    };
    return keys;
}

// Consulted only when the caller passes `lock`, so "password" has a kind in a code lock's script
// and none elsewhere.
const std::map<std::string, ValueKind>& lockKeys() {
    static const std::map<std::string, ValueKind> keys = {
        {"password", ValueKind::FirstString},  {"pwdtype", ValueKind::PlainString},
        {"btneffects", ValueKind::StringList}, {"btnanims", ValueKind::StringList},
        {"pwdImgs", ValueKind::StringList},    {"btnimagenames", ValueKind::StringList},
        {"btnimagecount", ValueKind::IntList},
    };
    return keys;
}

// "multirequire12_callback" -> base "multirequire", number 12, rest "_callback".
bool splitNumbered(const std::string& key, const std::string& base, long& number, std::string& rest) {
    if (key.compare(0, base.size(), base) != 0) return false;
    // `i` stays at the first character after the base while `digits` moves past the number. For
    // "multirequire12_callback" they end at 12 and 14, which gives the number 12 and the rest
    // "_callback".
    std::size_t i = base.size(), digits = i;
    while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
    // At least one digit is required, so the bare base is not a numbered key. The limit of six
    // keeps std::stol below in range, since it throws on a number too large for a long.
    if (digits == i || digits - i > 6) return false;
    if (key[i] == '0' && digits - i > 1) return false;  // the game writes numbers without leading zeros
    number = std::stol(key.substr(i, digits - i));
    rest = key.substr(digits);
    return true;
}

}  // namespace

// The order of the list is part of the result, because callers get the pairs in the order the
// interpreter takes them.
const std::vector<OtherScenePair>& otherScenePairs() {
    static const std::vector<OtherScenePair> pairs = [] {
        std::vector<OtherScenePair> out;
        auto add = [&](const std::string& suffix, bool show) {
            out.push_back(show ? OtherScenePair{"showNodeInScene" + suffix, "showInScene" + suffix, true}
                               : OtherScenePair{"hideNodeInScene" + suffix, "hideInScene" + suffix, false});
        };
        // The unnumbered pair and numbers 2 to 5 put hide before show. No key has the suffix "1".
        for (const char* suffix : {"", "2", "3", "4", "5"}) {
            add(suffix, false);
            add(suffix, true);
        }
        // From 6 to 12 the order turns round, show before hide, so the two loops cannot be merged
        // without changing the sequence.
        for (int n = 6; n <= 12; ++n) {
            add(std::to_string(n), true);
            add(std::to_string(n), false);
        }
        return out;
    }();
    return pairs;
}

std::optional<ValueKind> scriptKeyKind(const std::string& key, bool lock) {
    if (auto it = plainKeys().find(key); it != plainKeys().end()) return it->second;
    if (lock)
        if (auto it = lockKeys().find(key); it != lockKeys().end()) return it->second;
    // Both halves of a pair are recognised separately: "hideNodeInScene3" is a list of nodes,
    // "hideInScene3" names one scene. Whether the partner key is present is not checked here.
    for (const OtherScenePair& p : otherScenePairs()) {
        if (key == p.nodesKey) return ValueKind::StringList;
        if (key == p.sceneKey) return ValueKind::FirstString;
    }
    long n = 0;
    std::string rest;
    // The number itself is not used, only its form: "multirequire3" and "multirequire250" are
    // equally good. Another ending, as in "multirequire3_call", falls through to no kind.
    if (splitNumbered(key, "multirequire", n, rest)) {
        if (rest.empty()) return ValueKind::FirstString;
        if (rest == "_callback") return ValueKind::Script;
    }
    return std::nullopt;
}

// Built from the same tables as scriptKeyKind, so a key added to a table appears in both. Within
// each table the names come in alphabetical order.
std::vector<std::string> scriptKeyNames(bool lock) {
    std::vector<std::string> out;
    for (const auto& [k, _] : plainKeys()) out.push_back(k);
    if (lock)
        for (const auto& [k, _] : lockKeys()) out.push_back(k);
    for (const OtherScenePair& p : otherScenePairs()) {
        out.push_back(p.nodesKey);
        out.push_back(p.sceneKey);
    }
    // Numbered keys have no fixed end, so 0 to 9 stand for them all; scriptKeyKind accepts larger
    // numbers that are not listed here.
    for (int n = 0; n < 10; ++n) {
        out.push_back("multirequire" + std::to_string(n));
        out.push_back("multirequire" + std::to_string(n) + "_callback");
    }
    return out;
}

bool hasKind(const ojson& v, ValueKind kind) {
    switch (kind) {
        // Both kinds share one test of the elements, so the number of strings is not checked and
        // an empty array passes.
        case ValueKind::StringList:
        case ValueKind::FirstString:
            if (!v.is_array()) return false;
            for (const auto& e : v)
                if (!e.is_string()) return false;
            return true;
        case ValueKind::Flag: return v.is_boolean();
        case ValueKind::Presence: return true;
        case ValueKind::IntList:
            if (!v.is_array()) return false;
            // The test goes by how the number is stored: 3 passes, while 3.0 is a floating-point
            // value and does not.
            for (const auto& e : v)
                if (!e.is_number_integer()) return false;
            return true;
        case ValueKind::Script: return v.is_object();
        case ValueKind::PlainString: return v.is_string();
    }
    return false;
}

const char* describeKind(ValueKind kind) {
    switch (kind) {
        case ValueKind::StringList: return "an array of strings";
        case ValueKind::FirstString: return "an array holding one string, like [\"s01\"]";
        case ValueKind::Flag: return "true or false";
        case ValueKind::Presence: return "any value";
        case ValueKind::IntList: return "an array of whole numbers";
        case ValueKind::Script: return "a script object";
        case ValueKind::PlainString: return "a string";
    }
    return "";
}

// Elements that are not strings are skipped rather than ending the read, so ["a", 3, "b"] gives
// "a" and "b".
std::vector<std::string> stringList(const ojson& script, const std::string& key) {
    std::vector<std::string> out;
    if (!script.is_object()) return out;
    auto it = script.find(key);
    if (it == script.end() || !it->is_array()) return out;
    for (const auto& e : *it)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

std::string firstString(const ojson& script, const std::string& key) {
    std::vector<std::string> list = stringList(script, key);
    return list.empty() ? std::string() : list.front();
}

// True needs a real JSON true; 1 or "true" reads as false, the same as a missing key.
bool flag(const ojson& script, const std::string& key) {
    if (!script.is_object()) return false;
    auto it = script.find(key);
    return it != script.end() && it->is_boolean() && it->get<bool>();
}

void forEachScript(const ojson& script, const std::function<void(const ojson& s, const std::string& path)>& visit) {
    // A std::function rather than a plain lambda, because the walk has to call itself by name.
    std::function<void(const ojson&, const std::string&)> walk = [&](const ojson& s, const std::string& path) {
        if (!s.is_object()) return;
        // The visit comes before the descent, so a script is seen before its callbacks, and those
        // follow in the order of the source.
        visit(s, path);
        for (const auto& [key, value] : s.items()) {
            if (!value.is_object()) continue;
            // 21 is the length of "multirequire" (12) plus "_callback" (9), so at least one
            // character must stand between them. That also keeps the compare at size - 9 from
            // overlapping the prefix. Objects under other keys are not entered.
            if (key == "triggercallback" ||
                (key.compare(0, 12, "multirequire") == 0 && key.size() > 21 &&
                 key.compare(key.size() - 9, 9, "_callback") == 0))
                walk(value, path + "/" + key);
        }
    };
    walk(script, "");
}

}  // namespace tools
