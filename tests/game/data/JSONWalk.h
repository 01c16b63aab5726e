// Test support: a walk that reaches every node of a JSONNode tree and reads it, without recursion (the
// corpus has 100,000-deep documents). Shared by the corpus test and the fuzz target.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "game/data/JSONNode.h"

struct JSONWalkResult {
    std::size_t nodes = 0;
    std::size_t maxDepth = 0;
    // Every number reads as plain digits, signs, points and exponents. Numbers are kept as written and
    // their text is not unescaped, so only such documents are expected to write back the same way twice.
    bool plainNumbers = true;
};

// Fetches every node, reads its kind, name and value, and converts the values of the first `conversions`
// scalars to numbers and flags (stream conversions are slow enough to matter to the fuzz target).
inline JSONWalkResult walkJSON(JSONNode* root, std::size_t conversions = static_cast<std::size_t>(-1)) {
    JSONWalkResult r;
    std::vector<std::pair<JSONNode*, std::size_t>> stack{{root, 0}};
    while (!stack.empty()) {
        auto [n, depth] = stack.back();
        stack.pop_back();
        ++r.nodes;
        if (depth > r.maxDepth) r.maxDepth = depth;
        const JSONNode::_JSONType t = n->getType();
        (void)n->getName();
        if (t == JSONNode::JSON_NUMBER)
            for (char c : n->as_string())
                if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
                    r.plainNumbers = false;
        if (t != JSONNode::JSON_OBJECT && t != JSONNode::JSON_ARRAY) {
            if (conversions > 0) {
                --conversions;
                (void)n->as_bool();
                (void)n->as_int();
                (void)n->as_longlong();
                (void)n->as_double();
            }
            continue;
        }
        const std::size_t count = n->size();
        for (std::size_t i = count; i-- > 0;) stack.emplace_back(n->objectAt(static_cast<unsigned>(i), false), depth + 1);
    }
    return r;
}
