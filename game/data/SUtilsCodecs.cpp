// The codec toolbox of SUtils: URL percent-coding, Base64, raw deflate, CRC-32 and the word scrambler.
//
// Scrambled text (ktencrypt), 32-bit little-endian words:
//   word 0        key XOR salt
//   words 1..n    the data words, each chained to the one before: x = key ^ x ^ w, x starting at the salt
//   last word     CRC-32 of the plain data words, the NUL fill of the last word included
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/platform/WallClock.h"
#include "game/data/CodecKeys.h"
#include "game/data/SUtils.h"

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the six-bit value of a Base64 digit, so 'a' is 26 and '/' is 63. The -1 for "=" and every
// other byte is what base64_decode takes as the end of the data.
int base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Fixed ranges keep the result independent of the C locale. Bytes from 0x80 up never match, so
// urlEncode escapes each byte of a multi-byte UTF-8 character.
bool isAsciiAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The caller guarantees four bytes from `at`. Each goes through unsigned char first, since a
// negative char would sign-extend into the higher bytes. Bytes 01 02 00 00 give 0x0201 on any
// host.
std::uint32_t readWord(const std::string& s, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}

void appendWord(std::string& s, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((w >> (8 * i)) & 0xFF));
}

// Carries a running CRC over one more word, taking its bytes in the order appendWord writes them,
// so the result equals a CRC over the whole plain byte string.
std::uint32_t crcOf(std::uint32_t crc, std::uint32_t word) {
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>((word >> (8 * i)) & 0xFF);
    return static_cast<std::uint32_t>(::crc32(crc, bytes, 4));
}

}  // namespace

std::string SUtils::urlEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (isAsciiAlnum(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // High half first: a space, 0x20, becomes "%20". With c unsigned, the shift yields an
            // index from 0 to 15.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string SUtils::urlDecode(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        // The escape is read as "%02X" reads it (white space and a sign included), from at most the two
        // characters that follow; whatever it gives, the walk moves on by three.
        char digits[3] = {0, 0, 0};
        // At most two of the three zeros are overwritten, so sscanf always finds a terminator. A
        // text ending in "%4" leaves "4" and decodes to byte 0x04.
        for (std::size_t k = 0; k < 2 && i + 1 + k < text.size(); ++k) digits[k] = text[i + 1 + k];
        unsigned int value = 0;
        if (std::sscanf(digits, "%02X", &value) != 1) value = 0;
        // The mask matters for a signed escape: "%-1" reads as 0xFFFFFFFF and yields byte 0xFF.
        if ((value & 0xFF) != 0) out.push_back(static_cast<char>(value & 0xFF));
        i += 3;
    }
    return out;
}

std::string base64_encode(const unsigned char* bytes, std::size_t length) {
    std::string out;
    out.reserve((length + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < length because length - 2 would wrap around for lengths 0 and 1.
    for (; i + 2 < length; i += 3) {
        // Three bytes form 24 bits, cut into four digits from the top: "Man" is 0x4D616E, giving
        // 19, 22, 5, 46, or "TWFu".
        const std::uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        out += {kBase64[v >> 18], kBase64[(v >> 12) & 63], kBase64[(v >> 6) & 63], kBase64[v & 63]};
    }
    // One byte left fills two digits, the second padded with four zero bits: "M" gives "TQ==".
    if (i + 1 == length) {
        const std::uint32_t v = bytes[i] << 16;
        out += {kBase64[v >> 18], kBase64[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == length) {
        const std::uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8;
        out += {kBase64[v >> 18], kBase64[(v >> 12) & 63], kBase64[(v >> 6) & 63], '='};
    }
    return out;
}

std::string base64_decode(const std::string& text) {
    std::string out;
    std::uint32_t acc = 0;
    int bits = 0;
    for (unsigned char c : text) {
        const int v = base64Value(c);
        if (v < 0) break;  // "=" or a foreign character ends the data
        // Only the low `bits` bits are still to be written; older ones may shift out at the top.
        // For "TQ==", 19 and 16 make twelve bits, the upper eight give 0x4D, and the remaining
        // four are dropped at "=".
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    return out;
}

std::string SUtils::base64Encode(const std::string& text) {
    return base64_encode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string SUtils::base64Decode(const std::string& text) { return base64_decode(text); }

std::string SUtils::gzcompress(const std::string& text) {
    if (text.empty()) return {};
    z_stream z{};
    // The negative window size selects raw deflate; gzdecompress must pass the same -15.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound needs the initialized stream and gives the worst-case size, which lets a single
    // deflate call with Z_FINISH complete the job.
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    const std::size_t produced = out.size() - z.avail_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END) return {};
    out.resize(produced);
    return out;
}

std::string SUtils::gzdecompress(const std::string& text) {
    if (text.empty()) return {};
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    std::string out;
    unsigned char chunk[1024];
    for (;;) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        const int rc = inflate(&z, Z_SYNC_FLUSH);
        const std::size_t produced = sizeof chunk - z.avail_out;
        // Appended before rc is examined, so bytes produced by a failing call are kept too.
        out.append(reinterpret_cast<const char*>(chunk), produced);
        if (rc == Z_STREAM_END) break;
        // An error, or a stream cut short (no input left and nothing more comes out): keep what came.
        if (rc != Z_OK || (produced == 0 && z.avail_in == 0)) break;
    }
    inflateEnd(&z);
    return out;
}

std::string SUtils::crc32(const std::string& text) {
    // The leading :: reaches zlib's function; inside this member the plain name would find
    // SUtils::crc32. An empty text gives "0".
    const uLong crc = ::crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    return std::to_string(static_cast<unsigned long>(crc));
}

std::string ktencrypt(const std::string& data, std::uint32_t key) {
    if (data.empty()) return {};
    std::string padded = data;
    // Rounds up to whole words: 5 bytes become 8, with three NULs.
    padded.resize((data.size() + 3) / 4 * 4, '\0');
    std::srand(static_cast<unsigned>(eng::WallClock::now()));
    const std::uint32_t salt = static_cast<std::uint32_t>(std::rand() % 65535);
    std::string out;
    out.reserve(padded.size() + 8);
    appendWord(out, key ^ salt);
    std::uint32_t x = salt;
    std::uint32_t crc = static_cast<std::uint32_t>(::crc32(0L, Z_NULL, 0));
    for (std::size_t at = 0; at < padded.size(); at += 4) {
        const std::uint32_t w = readWord(padded, at);
        // With key 5, salt 3 and data word 7, the first word written is 6 and this one is 5 ^ 3 ^
        // 7 = 1. ktdencrypt recovers the salt as 5 ^ 6 = 3, then the data as 5 ^ 1 ^ 3 = 7.
        x = key ^ x ^ w;
        appendWord(out, x);
        crc = crcOf(crc, w);
    }
    appendWord(out, crc);
    return out;
}

std::string ktdencrypt(const std::string& text, std::uint32_t key) {
    // Salt, at least one data word and the check; anything not made of whole words was damaged.
    if (text.size() < 12 || text.size() % 4 != 0) return {};
    std::uint32_t c = key ^ readWord(text, 0);
    std::uint32_t crc = static_cast<std::uint32_t>(::crc32(0L, Z_NULL, 0));
    std::string plain;
    const std::size_t last = text.size() - 4;
    for (std::size_t at = 4; at < last; at += 4) {
        const std::uint32_t w = readWord(text, at);
        const std::uint32_t p = key ^ w ^ c;
        appendWord(plain, p);
        crc = crcOf(crc, p);
        // The chain continues with the scrambled word as read, matching x in ktencrypt; using p
        // would garble every later word.
        c = w;
    }
    // Compared before the cut at the first NUL, because the CRC covers the fill bytes as well.
    if (crc != readWord(text, last)) return {};
    const std::size_t nul = plain.find('\0');
    if (nul != std::string::npos) plain.resize(nul);
    return plain;
}

// The order is relied on below: saveDataEncode calls index 0 and saveDataDecode index 1.
const CryptFunction CRYPT_arr_fun[2] = {&ktencrypt, &ktdencrypt};

std::string saveDataEncode(const std::string& text) { return CRYPT_arr_fun[0](text, codeckeys::saveDataKey()); }

std::string saveDataDecode(const std::string& text) { return CRYPT_arr_fun[1](text, codeckeys::saveDataKey()); }
