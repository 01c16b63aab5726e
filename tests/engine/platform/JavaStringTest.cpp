// Text conversion for the Java bridge: exact round trips, and one replacement per broken sequence.
#include "engine/platform/JavaString.h"

#include <gtest/gtest.h>

namespace {

// Converts between UTF-8 and the UTF-16 units of Java strings, in both directions. Valid text has
// to survive the round trip byte for byte, including an embedded zero, while malformed input still
// converts, with U+FFFD standing in for what cannot be decoded.
TEST(JavaString, ValidTextRoundTripsExactly) {
    const std::string cases[] = {
        "",
        "Network error ... Please try again later",
        "\xeb\x84\xa4\xed\x8a\xb8\xec\x9b\x8c\xed\x81\xac",   // Korean
        "\xe7\xbd\x91\xe7\xbb\x9c\xe9\x94\x99\xe8\xaf\xaf",   // Chinese
        "\xf0\x9f\x8e\x86 fireworks",                         // outside the BMP: a surrogate pair in Java
        std::string("nul\0inside", 10),
        "\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf4\x8f\xbf\xbf",  // edges of each sequence length
    };
    for (const auto& text : cases) EXPECT_EQ(eng::javaStringToUtf8(eng::utf8ToJavaString(text)), text);
    // U+1F386 less 0x10000 is 0xF386; its top ten bits, 0x3C, give 0xD83C and its low ten, 0x386,
    // give 0xDF86.
    EXPECT_EQ(eng::utf8ToJavaString("\xf0\x9f\x8e\x86"), (std::u16string{0xD83C, 0xDF86}));
    EXPECT_EQ(eng::utf8ToJavaString("a\xc3\xa9"), u"a\u00e9");
}

TEST(JavaString, EachBrokenSequenceBecomesOneReplacementCharacter) {
    const struct {
        const char* what;
        std::string in;
        std::u16string out;
    } cases[] = {
        {"stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"overlong slash", "\xc0\xaf", u"\uFFFD\uFFFD"},
        {"overlong three-byte form", "\xe0\x80\xaf", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at the end", "ok\xe6\x97", u"ok\uFFFD"},
        {"truncated before ASCII", "\xe6\x97z", u"\uFFFDz"},
        {"invalid lead byte", "\xff", u"\uFFFD"},
    };
    // A truncated but well-begun prefix counts as one sequence, so E6 97 gives one replacement. C0
    // can begin nothing and A0 may not follow ED, so there each byte gets its own.
    for (const auto& c : cases) EXPECT_EQ(eng::utf8ToJavaString(c.in), c.out) << c.what;

    EXPECT_EQ(eng::javaStringToUtf8(u"\xD800x"), "\xef\xbf\xbdx") << "lone high surrogate";
    EXPECT_EQ(eng::javaStringToUtf8(std::u16string{0xDC00}), "\xef\xbf\xbd") << "lone low surrogate";
    // Two surrogates form a pair only with the high one first; in this order each is replaced
    // separately.
    EXPECT_EQ(eng::javaStringToUtf8(std::u16string{0xDC00, 0xD800}), "\xef\xbf\xbd\xef\xbf\xbd") << "reversed pair";
}

}  // namespace
