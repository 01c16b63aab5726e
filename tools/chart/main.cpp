// glimmerhold-chart: draws an episode's puzzle dependency chart with its hint order, and checks that the
// hint order is an order in which the puzzles can be solved (docs/glimmerhold-chart.md).
//
//   glimmerhold-chart [--content DIR] EPISODE -o FILE.svg
//
// Writes FILE.dot, FILE.svg and FILE.png. Exit status: 0 written and the hint order is valid, 1 written
// but the hint order is not, 2 bad command line, unreadable content or Graphviz failing.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/content/ContentFolder.h"
#include "tools/content/PuzzleChart.h"
#include "tools/content/ToolCommandLine.h"

namespace {

namespace fs = std::filesystem;

const char* kUsage =
    "usage: glimmerhold-chart [--content DIR] EPISODE -o FILE.svg\n"
    "Draws the puzzle dependency chart of the episode, derived from its scripts and data, with its hint\n"
    "order on it (Graphviz: FILE.dot, FILE.svg and FILE.png), and checks that each hint's step can be\n"
    "reached once the steps before it are done.\n"
    "  --content DIR   the content sources (default: the repository's content/)\n"
    "  -o FILE.svg     the chart; the .dot and .png go beside it\n"
    "  --help          this text\n"
    "Exit status: 0 the hint order is valid, 1 it is not, 2 bad command line, content or Graphviz.\n";

}  // namespace

// Works in stages, each needing the one before: arguments, content folders, chart text, Graphviz,
// report. Each failure handled before the report returns 2, so a status of 1 says that the files
// were written and chart.problems is not empty.
int main(int argc, char** argv) {
    std::string error;
    auto args = tools::parseToolArgs(argc, argv, {"--content", "-o"}, error);
    auto usageError = [](const std::string& m) { return tools::toolUsageError("glimmerhold-chart", kUsage, m); };
    if (!args) return usageError(error);
    if (args->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args->words.size() != 1) return usageError(args->words.empty() ? "name the episode to chart" : "one episode at a time");
    const std::string content = args->value("--content", tools::defaultContentDir()), output = args->value("-o", ""),
                      episode = args->words.front();
    if (output.empty()) return usageError("name the chart with -o FILE.svg");
    if (fs::path(output).extension() != ".svg") return usageError("the chart is an SVG file: -o FILE.svg");
    std::error_code ec;
    // With the error_code overload a missing or unreadable path answers false instead of throwing,
    // so a mistyped episode name ends in the usage error.
    if (!fs::is_directory(fs::path(content) / episode, ec)) return usageError("no episode folder " + (fs::path(content) / episode).string());

    const tools::ContentFolder folder = tools::ContentFolder::read((fs::path(content) / episode).string());
    const tools::ContentFolder lobby = tools::ContentFolder::read((fs::path(content) / "lobby").string());
    // Problems met while reading are warnings and do not change the exit status: the chart is
    // still drawn from whatever could be parsed.
    for (const auto& p : folder.problems) std::fprintf(stderr, "glimmerhold-chart: warning: %s\n", p.toString().c_str());
    const tools::PuzzleChart chart = tools::PuzzleChart::of(folder, lobby);

    // replace_extension swaps the last extension alone, so charts/ep1.svg gives charts/ep1.dot and
    // charts/ep1.png.
    const fs::path svg = output, dotFile = fs::path(output).replace_extension(".dot"), png = fs::path(output).replace_extension(".png");
    // A bare file name has an empty parent path and needs no folder. The result in ec is not
    // looked at here: if the folder could not be made, opening the .dot file in it fails and is
    // reported below.
    if (!svg.parent_path().empty()) fs::create_directories(svg.parent_path(), ec);
    {
        // The inner block matters: leaving it closes the stream, which flushes the text to disk
        // before Graphviz reads the file.
        std::ofstream out(dotFile);
        out << chart.dot;
        if (!out) {
            std::fprintf(stderr, "glimmerhold-chart: cannot write %s\n", dotFile.c_str());
            return 2;
        }
    }
    // Both pictures come from the same .dot file. The first failure ends the program and leaves
    // the .dot in place, so the Graphviz command can be repeated by hand.
    for (const auto& [format, file] : {std::pair{"svg", svg}, std::pair{"png", png}}) {
        const std::string cmd = std::string("dot -T") + format + " -o " + tools::shellQuote(file.string()) + " " + tools::shellQuote(dotFile.string());
        if (!tools::runShell(cmd)) {
            std::fprintf(stderr, "glimmerhold-chart: Graphviz failed on %s (is Debian's graphviz installed? scripts/setup installs it)\n",
                         dotFile.c_str());
            return 2;
        }
    }
    std::printf("%s: %zu steps; chart written to %s, %s and %s\n", episode.c_str(), chart.steps, dotFile.c_str(), svg.c_str(), png.c_str());
    // at() finds the entry even for an episode without the file, because ContentFolder::read
    // stores one for each of its fixed data names. place("") then gives the path alone when there
    // is no parsed text to point into.
    const tools::SourceFile& order = folder.data.at("hint_orders");
    for (const auto& p : chart.problems)
        std::printf("%s: error: hint order: %s: %s\n", order.place("").c_str(), p.hint.c_str(), p.message.c_str());
    if (chart.problems.empty()) std::printf("hint order: valid\n");
    return chart.problems.empty() ? 0 : 1;
}
