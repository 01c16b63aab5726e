// Killing the game at random moments must never tear its saves. Each episode's walkthrough is played once
// as a reference, with the store file and the game's state read after every command; then, for a seeded
// number of runs, the game is played up to a random command and killed (SIGKILL) at a random moment inside
// it. The store left behind must equal the reference store after the command before or the command itself
// (never a mix), and the game restarted on it must land in the state that store describes and still be
// finishable. It resumes at the first point where the reference had the same store and nothing over the
// scene (no overlay, no animation): in a bare room it plays the rest of the walkthrough from there; in a
// close-up the player first walks back in from the room the store names, close-up by close-up, the way
// the game offers after a restart (the node under it that opens it, or the item whose close-up it is,
// tapped in the item bar). Where the reference never stood still on that store, or there is no way back
// into the close-up, the walkthrough is replayed from the last bare moment in that room; a command before
// the kill whose change the store already holds is passed over unsent (but for a tap on the room screen's
// own buttons, which the player taps again).
// Wherever it resumes, the restarted game's state must equal the reference's there: room, open scene,
// bag, puzzle progress, hints and the scenes' shown and hidden nodes.
//
// GLIM_KILLTEST_KILLS sets the number of kills per episode (default 8) and GLIM_KILLTEST_SEED the seed;
// scripts/killtest N runs more of them.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ScratchDir.h"
#include "tests/hosts/Walkthroughs.h"

namespace {

namespace fs = std::filesystem;
using glim_test::episodesWithWalkthroughs;
using glim_test::walkthroughOf;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// The walkthrough's commands: blank lines, comments (any line starting with '#') and `quit` left out.
std::vector<std::string> commandsOf(const std::string& episode) {
    std::vector<std::string> out;
    std::ifstream in(walkthroughOf(episode));
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#' || line.compare(first, 4, "quit") == 0) continue;
        out.push_back(line);
    }
    return out;
}

// The store file as rows: key -> (kind, value as text). Empty when there is no file yet.
using StoreRows = std::map<std::string, std::pair<int, std::string>>;

StoreRows readStore(const fs::path& dataDir) {
    StoreRows rows;
    const fs::path file = dataDir / "store.sqlite";
    if (!fs::exists(file)) return rows;
    sqlite3* db = nullptr;
    // Read-write, so that a journal left by a killed writer is recovered the way the game recovers it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, type, CAST(value AS TEXT) FROM kv", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto text = [&](int c) {
                    const auto* t = static_cast<const char*>(sqlite3_column_blob(st, c));
                    return std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                };
                rows[text(0)] = {sqlite3_column_int(st, 1), text(2)};
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return rows;
}

// glimmerhold --headless as a child process, spoken to over pipes.
class Game {
public:
    Game(const std::string& episode, const fs::path& dataDir) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            for (int fd : {in[0], in[1], out[0], out[1], null}) close(fd);
            execl(GLIM_GLIMMERHOLD, GLIM_GLIMMERHOLD, "--headless", "--episode", episode.c_str(), "--data",
                  dataDir.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toGame_ = in[1];
        fromGame_ = out[0];
    }
    ~Game() {
        if (toGame_ >= 0) close(toGame_);
        if (fromGame_ >= 0) close(fromGame_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool send(const std::string& line) {
        const std::string text = line + "\n";
        return write(toGame_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    // The next answer line, or nullopt when none comes within the time limit.
    std::optional<Json> answer() {
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return Json::parse(line, nullptr, false);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd p{fromGame_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[65536];
            const ssize_t n = read(fromGame_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    std::optional<Json> command(const std::string& line) {
        if (!send(line)) return std::nullopt;
        return answer();
    }
    // SIGKILL, then waits for the process; true when it died of that signal (or had already ended).
    bool killNow() {
        kill(pid_, SIGKILL);
        int status = 0;
        const bool reaped = waitpid(pid_, &status, 0) == pid_;
        pid_ = -1;
        return reaped;
    }

private:
    pid_t pid_ = -1;
    int toGame_ = -1, fromGame_ = -1;
    std::string buffer_;
};

// What the reference run saw after each command.
struct Step {
    StoreRows store;         // the store file once the answer came
    bool inEpisode = false;  // an episode scene runs (the start screen is behind)
    bool still = false;      // nothing over the open scene that a restart would not show again
    bool bareRoom = false;   // still, with the room itself on top
    double seconds = 0;      // how long the command took
    Json state;              // the `state` answer, null outside the episode
    std::string room;        // the room shown, "" outside the episode
    std::string top;         // the topmost open scene: the room or a close-up
    std::vector<std::string> open;  // while still: the room and the close-ups over it, bottom up
    std::string selection;   // the item selected: not saved, so a restart selects it again
};

// Reads the game's state into the step. Still means no animation and none of the room screen's overlays
// (menu, preview, help, first-run dialogue, hint pop-up; the room engine's own node names); a restart
// shows none of them again. A selected item does not count: the player selects it again (players walk
// from room to room with an item in hand).
void observe(Game& game, Step& step) {
    const auto state = game.command("state");
    step.inEpisode = state && state->value("ok", false);
    if (!step.inEpisode) return;
    step.state = *state;
    step.room = state->value("room", "");
    step.top = state->value("top", "");
    step.selection = state->value("selection", "");
    if ((*state)["animating"] != false) return;
    for (const char* overlay : {"menu_panel", "preview_panel", "help_panel", "newbie_panel", "btn_answer"}) {
        const auto node = game.command(std::string("node ") + overlay);
        if (node && node->value("ok", false) && (*node)["node"].value("visibleInTree", false)) return;
    }
    step.still = true;
    step.bareRoom = step.top == step.room && (*state)["itemPoping"] == false;
    if (const auto tree = game.command("tree scene_panel"); tree && tree->value("ok", false))
        for (const Json& scene : (*tree)["tree"].value("children", Json::array()))
            step.open.push_back(scene.value("name", ""));
}

// A value with its booleans and numbers as the same kind: the game keeps a node's shown flag as the number
// it set and reads back the boolean it stored, and takes either for the other.
Json plain(const Json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (v.is_number()) return v.get<double>();
    if (!v.is_structured()) return v;
    Json out = v;
    for (auto& member : out) member = plain(member);
    return out;
}

// What of the state a restart must find as the store left it: where the player is, the bag, the puzzles'
// progress, the hints, and what each scene shows and hides. The keys whose values differ, "" when none.
std::string differencesInStoredState(const Json& restarted, const Json& reference) {
    std::string out;
    for (const char* key : {"room", "top", "bag", "requirements", "triggers", "hintOrder", "answerOrder",
                            "currentHint", "currentAnswer", "storedSceneInfos"}) {
        const Json mine = restarted.value(key, Json()), theirs = reference.value(key, Json());
        if (plain(mine) != plain(theirs))
            out += std::string("\n  ") + key + ": restarted " + mine.dump() + ", reference " + theirs.dump();
    }
    return out;
}

// The first word of a script's key, as the room engine reads it ("pop": ["s08_p02"] -> "s08_p02").
std::string firstOf(const Json& script, const char* key) {
    const auto it = script.find(key);
    if (it == script.end() || !it->is_array() || it->empty() || !(*it)[0].is_string()) return "";
    return (*it)[0].get<std::string>();
}

// Whether a node script opens that close-up or mini-game, at once or in one of its callbacks (once an
// item is used, a requirement held, a trigger reached).
bool opens(const Json& script, const std::string& closeUp) {
    if (!script.is_object()) return false;
    if (firstOf(script, "pop") == closeUp || firstOf(script, "minigame") == closeUp) return true;
    for (const auto& [key, value] : script.items())
        if (value.is_object() && opens(value, closeUp)) return true;
    return false;
}

// The names of the visible nodes of a `tree` answer, depth first.
void visibleNames(const Json& tree, std::vector<std::string>& out) {
    if (!tree.value("visible", false)) return;
    if (const std::string name = tree.value("name", ""); !name.empty()) out.push_back(name);
    if (const auto kids = tree.find("children"); kids != tree.end())
        for (const Json& kid : *kids) visibleNames(kid, out);
}

// Every name in a `tree` answer.
void namesIn(const Json& tree, std::set<std::string>& out) {
    out.insert(tree.value("name", ""));
    if (const auto kids = tree.find("children"); kids != tree.end())
        for (const Json& kid : *kids) namesIn(kid, out);
}

// The names of the nodes under one of the room screen's parts: "scene_panel" holds the room and the
// close-ups open over it, "ui_node" the screen's own bar and buttons.
std::set<std::string> namesUnder(Game& game, const std::string& part) {
    std::set<std::string> out;
    if (const auto tree = game.command("tree " + part); tree && tree->value("ok", false)) namesIn((*tree)["tree"], out);
    return out;
}

// Taps item-bar cell `index` like a player: the bar is scrolled towards its end until the cell is on
// screen, and back to its first page afterwards, where a restart shows it.
::testing::AssertionResult tapItemCell(Game& game, std::size_t index, unsigned times) {
    const auto bar = game.command("node item_panel");
    if (!bar || !bar->value("ok", false)) return ::testing::AssertionFailure() << "no item bar";
    const Json& world = (*bar)["node"]["world"];
    const double y = world.value("y", 0.0) + world.value("height", 0.0) / 2;
    const double across = 2 * (world.value("x", 0.0) + world.value("width", 0.0) / 2);
    const auto drag = [&](double x) {
        game.command("drag item_panel " + std::to_string(x) + " " + std::to_string(y));
        game.command("wait 1");
    };
    unsigned pages = 0;
    for (unsigned t = 0; t < times; ++t) {
        auto a = game.command("item " + std::to_string(index));
        while (a && !a->value("ok", false) && pages <= index) {
            drag(0);
            ++pages;
            a = game.command("item " + std::to_string(index));
        }
        if (!a || !a->value("ok", false))
            return ::testing::AssertionFailure() << "item " << index << " -> " << (a ? a->dump() : "no answer");
    }
    for (unsigned p = 0; p < pages; ++p) drag(across);
    return ::testing::AssertionSuccess();
}

// The items whose close-up a tap on the selected item opens: item name -> close-up.
std::map<std::string, std::string> itemCloseUpsOf(const std::string& episode) {
    std::map<std::string, std::string> out;
    const fs::path file = fs::path(GLIM_SOURCE_DIR) / "content" / episode / "data" / "item_settings.json";
    std::ifstream in(file);
    const Json settings = Json::parse(in, nullptr, false);
    if (!settings.is_object()) return out;
    for (const auto& [item, entry] : settings.items())
        if (entry.is_object())
            if (const std::string closeUp = firstOf(entry, "pop"); !closeUp.empty()) out[item] = closeUp;
    return out;
}

// After a restart, the player opens a close-up again as the game offers, from the scene under it (the
// room, or a close-up already opened again): a visible node of that scene whose script opens it (tried in
// drawing order until one does), else an item of the bag whose close-up it is (selected, then tapped
// again). Whether there was such a way; ways that do not open it are a failure.
::testing::AssertionResult walkBackIn(Game& game, const std::string& under, const std::string& closeUp,
                                      const std::map<std::string, std::string>& itemCloseUps, bool& found) {
    found = false;
    const auto top = [&] {
        const auto s = game.command("state");
        return s ? s->value("top", "") : std::string();
    };
    std::vector<std::string> names;
    std::string tried;
    if (const auto tree = game.command("tree " + under); tree && tree->value("ok", false))
        visibleNames((*tree)["tree"], names);
    for (const std::string& name : names) {
        const auto node = game.command("node " + name);
        if (!node || !node->value("ok", false)) continue;
        const Json script = Json::parse((*node)["node"].value("customData", ""), nullptr, false);
        if (!opens(script, closeUp)) continue;
        found = true;
        game.command("tap " + name);
        if (top() == closeUp) return ::testing::AssertionSuccess();
        tried += " " + name;
    }
    if (found) return ::testing::AssertionFailure() << "tapping" << tried << " did not open " << closeUp;
    const auto state = game.command("state");
    const Json bag = state ? state->value("bag", Json::array()) : Json::array();
    for (std::size_t i = 0; i < bag.size(); ++i) {
        const auto it = itemCloseUps.find(bag[i].get<std::string>());
        if (it == itemCloseUps.end() || it->second != closeUp) continue;
        found = true;
        // One tap selects the item, the next opens its close-up; an item already selected needs one.
        const bool selected = state->value("selection", "") == it->first;
        if (auto tapped = tapItemCell(game, i, selected ? 1 : 2); !tapped) return tapped;
        if (top() == closeUp) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "item " << it->first << " did not open " << closeUp;
    }
    return ::testing::AssertionSuccess();
}

unsigned envOr(const char* name, unsigned fallback) {
    const char* v = std::getenv(name);
    return v && *v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : fallback;
}

class KillTest : public ::testing::TestWithParam<std::string> {};

TEST_P(KillTest, AKilledGameKeepsTheStoreOfACompletedCommandAndCanStillBeFinished) {
    const std::string episode = GetParam();
    const std::vector<std::string> commands = commandsOf(episode);
    ASSERT_GT(commands.size(), 2u);
    const std::string ending = glim_test::endingRoomOf(episode);
    ASSERT_FALSE(ending.empty()) << "add the ending room of " << episode << " to tests/hosts/Walkthroughs.h";
    const std::map<std::string, std::string> itemCloseUps = itemCloseUpsOf(episode);

    // The reference run; steps[0] is the store before the first command, steps[i + 1] after command i.
    std::vector<Step> steps;
    {
        testsupport::ScratchDir data;
        Game game(episode, data.path());
        ASSERT_TRUE(game.command("help")) << "the game does not answer";
        steps.emplace_back().store = readStore(data.path());
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const auto t0 = Clock::now();
            const auto a = game.command(commands[i]);
            const double took = std::chrono::duration<double>(Clock::now() - t0).count();
            ASSERT_TRUE(a && a->value("ok", false)) << commands[i] << " -> " << (a ? a->dump() : "no answer");
            Step step;
            step.store = readStore(data.path());
            step.seconds = took;
            observe(game, step);
            steps.push_back(std::move(step));
        }
        ASSERT_EQ(game.command("state").value_or(Json())["room"], ending);
    }
    // The commands that open the episode from its start screen, which a restart plays again first.
    std::size_t opened = 1;
    while (opened < steps.size() && !steps[opened].inEpisode) ++opened;

    const unsigned kills = envOr("GLIM_KILLTEST_KILLS", 8);
    unsigned landedBefore = 0, landedAfter = 0, finished = 0, inCloseUps = 0, replayed = 0, alreadyDone = 0;
    std::mt19937 random(envOr("GLIM_KILLTEST_SEED", 20261225));
    for (unsigned k = 0; k < kills; ++k) {
        const std::size_t i = std::uniform_int_distribution<std::size_t>(0, commands.size() - 1)(random);
        const double delay = std::uniform_real_distribution<double>(0, 1.5 * steps[i + 1].seconds)(random);
        SCOPED_TRACE("kill " + std::to_string(k) + ": during line " + std::to_string(i) + " \"" + commands[i] +
                     "\" after " + std::to_string(delay * 1e6) + " us");
        testsupport::ScratchDir data;
        {
            Game game(episode, data.path());
            ASSERT_TRUE(game.command("help"));
            for (std::size_t c = 0; c < i; ++c) ASSERT_TRUE(game.command(commands[c])) << commands[c];
            ASSERT_TRUE(game.send(commands[i]));
            std::this_thread::sleep_for(std::chrono::duration<double>(delay));
            ASSERT_TRUE(game.killNow());
        }

        // The store of the command before, or of the command itself: never a part of one.
        const StoreRows left = readStore(data.path());
        std::optional<std::size_t> completed;
        for (std::size_t s : {i + 1, i})
            if (left == steps[s].store) completed = s;
        ASSERT_TRUE(completed) << "the store matches no completed command";
        ++(*completed == i ? landedBefore : landedAfter);

        // Where the restarted game resumes: the first point where the reference had the same store and
        // stood still, in a bare room if there is one, else in a close-up.
        std::optional<std::size_t> resume;
        for (bool bare : {true, false})
            for (std::size_t s = opened; s < steps.size() && !resume; ++s)
                if (steps[s].still && (steps[s].bareRoom || !bare) && steps[s].store == left) resume = s;
        // Killed on a store the reference never stood still on, or in a close-up with no way back in:
        // the walkthrough from the last bare moment in the room the store names. What the store already holds was done before the kill and is not done again:
        // the keyhole a player already turned is gone from the gate.
        std::size_t from = 0, landing = 0;
        bool passOver = false;
        const auto replayFromTheRoom = [&] {
            from = opened;
            for (std::size_t s = *completed; s >= opened; --s)
                if (steps[s].bareRoom && steps[s].room == steps[*completed].room) {
                    from = s;
                    break;
                }
            landing = *completed;
            passOver = true;
            ++replayed;
        };
        if (resume)
            from = landing = *resume;
        else if (*completed >= opened)
            replayFromTheRoom();
        // Otherwise killed before the episode opened: the walkthrough from its start screen.

        std::optional<Game> restarted;
        const auto send = [&](const std::string& line) {
            const auto a = restarted->command(line);
            return ::testing::AssertionResult(a && a->value("ok", false))
                   << line << " -> " << (a ? a->dump() : "no answer");
        };
        restarted.emplace(episode, data.path());
        for (std::size_t c = 0; c < opened && from > 0; ++c) ASSERT_TRUE(send(commands[c]));
        if (resume && !steps[*resume].bareRoom) {
            // Close-up by close-up, as they lay over the room.
            const std::vector<std::string>& open = steps[*resume].open;
            bool found = open.size() > 1 && open[0] == steps[*resume].room;
            for (std::size_t o = 1; o < open.size() && found; ++o)
                ASSERT_TRUE(walkBackIn(*restarted, open[o - 1], open[o], itemCloseUps, found))
                    << "walking back into " << open[o] << " from " << open[o - 1];
            if (found) {
                ++inCloseUps;
            } else {
                // A way in was missing, perhaps after some close-ups were open: a fresh restart.
                restarted.emplace(episode, data.path());
                for (std::size_t c = 0; c < opened; ++c) ASSERT_TRUE(send(commands[c]));
                replayFromTheRoom();
            }
        }
        Game& game = *restarted;
        // Selecting an item that the store shows used up belongs to that use, which is stored: the player
        // has no such item to select any more.
        const auto selectsUsedUp = [&](std::size_t c) {
            if (commands[c].rfind("select ", 0) != 0) return false;
            const Json bag = steps[*completed].state.value("bag", Json::array());
            return std::find(bag.begin(), bag.end(), Json(commands[c].substr(7))) == bag.end();
        };
        std::string how = "from the start screen";
        if (passOver)
            how = "replayed from line " + std::to_string(from) + " in " + steps[from].room;
        else if (from > 0)
            how = "at line " + std::to_string(from) + " in " + steps[from].top;
        SCOPED_TRACE("resumed " + how);
        if (from > 0 && !steps[from].selection.empty()) {
            ASSERT_TRUE(send("select " + steps[from].selection));
        }
        for (std::size_t c = from; c < commands.size(); ++c) {
            if (c == landing && landing > 0) {
                const auto state = game.command("state");
                ASSERT_TRUE(state && state->value("ok", false));
                const std::string wrong = differencesInStoredState(*state, steps[c].state);
                ASSERT_EQ(wrong, "") << "the restarted game at line " << c << " is not in the state of its store";
            }
            if (passOver && c < *completed && (steps[c + 1].store != steps[c].store || selectsUsedUp(c))) {
                // Done before the kill, so not done again in the scenes: a second tap on a puzzle's node
                // would count twice, and a tap on one the store has since hidden would land on whatever
                // lies beneath it. The room screen's own buttons are tapped again (the hint button opens
                // its pop-up on the hint it stored).
                const bool screenButton = commands[c].rfind("tap ", 0) == 0 && [&] {
                    const std::string name = commands[c].substr(4);
                    return namesUnder(game, "ui_node").count(name) && !namesUnder(game, "scene_panel").count(name);
                }();
                if (!screenButton || !game.command(commands[c]).value_or(Json()).value("ok", false)) ++alreadyDone;
                continue;
            }
            ASSERT_TRUE(send(commands[c]));
        }
        EXPECT_EQ(game.command("state").value_or(Json())["room"], ending);
        ++finished;
    }
    std::cout << "[ killtest ] " << episode << ": " << kills << " kills over " << commands.size()
              << " commands; the store was that of the command before " << landedBefore << " times, of the command "
              << "itself " << landedAfter << " times; " << finished << " restarts played to the ending, " << inCloseUps
              << " of them walked back into a close-up and " << replayed << " replayed from the room ("
              << alreadyDone << " commands passed over as already stored)\n";
}

INSTANTIATE_TEST_SUITE_P(Episodes, KillTest, ::testing::ValuesIn(episodesWithWalkthroughs()),
                         [](const auto& info) { return info.param; });

}  // namespace
