// SUtils: the game's string toolbox. Its centre counts and cuts UTF-8 text by display characters for the
// typewriter text, where a line break or a markup tag ("<color=...>") is revealed together with the
// character after it. Besides: number conversions, printf-style formatting, trimming, replacing, an
// e-mail shape test and the MD5 digest, and a codec toolbox for data exchanged with servers or kept
// unreadable on the device (URL coding, Base64, raw deflate, CRC-32, signatures, scramblers).
//
// Contract:
//  - Strings are UTF-8 byte strings; nothing is validated. Results are returned by value, no state is
//    kept: every function may be called from any thread.
//  - `wide`: a character of more than one byte counts as two display units, a one-byte character as one.
//  - No function reports errors; text that holds no number converts to 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class SUtils {
public:
    // ---- display characters ----------------------------------------------------------------------
    // Display units in the text; sequences are measured by their first byte only.
    static std::size_t lengthOf(const std::string& text, bool wide);
    // The byte index where the display step after `index` ends: one character, with any newline and
    // markup tag in front of it. Never past the end of the text; an index at or past the end gives the
    // text's length.
    static std::size_t nextIndex(const std::string& text, std::size_t index);
    // `count` display units of the text, cut by display steps (in wide mode the last step may carry one
    // unit more). A start above 0 first skips that many units the same way.
    static std::string substr(const std::string& text, std::size_t start, std::size_t count, bool wide);

    // ---- conversions -----------------------------------------------------------------------------
    static std::string toString(int value);
    static std::string toString(unsigned long value);
    static std::string toString(double value);  // fixed, six decimals: 2.5 gives "2.500000"
    // The number at the start of the text as a formatted stream read takes it; 0 when there is none.
    static int toInt(const std::string& text);
    static long toLong(const std::string& text);
    static double toDouble(const std::string& text);

    // printf-style formatting. The whole text is returned however long it gets (no fixed buffer to
    // overrun); an invalid format gives the empty string.
    static std::string formatString(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;

    // Replaces `from` by `to` in `text` and returns `text`.
    //  - When `to` is shorter than `from`, replacing repeats until no occurrence is left, so a
    //    replacement may form a new occurrence that is replaced in turn ("aa" by "a" in "aaaa" gives "a").
    //  - Otherwise every occurrence in the text as given is replaced once, from left to right, and the
    //    inserted text is not searched again: repeating there could run forever (a replacement that
    //    contains `from`) or grow the text without bound.
    //  - An empty `from` changes nothing.
    static std::string& repalce_all(std::string& text, const std::string& from, const std::string& to);

    // Copies without newline, carriage return, tab and space at the left end, right end or both ends.
    // A text made only of those characters trims to the empty string.
    static std::string trimLeft(const std::string& text);
    static std::string trimRight(const std::string& text);
    static std::string trim(const std::string& text);

    // True when every byte is an ASCII letter or digit, "_", "@" or "."; there is exactly one "@" and it
    // is not first; the last "." comes after the "@" and is followed by at least two bytes.
    static bool isEmail(const std::string& text);

    // The 32-digit hexadecimal MD5 of the text's bytes.
    static std::string md5(const std::string& text, bool upper);

    // ---- codecs (SUtilsCodecs.cpp) ----------------------------------------------------------------
    // Texts here are byte strings: binary results (deflate, scrambled data) may hold any byte, NUL too.
    // Empty input gives empty output everywhere.
    // Letters and digits as they are, every other byte as "%XX" (upper-case hex).
    static std::string urlEncode(const std::string& text);
    // "%" and the (up to) two characters after it as a hexadecimal byte; a byte 0, or no digits there,
    // yields nothing. Everything else, "+" included, stays as it is.
    static std::string urlDecode(const std::string& text);
    // RFC 4648 Base64, standard alphabet, "=" fill. Decoding stops at the first "=" or foreign character.
    static std::string base64Encode(const std::string& text);
    static std::string base64Decode(const std::string& text);
    // Raw deflate (no zlib or gzip header) and back. A damaged stream inflates to what came before the
    // damage; compression that fails gives "".
    static std::string gzcompress(const std::string& text);
    static std::string gzdecompress(const std::string& text);
    // The CRC-32 of the bytes in decimal ("123456789" gives 3421780262).
    static std::string crc32(const std::string& text);

    // ---- signatures and the key stream (game/bridge/Signatures.cpp) --------------------------------
    // Their SHA-256 is computed by the Java host, so they live with the bridge; without a host that
    // answers they get an empty digest: the signatures are "" and ktDecode returns its input unchanged.
    // SHA-256 (lower-case hex) of first + ":" + second + ":" + the signing key.
    static std::string encodeHeader(const char* first, const char* second);
    static std::string encodFullADSignature(const char* first, const char* second);
    // The input XORed with the SHA-256 text of ":" + the signing key; applying it twice gives the input.
    static std::string ktDecode(const std::string& text);
    static std::string ktDecode(const char* bytes, std::size_t length);
};

// The same as the SUtils members of these names.
std::string substr(const std::string& text, std::size_t start, std::size_t count, bool wide);
std::string md5(const std::string& text, bool upper);

// Base64 of the bytes, and back; the SUtils members call these.
std::string base64_encode(const unsigned char* bytes, std::size_t length);
std::string base64_decode(const std::string& text);

// The salted, chained word scrambler with its CRC-32 check (the format is in SUtilsCodecs.cpp).
//  - ktencrypt reseeds the C library's rand() from the wall clock for its salt: callers that rely on
//    rand() elsewhere see its sequence restart.
//  - ktdencrypt gives "" for a text that was changed, cut, or scrambled with another key, and the plain
//    text up to its first NUL byte otherwise (the fill bytes of the last word are NULs).
std::string ktencrypt(const std::string& data, std::uint32_t key);
std::string ktdencrypt(const std::string& text, std::uint32_t key);
// ktencrypt and ktdencrypt, in this order.
using CryptFunction = std::string (*)(const std::string&, std::uint32_t);
extern const CryptFunction CRYPT_arr_fun[2];
// The scrambler with the save-data key (CodecKeys.h).
std::string saveDataEncode(const std::string& text);
std::string saveDataDecode(const std::string& text);
