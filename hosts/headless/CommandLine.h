// Splitting one driver command line into its words.
//
// A line is a command name and arguments separated by blanks. A `#` that starts a word starts a comment
// that runs to the end of the line. Commands that take free text (a JSON script, a store value) read
// the rest of the line as it stands, so their text may contain blanks and `#`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glim::driver {

struct CommandLine {
    std::string name;
    std::string rest;  // everything after the name, trimmed
    std::vector<std::string> words;  // rest split at blanks, comment removed

    // The free text after the first n words: the rest of the line as it stands (comments and all), from
    // the first non-blank after word n; "" when there is nothing there.
    std::string textAfter(std::size_t n) const;

    // Parses one line; empty (or comment-only) lines give nullopt.
    static std::optional<CommandLine> parse(std::string_view line);
};

// Strict decimal numbers: no trailing garbage ("12x"), no hexadecimal, no blanks, nothing non-finite,
// nothing out of range (a tiny number that underflows is refused too, rather than read as 0).
std::optional<double> parseNumber(const std::string& text);
std::optional<long long> parseInteger(const std::string& text);
std::optional<bool> parseBool(const std::string& text);

}  // namespace glim::driver
