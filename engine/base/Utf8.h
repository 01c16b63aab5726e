// UTF-8 encoding and decoding shared by the engine's text paths (fonts, scene files, the Java bridge).
#pragma once

#include <string>
#include <string_view>

namespace eng::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Appends the UTF-8 bytes of one code point.
void append(std::string& out, char32_t cp);

// Decodes UTF-8 into code points. Malformed input never stops decoding: each maximal ill-formed part
// (overlong forms, surrogates, values above U+10FFFF, truncated sequences) becomes one U+FFFD, as the
// Unicode standard recommends, so the same bad text gives the same result everywhere.
std::u32string decode(std::string_view text);

}  // namespace eng::utf8
