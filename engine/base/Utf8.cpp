// UTF-8 encoding and the replacing decoder.
#include "engine/base/Utf8.h"

namespace eng::utf8 {

void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string decode(std::string_view in) {
    std::u32string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const auto b0 = static_cast<unsigned char>(in[i]);
        if (b0 < 0x80) {
            out += static_cast<char32_t>(b0);
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte (this is what rules out overlong forms,
        // surrogates and values above U+10FFFF), following the well-formed byte sequence table.
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        char32_t cp = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) { len = 2; cp = b0 & 0x1F; }
        else if (b0 == 0xE0) { len = 3; lo = 0xA0; cp = 0; }
        else if (b0 >= 0xE1 && b0 <= 0xEC) { len = 3; cp = b0 & 0x0F; }
        else if (b0 == 0xED) { len = 3; hi = 0x9F; cp = 0x0D; }
        else if (b0 >= 0xEE && b0 <= 0xEF) { len = 3; cp = b0 & 0x0F; }
        else if (b0 == 0xF0) { len = 4; lo = 0x90; cp = 0; }
        else if (b0 >= 0xF1 && b0 <= 0xF3) { len = 4; cp = b0 & 0x07; }
        else if (b0 == 0xF4) { len = 4; hi = 0x8F; cp = 4; }
        if (len == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Consume the longest valid prefix; a broken sequence yields one replacement for that prefix.
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 1; k < len; ++k, ++j) {
            if (j >= in.size()) { ok = false; break; }
            const auto b = static_cast<unsigned char>(in[j]);
            const unsigned char l = (k == 1) ? lo : 0x80, h = (k == 1) ? hi : 0xBF;
            if (b < l || b > h) { ok = false; break; }
            cp = (cp << 6) | (b & 0x3F);
        }
        out += ok ? cp : kReplacement;
        i = j;
    }
    return out;
}

}  // namespace eng::utf8
