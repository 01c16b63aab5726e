// The JSONNode writer: compact text without white space, used for every save. Walks the tree with its own
// stack so that nesting depth costs heap, not call stack.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/data/JSONNode.h"

namespace {

constexpr std::size_t kMaxGuess = 1 << 20;

// Whether any of the eight bytes is a double quote, a backslash or NUL (the classic zero-byte test on
// the word and on its copies xor-ed with each of the other two).
inline bool needsEscape(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const auto zero = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
    return (zero(w) | zero(w ^ (ones * '"')) | zero(w ^ (ones * '\\'))) != 0;
}

// A backslash before each double quote and backslash; a NUL byte as \0 (the reader resolves it back).
// Most values need none: they are checked eight bytes at a time and copied whole.
void appendEscaped(std::string& out, std::string_view v) {
    std::size_t i = 0;
    for (; i + 8 <= v.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, v.data() + i, 8);
        if (needsEscape(w)) break;
    }
    if (i + 8 > v.size()) {
        // The last few bytes, padded with letters that need no escape.
        std::uint64_t w = 0x6161616161616161ull;
        std::memcpy(&w, v.data() + i, v.size() - i);
        if (!needsEscape(w)) {
            out.append(v.data(), v.size());
            return;
        }
    }
    std::size_t from = 0;
    for (; i < v.size(); ++i) {
        const char c = v[i];
        if (c != '"' && c != '\\' && c != '\0') continue;
        out.append(v.data() + from, i - from);
        out.push_back('\\');
        out.push_back(c == '\0' ? '0' : c);
        from = i + 1;
    }
    out.append(v.data() + from, v.size() - from);
}

void appendKey(std::string& out, const std::string& name) {
    out.push_back('"');
    appendEscaped(out, name);
    out.append("\":", 2);
}

}  // namespace

std::string JSONNode::str() {
    // A node that a parent's lookup examined counts as parsed: it is written in its parsed form.
    if (parseDue_) fetch();
    return to_string(type == JSON_ARRAY ? JSON_ARRAY : JSON_OBJECT, true);
}

std::string JSONNode::to_string(_JSONType parentType, bool root) {
    // Saves are written again and again at about the same size: the last write's size is the first
    // guess, so the text is allocated once and never moved while it grows. A guess far too large (a small
    // write after a big one) is given back before the text is handed out.
    thread_local std::size_t lastSize = 0;
    std::string out;
    out.reserve(std::min(lastSize + lastSize / 16 + 64, kMaxGuess));
    struct Frame {
        JSONNode* node;
        std::size_t next;
        bool wrote;
    };
    std::vector<Frame> stack;

    // Writes one node; a container is opened and left on the stack for its children. True when opened.
    auto emit = [&](JSONNode* n, bool inObject, bool isRoot) {
        if (n->parseDue_) n->fetch();
        switch (n->type) {
            case JSON_UNPARSED: {
                if (inObject && !isRoot) appendKey(out, n->name);
                const std::string_view raw = n->rawText.view();
                out.append(raw.data(), raw.size());
                return false;
            }
            case JSON_NULL:
                if (inObject) appendKey(out, n->name);
                out.append("null", 4);
                return false;
            case JSON_OBJECT:
                if (inObject && !isRoot) appendKey(out, n->name);
                out.push_back('{');
                stack.push_back({n, 0, false});
                return true;
            case JSON_ARRAY:
                if (inObject) appendKey(out, n->name);
                out.push_back('[');
                stack.push_back({n, 0, false});
                return true;
            case JSON_NUMBER:
                if (inObject) appendKey(out, n->name);
                appendEscaped(out, n->valueText);
                return false;
            case JSON_BOOL:
                if (inObject) appendKey(out, n->name);
                out.append(n->valueText);
                return false;
            case JSON_STRING:
                if (inObject) appendKey(out, n->name);
                out.push_back('"');
                appendEscaped(out, n->valueText);
                out.push_back('"');
                return false;
        }
        return false;  // a kind set by hand outside the enumeration writes nothing
    };

    emit(this, parentType == JSON_OBJECT, root);
    while (!stack.empty()) {
        const std::size_t top = stack.size() - 1;
        JSONNode* n = stack[top].node;
        if (n->children && stack[top].next < n->children->size()) {
            JSONNode* child = n->children->at(stack[top].next++);
            const std::size_t mark = out.size();
            if (stack[top].wrote) out.push_back(',');
            const std::size_t body = out.size();
            const bool opened = emit(child, n->type == JSON_OBJECT, false);
            if (!opened && out.size() == body)
                out.resize(mark);  // a child whose text is empty is left out with its comma
            else
                stack[top].wrote = true;
        } else {
            out.push_back(n->type == JSON_OBJECT ? '}' : ']');
            stack.pop_back();
        }
    }
    lastSize = out.size();
    if (out.size() < out.capacity() / 2) out.shrink_to_fit();
    return out;
}
