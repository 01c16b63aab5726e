// JSONNode: creation, the lazy parse, lookups, changes and copies. The writer is in JSONWriter.cpp, the
// scanner in JSONScan.cpp, escape handling in JSONEscapes.cpp.
//
// How laziness is kept cheap: a parent's name lookup counts every member it examines as parsed. Doing
// that parse at once would split a whole localized-strings table on its first lookup (and recurse once per
// nesting level), so an examined member is only marked (parseDue_) and parsed when something reads it,
// including the writer. What any caller can observe is the same either way. Likewise a name lookup on an
// object that was not split yet lists where its members lie (JSONMemberIndex) and makes only the member it
// finds; the object is split, keeping that member, when anything else needs it.
#include "game/data/JSONNode.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "game/data/JSONMemberIndex.h"
#include "game/data/JSONScan.h"

using json_detail::npos;
using json_detail::Source;

namespace {

// Names compare as C strings do: up to the first NUL.
std::string_view untilNul(std::string_view s) {
    const std::size_t z = s.find('\0');
    return z == std::string_view::npos ? s : s.substr(0, z);
}

// `key` must already be cut at its first NUL.
inline bool nameMatches(const std::string& name, std::string_view key) {
    const std::size_t k = key.size();
    if (name.size() != k && (name.size() < k || name[k] != '\0')) return false;
    return k == 0 || std::memcmp(name.data(), key.data(), k) == 0;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return true;
}

// Marks which of `count` names survive pushing them one by one into an object: a later equal name
// replaces an earlier one, so the last occurrence of each name survives, in its own place.
void markSurvivors(const std::string* const* names, std::size_t count, std::vector<char>& keep) {
    keep.assign(count, 1);
    if (count < 2) return;
    if (count <= 16) {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const std::string_view a = untilNul(*names[i]);
            for (std::size_t j = i + 1; j < count; ++j)
                if (nameMatches(*names[j], a)) {
                    keep[i] = 0;
                    break;
                }
        }
        return;
    }
    // Larger objects (a language table has hundreds of members): an open-addressing set of the names
    // seen so far, walking from the end so that the first sighting is the survivor.
    std::size_t cap = 32;
    while (cap < count * 2) cap *= 2;
    std::vector<std::size_t> slots(cap, npos);
    const std::size_t mask = cap - 1;
    for (std::size_t i = count; i-- > 0;) {
        const std::string_view a = untilNul(*names[i]);
        std::uint64_t h = 1469598103934665603ull;
        for (char c : a) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        std::size_t s = static_cast<std::size_t>(h) & mask;
        for (;;) {
            if (slots[s] == npos) {
                slots[s] = i;
                break;
            }
            if (nameMatches(*names[slots[s]], a)) {
                keep[i] = 0;
                break;
            }
            s = (s + 1) & mask;
        }
    }
}

// Releasing a deep tree child by child would recurse once per level. A dying collection hands its
// children to this list instead; the outermost dying collection releases them one at a time.
struct Graveyard {
    std::vector<eng::Retained<JSONNode>> pending;
    bool draining = false;
};
thread_local Graveyard t_graveyard;

}  // namespace

// ---- JSONRawText ----------------------------------------------------------------------------------

JSONRawText::JSONRawText(Source* source, std::size_t begin, std::size_t end)
    : source_(source), begin_(begin), end_(end) {
    if (source_) source_->retain();
}

JSONRawText::JSONRawText(const JSONRawText& other)
    : source_(other.source_), begin_(other.begin_), end_(other.end_) {
    if (source_) source_->retain();
}

JSONRawText& JSONRawText::operator=(const JSONRawText& other) {
    if (this == &other) return *this;
    if (other.source_) other.source_->retain();
    if (source_) source_->release();
    source_ = other.source_;
    begin_ = other.begin_;
    end_ = other.end_;
    return *this;
}

JSONRawText::~JSONRawText() {
    if (source_) source_->release();
}

std::string_view JSONRawText::view() const {
    if (!source_) return {};
    return std::string_view(source_->data() + begin_, end_ - begin_);
}

void JSONRawText::reset() {
    if (source_) source_->release();
    source_ = nullptr;
    begin_ = end_ = 0;
}

// ---- JSONChildren ---------------------------------------------------------------------------------

JSONChildren* JSONChildren::create() { return eng::autoreleased(new JSONChildren(), true); }

JSONChildren::~JSONChildren() {
    auto& items = items_.raw();
    if (items.empty()) return;
    Graveyard& g = t_graveyard;
    for (auto& item : items) g.pending.push_back(std::move(item));
    items.clear();
    if (g.draining) return;
    g.draining = true;
    while (!g.pending.empty()) {
        eng::Retained<JSONNode> last = std::move(g.pending.back());
        g.pending.pop_back();
        last.reset();  // may destroy a node whose collection adds its children to the list
    }
    g.draining = false;
}

std::size_t JSONChildren::indexOf(const JSONNode* node) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == node) return i;
    return items_.size();
}

void JSONChildren::adopt(JSONNode* node) {
    items_.push(node);
    node->release();
}

// ---- creation -------------------------------------------------------------------------------------

JSONNode::~JSONNode() {
    delete members_;
    if (children) children->release();
}

JSONNode* JSONNode::node(_JSONType t) {
    auto* n = new JSONNode();
    n->type = t;
    if (t == JSON_NULL) n->valueText = "null";
    return eng::autoreleased(n, true);
}

JSONNode* JSONNode::node(bool isString, std::string_view text) {
    if (isString) {
        auto* n = new JSONNode();
        n->type = JSON_STRING;
        n->valueText.assign(text.data(), text.size());
        return eng::autoreleased(n, true);
    }
    // The node keeps only the trimmed range of a private copy of the text.
    Source* src = Source::make(text);
    JSONNode* n = makeRaw(src, 0, src->size());
    src->release();
    return eng::autoreleased(n, true);
}

JSONNode* JSONNode::parse(std::string_view text) {
    if (text.empty()) return NULLJSON();
    return node(false, text);
}

JSONNode* JSONNode::NULLJSON() { return node(JSON_NULL); }

bool JSONNode::isValidRoot(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    json_detail::trimRange(text.data(), b, e);
    if (b == e || (text[b] != '{' && text[b] != '[')) return false;
    const json_detail::Scanner scan(text.data(), e, nullptr);
    return scan.groupEnd(b) == e - 1;
}

JSONNode* JSONNode::makeRaw(Source* source, std::size_t begin, std::size_t end) {
    auto* n = new JSONNode();
    n->type = JSON_UNPARSED;
    json_detail::trimRange(source->data(), begin, end);
    if (begin != end) n->rawText = JSONRawText(source, begin, end);
    return n;
}

JSONNode* JSONNode::_init(int value) { return _init(static_cast<long long>(value)); }
JSONNode* JSONNode::_init(long value) { return _init(static_cast<long long>(value)); }

JSONNode* JSONNode::_init(long long value) {
    if (children) children->release();
    children = nullptr;
    name.clear();
    rawText.reset();
    parseDue_ = false;
    delete members_;
    members_ = nullptr;
    valueText = std::to_string(value);
    type = JSON_NUMBER;
    return this;
}

JSONNode* JSONNode::_init(bool value) {
    _init(0LL);
    valueText = value ? "true" : "false";
    return this;
}

// ---- the lazy step --------------------------------------------------------------------------------

void JSONNode::fetch() {
    if (type != JSON_UNPARSED) return;
    parseDue_ = false;
    const std::string_view text = rawText.view();
    if (text.empty() || json_detail::isTrimChar(text.front())) {
        // Empty or blank text (a trimmed non-blank text never starts with a trim character).
        type = JSON_NULL;
        valueText = "null";
    } else if (text.front() == '{') {
        type = JSON_OBJECT;
        parseMembers();
    } else if (text.front() == '[') {
        type = JSON_ARRAY;
        parseItems();
    } else {
        classifyScalar(text);
    }
    rawText.reset();
}

void JSONNode::classifyScalar(std::string_view t) {
    const char c = t.front();
    if (equalsIgnoringCase(t, "true") || equalsIgnoringCase(t, "false")) {
        type = JSON_BOOL;
        valueText.assign(t.data(), t.size());
    } else if (c == '.' || c == '-' || (c >= '0' && c <= '9')) {
        type = JSON_NUMBER;
        valueText.assign(t.data(), t.size());
    } else if (t == "null") {
        type = JSON_NULL;
        valueText = "null";
    } else {
        type = JSON_STRING;
        valueText = t.size() >= 2 ? toUTF8(t.substr(1, t.size() - 2)) : std::string();
    }
}

void JSONNode::parseMembers() {
    Source* src = rawText.source_;
    // The member list a name lookup made already, or a new one.
    JSONMemberIndex* index = members_ ? members_ : new JSONMemberIndex(src, rawText.begin_, rawText.end_);
    members_ = nullptr;
    const std::size_t count = index->size();
    std::vector<JSONNode*> made(count, nullptr);
    std::vector<const std::string*> names(count, nullptr);
    // Members that lookups handed out stay the same nodes; their names may have been changed since, so
    // the names they were parsed with decide the survivors.
    std::vector<std::string> parsedNames(index->madeAt_.size());
    for (std::size_t j = 0; j < index->madeAt_.size(); ++j) {
        const std::size_t i = index->madeAt_[j];
        made[i] = index->made_->at(j);
        made[i]->retain();
        parsedNames[j] = index->name(i);
        names[i] = &parsedNames[j];
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (made[i]) continue;
        const json_detail::MemberSpan& m = index->span(i);
        JSONNode* child = makeRaw(src, m.valueBegin, m.valueEnd);
        if (m.keyEnd > m.keyBegin) child->name = toUTF8(std::string_view(src->data() + m.keyBegin, m.keyEnd - m.keyBegin));
        made[i] = child;
        names[i] = &child->name;
    }
    adoptMembers(made.data(), names.data(), count);
    delete index;
}

JSONNode* JSONNode::memberForKey(std::string_view key, bool nullNodeOnMiss) {
    if (!members_) {
        members_ = new JSONMemberIndex(rawText.source_, rawText.begin_, rawText.end_);
        parseDue_ = true;  // from now on the object counts as parsed, as if it had been split
    }
    const std::size_t i = members_->find(key);
    if (i == npos) return nullNodeOnMiss ? NULLJSON() : nullptr;
    for (std::size_t j = 0; j < members_->madeAt_.size(); ++j)
        if (members_->madeAt_[j] == i) return members_->made_->at(j);
    const json_detail::MemberSpan& m = members_->span(i);
    JSONNode* child = makeRaw(rawText.source_, m.valueBegin, m.valueEnd);
    child->name = members_->name(i);
    // Splitting the object marks every member it makes; this one is made ahead of the others.
    if (child->type == JSON_UNPARSED) child->parseDue_ = true;
    if (!members_->made_) members_->made_ = new JSONChildren();
    members_->made_->adopt(child);
    members_->madeAt_.push_back(i);
    return child;
}

void JSONNode::adoptMembers(JSONNode** made, const std::string* const* names, std::size_t count) {
    if (children && !children->empty()) {
        // Cannot happen for text that came from parsing (an unparsed node has no children); kept exact.
        for (std::size_t i = 0; i < count; ++i) {
            push(made[i]);
            made[i]->release();
        }
        return;
    }
    std::vector<char> keep;
    markSurvivors(names, count, keep);
    if (!children) children = new JSONChildren();
    children->items_.raw().reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!keep[i]) {
            made[i]->release();
            continue;
        }
        if (made[i]->type == JSON_UNPARSED) made[i]->parseDue_ = true;
        children->adopt(made[i]);
    }
}

void JSONNode::parseItems() {
    Source* src = rawText.source_;
    const char* s = src->data();
    const std::size_t b = rawText.begin_;
    const std::size_t e = rawText.end_;
    const json_detail::Scanner scan = src->scanner();

    if (!children) children = new JSONChildren();
    json_detail::SeparatorFinder seps(scan, s, b + 1, e);
    std::size_t itemStart = b + 1;
    for (;;) {
        const std::size_t comma = seps.find(itemStart, ',');
        if (comma != npos) {
            children->adopt(makeRaw(src, itemStart, comma));
            itemStart = comma + 1;
            continue;
        }
        std::size_t ib = itemStart;
        std::size_t ie = e - 1;  // the last byte is taken as the "]"
        if (ie < ib) ie = ib;
        json_detail::trimRange(s, ib, ie);
        if (ie > ib && !json_detail::isTrimChar(s[ib])) children->adopt(makeRaw(src, ib, ie));
        break;
    }
}

// ---- queries --------------------------------------------------------------------------------------

JSONNode::_JSONType JSONNode::getType() {
    fetch();
    return type;
}

void JSONNode::setType(_JSONType t) {
    fetch();
    type = t;
}

const std::string& JSONNode::getName() {
    fetch();
    return name;
}

void JSONNode::setName(const std::string& n) {
    fetch();
    name = n;
}

const std::string& JSONNode::as_string() {
    fetch();
    return valueText;
}

bool JSONNode::as_bool() {
    fetch();
    return StringToNumber::toNumber<bool>(valueText);
}
int JSONNode::as_int() {
    fetch();
    return StringToNumber::toNumber<int>(valueText);
}
long JSONNode::as_long() {
    fetch();
    return StringToNumber::toNumber<long>(valueText);
}
long long JSONNode::as_longlong() {
    fetch();
    return StringToNumber::toNumber<long long>(valueText);
}
float JSONNode::as_float() {
    fetch();
    return StringToNumber::toNumber<float>(valueText);
}
double JSONNode::as_double() {
    fetch();
    return StringToNumber::toNumber<double>(valueText);
}
long double JSONNode::as_longdouble() {
    fetch();
    return StringToNumber::toNumber<long double>(valueText);
}

std::size_t JSONNode::size() {
    fetch();
    return children ? children->size() : 0;
}

bool JSONNode::empty() {
    fetch();
    return !children || children->empty();
}

JSONChildren* JSONNode::getChildren() {
    fetch();
    return children;
}

JSONNode* JSONNode::objectAt(unsigned index, bool nullNodeOnMiss) {
    fetch();
    if (children && index < children->size()) return children->at(index);
    return nullNodeOnMiss ? NULLJSON() : nullptr;
}

JSONNode* JSONNode::firstObject(bool nullNodeOnMiss) { return objectAt(0, nullNodeOnMiss); }

JSONNode* JSONNode::lastObject(bool nullNodeOnMiss) {
    const std::size_t n = size();
    if (n == 0) return nullNodeOnMiss ? NULLJSON() : nullptr;
    return children->at(n - 1);
}

JSONNode* JSONNode::objectForKey(std::string_view key, bool nullNodeOnMiss) {
    if (type == JSON_UNPARSED && !children) {
        const std::string_view text = rawText.view();
        if (!text.empty() && text.front() == '{') return memberForKey(untilNul(key), nullNodeOnMiss);
    }
    fetch();
    if (children) {
        const std::string_view k = untilNul(key);
        for (const auto& held : children->items_.raw()) {
            JSONNode* c = held.get();
            if (c->type == JSON_UNPARSED && !c->parseDue_) c->parseDue_ = true;
            if (nameMatches(c->name, k)) return c;
        }
    }
    return nullNodeOnMiss ? NULLJSON() : nullptr;
}

JSONNode* JSONNode::objectForKeyList(std::initializer_list<KeyArg> keys) {
    JSONNode* at = this;
    for (const KeyArg& k : keys) {
        if (k.end) break;
        at = at->objectForKey(k.text, false);
        if (!at) return NULLJSON();
    }
    return at;
}

JSONNode* JSONNode::objectForPath(std::string_view path, bool nullNodeOnMiss) {
    JSONNode* at = this;
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t slash = path.find('/', i);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view segment = path.substr(i, slash - i);
        i = slash + 1;
        if (segment.empty()) continue;
        JSONNode* next = nullptr;
        if (needAt(segment)) {
            // A number too large for an index selects nothing.
            unsigned long long index = 0;
            for (char c : segment.substr(1)) {
                index = index * 10 + static_cast<unsigned>(c - '0');
                if (index > 0xFFFFFFFFull) break;
            }
            if (index <= 0xFFFFFFFFull) next = at->objectAt(static_cast<unsigned>(index), false);
        } else {
            next = at->objectForKey(segment, false);
        }
        if (!next) return nullNodeOnMiss ? NULLJSON() : nullptr;
        at = next;
    }
    return at;
}

JSONNode* JSONNode::allKeys() {
    fetch();
    if (type != JSON_OBJECT) return NULLJSON();
    JSONNode* keys = node(JSON_ARRAY);
    keys->children = new JSONChildren();
    if (children) {
        keys->children->items_.raw().reserve(children->size());
        for (const auto& held : children->items_.raw()) {
            auto* k = new JSONNode();
            k->type = JSON_STRING;
            k->valueText = held->name;
            keys->children->adopt(k);
        }
    }
    return keys;
}

// ---- changes --------------------------------------------------------------------------------------

void JSONNode::push(JSONNode* child, int index) {
    if (!child) return;
    fetch();
    const eng::Retained<JSONNode> keep(child);  // it may be the very member the name lookup removes
    if (!children) children = new JSONChildren();
    if (type == JSON_OBJECT) {
        if (child->type == JSON_UNPARSED) child->parseDue_ = true;
        const std::string_view k = untilNul(child->name);
        auto& items = children->items_.raw();
        for (std::size_t i = 0; i < items.size(); ++i) {
            JSONNode* c = items[i].get();
            if (c->type == JSON_UNPARSED && !c->parseDue_) c->parseDue_ = true;
            if (nameMatches(c->name, k)) {
                children->erase(i);
                break;
            }
        }
    }
    const std::size_t n = children->size();
    if (index < 0 || static_cast<std::size_t>(index) >= n)
        children->push(child);
    else
        children->insert(static_cast<std::size_t>(index), child);
}

JSONNode* JSONNode::pop(JSONNode* child) {
    if (!child) return nullptr;
    fetch();
    if (!children) return child;
    const std::size_t i = children->indexOf(child);
    if (i == children->size()) return child;
    child->retain();
    children->erase(i);
    child->autorelease();
    return child;
}

JSONNode* JSONNode::pop(std::string_view key) {
    fetch();
    if (!children || children->empty()) return nullptr;
    JSONNode* found = objectForKey(key, false);
    if (!found) {
        for (const auto& held : children->items_.raw()) {
            held->fetch();
            if (held->valueText == key) {
                found = held.get();
                break;
            }
        }
    }
    return found ? pop(found) : nullptr;
}

void JSONNode::clear() {
    fetch();
    if (children) children->clear();
}

void JSONNode::setChildren(JSONChildren* c) {
    fetch();
    if (c) c->retain();
    if (children) children->release();
    children = c;
}

void JSONNode::allocChildren() {
    fetch();
    if (!children) children = new JSONChildren();
}

JSONNode* JSONNode::copy(bool deep) {
    fetch();
    auto clone = [](const JSONNode* from) {
        auto* n = new JSONNode();
        n->type = from->type;
        n->name = from->name;
        n->valueText = from->valueText;
        n->rawText = from->rawText;
        return n;
    };
    JSONNode* root = clone(this);
    if (!deep) {
        if (children) {
            children->retain();
            root->children = children;
        }
        return eng::autoreleased(root, true);
    }
    // Copy level by level with a work list; pushing each copy into an object copy keeps the last of
    // equal names, exactly as pushing them one by one would.
    std::vector<std::pair<JSONNode*, JSONNode*>> work{{this, root}};
    std::vector<const std::string*> names;
    std::vector<char> keep;
    while (!work.empty()) {
        auto [from, to] = work.back();
        work.pop_back();
        if (!from->children) continue;
        auto& items = from->children->items_.raw();
        to->children = new JSONChildren();
        if (to->type == JSON_OBJECT) {
            names.clear();
            for (const auto& held : items) names.push_back(&held->name);
            markSurvivors(names.data(), names.size(), keep);
        } else {
            keep.assign(items.size(), 1);
        }
        to->children->items_.raw().reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!keep[i]) continue;
            JSONNode* c = items[i].get();
            c->fetch();
            JSONNode* d = clone(c);
            to->children->adopt(d);
            work.emplace_back(c, d);
        }
    }
    return eng::autoreleased(root, true);
}
