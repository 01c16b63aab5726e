// EpisodeLint: the checks, one function per kind of source.
#include "tools/content/EpisodeLint.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <tuple>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "game/room/RoomSupport.h"
#include "tools/content/SceneIndex.h"
#include "tools/content/ScriptKeys.h"
#include "tools/lib/ClosestName.h"

namespace tools {

// Gives one line such as PLACE: error: node "door", key "pop": MESSAGE. An empty subject is left
// out together with its colon. Linter::run also uses this text to decide whether two findings are
// the same, so a part dropped here would merge findings that differ only in that part.
std::string LintFinding::toString() const {
    return place + ": " + (error ? "error: " : "warning: ") + (subject.empty() ? "" : subject + ": ") + message;
}

namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// The result is meant to be appended straight to a message: it starts with its own space, and it
// is empty when closestName offers nothing, so callers need no test of their own.
std::string suggestion(const std::string& name, const std::vector<std::string>& candidates) {
    std::string guess = closestName(name, candidates);
    return guess.empty() ? std::string() : " (did you mean " + inQuotes(guess) + "?)";
}

// closestName takes its candidates as a vector, while the names here are kept in sets, so this
// copies them in the set's own order.
template <class Set>
std::vector<std::string> asVector(const Set& s) {
    return std::vector<std::string>(s.begin(), s.end());
}

// The texts the game puts into boxes of a fixed size: the room screen's first-run dialogue, help page and
// hint offer (every episode), and the scene texts and ending dialogues that episode classes set (only
// where the episode has that scene). A longer text runs out of its box (a Text) or past its button (a
// title). A box without a fixed size (no areaSize) grows with its text and is not checked.
struct FixedBox {
    // An empty string rather than a null pointer stands for every episode, because checkFit
    // dereferences the first character to tell the two cases apart.
    const char* episode;  // "" for every episode
    const char* scene;
    const char* node;
    std::vector<std::string> keys;
};
// The table is built on the first call and then shared by reference. checkFit skips a row whose
// scene or node it cannot find, so renaming a node in a scene without renaming it here silently
// ends the check of its texts.
const std::vector<FixedBox>& fixedBoxes() {
    static const std::vector<FixedBox> boxes = {
        {"", "main_scene", "dialogue_text", {"info1", "info2", "info3", "info4"}},
        {"", "main_scene", "icon_tap_text", {"help_1"}},
        {"", "main_scene", "icon_2tap_text", {"help_2"}},
        {"", "main_scene", "icon_hint_text", {"help_3"}},
        {"", "UI_hint_answer_content", "content_text", {"hint_text"}},
        {"", "UI_hint_answer_content", "btn_cancle", {"cancel"}},
        {"", "UI_hint_answer_content", "btn_ok", {"play"}},
        {"Hanabi", "s00", "s00_tips", {"info2"}},
        {"Summer", "s00", "s00_tips", {"info2"}},
        {"School2019", "s00_p01", "s00_p03_hint", {"info6"}},
        {"School2019", "s02_p05", "s02_p05_hint", {"info5"}},
        {"LoveStory", "s00_p01", "s00_p03_hint", {"info4"}},
        {"Halloween", "s00_p03_over", "s05_dialog", {"info6", "info7"}},
        {"NewYear2019", "s00_p03_over", "s05_dialog", {"info6", "info7"}},
        {"LoveStory", "s00_p01_over", "s05_dialog", {"info5", "info6"}},
        {"School2019", "s02_garden_p03_over", "end_dialog", {"info7", "info8"}},
        {"Sleepy2019", "s06", "s06_dialog", {"info5", "info6", "info7", "info8", "info9"}},
    };
    return boxes;
}

// Keys the room engine looks up whatever the episode's scripts say.
const std::vector<std::string>& engineTextKeys() {
    // checkTexts reports one of these only when no language has it. A key that some languages have
    // and others lack is already reported there by the comparison between languages.
    static const std::vector<std::string> keys = {"info1", "help_1", "help_2", "help_3", "cancel", "play", "hint_text"};
    return keys;
}

// One pass over one episode. The constructor indexes the names that the checks look up; run then
// walks scenes, data and texts, and checks items last. Along the way the script and settings
// checks fill given_, needs_, params_ and used_, which checkItems compares at the end. Findings go
// through add, and a check that fails usually skips only what depends on it, so one run reports as
// much as it can.
class Linter {
public:
    // Everything collected here must be complete before the first check, since a script in one
    // scene may name another scene, a hint key or a text key. The data files are taken with at(),
    // which throws for a name that is not in the map, so the folder needs an entry for each data
    // file even when the file itself is absent.
    Linter(const ContentFolder& episode, const ContentFolder& lobby) : ep_(episode), lobby_(lobby) {
        // Episode scenes go in first and a lobby scene is added only if its name is still free.
        // With an s00 in both folders, lookups of s00 therefore see the episode's one.
        for (const auto& [name, scene] : ep_.scenes) scenes_.emplace(name, SceneIndex::of(scene));
        for (const auto& [name, scene] : lobby_.scenes)
            if (!scenes_.count(name)) scenes_.emplace(name, SceneIndex::of(scene));
        // settings_ stays an empty object when the file is broken or holds something else. Later
        // code can then call contains() and items() on it without testing the file again.
        const SourceFile& settings = ep_.data.at("item_settings");
        if (settings.ok() && settings.doc.is_object()) settings_ = settings.doc;
        // Both orders feed one set, so a key counts as known when either order lists it. Entries
        // that are not strings are passed over here and reported by checkData.
        for (const char* order : {"hint_orders", "answer_orders"}) {
            const SourceFile& f = ep_.data.at(order);
            if (f.ok() && f.doc.is_array())
                for (const auto& k : f.doc)
                    if (k.is_string()) hintKeys_.insert(k.get<std::string>());
        }
        // This is the union over all readable languages: a key found in only one of them is
        // enough, and checkTexts then expects it in the others.
        for (const auto& [lang, file] : ep_.texts)
            if (file.ok() && file.doc.is_object())
                for (const auto& [k, _] : file.doc.items()) textKeys_.insert(k);
    }

    // May be called once for each Linter: the findings are moved out at the end, and the item
    // lists would otherwise gather the same entries again. checkItems has to stay last, because
    // scripts and item settings both add to the lists it compares.
    std::vector<LintFinding> run() {
        // Problems met while reading become findings too, with the place written in the same
        // FILE:LINE:COLUMN form, so that they sort in among the others.
        for (const Diagnostic& d : ep_.problems)
            add(true, d.file + ":" + std::to_string(d.place.line) + ":" + std::to_string(d.place.column), "", d.message);
        // Only the episode's own scenes are checked. Lobby scenes in scenes_ serve as targets for
        // lookups, and looking the name up there gives the episode's index because the constructor
        // put it in first.
        for (const auto& [name, scene] : ep_.scenes) checkScene(scenes_.at(name));
        checkData();
        checkTexts();
        checkItems();
        std::sort(findings_.begin(), findings_.end(), [](const LintFinding& a, const LintFinding& b) {
            return std::tie(a.place, a.subject, a.message) < std::tie(b.place, b.subject, b.message);
        });
        findings_.erase(std::unique(findings_.begin(), findings_.end(),
                                    [](const LintFinding& a, const LintFinding& b) { return a.toString() == b.toString(); }),
                        findings_.end());
        return std::move(findings_);
    }

private:
    // With error false the finding is a warning. The checks use that for things that can be
    // intended or that may be settled in an episode's code, such as an item nobody uses.
    void add(bool error, const std::string& place, const std::string& subject, const std::string& message) {
        findings_.push_back({error, place, subject, message});
    }

    // True for lobby scenes as well, since scenes_ holds both folders; frameExists and fileExists
    // likewise accept a name from either folder.
    bool sceneExists(const std::string& name) const { return scenes_.count(name) > 0; }
    bool frameExists(const std::string& name) const { return ep_.frames.count(name) || lobby_.frames.count(name); }
    bool fileExists(const std::string& name) const { return ep_.files.count(name) || lobby_.files.count(name); }
    // Gives the candidates for a suggestion, in the sorted order of the map, and includes lobby
    // scenes because a script may name those too.
    std::vector<std::string> sceneNames() const {
        std::vector<std::string> out;
        for (const auto& [n, _] : scenes_) out.push_back(n);
        return out;
    }

    // ---- scenes ---------------------------------------------------------------------------------

    void checkScene(const SceneIndex& scene) {
        // The code below indexes "root", "keys" and "value" without looking whether they are
        // there. It relies on the compiler having accepted the scene, so this test must come
        // first.
        if (!scene.source->compiles) return;  // the compiler's message is already there
        const SourceFile& file = scene.source->file;
        checkPictures(file, file.doc["root"], "/root");
        if (file.doc.contains("timeline") && file.doc["timeline"].contains("tracks")) {
            const ojson& tracks = file.doc["timeline"]["tracks"];
            // Pictures can also change along the timeline, so the value of each key on a "picture"
            // track is checked like a node's picture. The third key of the first track is pointed
            // at as /timeline/tracks/0/keys/2/value.
            for (std::size_t t = 0; t < tracks.size(); ++t) {
                if (tracks[t].value("property", std::string()) != "picture") continue;
                const ojson& keys = tracks[t]["keys"];
                for (std::size_t k = 0; k < keys.size(); ++k)
                    checkPicture(file, keys[k]["value"], pointerJoin(pointerJoin(pointerJoin(pointerJoin(
                                     "/timeline/tracks", t), "keys"), k), "value"), "timeline key");
            }
        }
        // The timeline name comes from the child's customData and has to be a scene of the episode
        // or the lobby, because the animation is played from that scene's file.
        for (const SceneIndex::AnimNode& a : scene.animNodes)
            if (!sceneExists(a.timeline))
                add(true, file.place(a.pointer + "/customData"), "node " + inQuotes(a.node) + ", customData",
                    "an \"anim_nodes\" child names the timeline file " + a.timeline + ".csb, and no scene " +
                        inQuotes(a.timeline) + " exists" + suggestion(a.timeline, sceneNames()));
        // Scripts were already gathered from the nodes by SceneIndex, so they are not looked for
        // again in the node tree.
        for (const ScriptSite& site : scene.scripts) checkSite(scene, site);
    }

    // Walks the node tree depth first and extends the JSON pointer on the way down, for example
    // /root/children/2/normal, so that a finding points at the picture itself and not just at its
    // node. A value that is not an object ends that branch.
    void checkPictures(const SourceFile& file, const ojson& node, const std::string& pointer) {
        if (!node.is_object()) return;
        for (const char* key : {"picture", "normal", "pressed", "disabled", "backgroundImage"})
            if (node.contains(key))
                checkPicture(file, node[key], pointerJoin(pointer, key), "node " + inQuotes(node.value("name", std::string())) + ", key " + inQuotes(key));
        if (node.contains("children") && node["children"].is_array())
            for (std::size_t i = 0; i < node["children"].size(); ++i)
                checkPictures(file, node["children"][i], pointerJoin(pointerJoin(pointer, "children"), i));
    }

    // A picture is written in one of three ways, and the way decides where it may be found. A
    // plain string may be an atlas frame or a file, {"frame": NAME} only a frame, and {"file":
    // NAME} only a file. The two flags record which places are allowed, and both the lookup and
    // the wording of the message follow from them. Other values are ignored.
    void checkPicture(const SourceFile& file, const ojson& picture, const std::string& pointer, const std::string& subject) {
        std::string name;
        bool frame = true, plainFile = true;
        if (picture.is_string()) {
            name = picture.get<std::string>();
        } else if (picture.is_object() && picture.contains("frame")) {
            name = picture["frame"].get<std::string>();
            plainFile = false;
        } else if (picture.is_object() && picture.contains("file")) {
            name = picture["file"].get<std::string>();
            frame = false;
        } else {
            return;
        }
        // One allowed place that has the name is enough. With {"frame": "img/a.png"}, a file of
        // that name does not help, because plainFile is false by then.
        if ((frame && frameExists(name)) || (plainFile && fileExists(name))) return;
        add(true, file.place(pointer), subject,
            "no picture " + inQuotes(name) + (frame && !plainFile ? " in the atlases" : plainFile && !frame ? " among the files the build makes" : " in the atlases or the files the build makes"));
    }

    // ---- scripts --------------------------------------------------------------------------------

    void checkSite(const SceneIndex& scene, const ScriptSite& site) {
        const std::string subjectNode = "node " + inQuotes(site.node);
        // Without a parsed object there are no keys to look at, so the remaining checks of this
        // site are skipped.
        if (!site.parsed) {
            add(true, site.place(), subjectNode, "the script is not a JSON object, so a tap does nothing");
            return;
        }
        // forEachScript also visits the scripts nested inside this one and hands over the path to
        // each, which checkScript needs to point at the right key. The lock check runs once, on
        // the outer script.
        forEachScript(site.script, [&](const ojson& s, const std::string& path) { checkScript(scene, site, s, path); });
        if (site.role == ScriptRole::Lock) checkLock(scene, site);
    }

    // Checks one script object, either the outer one of a node or one nested in it. Apart from
    // reporting, it records which items the script gives and needs and which names it puts in
    // "params"; checkItems can judge those only after all scripts have been seen.
    void checkScript(const SceneIndex& scene, const ScriptSite& site, const ojson& s, const std::string& path) {
        // The keys of a code lock are accepted only in the lock's outer script, whose path is
        // empty. A script nested inside it, such as a callback, is held to the ordinary keys.
        const bool lock = site.role == ScriptRole::Lock && path.empty();
        auto at = [&](const std::string& key) { return site.place(path, key); };
        auto subject = [&](const std::string& key) { return "node " + inQuotes(site.node) + ", key " + inQuotes(key); };
        const std::string sceneName = scene.source->name;

        // An unknown key is reported with the nearest known name and then left, as there is no
        // kind to hold its value against. A known key with a value of the wrong kind is reported
        // too, and the checks below still run on it.
        for (const auto& [key, value] : s.items()) {
            auto kind = scriptKeyKind(key, lock);
            if (!kind) {
                add(true, at(key), subject(key), "the game does not read this key" + suggestion(key, scriptKeyNames(lock)));
                continue;
            }
            if (!hasKind(value, *kind)) add(true, at(key), subject(key), std::string("must be ") + describeKind(*kind));
        }

        // The scene to search is a parameter, because most keys name nodes of the current scene
        // while the pairs further down name nodes of another one. The finding points at the
        // script's key in either case.
        auto checkNodeIn = [&](const std::string& key, const std::string& node, const SceneIndex& in) {
            if (!in.nodeNames.count(node))
                add(true, at(key), subject(key), "no node " + inQuotes(node) + " in scene " + inQuotes(in.source->name) +
                                                     suggestion(node, asVector(in.nodeNames)));
        };
        for (const char* key : {"hide", "node"})
            for (const std::string& n : stringList(s, key)) checkNodeIn(key, n, scene);

        // "anim" and "miss_anim" play on the timeline of the scene file named by their node key, by default
        // the current scene's.
        for (auto [animKey, nodeKey] : {std::pair{"anim", "anim_node"}, std::pair{"miss_anim", "miss_anim_node"}}) {
            // The node key does two jobs: it must be a node of the current scene, and the same
            // name picks the scene file whose timeline is searched. With "anim_node": "box" and
            // "anim": "open", a node box is needed here and an animation open in scene box. The
            // node is checked even if the script has no animation key.
            std::string timeline = sceneName;
            if (s.contains(nodeKey)) {
                timeline = firstString(s, nodeKey);
                checkNodeIn(nodeKey, timeline, scene);
            }
            if (!s.contains(animKey)) continue;
            const std::string anim = firstString(s, animKey);
            auto it = scenes_.find(timeline);
            if (it == scenes_.end())
                add(true, at(nodeKey), subject(nodeKey), "no scene file " + timeline + ".csb holds the timeline of " + inQuotes(anim));
            else if (!it->second.animations.count(anim))
                add(true, at(animKey), subject(animKey), "no animation " + inQuotes(anim) + " in the timeline of " + timeline +
                                                             suggestion(anim, asVector(it->second.animations)));
        }

        for (const OtherScenePair& pair : otherScenePairs()) {
            // The two keys of a pair work only together. One alone is reported at the key that is
            // present, since the absent one has no position, and with neither there is nothing to
            // check.
            const bool nodes = s.contains(pair.nodesKey), target = s.contains(pair.sceneKey);
            if (nodes != target) {
                const std::string& have = nodes ? pair.nodesKey : pair.sceneKey;
                add(true, at(have), subject(have), "does nothing without " + inQuotes(nodes ? pair.sceneKey : pair.nodesKey));
                continue;
            }
            if (!nodes) continue;
            const std::string other = firstString(s, pair.sceneKey);
            auto it = scenes_.find(other);
            if (it == scenes_.end()) {
                add(true, at(pair.sceneKey), subject(pair.sceneKey), "no scene " + inQuotes(other) + suggestion(other, sceneNames()));
                continue;
            }
            // These nodes are looked up in the scene named by the other key, so the suggestion
            // comes from that scene's nodes as well.
            for (const std::string& n : stringList(s, pair.nodesKey)) checkNodeIn(pair.nodesKey, n, it->second);
        }

        // Each of these keys leads to another scene file. A lobby scene will do, so an episode can
        // open shared screens without having its own copy.
        for (const char* key : {"scene", "pop", "minigame"}) {
            if (!s.contains(key)) continue;
            const std::string target = firstString(s, key);
            if (!sceneExists(target))
                add(true, at(key), subject(key), "no scene file " + target + ".csb" + suggestion(target, sceneNames()));
        }

        // Sounds are in the same set of output names as files, under the name without folder or
        // ending: sounds/door.sox is looked up as door.
        for (const char* key : {"effect", "miss_effect", "anim_effect", "miss_anim_effect"})
            for (const std::string& sound : stringList(s, key))
                if (!fileExists(sound)) add(true, at(key), subject(key), "no sound " + inQuotes(sound) + " (no recipe sounds/" + sound + ".sox)");

        for (const std::string& tip : stringList(s, "tip")) checkTextKey(at("tip"), subject("tip"), tip);
        // Retiring a key that neither order lists has no effect on the hints, so it points to a
        // misspelt key.
        for (const char* key : {"hints", "hint"})
            for (const std::string& k : stringList(s, key))
                if (!hintKeys_.count(k))
                    add(true, at(key), subject(key), "retires " + inQuotes(k) + ", which is in neither the hint nor the answer order" +
                                                         suggestion(k, asVector(hintKeys_)));

        // Triggers and thresholds are matched by position. Two triggers with "triggervalue": [3]
        // are reported, as the second has no threshold. The lengths are compared only when
        // "triggervalue" is an array.
        const auto triggers = stringList(s, "trigger");
        if (s.contains("trigger") != s.contains("triggervalue"))
            add(true, at(s.contains("trigger") ? "trigger" : "triggervalue"), subject(s.contains("trigger") ? "trigger" : "triggervalue"),
                "\"trigger\" and \"triggervalue\" act only together");
        else if (s.contains("trigger") && s["triggervalue"].is_array() && s["triggervalue"].size() != triggers.size())
            add(true, at("triggervalue"), subject("triggervalue"), "needs one threshold for each of the " + std::to_string(triggers.size()) + " triggers");

        // multirequireN is read from 0 upwards until the first missing number.
        int firstMissing = 0;
        while (s.contains("multirequire" + std::to_string(firstMissing))) ++firstMissing;
        // With multirequire0 and multirequire2 present, firstMissing is 1 and number 2 is
        // reported, since reading stops at the gap. The length test skips the bare word
        // "multirequire", which has 12 letters and no number.
        for (const auto& [key, value] : s.items()) {
            if (key.compare(0, 12, "multirequire") != 0 || key.size() <= 12) continue;
            // Takes the digits between the 12 letters and a following underscore:
            // multirequire12_callback gives 12. The limit of six digits keeps std::stoi within the
            // range of int, where a longer number could make it throw.
            const std::string digits = key.substr(12, key.find('_') == std::string::npos ? std::string::npos : key.find('_') - 12);
            if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit) || digits.size() > 6) continue;
            const int n = std::stoi(digits);
            if (n > firstMissing)
                add(true, at(key), subject(key), "never read: \"multirequire" + std::to_string(firstMissing) + "\" is missing");
            // Applies only to the requirement itself, not to its _callback key, which would
            // otherwise be asked for a callback of its own.
            if (key.find("_callback") == std::string::npos && !s.contains(key + "_callback"))
                add(true, at(key), subject(key), "has no \"" + key + "_callback\" to run");
        }

        // The place of the script matters here, not the key: the same "dis" is fine on a node that
        // is tapped.
        if (flag(s, "dis") && site.role == ScriptRole::Panel)
            add(false, at("dis"), subject("dis"), "a script that game code runs has no tapped node to hide");

        // Each place that gives an item is kept, so an item that is never used is later reported
        // at all the places that hand it out. The pictures are checked at once because they do not
        // depend on other scripts.
        for (const std::string& item : stringList(s, "item")) {
            given_.emplace(item, at("item"));
            checkItemPictures(at("item"), subject("item"), item);
        }
        // Requiring an item and using it up both count as a need. The multirequireN lists below
        // are added as needs too, without their callbacks, which are scripts and not lists of
        // items.
        for (const char* key : {"required", "useitem"})
            for (const std::string& r : stringList(s, key)) needs_.emplace(r, at(key));
        for (const auto& [key, value] : s.items())
            if (key.compare(0, 12, "multirequire") == 0 && key.find("_callback") == std::string::npos)
                for (const std::string& r : stringList(s, key)) needs_.emplace(r, at(key));
        // Names recorded here can appear in "required" without being items, and checkItems leaves
        // them out for that reason.
        for (const std::string& r : stringList(s, "params")) params_.insert(r);
    }

    // Works on the outer script of a lock, after checkScript has gone through its ordinary keys.
    // The kind of lock decides which pictures it needs, which characters its code may hold and
    // which children count as inputs.
    void checkLock(const SceneIndex& scene, const ScriptSite& site) {
        const ojson& s = site.script;
        auto at = [&](const std::string& key) { return site.place("", key); };
        auto subject = [&](const std::string& key) { return "node " + inQuotes(site.node) + ", key " + inQuotes(key); };
        // A lock without "pwdtype", or with one that is not a string, is taken as "num".
        const std::string kind = s.contains("pwdtype") && s["pwdtype"].is_string() ? s["pwdtype"].get<std::string>() : "num";
        const std::string password = firstString(s, "password");
        if (!s.contains("password")) add(true, at(""), "node " + inQuotes(site.node), "a code lock without \"password\" never opens");
        // The names in "pwdImgs" are written without their folder, so the prefix img/items/ is
        // added before the atlas lookup.
        if (kind == "img") {
            if (!s.contains("pwdImgs")) add(true, at(""), "node " + inQuotes(site.node), "an \"img\" lock needs \"pwdImgs\"");
            for (const std::string& p : stringList(s, "pwdImgs"))
                if (!frameExists("img/items/" + p)) add(true, at("pwdImgs"), subject("pwdImgs"), "no atlas frame img/items/" + p);
        }
        if (kind == "imgbtn") {
            const auto names = stringList(s, "btnimagenames");
            // The counts belong to the input names by position, so a shorter list is an error. The
            // loop below stops at the end of the shorter list, which lets it still check the
            // inputs that do have a count.
            const ojson counts = s.value("btnimagecount", ojson::array());
            if (!counts.is_array() || counts.size() < names.size())
                add(true, at("btnimagecount"), subject("btnimagecount"), "needs one count for each of the " + std::to_string(names.size()) + " inputs");
            for (std::size_t k = 0; k < names.size() && counts.is_array() && k < counts.size(); ++k) {
                // A count that is not a whole number is read as 0, so no pictures are looked up
                // for that input.
                const long long n = counts[k].is_number_integer() ? counts[k].get<long long>() : 0;
                if (n < 0 || n > 16) {
                    // each place of the code is one hexadecimal digit
                    add(true, at("btnimagecount"), subject("btnimagecount"), "an input cycles through 0 to 16 pictures, not " + std::to_string(n));
                    continue;
                }
                // An input with a count of 3 needs the pictures numbered 0, 1 and 2. The names
                // come from the game's own formatPicture, so the check and the lock cannot
                // disagree about how a number is put into a name.
                for (int i = 0; i < n; ++i) {
                    const std::string picture = room::formatPicture(names[k], i);  // as the lock names it
                    if (!frameExists("img/items/" + picture))
                        add(true, at("btnimagenames"), subject("btnimagenames"), "no atlas frame img/items/" + picture);
                }
            }
        }
        for (const std::string& sound : stringList(s, "btneffects"))
            if (!fileExists(sound)) add(true, at("btneffects"), subject("btneffects"), "no sound " + inQuotes(sound));
        // Unlike "anim", these have no node key to choose another timeline, so only the animations
        // of the lock's own scene are searched.
        for (const std::string& anim : stringList(s, "btnanims"))
            if (!scene.animations.count(anim))
                add(true, at("btnanims"), subject("btnanims"), "no animation " + inQuotes(anim) + " in the timeline of " + scene.source->name +
                                                                   suggestion(anim, asVector(scene.animations)));
        // A code of the wrong length or alphabet can never be entered.
        const std::string digits = kind == "char" ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : kind == "seq" ? "0123456789" :
                                   kind == "img" || kind == "imgbtn" || kind == "replace" ? "0123456789abcdef" : "0123456789";
        // Letter case counts: a "char" lock accepts "ABC" but not "abc", and the picture and
        // replace locks accept "a" to "f" but not "A" to "F". An empty password passes this test.
        if (password.find_first_not_of(digits) != std::string::npos)
            add(true, at("password"), subject("password"), "a \"" + kind + "\" lock shows only " + digits + ", so " + inQuotes(password) + " can never be entered");
        // For the other kinds each input holds one place of the code, so the number of inputs must
        // equal its length. A "seq" lock is left out, because its code is not compared with the
        // children at all.
        if (kind != "seq" && s.contains("password")) {
            const ojson& node = scene.source->file.doc.at(ojson::json_pointer(site.nodePointer));
            std::size_t inputs = 0;
            // Counts the lock's direct children of the type that its kind uses: Text for "num",
            // "char" and unknown kinds, ImageView or Panel for "img", ImageView for "imgbtn",
            // Button for "replace". The confirm button is skipped by name, or a "replace" lock
            // would count it. A "num" lock with the password "1234" and three Text children is
            // reported as 4 places against 3 inputs.
            for (const auto& c : node.value("children", ojson::array())) {
                const std::string type = c.value("type", std::string());
                if (c.value("name", std::string()) == "code_btn_confirm") continue;
                const bool accepted = kind == "char" || (kind != "img" && kind != "imgbtn" && kind != "replace")
                                          ? type == "Text"
                                          : kind == "img" ? (type == "ImageView" || type == "Panel")
                                          : kind == "imgbtn" ? type == "ImageView" : type == "Button";
                if (accepted) ++inputs;
            }
            if (inputs != password.size())
                add(true, at("password"), subject("password"), "the code has " + std::to_string(password.size()) + " places but the lock has " +
                                                                   std::to_string(inputs) + " inputs, so it never opens");
        }
    }

    // ---- static data ----------------------------------------------------------------------------

    void checkItemPictures(const std::string& place, const std::string& subject, const std::string& item) {
        // An item needs up to two atlas frames: its own name for the bar, and a preview whose name
        // is made from it. This is called for items given by scripts, for entries of the settings
        // and for the products of combinations.
        if (!frameExists("img/items/" + item)) add(true, place, subject, "no bar picture: atlas frame img/items/" + item + " is missing");
        // An item with "pop" opens a scene, so it needs no preview picture. Testing contains()
        // before the index matters: operator[] on settings_ would add a missing item, and
        // checkData calls this while it is looping over settings_.
        const bool pops = settings_.contains(item) && settings_[item].is_object() && settings_[item].contains("pop");
        const auto at = item.find("_i.png");
        if (pops) return;
        if (at == std::string::npos) {
            add(true, place, subject, "item names end in \"_i.png\"; without it the item has no preview picture");
            return;
        }
        std::string preview = item;
        // Both endings have six characters, so key_i.png becomes key_p.png and the rest of the
        // name stays as it is.
        preview.replace(at, 6, "_p.png");
        if (!frameExists("img/items/" + preview)) add(true, place, subject, "no preview picture: atlas frame img/items/" + preview + " is missing");
    }

    // Reports each language that lacks the key separately, at the place that uses the key. A
    // language file that could not be parsed is passed over, since its problem is listed already
    // and would otherwise bring a finding for each key.
    void checkTextKey(const std::string& place, const std::string& subject, const std::string& key) {
        for (const auto& [lang, file] : ep_.texts)
            if (file.ok() && (!file.doc.is_object() || !file.doc.contains(key)))
                add(true, place, subject, "no text " + inQuotes(key) + " in language " + std::to_string(lang) + " (" + file.path + ")");
    }

    void checkData() {
        // This covers files that are absent. One that exists but cannot be parsed is already among
        // the folder's problems.
        for (const auto& [name, file] : ep_.data)
            if (!file.present) add(true, ep_.dir + "/data/" + name + ".json", "", "missing; every episode needs this file");

        const SourceFile& settings = ep_.data.at("item_settings");
        if (settings.ok()) {
            // If the document is not an object, settings_ is empty and the loop below does
            // nothing, so this stays the only finding about its content.
            if (!settings.doc.is_object()) add(true, settings.place(""), "", "the item settings must be an object keyed by item name");
            for (const auto& [item, entry] : settings_.items()) {
                const std::string p = pointerJoin("", item);
                const std::string subject = "item " + inQuotes(item);
                if (!entry.is_object()) {
                    add(true, settings.place(p), subject, "must be an object");
                    continue;
                }
                // These are the only keys accepted in an item's entry, each with the kind of value
                // it must have. A key the game newly reads has to be added here, or each use of it
                // becomes an error.
                static const std::map<std::string, ValueKind> keys = {
                    {"combine", ValueKind::FirstString}, {"combineItem", ValueKind::FirstString}, {"hints", ValueKind::StringList},
                    {"pop", ValueKind::FirstString},     {"getshowpreview", ValueKind::Flag},    {"tip", ValueKind::FirstString}};
                for (const auto& [key, value] : entry.items()) {
                    auto it = keys.find(key);
                    if (it == keys.end()) {
                        std::vector<std::string> names;
                        for (const auto& [k, _] : keys) names.push_back(k);
                        add(true, settings.place(pointerJoin(p, key)), subject + ", key " + inQuotes(key), "the game does not read this key" + suggestion(key, names));
                    } else if (!hasKind(value, it->second)) {
                        add(true, settings.place(pointerJoin(p, key)), subject + ", key " + inQuotes(key), std::string("must be ") + describeKind(it->second));
                    }
                }
                checkItemPictures(settings.place(p), subject, item);
                if (entry.contains("combine")) {
                    const std::string partner = firstString(entry, "combine");
                    // A combination uses up both sides, so the partner and the item itself are
                    // recorded as needed, and its product is recorded as given. checkItems then
                    // reports a side that nothing gives and warns about a product that nothing
                    // uses.
                    needs_.emplace(partner, settings.place(pointerJoin(p, "combine")));
                    needs_.emplace(item, settings.place(p));
                    if (!entry.contains("combineItem")) {
                        add(true, settings.place(pointerJoin(p, "combine")), subject, "\"combine\" without \"combineItem\": the combination makes nothing");
                    } else {
                        const std::string product = firstString(entry, "combineItem");
                        given_.emplace(product, settings.place(pointerJoin(p, "combineItem")));
                        checkItemPictures(settings.place(pointerJoin(p, "combineItem")), subject + ", key \"combineItem\"", product);
                    }
                    // The contains() test keeps operator[] from inserting the partner into
                    // settings_ during the loop over it. A partner without an entry gives a null
                    // value here, which the is_object() test below catches before it is read.
                    const ojson& mirror = settings_.contains(partner) ? settings_[partner] : ojson();
                    // If A has combine B and combineItem C, then B must have combine A and
                    // combineItem C. A different partner or a different product counts as no
                    // mirror.
                    if (!mirror.is_object() || firstString(mirror, "combine") != item || firstString(mirror, "combineItem") != firstString(entry, "combineItem"))
                        add(false, settings.place(pointerJoin(p, "combine")), subject,
                            "the partner " + inQuotes(partner) + " has no mirror entry, so the combination works only when " + inQuotes(item) + " is selected first");
                }
                if (entry.contains("pop") && !sceneExists(firstString(entry, "pop")))
                    add(true, settings.place(pointerJoin(p, "pop")), subject + ", key \"pop\"", "no scene file " + firstString(entry, "pop") + ".csb");
                // Opening its scene is a use in itself, so such an item gets no warning when no
                // script requires it.
                if (entry.contains("pop")) used_.insert(item);
                for (const std::string& k : stringList(entry, "hints"))
                    if (!hintKeys_.count(k))
                        add(true, settings.place(pointerJoin(p, "hints")), subject + ", key \"hints\"", "retires " + inQuotes(k) + ", which is in neither order");
                for (const std::string& tip : stringList(entry, "tip")) checkTextKey(settings.place(pointerJoin(p, "tip")), subject + ", key \"tip\"", tip);
            }
        }

        const SourceFile& hints = ep_.data.at("hint_orders");
        const SourceFile& answers = ep_.data.at("answer_orders");
        // Checks one order by itself: the type of each entry, its prefix, repeats and its texts.
        // An entry with the wrong prefix is reported and goes no further, so it does not count as
        // seen. The two orders are compared with each other afterwards.
        auto checkOrder = [&](const SourceFile& f, const char* prefix) {
            if (!f.ok()) return;
            if (!f.doc.is_array()) {
                add(true, f.place(""), "", "must be an array of keys");
                return;
            }
            std::set<std::string> seen;
            for (std::size_t i = 0; i < f.doc.size(); ++i) {
                const ojson& k = f.doc[i];
                const std::string place = f.place(pointerJoin("", i));
                if (!k.is_string() || k.get<std::string>().compare(0, std::string(prefix).size(), prefix) != 0) {
                    add(true, place, "", std::string("every entry must be a key starting \"") + prefix + "\"");
                    continue;
                }
                const std::string key = k.get<std::string>();
                // insert() tells whether the key was new, so the second and later entries are
                // reported and the first is not.
                if (!seen.insert(key).second) add(true, place, "key " + inQuotes(key), "listed twice");
                checkTextKey(place, "key " + inQuotes(key), key);
            }
        };
        checkOrder(hints, "hint_");
        checkOrder(answers, "answer_");
        if (hints.ok() && answers.ok() && hints.doc.is_array() && answers.doc.is_array()) {
            if (hints.doc.size() != answers.doc.size())
                add(true, answers.place(""), "", "the answer order has " + std::to_string(answers.doc.size()) + " keys and the hint order " +
                                                     std::to_string(hints.doc.size()) + "; they go in pairs");
            // Goes only as far as the shorter order, since a difference in length has just been
            // reported. If one order lacks a key in the middle, the pairs after it are reported as
            // well.
            for (std::size_t i = 0; i < std::min(hints.doc.size(), answers.doc.size()); ++i) {
                if (!hints.doc[i].is_string() || !answers.doc[i].is_string()) continue;
                const std::string h = hints.doc[i], a = answers.doc[i];
                // Drops "hint_" (5 characters) and "answer_" (7) and compares what is left: hint_3
                // beside answer_3 agrees, hint_3 beside answer_4 is reported. The size tests leave
                // out keys that have nothing after the prefix.
                if (h.size() > 5 && a.size() > 7 && h.substr(5) != a.substr(7))
                    add(true, answers.place(pointerJoin("", i)), "key " + inQuotes(a), "stands beside " + inQuotes(h) + " in the hint order; pairs share their number");
            }
        }
        // Every retired key should be retired by something; a step nothing retires keeps its hint for ever.
        std::set<std::string> retired;
        // Serves the item settings only. Scripts are gathered by the loop below, which has to
        // follow the rule about "hints" and "hint".
        auto collect = [&](const ojson& s) {
            for (const char* key : {"hints", "hint"})
                for (const std::string& k : stringList(s, key)) retired.insert(k);
        };
        // Goes over all of scenes_, lobby scenes included, because a shared scene can retire a key
        // as well. Nested scripts count the same as outer ones.
        for (const auto& [n, scene] : scenes_)
            for (const ScriptSite& site : scene.scripts)
                if (site.parsed) forEachScript(site.script, [&](const ojson& s, const std::string&) {
                    // a script only retires with "hint" when "hints" is absent
                    if (s.contains("hints")) for (const std::string& k : stringList(s, "hints")) retired.insert(k);
                    else for (const std::string& k : stringList(s, "hint")) retired.insert(k);
                });
        for (const auto& [item, entry] : settings_.items()) collect(entry);
        // Hint and answer keys are looked at separately: a script that retires a hint but not its
        // answer still leaves a warning for the answer.
        for (const SourceFile* f : {&hints, &answers})
            if (f->ok() && f->doc.is_array())
                for (std::size_t i = 0; i < f->doc.size(); ++i)
                    if (f->doc[i].is_string() && !retired.count(f->doc[i].get<std::string>()))
                        // a warning: an episode class may retire it from a script written in its code
                        add(false, f->place(pointerJoin("", i)), "key " + inQuotes(f->doc[i].get<std::string>()),
                            "no scene script and no combination retires it, so unless the episode's code does, its hint stays up for ever");

        const SourceFile& pictures = ep_.data.at("hint_pictures");
        if (pictures.ok()) {
            if (!pictures.doc.is_object()) add(true, pictures.place(""), "", "must be an object from key to picture file");
            else
                for (const auto& [key, path] : pictures.doc.items()) {
                    const std::string p = pointerJoin("", key);
                    if (!path.is_string()) {
                        add(true, pictures.place(p), "key " + inQuotes(key), "must be a picture path");
                        continue;
                    }
                    // Only keys with these three prefixes are held against the orders and the
                    // files. Help pictures belong to no step, so the next test lets them be absent
                    // from both orders.
                    const bool picture = key.compare(0, 5, "hint_") == 0 || key.compare(0, 7, "answer_") == 0 || key.compare(0, 5, "help_") == 0;
                    if (!picture) continue;  // labels of dialogue lines, never shown as pictures
                    if ((key.compare(0, 5, "help_") != 0) && !hintKeys_.count(key))
                        add(true, pictures.place(p), "key " + inQuotes(key), "is in neither order, so its picture is never shown");
                    // Looks only among the files, not the atlas frames, so a picture that exists
                    // just as a frame is reported.
                    if (!fileExists(path.get<std::string>()))
                        add(true, pictures.place(p), "key " + inQuotes(key), "no picture file " + inQuotes(path.get<std::string>()) + " among the files the build makes");
                }
        }
    }

    // ---- texts ----------------------------------------------------------------------------------

    void checkTexts() {
        // With no language file the loops below have nothing to go through, so this case needs a
        // finding of its own.
        if (ep_.texts.empty()) add(true, ep_.dir + "/texts", "", "no texts/N.json: the episode has no texts in any language");
        for (const auto& [lang, file] : ep_.texts) {
            if (!file.ok()) continue;
            if (!file.doc.is_object()) {
                add(true, file.place(""), "", "must be an object from key to text");
                continue;
            }
            for (const auto& [key, value] : file.doc.items())
                if (!value.is_string()) add(true, file.place(pointerJoin("", key)), "key " + inQuotes(key), "must be a string");
            // Compares each language with the union of all keys. If language 1 has a and b and
            // language 2 has only a, then b is reported for language 2. The finding points at the
            // start of the file, because a missing key has no position.
            for (const std::string& key : textKeys_)
                if (!file.doc.contains(key)) {
                    std::string where;
                    for (const auto& [other, f] : ep_.texts)
                        if (f.ok() && f.doc.is_object() && f.doc.contains(key)) {
                            where = " (language " + std::to_string(other) + " has it)";
                            // The first language that has the key is enough as a source to
                            // translate from; the map gives the lowest number first.
                            break;
                        }
                    add(true, file.place(""), "key " + inQuotes(key), "missing in language " + std::to_string(lang) + where);
                }
        }
        for (const std::string& key : engineTextKeys())
            if (!textKeys_.count(key)) add(true, ep_.dir + "/texts", "key " + inQuotes(key), "the room screen shows this text, and no language has it");
        checkFit();
    }

    // Measures the texts with the engine's own font and layout code instead of estimating from
    // their length. Without a font nothing can be measured, so that is reported once and the check
    // ends.
    void checkFit() {
        std::string why;
        eng::Font* font = eng::Font::shared(&why);
        if (!font) {
            add(true, ep_.dir + "/texts", "", "cannot measure texts: " + why);
            return;
        }
        for (const FixedBox& box : fixedBoxes()) {
            // An empty episode name lets the row apply to all episodes; otherwise it has to equal
            // the folder's name exactly, including upper and lower case.
            if (*box.episode && ep_.name != box.episode) continue;
            auto sceneIt = scenes_.find(box.scene);
            // A missing scene or node is no error here, as the table may list boxes that this
            // episode does not have.
            if (sceneIt == scenes_.end()) continue;
            auto nodeIt = sceneIt->second.pointers.find(box.node);
            if (nodeIt == sceneIt->second.pointers.end()) continue;
            // The node is read from the scene document through its stored pointer, so the box size
            // and font size are those written in the source. The type then chooses the measure: a
            // Text is laid out inside its area, a Button title is measured as a single line, and
            // other types are not checked.
            const ojson& node = sceneIt->second.source->file.doc.at(ojson::json_pointer(nodeIt->second));
            const std::string type = node.value("type", std::string());
            for (const auto& [lang, file] : ep_.texts) {
                if (!file.ok() || !file.doc.is_object()) continue;
                for (const std::string& key : box.keys) {
                    if (!file.doc.contains(key) || !file.doc[key].is_string()) continue;
                    const std::string text = file.doc[key];
                    std::string overflow;
                    // Half a unit is allowed for rounding in the measurement: in a box 120 high, a
                    // text of 120.4 passes and one of 120.6 is reported. A font size that the node
                    // does not state is taken as 24.
                    if (type == "Text" && node.contains("areaSize")) {
                        const float w = node["areaSize"][0].get<float>(), h = node["areaSize"][1].get<float>();
                        eng::TextBox tb;
                        tb.fontSize = node.value("fontSize", 24.0f);
                        tb.width = w;
                        const eng::TextLayout layout = eng::layoutText(font, text, tb);
                        if (layout.textSize.height > h + 0.5f || layout.textSize.width > w + 0.5f) {
                            std::ostringstream m;
                            m << "needs " << static_cast<int>(layout.textSize.width + 0.5f) << "x" << static_cast<int>(layout.textSize.height + 0.5f)
                              << " (" << layout.lines.size() << " lines at size " << tb.fontSize << ") and its box " << box.node << " in "
                              << box.scene << " is " << w << "x" << h;
                            overflow = m.str();
                        }
                    } else if (type == "Button") {
                        const float width = buttonWidth(node);
                        const float size = node.value("titleFontSize", 24.0f);
                        const float need = font->measureLine(text, size);
                        // A width of 0 means that buttonWidth could not find one, so the title is
                        // left unchecked rather than reported.
                        if (width > 0 && need > width + 0.5f) {
                            std::ostringstream m;
                            m << "is " << static_cast<int>(need + 0.5f) << " wide at size " << size << " and the button " << box.node << " in "
                              << box.scene << " is " << width;
                            overflow = m.str();
                        }
                    }
                    // The string does double duty: empty means that the text fits or was not
                    // measured, otherwise it is the second half of the message.
                    if (!overflow.empty())
                        add(true, file.place(pointerJoin("", key)), "key " + inQuotes(key) + " (language " + std::to_string(lang) + ")",
                            "the text overflows: it " + overflow);
                }
            }
        }
    }

    // A button without a size is as wide as its normal picture: the SVG it is made from says how wide.
    float buttonWidth(const ojson& node) const {
        // A size written on the node wins over the picture. The result 0 stands for an unknown
        // width in all the cases below.
        if (node.contains("size")) return node["size"][0].get<float>();
        if (!node.contains("normal")) return 0;
        const ojson& n = node["normal"];
        std::string name = n.is_string() ? n.get<std::string>() : n.is_object() ? n.value("frame", n.value("file", std::string())) : "";
        // Only names of the form img/PATH.png are turned back into a source. For img/ui/ok.png, 13
        // characters long, the part from position 4 with length 5 is ui/ok, which gives
        // art/ui/ok.svg. The first test also rejects names too short for the subtraction from
        // size() in the last one.
        if (name.compare(0, 4, "img/") != 0 || name.size() < 8 || name.compare(name.size() - 4, 4, ".png") != 0) return 0;
        // The episode's own art is tried before the lobby's. If its file opens but shows no width,
        // the lobby's file of the same name is tried next.
        for (const ContentFolder* f : {&ep_, &lobby_}) {
            std::ifstream in(f->dir + "/art/" + name.substr(4, name.size() - 8) + ".svg");
            if (!in) continue;
            // The width is looked for only in the first 512 bytes, which must reach as far as that
            // attribute of the svg tag. A shorter file is fine, since the rest of the buffer stays
            // filled with zeros.
            std::string head(512, '\0');
            in.read(head.data(), static_cast<std::streamsize>(head.size()));
            std::smatch m;
            // The white space before width keeps an attribute such as stroke-width from matching,
            // and [^>]* keeps the search inside the svg tag. The number ends at the first
            // character that is neither digit nor dot, so width="120px" gives 120.
            static const std::regex width("<svg[^>]*\\swidth=\"([0-9.]+)");
            if (std::regex_search(head, m, width)) return std::stof(m[1].str());
        }
        return 0;
    }

    // ---- items ----------------------------------------------------------------------------------

    void checkItems() {
        auto isItem = [&](const std::string& name) { return given_.count(name) || settings_.contains(name); };
        for (const auto& [name, place] : needs_) {
            if (params_.count(name)) continue;  // a requirement name, recorded by "params"
            // "required" can also hold names that are not items. A name counts as an item if
            // something gives it, if the settings list it or if it contains _i.png; anything else
            // is passed over, so a misspelt item name is still caught as long as it keeps that
            // ending.
            if (!isItem(name) && name.find("_i.png") == std::string::npos) continue;
            if (!given_.count(name))
                add(true, place, "item " + inQuotes(name), "is needed here but no script gives it and no combination makes it");
            // Marked even if the item was just reported as not given; that does no harm, since the
            // loop below looks only at given items.
            used_.insert(name);
        }
        for (const auto& [name, place] : given_)
            if (!used_.count(name))
                add(false, place, "item " + inQuotes(name), "is given but never used: no script requires it, uses it up or combines it");
    }

    // Both folders are held by reference, so they must outlive the Linter.
    const ContentFolder& ep_;
    const ContentFolder& lobby_;
    std::map<std::string, SceneIndex> scenes_;
    // Starts as an empty object and not as null, so that it can be searched and looped over even
    // when the settings file is absent or broken.
    ojson settings_ = ojson::object();
    std::set<std::string> hintKeys_, textKeys_, params_, used_;
    // Multimaps, because one item can be given or needed in several places and each of them gets
    // its own finding.
    std::multimap<std::string, std::string> given_, needs_;  // item -> place
    std::vector<LintFinding> findings_;
};

}  // namespace

// Uses a new Linter for each call, so no findings or item lists carry over from one episode to the
// next. The lobby only serves for looking up shared scenes, frames and files; its own problems are
// not reported here.
std::vector<LintFinding> lintEpisode(const ContentFolder& episode, const ContentFolder& lobby) {
    return Linter(episode, lobby).run();
}

}  // namespace tools
