// SourceText: byte offsets to lines and columns, JSON pointers to byte offsets, comment blanking.
#include "tools/lib/SourceText.h"

#include <set>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

namespace {

// The UTF-8 byte-order mark is skipped when indexing and when counting columns, but it stays in
// the text, so offsets keep matching the author's file.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Exactly the four whitespace characters of JSON; std::isspace would also take form feeds and
// depend on the locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string Diagnostic::toString() const {
    return file + ":" + std::to_string(place.line) + ":" + std::to_string(place.column) + ": " + message;
}

// Overwrites bytes in a copy of equal length, so no offset moves. The inString flag keeps a value
// such as "a//b" whole, because slashes only start a comment while it is false.
std::string blankLineComments(std::string_view text) {
    std::string out(text);
    bool inString = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        char c = out[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character can be a quote
            } else if (c == '"' || c == '\n') {
                inString = false;  // a line break ends a broken string; the parser reports it
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n' && out[i] != '\r') out[i++] = ' ';
            // The blanking loop stops on the line break or at the end; stepping back lets the
            // outer ++i land there instead of skipping one byte.
            --i;
        }
    }
    return out;
}

TextPlace placeOfOffset(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    TextPlace place;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++place.line;
            lineStart = i + 1;
        }
    }
    std::size_t column = 1;
    std::size_t from = lineStart;
    // Only the first line can hold the mark. The min covers an offset inside the mark itself:
    // counting then starts at the offset and gives column 1.
    if (lineStart == 0 && text.substr(0, kBom.size()) == kBom) from = std::min(offset, kBom.size());
    for (std::size_t i = from; i < offset; ++i) {
        // UTF-8 continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    }
    place.column = column;
    return place;
}

// Escapes in a single pass over the token, so the "~" of an inserted "~1" is not escaped again:
// "a/b~c" is appended as "/a~1b~0c".
std::string pointerJoin(const std::string& pointer, std::string_view token) {
    std::string out = pointer;
    out += '/';
    for (char c : token) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string pointerJoin(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

// Walks the text once as a small state machine and records an offset for every pointer. It leans
// on the JSON library having accepted the text, so it does not validate scalars or match bracket
// kinds. An empty result with `problem` untouched means the text was malformed.
std::optional<SourceText> SourceText::index(std::string text, Problem* problem) {
    SourceText src;
    src.text_ = std::move(text);
    const std::string& t = src.text_;
    std::size_t pos = t.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
    auto skipSpace = [&] {
        while (pos < t.size() && isSpace(t[pos])) ++pos;
    };
    // Skips a string starting at its opening quote; false when the text ends first.
    auto skipString = [&] {
        for (++pos; pos < t.size(); ++pos) {
            if (t[pos] == '\\') ++pos;
            else if (t[pos] == '"') { ++pos; return true; }
        }
        return false;
    };

    // One open object or array. `next` numbers the elements of an array, while `keys` holds the
    // decoded member names of an object to detect repeats.
    struct Frame {
        std::string pointer;
        bool object;
        std::size_t next = 0;
        std::set<std::string> keys;
    };
    // An explicit stack and a depth bound: a hostile file nested a hundred thousand deep must not exhaust
    // the C++ stack here or in any later walk.
    std::vector<Frame> stack;
    std::string current;  // pointer of the value about to be scanned
    skipSpace();
    src.offsets_[""] = pos;

    enum class Step { Value, AfterOpen, Member, AfterValue };
    Step step = Step::Value;
    while (true) {
        // Running out of text is fine only after the outermost value has closed; this is how a
        // document without trailing whitespace reaches the successful return.
        if (pos >= t.size() && !(step == Step::AfterValue && stack.empty())) return std::nullopt;
        switch (step) {
            case Step::Value: {
                skipSpace();
                if (pos >= t.size()) return std::nullopt;
                char c = t[pos];
                if (c == '{' || c == '[') {
                    // Tested before the push, so 128 nested containers pass and the opening
                    // bracket of the 129th is the reported offset.
                    if (stack.size() >= kMaxDepth) {
                        if (problem) *problem = {pos, "nested deeper than " + std::to_string(kMaxDepth) + " levels"};
                        return std::nullopt;
                    }
                    stack.push_back(Frame{current, c == '{', 0, {}});
                    ++pos;
                    step = Step::AfterOpen;
                } else if (c == '"') {
                    if (!skipString()) return std::nullopt;
                    step = Step::AfterValue;
                } else {
                    // Numbers, true, false and null are not interpreted, only skipped up to
                    // whitespace, a comma or a closing bracket.
                    while (pos < t.size() && !isSpace(t[pos]) && t[pos] != ',' && t[pos] != ']' && t[pos] != '}')
                        ++pos;
                    step = Step::AfterValue;
                }
                break;
            }
            case Step::AfterOpen:
                skipSpace();
                // An empty container has no Member step, so it is closed here; the parent then
                // continues in AfterValue.
                if (pos < t.size() && (t[pos] == '}' || t[pos] == ']')) {
                    ++pos;
                    stack.pop_back();
                    step = Step::AfterValue;
                } else {
                    step = Step::Member;
                }
                break;
            case Step::Member: {
                Frame& top = stack.back();
                if (top.object) {
                    std::size_t keyOffset = pos;
                    if (t[pos] != '"' || !skipString()) return std::nullopt;
                    nlohmann::json key = nlohmann::json::parse(t.substr(keyOffset, pos - keyOffset), nullptr, false);
                    if (!key.is_string()) return std::nullopt;
                    const std::string& name = key.get_ref<const std::string&>();
                    if (!top.keys.insert(name).second) {
                        // The reported place is the second occurrence of the key.
                        if (problem) *problem = {keyOffset, "key \"" + name + "\" appears twice in this object"};
                        return std::nullopt;
                    }
                    current = pointerJoin(top.pointer, name);
                    src.offsets_[current] = keyOffset;
                    skipSpace();
                    if (pos >= t.size() || t[pos] != ':') return std::nullopt;
                    ++pos;
                    skipSpace();
                } else {
                    current = pointerJoin(top.pointer, top.next++);
                    // AfterOpen and the comma branch have already skipped whitespace, so `pos` is
                    // on the first byte of the element.
                    src.offsets_[current] = pos;
                }
                step = Step::Value;
                break;
            }
            case Step::AfterValue:
                if (stack.empty()) return src;
                skipSpace();
                if (pos >= t.size()) return std::nullopt;
                if (t[pos] == ',') {
                    ++pos;
                    skipSpace();
                    step = Step::Member;
                } else {
                    ++pos;  // the closing bracket of the innermost container
                    // The step stays AfterValue, because the closed container is itself a finished
                    // value in its parent; a run of closing brackets unwinds one frame per round.
                    stack.pop_back();
                }
                break;
        }
    }
}

std::size_t SourceText::offsetOf(const std::string& pointer) const {
    std::string p = pointer;
    while (true) {
        auto it = offsets_.find(p);
        if (it != offsets_.end()) return it->second;
        if (p.empty()) return 0;
        // Drops the last token and retries. With two children, "/root/children/9/name" falls back
        // through "/root/children/9" to "/root/children". A non-empty pointer must therefore begin
        // with a slash.
        p.erase(p.rfind('/'));
    }
}

}  // namespace tools
