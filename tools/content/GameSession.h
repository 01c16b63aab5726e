// GameSession: the real game, headless and in this process, for the content tools: the driver's commands
// (docs/driver.md) to play it, plus what a search needs and a player cannot do: read the saved progress
// and put the game back into a saved state in one step.
//
// Contract:
//  - One session at a time per process (the engine's stage is process-wide).
//  - run() executes one driver command line exactly as `glimmerhold --headless` does, so the lines a tool
//    runs are a walkthrough that the executable replays.
//  - capture() takes the episode's saved progress (every store key of the episode), the selected item and
//    the trees open in the room view; restore() rebuilds the episode scene from such a capture: the store
//    gets those keys, a fresh episode scene reads them as at a restart, the item is selected again and the
//    trees are opened again as their scripts open them. The code locks show what was last entered in
//    them, as in the running game, and one that had taken its code in the room or tree as it stood is
//    shut again, as the game leaves it until that tree is opened anew.
//  - What a mini-game shuffles comes from the platform's random source: restore() seeds it with
//    kRandomSeed before it opens a mini-game again, and a tool seeds it so (`seed` in the driver) before
//    each move, so a shuffle comes out the same when a move opens the game, when a restore opens it
//    again and when the walkthrough is replayed.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/KeyValueStore.h"
#include "tools/content/EpisodeData.h"

class MainScene;

namespace glim::host {
class HeadlessSession;
}

namespace tools {

struct OpenTree {
    std::string name;
    bool miniGame = false;  // opened by initMiniGame, not popNode
    bool itemPop = false;   // an item's close-up (the item pop flag was set)
    bool operator==(const OpenTree&) const = default;
};

struct Capture {
    std::map<std::string, eng::KeyValueStore::Value> progress;  // the episode's store keys
    std::string selection;
    std::vector<OpenTree> trees;  // above the room, bottom first
    // The room or open trees whose code lock, still shown, took its code while they stayed open: it
    // takes no more input until it is opened again (a lock set up afresh takes it again).
    std::set<std::string> locksTaken;
    // What the code locks were last set to, as the game keeps it while it runs (not saved: a relaunched
    // game shows every lock at its start), JSON text: a lock opened again shows it.
    std::string lockInputs;
};

class GameSession {
public:
    static constexpr int kRandomSeed = 0;

    // `resourceRoot` holds res/<episode>/ and lobby/; `miniGames` are the scene names scripts open with
    // "minigame" (how a tree is opened again on restore).
    GameSession(std::string episode, std::string resourceRoot, EpisodeData data, std::set<std::string> miniGames);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Sets the game up on the episode's start screen. False with the reason.
    bool start(std::string& error);
    nlohmann::ordered_json run(const std::string& line);
    MainScene* episode() const;

    Capture capture() const;
    void restore(const Capture& capture);
    // True when the episode has no class of its own yet and runs as the bare room engine.
    bool genericEpisode() const { return generic_; }

private:
    std::string episode_, resourceRoot_;
    EpisodeData data_;
    std::set<std::string> miniGames_;
    std::unique_ptr<glim::host::HeadlessSession> session_;  // the driver's own session
    std::shared_ptr<eng::KeyValueStore> store_;
    bool generic_ = false;
};

}  // namespace tools
