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
#include "tools/content/ToolCommandLine.h"

namespace {

const char* kUsage =
    "usage: glimmerhold-lint [--content DIR] [EPISODE...]\n"
    "Checks every scene source, node script, data file and text of the episodes (every episode of the\n"
    "content folder when none is named) and prints one line per finding: FILE:LINE:COLUMN: error: ...\n"
    "  --content DIR   the content sources (default: the repository's content/)\n"
    "  --help          this text\n"
    "Exit status: 0 no errors, 1 errors found, 2 bad command line or missing content.\n";

}  // namespace

// Settles every question about the command line and the folders first, then lints the episodes one
// by one against the shared lobby. Findings go to standard output and the summary to standard
// error, so the findings can be piped on their own.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string error;
    auto args = tools::parseToolArgs(argc, argv, {"--content"}, error);
    auto usageError = [](const std::string& m) { return tools::toolUsageError("glimmerhold-lint", kUsage, m); };
    if (!args) return usageError(error);
    if (args->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const std::string content = args->value("--content", tools::defaultContentDir());
    std::vector<std::string> episodes = args->words;
    // Passing an error code makes is_directory return false for a path it cannot examine instead
    // of throwing, so such a path ends in a usage error.
    std::error_code ec;
    if (!fs::is_directory(content, ec)) return usageError("no content folder " + content);
    if (!fs::is_directory(fs::path(content) / "lobby", ec))
        return usageError(content + " has no lobby/ folder with the shared scenes");
    if (episodes.empty()) episodes = tools::listEpisodes(content);
    if (episodes.empty()) return usageError(content + " holds no episode folder");
    // All names are checked before any episode is linted, so a mistyped last name does not leave a
    // partial list of findings.
    for (const std::string& e : episodes)
        if (!fs::is_directory(fs::path(content) / e, ec)) return usageError("no episode folder " + (fs::path(content) / e).string());

    // Read once and shared by all the lintEpisode calls below.
    const tools::ContentFolder lobby = tools::ContentFolder::read((fs::path(content) / "lobby").string());
    int errors = 0, warnings = 0;
    for (const std::string& e : episodes) {
        const tools::ContentFolder episode = tools::ContentFolder::read((fs::path(content) / e).string());
        for (const tools::LintFinding& f : tools::lintEpisode(episode, lobby)) {
            std::printf("%s\n", f.toString().c_str());
            (f.error ? errors : warnings)++;
        }
    }
    // Standard output may be buffered; flushing it here keeps the findings ahead of the summary
    // when both streams go to the same place.
    std::fflush(stdout);
    std::fprintf(stderr, "glimmerhold-lint: %zu episode%s, %d error%s, %d warning%s\n", episodes.size(),
                 episodes.size() == 1 ? "" : "s", errors, errors == 1 ? "" : "s", warnings, warnings == 1 ? "" : "s");
    // Warnings are counted for the summary but do not affect the exit status.
    return errors ? 1 : 0;
}
