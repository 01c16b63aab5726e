// JSONMemberIndex: the member list of an object's text and the name search over it.
#include "game/data/JSONMemberIndex.h"

#include <cstring>

#include "game/data/JSONNode.h"

JSONMemberIndex::JSONMemberIndex(json_detail::Source* source, std::size_t begin, std::size_t end) : source_(source) {
    source_->retain();
    json_detail::listMembers(source_->scanner(), source_->data(), begin, end, spans_);
}

JSONMemberIndex::~JSONMemberIndex() {
    if (made_) made_->release();
    source_->release();
}

std::string JSONMemberIndex::name(std::size_t i) const {
    const json_detail::MemberSpan& m = spans_[i];
    return toUTF8(std::string_view(source_->data() + m.keyBegin, m.keyEnd - m.keyBegin));
}

std::size_t JSONMemberIndex::find(std::string_view key) const {
    const char* s = source_->data();
    const std::size_t k = key.size();
    std::size_t found = json_detail::npos;
    std::string decoded;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const json_detail::MemberSpan& m = spans_[i];
        std::string_view name(s + m.keyBegin, m.keyEnd - m.keyBegin);
        // A key's text is its name unless it holds an escape; resolving escapes only ever shortens it.
        if (name.size() < k) continue;
        if (std::memchr(name.data(), '\\', name.size())) {
            decoded = toUTF8(name);
            name = decoded;
            if (name.size() < k) continue;
        }
        // Equal up to the key's end, and the name ends there or has a NUL there.
        if ((name.size() == k || name[k] == '\0') && (k == 0 || std::memcmp(name.data(), key.data(), k) == 0)) found = i;
    }
    return found;
}
