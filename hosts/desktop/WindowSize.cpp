// The window's first size and the remembered one.
#include "hosts/desktop/WindowSize.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace glim::host {

namespace {
// Works out the size the desktop window opens with and keeps the last one between runs as two
// numbers in a text file. loadWindowSize does not check the range of what it reads, so its result
// has to go through fittedWindowSize before use.
constexpr double kPortrait = 750.0 / 1334.0;  // width / height
constexpr int kSmallest = 200;
}  // namespace

WindowSize firstWindowSize(int usableWidth, int usableHeight) {
    double h = std::max(usableHeight * 0.85, static_cast<double>(kSmallest));
    double w = h * kPortrait;
    // On a usable area of 400x1040 the height of 884 asks for a width of 497, over the limit of
    // 380, so the size becomes 380x676.
    if (usableWidth > 0 && w > usableWidth * 0.95) {
        w = usableWidth * 0.95;
        h = w / kPortrait;
    }
    return {static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

std::optional<WindowSize> fittedWindowSize(WindowSize s, int usableWidth, int usableHeight) {
    if (s.width < 50 || s.height < 50 || s.width > 16384 || s.height > 16384) return std::nullopt;
    // Starting at 1 means a size is only ever shrunk: 1000x1600 on 1920x800 gets the scale 0.5 and
    // becomes 500x800. A usable side of 0 sets no limit.
    double scale = 1.0;
    if (usableWidth > 0) scale = std::min(scale, usableWidth / static_cast<double>(s.width));
    if (usableHeight > 0) scale = std::min(scale, usableHeight / static_cast<double>(s.height));
    return WindowSize{static_cast<int>(s.width * scale), static_cast<int>(s.height * scale)};
}

std::optional<WindowSize> loadWindowSize(const std::string& file) {
    std::ifstream in(file);
    WindowSize s;
    if (!(in >> s.width >> s.height)) return std::nullopt;
    return s;
}

bool saveWindowSize(const std::string& file, WindowSize size, std::string* error) {
    std::error_code ec;
    // A failure here is not reported by itself; if the folder is missing, the write below fails
    // and gives the message.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    // Writing beside the file and renaming afterwards leaves the old size in place when the write
    // fails.
    const std::string tmp = file + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << size.width << " " << size.height << "\n";
        if (!out.flush()) {
            if (error) *error = "cannot write " + tmp;
            return false;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        if (error) *error = "cannot replace " + file + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace glim::host
