// SourceText: a JSON text as the content tools see it, with everything needed to point at a place in it.
//
// Authors read errors as FILE:LINE:COLUMN, while the JSON library and our own checks think in byte offsets
// and JSON pointers. This class holds the text once and answers both: where a byte offset sits (1-based
// line and column, columns counted in characters), and at which byte a value named by a JSON pointer is
// written (the key of an object member, or the first byte of an array element).
//
// Contract:
//  - Build it with `SourceText::index` from text the JSON library has already accepted (after comments
//    were blanked); positions are only indexed for well-formed text.
//  - `blankLineComments` replaces every `//` comment outside strings with spaces, keeping line breaks and
//    byte offsets, so every position reported afterwards is still a position in the author's file.
//  - Nothing here throws.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};

// A problem found in a file, already placed: prints as "FILE:LINE:COLUMN: message".
struct Diagnostic {
    std::string file;
    TextPlace place;
    std::string message;

    std::string toString() const;
};

// Replaces `//` comments outside strings by spaces (up to, not including, the line break).
std::string blankLineComments(std::string_view text);

// Place of a byte offset in `text` (a UTF-8 byte-order mark at the start does not count as a column).
TextPlace placeOfOffset(std::string_view text, std::size_t offset);

class SourceText {
public:
    // Why indexing refused a text, and where.
    struct Problem {
        std::size_t offset = 0;
        std::string message;
    };

    // Deepest nesting of objects and arrays accepted; real scenes stay far below, and a bound keeps
    // every later recursive walk safe.
    static constexpr std::size_t kMaxDepth = 128;

    // Indexes the positions of every member and element of a well-formed JSON text. Returns nothing and
    // fills `problem` when an object holds the same key twice (the JSON library would silently keep one
    // of them) or the nesting is deeper than kMaxDepth.
    static std::optional<SourceText> index(std::string text, Problem* problem);

    const std::string& text() const { return text_; }

    // Byte offset of the value at `pointer` ("" is the document, "/root/children/0/name" a member):
    // the opening quote of its key for object members, the first byte of the value otherwise. A pointer
    // that does not exist maps to its nearest existing ancestor.
    std::size_t offsetOf(const std::string& pointer) const;
    TextPlace placeOf(const std::string& pointer) const { return placeOfOffset(text_, offsetOf(pointer)); }

private:
    std::string text_;
    std::map<std::string, std::size_t> offsets_;
};

// Appends one reference token to a JSON pointer, escaping "~" and "/".
std::string pointerJoin(const std::string& pointer, std::string_view token);
std::string pointerJoin(const std::string& pointer, std::size_t index);

}  // namespace tools
