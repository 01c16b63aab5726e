// EpisodeSolver: a search over the states an episode can reach, played on the real game: breadth first,
// and progress first for an episode too large for that.
//
// A state is what the game keeps: the saved progress (every store key of the episode), the selected item,
// the close-ups open in the room view and the shown code locks among them that took their code in this
// opening; left out is what cannot change what the player can do (key
// order inside the saved objects, trigger counts above the highest threshold any script tests, stored
// visibility equal to the scene file's, and the visibility of nodes no touch can reach). From a
// state the search tries what a player can do: tap each visible clickable node, tap each item of the bar
// (select, preview, combine), close the topmost close-up, enter a code lock's code (worked out from its
// script), play a mini-game through a solver of its own rules, and tap a widget that game code gave a
// handler of its own (an ending dialogue) until something changes. Each move is a few driver commands
// followed by waits until the game is idle again, and the state it leads to is read back from the game.
//
// Contract:
//  - Breadth first up to SolveOptions::breadthStates: an ending found there comes with a walkthrough of
//    the fewest moves. Without one there, the states whose saved progress shows the most done (hint
//    steps retired, requirements gained, triggers fired, nodes shown or hidden, kinds of item held) are
//    explored first, up to maxStates, and the search stops at the first ending (`progressFirst`): its
//    walkthrough is one way through, not a shortest one.
//  - When the search stops before every reachable state was explored, `complete` is false: soft-locks
//    and dead content are then only what the explored part shows, and the tool does not claim any
//    content dead.
//  - A soft-lock is a reachable state from which no ending can be reached; the report names the move
//    that leads into each first such state. When the search covered every state this is exact. When it
//    stopped at the state limit, each move that takes something away (hides a node for good, uses up an
//    item or a requirement) and leads into a state not known to reach the ending gets a search of its own:
//    proven when that search runs out of states, suspected when it runs out of budget. Such a search
//    goes progress first and stops at an ending or at a state known to lead to one. A soft-lock is
//    never called proven while a mini-game without a solver of its rules was met (a note says which).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tools/content/ContentFolder.h"
#include "tools/content/GameSession.h"

namespace tools {

struct SolveOptions {
    // Breadth first up to `breadthStates` states (or all of them, when fewer). When that part holds no
    // ending, the states that show the most progress go first, up to `maxStates` in all, until the
    // first ending: large episodes get a walkthrough that way, not a shortest one.
    std::size_t breadthStates = 6000;
    std::size_t maxStates = 20000;
    // When the search stops at the limit: how many moves that take something away are followed by a
    // search of their own for an ending, and how many states each may try.
    std::size_t maxDives = 40;
    std::size_t diveStates = 3000;
    // A room that is the ending; a closing scene (a room holding "btn_review" and "btn_moregame") and the
    // play state 4 (finished) end the episode too.
    std::string endingScene = "UI_End";
    std::function<void(const std::string&)> progress;  // a line now and then while searching
};

struct SolveReport {
    bool endingReached = false;
    bool complete = false;  // every reachable state was explored
    // The ending was found by the progress-first part: its walkthrough is one way, not a shortest one.
    bool progressFirst = false;
    std::size_t states = 0, moves = 0;
    std::vector<std::string> walkthrough;  // driver command lines, comments included
    std::size_t walkthroughMoves = 0;
    std::string endingRoom;  // the room the walkthrough ends in
    struct SoftLock {
        std::string move;   // the move that leads there, as a comment line would say it
        std::string state;  // room, bag and what is open, in words
        std::vector<std::string> path;  // the commands from the start up to and including the move
        bool proven = false;     // every state reachable from there was tried
        std::size_t searched = 0;  // states a search from there tried without an ending
    };
    std::size_t softLockedStates = 0;
    // Moves that take something away that were followed by a search of their own, and those that were
    // not (past maxDives).
    std::size_t dives = 0, movesNotSearched = 0;
    std::vector<SoftLock> softLocks;  // the first locked state behind each such move (at most a few)
    std::vector<std::string> nodesNeverShown;  // "s01: battery"
    std::vector<std::string> scenesNeverOpened;
    std::vector<std::string> itemsNeverUsed;
    // Requirements of visible clickable nodes (an item to select, a requirement name) that no explored
    // state meets: often why an ending or a part of the episode is out of reach.
    std::vector<std::string> requirementsNeverMet;
    std::vector<std::string> notes;  // mini-games without a solver, ...
};

// Plays `episode` (its sources in `folder`) in `session`, which must have been started.
SolveReport solveEpisode(GameSession& session, const ContentFolder& folder, const SolveOptions& options);

// The scene names the episode's scripts open with "minigame".
std::set<std::string> miniGameNames(const ContentFolder& folder);

}  // namespace tools
