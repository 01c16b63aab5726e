// The forgiving scanner under JSONNode: shared source buffers and the search for the next separator that
// lies outside strings and nested groups. Internal to game/data (JSONNode, its tests and its fuzz target).
//
// Why a shared buffer: a node cut from a document keeps a range of the document's text instead of a copy,
// so parsing one level costs no copying, and a group's end found once is remembered for deeper levels.
// Without that memory, every level of a deeply nested text would scan the rest of the text again.
//
// Scanning rules (the same for every caller):
//  - A double quote starts a string, which ends at the next double quote that is not escaped (preceded by
//    an odd run of backslashes). A NUL byte or the end of the text inside a string: no result.
//  - "[" and "{" start a group; inside it only brackets of the same kind change the depth (unless escaped
//    by an odd run of backslashes) and strings are skipped. A NUL byte or the end of the text before the
//    group closes: no result.
//  - At the top level a "]" or "}" ends the scan without a result; any other byte, NUL included, is passed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace json_detail {

constexpr std::size_t npos = static_cast<std::size_t>(-1);

inline bool isTrimChar(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\0'; }

// Narrows [b, e) of s by the trim set, first at the end and then at the start. A range made only of trim
// characters is left unchanged (that is how node text is stored).
void trimRange(const char* s, std::size_t& b, std::size_t& e);

// Remembered group ends of one source text, for groups met deep inside another group's scan.
class GroupMemo {
public:
    // The closing position of the group opened at `open`, npos when it never closes; false when unknown.
    bool find(std::size_t open, std::size_t& close) const;
    void put(std::size_t open, std::size_t close);
    bool empty() const { return used_ == 0; }

private:
    void grow();
    std::vector<std::uint64_t> keys_;    // open + 1; 0 marks a free slot
    std::vector<std::size_t> values_;
    std::size_t used_ = 0;
};

// Scans one text. `memo` may be null (one-shot scans such as the root test); positions are absolute.
class Scanner {
public:
    Scanner(const char* text, std::size_t size, GroupMemo* memo) : s_(text), n_(size), memo_(memo) {}

    // The next `target` at or after `pos` and before `limit` outside strings and groups; npos when none.
    std::size_t find(std::size_t pos, std::size_t limit, char target) const;
    // Position of the quote that closes the string opened at `open`; npos when it does not close.
    std::size_t stringEnd(std::size_t open) const;
    // Position of the bracket that closes the group opened at `open` ("[" or "{"); npos when none.
    std::size_t groupEnd(std::size_t open) const;

    // The same as groupEnd, one byte at a time: the reference the block scanner must agree with.
    std::size_t groupEndByBytes(std::size_t open) const;
    // Every top-level ":" and "," that a scan from `from` (outside any string) would pass before `limit`
    // or before it stops, in order: what repeated find() calls from these positions would return. False
    // when the text needs find() itself (a backslash outside a string).
    bool separators(std::size_t from, std::size_t limit, std::vector<std::size_t>& out) const;

private:
    bool escaped(std::size_t at) const;  // preceded by an odd run of backslashes
    // groupEnd 64 bytes at a time; false when the text needs the byte scanner (a backslash outside a
    // string, or nesting deep enough to be remembered).
    bool groupEndByBlocks(std::size_t open, std::size_t& close) const;

    const char* s_;
    std::size_t n_;
    GroupMemo* memo_;
};

// The top-level separators of one node's text: listed in one pass when the text allows it (the usual
// case), else searched for one at a time. Positions asked for only ever grow.
class SeparatorFinder {
public:
    SeparatorFinder(const Scanner& scan, const char* s, std::size_t from, std::size_t limit)
        : scan_(scan), s_(s), limit_(limit), list_(std::move(scratch())) {
        list_.clear();
        listed_ = scan.separators(from, limit, list_);
    }
    ~SeparatorFinder() { scratch() = std::move(list_); }
    SeparatorFinder(const SeparatorFinder&) = delete;
    SeparatorFinder& operator=(const SeparatorFinder&) = delete;

    // The next `target` at or after pos, as Scanner::find(pos, limit, target) would answer.
    std::size_t find(std::size_t pos, char target) {
        if (!listed_) return scan_.find(pos, limit_, target);
        while (cursor_ < list_.size() && list_[cursor_] < pos) ++cursor_;
        for (std::size_t i = cursor_; i < list_.size(); ++i)
            if (s_[list_[i]] == target) return list_[i];
        return npos;
    }

private:
    static std::vector<std::size_t>& scratch() {
        thread_local std::vector<std::size_t> v;
        return v;
    }
    const Scanner& scan_;
    const char* s_;
    std::size_t limit_;
    std::vector<std::size_t> list_;
    std::size_t cursor_ = 0;
    bool listed_ = false;
};

// One member of an object's text: where its key's text lies between the delimiters (empty when the key
// is too short to have two) and where its value's untrimmed text lies.
struct MemberSpan {
    std::size_t keyBegin = 0, keyEnd = 0;
    std::size_t valueBegin = 0, valueEnd = 0;
};

// The members of the object text [b, e) of `s` (s[b] is the "{", the last byte is taken as the "}"),
// cut at its top-level colons and commas exactly as parsing the object does.
void listMembers(const Scanner& scan, const char* s, std::size_t b, std::size_t e, std::vector<MemberSpan>& out);

// Chooses the block classifier: AVX2 where the processor has it (the default), or the baseline one.
// Returns whether AVX2 is now in use. For tests, which check both against the byte scan.
bool useWideBlocks(bool wide);

// An immutable text shared by every node cut from it (intrusive count; main thread only, like the nodes).
class Source {
public:
    static Source* make(std::string_view text);  // count 1
    void retain() { ++refs_; }
    void release() {
        if (--refs_ == 0) delete this;
    }
    const char* data() const { return text_.data(); }
    std::size_t size() const { return text_.size(); }
    Scanner scanner() { return Scanner(text_.data(), text_.size(), &memo_); }

private:
    explicit Source(std::string_view text) : text_(text) {}
    std::string text_;
    GroupMemo memo_;
    int refs_ = 1;
};

}  // namespace json_detail
