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

inline std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

inline std::uint32_t load4(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// The text being written. Room for a node's worst case (every byte of its key and value escaped) is made
// once before the node is written, so its bytes are then stored without a check each; the buffer is
// grown by doubling and cut to the written size at the end.
class Output {
public:
    explicit Output(std::size_t guess) {
        text_.resize(std::max<std::size_t>(guess, 64));
        at_ = text_.data();
        end_ = at_ + text_.size();
    }

    void reserve(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n) grow(n);
    }
    std::size_t size() const { return static_cast<std::size_t>(at_ - text_.data()); }
    void cut(std::size_t size) { at_ = text_.data() + size; }

    // The appends below need the room reserved first.
    void put(char c) { *at_++ = c; }
    void put(const char* s, std::size_t n) {
        if (n == 0) return;  // an empty view may have no data at all, which memcpy must not be given
        std::memcpy(at_, s, n);
        at_ += n;
    }
    // A backslash before each double quote and backslash; a NUL byte as \0 (the reader resolves it back).
    // Needs 2 * n bytes of room. Most texts need no escape: they are checked and stored eight bytes at a
    // time (short ones in two overlapping halves), and only a text that holds an escape goes byte by byte.
    void putEscaped(const char* s, std::size_t n) {
        if (n == 0) return;
        std::size_t i = 0;
        if (n >= 8) {
            for (; i + 8 <= n; i += 8) {
                const std::uint64_t w = load8(s + i);
                if (needsEscape(w)) break;
                std::memcpy(at_ + i, &w, 8);
            }
            if (i + 8 > n) {
                if (i == n) {
                    at_ += n;
                    return;
                }
                const std::uint64_t w = load8(s + n - 8);  // the last eight, overlapping checked ones
                if (!needsEscape(w)) {
                    std::memcpy(at_ + n - 8, &w, 8);
                    at_ += n;
                    return;
                }
            }
        } else if (n >= 4) {
            const std::uint32_t head = load4(s), tail = load4(s + n - 4);
            if (!needsEscape(head | static_cast<std::uint64_t>(tail) << 32)) {
                std::memcpy(at_, &head, 4);
                std::memcpy(at_ + n - 4, &tail, 4);
                at_ += n;
                return;
            }
        }
        char* out = at_ + i;
        for (; i < n; ++i) {
            const char c = s[i];
            if (c == '"' || c == '\\' || c == '\0') {
                *out++ = '\\';
                *out++ = c == '\0' ? '0' : c;
            } else {
                *out++ = c;
            }
        }
        at_ = out;
    }

    // The written text. A buffer far too large (a small write after a big one) is given back.
    std::string finish() {
        text_.resize(size());
        if (text_.size() < text_.capacity() / 2) text_.shrink_to_fit();
        return std::move(text_);
    }

private:
    void grow(std::size_t n) {
        const std::size_t used = size();
        text_.resize(std::max(text_.size() * 2, used + n));
        at_ = text_.data() + used;
        end_ = text_.data() + text_.size();
    }

    std::string text_;
    char* at_ = nullptr;
    char* end_ = nullptr;
};

}  // namespace

std::string JSONNode::str() {
    // A node that a parent's lookup examined counts as parsed: it is written in its parsed form.
    if (parseDue_) fetch();
    return to_string(type == JSON_ARRAY ? JSON_ARRAY : JSON_OBJECT, true);
}

std::string JSONNode::to_string(_JSONType parentType, bool root) {
    // Saves are written again and again at about the same size: the last write's size is the first
    // guess, so the text is allocated once and never moved while it grows.
    thread_local std::size_t lastSize = 0;
    Output out(std::min(lastSize + lastSize / 16 + 64, kMaxGuess));
    struct Frame {
        JSONNode* node;
        std::size_t next;
        bool wrote;
    };
    std::vector<Frame> stack;
    stack.reserve(16);

    auto key = [&](const std::string& name) {
        out.put('"');
        out.putEscaped(name.data(), name.size());
        out.put("\":", 2);
    };
    // Writes one node; a container is opened and left on the stack for its children. True when opened.
    auto emit = [&](JSONNode* n, bool inObject, bool isRoot) {
        if (n->type == JSON_UNPARSED && n->parseDue_) n->fetch();  // fetch changes only unparsed nodes
        const std::string_view raw = n->type == JSON_UNPARSED ? n->rawText.view() : std::string_view();
        // The most this node can write: its key and value with every byte escaped, quotes, colon and a
        // bracket or "null".
        out.reserve(2 * (n->name.size() + n->valueText.size()) + raw.size() + 8);
        switch (n->type) {
            case JSON_UNPARSED:
                if (inObject && !isRoot) key(n->name);
                out.put(raw.data(), raw.size());
                return false;
            case JSON_NULL:
                if (inObject) key(n->name);
                out.put("null", 4);
                return false;
            case JSON_OBJECT:
                if (inObject && !isRoot) key(n->name);
                out.put('{');
                stack.push_back({n, 0, false});
                return true;
            case JSON_ARRAY:
                if (inObject) key(n->name);
                out.put('[');
                stack.push_back({n, 0, false});
                return true;
            case JSON_NUMBER:
                if (inObject) key(n->name);
                out.putEscaped(n->valueText.data(), n->valueText.size());
                return false;
            case JSON_BOOL:
                if (inObject) key(n->name);
                out.put(n->valueText.data(), n->valueText.size());
                return false;
            case JSON_STRING:
                if (inObject) key(n->name);
                out.put('"');
                out.putEscaped(n->valueText.data(), n->valueText.size());
                out.put('"');
                return false;
        }
        return false;  // a kind set by hand outside the enumeration writes nothing
    };

    emit(this, parentType == JSON_OBJECT, root);
    while (!stack.empty()) {
        Frame& top = stack.back();
        JSONNode* n = top.node;
        if (n->children && top.next < n->children->size()) {
            const auto& items = n->children->items_;
            JSONNode* child = items[top.next++];
            // The next sibling is fetched from memory while this one is written.
            if (top.next < items.size()) __builtin_prefetch(items[top.next]);
            const bool inObject = n->type == JSON_OBJECT;
            const std::size_t mark = out.size();
            const bool comma = top.wrote;
            if (comma) {
                out.reserve(1);
                out.put(',');
            }
            const std::size_t body = out.size();
            top.wrote = true;  // set before emit, which may grow the stack and move `top`
            if (!emit(child, inObject, false) && out.size() == body) {
                out.cut(mark);  // a child whose text is empty is left out with its comma
                stack.back().wrote = comma;
            }
        } else {
            out.reserve(1);
            out.put(n->type == JSON_OBJECT ? '}' : ']');
            stack.pop_back();
        }
    }
    std::string text = out.finish();
    lastSize = text.size();
    return text;
}
