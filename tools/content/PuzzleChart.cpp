// PuzzleChart: steps and facts from the scripts, the fixpoint behind the hint-order check, the DOT text.
#include "tools/content/PuzzleChart.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <sstream>

#include "tools/content/SceneIndex.h"
#include "tools/content/ScriptKeys.h"

namespace tools {

namespace {

// Facts are strings: "scene:s01", "shown:s01/battery", "item:coin_i.png", "req:power_on".
struct Step {
    // The id decides whether two descriptions are the same step; the label is only what the chart
    // and the messages show.
    std::string id, label;
    std::set<std::string> needs;  // all of them
    std::set<std::string> gives;
    // These do not feed the search for reachable facts; they tie a step to its place in the hint
    // order.
    std::set<std::string> retires;  // hint and answer keys
};

// Turns scripts and item settings into steps, then runs the hint check and the drawing over them.
// The constructor gathers names, build() adds the steps, and from then on the steps only get read.
// It keeps a reference to the episode folder, which must outlive it.
class ChartBuilder {
public:
    ChartBuilder(const ContentFolder& episode, const ContentFolder& lobby) : ep_(episode) {
        for (const auto& [name, scene] : episode.scenes) scenes_.emplace(name, SceneIndex::of(scene));
        for (const auto& [name, scene] : lobby.scenes) lobbyScenes_.insert(name);
        const SourceFile& s = episode.data.at("item_settings");
        if (s.ok() && s.doc.is_object()) settings_ = s.doc;
        for (const auto& [item, _] : settings_.items()) items_.insert(item);
        // All given names are collected before any step is made, because needFact looks them up: a
        // script may require an item that a scene later in the map gives.
        for (const auto& [name, index] : scenes_)
            for (const ScriptSite& site : index.scripts)
                if (site.parsed)
                    forEachScript(site.script, [&](const ojson& sc, const std::string&) {
                        for (const std::string& i : stringList(sc, "item")) items_.insert(i);
                        for (const std::string& r : stringList(sc, "params")) requirements_.insert(r);
                    });
    }

    PuzzleChart build() {
        for (const auto& [name, index] : scenes_)
            for (const ScriptSite& site : index.scripts) addSite(index, site);
        for (const auto& [item, entry] : settings_.items()) {
            if (!entry.is_object()) continue;
            if (entry.contains("combine")) {
                const std::string partner = firstString(entry, "combine"), product = firstString(entry, "combineItem");
                // Sorting the pair gives both directions one id: an entry b with partner a and an
                // entry a with partner b both land on "combine:a+b", where their products and
                // hints add up.
                const std::string a = std::min(item, partner), b = std::max(item, partner);
                Step& st = step("combine:" + a + "+" + b, "combine " + a + " + " + b);
                st.needs = {"item:" + a, "item:" + b};
                // A combination without a product still becomes a step, as it may retire a hint.
                if (!product.empty()) st.gives.insert("item:" + product);
                for (const std::string& k : stringList(entry, "hints")) st.retires.insert(k);
            }
            if (entry.contains("pop")) {
                Step& st = step("look:" + item, "look at " + item);
                st.needs = {"item:" + item};
                st.gives.insert("scene:" + firstString(entry, "pop"));
            }
        }
        PuzzleChart chart;
        chart.steps = steps_.size();
        // The check has to come before the drawing: it fills order_ and bad_, from which dot()
        // takes the red arrows and the colours of the boxes.
        checkHintOrder(chart);
        chart.dot = dot(chart);
        return chart;
    }

private:
    // Finds the step with this id or adds an empty one. A step found again keeps its first label,
    // and the caller adds to it through the reference.
    Step& step(const std::string& id, const std::string& label) {
        for (Step& s : steps_)
            if (s.id == id) return s;
        steps_.push_back({id, label, {}, {}, {}});
        return steps_.back();
    }

    // A required name is an item when something gives it as one, else a requirement.
    std::string needFact(const std::string& name) const {
        // A name given both ways counts as an item. One that nothing gives is told by its "_i.png"
        // ending up in the name, so a message about it still speaks of an item.
        if (items_.count(name) || (!requirements_.count(name) && name.find("_i.png") != std::string::npos)) return "item:" + name;
        return "req:" + name;
    }

    // Adds to what the step gives and retires and removes nothing, so it can run on a step that
    // already has effects.
    void effects(const ojson& s, const std::string& scene, Step& st) {
        for (const std::string& n : stringList(s, "node")) st.gives.insert("shown:" + scene + "/" + n);
        // A script can also show nodes in another scene, named by a second key. Pairs that do not
        // show are passed over, since facts are never taken back in this model.
        for (const OtherScenePair& p : otherScenePairs())
            if (p.show && s.contains(p.nodesKey) && s.contains(p.sceneKey))
                for (const std::string& n : stringList(s, p.nodesKey)) st.gives.insert("shown:" + firstString(s, p.sceneKey) + "/" + n);
        // Rooms, close-ups and mini-games share one kind of fact, because a step inside any of
        // them needs just that its scene is open.
        for (const char* key : {"scene", "pop", "minigame"})
            if (s.contains(key)) st.gives.insert("scene:" + firstString(s, key));
        for (const std::string& i : stringList(s, "item")) st.gives.insert("item:" + i);
        for (const std::string& r : stringList(s, "params")) st.gives.insert("req:" + r);
        // When a script has both spellings, "hints" is read and "hint" is ignored.
        for (const std::string& k : stringList(s, s.contains("hints") ? "hints" : "hint")) st.retires.insert(k);
    }

    // Makes one step of the script and, by recursion, one of each callback in it. A callback's id
    // extends its parent's, as in "s01/door/trigger", so it stays apart from the parent and can
    // retire a hint of its own.
    void addScript(const ojson& s, const std::string& scene, const std::string& id, const std::string& label,
                   const std::set<std::string>& needs) {
        Step& st = step(id, label);
        st.needs = needs;
        for (const std::string& r : stringList(s, "required")) st.needs.insert(needFact(r));
        effects(s, scene, st);
        // Callbacks inherit everything the outer script needs, its required names included, since
        // they run only through it.
        const std::set<std::string> inner = st.needs;
        if (s.contains("triggercallback") && s["triggercallback"].is_object()) {
            const auto triggers = stringList(s, "trigger");
            std::string times;
            // The last value is taken as the count for the label: [1,3] gives " x3". The model
            // itself does not count taps, so the callback needs no more facts than the script
            // around it.
            if (s.contains("triggervalue") && s["triggervalue"].is_array() && !s["triggervalue"].empty())
                times = " x" + s["triggervalue"].back().dump();
            addScript(s["triggercallback"], scene, id + "/trigger", label + times, inner);
        }
        // The keys are read from multirequire0 upwards and the first missing number ends the loop.
        for (int n = 0; s.contains("multirequire" + std::to_string(n)); ++n) {
            const std::string key = "multirequire" + std::to_string(n);
            const std::string need = firstString(s, key);
            if (!s.contains(key + "_callback") || !s[key + "_callback"].is_object()) continue;
            // Each branch starts from a fresh copy, so the need of one does not leak into the
            // next.
            std::set<std::string> more = inner;
            more.insert(needFact(need));
            addScript(s[key + "_callback"], scene, id + "/" + key, label + " (" + need + ")", more);
        }
    }

    void addSite(const SceneIndex& index, const ScriptSite& site) {
        if (!site.parsed) return;
        const std::string scene = index.source->name;
        std::set<std::string> needs = {"scene:" + scene};
        auto shown = index.shownAtStart.find(site.node);
        // Only a node known to be hidden at the start needs a step that shows it; one without an
        // entry counts as shown.
        if (shown != index.shownAtStart.end() && !shown->second) needs.insert("shown:" + scene + "/" + site.node);
        // A tap is named after its node, while a lock and a solved game are named after their
        // scene, so scripts of the same role there share one step.
        switch (site.role) {
            case ScriptRole::Click:
                addScript(site.script, scene, scene + "/" + site.node, "tap " + site.node + " (" + scene + ")", needs);
                break;
            case ScriptRole::Lock:
                addScript(site.script, scene, scene + "/code", "open the lock of " + scene, needs);
                break;
            case ScriptRole::Panel:
                addScript(site.script, scene, scene + "/solved", "solve " + scene, needs);
                break;
        }
    }

    // Everything reachable from the start using the steps `allowed` says yes to.
    template <class Allowed>
    std::set<std::string> closure(Allowed allowed) const {
        // Starts from the default scene alone and sweeps over the steps until a whole sweep adds
        // nothing. Repeating is needed because a step early in the list may wait for a fact that a
        // later one gives. It ends because the facts the steps can give are finite.
        std::set<std::string> facts = {"scene:" + ep_.defaultScene};
        for (bool grew = true; grew;) {
            grew = false;
            for (const Step& s : steps_) {
                if (!allowed(s)) continue;
                // std::includes relies on both ranges being sorted alike, which the two sets
                // guarantee.
                if (!std::includes(facts.begin(), facts.end(), s.needs.begin(), s.needs.end())) continue;
                // The insertion runs for each fact even when grew is already true; a
                // short-circuiting || would drop the rest.
                for (const std::string& g : s.gives) grew |= facts.insert(g).second;
            }
        }
        return facts;
    }

    bool enabled(const Step& s, const std::set<std::string>& facts) const {
        return std::includes(facts.begin(), facts.end(), s.needs.begin(), s.needs.end());
    }

    void checkHintOrder(PuzzleChart& chart) {
        const SourceFile& f = ep_.data.at("hint_orders");
        // Without a usable list order_ stays empty, so no problems are reported and no red arrows
        // are drawn.
        if (!f.ok() || !f.doc.is_array()) return;
        for (const auto& k : f.doc)
            if (k.is_string()) order_.push_back(k.get<std::string>());
        // The place of a step is that of the earliest listed hint it retires, so one retiring the
        // second and the fifth counts as second. A step that retires no listed hint gets -1 and is
        // allowed at every stage.
        auto stepOf = [&](const Step& s) {
            for (std::size_t i = 0; i < order_.size(); ++i)
                if (s.retires.count(order_[i])) return static_cast<int>(i);
            return -1;
        };
        for (std::size_t i = 0; i < order_.size(); ++i) {
            // Pointers into steps_ hold here because no step is added any more.
            std::vector<const Step*> targets;
            for (const Step& s : steps_)
                if (s.retires.count(order_[i])) targets.push_back(&s);
            if (targets.empty()) {
                chart.problems.push_back({order_[i], "no step retires it, so it is never solved"});
                continue;
            }
            auto upTo = [&](std::size_t last) {
                // The limit is inclusive: with last = 1 the steps of the first two hints and those
                // without a hint may run. A hint's own steps are thus allowed, and one may supply
                // what another step of the same hint needs.
                return closure([&](const Step& s) { const int at = stepOf(s); return at < 0 || at <= static_cast<int>(last); });
            };
            const std::set<std::string> facts = upTo(i);
            // One reachable step is enough, however many retire the hint.
            if (std::any_of(targets.begin(), targets.end(), [&](const Step* s) { return enabled(*s, facts); })) continue;
            std::string missing;
            // The message describes the first of the hint's steps, even when others retire it too.
            for (const std::string& n : targets.front()->needs)
                if (!facts.count(n)) missing += (missing.empty() ? "" : ", ") + n;
            std::string fix = "nothing in the episode gives it";
            // Lets in one later hint at a time and stops at the first that makes a step of this
            // hint reachable. For the second of five hints it tries the third, fourth and fifth;
            // if none helps, the default text stands.
            for (std::size_t j = i + 1; j < order_.size(); ++j) {
                const std::set<std::string> later = upTo(j);
                if (std::any_of(targets.begin(), targets.end(), [&](const Step* s) { return enabled(*s, later); })) {
                    fix = "only the later step " + order_[j] + " gives it";
                    break;
                }
            }
            chart.problems.push_back({order_[i], "its step (" + targets.front()->label + ") needs " + missing + " once the steps before it are done; " + fix});
            bad_.insert(order_[i]);
        }
    }

    // Quotes and backslashes would end or alter a quoted DOT string, so each gets a backslash
    // before it.
    static std::string esc(const std::string& s) {
        std::string out;
        for (char c : s) out += c == '"' ? std::string("\\\"") : c == '\\' ? std::string("\\\\") : std::string(1, c);
        return out;
    }

    std::string dot(const PuzzleChart& chart) const {
        std::ostringstream out;
        out << "// The puzzle dependency chart of " << ep_.name << ", made by glimmerhold-chart from its scripts.\n"
            << "digraph \"" << esc(ep_.name) << "\" {\n"
            << "  graph [rankdir=LR, fontname=\"sans\", label=\"" << esc(ep_.name)
            << ": steps (boxes), items (ellipses), requirements (diamonds); red: the hint order\", labelloc=t];\n"
            << "  node [fontname=\"sans\", fontsize=10];\n  edge [fontname=\"sans\", fontsize=9];\n";
        std::map<std::string, std::vector<std::string>> producers;  // fact -> steps that give it
        std::map<std::string, std::string> hintOf;                  // step id -> "hint_3 (3)"
        // Going through the order on the outside gives a step that retires several hints the
        // earliest of them, matching the place the check gives it.
        for (std::size_t i = 0; i < order_.size(); ++i)
            for (const Step& s : steps_)
                if (s.retires.count(order_[i]) && !hintOf.count(s.id)) hintOf[s.id] = order_[i];
        std::set<std::string> facts;
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            const Step& s = steps_[i];
            // A step without effects gets no box but keeps its index, so the s numbers can have
            // gaps. The loop over the needs skips the same steps; otherwise its edges would name
            // boxes that were not declared.
            if (s.gives.empty() && s.retires.empty()) continue;
            out << "  s" << i << " [shape=box, label=\"" << esc(s.label);
            if (hintOf.count(s.id)) {
                const std::string& h = hintOf.at(s.id);
                out << "\\n" << h << "\", style=filled, fillcolor=\"" << (bad_.count(h) ? "#f4a3a3" : "#fde3a7") << "\"";
            } else {
                out << "\"";
            }
            out << "];\n";
            for (const std::string& g : s.gives) producers[g].push_back("s" + std::to_string(i));
        }
        // Declares the node of an item or requirement the first time it is used and returns its id
        // each time. The fact's text can hold characters that a bare DOT id cannot, so the id is a
        // number made from it.
        auto factNode = [&](const std::string& f) {
            const bool item = f.rfind("item:", 0) == 0;
            std::string id = "f" + std::to_string(std::hash<std::string>{}(f) % 100000000);
            if (facts.insert(f).second)
                out << "  " << id << " [shape=" << (item ? "ellipse" : "diamond") << ", label=\"" << esc(f.substr(f.find(':') + 1)) << "\"];\n";
            return id;
        };
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            const Step& s = steps_[i];
            if (s.gives.empty() && s.retires.empty()) continue;
            for (const std::string& n : s.needs) {
                auto p = producers.find(n);
                // A need that no step gives is left out, as there is no box to draw an edge from;
                // the default scene is often such a need.
                if (p == producers.end()) continue;
                // Items and requirements get a node between giver and user, while an open scene or
                // a shown node becomes a dashed edge straight from step to step.
                const bool thing = n.rfind("item:", 0) == 0 || n.rfind("req:", 0) == 0;
                if (thing) {
                    const std::string f = factNode(n);
                    for (const std::string& from : p->second) out << "  " << from << " -> " << f << ";\n";
                    out << "  " << f << " -> s" << i << ";\n";
                } else {
                    for (const std::string& from : p->second)
                        out << "  " << from << " -> s" << i << " [style=dashed, color=gray40, label=\"" << esc(n.substr(n.find(':') + 1)) << "\"];\n";
                }
            }
        }
        // the hint order, step after step
        std::string previous;
        // Joins one box per hint, the first step found for it. A hint without a box is skipped,
        // and the arrow runs from the last one drawn to the next. The label is the target's place
        // counted from 1, and constraint=false keeps these arrows from changing the layout that
        // the dependencies give.
        for (std::size_t i = 0; i < order_.size(); ++i)
            for (std::size_t k = 0; k < steps_.size(); ++k)
                if (hintOf.count(steps_[k].id) && hintOf.at(steps_[k].id) == order_[i]) {
                    const std::string id = "s" + std::to_string(k);
                    if (!previous.empty())
                        out << "  " << previous << " -> " << id << " [color=red, penwidth=2, style=bold, constraint=false, label=\""
                            << i + 1 << "\", fontcolor=red];\n";
                    previous = id;
                    break;
                }
        // The problems go in as DOT comments, so they travel with the chart without being drawn.
        for (const HintOrderProblem& p : chart.problems)
            out << "  // hint order: " << p.hint << ": " << p.message << "\n";
        out << "}\n";
        return out.str();
    }

    const ContentFolder& ep_;
    // Ordered by name, so the steps of the scripts are added, and numbered, in the same order on
    // each run.
    std::map<std::string, SceneIndex> scenes_;
    std::set<std::string> lobbyScenes_, items_, requirements_, bad_;
    // Starts as an empty object, so the loops over it simply find nothing when the settings file
    // is unusable.
    ojson settings_ = ojson::object();
    std::deque<Step> steps_;  // a deque: step() hands out references while it adds
    std::vector<std::string> order_;
};

}  // namespace

PuzzleChart PuzzleChart::of(const ContentFolder& episode, const ContentFolder& lobby) { return ChartBuilder(episode, lobby).build(); }

}  // namespace tools
