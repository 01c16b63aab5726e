// The scanner under JSONNode: string and group skipping, the top-level separator search, remembered
// group ends. Hot path of every first lookup, so the inner searches look at 16 bytes at a time.
#include "game/data/JSONScan.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace json_detail {

namespace {

// Groups that open at least this deep inside one scan have their ends remembered. Ordinary documents
// never get there, so they never pay for the memory; a 100,000-deep text is scanned a constant number
// of times instead of once per level.
constexpr std::size_t kMemoDepth = 16;

// First position in [i, n) holding a or b; n when none.
inline std::size_t findEither(const char* s, std::size_t i, std::size_t n, char a, char b) {
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    while (i + 16 <= n) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)));
        if (m != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(m)));
        i += 16;
    }
#endif
    for (; i < n; ++i)
        if (s[i] == a || s[i] == b) return i;
    return n;
}

// First position in [i, n) holding one of a, b, c, d; n when none.
inline std::size_t findAny4(const char* s, std::size_t i, std::size_t n, char a, char b, char c, char d) {
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    const __m128i vd = _mm_set1_epi8(d);
    while (i + 16 <= n) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i ab = _mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb));
        const __m128i cd = _mm_or_si128(_mm_cmpeq_epi8(x, vc), _mm_cmpeq_epi8(x, vd));
        const int m = _mm_movemask_epi8(_mm_or_si128(ab, cd));
        if (m != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(m)));
        i += 16;
    }
#endif
    for (; i < n; ++i)
        if (s[i] == a || s[i] == b || s[i] == c || s[i] == d) return i;
    return n;
}

inline std::size_t slotOf(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
}

}  // namespace

void trimRange(const char* s, std::size_t& b, std::size_t& e) {
    std::size_t nb = b;
    std::size_t ne = e;
    while (ne > nb && isTrimChar(s[ne - 1])) --ne;
    if (ne == nb) return;  // only trim characters: stored as they are
    while (isTrimChar(s[nb])) ++nb;
    b = nb;
    e = ne;
}

// ---- GroupMemo ------------------------------------------------------------------------------------

bool GroupMemo::find(std::size_t open, std::size_t& close) const {
    if (used_ == 0) return false;
    const std::uint64_t key = static_cast<std::uint64_t>(open) + 1;
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
        if (keys_[i] == key) {
            close = values_[i];
            return true;
        }
        if (keys_[i] == 0) return false;
    }
}

void GroupMemo::put(std::size_t open, std::size_t close) {
    if ((used_ + 1) * 2 > keys_.size()) grow();
    const std::uint64_t key = static_cast<std::uint64_t>(open) + 1;
    const std::size_t mask = keys_.size() - 1;
    std::size_t i = slotOf(key, mask);
    while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask;
    if (keys_[i] == 0) ++used_;
    keys_[i] = key;
    values_[i] = close;
}

void GroupMemo::grow() {
    std::vector<std::uint64_t> oldKeys;
    std::vector<std::size_t> oldValues;
    oldKeys.swap(keys_);
    oldValues.swap(values_);
    const std::size_t cap = oldKeys.empty() ? 64 : oldKeys.size() * 2;
    keys_.assign(cap, 0);
    values_.assign(cap, 0);
    used_ = 0;
    for (std::size_t i = 0; i < oldKeys.size(); ++i)
        if (oldKeys[i] != 0) put(static_cast<std::size_t>(oldKeys[i] - 1), oldValues[i]);
}

// ---- Scanner --------------------------------------------------------------------------------------

bool Scanner::escaped(std::size_t at) const {
    // The run never reaches past the quote or bracket that opened the enclosing string or group, so the
    // answer is the same whether the text is a whole document or a node's range inside it.
    std::size_t k = at;
    while (k > 0 && s_[k - 1] == '\\') --k;
    return ((at - k) & 1u) != 0;
}

std::size_t Scanner::stringEnd(std::size_t open) const {
    std::size_t j = open + 1;
    for (;;) {
        j = findEither(s_, j, n_, '"', '\0');
        if (j >= n_ || s_[j] == '\0') return npos;
        if (!escaped(j)) return j;
        ++j;
    }
}

std::size_t Scanner::groupEnd(std::size_t open) const {
    std::size_t known = 0;
    if (memo_ && memo_->find(open, known)) return known;
    if (groupEndByBlocks(open, known)) return known;
    return groupEndByBytes(open);
}

#if defined(__SSE2__)
namespace {

// Bit i set where block[i] == c.
inline std::uint64_t maskOf(const __m128i chunk[4], char c) {
    const __m128i v = _mm_set1_epi8(c);
    const auto bits = [&](int k) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk[k], v))));
    };
    return bits(0) | (bits(1) << 16) | (bits(2) << 32) | (bits(3) << 48);
}

// Characters preceded by an odd run of backslashes, carrying an unfinished run into the next block.
inline std::uint64_t escapedBits(std::uint64_t backslash, std::uint64_t& carry) {
    constexpr std::uint64_t even = 0x5555555555555555ull;
    backslash &= ~carry;
    const std::uint64_t follows = (backslash << 1) | carry;
    const std::uint64_t oddStarts = backslash & ~even & ~follows;
    std::uint64_t sum = 0;
    carry = __builtin_add_overflow(oddStarts, backslash, &sum) ? 1 : 0;
    const std::uint64_t invert = sum << 1;
    return (even ^ invert) & follows;
}

// Bit i set when an odd number of bits at or below i are set.
inline std::uint64_t prefixXor(std::uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// The state of a block scan between blocks.
struct BlockScan {
    std::size_t depth = 1;
    std::uint64_t escapeCarry = 0;
    std::uint64_t inString = 0;  // all ones while a string runs past the block's end
};

enum class BlockStep { next, decided, bytes };

// One block, given its masks (bit i for byte i): backslashes, quotes, and the bytes that open or close the
// group or are NUL. `prefix` is prefixXor or a faster equivalent.
template <class PrefixXor>
inline BlockStep stepBlock(BlockScan& st, std::uint64_t backslash, std::uint64_t quotes, std::uint64_t special,
                           const __m128i* chunk, const char* p, char kind, std::size_t base, std::uint64_t valid,
                           std::size_t& close, PrefixXor prefix) {
    backslash &= valid;
    const std::uint64_t escaped = escapedBits(backslash, st.escapeCarry);
    quotes &= valid & ~escaped;
    const std::uint64_t inside = prefix(quotes) ^ st.inString;
    st.inString = static_cast<std::uint64_t>(static_cast<std::int64_t>(inside) >> 63);
    // Outside strings a backslash changes how quotes and brackets read: leave that to the bytes.
    if (backslash & ~inside) return BlockStep::bytes;
    special &= valid;
    if (!special) return BlockStep::next;
    // Rare: a bracket or a NUL in this block. Sort them out one by one.
    std::uint64_t events = special & ~inside;
    std::uint64_t nul = 0;
    for (std::uint64_t m = special; m; m &= m - 1) {
        const int bit = __builtin_ctzll(m);
        if (p[bit] == '\0') nul |= 1ull << bit;
    }
    (void)chunk;
    events &= ~nul;
    while (events) {
        const int bit = __builtin_ctzll(events);
        if (nul & ((1ull << bit) - 1)) {
            close = npos;
            return BlockStep::decided;
        }
        if (p[bit] == kind) {
            if (++st.depth >= kMemoDepth) return BlockStep::bytes;
        } else if (--st.depth == 0) {
            close = base + static_cast<std::size_t>(bit);
            return BlockStep::decided;
        }
        events &= events - 1;
    }
    if (nul) {
        close = npos;
        return BlockStep::decided;
    }
    return BlockStep::next;
}

// Copies a short last block into a buffer padded with spaces, which mean nothing to the scan.
inline const char* blockAt(const char* s, std::size_t n, std::size_t base, char (&tail)[64], std::uint64_t& valid) {
    const std::size_t avail = n - base;
    if (avail >= 64) {
        valid = ~0ull;
        return s + base;
    }
    std::memset(tail, ' ', sizeof tail);
    std::memcpy(tail, s + base, avail);
    valid = (1ull << avail) - 1;
    return tail;
}

bool groupEndSSE2(const char* s, std::size_t n, std::size_t open, std::size_t& close) {
    const char kind = s[open];
    const char closer = kind == '[' ? ']' : '}';
    BlockScan st;
    for (std::size_t base = open + 1; base < n; base += 64) {
        alignas(16) char tail[64];
        std::uint64_t valid = 0;
        const char* p = blockAt(s, n, base, tail, valid);
        const __m128i chunk[4] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48))};
        const __m128i vk = _mm_set1_epi8(kind);
        const __m128i vc = _mm_set1_epi8(closer);
        const __m128i vz = _mm_setzero_si128();
        std::uint64_t special = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk[k], vk), _mm_cmpeq_epi8(chunk[k], vc)),
                                             _mm_cmpeq_epi8(chunk[k], vz));
            special |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(hit))) << (16 * k);
        }
        switch (stepBlock(st, maskOf(chunk, '\\'), maskOf(chunk, '"'), special, chunk, p, kind, base, valid, close,
                          prefixXor)) {
            case BlockStep::next: break;
            case BlockStep::decided: return true;
            case BlockStep::bytes: return false;
        }
    }
    close = npos;  // the text ended inside the group
    return true;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define GLIM_JSON_AVX2 1
#include <immintrin.h>

__attribute__((target("pclmul"))) inline std::uint64_t prefixXorClmul(std::uint64_t x) {
    const __m128i all = _mm_set1_epi8(static_cast<char>(0xFF));
    return static_cast<std::uint64_t>(
        _mm_cvtsi128_si64(_mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<long long>(x)), all, 0)));
}

__attribute__((target("avx2"))) inline std::uint64_t mask256(__m256i lo, __m256i hi, __m256i v) {
    const auto a = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(lo, v)));
    const auto b = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(hi, v)));
    return a | (static_cast<std::uint64_t>(b) << 32);
}

__attribute__((target("avx2,pclmul"))) bool groupEndAVX2(const char* s, std::size_t n, std::size_t open,
                                                          std::size_t& close) {
    const char kind = s[open];
    const char closer = kind == '[' ? ']' : '}';
    const __m256i vb = _mm256_set1_epi8('\\');
    const __m256i vq = _mm256_set1_epi8('"');
    const __m256i vk = _mm256_set1_epi8(kind);
    const __m256i vc = _mm256_set1_epi8(closer);
    const __m256i vz = _mm256_setzero_si256();
    BlockScan st;
    for (std::size_t base = open + 1; base < n; base += 64) {
        alignas(32) char tail[64];
        std::uint64_t valid = 0;
        const char* p = blockAt(s, n, base, tail, valid);
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        const auto specialOf = [&](__m256i x) __attribute__((target("avx2"))) {
            return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(
                _mm256_or_si256(_mm256_cmpeq_epi8(x, vk), _mm256_cmpeq_epi8(x, vc)), _mm256_cmpeq_epi8(x, vz))));
        };
        const std::uint64_t special = specialOf(lo) | (static_cast<std::uint64_t>(specialOf(hi)) << 32);
        switch (stepBlock(st, mask256(lo, hi, vb), mask256(lo, hi, vq), special, nullptr, p, kind, base, valid, close,
                          prefixXorClmul)) {
            case BlockStep::next: break;
            case BlockStep::decided: return true;
            case BlockStep::bytes: return false;
        }
    }
    close = npos;
    return true;
}

const bool kHasAVX2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul");
#endif

}  // namespace

bool Scanner::groupEndByBlocks(std::size_t open, std::size_t& close) const {
#if defined(GLIM_JSON_AVX2)
    if (kHasAVX2) return groupEndAVX2(s_, n_, open, close);
#endif
    return groupEndSSE2(s_, n_, open, close);
}
#else
bool Scanner::groupEndByBlocks(std::size_t, std::size_t&) const { return false; }
#endif

std::size_t Scanner::groupEndByBytes(std::size_t open) const {
    std::size_t known = 0;
    const char kind = s_[open];
    const char closer = kind == '[' ? ']' : '}';
    std::size_t depth = 1;
    std::vector<std::size_t> deep;  // opens at depth >= kMemoDepth still waiting for their end
    std::size_t i = open + 1;
    for (;;) {
        i = findAny4(s_, i, n_, '"', kind, closer, '\0');
        if (i >= n_ || s_[i] == '\0') break;
        const char c = s_[i];
        if (c == '"') {
            const std::size_t j = stringEnd(i);
            if (j == npos) break;
            i = j + 1;
            continue;
        }
        if (escaped(i)) {
            ++i;
            continue;
        }
        if (c == kind) {
            if (memo_ && memo_->find(i, known)) {
                if (known == npos) break;
                i = known + 1;
                continue;
            }
            ++depth;
            if (memo_ && depth >= kMemoDepth) deep.push_back(i);
            ++i;
            continue;
        }
        if (memo_ && depth >= kMemoDepth && !deep.empty()) {
            memo_->put(deep.back(), i);
            deep.pop_back();
        }
        if (--depth == 0) return i;
        ++i;
    }
    // No end: every group still open here has none either (they meet the same NUL or end of text).
    if (memo_)
        for (std::size_t p : deep) memo_->put(p, npos);
    return npos;
}

std::size_t Scanner::find(std::size_t pos, std::size_t limit, char target) const {
    if (limit > n_) limit = n_;
    std::size_t i = pos;
    while (i < limit) {
        const char c = s_[i];
        if (c == target) return i;
        switch (c) {
            case '"': {
                const std::size_t j = stringEnd(i);
                if (j == npos || j >= limit) return npos;
                i = j + 1;
                break;
            }
            case '[':
            case '{': {
                const std::size_t j = groupEnd(i);
                if (j == npos || j >= limit) return npos;
                i = j + 1;
                break;
            }
            case ']':
            case '}':
                return npos;
            default:
                ++i;
        }
    }
    return npos;
}

// ---- Source ---------------------------------------------------------------------------------------

Source* Source::make(std::string_view text) { return new Source(text); }

}  // namespace json_detail
