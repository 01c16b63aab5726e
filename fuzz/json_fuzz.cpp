// libFuzzer target for the data foundation: any bytes go through parse, a walk that reads every node,
// str and a second parse. Crashes, sanitizer reports and broken invariants all stop the run.
//
// Invariants checked besides "no fault":
//  - str() of a node nobody accessed gives back its stored text, trimmed;
//  - an object or array written by str() is a valid root and, when its numbers are plain, reads back to
//    the same text (numbers keep their text as written, so odd ones are written escaped and change);
//  - the 64-byte block scanner (both classifiers) agrees with the byte-by-byte scanner.
// The same bytes also go through the display-character functions of SUtils.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "JSONWalk.h"
#include "engine/base/Object.h"
#include "game/data/JSONNode.h"
#include "game/data/JSONScan.h"
#include "game/data/SUtils.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void checkDocument(std::string_view text) {
    eng::ReleasePool pool;
    (void)JSONNode::isValidRoot(text);
    if (!text.empty()) {
        // Stored trimmed (unless all blank) and written back unchanged while nobody looked inside.
        const auto trim = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\0'; };
        std::size_t b = 0;
        std::size_t e = text.size();
        while (e > b && trim(text[e - 1])) --e;
        if (e > b)
            while (trim(text[b])) ++b;
        const std::string_view expected = e > b ? text.substr(b, e - b) : text;
        if (JSONNode::parse(text)->str() != expected) fail("stored text is not kept byte for byte");
    }

    JSONNode* doc = JSONNode::parse(text);
    const JSONWalkResult first = walkJSON(doc, 32);
    const std::string written = doc->str();
    const JSONNode::_JSONType root = doc->getType();

    JSONNode* again = JSONNode::parse(written);
    (void)walkJSON(again, 0);
    const std::string rewritten = again->str();
    if ((root == JSONNode::JSON_OBJECT || root == JSONNode::JSON_ARRAY) && first.plainNumbers) {
        if (!JSONNode::isValidRoot(written)) fail("written document is not a valid root");
        if (rewritten != written) fail("written document does not read back to itself");
    }
    // Lookups and copies on whatever came out.
    (void)doc->objectForPath("a/@0/b", true);
    (void)doc->allKeys()->str();
    (void)doc->copy(true)->str();
}

// The block scanner must agree with the byte scanner everywhere (small inputs: this is quadratic).
void checkScanner(const std::string& text) {
    if (text.size() > 1024) return;
    const json_detail::Scanner scan(text.data(), text.size(), nullptr);
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '[' || text[i] == '{') && scan.groupEnd(i) != scan.groupEndByBytes(i))
            fail("block and byte scans disagree on a group's end");
    std::vector<std::size_t> listed;
    if (scan.separators(0, text.size(), listed)) {
        std::size_t at = 0;
        for (std::size_t pos = 0;;) {
            const std::size_t next = std::min(scan.find(pos, text.size(), ':'), scan.find(pos, text.size(), ','));
            if (next == json_detail::npos) break;
            if (at >= listed.size() || listed[at++] != next) fail("separators differ from find");
            pos = next + 1;
        }
        if (at != listed.size()) fail("separators lists more than find finds");
    }
}

void checkDisplayText(const std::string& text) {
    const std::size_t length = SUtils::lengthOf(text, true);
    (void)SUtils::lengthOf(text, false);
    std::size_t p = 0;
    for (std::size_t steps = 0; p < text.size(); ++steps) {
        const std::size_t q = SUtils::nextIndex(text, p);
        if (q <= p || q > text.size()) fail("nextIndex did not move forward within the text");
        p = q;
        if (steps > text.size()) fail("nextIndex looped");
    }
    const std::string cut = SUtils::substr(text, 0, length / 2 + 1, text.size() % 2 == 0);
    if (cut.size() > text.size() || text.compare(0, cut.size(), cut) != 0) fail("substr is not a prefix");
    (void)SUtils::isEmail(text);
    (void)SUtils::trim(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    json_detail::useWideBlocks(size % 2 == 0);  // both block classifiers, where AVX2 exists
    checkScanner(text);
    checkDocument(text);
    checkDisplayText(text);
    return 0;
}
