// The codec keys: environment settings over the game's long-standing defaults.
#include "game/data/CodecKeys.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>

namespace codeckeys {

namespace {

constexpr const char* kDefaultSigningKey = "6c1f0e9a4b7d2835a0c9e4f1b3d8a672";
constexpr std::uint32_t kDefaultSaveDataKey = 0x4C1E7A93u;

struct Keys {
    std::mutex mutex;
    std::string signing;
    std::uint32_t saveData = kDefaultSaveDataKey;
    Keys() {
        const char* s = std::getenv("GLIMMERHOLD_SIGNING_KEY");
        // An unset variable becomes an empty text, which fails the length test, so it ends at the
        // default like a malformed one.
        signing = parseSigningKey(s ? s : "").value_or(kDefaultSigningKey);
        const char* d = std::getenv("GLIMMERHOLD_SAVE_DATA_KEY");
        saveData = parseSaveDataKey(d ? d : "").value_or(kDefaultSaveDataKey);
    }
};

Keys& keys() {
    // The environment is read on the first call; the language makes concurrent first calls wait
    // for this one construction.
    static Keys k;
    return k;
}

}  // namespace

std::optional<std::string> parseSigningKey(const std::string& text) {
    if (text.size() != 32) return std::nullopt;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    return text;
}

std::optional<std::uint32_t> parseSaveDataKey(const std::string& text) {
    // strtoull itself would skip a leading space and accept a sign, wrapping negatives into the
    // unsigned range.
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return std::nullopt;
    errno = 0;
    char* end = nullptr;
    // Base 0 picks the radix from the prefix: "0x10" gives 16, "10" gives 10.
    const unsigned long long v = std::strtoull(text.c_str(), &end, 0);
    // "12ab" stops at the "a" and fails the end test; 4294967296 is one past the 32-bit range.
    if (errno != 0 || *end != '\0' || v > 0xFFFFFFFFull) return std::nullopt;
    return static_cast<std::uint32_t>(v);
}

std::string signingKey() {
    std::lock_guard<std::mutex> lock(keys().mutex);
    return keys().signing;
}

std::uint32_t saveDataKey() {
    std::lock_guard<std::mutex> lock(keys().mutex);
    return keys().saveData;
}

void setSigningKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(keys().mutex);
    keys().signing = key.empty() ? kDefaultSigningKey : key;
}

void setSaveDataKey(std::optional<std::uint32_t> key) {
    std::lock_guard<std::mutex> lock(keys().mutex);
    // Zero is a key like another; only nullopt brings back the default.
    keys().saveData = key.value_or(kDefaultSaveDataKey);
}

}  // namespace codeckeys
