// The MD5 digest as RFC 1321 defines it: 64-byte blocks, little-endian words, the bit count appended last.
#include "game/data/MD5.h"

#include <cstring>
#include <ostream>

namespace {

// Turns bytes fed in pieces of any size into a 16-byte digest. update() gathers input into 64-byte
// blocks, transform() folds each block into the four state words, and finalize() pads the last
// block and stores the digest. Input must come before finalize(), as later updates are ignored,
// and hexdigest() gives an empty text until then.
constexpr std::uint32_t rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

constexpr std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) | (~x & z); }
constexpr std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & z) | (y & ~z); }
constexpr std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; }
constexpr std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return y ^ (x | ~z); }

// Per-step shift amounts and the sine-derived constants of RFC 1321 section 3.4.
constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

}  // namespace

MD5::MD5() : finalized(false), buffer{}, count{0, 0}, state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476},
             digest{} {}

MD5::MD5(const std::string& text) : MD5() {
    update(text.data(), text.size());
    finalize();
}

void MD5::transform(const std::uint8_t block[64]) {
    std::uint32_t x[16];
    // Building each word by shifts makes it little-endian on any host. The casts come before the
    // shifts so that a high byte moved up by 24 stays unsigned.
    for (int i = 0; i < 16; ++i)
        x[i] = static_cast<std::uint32_t>(block[i * 4]) | (static_cast<std::uint32_t>(block[i * 4 + 1]) << 8) |
               (static_cast<std::uint32_t>(block[i * 4 + 2]) << 16) |
               (static_cast<std::uint32_t>(block[i * 4 + 3]) << 24);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        if (i < 16) {
            f = F(b, c, d);
            g = i;
        } else if (i < 32) {
            f = G(b, c, d);
            // Each round reads all 16 words in its own order: here steps 16, 17 and 18 take words
            // 1, 6 and 11. The third round starts with 5 and 8, the last with 0 and 7.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = H(b, c, d);
            g = (3 * i + 5) % 16;
        } else {
            f = I(b, c, d);
            g = (7 * i) % 16;
        }
        // Computed before the registers move along, because it needs the old a and b. Unsigned
        // sums wrap modulo 2^32, as the algorithm requires.
        const std::uint32_t next = b + rotl(a + f + kSine[i] + x[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // The block's result is added to the state it started from, so each block depends on all
    // blocks before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5::update(const unsigned char* input, size_type length) {
    if (finalized || length == 0) return;
    // Bytes already waiting in the buffer, taken from the bit count before it is advanced: after
    // 70 bytes the count is 560, and 70 modulo 64 gives 6.
    std::size_t index = (count[0] >> 3) & 0x3F;
    // The bit count is 64 bits wide, kept as two words.
    const std::uint64_t bits = (static_cast<std::uint64_t>(count[1]) << 32 | count[0]) +
                               (static_cast<std::uint64_t>(length) << 3);
    count[0] = static_cast<std::uint32_t>(bits);
    count[1] = static_cast<std::uint32_t>(bits >> 32);

    std::size_t i = 0;
    const std::size_t room = 64 - index;
    // With 60 bytes waiting and 100 arriving, 4 complete the buffer, the next 64 are transformed
    // straight from the input and 32 are left over.
    if (length >= room) {
        std::memcpy(buffer + index, input, room);
        transform(buffer);
        for (i = room; i + 64 <= length; i += 64) transform(input + i);
        index = 0;
    }
    // What is left is always shorter than the space after index, so the buffer never stays full
    // between calls.
    std::memcpy(buffer + index, input + i, length - i);
}

void MD5::update(const char* input, size_type length) {
    update(reinterpret_cast<const unsigned char*>(input), length);
}

MD5& MD5::finalize() {
    if (finalized) return *this;
    static const std::uint8_t padding[64] = {0x80};
    std::uint8_t bits[8];
    for (int i = 0; i < 4; ++i) {
        // The length is saved before padding, because update() counts the padding bytes too.
        bits[i] = static_cast<std::uint8_t>(count[0] >> (8 * i));
        bits[i + 4] = static_cast<std::uint8_t>(count[1] >> (8 * i));
    }
    const std::size_t index = (count[0] >> 3) & 0x3F;
    // Pads up to byte 56 of a block, leaving 8 for the length. With 3 bytes waiting it adds 53;
    // with 56 waiting the length no longer fits, so 64 are added and run into another block. At
    // least one byte, the 0x80 mark, is added each time.
    const std::size_t padLength = index < 56 ? 56 - index : 120 - index;
    update(padding, padLength);
    // These 8 bytes complete the block, so the last transform runs here and the state is final
    // before the digest is read from it.
    update(bits, 8);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) digest[i * 4 + j] = static_cast<std::uint8_t>(state[i] >> (8 * j));
    std::memset(buffer, 0, sizeof buffer);
    count[0] = count[1] = 0;
    // Set only after the two updates above, which would be ignored otherwise.
    finalized = true;
    return *this;
}

std::string MD5::hexdigest(bool upper) const {
    if (!finalized) return std::string();
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out(32, '0');
    for (int i = 0; i < 16; ++i) {
        // The high half of each byte comes first, so 0x0f is written as "0f".
        out[static_cast<std::size_t>(i) * 2] = digits[digest[i] >> 4];
        out[static_cast<std::size_t>(i) * 2 + 1] = digits[digest[i] & 0x0F];
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const MD5& md5) { return out << md5.hexdigest(false); }
