// atlaspack: packs PNG pictures into one atlas picture and its .plist description.
//
//   atlaspack -o OUT.plist [--base DIR] [--max-size N] [--padding N] INPUT.png...
//
// Frame names are the inputs' paths relative to --base (the file name alone without it). The picture is
// written beside the description, with the same name ending ".png". Exit status: 0 written, 1 the inputs
// cannot be packed (unreadable, repeated names, too big), 2 bad command line or unwritable output.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/lib/AtlasPacker.h"
#include "tools/lib/Files.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: atlaspack -o OUT.plist [--base DIR] [--max-size N] [--padding N] INPUT.png...\n");
    return 2;
}

bool parseCount(const char* text, std::uint32_t& out) {
    char* end = nullptr;
    unsigned long v = std::strtoul(text, &end, 10);
    if (!*text || *end || v > 1u << 16) return false;
    out = static_cast<std::uint32_t>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::optional<std::string> base;
    tools::PackOptions options;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "-o" && hasValue) output = argv[++i];
        else if (arg == "--base" && hasValue) base = argv[++i];
        else if (arg == "--max-size" && hasValue) {
            if (!parseCount(argv[++i], options.maxSize)) return usage();
        } else if (arg == "--padding" && hasValue) {
            if (!parseCount(argv[++i], options.padding)) return usage();
        } else if (!arg.empty() && arg[0] == '-') return usage();
        else files.push_back(arg);
    }
    if (output.empty() || files.empty()) return usage();

    std::vector<tools::AtlasInput> inputs;
    for (const std::string& file : files) {
        std::optional<std::string> name = tools::frameNameFor(file, base);
        if (!name) {
            std::fprintf(stderr, "%s: not inside the base folder %s\n", file.c_str(), base->c_str());
            return 1;
        }
        inputs.push_back({*name, file});
    }
    std::filesystem::path pictureFile = std::filesystem::path(output).replace_extension(".png");
    std::string why;
    std::optional<tools::Atlas> atlas =
        tools::buildAtlas(inputs, pictureFile.filename().string(), options, &why);
    if (!atlas) {
        std::fprintf(stderr, "%s: %s\n", output.c_str(), why.c_str());
        return 1;
    }
    std::string png;
    if (!tools::encodePng(atlas->picture, png, &why)) {
        std::fprintf(stderr, "%s: cannot encode: %s\n", pictureFile.c_str(), why.c_str());
        return 2;
    }
    // The picture first: a description never names a picture that is not there.
    if (!tools::writeFileAtomically(pictureFile.string(), png, &why) ||
        !tools::writeFileAtomically(output, atlas->description, &why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 2;
    }
    return 0;
}
