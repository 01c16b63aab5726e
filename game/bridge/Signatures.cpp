// The SUtils members that need a SHA-256 from the Java host: request signatures and the key stream.

#include "game/bridge/PlatformServices.h"
#include "game/data/CodecKeys.h"
#include "game/data/SUtils.h"

namespace {

std::string signature(const char* first, const char* second) {
    std::string text = first ? first : "";
    text += ":";
    text += second ? second : "";
    text += ":";
    text += codeckeys::signingKey();
    return bridge::sha256(text);
}

}  // namespace

std::string SUtils::encodeHeader(const char* first, const char* second) { return signature(first, second); }

std::string SUtils::encodFullADSignature(const char* first, const char* second) { return signature(first, second); }

std::string SUtils::ktDecode(const char* bytes, std::size_t length) {
    if (!bytes || length == 0) return {};
    // The key text's prefix is empty: ":" followed by the signing key.
    const std::string stream = bridge::sha256(":" + codeckeys::signingKey());
    std::string out(bytes, length);
    if (stream.empty()) return out;  // no digest from the host: an empty key stream
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ stream[i % stream.size()]);
    return out;
}

std::string SUtils::ktDecode(const std::string& text) { return ktDecode(text.data(), text.size()); }
