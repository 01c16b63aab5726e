// Command-line splitting and strict number parsing for the driver.
#include "hosts/headless/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace glim::driver {

namespace {
// Splits driver lines into a name and words, and reads numbers more strictly than the C library
// does. CommandLine keeps the arguments twice: rest as they stand, and words cut at blanks up to a
// comment; textAfter works from rest, so free text keeps its '#'. The number parsers let isDecimal
// check the form first, then leave conversion and range errors to strtod and strtoll.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<CommandLine> CommandLine::parse(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() == '#') return std::nullopt;
    CommandLine out;
    std::size_t i = 0;
    while (i < line.size() && !isBlank(line[i])) ++i;
    out.name = std::string(line.substr(0, i));
    out.rest = std::string(trim(line.substr(i)));
    std::string_view r = out.rest;
    while (!r.empty()) {
        r = trim(r);
        // Only a '#' at the start of a word ends the list: "tap 10 a#b # note" gives the words
        // "10" and "a#b".
        if (r.empty() || r.front() == '#') break;
        std::size_t j = 0;
        while (j < r.size() && !isBlank(r[j])) ++j;
        out.words.emplace_back(r.substr(0, j));
        r.remove_prefix(j);
    }
    return out;
}

std::string CommandLine::textAfter(std::size_t n) const {
    std::string_view r = rest;
    // Skips n words without looking for comments: with the rest "key a # b", n = 1 gives "a # b".
    // When n exceeds the words there are, the view is already empty and the result is "".
    for (std::size_t k = 0; k < n; ++k) {
        r = trim(r);
        std::size_t j = 0;
        while (j < r.size() && !isBlank(r[j])) ++j;
        r.remove_prefix(j);
    }
    return std::string(trim(r));
}

namespace {
// Plain decimal notation only: [+-] digits [. digits] [e [+-] digits], or a fraction starting with the
// point. The C library would also take hexadecimal ("0x10" seconds), "infinity" and leading blanks.
bool isDecimal(const std::string& t, bool allowFraction) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (allowFraction && i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "."
    // fails.
    if (mantissa == 0) return false;
    if (allowFraction && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == t.size();
}
}  // namespace

std::optional<double> parseNumber(const std::string& text) {
    if (!isDecimal(text, true)) return std::nullopt;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The end check also covers a locale with another decimal point: strtod then stops at the '.',
    // and the text is refused, not cut short.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> parseInteger(const std::string& text) {
    if (!isDecimal(text, false)) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // A number too large for long long passes isDecimal and is caught here through errno.
    if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

std::optional<bool> parseBool(const std::string& text) {
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off") return false;
    return std::nullopt;
}

}  // namespace glim::driver
