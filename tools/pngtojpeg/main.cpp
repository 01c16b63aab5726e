// pngtojpeg: re-encodes a rasterised picture as JPEG, for the pictures the game loads by a ".jpg" name.
//
//   pngtojpeg IN.png OUT.jpg [--quality N]      (N 1..100, default 90)
//
// JPEG has no alpha: transparent parts come out as the colour stored under them (black from rsvg-convert).
// The output is written to a temporary file and renamed, so a failure leaves no finished-looking file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    std::string in, out;
    int quality = 90;
    bool bad = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--quality" && i + 1 < argc) {
            quality = std::atoi(argv[++i]);
            bad = bad || quality < 1 || quality > 100;
        } else if (in.empty()) in = arg;
        else if (out.empty()) out = arg;
        else bad = true;
    }
    if (bad || in.empty() || out.empty()) {
        std::fprintf(stderr, "usage: pngtojpeg IN.png OUT.jpg [--quality N]\n");
        return 2;
    }
    SDL_Surface* picture = IMG_Load(in.c_str());
    if (!picture) {
        std::fprintf(stderr, "%s: cannot read the picture: %s\n", in.c_str(), IMG_GetError());
        return 1;
    }
    std::string temp = out + ".tmp" + std::to_string(::getpid()) + ".jpg";
    int failed = IMG_SaveJPG(picture, temp.c_str(), quality);
    SDL_FreeSurface(picture);
    std::error_code ec;
    if (failed) {
        std::fprintf(stderr, "%s: cannot write JPEG: %s\n", out.c_str(), IMG_GetError());
        std::filesystem::remove(temp, ec);
        return 2;
    }
    std::filesystem::rename(temp, out, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", out.c_str(), ec.message().c_str());
        std::filesystem::remove(temp, ec);
        return 2;
    }
    return 0;
}
