// Escape handling of JSONNode keys and strings, and the small text tests of path segments.
#include <cstring>
#include <string>

#include "game/data/JSONNode.h"

bool needT(char c) {
    switch (c) {
        case '0': case 'n': case 'r': case 't': case 'v': case 'a': case 'b': case 'f':
        case '\'': case '/': case '"': case '\\':
            return true;
        default:
            return false;
    }
}

std::string toUTF8(std::string_view text) {
    const char* s = text.data();
    const std::size_t n = text.size();
    // An empty view may have a null data pointer, which memchr must not be given.
    const void* first = n ? std::memchr(s, '\\', n) : nullptr;
    if (!first) return std::string(text);

    std::string out;
    // An escape's two bytes become one or stay two, so the result never outgrows n and this one
    // reservation is enough.
    out.reserve(n);
    std::size_t i = static_cast<std::size_t>(static_cast<const char*>(first) - s);
    out.append(s, i);
    while (i < n) {
        const char c = s[i];
        if (c != '\\') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 >= n) {  // a backslash last in the text stays
            out.push_back('\\');
            break;
        }
        const char e = s[i + 1];
        if (!needT(e)) {  // unknown escape: both bytes stay, and the second is not looked at again
            out.push_back('\\');
            out.push_back(e);
            i += 2;
            continue;
        }
        switch (e) {
            case '0': out.push_back('\0'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'v': out.push_back('\v'); break;
            case 'a': out.push_back('\a'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            default: out.push_back(e); break;  // ' / " and the backslash itself
        }
        // Skipping both bytes keeps an escaped backslash from starting another escape: two
        // backslashes and an n give one backslash and an n.
        i += 2;
    }
    return out;
}

std::string toUnicode(std::string_view text) { return std::string(text); }

bool isAllNumber(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Tells an index segment from a key for objectForPath: "@12" selects item 12, while "@" and "@1a"
// are looked up as names. The digit arithmetic there relies on this check.
bool needAt(std::string_view segment) {
    return segment.size() >= 2 && segment[0] == '@' && isAllNumber(segment.substr(1));
}
