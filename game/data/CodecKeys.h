// The two keys of the codec toolbox: the signing key of the request signatures and of ktDecode, and the
// save-data key of the scrambler.
//
// They are settings, not constants in the code, so that a build for a real server can use its own
// without a code change: the environment variables GLIMMERHOLD_SIGNING_KEY (32 lower-case hexadecimal
// digits) and GLIMMERHOLD_SAVE_DATA_KEY (a 32-bit number, decimal or 0x-hexadecimal) override the
// defaults, which are the values the game has always used. A value of the wrong shape is ignored in
// favour of the default. Neither key is ever written to a log or shown.
//  - The environment is read once, on first use; set*() replaces a key for the rest of the process
//    (hosts and tests), an empty text or nullopt returning to the default.
//  - Safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace codeckeys {

std::string signingKey();
std::uint32_t saveDataKey();

void setSigningKey(const std::string& key);
void setSaveDataKey(std::optional<std::uint32_t> key);

// The shapes the settings accept; nullopt for anything else.
std::optional<std::string> parseSigningKey(const std::string& text);
std::optional<std::uint32_t> parseSaveDataKey(const std::string& text);

}  // namespace codeckeys
