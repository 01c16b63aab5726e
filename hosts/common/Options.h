// Command-line options shared by the desktop host and the headless driver.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glim::host {

struct Options {
    bool headless = false;
    std::string dataDir;                // store and writable path; empty: a fresh temporary folder
    std::vector<std::string> resDirs;   // search paths put before the others
    std::optional<int> language;        // platform language number
    int screenWidth = 750, screenHeight = 1334;
    bool screenGiven = false;
    std::string episode;                // start on that episode's start screen
    bool lobby = false;
    std::string scriptFile;             // driver commands; empty: standard input
    bool help = false;
};

// Parses argv; on a bad option returns nullopt and writes a message naming it to `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

}  // namespace glim::host
