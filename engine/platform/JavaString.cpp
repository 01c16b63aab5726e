// UTF-8 <-> UTF-16 conversion for the Java bridge.
#include "engine/platform/JavaString.h"

#include "engine/base/Utf8.h"

#include <cstdint>

namespace eng {

namespace {
constexpr char16_t kReplacement = 0xFFFD;
}  // namespace

std::u16string utf8ToJavaString(std::string_view in) {
    std::u16string out;
    // No UTF-8 sequence yields more UTF-16 units than it has bytes (four bytes give at most two
    // units), so this reservation is enough.
    out.reserve(in.size());
    for (char32_t cp : utf8::decode(in)) {
        if (cp >= 0x10000) {
            // For U+1F600 the remainder is 0xF600: its upper bits, 0x3D, give the unit 0xD83D, and
            // its low ten bits, 0x200, give 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string javaStringToUtf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char16_t u = in[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            const std::uint32_t cp = 0x10000 + ((static_cast<std::uint32_t>(u) - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            utf8::append(out, cp);
            // The pair used two units. Without this extra step the low half would be visited again
            // and add a U+FFFD of its own.
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            utf8::append(out, kReplacement);
        } else {
            utf8::append(out, u);
        }
    }
    return out;
}

}  // namespace eng
