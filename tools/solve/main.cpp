// glimmerhold-solve: proves that an episode can be finished by playing it, lists its soft-locks and dead
// content, and writes a walkthrough, a shortest one where breadth-first search gets that far
// (docs/glimmerhold-solve.md).
//
//   glimmerhold-solve [--content DIR] [-o FILE] [--max-states N] [--breadth-states N] [--dives N]
//                     [--ending SCENE] [--work DIR] EPISODE
//
// Exit status: 0 the ending is reachable, every reachable state was explored and none is a soft-lock;
// 1 otherwise; 2 bad command line, or content that cannot be read or built.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/room/MainScene.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/ContentFolder.h"
#include "tools/content/EpisodeData.h"
#include "tools/content/EpisodeSolver.h"
#include "tools/content/GameSession.h"
#include "tools/content/ToolCommandLine.h"

namespace {

namespace fs = std::filesystem;

const char* kUsage =
    "usage: glimmerhold-solve [--content DIR] [-o FILE] [--max-states N] [--breadth-states N] [--dives N]\n"
    "                         [--ending SCENE] [--work DIR] EPISODE\n"
    "Plays the episode headless, exploring the states it can reach, and reports whether its ending can be\n"
    "reached, its soft-locks (states from which it cannot) and its dead content; writes a walkthrough in the\n"
    "driver's format (to FILE, else to standard output) and checks that it replays. The walkthrough is a\n"
    "shortest one when breadth-first search finds the ending, else one found by progress-first search.\n"
    "  --content DIR     the content sources (default: the repository's content/)\n"
    "  -o FILE           write the walkthrough to FILE\n"
    "  --breadth-states N  breadth first up to N states (default 6000); without an ending by then, the\n"
    "                    states that show the most progress go first, up to the first ending\n"
    "  --max-states N    stop exploring after N states in all (default 20000)\n"
    "  --dives N         at most N searches from behind moves that take something away (default 40)\n"
    "  --ending SCENE    the room that ends the episode (default UI_End; a room with the review and\n"
    "                    more-games buttons, and the play state 4, end it too)\n"
    "  --work DIR        where to build content that is not the repository's (default: a temporary folder)\n"
    "  --help            this text\n"
    "Exit status: 0 finishable with no soft-lock, 1 not, 2 bad command line or content.\n";

// Progress and failures go to standard error, which keeps them out of the report and the
// walkthrough on standard output. The solver also gets this function as its progress callback.
void say(const std::string& line) { std::fprintf(stderr, "glimmerhold-solve: %s\n", line.c_str()); }

// Plays the walkthrough in a fresh game; "" when every line succeeds and it ends on the ending.
std::string replay(const std::vector<std::string>& lines, const std::string& episode, const std::string& resources,
                   const tools::ContentFolder& folder, const std::string& ending) {
    // A session of its own, built from the same inputs as the one the solver explored, so nothing
    // left over from the search can help the walkthrough succeed.
    tools::GameSession session(episode, resources, tools::EpisodeData::of(folder), tools::miniGameNames(folder));
    std::string error;
    if (!session.start(error)) return error;
    int n = 0;
    for (const std::string& line : lines) {
        // Counted from 1, to match line numbers in the walkthrough.
        ++n;
        auto answer = session.run(line);
        // An object without an "ok" member counts as a failure, since the default is false. An
        // answer that is not an object is accepted.
        if (answer.is_object() && !answer.value("ok", false))
            return "line " + std::to_string(n) + " (" + line + "): " + answer.dump();
    }
    MainScene* m = session.episode();
    // Success of every line is not enough: the game must also stand in the expected room. The null
    // test covers a session that has no episode scene at this point.
    if (!m || m->currentRoomName() != ending) return "it ends in room " + (m ? m->currentRoomName() : std::string("(none)"));
    return "";
}

}  // namespace

// Checks the options, builds the content, explores it in one game session and replays the result
// in another. The report is then printed in order: states, ending, walkthrough, soft-locks, dead
// content and notes.
int main(int argc, char** argv) {
    std::string error;
    auto args = tools::parseToolArgs(argc, argv, {"--content", "-o", "--work", "--ending", "--max-states", "--breadth-states", "--dives"}, error);
    auto usageError = [](const std::string& m) { return tools::toolUsageError("glimmerhold-solve", kUsage, m); };
    if (!args) return usageError(error);
    if (args->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args->words.size() != 1) return usageError(args->words.empty() ? "name the episode to solve" : "one episode at a time");
    const std::string content = args->value("--content", tools::defaultContentDir()), output = args->value("-o", ""),
                      work = args->value("--work", ""), episode = args->words.front();
    tools::SolveOptions options;
    // The built-in ending scene is passed as the fallback, so leaving the option out changes
    // nothing.
    options.endingScene = args->value("--ending", options.endingScene);
    // Ties an option to the field it sets and to the smallest number allowed, so one loop can
    // check all three. Zero is allowed for --dives, but both state limits need at least 1.
    struct Count {
        const char* option;
        std::size_t* value;
        long long least;
    };
    for (const Count& c : {Count{"--max-states", &options.maxStates, 1}, Count{"--breadth-states", &options.breadthStates, 1},
                           Count{"--dives", &options.maxDives, 0}}) {
        // An absent option keeps the default already in `options`; the test also keeps the
        // operator[] below from adding an empty entry.
        if (!args->values.count(c.option)) continue;
        char* end = nullptr;
        const long long n = std::strtoll(args->values[c.option].c_str(), &end, 10);
        // strtoll leaves `end` at the first character it could not use, so "12x" is refused
        // because `end` points at the x. "-5" parses completely but falls below `least`.
        if (!end || *end || n < c.least)
            return usageError(std::string(c.option) + (c.least ? " needs a whole number above 0" : " needs a whole number"));
        *c.value = static_cast<std::size_t>(n);
    }
    std::error_code ec;
    if (!fs::is_directory(fs::path(content) / episode, ec)) return usageError("no episode folder " + (fs::path(content) / episode).string());
    const tools::ContentFolder folder = tools::ContentFolder::read((fs::path(content) / episode).string());
    // Problems met while reading the folder are shown as warnings and do not stop the run.
    for (const auto& p : folder.problems) say("warning: " + p.toString());

    say("building the content of " + episode);
    auto resources = tools::builtResources(content, episode, work, error);
    if (!resources) {
        say(error);
        return 2;
    }
    options.progress = say;
    // Declared outside the block below because the report outlives the session that produced it.
    // The block ends that session before replay starts its own.
    tools::SolveReport report;
    std::string startError;
    {
        tools::GameSession session(episode, *resources, tools::EpisodeData::of(folder), tools::miniGameNames(folder));
        if (!session.start(startError)) {
            say("the game does not start: " + startError);
            return 2;
        }
        report = tools::solveEpisode(session, folder, options);
    }

    // Qualifies the state count when the search did not cover everything. A complete search adds
    // nothing; otherwise the text tells a progress-first search from one that stopped at the state
    // limit.
    const std::string scope = report.complete ? std::string()
                              : report.progressFirst
                                  ? " (breadth first for the first " + std::to_string(options.breadthStates) +
                                        ", then progress first up to the first ending: the rest is unexplored)"
                                  : std::string(" (stopped at the state limit: the rest is unexplored)");
    std::printf("%s: %zu states, %zu moves tried%s\n", episode.c_str(), report.states, report.moves, scope.c_str());
    // Becomes 1 when the walkthrough fails to replay, the ending is not reached or soft-locks are
    // listed. Nothing later sets it back to 0.
    int status = 0;
    if (report.endingReached) {
        std::printf("ending: reached in %zu moves (%s)\n", report.walkthroughMoves,
                    report.progressFirst ? "a walkthrough found by progress-first search, not a shortest one" : "a shortest walkthrough");
        // Checks against the room where the search actually ended, which can differ from --ending
        // because other closing scenes count too.
        const std::string why = replay(report.walkthrough, episode, *resources, folder, report.endingRoom);
        if (why.empty()) {
            std::printf("walkthrough: replays from the start screen to %s\n", report.endingRoom.c_str());
        } else {
            std::printf("walkthrough: does not replay: %s\n", why.c_str());
            status = 1;
        }
        // The walkthrough is output even when its replay failed, so that it can be examined.
        if (output.empty()) {
            for (const std::string& l : report.walkthrough) std::printf("%s\n", l.c_str());
        } else {
            std::ofstream out(output);
            for (const std::string& l : report.walkthrough) out << l << "\n";
            // A stream that failed to open stays failed and ignores the writes, so one test after
            // the loop is enough to notice it.
            if (!out) {
                say("cannot write " + output);
                return 2;
            }
            std::printf("walkthrough: written to %s\n", output.c_str());
        }
    } else {
        // Only a complete search can claim that the ending is unreachable; a partial one may only
        // say that it did not see it.
        if (report.complete)
            std::printf("ending: CANNOT be reached: none of the %zu reachable states shows %s, a closing scene or the play state 4\n",
                        report.states, options.endingScene.c_str());
        else
            std::printf("ending: NOT reached: no explored state shows %s, a closing scene or the play state 4\n", options.endingScene.c_str());
        status = 1;
    }
    if (!report.softLocks.empty()) {
        // The number counts locked states, while the list below names moves, so the two need not
        // agree.
        std::printf("soft-locks: %zu found; the moves that lead into them:\n", report.softLockedStates);
        // The wording follows the strength of the evidence: proven by the complete search, proven
        // by trying all states behind the move, or only suspected. The c_str() pointers into
        // temporary strings stay valid because those strings live until the whole printf
        // expression ends.
        for (const auto& s : report.softLocks)
            std::printf("  after \"%s\" (%s): %s\n", s.move.c_str(),
                        s.proven ? (report.complete ? "no reachable state from there ends" :
                                    ("proven: all " + std::to_string(s.searched) + " states from there tried").c_str())
                                 : report.notes.empty() ? ("suspected: no ending within " + std::to_string(s.searched) + " states").c_str()
                                                        : "suspected: no ending found, but see the notes below",
                        s.state.c_str());
        // Suspected soft-locks fail the run just like proven ones.
        status = 1;
    } else if (report.endingReached && (report.complete || report.dives > 0)) {
        // Printed only when there is something to base it on: a complete search, or at least one
        // dive. After a partial search the line also says how many moves were searched from.
        std::printf("soft-locks: none%s\n", report.complete ? "" : (" found after the " + std::to_string(report.dives) +
                                                                   " moves that take something away searched from").c_str());
    }
    // Says "more" only if some dives did run; with --dives 0 the word is left out.
    if (report.movesNotSearched)
        std::printf("soft-locks: not searched for after %zu %smoves that take something away (past --dives %zu)\n",
                    report.movesNotSearched, report.dives ? "more " : "", options.maxDives);
    // Content is dead only when every reachable state was seen; after a search that stopped at its limit
    // what it did not see is listed as such, and may well be reached further on.
    const char* deadPrefix = report.complete ? "dead content: " : "  ";
    // This heading appears only if one of the three lists has entries; they then follow indented
    // by two spaces instead of each carrying the "dead content:" prefix.
    if (!report.complete && !(report.scenesNeverOpened.empty() && report.nodesNeverShown.empty() && report.itemsNeverUsed.empty()))
        std::printf("dead content: not claimed, the search stopped at its limit; not seen in the %zu states explored:\n", report.states);
    for (const auto& s : report.scenesNeverOpened) std::printf("%sscene %s is never opened\n", deadPrefix, s.c_str());
    for (const auto& n : report.nodesNeverShown) std::printf("%snode %s is hidden and never shown\n", deadPrefix, n.c_str());
    for (const auto& i : report.itemsNeverUsed) std::printf("%sitem %s is never used\n", deadPrefix, i.c_str());
    // Unmet requirements and notes are informative and leave the exit status alone.
    for (const auto& r : report.requirementsNeverMet) std::printf("never met: %s\n", r.c_str());
    for (const auto& n : report.notes) std::printf("note: %s\n", n.c_str());
    return status;
}
