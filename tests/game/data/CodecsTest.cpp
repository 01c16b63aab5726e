// The codec toolbox: URL coding, Base64 (RFC 4648 vectors), raw deflate, CRC-32 and the word scrambler.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/WallClock.h"
#include "game/data/CodecKeys.h"
#include "game/data/SUtils.h"

namespace {

using namespace std::string_literals;

TEST(Codecs, UrlCodingEscapesAllButLettersAndDigits) {
    const struct {
        std::string plain, encoded;
    } cases[] = {
        {"a-b c", "a%2Db%20c"},
        {"AZaz09", "AZaz09"},
        {"\xE4\xBD\xA0", "%E4%BD%A0"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SUtils::urlEncode(c.plain), c.encoded);
        EXPECT_EQ(SUtils::urlDecode(c.encoded), c.plain);
    }
}

TEST(Codecs, UrlDecodingDropsNulEscapesAndEscapesWithoutDigits) {
    EXPECT_EQ(SUtils::urlDecode("a+b"), "a+b");
    EXPECT_EQ(SUtils::urlDecode("a%00b"), "ab");
    EXPECT_EQ(SUtils::urlDecode("a%zzb"), "ab");   // no digits: nothing, and the walk moves on by three
    EXPECT_EQ(SUtils::urlDecode("%4g!"), "\x04!");  // one digit is read as the escape
    EXPECT_EQ(SUtils::urlDecode("50%"), "50");     // a "%" at the end
    EXPECT_EQ(SUtils::urlDecode("%41%4"), "A\x04");
}

TEST(Codecs, Base64MatchesTheRfcVectors) {
    const struct {
        const char* plain;
        const char* encoded;
    } rfc4648[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                   {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"abc", "YWJj"},
                   {"ab", "YWI="}};
    for (const auto& c : rfc4648) {
        EXPECT_EQ(SUtils::base64Encode(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(SUtils::base64Decode(c.encoded), c.plain) << c.encoded;
    }
    const std::string binary = "\x00\xFF\x10\x80"s;
    EXPECT_EQ(SUtils::base64Decode(SUtils::base64Encode(binary)), binary);
}

TEST(Codecs, Base64DecodingStopsAtFillOrAForeignCharacter) {
    EXPECT_EQ(SUtils::base64Decode("Zm9v=Zm9v"), "foo");
    EXPECT_EQ(SUtils::base64Decode("Zm9v Zm9v"), "foo");
    EXPECT_EQ(SUtils::base64Decode("Zm9vYg"), "foob");  // unpadded tail is decoded as far as it goes
}

TEST(Codecs, Crc32IsZlibsInDecimal) {
    EXPECT_EQ(SUtils::crc32("123456789"), "3421780262");  // the standard check value, 0xCBF43926
    EXPECT_EQ(SUtils::crc32("abc"), "891568578");
    EXPECT_EQ(SUtils::crc32(""), "0");
}

TEST(Codecs, RawDeflateRoundTripsWithoutAHeader) {
    std::string big;
    for (int i = 0; i < 5000; ++i) big += "room " + std::to_string(i % 17) + ";";
    for (const std::string& plain : {"abc"s, big, "\x00\x01\x02\x00"s}) {
        const std::string packed = SUtils::gzcompress(plain);
        ASSERT_FALSE(packed.empty());
        // A zlib header would start 0x78; a gzip one 0x1F 0x8B. Raw deflate inflates only with -15 bits.
        EXPECT_NE(static_cast<unsigned char>(packed[0]), 0x78u);
        EXPECT_NE(static_cast<unsigned char>(packed[0]), 0x1Fu);
        EXPECT_EQ(SUtils::gzdecompress(packed), plain);
    }
    EXPECT_LT(SUtils::gzcompress(big).size(), big.size() / 10);
    EXPECT_EQ(SUtils::gzcompress(""), "");
    EXPECT_EQ(SUtils::gzdecompress(""), "");
}

TEST(Codecs, DamagedDeflateGivesWhatCameBeforeTheDamage) {
    std::string plain;
    for (int i = 0; i < 3000; ++i) plain += static_cast<char>('a' + (i * 7919) % 26);
    const std::string packed = SUtils::gzcompress(plain);
    const std::string cut = SUtils::gzdecompress(packed.substr(0, packed.size() / 2));
    EXPECT_LT(cut.size(), plain.size());
    EXPECT_EQ(plain.compare(0, cut.size(), cut), 0);  // a prefix of the input, nothing invented
    EXPECT_EQ(SUtils::gzdecompress("\xFF\xFF\xFF\xFF"), "");
}

struct Scrambler : ::testing::Test {
    void SetUp() override { eng::WallClock::setFixed(1700000000); }
    void TearDown() override { eng::WallClock::useSystemClock(); }
};

TEST_F(Scrambler, RoundTripsWithTheSameKeyOnly) {
    for (const std::string& plain : {"a"s, "abcd"s, "save data of room s01"s, std::string(1000, 'x')}) {
        const std::string t = ktencrypt(plain, 0x12345678u);
        EXPECT_EQ(t.size(), (plain.size() + 3) / 4 * 4 + 8);
        EXPECT_NE(t.substr(4, plain.size()), plain);
        EXPECT_EQ(ktdencrypt(t, 0x12345678u), plain);
        // The key cancels out of the first data word (salt and chain share it), so another key is only
        // caught from the second word on: a text of one word decodes under any key.
        if (plain.size() > 4) {
            EXPECT_EQ(ktdencrypt(t, 0x12345679u), "") << plain;
        }
    }
    EXPECT_EQ(ktencrypt("", 1), "");
}

TEST_F(Scrambler, ADamagedTextGivesTheEmptyText) {
    const std::string t = ktencrypt("the drawer code is 725", 77);
    for (std::size_t at : {std::size_t{0}, std::size_t{5}, t.size() - 1}) {
        std::string damaged = t;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        EXPECT_EQ(ktdencrypt(damaged, 77), "") << "byte " << at;
    }
    EXPECT_EQ(ktdencrypt(t.substr(0, t.size() - 1), 77), "");  // not whole words
    EXPECT_EQ(ktdencrypt(t.substr(0, 8), 77), "");               // shorter than 12 bytes
    EXPECT_EQ(ktdencrypt("", 77), "");
}

TEST_F(Scrambler, PlainDataComesBackCutAtItsFirstZeroByte) {
    EXPECT_EQ(ktdencrypt(ktencrypt("ab\0cdef"s, 9), 9), "ab");
}

TEST_F(Scrambler, SaveDataUsesTheSaveKeySetting) {
    const std::string t = saveDataEncode("progress");
    EXPECT_EQ(saveDataDecode(t), "progress");
    EXPECT_EQ(ktdencrypt(t, codeckeys::saveDataKey()), "progress");
    EXPECT_EQ(CRYPT_arr_fun[1](CRYPT_arr_fun[0]("x", 5), 5), "x");
    codeckeys::setSaveDataKey(codeckeys::saveDataKey() ^ 1u);
    EXPECT_EQ(saveDataDecode(t), "");
    codeckeys::setSaveDataKey(std::nullopt);
    EXPECT_EQ(saveDataDecode(t), "progress");
}

TEST(CodecKeys, SettingsOfTheWrongShapeAreRefused) {
    EXPECT_TRUE(codeckeys::parseSigningKey("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(codeckeys::parseSigningKey("0123456789ABCDEF0123456789abcdef"));
    EXPECT_FALSE(codeckeys::parseSigningKey("0123"));
    EXPECT_EQ(codeckeys::parseSaveDataKey("0x10"), 16u);
    EXPECT_EQ(codeckeys::parseSaveDataKey("4294967295"), 4294967295u);
    EXPECT_FALSE(codeckeys::parseSaveDataKey("4294967296"));
    EXPECT_FALSE(codeckeys::parseSaveDataKey("-1"));
    EXPECT_FALSE(codeckeys::parseSaveDataKey("12ab"));
    EXPECT_FALSE(codeckeys::parseSaveDataKey(""));
}

}  // namespace
