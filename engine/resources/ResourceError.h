// What went wrong while reading a resource file: which file, where in it, and what was expected there.
//
// Readers of scene files, atlases and particle descriptions report their first mistake this way so that a
// content author can jump straight to it. A problem that has no place in the text (the file is missing,
// unreadable or too large) has line and column 0.
#pragma once

#include <string>

namespace eng {

struct ResourceError {
    std::string file;     // the name as the caller asked for it ("hall.csb"), not the full path
    int line = 0;         // 1-based; 0 when the problem is not at a place in the text
    int column = 0;       // 1-based, counted in characters (code points), a tab counts as one
    std::string message;  // what was expected, e.g. "\"opacity\" must be an int 0..255"

    bool empty() const { return message.empty(); }
    explicit operator bool() const { return !empty(); }
    void clear() { *this = ResourceError(); }

    // "FILE:LINE:COLUMN: message", or "FILE: message" when there is no place.
    std::string describe() const {
        if (empty()) return {};
        if (line <= 0) return file + ": " + message;
        return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    }
};

}  // namespace eng
