// The scanner under JSONNode: string and group skipping, the top-level separator search, remembered
// group ends. It is the hot path of every first lookup, so long texts are read 64 bytes at a time (with
// AVX2 where the processor has it); the byte-by-byte scan stays as the reference and the fallback.
#include "game/data/JSONScan.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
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

// ---- block scanning -------------------------------------------------------------------------------
//
// Long texts are classified 64 bytes at a time: bit masks of backslashes, quotes and the few bytes that
// matter to the scan at hand, from which the bytes inside strings follow by a running XOR of the quotes
// that are not escaped. That is exact as long as no backslash stands outside a string (a backslash there
// changes whether the next quote opens a string); such text goes to the byte-by-byte scan instead.

namespace {

// What a block scan carries from one block to the next.
struct BlockState {
    std::uint64_t escapeCarry = 0;  // the block starts with an escaped byte
    std::uint64_t inString = 0;     // all ones while a string runs past the block's end
};

// One block of 64 bytes, classified (bit i for byte i).
struct BlockInfo {
    std::uint64_t inside;   // bytes inside strings (an opening quote counts as inside)
    std::uint64_t special;  // bytes of the scan's set, inside strings or not
    bool backslashOutside;  // a backslash outside strings: the classification is not exact past it
};

// Characters preceded by an odd run of backslashes, carrying an unfinished run into the next block.
inline std::uint64_t escapedBits(std::uint64_t backslash, std::uint64_t& carry) {
    if ((backslash | carry) == 0) return 0;  // most blocks of text hold no backslash at all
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

// `quoteParity`: the running XOR of the block's unescaped quotes (bit i: an odd number of them at or before i).
inline BlockInfo finish(std::uint64_t backslash, std::uint64_t special, std::uint64_t valid, BlockState& st,
                        std::uint64_t quoteParity) {
    const std::uint64_t inside = quoteParity ^ st.inString;
    st.inString = static_cast<std::uint64_t>(static_cast<std::int64_t>(inside) >> 63);
    return BlockInfo{inside, special & valid, (backslash & ~inside) != 0};
}

// Classifiers: the masks of one block, baseline (SSE2 or plain bytes) or with AVX2 and carry-less multiply.
struct PortableBlocks {
    template <char... Set>
    static BlockInfo classify(const char* p, std::uint64_t valid, BlockState& st) {
        std::uint64_t backslash = 0, quote = 0, special = 0;
#if defined(__SSE2__)
        for (int k = 0; k < 4; ++k) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            __m128i hit = _mm_setzero_si128();
            for (char c : {Set...}) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(x, _mm_set1_epi8(c)));
            const auto bits = [](__m128i v) {
                return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(v)));
            };
            backslash |= bits(_mm_cmpeq_epi8(x, _mm_set1_epi8('\\'))) << (16 * k);
            quote |= bits(_mm_cmpeq_epi8(x, _mm_set1_epi8('"'))) << (16 * k);
            special |= bits(hit) << (16 * k);
        }
#else
        for (int i = 0; i < 64; ++i) {
            const std::uint64_t bit = 1ull << i;
            if (p[i] == '\\') backslash |= bit;
            if (p[i] == '"') quote |= bit;
            for (char c : {Set...})
                if (p[i] == c) special |= bit;
        }
#endif
        backslash &= valid;
        const std::uint64_t escaped = escapedBits(backslash, st.escapeCarry);
        return finish(backslash, special, valid, st, prefixXor(quote & valid & ~escaped));
    }
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define GLIM_JSON_AVX2 1
#define GLIM_AVX2 __attribute__((target("avx2,pclmul")))

struct AVX2Blocks {
    GLIM_AVX2 static std::uint64_t bits(__m256i lo, __m256i hi) {
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(lo)) |
               (static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(hi))) << 32);
    }
    template <char... Set>
    GLIM_AVX2 static BlockInfo classify(const char* p, std::uint64_t valid, BlockState& st) {
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        __m256i hitLo = _mm256_setzero_si256();
        __m256i hitHi = _mm256_setzero_si256();
        for (char c : {Set...}) {
            const __m256i v = _mm256_set1_epi8(c);
            hitLo = _mm256_or_si256(hitLo, _mm256_cmpeq_epi8(lo, v));
            hitHi = _mm256_or_si256(hitHi, _mm256_cmpeq_epi8(hi, v));
        }
        const __m256i vb = _mm256_set1_epi8('\\');
        const __m256i vq = _mm256_set1_epi8('"');
        const std::uint64_t backslash = bits(_mm256_cmpeq_epi8(lo, vb), _mm256_cmpeq_epi8(hi, vb)) & valid;
        const std::uint64_t quote = bits(_mm256_cmpeq_epi8(lo, vq), _mm256_cmpeq_epi8(hi, vq));
        const std::uint64_t escaped = escapedBits(backslash, st.escapeCarry);
        const __m128i q = _mm_set_epi64x(0, static_cast<long long>(quote & valid & ~escaped));
        const auto inQuotes = static_cast<std::uint64_t>(
            _mm_cvtsi128_si64(_mm_clmulepi64_si128(q, _mm_set1_epi8(static_cast<char>(0xFF)), 0)));
        return finish(backslash, bits(hitLo, hitHi), valid, st, inQuotes);
    }
};

bool detectAVX2() {
    __builtin_cpu_init();  // may run before the runtime's own detection
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul");
}
const bool kHasAVX2 = detectAVX2();
bool g_useAVX2 = kHasAVX2;
#endif

// Reads [from, limit) of a text of n bytes block by block, starting outside any string.
template <class Blocks, char... Set>
class BlockReader {
public:
    BlockReader(const char* s, std::size_t n, std::size_t limit, std::size_t from)
        : s_(s), n_(n), limit_(limit), next_(from) {}

    // Classifies the next block; false at the limit.
    bool next() {
        if (next_ >= limit_) return false;
        base = next_;
        next_ += 64;
        p = s_ + base;
        if (base + 64 > n_) {  // the last bytes of the text: pad with spaces, which mean nothing here
            std::memset(tail_, ' ', sizeof tail_);
            std::memcpy(tail_, p, n_ - base);
            p = tail_;
        }
        const std::size_t avail = limit_ - base;
        info = Blocks::template classify<Set...>(p, avail >= 64 ? ~0ull : (1ull << avail) - 1, state_);
        return true;
    }

    // Continues at `from`, a position outside any string that does not follow a backslash.
    void restart(std::size_t from) {
        next_ = from;
        state_ = BlockState();
    }

    std::size_t base = 0;
    const char* p = nullptr;  // the block's bytes
    BlockInfo info{0, 0, false};

private:
    const char* s_;
    std::size_t n_;
    std::size_t limit_;
    std::size_t next_;
    BlockState state_;
    alignas(32) char tail_[64];
};

// Where the group opened at `open` closes (npos: never); false when the byte scan must decide.
template <class Blocks, char Kind, char Closer>
inline bool groupEndLoop(const char* s, std::size_t n, std::size_t open, std::size_t& close) {
    BlockReader<Blocks, Kind, Closer, '\0'> r(s, n, n, open + 1);
    std::size_t depth = 1;
    while (r.next()) {
        if (r.info.backslashOutside) return false;
        for (std::uint64_t m = r.info.special; m; m &= m - 1) {
            const int bit = __builtin_ctzll(m);
            const char c = r.p[bit];
            if (c == '\0') {  // in a string or not, a NUL ends the group's scan
                close = npos;
                return true;
            }
            if ((r.info.inside >> bit) & 1u) continue;
            if (c == Kind) {
                if (++depth >= kMemoDepth) return false;  // deep: the byte scan remembers group ends
            } else if (--depth == 0) {
                close = r.base + static_cast<std::size_t>(bit);
                return true;
            }
        }
    }
    close = npos;  // the text ended inside the group
    return true;
}

template <class Blocks>
inline bool groupEndBlocks(const char* s, std::size_t n, std::size_t open, std::size_t& close) {
    return s[open] == '[' ? groupEndLoop<Blocks, '[', ']'>(s, n, open, close)
                          : groupEndLoop<Blocks, '{', '}'>(s, n, open, close);
}

template <class Blocks>
inline bool separatorsLoop(const Scanner& scan, const char* s, std::size_t n, std::size_t from, std::size_t limit,
                           std::vector<std::size_t>& out) {
    BlockReader<Blocks, ':', ',', '[', '{', ']', '}', '\0'> r(s, n, limit, from);
    while (r.next()) {
        if (r.info.backslashOutside) return false;
        bool jumped = false;
        for (std::uint64_t m = r.info.special; m && !jumped; m &= m - 1) {
            const int bit = __builtin_ctzll(m);
            const std::size_t pos = r.base + static_cast<std::size_t>(bit);
            const char c = r.p[bit];
            if ((r.info.inside >> bit) & 1u) {
                if (c == '\0') return true;  // a NUL inside a string: nothing is found past it
                continue;
            }
            switch (c) {
                case ':':
                case ',':
                    out.push_back(pos);
                    break;
                case '[':
                case '{': {
                    const std::size_t close = scan.groupEnd(pos);
                    if (close == npos || close >= limit) return true;
                    r.restart(close + 1);
                    jumped = true;
                    break;
                }
                case ']':
                case '}':
                    return true;
                default:  // a NUL outside strings is passed over
                    break;
            }
        }
    }
    return true;
}

#if defined(GLIM_JSON_AVX2)
// Flattened so that the loops and the AVX2 classifier compile into one function.
GLIM_AVX2 __attribute__((flatten)) bool groupEndAVX2(const char* s, std::size_t n, std::size_t open,
                                                     std::size_t& close) {
    return groupEndBlocks<AVX2Blocks>(s, n, open, close);
}
GLIM_AVX2 __attribute__((flatten)) bool separatorsAVX2(const Scanner& scan, const char* s, std::size_t n,
                                                       std::size_t from, std::size_t limit,
                                                       std::vector<std::size_t>& out) {
    return separatorsLoop<AVX2Blocks>(scan, s, n, from, limit, out);
}
#endif

}  // namespace

bool useWideBlocks(bool wide) {
#if defined(GLIM_JSON_AVX2)
    g_useAVX2 = wide && kHasAVX2;
    return g_useAVX2;
#else
    (void)wide;
    return false;
#endif
}

bool Scanner::groupEndByBlocks(std::size_t open, std::size_t& close) const {
#if defined(GLIM_JSON_AVX2)
    if (g_useAVX2) return groupEndAVX2(s_, n_, open, close);
#endif
    return groupEndBlocks<PortableBlocks>(s_, n_, open, close);
}

bool Scanner::separators(std::size_t from, std::size_t limit, std::vector<std::size_t>& out) const {
    out.clear();
    if (limit > n_) limit = n_;
#if defined(GLIM_JSON_AVX2)
    if (g_useAVX2) return separatorsAVX2(*this, s_, n_, from, limit, out);
#endif
    return separatorsLoop<PortableBlocks>(*this, s_, n_, from, limit, out);
}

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

void listMembers(const Scanner& scan, const char* s, std::size_t b, std::size_t e, std::vector<MemberSpan>& out) {
    out.clear();
    SeparatorFinder seps(scan, s, b + 1, e);
    std::size_t keyStart = b + 1;
    for (;;) {
        const std::size_t colon = seps.find(keyStart, ':');
        if (colon == npos) break;
        const std::size_t comma = seps.find(colon + 1, ',');
        MemberSpan m;
        m.valueBegin = colon + 1;
        m.valueEnd = comma != npos ? comma : e - 1;  // the last byte is taken as the "}"
        if (m.valueEnd < m.valueBegin) m.valueEnd = m.valueBegin;
        std::size_t kb = keyStart;
        std::size_t ke = colon;
        trimRange(s, kb, ke);
        // The delimiters are dropped whatever they are; a key too short to have two reads as empty.
        if (ke - kb >= 2) {
            m.keyBegin = kb + 1;
            m.keyEnd = ke - 1;
        }
        out.push_back(m);
        if (comma == npos) break;
        keyStart = comma + 1;
        if (keyStart >= e) break;
    }
}

}  // namespace json_detail
