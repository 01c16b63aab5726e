// ScriptKeys: the vocabulary of node scripts (docs: content/Testbed/README.md shows every key in use), with
// each key's kind of value, and readers that take values the way the game's interpreter does.
//
// The content checks use it to refuse keys the game would silently ignore (a typo is a step that never
// happens) and values of the wrong shape ("scene": "s01" instead of ["s01"]), and to walk a script with
// its nested scripts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

using ojson = nlohmann::ordered_json;

enum class ValueKind {
    StringList,   // ["a", "b"]: every element
    FirstString,  // ["a"]: element 0
    Flag,         // true / false
    Presence,     // anything: only whether the key is there
    IntList,      // [3, 1]
    Script,       // a nested script object
    PlainString,  // "num" (the lock kind)
};

// The kind of an action key ("hide", "multirequire2_callback", "showInScene7", ...), nothing when the
// game does not read it. `lock` adds the keys a code-lock panel's script has ("password", "pwdtype", ...).
std::optional<ValueKind> scriptKeyKind(const std::string& key, bool lock);
// Every key name the game reads, numbered keys with their first numbers, for "did you mean".
std::vector<std::string> scriptKeyNames(bool lock);
bool hasKind(const ojson& value, ValueKind kind);
// "an array of strings", "true or false", ...
const char* describeKind(ValueKind kind);

// Values as the interpreter reads them; a missing key or a value of another shape reads as empty.
std::vector<std::string> stringList(const ojson& script, const std::string& key);
std::string firstString(const ojson& script, const std::string& key);
bool flag(const ojson& script, const std::string& key);

// The "show/hide nodes in another scene" pairs, in the order the interpreter takes them.
struct OtherScenePair {
    std::string nodesKey;  // "hideNodeInScene3"
    std::string sceneKey;  // "hideInScene3"
    bool show = false;
};
const std::vector<OtherScenePair>& otherScenePairs();

// The script and each nested script ("triggercallback", "multirequireN_callback"), depth first; `path` is
// the chain of keys from the top script ("" for the top one, "/triggercallback" below it).
void forEachScript(const ojson& script, const std::function<void(const ojson& s, const std::string& path)>& visit);

}  // namespace tools
