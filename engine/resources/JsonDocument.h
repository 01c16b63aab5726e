// A parsed JSON text that can say where each of its values sits, for the readers that must name the line
// and column of every mistake (scene files, atlases, particle descriptions).
//
// Contract:
//  - parse() accepts RFC 8259 JSON in UTF-8 without a byte-order mark. It rejects, with file, line,
//    column and what was expected: syntax errors, a key given twice in one object, and nesting deeper
//    than the limit (so hostile input cannot exhaust the stack of the readers that walk the tree).
//  - Object members keep file order. Integers (a number without fraction or exponent that fits 64 bits)
//    are Int; every other number is Float and may be infinite when the text overflows a double.
//  - JsonAt is a borrowed view of one value plus the way to it; it must not outlive the document or the
//    JsonAt it was made from. Finding a place re-reads the text, so it costs nothing until an error.
//  - JsonCheck keeps the first failure only: readers stop at the first mistake, as authors fix them one
//    at a time and later messages are often consequences of the first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/resources/ResourceError.h"

namespace eng {

class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Float, String, Array, Object };
    struct Member;

    Kind kind() const { return kind_; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool boolean() const { return bool_; }
    std::int64_t integer() const { return int_; }
    // Any number as a double (Int converted).
    double number() const { return kind_ == Kind::Int ? static_cast<double>(int_) : float_; }
    const std::string& string() const { return string_; }
    const std::vector<JsonValue>& items() const { return items_; }
    const std::vector<Member>& members() const { return members_; }
    // The member with that key, or null (also when this is not an object).
    const JsonValue* find(std::string_view key) const;

private:
    friend class JsonDocument;
    friend struct JsonBuilder;
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    std::int64_t int_ = 0;
    double float_ = 0;
    std::string string_;
    std::vector<JsonValue> items_;
    std::vector<Member> members_;
};

struct JsonValue::Member {
    std::string key;
    JsonValue value;
};

// One step from a container to a value inside it.
struct JsonPathStep {
    bool isKey = true;
    std::string key;          // object member, when isKey
    int occurrence = 0;       // which member of that key (1: the second one, for "given twice")
    std::size_t index = 0;    // array element, when !isKey
};

class JsonDocument {
public:
    static constexpr int kDefaultMaxDepth = 256;

    // Parses `text` (copied, for finding places later). On failure returns false, fills *error and the
    // document is empty.
    bool parse(std::string_view text, const std::string& fileName, ResourceError* error,
               int maxDepth = kDefaultMaxDepth);

    const JsonValue& root() const { return root_; }
    const std::string& fileName() const { return fileName_; }

    // The place of the value at `path` (for a path ending in a key: the place of that key).
    // Falls back to the nearest enclosing value the text still shows.
    void placeOf(const std::vector<JsonPathStep>& path, int* line, int* column) const;
    // 1-based line and column (in code points) of a byte offset.
    static void lineAndColumn(std::string_view text, std::size_t offset, int* line, int* column);

    // Drops the kept text and tree.
    void clear();

private:
    std::string text_;
    std::string fileName_;
    JsonValue root_;
};

// A value of a document together with how it was reached.
class JsonAt {
public:
    explicit JsonAt(const JsonValue& root) : v_(&root) {}
    const JsonValue& value() const { return *v_; }
    const JsonValue* operator->() const { return v_; }
    JsonAt member(const JsonValue::Member& m) const { return JsonAt(&m.value, this, m.key, 0); }
    JsonAt element(std::size_t i) const { return JsonAt(&v_->items()[i], this, i); }
    std::vector<JsonPathStep> path() const;

private:
    JsonAt(const JsonValue* v, const JsonAt* parent, std::string_view key, std::size_t)
        : v_(v), parent_(parent), key_(key), isKey_(true) {}
    JsonAt(const JsonValue* v, const JsonAt* parent, std::size_t index)
        : v_(v), parent_(parent), index_(index), isKey_(false) {}

    const JsonValue* v_;
    const JsonAt* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isKey_ = false;
};

// Typed reading with messages in the words of the format documents. Every read* function leaves `out`
// alone when the key is absent (so it keeps its default) and returns false only on a failure.
class JsonCheck {
public:
    explicit JsonCheck(const JsonDocument& doc) : doc_(doc) {}

    // Records the failure (the first one only) and returns false.
    bool fail(const JsonAt& at, std::string message);
    bool failed() const { return !error_.empty(); }
    const ResourceError& error() const { return error_; }

    // `at` must be an object ("what must be an object") whose keys are all in `allowed`.
    bool objectWithKeys(const JsonAt& at, std::string_view what, std::initializer_list<std::string_view> allowed);
    bool objectWithKeys(const JsonAt& at, std::string_view what, const std::vector<std::string_view>& allowed);

    // The member of `obj` under `key`, or nullopt. The result refers to `obj`.
    static std::optional<JsonAt> get(const JsonAt& obj, std::string_view key);
    // Fails with `missing "key"` at the object when absent.
    std::optional<JsonAt> require(const JsonAt& obj, std::string_view key);

    bool readBool(const JsonAt& obj, std::string_view key, bool& out);
    bool readInt(const JsonAt& obj, std::string_view key, std::int64_t lo, std::int64_t hi, int& out);
    bool readInt64(const JsonAt& obj, std::string_view key, std::int64_t lo, std::int64_t hi, std::int64_t& out);
    // A finite number in [lo, hi]; `exclusiveLo` makes the lower bound strict ("a number > 0").
    bool readNumber(const JsonAt& obj, std::string_view key, double lo, double hi, float& out,
                    bool exclusiveLo = false);
    bool readString(const JsonAt& obj, std::string_view key, std::string& out, bool nonEmpty = false);
    // One of `names`; out receives its index.
    bool readChoice(const JsonAt& obj, std::string_view key, std::initializer_list<std::string_view> names, int& out);
    // [x, y] with both finite and in [lo, hi].
    bool readPair(const JsonAt& obj, std::string_view key, double lo, double hi, Vec2& out, std::string_view shape);
    // [r, g, b] ints 0..255 (alpha kept), or [r, g, b, a] when `withAlpha`.
    bool readColor(const JsonAt& obj, std::string_view key, Color& out, bool withAlpha = false);

    // The same checks on a member's value that the caller already holds (`key` names it in messages),
    // for readers that walk an object's members once instead of looking each key up.
    bool expectBool(const JsonAt& v, std::string_view key, bool& out);
    bool expectInt(const JsonAt& v, std::string_view key, std::int64_t lo, std::int64_t hi, int& out);
    bool expectFloat(const JsonAt& v, std::string_view key, double lo, double hi, float& out, bool exclusiveLo = false);
    bool expectString(const JsonAt& v, std::string_view key, std::string& out, bool nonEmpty = false);
    bool expectChoice(const JsonAt& v, std::string_view key, std::initializer_list<std::string_view> names, int& out);
    bool expectPair(const JsonAt& v, std::string_view key, double lo, double hi, Vec2& out, std::string_view shape);
    bool expectColor(const JsonAt& v, std::string_view key, Color& out, bool withAlpha = false);

    // Checks on a value itself; `what` is the whole subject of the message ("\"opacity\"").
    bool expectNumber(const JsonAt& at, std::string_view what, double lo, double hi, double& out,
                      bool exclusiveLo = false);
    bool expectInt(const JsonAt& at, std::string_view what, std::int64_t lo, std::int64_t hi, std::int64_t& out);

    static std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }
    static std::string range(double lo, double hi);  // "0..255"
    static std::string number(double v);              // shortest readable form: "0.5", "100000"

private:
    const JsonDocument& doc_;
    ResourceError error_;
};

}  // namespace eng
