// Option parsing with messages that name the option and what it expects.
#include "hosts/common/Options.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/episodes/Episodes.h"
#include "hosts/headless/CommandLine.h"

namespace glim::host {

// Turns the command line into an Options value, or into one message about the argument at fault.
// parseOptions walks argv once from left to right, and its value lambda takes the argument after
// an option and moves the index past it. The first bad argument ends the parse with nullopt, so a
// partly filled Options never reaches the caller. The rule that ties --script to --headless waits
// until the loop is over, so the two may come in either order.
const char* usageText() {
    return "usage: glimmerhold [--headless] [--data DIR] [--res DIR]... [--lang N] [--screen WxH]\n"
           "                   [--episode NAME] [--lobby] [--script FILE]\n"
           "  --headless      run the scripted driver (commands on stdin or --script) instead of a window\n"
           "  --data DIR      key-value store and writable files (default: a fresh temporary folder)\n"
           "  --res DIR       extra resource folder searched first (may repeat)\n"
           "  --lang N        platform language number (default: from LANG)\n"
           "  --screen WxH    frame size in pixels (default 750x1334 headless, 375x667 window)\n"
           "  --episode NAME  start on that episode's start screen\n"
           "  --lobby         start in the lobby\n"
           "  --script FILE   driver commands from FILE (with --headless)\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            // An empty argument counts as a missing one, so an empty --data fails here and does
            // not turn into the temporary folder that an empty dataDir stands for.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                error = a + " needs " + what;
                return std::nullopt;
            }
            // "--data --headless" lost its folder: taking the next option as the value would hide that.
            if (std::string_view(argv[i + 1]).substr(0, 2) == "--") {
                error = a + " needs " + what + ", got the option '" + argv[i + 1] + "'";
                return std::nullopt;
            }
            // The increment makes the loop skip the value; without it the value would come up next
            // as an option of its own.
            return std::string(argv[++i]);
        };
        // A repeated option overwrites its earlier value, except --res, which adds to the list in
        // the order given.
        if (a == "--headless") o.headless = true;
        else if (a == "--lobby") o.lobby = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--data") { auto v = value("a folder"); if (!v) return std::nullopt; o.dataDir = *v; }
        else if (a == "--res") { auto v = value("a folder"); if (!v) return std::nullopt; o.resDirs.push_back(*v); }
        else if (a == "--episode") {
            auto v = value("an episode name");
            if (!v) return std::nullopt;
            // An unknown name would open an empty scene; say which names there are instead.
            const std::vector<std::string> names = glim::episodeNames();
            if (std::find(names.begin(), names.end(), *v) == names.end()) {
                error = "--episode: unknown episode '" + *v + "'; the episodes are:";
                for (const std::string& n : names) error += " " + n;
                return std::nullopt;
            }
            o.episode = *v;
        }
        else if (a == "--script") { auto v = value("a file"); if (!v) return std::nullopt; o.scriptFile = *v; }
        else if (a == "--lang") {
            auto v = value("a language number");
            if (!v) return std::nullopt;
            auto n = driver::parseInteger(*v);
            // Checked as a long long before the cast, so the cast to int cannot lose digits: 1000
            // passes, while -1 and 1001 get the message.
            if (!n || *n < 0 || *n > 1000) { error = "--lang expects a language number, got '" + *v + "'"; return std::nullopt; }
            o.language = static_cast<int>(*n);
        } else if (a == "--screen") {
            auto v = value("a size such as 750x1334");
            if (!v) return std::nullopt;
            auto x = v->find('x');
            // Splits at the first 'x', so "750x1334" gives 750 and 1334. Without an 'x' both
            // halves are nullopt; "750x" has an empty height and "750x1334x2" the height "1334x2",
            // which parseInteger refuses, so one check below covers all of these.
            auto w = x == std::string::npos ? std::nullopt : driver::parseInteger(v->substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : driver::parseInteger(v->substr(x + 1));
            if (!w || !h || *w <= 0 || *h <= 0 || *w > 16384 || *h > 16384) {
                error = "--screen expects WIDTHxHEIGHT in pixels, got '" + *v + "'";
                return std::nullopt;
            }
            o.screenWidth = static_cast<int>(*w);
            o.screenHeight = static_cast<int>(*h);
            o.screenGiven = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Only the driver reads commands; a window would silently ignore the script.
    if (!o.scriptFile.empty() && !o.headless && !o.help) {
        error = "--script needs --headless";
        return std::nullopt;
    }
    // --help is only a flag here: a bad option beside it still fails the parse.
    return o;
}

}  // namespace glim::host
