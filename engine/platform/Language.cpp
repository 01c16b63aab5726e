// The platform language number, settable by the host.
#include "engine/platform/Language.h"

#include <array>
#include <atomic>
#include <cctype>
#include <string_view>

namespace eng::Language {

namespace {
// Holds one process-wide language number and turns locale names into numbers by position in a code
// table. The conversion only returns its result, so a caller must pass it to setCurrent() for it
// to take effect.
std::atomic<int> g_language{0};

// The index is the language number, so reordering or inserting entries renumbers languages.
constexpr std::array<std::string_view, 19> kCodes = {"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja",
                                                     "hu", "pt", "ar", "nb", "pl", "tr", "uk", "ro", "bg"};
}  // namespace

int current() { return g_language.load(std::memory_order_relaxed); }

void setCurrent(int languageNumber) { g_language.store(languageNumber, std::memory_order_relaxed); }

int fromLocaleName(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // Stops at the first non-letter: "ko_KR.UTF-8" leaves "ko", index 8.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "no" || code == "nn") code = "nb";  // Norwegian variants share one table
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == code) return static_cast<int>(i);
    return 0;
}

}  // namespace eng::Language
