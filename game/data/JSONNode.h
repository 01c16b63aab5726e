// JSONNode: the one JSON type of the game. Episode tables, node scripts, the lobby list and every save
// pass through it.
//
// Contract:
//  - Nodes are counted objects (eng::Object). Every creating function (node, parse, NULLJSON, copy,
//    allKeys, the miss answer of a lookup) returns an autoreleased node: retain it to keep it past the
//    current frame. A node's children collection retains each child; pop() hands a removed child back
//    autoreleased, so the caller may still use it during the frame. Pointers returned by lookups are
//    borrowed from the parent.
//  - Parsing is lazy and forgiving. A node made from text keeps the text (trimmed) and is parsed one level
//    at a time, on first access: objects split at top-level colons and commas, values classified by their
//    first character. Text is never rejected; malformed text gives whatever the scanner can take.
//  - Every query, and every change (push, pop, clear, setChildren, allocChildren), first brings the node
//    to its parsed state, so even reading changes the tree: main thread only, never two threads on one tree.
//  - Lookups take a miss flag: true answers a miss with a fresh null node (NULLJSON), false with nullptr.
//  - str() writes without white space. A part of a document that was never accessed is written as its
//    stored text, byte for byte. Accessing an object counts as accessing the members it holds (and the
//    objects among them, down to the first array), not the items of arrays.
//  - Text the scanner does not check, and what it gives here:
//      * a key or string value shorter than its two delimiters ("{a:1}", "[x]") reads as the empty text;
//      * an empty or blank member value or array item ("{"a":}", "[1,,2]") reads as null; a blank last
//        array item ("[ ]", "[1, ]") is no item at all, like a trailing comma.
//  - A NUL byte inside a key, string or number is written as the escape \0 (a key or string reads it back
//    as NUL); written raw it would end the scan early on reading and lose the rest of the document.
//  - Deep nesting is safe: nothing here recurses once per level (parsing, lookups, str, copy, destruction).
//  - A node must not be pushed into itself or into its own subtree: such a tree can be neither written nor
//    freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "game/data/StringToNumber.h"

namespace json_detail {
class Source;
}

class JSONChildren;
class JSONMemberIndex;

// The stored text of a node that has not been parsed yet: a range of a source text that the node shares
// with the rest of its document (so cutting a document into nodes copies nothing).
class JSONRawText {
public:
    JSONRawText() = default;
    JSONRawText(json_detail::Source* source, std::size_t begin, std::size_t end);  // retains the source
    JSONRawText(const JSONRawText& other);
    JSONRawText& operator=(const JSONRawText& other);
    ~JSONRawText();

    std::string_view view() const;
    bool empty() const { return begin_ == end_; }
    void reset();

private:
    friend class JSONNode;
    json_detail::Source* source_ = nullptr;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

class JSONNode : public eng::Object {
public:
    enum _JSONType : std::int32_t {
        JSON_UNPARSED = 0,  // still holds its source text; becomes one of the others on first access
        JSON_NULL = 1,      // valueText is "null"
        JSON_OBJECT = 2,    // members in children, each named
        JSON_ARRAY = 3,     // items in children, names empty
        JSON_NUMBER = 4,    // valueText holds the number as written
        JSON_BOOL = 5,      // valueText holds the literal as written ("true", "FALSE", ...)
        JSON_STRING = 6,    // valueText holds the string without quotes, escapes resolved
    };

    ~JSONNode() override;

    // ---- creation (all autoreleased) -----------------------------------------------------------
    // A node of that type: no children, empty name; valueText "null" for JSON_NULL, empty otherwise.
    static JSONNode* node(_JSONType type);
    // isString: a JSON_STRING whose valueText is `text` exactly (no unescaping). Otherwise an unparsed
    // node holding `text` trimmed by the trim set (space, LF, CR, tab, NUL); all-blank text stays as it is.
    static JSONNode* node(bool isString, std::string_view text);
    // NULLJSON() for an empty text, else node(false, text). Nothing is examined until first access.
    static JSONNode* parse(std::string_view text);
    // A new JSON_NULL node, a fresh one on every call.
    static JSONNode* NULLJSON();
    // Whether the trimmed text starts with "{" or "[" and that group closes exactly at its last byte.
    static bool isValidRoot(std::string_view text);

    // Makes this (fresh) node a JSON_NUMBER holding the value: an integer in decimal, a boolean as
    // "true" or "false". Drops children, name and stored text. Returns this node.
    JSONNode* _init(int value);
    JSONNode* _init(long value);
    JSONNode* _init(long long value);
    JSONNode* _init(bool value);

    // The lazy step that every query below takes first.
    void fetch();

    // ---- queries ---------------------------------------------------------------------------------
    _JSONType getType();
    void setType(_JSONType type);  // overwrites the kind; the content is not converted
    const std::string& getName();
    void setName(const std::string& name);
    const std::string& as_string();  // valueText; empty for objects and arrays
    bool as_bool();
    int as_int();
    long as_long();
    long long as_longlong();
    float as_float();
    double as_double();
    long double as_longdouble();
    std::size_t size();
    bool empty();
    virtual JSONChildren* getChildren();  // may be null

    // The child at the index, or a miss.
    JSONNode* objectAt(unsigned index, bool nullNodeOnMiss);
    JSONNode* firstObject(bool nullNodeOnMiss);
    JSONNode* lastObject(bool nullNodeOnMiss);
    // The first child whose name equals the key (bytes compared up to the first NUL, case-sensitive).
    JSONNode* objectForKey(std::string_view key, bool nullNodeOnMiss);
    // objectForKey for each key in turn; the last node found, or a fresh null node once a key is missing.
    // The keys may end with a null pointer (older call sites spell the end that way); keys after it are
    // not read.
    struct KeyArg {
        KeyArg(std::nullptr_t) : end(true) {}  // NOLINT(google-explicit-constructor)
        KeyArg(const char* key) : text(key ? std::string_view(key) : std::string_view()), end(!key) {}  // NOLINT
        KeyArg(std::string_view key) : text(key) {}  // NOLINT(google-explicit-constructor)
        KeyArg(const std::string& key) : text(key) {}  // NOLINT(google-explicit-constructor)
        std::string_view text;
        bool end = false;
    };
    template <class First, class... More>
    JSONNode* objectForKeys(const First& first, const More&... more) {
        return objectForKeyList({KeyArg(first), KeyArg(more)...});
    }
    JSONNode* objectForKeyList(std::initializer_list<KeyArg> keys);
    // Walks "/"-separated segments (empty ones skipped): "@N" selects objectAt(N), anything else
    // objectForKey. The first miss is answered as the flag says; an empty path gives this node.
    JSONNode* objectForPath(std::string_view path, bool nullNodeOnMiss);
    // For an object: a new array of string nodes holding the member names in order. Otherwise NULLJSON().
    JSONNode* allKeys();

    // ---- changes ---------------------------------------------------------------------------------
    // No effect for a null child. Into an object, a member of the same name is removed first. Appends
    // when index is negative or past the end, else inserts at index.
    void push(JSONNode* child, int index = -1);
    // Removes the child's first occurrence and returns it autoreleased. A child that is not here is
    // returned unchanged (nothing removed); null gives null.
    JSONNode* pop(JSONNode* child);
    // Removes and returns (autoreleased) the member named `key`, or else the first child whose valueText
    // equals `key` byte for byte (a string in an array of strings). Null when neither exists.
    JSONNode* pop(std::string_view key);
    void clear();
    virtual void setChildren(JSONChildren* children);  // retains the new collection, releases the old
    void allocChildren();
    // A new node with this node's type, name and value. Shallow: shares this node's children collection.
    // Deep: every descendant copied (which parses the whole source subtree).
    virtual JSONNode* copy(bool deep);

    // ---- text ------------------------------------------------------------------------------------
    // The whole tree below this node. A root object or array is written without a key; a scalar is
    // written with its key ("":null for a fresh null node).
    std::string str();
    std::string to_string(_JSONType parentType, bool root);

protected:
    JSONNode() = default;

    // The fields as stored. A subclass that reads them directly calls fetch() first: a member that a
    // lookup has examined may still hold its text (see parseDue_).
    std::string name;
    JSONChildren* children = nullptr;  // one reference held
    std::string valueText;
    JSONRawText rawText;
    _JSONType type = JSON_NULL;

private:
    friend class JSONChildren;
    static JSONNode* makeRaw(json_detail::Source* source, std::size_t begin, std::size_t end);
    void parseMembers();
    void parseItems();
    void classifyScalar(std::string_view text);
    // names[i] is the name made[i] was parsed with (which decides the survivors of equal names).
    void adoptMembers(JSONNode** made, const std::string* const* names, std::size_t count);
    // objectForKey on an object that was not split yet: the member found in the text (key already cut
    // at its first NUL), made on its own.
    JSONNode* memberForKey(std::string_view key, bool nullNodeOnMiss);

    // Set on an unparsed node that a parent's name lookup has examined: it counts as parsed (the writer
    // parses it before writing it), but its text is only split when something asks for it.
    bool parseDue_ = false;
    // Where the members of this unsplit object lie, once a name lookup has searched them; owned. The
    // object then counts as parsed (parseDue_), and splitting it reuses the members made.
    JSONMemberIndex* members_ = nullptr;
};

// The ordered collection of a node's children. It holds one reference to each child; a node holds one
// reference to its collection, and shallow copies share one collection.
class JSONChildren final : public eng::Object {
public:
    static JSONChildren* create();  // autoreleased, empty
    ~JSONChildren() override;       // frees deep subtrees without recursing per level

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    JSONNode* at(std::size_t i) const { return items_.at(i); }  // null past the end
    // The position of the first occurrence of node, or size() when it is not here.
    std::size_t indexOf(const JSONNode* node) const;
    // A null node is not added; a position past the end appends; erasing past the end does nothing.
    void push(JSONNode* node) {
        if (node) items_.push(node);
    }
    void insert(std::size_t at, JSONNode* node) {
        if (node) items_.insert(at < items_.size() ? at : items_.size(), node);
    }
    void erase(std::size_t at) {
        if (at < items_.size()) items_.erase(at);
    }
    void clear() { items_.clear(); }

private:
    friend class JSONNode;
    JSONChildren() = default;
    void adopt(JSONNode* node);  // takes over the caller's reference
    eng::ObjectList<JSONNode> items_;
};

// Escape handling of keys and string values while parsing: a backslash before one of the letters
// 0 n r t v a b f, a quote, a slash or another backslash becomes that character (\0 a NUL byte, \n a line
// feed, ...); any other backslash stays, with the byte after it (so \u0041 stays as six characters).
std::string toUTF8(std::string_view text);
// The writer's hook for keys and string values: the text unchanged.
std::string toUnicode(std::string_view text);
// Whether c is one of the escape letters above.
bool needT(char c);
// Whether the text is one or more decimal digits.
bool isAllNumber(std::string_view text);
// Whether a path segment is "@" followed by one or more decimal digits.
bool needAt(std::string_view segment);
