// The desktop window's size: a portrait window about 85 % of the screen's usable height at first, then the
// size the player last left it at, remembered in a small file between runs.
#pragma once

#include <optional>
#include <string>

namespace glim::host {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// The first size on a screen whose usable area is usableWidth x usableHeight: 85 % of the height with the
// game's portrait ratio (750:1334), narrowed to fit the width if needed; never below 200 pixels high.
WindowSize firstWindowSize(int usableWidth, int usableHeight);
// A remembered size, made to fit the usable area (keeping its ratio); nullopt when it is unusable.
std::optional<WindowSize> fittedWindowSize(WindowSize remembered, int usableWidth, int usableHeight);

// The remembered size in `file` ("WIDTH HEIGHT"); nullopt when there is none or it cannot be read.
std::optional<WindowSize> loadWindowSize(const std::string& file);
// False (with the reason in *error) when the file cannot be written.
bool saveWindowSize(const std::string& file, WindowSize size, std::string* error = nullptr);

}  // namespace glim::host
