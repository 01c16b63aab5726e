// SUtils: display-character counting and cutting, conversions, formatting, trimming, replacing, e-mail.
#include "game/data/SUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kCJK3 = "\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97";  // three 3-byte characters

TEST(SUtils, LengthCountsCharactersOrDisplayUnits) {
    EXPECT_EQ(SUtils::lengthOf("abc", false), 3u);
    EXPECT_EQ(SUtils::lengthOf("abc", true), 3u);
    EXPECT_EQ(SUtils::lengthOf(kCJK3.substr(0, 6), false), 2u);
    EXPECT_EQ(SUtils::lengthOf(kCJK3.substr(0, 6), true), 4u);
    EXPECT_EQ(SUtils::lengthOf("a\xC3\xA9\xF0\x9F\x98\x80", true), 5u);  // 1 + 2 + 2
    EXPECT_EQ(SUtils::lengthOf("\x80\xBF\xFE\xFF", true), 4u);            // stray bytes count one each
    EXPECT_EQ(SUtils::lengthOf("\xE4", false), 1u);                       // cut-off sequence: no overrun
    EXPECT_EQ(SUtils::lengthOf("", true), 0u);
}

TEST(SUtils, NextIndexTakesNewlinesAndTagsWithTheFollowingCharacter) {
    struct Case {
        std::string text;
        std::size_t from;
        std::size_t next;
    };
    const Case cases[] = {
        {"\na", 0, 2},
        {"\n\nb", 0, 3},
        {"<b>x", 0, 4},
        {"<color=#ff0000>x</color>", 0, 16},
        {"<abc", 0, 4},            // no ">": the rest of the text
        {"\n\n<b>x", 0, 3},        // after two newlines "<" is a character
        {"\n<b>x", 0, 5},          // after one newline a tag is still a tag
        {">x", 0, 2},              // a stray ">" goes with the character after it
        {"a>", 1, 2},
        {"ab\n", 2, 3},            // a text ending in a newline ends with a step to its length
        {"a<b>", 1, 4},
        {kCJK3, 3, 6},
        {"\xF0\x9F\x98", 0, 3},    // a sequence cut short stops at the end
        {"\xFF" "abcdefgh", 0, 8}, // 0xFF announces eight bytes
        {"abc", 3, 3},
        {"abc", 10, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SUtils::nextIndex(c.text, c.from), c.next) << "'" << c.text << "' from " << c.from;
}

TEST(SUtils, SubstrCutsByDisplaySteps) {
    EXPECT_EQ(SUtils::substr(kCJK3, 0, 2, false), kCJK3.substr(0, 6));
    EXPECT_EQ(SUtils::substr(kCJK3, 0, 2, true), kCJK3.substr(0, 3));
    EXPECT_EQ(SUtils::substr(kCJK3, 0, 3, true), kCJK3.substr(0, 6));  // one unit more than asked
    EXPECT_EQ(SUtils::substr("abc", 0, 0, false), "");
    EXPECT_EQ(SUtils::substr("abc", 0, 99, false), "abc");
    EXPECT_EQ(SUtils::substr("abc", 0, static_cast<std::size_t>(-1), true), "abc");  // no spinning at the end
    EXPECT_EQ(SUtils::substr("<i>ab</i>\ncd", 0, 1, false), "<i>a");
    EXPECT_EQ(SUtils::substr("<i>ab</i>\ncd", 0, 3, false), "<i>ab</i>\n");  // a newline after a tag ends the step
    EXPECT_EQ(SUtils::substr("a\nb", 0, 2, true), "a\nb");  // a two-byte step counts two units when wide
    EXPECT_EQ(substr("abcdef", 2, 3, false), "cde");          // a start skips that many units first
    EXPECT_EQ(SUtils::substr(kCJK3, 1, 1, false), kCJK3.substr(3, 3));
}

TEST(SUtils, ConversionsReadAndWriteDecimalText) {
    EXPECT_EQ(SUtils::toString(2.5), "2.500000");
    EXPECT_EQ(SUtils::toString(-3), "-3");
    EXPECT_EQ(SUtils::toString(4000000000UL), "4000000000");
    EXPECT_EQ(SUtils::toInt("  42abc"), 42);
    EXPECT_EQ(SUtils::toInt("a42"), 0);
    EXPECT_EQ(SUtils::toInt(""), 0);
    EXPECT_EQ(SUtils::toLong("-9000000000"), -9000000000L);
    EXPECT_DOUBLE_EQ(SUtils::toDouble("\t3.25e1x"), 32.5);
    EXPECT_DOUBLE_EQ(SUtils::toDouble("x"), 0.0);
}

TEST(SUtils, FormatStringReturnsTheWholeText) {
    EXPECT_EQ(SUtils::formatString("%s_%02d/%.1f", "s", 7, 0.3), "s_07/0.3");
    const std::string big(3000, 'x');
    const std::string out = SUtils::formatString("[%s]", big.c_str());
    EXPECT_EQ(out, "[" + big + "]");  // past the 1024-byte buffer, nothing is cut
    EXPECT_EQ(SUtils::formatString("%s", ""), "");
}

TEST(SUtils, TrimmingDropsTheFourWhiteSpaceBytes) {
    EXPECT_EQ(SUtils::trimLeft(" \t\r\nab c \n"), "ab c \n");
    EXPECT_EQ(SUtils::trimRight(" \t\r\nab c \n"), " \t\r\nab c");
    EXPECT_EQ(SUtils::trim(" \t\r\nab c \n"), "ab c");
    EXPECT_EQ(SUtils::trim("abc"), "abc");
    EXPECT_EQ(SUtils::trim(" \n\t "), "");
    EXPECT_EQ(SUtils::trimLeft(" \n "), "");
    EXPECT_EQ(SUtils::trim(std::string("\0a\0", 3)), std::string("\0a\0", 3));  // NUL is not white space
}

TEST(SUtils, ReplaceAllAlwaysFinishes) {
    struct Case {
        std::string text, from, to, result;
    };
    const Case cases[] = {
        {"aaaa", "aa", "a", "a"},                // a replacement can form a new occurrence
        {"a//b///c", "//", "/", "a/b/c"},
        {"xabcbcy", "abc", "a", "xay"},          // ... also with the text before it
        {"a+b+c", "+", "%2B", "a%2Bb%2Bc"},      // the replacement is not searched again
        {"aa", "a", "aa", "aaaa"},               // contains the searched text: one pass
        {"aaba", "aba", "baab", "abaab"},        // would grow forever if searched again
        {"abc", "", "x", "abc"},                 // nothing to search for
        {"abc", "abc", "", ""},
        {"abc", "zz", "y", "abc"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        std::string& out = SUtils::repalce_all(text, c.from, c.to);
        EXPECT_EQ(&out, &text);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.from << " / " << c.to;
    }
    std::string run(100000, 'a');
    EXPECT_EQ(SUtils::repalce_all(run, "aa", "a"), "a");  // linear, not one rescan per replacement
}

TEST(SUtils, EmailShape) {
    struct Case {
        const char* text;
        bool email;
    };
    const Case cases[] = {
        {"player_01@mail.example.com", true},
        {"a@b.cd", true},
        {"@b.cd", false},
        {"a@b.c", false},
        {"a@@b.cd", false},
        {"a@b@c.de", false},
        {"a b@c.de", false},
        {"\xC3\xA9@c.de", false},
        {"a.b@cd", false},   // the last "." is before the "@"
        {"a-b@c.de", false}, // "-" is not among the allowed bytes
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SUtils::isEmail(c.text), c.email) << c.text;
}

TEST(SUtils, Md5MatchesTheDigestClass) {
    EXPECT_EQ(SUtils::md5("abc", false), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(SUtils::md5("abc", true), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(md5("", false), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
