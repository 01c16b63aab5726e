// ToolCommandLine: the command-line conventions the content checks share: options with a value take the
// next word (never an empty one, never one that starts with "--"), other words starting with "-" are
// unknown options, the rest are the tool's words (episode names). Errors print the message and the usage
// and give the exit status 2.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tools {

struct ToolArgs {
    std::map<std::string, std::string> values;  // option -> its value
    std::vector<std::string> words;
    bool help = false;  // --help or -h

    std::string value(const std::string& option, const std::string& fallback) const {
        auto it = values.find(option);
        return it == values.end() ? fallback : it->second;
    }
};

// Nothing, with the reason in `error`, for an unknown option or an option without its value.
std::optional<ToolArgs> parseToolArgs(int argc, char** argv, const std::set<std::string>& valued, std::string& error);
// Prints "TOOL: message" and the usage to standard error; returns 2.
int toolUsageError(const char* tool, const char* usage, const std::string& message);
// A word for /bin/sh, quoted so that nothing in it is special.
std::string shellQuote(const std::string& s);
// Runs a shell command; true when it exits with 0.
bool runShell(const std::string& command);

}  // namespace tools
