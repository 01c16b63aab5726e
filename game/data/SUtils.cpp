// The string toolbox: display-character counting and cutting, conversions, formatting, trimming,
// replacing, the e-mail shape test and the MD5 shortcut.
#include "game/data/SUtils.h"

#include <cstdarg>
#include <cstdio>
#include <locale>
#include <sstream>
#include <vector>

#include "game/data/MD5.h"

namespace {

// Sequence length by the first byte, as lengthOf counts it: anything that does not open a sequence
// (ASCII, continuation bytes, 0xFE, 0xFF) is one byte.
std::size_t countedLength(unsigned char b) {
    if (b >= 0xC0 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF7) return 4;
    if (b >= 0xF8 && b <= 0xFB) return 5;
    if (b == 0xFC || b == 0xFD) return 6;
    return 1;
}

// Sequence length as a display step takes it: the number of leading one-bits, at least 1.
std::size_t stepLength(unsigned char b) {
    std::size_t n = 0;
    while (n < 8 && (b & (0x80u >> n))) ++n;
    return n < 2 ? 1 : n;
}

template <class T>
T readNumber(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    return value;
}

bool isSpace(char c) { return c == '\n' || c == '\r' || c == '\t' || c == ' '; }

}  // namespace

// ---- display characters ---------------------------------------------------------------------------

std::size_t SUtils::lengthOf(const std::string& text, bool wide) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = countedLength(static_cast<unsigned char>(text[i]));
        units += (len > 1 && wide) ? 2 : 1;
        i += len;
    }
    return units;
}

std::size_t SUtils::nextIndex(const std::string& text, std::size_t p) {
    const std::size_t n = text.size();
    if (p >= n) return n;
    bool tagAllowed = true;
    if (text[p] == '\n') {
        ++p;
        if (p < n && text[p] == '\n') {
            ++p;
            tagAllowed = false;  // after two line breaks a "<" is shown, not taken as a tag
        }
    }
    if (tagAllowed && p < n && text[p] == '<')
        while (p < n && text[p] != '>') ++p;
    if (p >= n) return n;
    if (text[p] == '>') {
        ++p;
        if (p >= n) return n;
    }
    // A sequence cut short by the end of the text ends the step at the end.
    const std::size_t end = p + stepLength(static_cast<unsigned char>(text[p]));
    return end < n ? end : n;
}

std::string substr(const std::string& text, std::size_t start, std::size_t count, bool wide) {
    if (count == 0) return std::string();
    // One display step at a time; the units a step counts depend on its width in bytes.
    auto advance = [&](std::size_t from, std::size_t units) {
        std::size_t p = from;
        std::size_t counted = 0;
        while (counted < units && p < text.size()) {
            const std::size_t q = SUtils::nextIndex(text, p);
            counted += (wide && q - p > 1) ? 2 : 1;
            p = q;
        }
        return p;
    };
    const std::size_t from = start == 0 ? 0 : advance(0, start);
    const std::size_t to = advance(from, count);
    return text.substr(from, to - from);
}

std::string SUtils::substr(const std::string& text, std::size_t start, std::size_t count, bool wide) {
    return ::substr(text, start, count, wide);
}

// ---- conversions ----------------------------------------------------------------------------------

std::string SUtils::toString(int value) { return std::to_string(value); }
std::string SUtils::toString(unsigned long value) { return std::to_string(value); }

std::string SUtils::toString(double value) { return std::to_string(value); }  // "%f": fixed, six decimals

int SUtils::toInt(const std::string& text) { return readNumber<int>(text); }
long SUtils::toLong(const std::string& text) { return readNumber<long>(text); }
double SUtils::toDouble(const std::string& text) { return readNumber<double>(text); }

std::string SUtils::formatString(const char* format, ...) {
    if (!format) return std::string();
    char buf[1024];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    std::string out;
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof buf) {
        out.assign(buf, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        std::vector<char> big(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        out.assign(big.data(), static_cast<std::size_t>(n));
    }
    va_end(again);
    return out;
}

// ---- replacing and trimming -----------------------------------------------------------------------

std::string& SUtils::repalce_all(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    const std::size_t m = from.size();
    std::string out;
    out.reserve(text.size());
    if (to.size() < m) {
        // Repeating from the beginning after every replacement, done in one pass: the text written so
        // far never holds an occurrence, so the replacement is fed back in front of the rest and the
        // first occurrence found is always the leftmost one. Every replacement shortens the text.
        std::string pending;  // bytes to read before the rest of the text, last byte first
        std::size_t i = 0;
        for (;;) {
            char c;
            if (!pending.empty()) {
                c = pending.back();
                pending.pop_back();
            } else if (i < text.size()) {
                c = text[i++];
            } else {
                break;
            }
            out.push_back(c);
            if (out.size() >= m && out.compare(out.size() - m, m, from) == 0) {
                out.resize(out.size() - m);
                pending.append(to.rbegin(), to.rend());
            }
        }
    } else {
        std::size_t pos = 0;
        for (std::size_t f; (f = text.find(from, pos)) != std::string::npos; pos = f + m) {
            out.append(text, pos, f - pos);
            out.append(to);
        }
        out.append(text, pos, std::string::npos);
    }
    text.swap(out);
    return text;
}

std::string SUtils::trimLeft(const std::string& text) {
    std::size_t b = 0;
    while (b < text.size() && isSpace(text[b])) ++b;
    return text.substr(b);
}

std::string SUtils::trimRight(const std::string& text) {
    std::size_t e = text.size();
    while (e > 0 && isSpace(text[e - 1])) --e;
    return text.substr(0, e);
}

std::string SUtils::trim(const std::string& text) { return trimLeft(trimRight(text)); }

// ---- checks and digests ---------------------------------------------------------------------------

bool SUtils::isEmail(const std::string& text) {
    std::size_t at = std::string::npos;
    std::size_t ats = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '@' || c == '.';
        if (!ok) return false;
        if (c == '@') {
            ++ats;
            at = i;
        }
    }
    if (ats != 1 || at == 0) return false;
    const std::size_t dot = text.rfind('.');
    return dot != std::string::npos && dot > at && text.size() - dot - 1 >= 2;
}

std::string SUtils::md5(const std::string& text, bool upper) { return ::md5(text, upper); }

std::string md5(const std::string& text, bool upper) { return MD5(text).hexdigest(upper); }
