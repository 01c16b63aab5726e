// ContentBuild: the build tree, or a small CMake project over GlimContent.cmake.
#include "tools/content/ContentBuild.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "tools/content/ContentFolder.h"
#include "tools/content/ToolCommandLine.h"

namespace fs = std::filesystem;

namespace tools {

namespace {

// Runs a command with its output in `log`; true when it exits with 0.
bool runLogged(const std::string& command, const fs::path& log) {
    // The redirection order matters: stderr is sent to wherever stdout points by then, which is
    // the log. A single ">" empties the log first, so it holds the output of the latest command
    // alone.
    return runShell(command + " >" + shellQuote(log.string()) + " 2>&1");
}

// Returns the last `lines` lines, each ended by a newline, or an empty string when the log cannot
// be opened. With 40 lines in the log and a limit of 15 it starts at index 25; with 10 it starts
// at 0, the comparison keeping the unsigned subtraction from wrapping.
std::string tail(const fs::path& log, std::size_t lines) {
    std::ifstream in(log);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    std::string out;
    for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i) out += all[i] + "\n";
    return out;
}

}  // namespace

std::optional<std::string> builtResources(const std::string& contentDir, const std::string& episode,
                                          const std::string& workDir, std::string& error) {
    std::error_code ec;
    const fs::path content = fs::weakly_canonical(contentDir, ec);
    // Both sides are made canonical, so a relative path or a symbolic link to the repository's
    // content still selects the build tree.
    if (content == fs::weakly_canonical(defaultContentDir(), ec)) {
        const fs::path tree = GLIM_BINARY_DIR;
        // This checks that the folders exist and builds nothing, so their files are as recent as
        // the last build of the target.
        if (fs::is_directory(tree / "res" / episode) && fs::is_directory(tree / "lobby")) return tree.string();
        error = "the build tree " + tree.string() + " has no res/" + episode + "/: build the `content` target first";
        return std::nullopt;
    }
    fs::path work = workDir;
    // The hash is taken from the canonical path, so different spellings of one content folder
    // share a work folder and its earlier results.
    if (work.empty())
        work = fs::temp_directory_path() / ("glimmerhold-content-" + std::to_string(std::hash<std::string>{}(content.string())));
    fs::create_directories(work / "project", ec);
    if (ec) {
        error = "cannot make the work folder " + work.string() + ": " + ec.message();
        return std::nullopt;
    }
    {
        // The project is rewritten on each call because it names a single episode. NONE turns off
        // CMake's language checks, so configuring looks for no compiler. The block closes the file
        // before CMake reads it.
        std::ofstream cmake(work / "project" / "CMakeLists.txt");
        cmake << "# Made by the content tools: builds one episode of " << content.string() << " and its lobby.\n"
              << "cmake_minimum_required(VERSION 3.25)\nproject(glimmerhold_content NONE)\n"
              << "include(\"" << GLIM_SOURCE_DIR << "/tools/cmake/GlimContent.cmake\")\n"
              << "glim_add_content_dir(\"" << (content / "lobby").string() << "\" \"" << (work / "lobby").string() << "\")\n"
              << "glim_add_content_dir(\"" << (content / episode).string() << "\" \"" << (work / "res" / episode).string() << "\")\n";
    }
    // The build never deletes: a scene file whose source is gone since the last run would still load.
    for (const auto& [src, out] : {std::pair{content / "lobby", work / "lobby"}, std::pair{content / episode, work / "res" / episode}}) {
        // On a first run the output folder does not exist yet; the error then goes to ec and the
        // loop has nothing to visit.
        for (const auto& e : fs::directory_iterator(out, ec)) {
            const fs::path p = e.path();
            // Maps an output back to its source: intro.csb stays only while
            // scenes/intro.scene.json exists.
            if (p.extension() == ".csb" && !fs::exists(src / "scenes" / (p.stem().string() + ".scene.json"))) fs::remove(p, ec);
        }
    }
    const fs::path log = work / "build.log";
    const std::string configure = shellQuote(GLIM_CMAKE_COMMAND) + " -S " + shellQuote((work / "project").string()) + " -B " +
                                  shellQuote((work / "build").string()) + " -G " + shellQuote(GLIM_CMAKE_GENERATOR) +
                                  " -DGLIM_SCENEC=" + shellQuote(GLIM_SCENEC) + " -DGLIM_ATLASPACK=" + shellQuote(GLIM_ATLASPACK) +
                                  " -DGLIM_PNGTOJPEG=" + shellQuote(GLIM_PNGTOJPEG);
    if (!runLogged(configure, log)) {
        error = "configuring the content build failed (" + log.string() + "):\n" + tail(log, 15);
        return std::nullopt;
    }
    // Runs only after a successful configure and starts the log afresh, so the tail reported below
    // is from the build step.
    if (!runLogged(shellQuote(GLIM_CMAKE_COMMAND) + " --build " + shellQuote((work / "build").string()), log)) {
        error = "building the content failed (" + log.string() + "):\n" + tail(log, 15);
        return std::nullopt;
    }
    // The work folder has the same res/<episode> and lobby layout as the build tree, so callers
    // can treat both results alike.
    return work.string();
}

}  // namespace tools
