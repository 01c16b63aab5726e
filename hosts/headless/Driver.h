// The headless driver: reads one command a line and answers each with exactly one line of JSON.
//
// This is the automation contract of the game (tests, content checks and walkthroughs rely on it):
//  - every answer is {"ok":true,...} or {"ok":false,"error":"..."} on one line;
//  - game time moves only by `wait` and by the one frame that follows every input command;
//  - a bad command line is answered with an error, never with a crash.
// Commands are registered by name; the engine-level ones live in EngineCommands, the game-level ones in
// GameCommands. A command's usage line is also its argument count: the words after the name are
// required, those in brackets optional, and a last word ending in "..." takes the rest of the line
// (free text). A line with too few or too many words is answered with the usage, before the handler
// runs. Answers keep "ok" first and the handler's keys in the order it wrote them.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string_view>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hosts/headless/CommandLine.h"

namespace glim::driver {

using Json = nlohmann::ordered_json;

// Thrown by a command handler to answer {"ok":false,"error":message}; never leaves the driver.
struct CommandError {
    std::string message;
};

class Driver {
public:
    // A handler fills the answer object ("ok" is added by the driver).
    using Handler = std::function<void(const CommandLine& cmd, Json& answer)>;

    struct Command {
        Handler handler;
        std::string usage;
        bool inputCommand = false;  // followed by one frame
        std::size_t minWords = 0;   // from the usage line
        std::size_t maxWords = 0;   // SIZE_MAX: free text
    };

    // `usage` starts with the command's name (see above for how it counts the arguments).
    void add(const std::string& name, std::string usage, Handler handler, bool inputCommand = false);
    bool has(const std::string& name) const { return commands_.count(name) != 0; }
    std::vector<std::string> usages() const;

    // Runs one line; returns the answer, or a null Json for blank and comment lines. The command, with
    // the frame that follows an input command, is one unit for the game (eng::EventScope): its store
    // changes are committed together before the answer is made. Warnings logged meanwhile are added
    // as "warnings" (an array of texts, last key) when there are any.
    Json execute(const std::string& line);
    // Reads commands until end of input or `quit`; returns the process exit code: 0, or 1 when reading
    // the input failed (which is answered as an error first, not taken for its end).
    int run(std::istream& in, std::ostream& out);

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // Called after every input command (steps one frame).
    void setAfterInput(std::function<void()> fn) { afterInput_ = std::move(fn); }

private:
    Json executeCommand(const std::string& line);

    std::map<std::string, Command> commands_;
    std::function<void()> afterInput_;
    bool quit_ = false;
};

// The longest line the driver reads; a longer one is answered with an error and skipped.
inline constexpr std::size_t kMaxLineBytes = 16u << 20;
// How much of the player's input an error message quotes.
inline constexpr std::size_t kMaxQuotedBytes = 200;
// `text` in single quotes for an error message, cut to kMaxQuotedBytes (then followed by "...").
std::string quoteInput(std::string_view text);

// Argument helpers for handlers: they throw CommandError with the usage on bad input.
double numberArg(const CommandLine& cmd, std::size_t i, const char* what);
// A number that fits a float (coordinates); larger magnitudes are an error, not infinity.
float floatArg(const CommandLine& cmd, std::size_t i, const char* what);
const std::string& wordArg(const CommandLine& cmd, std::size_t i, const char* what);

}  // namespace glim::driver
