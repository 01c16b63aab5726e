// ToolCommandLine: argv to options and words; shell quoting.
#include "tools/content/ToolCommandLine.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace tools {

// Sorts argv into valued options, plain words and the help flag in one pass, stopping at the first
// error. A repeated option keeps its last value. The other helpers report a usage error and build
// and run shell commands.
std::optional<ToolArgs> parseToolArgs(int argc, char** argv, const std::set<std::string>& valued, std::string& error) {
    ToolArgs args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            args.help = true;
        } else if (valued.count(arg)) {
            // Only a leading "--" is refused, so "-5" can be a value.
            if (i + 1 >= argc || argv[i + 1][0] == '\0' || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            args.values[arg] = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        } else {
            args.words.push_back(arg);
        }
    }
    return args;
}

int toolUsageError(const char* tool, const char* usage, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n%s", tool, message.c_str(), usage);
    return 2;
}

// A single quote cannot be escaped inside single quotes, so each one closes the string, adds \'
// and reopens it: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool runShell(const std::string& command) {
    const int status = std::system(command.c_str());
    // A command ended by a signal counts as failed.
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tools
