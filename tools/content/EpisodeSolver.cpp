// EpisodeSolver: states, moves, the breadth- and progress-first search and what its graph tells.
#include "tools/content/EpisodeSolver.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <queue>
#include <tuple>
#include <map>
#include <unordered_map>

#include "engine/scene/Stage.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "game/data/JSONNode.h"
#include "game/room/MainScene.h"
#include "tools/content/ItemBarTap.h"
#include "tools/content/ItemSelection.h"
#include "tools/content/PuzzlePlays.h"
#include "tools/content/SceneIndex.h"
#include "tools/content/ScriptKeys.h"

namespace tools {

namespace {

using Clock = std::chrono::steady_clock;

std::string valueText(const eng::KeyValueStore::Value& v) {
    return std::visit([](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>) return x;
        else if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
        else return std::to_string(x);
    }, v);
}

// The strings of a JSON array the game holds (the bag, the requirements, an order).
std::vector<std::string> textsOf(JSONNode* node) {
    std::vector<std::string> out;
    if (!node) return out;
    const nlohmann::json j = nlohmann::json::parse(node->str(), nullptr, false);
    if (j.is_array())
        for (const auto& e : j)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

struct Move {
    Move() = default;
    Move(std::string w, std::vector<std::string> c, bool r = false) : what(std::move(w)), commands(std::move(c)), repeat(r) {}

    std::string what;                   // in words, for comments and reports
    std::vector<std::string> commands;  // driver lines
    // A widget that game code gave a tap handler of its own (a dialogue panel, a bell): tapped again and
    // again, up to kRepeats times, until something is saved or what can be tapped changes.
    bool repeat = false;
    // Run once the game is idle after `commands`: the item bar dragged back to where it stood.
    std::vector<std::string> then;
    // Run first: the taps of the bar that select the item the move is made with (see selectionMoves).
    std::vector<std::string> select;
    std::string selected;  // the item selected when `commands` run
    // The same move made with other items selected that none of its scripts names: it does the same with
    // each, so only this one is made, and another only when the item bar would not let the player switch
    // between its selection and this one's afterwards (see expand).
    std::vector<Move> standsFor;
};

constexpr int kRepeats = 12;
// How long a tap of such a widget may keep something running that it started before the tap is judged.
constexpr double kRunOnSeconds = 3;

struct StateRecord {
    Capture capture;
    int parent = -1;
    Move move;  // how the parent led here
    int depth = 0;
    bool ending = false;
    long progress = 0;  // what the saved state shows done (progressOf)
};

class Search {
public:
    Search(GameSession& session, const ContentFolder& folder, const SolveOptions& options)
        : session_(session), folder_(folder), options_(options) {
        for (const auto& [name, scene] : folder.scenes) {
            SceneIndex index = SceneIndex::of(scene);
            if (name.find("_onceAction") != std::string::npos || name.find("_OnceAction") != std::string::npos)
                onceSeconds_[name] = index.timelineSeconds;
            timelineSeconds_[name] = index.timelineSeconds;
            for (const ScriptSite& site : index.scripts)
                if (site.parsed)
                    forEachScript(site.script, [&](const ojson& s, const std::string&) {
                        for (const std::string& r : stringList(s, "params")) requireCap_.try_emplace(r, 1);
                        for (const std::string& r : stringList(s, "useitem")) ++usedUpBy_[r];
                        const auto triggers = stringList(s, "trigger");
                        if (!s.contains("triggervalue") || !s["triggervalue"].is_array()) return;
                        for (std::size_t i = 0; i < triggers.size() && i < s["triggervalue"].size(); ++i)
                            if (s["triggervalue"][i].is_number_integer())
                                triggerCap_[triggers[i]] = std::max(triggerCap_[triggers[i]], s["triggervalue"][i].get<int>());
                    });
            for (const SceneIndex::AnimNode& a : index.animNodes) timelineFiles_.insert(a.timeline);
            visibility_[name] = {index.ownVisible, index.inert};
            hiddenAtStart_[name];
            for (const auto& [node, shown] : index.shownAtStart)
                if (!shown && !index.timelineShown.count(node)) hiddenAtStart_[name].insert(node);
        }
        for (auto& [r, cap] : requireCap_) cap += usedUpBy_[r];
    }

    SolveReport run() {
        if (auto it = folder_.data.find("hint_orders"); it != folder_.data.end())
            startHints_ = nlohmann::json::parse(it->second.doc.dump(), nullptr, false);
        totalHints_ = startHints_.is_array() ? startHints_.size() : 0;
        weighItems();
        SolveReport report;
        const auto started = Clock::now();
        std::vector<std::string> prefix = startEpisode(report);
        MainScene* m = session_.episode();
        if (!m) {
            report.notes.push_back("the episode scene did not open");
            return report;
        }
        addState(session_.capture(), -1, Move{}, 0);
        auto lastPrint = Clock::now();
        // Breadth first while the episode is small enough for it; when the breadth-first part reaches
        // its share of the states without an ending, the states that show the most progress go first.
        std::size_t next = 0, explored = 0;
        bool complete = false;
        for (;;) {
            if (states_.size() >= options_.maxStates) break;
            int id = -1;
            if (!progressFirst_) {
                if (next >= states_.size()) {
                    complete = true;
                    break;
                }
                if (states_.size() >= options_.breadthStates) {
                    if (firstEnding_ >= 0) break;  // a shortest walkthrough is known; the rest is unexplored
                    progressFirst_ = true;
                    if (options_.progress)
                        options_.progress("no ending among the first " + std::to_string(states_.size()) +
                                          " states breadth first: going on progress first");
                    for (std::size_t i = next; i < states_.size(); ++i) frontier_.push(pending(static_cast<int>(i)));
                    continue;
                }
                id = static_cast<int>(next++);
            } else {
                if (firstEnding_ >= 0) break;  // that search looks for one ending, not for the shortest
                if (frontier_.empty()) {
                    complete = true;
                    break;
                }
                id = frontier_.top().id;
                frontier_.pop();
            }
            expand(id);
            ++explored;
            if (options_.progress && Clock::now() - lastPrint > std::chrono::seconds(2)) {
                lastPrint = Clock::now();
                options_.progress("explored " + std::to_string(explored) + " states, " + std::to_string(states_.size() - explored) +
                                  " waiting, depth " + std::to_string(states_[id].depth) + ", " +
                                  (progressFirst_ ? "progress " + std::to_string(states_[id].progress) + ", " : std::string()) +
                                  std::to_string(moves_) + " moves tried, ending " + (firstEnding_ >= 0 ? "reached" : "not yet reached"));
            }
        }
        if (firstEnding_ < 0 && !complete) rescueEnding();
        report.complete = complete;
        report.progressFirst = progressFirst_ && firstEnding_ >= 0;
        report.states = states_.size();
        report.moves = moves_;
        report.endingReached = firstEnding_ >= 0;
        if (report.endingReached) writeWalkthrough(prefix, report);
        findSoftLocks(report, report.complete);
        findDeadContent(report);
        for (const std::string& n : notes_) report.notes.push_back(n);
        if (options_.progress)
            options_.progress("done in " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count()) + " ms");
        return report;
    }

private:
    // ---- playing --------------------------------------------------------------------------------

    // The commands that take the start screen to the first room, the first-run dialogue read.
    std::vector<std::string> startEpisode(SolveReport& report) {
        std::vector<std::string> lines;
        auto play = [&](const std::string& line) {
            session_.run(line);
            lines.push_back(line);
        };
        play("tap Button_1");
        play("wait 0.2");
        if (!session_.episode()) {
            // no class of its own yet: the start screen opened nothing, so start the bare room engine
            session_.restore(Capture{});
            report.notes.push_back("the episode has no class of its own yet; played as the bare room engine, and its walkthrough "
                                   "does not replay in the game until the class exists");
        }
        for (int i = 0; i < 64 && visible("newbie_panel"); ++i) play("tap newbie_panel");
        if (visible("help_panel")) play("tap help_panel");
        play("wait 0.5");
        return lines;
    }

    bool visible(const std::string& name) const {
        eng::Node* running = eng::Stage::instance().getRunningScene();
        eng::Node* n = running ? running->findByName(name) : nullptr;
        return n && n->isVisibleInTree();
    }

    // Runs a move's commands, then waits until the game is idle; the waits join the move.
    void perform(Move& move) {
        const std::vector<std::string> commands = move.commands;
        move.commands.clear();
        for (const std::string& c : move.select) {
            session_.run(c);
            move.commands.push_back(c);
        }
        move.select.clear();
        MainScene* before = session_.episode();
        const Opened treesBefore = openedNow(before);
        // What a mini-game shuffles comes from the random source (see GameSession): seeded before every
        // move, and the seed written into a move that opens a mini-game, so that the walkthrough shuffles
        // as the search did.
        const std::string seed = "seed " + std::to_string(GameSession::kRandomSeed);
        session_.run(seed);
        const std::size_t seedAt = move.commands.size();
        auto keepSeedWhenAMiniGameOpened = [&] {
            for (const auto& tree : openedNow(session_.episode()))
                if (!treesBefore.count(tree) && miniGames_.count(tree.second)) {
                    move.commands.insert(move.commands.begin() + static_cast<std::ptrdiff_t>(seedAt), seed);
                    return;
                }
        };
        if (move.repeat) {
            const std::string key = keyOf(session_.capture());
            const std::set<std::string> tappable = tappables();
            auto changed = [&] { return !session_.episode() || keyOf(session_.capture()) != key || tappables() != tappable; };
            bool endless = false;  // the tap started something that did not end within kRunOnSeconds
            for (int i = 0; i < kRepeats; ++i) {
                const std::size_t running = eng::Stage::instance().actions().size();
                session_.run(commands.front());
                move.commands.push_back(commands.front());
                settle(move, treesBefore);
                if (changed()) break;
                // The handler may have started what changes the game only when it ends (the last line of a
                // dialogue fades its panel out, then the scene changes) while the room does not count as
                // animating: the next tap would land inside it and the tap would look useless.
                if (!endless) {
                    endless = !runOn(move, running);
                    if (changed()) break;
                }
            }
            keepSeedWhenAMiniGameOpened();
            return;
        }
        for (const std::string& c : commands) {
            session_.run(c);
            move.commands.push_back(c);
        }
        settle(move, treesBefore);
        for (const std::string& c : move.then) {
            session_.run(c);
            move.commands.push_back(c);
        }
        move.then.clear();
        keepSeedWhenAMiniGameOpened();
    }

    // What can be tapped now: the visible clickable nodes and the handler widgets of the open trees.
    std::set<std::string> tappables() {
        std::set<std::string> out;
        for (const Move& m : movesHere(false)) out.insert(m.what);
        return out;
    }

    // The trees open now, as the roots and names they are open under.
    using Opened = std::set<std::pair<eng::Node*, std::string>>;
    static Opened openedNow(MainScene* m) {
        Opened out;
        if (m)
            for (const auto& t : m->openTrees()) out.insert(t);
        return out;
    }

    void wait(Move& move, double seconds) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "wait %.2g", seconds);
        session_.run(buf);
        move.commands.push_back(buf);
    }

    // Lets the game run on, half a second at a time, until no more actions run than `before` (what ran
    // before the tap), for at most kRunOnSeconds; false when they were still running then.
    bool runOn(Move& move, std::size_t before) {
        for (double waited = 0; eng::Stage::instance().actions().size() > before; waited += 0.5) {
            if (waited >= kRunOnSeconds || !session_.episode()) return false;
            wait(move, 0.5);
        }
        return true;
    }

    void settle(Move& move, const Opened& treesBefore) {
        auto wait = [&](double seconds) { this->wait(move, seconds); };
        MainScene* m = session_.episode();
        if (!m) return;
        const double extra = openingSeconds(*m, treesBefore);
        if (extra > 0 || m->getAnimating()) wait(std::max(extra, 0.5));
        for (int i = 0; i < 120 && (m = session_.episode()) && m->getAnimating(); ++i) wait(0.5);
        if (visible("preview_panel")) {
            session_.run("tap btn_close");
            move.commands.push_back("tap btn_close");
        }
    }

    // How long the trees not open `before`, just opened, play what they play when they open: a one-shot
    // close-up its whole timeline, and one whose root runs an animation (an ending that starts its
    // dialogue when the gate has swung open) its scene's timeline; what is tappable shows after that.
    double openingSeconds(MainScene& m, const Opened& before) const {
        double seconds = 0;
        const auto trees = m.openTrees();
        for (std::size_t i = 1; i < trees.size(); ++i) {
            if (before.count(trees[i])) continue;
            if (auto it = onceSeconds_.find(trees[i].second); it != onceSeconds_.end()) seconds = std::max(seconds, it->second + 0.2);
            else if (auto t = timelineSeconds_.find(trees[i].second); t != timelineSeconds_.end() && t->second > 0 &&
                     trees[i].first->getNumberOfRunningActions() > 0)
                seconds = std::max(seconds, t->second + 0.2);
        }
        return seconds;
    }

    // Puts the game into a captured state, as a restart does, and waits until its trees have opened.
    void restoreCapture(const Capture& c) {
        session_.restore(c);
        if (MainScene* m = session_.episode())
            if (const double extra = openingSeconds(*m, {}); extra > 0) session_.run("wait " + std::to_string(extra));
    }

    void restoreTo(int id) {
        if (current_ == id) return;
        restoreCapture(states_[id].capture);
        current_ = id;
    }

    // ---- states ---------------------------------------------------------------------------------

    // The items of the bag, in bar order.
    std::vector<std::string> bagOf(const Capture& c) const {
        std::vector<std::string> out;
        auto it = c.progress.find(folder_.name + "bagItemsString");
        if (it == c.progress.end()) return out;
        const nlohmann::json j = nlohmann::json::parse(valueText(it->second), nullptr, false);
        if (j.is_array())
            for (const auto& e : j)
                if (e.is_string()) out.push_back(e.get<std::string>());
        return out;
    }

    // The state's identity: saved progress with objects key-sorted and counts capped, selection, trees.
    std::string keyOf(const Capture& c) const {
        nlohmann::json key = nlohmann::json::object();
        for (const auto& [k, v] : c.progress) {
            std::string text = valueText(v);
            const std::string word = k.substr(folder_.name.size());
            if (word == "storedSceneInfosString" || word == "hadTriggersString" || word == "hadRequiresString" || word == "bagItemsString") {
                nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
                if (!j.is_discarded()) {
                    if (word == "hadTriggersString" && j.is_object())
                        for (auto& [t, count] : j.items())
                            if (count.is_number_integer() && triggerCap_.count(t))
                                count = std::min(count.get<int>(), triggerCap_.at(t));
                    if (word == "hadRequiresString" && j.is_array()) j = cappedRequirements(j);
                    // The bar's order is only where the items stand: no script or tap depends on it.
                    if (word == "bagItemsString" && j.is_array()) std::sort(j.begin(), j.end());
                    if (word == "storedSceneInfosString" && j.is_object()) j = visibleDifferences(j);
                    text = j.dump();
                }
            }
            if (!text.empty()) key[word] = text;
        }
        // The selections the bar reaches from this one, not the item itself: states that differ only in
        // an item the player can select instead, and back, are one.
        const std::set<std::string> selectable = selection_.reachable(bagOf(c), c.selection);
        key[" selection"] = std::vector<std::string>(selectable.begin(), selectable.end());
        nlohmann::json trees = nlohmann::json::array();
        for (const OpenTree& t : c.trees) trees.push_back(t.name + (t.itemPop ? "*" : ""));
        key[" trees"] = trees;
        if (!c.locksTaken.empty()) key[" locks taken"] = std::vector<std::string>(c.locksTaken.begin(), c.locksTaken.end());
        return key.dump();
    }

    // The requirements held, sorted, each as many times as can still matter: a script that grants a
    // requirement may be tapped again and again, and only a script that uses it up (one at a time) tells
    // the copies apart, so a script-granted requirement counts up to once more than the scripts that use
    // it up. Requirements that game code grants are kept as they are.
    nlohmann::json cappedRequirements(const nlohmann::json& held) const {
        nlohmann::json out = nlohmann::json::array();
        std::map<std::string, int> seen;
        nlohmann::json sorted = held;
        std::sort(sorted.begin(), sorted.end());
        for (const auto& r : sorted) {
            if (r.is_string()) {
                auto cap = requireCap_.find(r.get<std::string>());
                if (cap != requireCap_.end() && ++seen[cap->first] > cap->second) continue;
            }
            out.push_back(r);
        }
        return out;
    }

    // Of the stored visibility, what makes the game behave otherwise: nodes that exist, shown otherwise
    // than their scene file shows them, and not inert (a node no touch can reach changes only the view).
    nlohmann::json visibleDifferences(const nlohmann::json& stored) const {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [scene, nodes] : stored.items()) {
            auto it = visibility_.find(scene);
            if (it == visibility_.end() || !nodes.is_object()) {
                out[scene] = nodes;
                continue;
            }
            for (const auto& [node, shown] : nodes.items()) {
                auto own = it->second.own.find(node);
                if (own == it->second.own.end() || it->second.inert.count(node)) continue;
                if (shown.is_boolean() && shown.get<bool>() == own->second) continue;
                out[scene][node] = shown;
            }
        }
        return out;
    }

    int addState(Capture c, int parent, Move move, int depth) {
        const std::string key = keyOf(c);
        auto [it, fresh] = index_.emplace(key, static_cast<int>(states_.size()));
        if (!fresh) return it->second;
        StateRecord r;
        r.capture = std::move(c);
        r.parent = parent;
        r.move = std::move(move);
        r.depth = depth;
        r.progress = progressOf(r.capture);
        MainScene* m = session_.episode();
        if (m) {
            r.ending = isEnding(*m, r.capture);
            noteShown(*m);
        }
        states_.push_back(std::move(r));
        edges_.emplace_back();
        const int id = static_cast<int>(states_.size()) - 1;
        if (states_.back().ending && firstEnding_ < 0) firstEnding_ = id;
        if (progressFirst_) frontier_.push(pending(id));
        return id;
    }

    // How far a saved state has come, as its own keys show it: hint steps retired count most, then
    // requirements gained, then triggers fired (up to what scripts test), nodes shown or hidden otherwise
    // than their scene files and the kinds of item in the bag. Not a distance to the ending: an order to try states
    // in when there are too many to try them all.
    long progressOf(const Capture& c) const {
        auto text = [&](const char* word) {
            auto it = c.progress.find(folder_.name + word);
            return it == c.progress.end() ? std::string() : valueText(it->second);
        };
        auto parsed = [&](const char* word) { return nlohmann::json::parse(text(word), nullptr, false); };
        long score = 0;
        const std::string hints = text("hintOrderString");
        const nlohmann::json open = hints.empty() ? startHints_ : nlohmann::json::parse(hints, nullptr, false);
        if (open.is_array()) score += 10000L * static_cast<long>(totalHints_ - std::min(totalHints_, open.size()));
        if (const nlohmann::json had = parsed("hadRequiresString"); had.is_array())
            score += 1000L * static_cast<long>(std::set<nlohmann::json>(had.begin(), had.end()).size());
        if (const nlohmann::json fired = parsed("hadTriggersString"); fired.is_object())
            for (const auto& [t, count] : fired.items())
                if (count.is_number_integer()) {
                    auto cap = triggerCap_.find(t);
                    score += 100L * std::min(count.get<int>(), cap == triggerCap_.end() ? 1 : cap->second);
                }
        if (const nlohmann::json stored = parsed("storedSceneInfosString"); stored.is_object()) {
            const nlohmann::json changed = visibleDifferences(stored);
            for (const auto& [scene, nodes] : changed.items()) score += 100L * static_cast<long>(nodes.size());
        }
        // kinds, not copies: a source that gives the same item again and again is no way on; an item made by
        // a combination weighs more than its parts together, or making it would look like a step back
        if (const nlohmann::json bag = parsed("bagItemsString"); bag.is_array())
            for (const nlohmann::json& kind : std::set<nlohmann::json>(bag.begin(), bag.end())) {
                auto w = kind.is_string() ? itemWeight_.find(kind.get<std::string>()) : itemWeight_.end();
                score += 100L * (w == itemWeight_.end() ? 1 : w->second);
            }
        return score;
    }

    // The weight of each item a combination makes: one more than the parts it takes, through chains of
    // combinations (a few rounds settle any chain the settings can hold; a cycle stops growing there).
    void weighItems() {
        auto it = folder_.data.find("item_settings");
        if (it == folder_.data.end() || !it->second.doc.is_object()) return;
        auto weight = [&](const std::string& item) {
            auto w = itemWeight_.find(item);
            return w == itemWeight_.end() ? 1L : w->second;
        };
        for (int round = 0; round < 4; ++round)
            for (const auto& [item, setting] : it->second.doc.items()) {
                const std::vector<std::string> partners = stringList(setting, "combine");
                for (const std::string& made : stringList(setting, "combineItem")) {
                    long parts = weight(item);
                    for (const std::string& p : partners) parts += weight(p);
                    if (parts + 1 > weight(made)) itemWeight_[made] = std::min(parts + 1, 100L);
                }
            }
    }

    // Most progress first; among equals the fewest moves, so that a plateau is searched breadth first
    // from where it was reached.
    struct Pending {
        long progress;
        int depth;
        int id;
        bool operator<(const Pending& o) const { return std::tie(progress, o.depth, o.id) < std::tie(o.progress, depth, id); }
    };
    Pending pending(int id) const { return {states_[id].progress, states_[id].depth, id}; }

    void noteShown(MainScene& m) {
        for (const auto& [root, name] : m.openTrees()) {
            if (name.empty()) continue;
            openedScenes_.insert(name);
            std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
                if (!n->isVisible()) return;
                if (!n->getName().empty()) shown_[name].insert(n->getName());
                for (eng::Node* c : n->getChildren()) walk(c);
            };
            walk(root);
        }
        for (const std::string& item : textsOf(m.getBagItems())) bagSeen_.insert(item);
        // What scripts stored as shown counts too: the scene shows it when it is opened next.
        if (JSONNode* stored = m.getStoredSceneInfos()) {
            const nlohmann::json j = nlohmann::json::parse(stored->str(), nullptr, false);
            if (j.is_object())
                for (const auto& [scene, nodes] : j.items())
                    if (nodes.is_object())
                        for (const auto& [node, shown] : nodes.items())
                            if (shown == true) shown_[scene].insert(node);
        }
    }

    // ---- moves ----------------------------------------------------------------------------------

    // A requirement holds when it was gained, or when it is an item the player can have selected.
    bool requirementMet(MainScene& m, const std::string& r, const std::set<std::string>& selectable) const {
        if (selectable.count(r)) return true;
        for (const std::string& had : textsOf(m.getHadRequires()))
            if (had == r) return true;
        return false;
    }

    // False when the interpreter would provably do nothing lasting with this script, `selected` selected:
    // no key but the tip and sounds, or requirements that stop the run.
    bool worthTapping(MainScene& m, const std::string& text, const std::string& selected) const {
        const ojson s = ojson::parse(text, nullptr, false);
        if (!s.is_object()) return false;
        bool acts = false;
        for (const auto& [k, _] : s.items())
            if (k != "tip" && k != "effect" && k != "miss_effect" && k != "miss_anim" && k != "miss_anim_effect" &&
                k != "miss_anim_node" && k != "review" && k != "success_one_can_go")
                acts = true;
        if (!acts) return false;
        const auto required = stringList(s, "required");
        if (required.empty()) return true;
        std::size_t met = 0;
        for (const std::string& r : required) met += requirementMet(m, r, {selected});
        if (met == required.size()) return true;
        if (met > 0) return flag(s, "success_one_can_go");
        return !s.contains("miss_anim") && flag(s, "success_one_can_go");
    }

    // Which requirements of a visible clickable node can hold now, and which do not (yet).
    void noteRequirements(MainScene& m, const std::string& text, const std::string& where, const std::set<std::string>& selectable) {
        const ojson s = ojson::parse(text, nullptr, false);
        if (!s.is_object()) return;
        std::vector<std::string> names = stringList(s, "required");
        for (int n = 0; s.contains("multirequire" + std::to_string(n)); ++n) names.push_back(firstString(s, "multirequire" + std::to_string(n)));
        for (const std::string& r : names) {
            if (requirementMet(m, r, selectable)) met_.insert(r);
            else unmet_.emplace(r, where);
        }
    }

    // Every text a script holds, nested scripts included: the only way a script can act on the selected
    // item is by naming it (a requirement that the selection meets, an item it uses up).
    const std::set<std::string>& namesIn(const std::string& text) {
        auto [it, fresh] = scriptNames_.try_emplace(text);
        if (!fresh) return it->second;
        std::function<void(const ojson&)> walk = [&](const ojson& v) {
            if (v.is_string()) it->second.insert(v.get<std::string>());
            else if (v.is_structured())
                for (const auto& e : v) walk(e);
        };
        walk(ojson::parse(text, nullptr, false));
        return it->second;
    }

    static std::string describe(const std::string& verb, const std::string& selected) {
        return verb + (selected.empty() ? "" : " with " + selected + " selected");
    }

    // The selections a move can be made with, and how: the item selected now, then each other item the
    // bar can select from there without combining two, with the taps of the bar that get there (a box
    // out of the bar's view is tapped as a player does: the bar dragged until it shows, and back after).
    struct Choice {
        std::string item;
        std::vector<std::string> taps;
    };
    std::vector<Choice> selectionChoices(MainScene& m) const {
        const std::string current = m.getUsingItemName();
        const std::vector<std::string> bag = textsOf(m.getBagItems());
        eng::TableView* bar = m.getTableView();
        std::vector<Choice> out{{current, {}}};
        for (const std::string& item : selection_.reachable(bag, current)) {
            if (item == current) continue;
            const auto path = selection_.path(bag, current, item);
            if (!path) continue;
            Choice c{item, {}};
            for (const std::string& hop : *path) {
                const std::size_t i = static_cast<std::size_t>(std::find(bag.begin(), bag.end(), hop) - bag.begin());
                const ItemBarTap hopTap = ItemBarTap::of(bar, i);
                c.taps.insert(c.taps.end(), hopTap.tap.begin(), hopTap.tap.end());
                c.taps.insert(c.taps.end(), hopTap.back.begin(), hopTap.back.end());
            }
            out.push_back(std::move(c));
        }
        return out;
    }

    // The move made with each selection that `named` holds, and once with one it does not hold: with each
    // such selection the move does the same (the others stand for it). `worth` says whether it is worth
    // making with a selection at all.
    void addForSelections(std::vector<Move>& moves, const std::string& verb, const std::vector<std::string>& commands,
                          const std::vector<Choice>& choices, const std::set<std::string>& named,
                          const std::function<bool(const std::string&)>& worth, bool repeat = false) {
        constexpr std::size_t none = static_cast<std::size_t>(-1);
        std::size_t plain = none;
        for (const Choice& c : choices) {
            Move move{describe(verb, c.item), commands, repeat};
            move.select = c.taps;
            move.selected = c.item;
            const bool matters = !c.item.empty() && named.count(c.item);
            if (!matters && plain != none) {
                moves[plain].standsFor.push_back(std::move(move));
                continue;
            }
            if (!worth(c.item)) continue;
            if (!matters) plain = moves.size();
            moves.push_back(std::move(move));
        }
    }

    // Widgets with a tap handler that game code set (an episode's dialogue panel, a bell), outside what
    // the other moves cover: click panels, locks, close buttons and mini-games played by their rules.
    // Game code looks at the selected item only in mini-games: elsewhere the handler does the same with
    // any selection, in a mini-game without a play it is tapped with each.
    void handlerWidgets(eng::Node* n, const std::string& scene, std::vector<Move>& moves, const std::vector<Choice>& choices) {
        if (!n->isVisible()) return;
        const std::string& name = n->getName();
        if (name == "click_panel" || name == "click_panel2" || name == "code_panel" || name == "btn_close") return;
        auto* w = dynamic_cast<eng::Widget*>(n);
        if (w && w->hasTouchListener() && w->isTouchEnabled() && w->isEnabled()) {
            std::set<std::string> named;
            if (miniGames_.count(scene))
                for (const Choice& c : choices) named.insert(c.item);
            addForSelections(moves, "tap " + name + " in " + scene + " until something changes", {tapCommand(n)}, choices, named,
                             [](const std::string&) { return true; }, true);
        }
        for (eng::Node* c : n->getChildren()) handlerWidgets(c, scene, moves, choices);
    }

    std::vector<Move> movesHere(bool puzzles = true) {
        std::vector<Move> moves;
        MainScene* m = session_.episode();
        if (!m) return moves;
        const std::vector<Choice> choices = selectionChoices(*m);
        std::set<std::string> selectable;
        for (const Choice& c : choices) selectable.insert(c.item);
        const auto trees = m->openTrees();
        for (std::size_t t = 0; t < trees.size(); ++t) {
            eng::Node* root = trees[t].first;
            for (const char* panelName : {"click_panel", "click_panel2"}) {
                auto* panel = dynamic_cast<eng::Panel*>(root->getChildByName(panelName));
                if (!panel) continue;
                for (eng::Node* c : panel->getChildren()) {
                    if (!dynamic_cast<eng::Widget*>(c) || !c->isVisibleInTree()) continue;
                    const std::string text = c->getCustomData();
                    noteRequirements(*m, text, c->getName() + " in " + trees[t].second, selectable);
                    addForSelections(moves, "tap " + c->getName() + " in " + trees[t].second, {tapCommand(c)}, choices,
                                     namesIn(text), [&](const std::string& item) { return worthTapping(*m, text, item); });
                }
            }
            if (!miniGames_.count(trees[t].second) || !hasMiniGamePlay(folder_.name, trees[t].second)) handlerWidgets(root, trees[t].second, moves, choices);
        }
        if (!puzzles) return moves;
        auto always = [](const std::string&) { return true; };
        auto lockOf = [&](eng::Node* root) {
            if (auto lock = playCodeLock(*m, root)) {
                eng::Node* panel = root->findByName("code_panel");
                addForSelections(moves, "enter the code of " + trees.back().second, *lock, choices, namesIn(panel->getCustomData()), always);
            }
        };
        if (trees.size() > 1) {
            eng::Node* top = trees.back().first;
            if (eng::Node* close = top->findByName("btn_close"); close && close->isVisibleInTree())
                addForSelections(moves, "close " + trees.back().second, {tapCommand(close)}, choices, {}, always);
            lockOf(top);
            if (miniGames_.count(trees.back().second)) {
                // A play is worked out with the item selected that it is made with: the mini-game's code may
                // take that item (a match, a skull). With any item it does not take, the play is the same.
                const std::set<std::string> takes = miniGameItems(folder_.name, trees.back().second);
                const std::string current = m->getUsingItemName();
                constexpr std::size_t none = static_cast<std::size_t>(-1);
                std::size_t plain = none;
                for (const Choice& c : choices) {
                    const bool matters = !c.item.empty() && takes.count(c.item);
                    std::optional<std::vector<std::string>> play;
                    std::string note;
                    if (!matters && plain != none) {
                        play = moves[plain].commands;
                    } else {
                        m->useItem(c.item);
                        play = playMiniGame(*m, top, trees.back().second, note);
                        m->useItem(current);
                    }
                    if (!note.empty()) notes_.insert(note);
                    if (!play) continue;
                    Move move{describe("solve " + trees.back().second, c.item), *play};
                    move.select = c.taps;
                    move.selected = c.item;
                    if (!matters && plain != none) {
                        moves[plain].standsFor.push_back(std::move(move));
                        continue;
                    }
                    if (!matters) plain = moves.size();
                    moves.push_back(std::move(move));
                }
            }
        } else if (!trees.empty()) {
            lockOf(trees.back().first);
        }
        // The item bar. With nothing selected, a tap selects the item. With an item selected, what only
        // selects another changes nothing that counts (the key holds the selections the bar reaches, not
        // the item); what is left: an item's close-up, a combination, and a selection from which the bar
        // reaches fewer.
        const auto bag = textsOf(m->getBagItems());
        eng::TableView* bar = m->getTableView();
        auto indexOf = [&](const std::string& item) {
            return static_cast<std::size_t>(std::find(bag.begin(), bag.end(), item) - bag.begin());
        };
        auto barMove = [&](const std::string& what, const Choice& c, const std::string& tapped) {
            const ItemBarTap barTap = ItemBarTap::of(bar, indexOf(tapped));
            Move move{describe("tap item " + tapped + " in the bar", what), barTap.tap};
            move.then = barTap.back;
            move.select = c.taps;
            move.selected = c.item;
            moves.push_back(std::move(move));
        };
        const std::string current = m->getUsingItemName();
        if (current.empty()) {
            std::set<std::string> seen;
            for (const std::string& item : bag)
                if (seen.insert(item).second) barMove("", choices.front(), item);
            return moves;
        }
        const std::set<std::string> reach = selection_.reachable(bag, current);
        for (const Choice& c : choices) {
            if (selection_.opensCloseUp(c.item)) barMove(c.item, c, c.item);
            const std::string& partner = selection_.partnerOf(c.item);
            if (!partner.empty() && indexOf(partner) < bag.size()) barMove(c.item, c, partner);
            if (c.item != current && selection_.reachable(bag, c.item) != reach) {
                // The bar reaches fewer from there: a state of its own, got to by the taps alone.
                Move move{"tap item " + c.item + " in the bar", {}};
                move.select = c.taps;
                move.selected = c.item;
                moves.push_back(std::move(move));
            }
        }
        return moves;
    }

    void expand(int id) {
        if (states_[id].ending) return;  // the episode is over there
        restoreTo(id);
        std::vector<Move> moves = movesHere();
        for (std::size_t k = 0; k < moves.size(); ++k) {
            Move move = moves[k];
            restoreTo(id);
            std::optional<Capture> after = make(states_[id].capture, move, moves);
            current_ = -1;
            if (!after) continue;
            const std::size_t known = states_.size();
            const int to = addState(std::move(*after), id, move, states_[id].depth + 1);
            if (to != id) edges_[id].push_back(to);
            // The game now stands in the new state. A known state's capture may differ from the game in
            // what the key leaves out (another item selected that the bar can switch to), and the moves
            // from there are worked out from that capture, so it is restored first.
            if (states_.size() > known) current_ = to;
        }
    }

    // Makes `move` in the game, which stands in the state `from`, and reads back the state it leads to.
    // Nothing when it leads to no state: the episode scene is gone, or the taps of a handler widget saved
    // nothing but made something new tappable (a dialogue showed a way on); that tap, after the same
    // taps, then joins `moves` as a move of its own, since a restart would not show it. The main search
    // and the searches from behind a move both go through here, so they see the same moves.
    std::optional<Capture> make(const Capture& from, Move& move, std::vector<Move>& moves) {
        const std::set<std::string> before = move.repeat ? tappables() : std::set<std::string>();
        perform(move);
        ++moves_;
        MainScene* m = session_.episode();
        if (!m) return std::nullopt;
        Capture after = session_.capture();
        noteShown(*m);  // also when the state is known: what shows may differ in what the key leaves out
        if (move.repeat && keyOf(after) == keyOf(from)) {
            for (Move& next : movesHere(false))
                if (!before.count(next.what) && !next.repeat) {
                    Move chained{move.what + ", then " + next.what, move.commands, false};
                    for (const std::string& c : next.select) chained.commands.push_back(c);
                    for (const std::string& c : next.commands) chained.commands.push_back(c);
                    moves.push_back(std::move(chained));
                }
            return std::nullopt;
        }
        for (Move& other : othersToMake(move, after)) moves.push_back(std::move(other));
        noteUse(from, after, move);
        return after;
    }

    // Of the moves `move` stands for, those that lead elsewhere than it did: the same taps leave the same
    // saved progress, but in a bag where the bar can no longer switch between the two selections (two
    // items left that combine), each is a state of its own.
    std::vector<Move> othersToMake(Move& move, const Capture& after) const {
        std::vector<Move> out;
        if (move.standsFor.empty()) return out;
        const std::vector<std::string> bag = bagOf(after);
        const std::set<std::string> reach = selection_.reachable(bag, after.selection);
        for (Move& other : move.standsFor)
            if (selection_.reachable(bag, other.selected) != reach) out.push_back(std::move(other));
        move.standsFor.clear();
        return out;
    }

    // An item is used when a move takes it out of the bag, or when tapping it opens its close-up.
    void noteUse(const Capture& before, const Capture& after, const Move& move) {
        auto items = [&](const Capture& c) {
            const std::vector<std::string> bag = bagOf(c);
            return std::multiset<std::string>(bag.begin(), bag.end());
        };
        const auto a = items(before), b = items(after);
        for (const std::string& item : a)
            if (b.count(item) < a.count(item)) usedItems_.insert(item);
        if (!after.trees.empty() && after.trees.back().itemPop && (before.trees.empty() || !before.trees.back().itemPop))
            for (const std::string& item : a)
                if (move.what.find("item " + item + " ") != std::string::npos) usedItems_.insert(item);
    }

    // ---- what the graph tells ------------------------------------------------------------------

    std::vector<int> pathTo(int id) const {
        std::vector<int> path;
        for (int at = id; at >= 0; at = states_[at].parent) path.insert(path.begin(), at);
        return path;
    }

    void writeWalkthrough(const std::vector<std::string>& prefix, SolveReport& report) const {
        std::vector<std::string>& out = report.walkthrough;
        out.push_back("# " + folder_.name + ", start screen to ending: " +
                      (progressFirst_ ? "a walkthrough found by progress-first search (not a shortest one)"
                                      : "a shortest walkthrough found by breadth-first search") +
                      " in glimmerhold-solve.");
        out.push_back("# Replay: glimmerhold --headless --episode " + folder_.name + " --script FILE");
        out.push_back("");
        out.push_back("# start the episode and read the first-run dialogue");
        for (const std::string& l : prefix) out.push_back(l);
        const std::vector<int> path = pathTo(firstEnding_);
        // Steps, as the episode's own walkthroughs mark them: the moves up to one that retires a hint are
        // that hint's step, and "# step hint_N" stands before the first of them.
        auto hintsOf = [&](const StateRecord& r) {
            std::set<std::string> out;
            auto it = r.capture.progress.find(folder_.name + "hintOrderString");
            const std::string text = it == r.capture.progress.end() ? std::string() : valueText(it->second);
            const nlohmann::json j = nlohmann::json::parse(text.empty() ? folder_.data.at("hint_orders").doc.dump() : text, nullptr, false);
            if (j.is_array())
                for (const auto& k : j)
                    if (k.is_string()) out.insert(k.get<std::string>());
            return out;
        };
        std::vector<std::string> stepOfMove(path.size());
        std::size_t segmentStart = 1;
        for (std::size_t i = 1; i < path.size(); ++i) {
            std::string retired;
            const auto before = hintsOf(states_[path[i - 1]]), after = hintsOf(states_[path[i]]);
            for (const std::string& k : before)
                if (!after.count(k)) retired += (retired.empty() ? "" : ", ") + k;
            if (retired.empty()) continue;
            stepOfMove[segmentStart] = retired;
            segmentStart = i + 1;
        }
        for (std::size_t i = 1; i < path.size(); ++i) {
            if (!stepOfMove[i].empty()) {
                out.push_back("");
                out.push_back("# step " + stepOfMove[i]);
            }
            out.push_back("# " + states_[path[i]].move.what);
            for (const std::string& c : states_[path[i]].move.commands) out.push_back(c);
        }
        auto room = states_[firstEnding_].capture.progress.find(folder_.name + "currentScene");
        report.endingRoom = room == states_[firstEnding_].capture.progress.end() ? folder_.defaultScene : valueText(room->second);
        out.push_back("state");
        out.push_back("# expect: room " + report.endingRoom);
        report.walkthroughMoves = path.size() - 1;
    }

    std::string describeState(const StateRecord& s) const {
        std::string room, bag = "[]";
        for (const auto& [k, v] : s.capture.progress) {
            if (k == folder_.name + "currentScene") room = valueText(v);
            if (k == folder_.name + "bagItemsString" && !valueText(v).empty()) bag = valueText(v);
        }
        std::string trees;
        for (const OpenTree& t : s.capture.trees) trees += (trees.empty() ? "" : ", ") + t.name;
        return "room " + room + (trees.empty() ? "" : " with " + trees + " open") + ", bag " + bag;
    }

    // The ending: the ending room, a closing scene (a room with the review and more-games buttons that
    // every episode's last scene has), or the play state "finished".
    bool isEnding(MainScene& m, const Capture& c) const {
        auto it = c.progress.find(folder_.name + "game_state");
        if (m.currentRoomName() == options_.endingScene || (it != c.progress.end() && valueText(it->second) == "4")) return true;
        const auto trees = m.openTrees();
        return !trees.empty() && trees.front().first->findByName("btn_review") && trees.front().first->findByName("btn_moregame");
    }

    // Something the move took away: a node hidden for good, an item or a requirement gone.
    bool loses(const Capture& before, const Capture& after) const {
        auto json = [&](const Capture& c, const char* word) {
            auto it = c.progress.find(folder_.name + word);
            return it == c.progress.end() ? nlohmann::json() : nlohmann::json::parse(valueText(it->second), nullptr, false);
        };
        const nlohmann::json a = json(before, "storedSceneInfosString"), b = json(after, "storedSceneInfosString");
        if (b.is_object())
            for (const auto& [scene, nodes] : b.items())
                if (nodes.is_object())
                    for (const auto& [node, shown] : nodes.items())
                        if (shown == false && !(a.is_object() && a.contains(scene) && a[scene].contains(node) && a[scene][node] == false))
                            return true;
        for (const char* word : {"bagItemsString", "hadRequiresString"}) {
            const nlohmann::json x = json(before, word), y = json(after, word);
            if (x.is_array() && (!y.is_array() || y.size() < x.size())) return true;
        }
        return false;
    }

    enum class Dive { Ending, Closed, Budget };

    // A search from `start` for an ending, the states with the most progress first. Ending: it met an
    // ending, or a state of the main search known to lead to one. Closed: every state reachable from
    // there was tried and none is an ending.
    // With `graftFrom` (a state of the main search whose capture is `start`), an ending it meets is added
    // to the main search's states with the way there, so that it can be written down and replayed.
    Dive dive(const Capture& start, std::size_t budget, std::size_t& tried, const std::vector<bool>& good,
              int graftFrom = -1) {
        std::vector<Capture> captures{start};
        std::vector<std::string> keys{keyOf(start)};
        std::vector<int> parents{-1};
        std::vector<Move> via{Move{}};
        std::set<std::string> seen{keys.front()};
        std::priority_queue<Pending> queue;
        queue.push({progressOf(start), 0, 0});
        // The states on the way to an ending lead to it: a later search from elsewhere may stop there.
        auto reached = [&](int at) {
            for (; at >= 0; at = parents[at]) goodKeys_.insert(keys[at]);
            return Dive::Ending;
        };
        current_ = -1;
        tried = 0;
        while (!queue.empty()) {
            if (tried >= budget) return Dive::Budget;
            const Pending item = queue.top();
            queue.pop();
            ++tried;
            restoreCapture(captures[item.id]);
            std::vector<Move> moves = movesHere();
            for (std::size_t k = 0; k < moves.size(); ++k) {
                Move move = moves[k];
                restoreCapture(captures[item.id]);
                std::optional<Capture> made = make(captures[item.id], move, moves);
                if (!made) continue;
                Capture after = std::move(*made);
                if (isEnding(*session_.episode(), after)) {
                    if (graftFrom >= 0) graft(graftFrom, captures, parents, via, item.id, std::move(after), std::move(move));
                    return reached(item.id);
                }
                const std::string key = keyOf(after);
                if (auto known = index_.find(key); (known != index_.end() && good[known->second]) || goodKeys_.count(key))
                    return reached(item.id);
                if (!seen.insert(key).second) continue;
                queue.push({progressOf(after), item.depth + 1, static_cast<int>(captures.size())});
                captures.push_back(std::move(after));
                keys.push_back(key);
                parents.push_back(item.id);
                via.push_back(std::move(move));
            }
        }
        lockedKeys_.insert(seen.begin(), seen.end());  // none of them reaches an ending
        return Dive::Closed;
    }

    // The way a dive found from main state `from` to an ending: its states become the main search's,
    // each restored first, since what counts as an ending is read off the running game.
    void graft(int from, const std::vector<Capture>& captures, const std::vector<int>& parents,
               const std::vector<Move>& via, int last, Capture ending, Move final) {
        std::vector<int> chain;
        for (int at = last; at > 0; at = parents[at]) chain.push_back(at);
        int parent = from;
        auto link = [&](const Capture& c, const Move& m) {
            restoreCapture(c);
            const int id = addState(c, parent, m, states_[parent].depth + 1);
            if (id != parent) edges_[parent].push_back(id);
            parent = id;
        };
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) link(captures[*it], via[*it]);
        link(ending, final);
    }

    // When the main search stopped at its limit short of an ending, searches from the states that show
    // the most progress may still find one; the first found is taken, with its way, as the main search's.
    void rescueEnding() {
        std::vector<int> best(states_.size());
        for (std::size_t i = 0; i < best.size(); ++i) best[i] = static_cast<int>(i);
        std::stable_sort(best.begin(), best.end(), [&](int a, int b) { return states_[a].progress > states_[b].progress; });
        const std::vector<bool> good(states_.size(), false);
        for (std::size_t k = 0; k < best.size() && k < kRescueDives && firstEnding_ < 0; ++k) {
            std::size_t tried = 0;
            const Dive result = dive(states_[best[k]].capture, options_.diveStates, tried, good, best[k]);
            if (options_.progress)
                options_.progress("from a state " + std::to_string(states_[best[k]].depth) + " moves deep, progress " +
                                  std::to_string(states_[best[k]].progress) + ": " +
                                  (result == Dive::Ending ? "an ending" : "no ending within " + std::to_string(tried) + " states"));
        }
    }
    static constexpr std::size_t kRescueDives = 8;

    void findSoftLocks(SolveReport& report, bool complete) {
        std::vector<std::vector<int>> incoming(states_.size());
        for (std::size_t from = 0; from < edges_.size(); ++from)
            for (int to : edges_[from]) incoming[to].push_back(static_cast<int>(from));
        std::vector<bool> good(states_.size(), false);
        std::deque<int> queue;
        for (std::size_t i = 0; i < states_.size(); ++i)
            if (states_[i].ending) {
                good[i] = true;
                queue.push_back(static_cast<int>(i));
            }
        while (!queue.empty()) {
            const int s = queue.front();
            queue.pop_front();
            for (int p : incoming[s])
                if (!good[p]) {
                    good[p] = true;
                    queue.push_back(p);
                }
        }
        auto record = [&](int i, bool proven, std::size_t searched) {
            SolveReport::SoftLock lock;
            lock.move = states_[i].move.what;
            lock.state = describeState(states_[i]);
            lock.proven = proven;
            lock.searched = searched;
            for (int at : pathTo(i))
                for (const std::string& c : states_[at].move.commands) lock.path.push_back(c);
            report.softLocks.push_back(std::move(lock));
        };
        std::set<std::string> movesSeen;
        if (complete && !good.empty() && !good[0]) return;  // no ending at all: nothing to lock the player out of
        if (complete) {
            // Every reachable state is known: those that reach no ending are soft-locks.
            for (std::size_t i = 0; i < states_.size(); ++i) {
                if (good[i]) continue;
                ++report.softLockedStates;
                const StateRecord& s = states_[i];
                if (s.parent >= 0 && good[s.parent] && movesSeen.insert(s.move.what).second && report.softLocks.size() < 8)
                    record(static_cast<int>(i), notes_.empty(), 0);
            }
            return;
        }
        // Only part of the states is known: search from behind each move that takes something away, once
        // per move, for an ending.
        // First the moves made from a state known to lead to the ending (on the walkthrough): a search
        // that finds none behind such a move shows that this very move locks the player out. Those
        // furthest on go first: their searches reach an ending soonest, and the ways they find let the
        // searches from earlier states stop as soon as they join one. Then the rest, in the order found.
        std::vector<std::size_t> order;
        for (std::size_t i = 1; i < states_.size(); ++i) order.push_back(i);
        auto fromGood = [&](std::size_t i) { return states_[i].parent >= 0 && good[states_[i].parent]; };
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (fromGood(a) != fromGood(b)) return fromGood(a);
            return fromGood(a) && states_[a].progress > states_[b].progress;
        });
        std::size_t dives = 0;
        for (const std::size_t i : order) {
            const StateRecord& s = states_[i];
            if (good[i] || s.parent < 0 || !movesSeen.insert(s.move.what).second) continue;
            if (!loses(states_[s.parent].capture, s.capture)) continue;
            const std::string key = keyOf(s.capture);
            if (lockedKeys_.count(key)) continue;  // behind a soft-lock already found
            if (goodKeys_.count(key)) continue;    // on the way of an earlier search to an ending
            if (dives >= options_.maxDives) {
                ++report.movesNotSearched;
                continue;
            }
            ++dives;
            ++report.dives;
            std::size_t tried = 0;
            const Dive result = dive(s.capture, options_.diveStates, tried, good);
            if (options_.progress)
                options_.progress("after \"" + s.move.what + "\": " +
                                  (result == Dive::Ending ? "the ending is still reachable" :
                                   result == Dive::Closed ? "SOFT-LOCK (all " + std::to_string(tried) + " states from there tried)" :
                                                            "no ending within " + std::to_string(tried) + " states"));
            if (result == Dive::Ending) continue;
            ++report.softLockedStates;
            // A mini-game without a solver of its rules may be what the search could not get past.
            if (report.softLocks.size() < 8) record(static_cast<int>(i), result == Dive::Closed && notes_.empty(), tried);
        }
    }

    void findDeadContent(SolveReport& report) const {
        for (const auto& [scene, hidden] : hiddenAtStart_) {
            if (!openedScenes_.count(scene)) {
                if (!timelineFiles_.count(scene)) report.scenesNeverOpened.push_back(scene);
                continue;
            }
            const auto it = shown_.find(scene);
            for (const std::string& node : hidden)
                if (it == shown_.end() || !it->second.count(node)) report.nodesNeverShown.push_back(scene + ": " + node);
        }
        for (const std::string& item : bagSeen_)
            if (!usedItems_.count(item)) report.itemsNeverUsed.push_back(item);
        for (const auto& [r, where] : unmet_)
            if (!met_.count(r)) report.requirementsNeverMet.push_back(r + " (needed by " + where + ")");
    }

    GameSession& session_;
    const ContentFolder& folder_;
    SolveOptions options_;
    std::set<std::string> miniGames_ = miniGameNames(folder_);
    ItemSelection selection_{folder_.data.count("item_settings") ? folder_.data.at("item_settings").doc : ojson()};
    std::map<std::string, std::set<std::string>> scriptNames_;  // namesIn, by script text
    std::map<std::string, double> onceSeconds_, timelineSeconds_;
    std::map<std::string, int> triggerCap_;
    std::map<std::string, long> itemWeight_;  // see weighItems
    std::map<std::string, int> requireCap_, usedUpBy_;  // script-granted requirements: see cappedRequirements
    struct Visibility {
        std::map<std::string, bool> own;
        std::set<std::string> inert;
    };
    std::map<std::string, Visibility> visibility_;  // per scene of the episode
    std::set<std::string> timelineFiles_;
    std::map<std::string, std::set<std::string>> hiddenAtStart_, shown_;
    std::set<std::string> openedScenes_, bagSeen_, usedItems_, notes_, met_;
    std::map<std::string, std::string> unmet_;  // requirement -> the first node seen needing it
    std::vector<StateRecord> states_;
    std::vector<std::vector<int>> edges_;
    std::unordered_map<std::string, int> index_;
    std::set<std::string> lockedKeys_;  // states a search from a soft-lock tried: none reaches an ending
    std::set<std::string> goodKeys_;    // states a search from behind a move found on a way to an ending
    nlohmann::json startHints_;      // the hint steps of the episode, none retired
    std::size_t totalHints_ = 0;
    bool progressFirst_ = false;     // the breadth-first part ran out without an ending
    std::priority_queue<Pending> frontier_;  // the states not yet explored, once progress first
    int current_ = -1, firstEnding_ = -1;
    std::size_t moves_ = 0;
};

}  // namespace

std::set<std::string> miniGameNames(const ContentFolder& folder) {
    std::set<std::string> out;
    for (const auto& [name, scene] : folder.scenes)
        for (const ScriptSite& site : SceneIndex::of(scene).scripts)
            if (site.parsed)
                forEachScript(site.script, [&](const ojson& s, const std::string&) {
                    if (s.contains("minigame")) out.insert(firstString(s, "minigame"));
                });
    return out;
}

SolveReport solveEpisode(GameSession& session, const ContentFolder& folder, const SolveOptions& options) {
    return Search(session, folder, options).run();
}

}  // namespace tools
