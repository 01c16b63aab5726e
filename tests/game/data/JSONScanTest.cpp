// The block scanner against the byte-by-byte scanner, on random texts made of the bytes that matter.
#include "game/data/JSONScan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using json_detail::npos;
using json_detail::Scanner;

// Texts dense in quotes, backslashes, brackets and NULs, long enough to cross several 64-byte blocks.
std::vector<std::string> randomTexts() {
    std::mt19937 rng(20240611);
    const std::string alphabet = std::string("[]{}\"\\,:ab ") + '\0';
    std::vector<std::string> texts;
    for (int t = 0; t < 3000; ++t) {
        std::string s(rng() % 300, ' ');
        // Some texts with few backslashes and no NULs, so that the block scanner does most of the work.
        const bool plain = t % 2 == 0;
        for (char& c : s) {
            c = alphabet[rng() % alphabet.size()];
            if (plain && (c == '\\' || c == '\0') && rng() % 8) c = 'a';
        }
        texts.push_back(s);
    }
    // JSON-shaped texts whose backslashes all stand inside strings, in runs of every length, so that the
    // block scanner decides alone and runs cross block boundaries.
    const char* tokens[] = {"[", "]", "{", "}", ",", ":", " "};
    for (int t = 0; t < 3000; ++t) {
        std::string s;
        while (s.size() < 400) {
            if (rng() % 3) {
                s += tokens[rng() % 7];
                continue;
            }
            s += '"';
            for (int piece = rng() % 12; piece > 0; --piece) {
                switch (rng() % 4) {
                    case 0: s += std::string(rng() % 40, 'a'); break;
                    case 1: s += std::string(rng() % 9, '\\'); break;  // any run; an odd one escapes
                    case 2: s += "\\\""; break;
                    default: s += (rng() % 50 == 0) ? std::string(1, '\0') : std::string("[{,:"); break;
                }
            }
            if (rng() % 2) s += std::string(2 * (rng() % 3), '\\');  // an even run keeps the close quote
            s += '"';
        }
        texts.push_back(s);
    }
    return texts;
}

// What repeated find() calls return, which separators() must list.
std::vector<std::size_t> findAll(const Scanner& scan, std::size_t from, std::size_t limit) {
    std::vector<std::size_t> out;
    for (std::size_t pos = from;;) {
        const std::size_t colon = scan.find(pos, limit, ':');
        const std::size_t comma = scan.find(pos, limit, ',');
        const std::size_t next = std::min(colon, comma);
        if (next == npos) return out;
        out.push_back(next);
        pos = next + 1;
    }
}

TEST(JSONScan, BlocksAgreeWithBytes) {
    const std::vector<std::string> texts = randomTexts();
    for (bool wide : {true, false}) {
        const bool inUse = json_detail::useWideBlocks(wide);
        SCOPED_TRACE(inUse ? "AVX2 blocks" : "baseline blocks");
        std::size_t compared = 0;
        for (const std::string& text : texts) {
            const Scanner scan(text.data(), text.size(), nullptr);
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '[' || text[i] == '{') {
                    ASSERT_EQ(scan.groupEnd(i), scan.groupEndByBytes(i)) << "group at " << i << " of '" << text << "'";
                    ++compared;
                }
            }
            // Separators from every position a parse could start at: the text's start and after each
            // top-level separator.
            for (std::size_t from : {std::size_t(0), std::size_t(1), text.size() / 2}) {
                const std::size_t limit = text.size() - text.size() / 7;
                if (from > 0 && from < text.size() && text[from - 1] == '\\') continue;  // not a parse position
                std::vector<std::size_t> listed;
                if (scan.separators(from, limit, listed)) {
                    EXPECT_EQ(listed, findAll(scan, from, limit)) << "from " << from << " of '" << text << "'";
                }
            }
        }
        EXPECT_GT(compared, 10000u);
    }
    json_detail::useWideBlocks(true);
}

}  // namespace
