// Killing the game at random moments must never tear its saves. Each episode's walkthrough is played once
// as a reference, with the store file read after every command; then, for a seeded number of runs, the
// game is played up to a random command and killed (SIGKILL) at a random moment inside it. The store left
// behind must equal the reference store after the command before or the command itself (never a mix),
// and the game restarted on it must still be finishable: the rest of the walkthrough, from the first
// point where the reference had the same store and stood in a bare room, plays to the ending. Killed
// inside a close-up, the player walks back in from the room the store names; what was done in there
// before the kill is already stored, so a command of it that finds nothing left to do is passed over.
//
// GLIM_KILLTEST_KILLS sets the number of kills per episode (default 8) and GLIM_KILLTEST_SEED the seed;
// scripts/killtest N runs more of them.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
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
    bool bareRoom = false;   // an episode room with nothing over it and nothing animating
    double seconds = 0;      // how long the command took
    std::string room;        // the room shown, "" outside the episode
    std::string selection;   // the item selected: not saved, so a restart selects it again
};

// Whether the game shows a room and nothing else that a restart would not show again: no close-up, no
// animation, and none of the room screen's overlays (menu, preview, help, first-run dialogue, hint
// pop-up). The overlays are the room engine's own node names. A selected item does not count: the
// player selects it again (players walk from room to room with an item in hand).
bool isBareRoom(Game& game, Step& step) {
    const auto state = game.command("state");
    step.inEpisode = state && state->value("ok", false);
    if (!step.inEpisode) return false;
    step.room = (*state).value("room", "");
    step.selection = (*state).value("selection", "");
    if ((*state)["top"] != (*state)["room"] || (*state)["animating"] != false || (*state)["itemPoping"] != false)
        return false;
    for (const char* overlay : {"menu_panel", "preview_panel", "help_panel", "newbie_panel", "btn_answer"}) {
        const auto node = game.command(std::string("node ") + overlay);
        if (node && node->value("ok", false) && (*node)["node"].value("visibleInTree", false)) return false;
    }
    return true;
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

    // The reference run; steps[0] is the store before the first command, steps[i + 1] after command i.
    std::vector<Step> steps;
    {
        testsupport::ScratchDir data;
        Game game(episode, data.path());
        ASSERT_TRUE(game.command("help")) << "the game does not answer";
        steps.push_back({readStore(data.path()), false, false, 0, {}, {}});
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const auto t0 = Clock::now();
            const auto a = game.command(commands[i]);
            const double took = std::chrono::duration<double>(Clock::now() - t0).count();
            ASSERT_TRUE(a && a->value("ok", false)) << commands[i] << " -> " << (a ? a->dump() : "no answer");
            Step step{readStore(data.path()), false, false, took, {}, {}};
            step.bareRoom = isBareRoom(game, step);
            steps.push_back(std::move(step));
        }
        ASSERT_EQ(game.command("state").value_or(Json())["room"], ending);
    }
    // The commands that open the episode from its start screen, which a restart plays again first.
    std::size_t opened = 1;
    while (opened < steps.size() && !steps[opened].inEpisode) ++opened;

    const unsigned kills = envOr("GLIM_KILLTEST_KILLS", 8);
    unsigned landedBefore = 0, landedAfter = 0, finished = 0, alreadyDone = 0;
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

        // The restarted game resumes where the reference had the same store and stood in a bare room.
        std::optional<std::size_t> resume;
        for (std::size_t s = opened; s < steps.size() && !resume; ++s)
            if (steps[s].bareRoom && steps[s].store == left) resume = s;
        // Killed inside a close-up, after it had changed the store: the player opens it again from the room
        // it was opened from (the room the store names), and plays on from there.
        if (!resume)
            for (std::size_t s = *completed; s >= opened && !resume; --s)
                if (steps[s].bareRoom && steps[s].room == steps[*completed].room) resume = s;
        // Killed before the episode opened: the walkthrough from its start screen.
        if (!resume) resume = 0;
        Game game(episode, data.path());
        if (*resume > 0)
            for (std::size_t c = 0; c < opened; ++c) {
                const auto a = game.command(commands[c]);
                ASSERT_TRUE(a && a->value("ok", false)) << commands[c] << " -> " << (a ? a->dump() : "no answer");
            }
        if (!steps[*resume].selection.empty()) {
            const auto a = game.command("select " + steps[*resume].selection);
            ASSERT_TRUE(a && a->value("ok", false)) << "select " << steps[*resume].selection;
        }
        for (std::size_t c = *resume; c < commands.size(); ++c) {
            const auto a = game.command(commands[c]);
            // A command before the kill whose change the store already holds may find nothing to do: the
            // keyhole a player already turned is gone from the gate. Its effect is there, so play goes on;
            // every other command must still work, and the ending must still be reached.
            const bool alreadyStored = c < *completed && steps[c + 1].store != steps[c].store;
            if (alreadyStored && !(a && a->value("ok", false))) {
                ++alreadyDone;
                continue;
            }
            ASSERT_TRUE(a && a->value("ok", false))
                << "resumed at line " << *resume << ": " << commands[c] << " -> " << (a ? a->dump() : "no answer");
        }
        EXPECT_EQ(game.command("state").value_or(Json())["room"], ending);
        ++finished;
    }
    std::cout << "[ killtest ] " << episode << ": " << kills << " kills over " << commands.size()
              << " commands; the store was that of the command before " << landedBefore << " times, of the command "
              << "itself " << landedAfter << " times; " << finished << " restarts played to the ending (" << alreadyDone
              << " commands replayed after a restart found their change already stored)\n";
}

INSTANTIATE_TEST_SUITE_P(Episodes, KillTest, ::testing::ValuesIn(episodesWithWalkthroughs()),
                         [](const auto& info) { return info.param; });

}  // namespace
