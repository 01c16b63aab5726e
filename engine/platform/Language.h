// The platform language: which language the player's device is set to.
//
// Languages are numbered as the game's text tables expect: en 0, zh 1, fr 2, it 3, de 4, es 5, nl 6,
// ru 7, ko 8, ja 9, hu 10, pt 11, ar 12, nb 13, pl 14, tr 15, uk 16, ro 17, bg 18; any other code is 0.
// A host may also set a number outside that table (19 for traditional Chinese) directly.
// The host decides where the number comes from (the environment on the desktop, --lang in the driver)
// and may change it at any time; readers ask on every use instead of caching it.
#pragma once

#include <string>

namespace eng {

namespace Language {
int current();
void setCurrent(int languageNumber);
// Maps a POSIX locale name such as "ko_KR.UTF-8" or "zh_CN" to a language number (English when unknown).
int fromLocaleName(const std::string& locale);
}  // namespace Language

}  // namespace eng
