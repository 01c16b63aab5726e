// scenec: compiles a scene source (NAME.scene.json) into the scene file the game loads (NAME.csb).
//
//   scenec [--check] SOURCE [-o OUTPUT]
//
// Exit status: 0 written (or valid with --check), 1 the source is wrong (the message names the place),
// 2 bad command line or a file that cannot be read or written.
#include <cstdio>
#include <string>

#include "tools/lib/Files.h"
#include "tools/lib/SceneCompiler.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: scenec [--check] SOURCE [-o OUTPUT]\n");
    return 2;
}

std::string defaultOutput(const std::string& source) {
    for (const char* suffix : {".scene.json", ".json"}) {
        std::string s(suffix);
        if (source.size() > s.size() && source.compare(source.size() - s.size(), s.size(), s) == 0)
            return source.substr(0, source.size() - s.size()) + ".csb";
    }
    return source + ".csb";
}

}  // namespace

int main(int argc, char** argv) {
    bool checkOnly = false;
    std::string source, output;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check") checkOnly = true;
        else if (arg == "-o" && i + 1 < argc) output = argv[++i];
        else if (!arg.empty() && arg[0] == '-') return usage();
        else if (source.empty()) source = arg;
        else return usage();
    }
    if (source.empty()) return usage();
    if (output.empty()) output = defaultOutput(source);

    std::string why;
    std::optional<std::string> text = tools::readFile(source, &why);
    if (!text) {
        std::fprintf(stderr, "%s: cannot read: %s\n", source.c_str(), why.c_str());
        return 2;
    }
    tools::SceneCompileResult result = tools::compileScene(*text, source);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.error.toString().c_str());
        return 1;
    }
    if (checkOnly) return 0;
    if (!tools::writeFileAtomically(output, result.sceneFile, &why)) {
        std::fprintf(stderr, "%s: %s\n", output.c_str(), why.c_str());
        return 2;
    }
    return 0;
}
