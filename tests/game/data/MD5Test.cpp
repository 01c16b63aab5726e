// MD5 against the RFC 1321 test suite, fed whole and in pieces across block boundaries.
#include "game/data/MD5.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct Vector {
    std::string text;
    const char* digest;
};

// The digest column is lower case, because the tests compare it with hexdigest(false).
const Vector kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5, MatchesRfc1321) {
    for (const Vector& v : kRfc1321) EXPECT_EQ(MD5(v.text).hexdigest(false), v.digest) << '"' << v.text << '"';
}

TEST(MD5, PiecesGiveTheSameDigestAsTheWhole) {
    std::string text;
    // Stepping by 7 reaches every byte value within 256 steps, zero and values above 127 included,
    // so a feed that stopped at a NUL would give another digest.
    for (int i = 0; i < 300; ++i) text += static_cast<char>(i * 7 + 1);  // crosses several 64-byte blocks
    const std::string whole = MD5(text).hexdigest(false);
    // Sizes beside 64 leave a part-filled block between calls, while 64 and 128 hand over whole
    // blocks. The last piece is shorter when the size does not divide 300: with 65, four pieces
    // make 260 bytes and the fifth has 40.
    for (std::size_t piece : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 128u}) {
        MD5 m;
        for (std::size_t at = 0; at < text.size(); at += piece) {
            const std::size_t n = std::min(piece, text.size() - at);
            // Odd sizes go through the char overload and even ones through the unsigned char
            // overload, so both are held to the same digest.
            if (piece % 2)
                m.update(text.data() + at, n);
            else
                m.update(reinterpret_cast<const unsigned char*>(text.data()) + at, n);
        }
        EXPECT_EQ(m.finalize().hexdigest(false), whole) << "pieces of " << piece;
    }
}

TEST(MD5, DigestOnlyOnceFinalized) {
    MD5 m;
    m.update("abc", 3);
    EXPECT_EQ(m.hexdigest(false), "");  // not finalized yet
    m.finalize();
    const std::string once = m.hexdigest(true);
    EXPECT_EQ(once, "900150983CD24FB0D6963F7D28E17F72");
    m.finalize();       // a second call does nothing
    m.update("x", 1);   // nor does feeding more
    EXPECT_EQ(m.hexdigest(true), once);
    // The stream operator writes lower case, although hexdigest(true) was asked for just before.
    std::ostringstream out;
    out << m;
    EXPECT_EQ(out.str(), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
