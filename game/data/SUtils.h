// SUtils: the game's string toolbox. Its centre counts and cuts UTF-8 text by display characters for the
// typewriter text, where a line break or a markup tag ("<color=...>") is revealed together with the
// character after it. Besides: number conversions, printf-style formatting, trimming, replacing, an
// e-mail shape test and the MD5 digest.
//
// Contract:
//  - Strings are UTF-8 byte strings; nothing is validated. Results are returned by value, no state is
//    kept: every function may be called from any thread.
//  - `wide`: a character of more than one byte counts as two display units, a one-byte character as one.
//  - No function reports errors; text that holds no number converts to 0.
#pragma once

#include <cstddef>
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
};

// The same as the SUtils members of these names.
std::string substr(const std::string& text, std::size_t start, std::size_t count, bool wide);
std::string md5(const std::string& text, bool upper);
