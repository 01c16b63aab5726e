// JSONMemberIndex: where the members of an object's text lie, so that a name lookup can find one member
// without splitting the whole object. Internal to game/data (JSONNode).
//
// Why: the first lookup in a localized-strings table would otherwise make, and later free, a node for
// each of the hundreds of texts of the language it reads, to return one of them. A lookup on an object
// that was not split yet compares the keys in the text and makes only the member it finds; anything else
// that needs the object (its children, a change, a copy, the writer) splits it as before, reusing the
// members already made, so nothing a caller can observe differs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/JSONScan.h"

class JSONChildren;
class JSONNode;

class JSONMemberIndex {
public:
    // Lists the members of the object text [begin, end) of the source (retained); text[begin] is "{".
    JSONMemberIndex(json_detail::Source* source, std::size_t begin, std::size_t end);
    ~JSONMemberIndex();
    JSONMemberIndex(const JSONMemberIndex&) = delete;
    JSONMemberIndex& operator=(const JSONMemberIndex&) = delete;

    std::size_t size() const { return spans_.size(); }
    const json_detail::MemberSpan& span(std::size_t i) const { return spans_[i]; }
    // The member's key with its escapes resolved: the name its node gets.
    std::string name(std::size_t i) const;
    // The member a name lookup finds: of the members whose name up to its first NUL is `key` (already
    // cut at its first NUL), the last one, which is the one that survives splitting. npos when none.
    std::size_t find(std::string_view key) const;

private:
    friend class JSONNode;
    json_detail::Source* source_;
    std::vector<json_detail::MemberSpan> spans_;
    // Members made so far: made_ holds one reference to each (a collection, so that freeing a long
    // chain of them does not recurse once per level), madeAt_ their member positions.
    JSONChildren* made_ = nullptr;
    std::vector<std::size_t> madeAt_;
};
