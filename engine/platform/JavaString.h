// Text conversion between the engine's UTF-8 strings and Java strings (UTF-16 code units).
//
// A bridge hands texts to Java as UTF-16 rather than through the JVM's "modified UTF-8", which cannot carry
// characters outside the Basic Multilingual Plane (emoji in an e-mail text) or an embedded NUL unchanged.
//  - Malformed input never fails: each invalid UTF-8 sequence (bad byte, overlong form, surrogate code
//    point, value above U+10FFFF, truncated sequence) becomes one U+FFFD, and so does an unpaired surrogate
//    coming back from Java. Valid text round-trips exactly.
#pragma once

#include <string>
#include <string_view>

namespace eng {

std::u16string utf8ToJavaString(std::string_view utf8);
std::string javaStringToUtf8(std::u16string_view utf16);

}  // namespace eng
