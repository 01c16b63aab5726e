// glimmerhold-lint: checks the content sources of episodes before they ship (docs/glimmerhold-lint.md).
//
//   glimmerhold-lint [--content DIR] [EPISODE...]
//
// Exit status: 0 no errors (warnings may be printed), 1 errors found, 2 bad command line or no content.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/ContentFolder.h"
#include "tools/content/EpisodeLint.h"

namespace {

const char* kUsage =
    "usage: glimmerhold-lint [--content DIR] [EPISODE...]\n"
    "Checks every scene source, node script, data file and text of the episodes (every episode of the\n"
    "content folder when none is named) and prints one line per finding: FILE:LINE:COLUMN: error: ...\n"
    "  --content DIR   the content sources (default: the repository's content/)\n"
    "  --help          this text\n"
    "Exit status: 0 no errors, 1 errors found, 2 bad command line or missing content.\n";

int usageError(const std::string& message) {
    std::fprintf(stderr, "glimmerhold-lint: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string content = tools::defaultContentDir();
    std::vector<std::string> episodes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--content") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0' || std::string(argv[i + 1]).rfind("--", 0) == 0)
                return usageError("--content needs a folder");
            content = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return usageError("unknown option " + arg);
        } else {
            episodes.push_back(arg);
        }
    }
    std::error_code ec;
    if (!fs::is_directory(content, ec)) return usageError("no content folder " + content);
    if (!fs::is_directory(fs::path(content) / "lobby", ec))
        return usageError(content + " has no lobby/ folder with the shared scenes");
    if (episodes.empty()) episodes = tools::listEpisodes(content);
    if (episodes.empty()) return usageError(content + " holds no episode folder");
    for (const std::string& e : episodes)
        if (!fs::is_directory(fs::path(content) / e, ec)) return usageError("no episode folder " + (fs::path(content) / e).string());

    const tools::ContentFolder lobby = tools::ContentFolder::read((fs::path(content) / "lobby").string());
    int errors = 0, warnings = 0;
    for (const std::string& e : episodes) {
        const tools::ContentFolder episode = tools::ContentFolder::read((fs::path(content) / e).string());
        for (const tools::LintFinding& f : tools::lintEpisode(episode, lobby)) {
            std::printf("%s\n", f.toString().c_str());
            (f.error ? errors : warnings)++;
        }
    }
    std::fflush(stdout);
    std::fprintf(stderr, "glimmerhold-lint: %zu episode%s, %d error%s, %d warning%s\n", episodes.size(),
                 episodes.size() == 1 ? "" : "s", errors, errors == 1 ? "" : "s", warnings, warnings == 1 ? "" : "s");
    return errors ? 1 : 0;
}
