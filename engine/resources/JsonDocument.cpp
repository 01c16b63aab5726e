// JsonDocument: nlohmann's parser feeding our own tree (file order, duplicate keys caught), and a small
// re-reader of the text that turns a path into a line and column when a reader has something to report.
#include "engine/resources/JsonDocument.h"

#include "engine/base/Utf8.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_set>

#include <nlohmann/json.hpp>

namespace eng {

// Walks the members in file order. Parsed objects hold no repeated key, so the first match is the
// only one.
const JsonValue* JsonValue::find(std::string_view key) const {
    for (const Member& m : members_)
        if (m.key == key) return &m.value;
    return nullptr;
}

// ---- building the tree from parser events ---------------------------------------------------------

struct JsonBuilder : nlohmann::json_sax<nlohmann::json> {
    // A container whose closing bracket has not been read. The pointer goes into the tree and
    // stays valid because a parent gets no new child while its last child is open, so the vector
    // holding that child cannot grow and move it.
    struct Open {
        JsonValue* value;
        std::unordered_set<std::string>* keys = nullptr;  // only for big objects; owned by keySets
    };

    // The open containers point into this value, so the builder must stay where it is until the
    // parse is over.
    JsonValue root;
    bool haveRoot = false;
    std::vector<Open> stack;
    // Held through pointers so that a set keeps its address when this vector grows; Open::keys
    // points at it.
    std::vector<std::unique_ptr<std::unordered_set<std::string>>> keySets;
    // Bridges two parser events: key() stores the name here, and place() moves it into the member
    // made for the value that follows.
    std::string pendingKey;
    int maxDepth = JsonDocument::kDefaultMaxDepth;

    // What stopped the parse, when it was not a syntax error.
    std::string problem;
    // Where the problem is, as steps from the root. JsonDocument::parse turns it into a line and
    // column by reading the text again.
    std::vector<JsonPathStep> problemPath;
    std::string syntaxMessage;

    // Path to the value most recently opened or placed, through the open containers.
    std::vector<JsonPathStep> currentPath() const {
        // Each open container adds its last child. While the second item of {"a": [1, { is being
        // opened, the steps are key a, then index 1; the new object is still empty and ends the
        // path.
        std::vector<JsonPathStep> path;
        for (const Open& o : stack) {
            JsonPathStep s;
            if (o.value->kind_ == JsonValue::Kind::Array) {
                if (o.value->items_.empty()) break;
                s.isKey = false;
                s.index = o.value->items_.size() - 1;
            } else {
                if (o.value->members_.empty()) break;
                s.key = o.value->members_.back().key;
            }
            path.push_back(std::move(s));
        }
        return path;
    }

    // Makes the slot for the next value: the root, a new array item, or a new member under the
    // pending key. The caller fills in kind and content at once, because adding a sibling later
    // may move the slot.
    JsonValue* place() {
        if (stack.empty()) {
            haveRoot = true;
            return &root;
        }
        JsonValue* top = stack.back().value;
        if (top->kind_ == JsonValue::Kind::Array) return &top->items_.emplace_back();
        top->members_.push_back(JsonValue::Member{std::move(pendingKey), JsonValue()});
        return &top->members_.back().value;
    }

    bool null() override { place()->kind_ = JsonValue::Kind::Null; return true; }
    bool boolean(bool v) override {
        JsonValue* p = place();
        p->kind_ = JsonValue::Kind::Bool;
        p->bool_ = v;
        return true;
    }
    bool number_integer(std::int64_t v) override {
        JsonValue* p = place();
        p->kind_ = JsonValue::Kind::Int;
        p->int_ = v;
        return true;
    }
    bool number_unsigned(std::uint64_t v) override {
        JsonValue* p = place();
        // The parser sends whole numbers without a minus sign here, so an ordinary 5 arrives as
        // unsigned and must become an Int like the negative ones.
        if (v <= static_cast<std::uint64_t>(INT64_MAX)) {
            p->kind_ = JsonValue::Kind::Int;
            p->int_ = static_cast<std::int64_t>(v);
        } else {
            // Too big for any field we read as an int: keep it as a number so range checks reject it.
            p->kind_ = JsonValue::Kind::Float;
            p->float_ = static_cast<double>(v);
        }
        return true;
    }
    bool number_float(double v, const std::string&) override {
        JsonValue* p = place();
        p->kind_ = JsonValue::Kind::Float;
        p->float_ = v;
        return true;
    }
    bool string(std::string& v) override {
        JsonValue* p = place();
        p->kind_ = JsonValue::Kind::String;
        p->string_ = std::move(v);
        return true;
    }
    bool binary(nlohmann::json::binary_t&) override { return false; }  // not produced by JSON text

    bool open(JsonValue::Kind kind) {
        JsonValue* p = place();
        p->kind_ = kind;
        // Pushed before the depth is tested, so the path found below includes the new container.
        // With a limit of 1, the text [[ stops at the second bracket, with index 0 as its path.
        stack.push_back(Open{p});
        if (static_cast<int>(stack.size()) > maxDepth) {
            problem = "nesting deeper than " + std::to_string(maxDepth) + " levels";
            problemPath = currentPath();  // ends at the new, still empty container
            return false;
        }
        return true;
    }
    bool start_object(std::size_t) override { return open(JsonValue::Kind::Object); }
    bool start_array(std::size_t) override { return open(JsonValue::Kind::Array); }
    bool end_object() override { stack.pop_back(); return true; }
    bool end_array() override { stack.pop_back(); return true; }

    bool key(std::string& k) override {
        Open& top = stack.back();
        auto& members = top.value->members_;
        bool duplicate = false;
        if (top.keys) {
            // One insert both looks the key up and records it; a failed insert means the key was
            // there already.
            duplicate = !top.keys->insert(k).second;
        } else {
            for (const auto& m : members)
                if (m.key == k) { duplicate = true; break; }
            // Past a handful of keys (atlas frame tables), switch to a set to stay linear.
            if (!duplicate && members.size() >= 16) {
                // Reached first at the 17th key, with 16 members in place. The new key is added
                // separately because its member does not exist until place() runs.
                keySets.push_back(std::make_unique<std::unordered_set<std::string>>());
                top.keys = keySets.back().get();
                for (const auto& m : members) top.keys->insert(m.key);
                top.keys->insert(k);
            }
        }
        if (duplicate) {
            problem = "the key \"" + k + "\" is given twice in one object";
            problemPath = currentPath();
            // For {"a": 1, "b": 2, "a" the current path ends at b, the last finished member. That
            // step is taken off so that the repeated a can stand in its place.
            if (!problemPath.empty() && !members.empty()) problemPath.pop_back();  // the last member is a sibling
            JsonPathStep s;
            s.key = k;
            // Occurrences count from 0, so 1 leads placeOf() past the first use of the key to the
            // second.
            s.occurrence = 1;
            problemPath.push_back(std::move(s));
            return false;
        }
        // Moved only after the duplicate test, which still needs the text for its message.
        pendingKey = std::move(k);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        syntaxPosition = position;
        // nlohmann's text: "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error
        // while parsing value - unexpected end of input; expected '[', '{', or a literal". Keep the part after
        // its place (we count columns in characters, not bytes), and drop the "; last read: '...'" echo of
        // the input, which may hold the very bytes that were not UTF-8.
        std::string what = ex.what();
        auto colon = what.find(": ");
        if (colon != std::string::npos) what = what.substr(colon + 2);
        else if (auto tag = what.find("] "); what.rfind("[json.exception", 0) == 0 && tag != std::string::npos)
            what = what.substr(tag + 2);  // "[json.exception.out_of_range.406] number overflow parsing '1e400'"
        syntaxMessage = what;
        const std::string echo = "; last read: '";
        // The parser adds this echo when it failed within a token, which makes it the sign to tell
        // such errors from an unexpected but well-formed token.
        if (auto p = syntaxMessage.find(echo); p != std::string::npos) {
            lexerError = true;
            // Cuts from the semicolon through the closing quote of the echo and keeps a following
            // "; expected ..." part. Without such a part everything from the echo on goes.
            auto q = syntaxMessage.find("'; expected", p + echo.size());
            syntaxMessage.erase(p, q == std::string::npos ? std::string::npos : q + 1 - p);
        }
        return false;
    }

    std::size_t syntaxPosition = 0;  // characters read when the parser gave up
    bool lexerError = false;         // the text broke inside a token (a string, number or literal)
};

namespace {

// Where the token that ends just before `end` starts: errors about an unexpected token point at its
// first character, as an editor would.
std::size_t tokenStart(std::string_view t, std::size_t end) {
    // An offset of 0 has no token before it. An offset past the text means the parser ran into the
    // end, and the end is what gets reported.
    if (end == 0) return 0;
    if (end > t.size()) return t.size();
    std::size_t i = end - 1;
    const char c = t[i];
    if (c == '"') {
        // From a closing quote, looks back for the opening one. A quote after an odd number of
        // backslashes is escaped and is passed over: in "a\"b" the inner quote has one, the first
        // has none.
        for (std::size_t j = i; j-- > 0;) {
            if (t[j] != '"') continue;
            std::size_t backslashes = 0;
            for (std::size_t k = j; k-- > 0 && t[k] == '\\';) ++backslashes;
            if (backslashes % 2 == 0) return j;
        }
        return i;
    }
    auto word = [](char ch) {
        return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '-' ||
               ch == '+' || ch == '.';
    };
    // Numbers and literals are followed back to their first character, so an unexpected 12 is
    // reported at the 1. Any other character is taken as a token by itself.
    if (word(c))
        while (i > 0 && word(t[i - 1])) --i;
    return i;
}

}  // namespace

void JsonDocument::clear() {
    text_.clear();
    // Clearing a string alone keeps its memory; this asks for it to be given back, since the text
    // can be a large file.
    text_.shrink_to_fit();
    root_ = JsonValue();
}

bool JsonDocument::parse(std::string_view text, const std::string& fileName, ResourceError* error, int maxDepth) {
    // The previous document goes first, so a failed parse leaves no old tree behind.
    clear();
    fileName_ = fileName;
    // A copy is kept after a successful parse too, because placeOf() reads it when a later check
    // fails.
    text_.assign(text);
    // The place is worked out before clear(), which throws away the text it is counted in.
    auto report = [&](std::size_t offset, std::string message) {
        if (error) {
            error->file = fileName_;
            lineAndColumn(text_, offset, &error->line, &error->column);
            error->message = std::move(message);
        }
        clear();
        return false;
    };
    // The parser would skip these three bytes silently, so they have to be caught before it runs.
    if (text_.size() >= 3 && static_cast<unsigned char>(text_[0]) == 0xEF &&
        static_cast<unsigned char>(text_[1]) == 0xBB && static_cast<unsigned char>(text_[2]) == 0xBF)
        return report(0, "a byte-order mark is not allowed; expected the JSON text to start at once");

    JsonBuilder b;
    b.maxDepth = maxDepth;
    bool ok = false;
    try {
        // The last two arguments make text after the first value an error and refuse comments.
        ok = nlohmann::json::sax_parse(text_.data(), text_.data() + text_.size(), &b,
                                       nlohmann::json::input_format_t::json, true, false);
    } catch (const std::exception& e) {  // the parser reports through parse_error; this is a last guard
        b.syntaxMessage = e.what();
        ok = false;
    }
    if (!ok) {
        // A filled problem means the builder itself stopped the parse, for depth or a repeated
        // key, and knows the path. Otherwise it was a syntax error, known only by its position.
        if (!b.problem.empty()) {
            root_ = std::move(b.root);  // placeOf() needs only the text, but keep the tree consistent
            int line = 0, column = 0;
            placeOf(b.problemPath, &line, &column);
            if (error) {
                error->file = fileName_;
                error->line = line;
                error->column = column;
                error->message = b.problem;
            }
            clear();
            return false;
        }
        // The position counts characters already read. Past the end it is cut to the end; for an
        // error within a token it points at the last one read, so position 8 gives offset 7;
        // otherwise it goes back to the start of the unexpected token.
        const std::size_t offset = b.syntaxPosition > text_.size() ? text_.size()
                                   : b.lexerError             ? (b.syntaxPosition > 0 ? b.syntaxPosition - 1 : 0)
                                                              : tokenStart(text_, b.syntaxPosition);
        return report(offset, "invalid JSON: " + (b.syntaxMessage.empty() ? "syntax error" : b.syntaxMessage));
    }
    root_ = std::move(b.root);
    return true;
}

void JsonDocument::lineAndColumn(std::string_view text, std::size_t offset, int* line, int* column) {
    if (offset > text.size()) offset = text.size();
    int l = 1, c = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch == '\n') {
            ++l;
            c = 1;
        } else if ((ch & 0xC0) != 0x80) {  // count code points, not continuation bytes
            ++c;
        }
    }
    *line = l;
    *column = c;
}

// ---- finding a path in the text ---------------------------------------------------------------------
// The text is known to be valid JSON up to the point of interest, so the scanner can be simple; it still
// checks bounds everywhere, since a failed parse may leave the value unfinished.

namespace {

// A cursor over borrowed text, with i at the next unread byte. A method that fails leaves i
// wherever it stopped, so a caller should give up rather than read on.
struct Scanner {
    std::string_view t;
    std::size_t i = 0;

    bool atEnd() const { return i >= t.size(); }
    // The zero at the end matches none of the characters callers compare with, which saves them a
    // separate end test.
    char peek() const { return atEnd() ? '\0' : t[i]; }
    void ws() {
        while (!atEnd() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    }
    // Shifts in four bits per digit: 00e9 becomes 0xE9. A bad digit returns false with some digits
    // already consumed.
    bool hex4(std::uint32_t& v) {
        if (i + 4 > t.size()) return false;
        v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = t[i++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<std::uint32_t>(c - 'A' + 10);
            else return false;
        }
        return true;
    }
    // At an opening quote: reads the string, decoding escapes when `out` is given.
    bool string(std::string* out) {
        // On success i stands just after the closing quote. A string that breaks off gives false,
        // and out may then hold the part read so far.
        if (peek() != '"') return false;
        ++i;
        while (!atEnd()) {
            char c = t[i++];
            if (c == '"') return true;
            // Bytes outside escapes are copied as they are, which carries UTF-8 sequences through
            // unchanged.
            if (c != '\\') {
                if (out) *out += c;
                continue;
            }
            if (atEnd()) return false;
            char e = t[i++];
            std::uint32_t cp = 0;
            switch (e) {
                case 'b': cp = '\b'; break;
                case 'f': cp = '\f'; break;
                case 'n': cp = '\n'; break;
                case 'r': cp = '\r'; break;
                case 't': cp = '\t'; break;
                case 'u': {
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < t.size() && t[i] == '\\' && t[i + 1] == 'u') {
                        // If the second escape turns out not to be a low half, the cursor returns
                        // here and the main loop reads it as an escape of its own.
                        std::size_t save = i;
                        i += 2;
                        std::uint32_t lo = 0;
                        if (hex4(lo) && lo >= 0xDC00 && lo <= 0xDFFF)
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                        else
                            i = save;
                    }
                    break;
                }
                // Covers the quote, the backslash and the slash, which stand for themselves.
                default: cp = static_cast<unsigned char>(e); break;
            }
            if (out) utf8::append(*out, cp);
        }
        return false;
    }
    // Skips one value of any kind without recursion.
    void value() {
        ws();
        char c = peek();
        if (c == '"') {
            string(nullptr);
            return;
        }
        if (c == '{' || c == '[') {
            // One counter serves both kinds of bracket, and strings are skipped whole so that a
            // bracket in quotes is not counted. For [{"a": "]"}] the depth goes 1, 2, 1, 0 and the
            // cursor stops after the last bracket.
            int depth = 0;
            while (!atEnd()) {
                char d = t[i];
                if (d == '"') {
                    if (!string(nullptr)) return;
                    continue;
                }
                ++i;
                if (d == '{' || d == '[') ++depth;
                else if ((d == '}' || d == ']') && --depth == 0) return;
            }
            return;
        }
        // A number or literal runs up to the next separator, which is left for the caller to look
        // at.
        while (!atEnd() && t[i] != ',' && t[i] != '}' && t[i] != ']' && t[i] != ' ' && t[i] != '\t' &&
               t[i] != '\n' && t[i] != '\r')
            ++i;
    }
};

}  // namespace

// Follows the path through the text, skipping the siblings before each step. In {"a": [1, 2]} the
// path a, 1 gives column 11, where the 2 is, while the path a alone gives column 2, the key.
void JsonDocument::placeOf(const std::vector<JsonPathStep>& path, int* line, int* column) const {
    Scanner s{text_};
    s.ws();
    // The deepest place reached so far, at first the root value. If a step cannot be found, the
    // error is still placed at the nearest container around it.
    std::size_t best = s.i;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const JsonPathStep& step = path[k];
        const bool last = k + 1 == path.size();
        bool found = false;
        if (step.isKey) {
            if (s.peek() != '{') break;
            ++s.i;
            int seen = 0;
            while (!s.atEnd()) {
                s.ws();
                if (s.peek() != '"') break;
                const std::size_t keyAt = s.i;
                std::string key;
                if (!s.string(&key)) break;
                s.ws();
                if (s.peek() != ':') break;
                ++s.i;
                s.ws();
                // The counter moves only when the key matches, since the right side is not
                // evaluated otherwise. It therefore counts uses of this one key, not members.
                if (key == step.key && seen++ == step.occurrence) {
                    // A path that ends at a key points at the key, which is what a reader looks
                    // for. With steps still to go, the cursor must be at the value to descend
                    // into.
                    best = last ? keyAt : s.i;
                    found = true;
                    break;
                }
                s.value();
                s.ws();
                // Anything but a comma means the container ended or broke off, so there is no
                // further member to try.
                if (s.peek() != ',') break;
                ++s.i;
            }
        } else {
            if (s.peek() != '[') break;
            ++s.i;
            for (std::size_t n = 0; !s.atEnd(); ++n) {
                // Blanks are skipped before the index is compared, so the place is the item's
                // first character and not the space before it.
                s.ws();
                if (n == step.index) {
                    best = s.i;
                    found = true;
                    break;
                }
                s.value();
                s.ws();
                if (s.peek() != ',') break;
                ++s.i;
            }
        }
        // Later steps describe the inside of a value that was not reached; going on would match
        // them against the wrong container.
        if (!found) break;
    }
    lineAndColumn(text_, best, line, column);
}

// ---- paths and checks -------------------------------------------------------------------------------

std::vector<JsonPathStep> JsonAt::path() const {
    // Climbs from this place to the root through parent pointers, so the parents must still exist.
    // The root has no parent and adds no step. The steps come out innermost first and are turned
    // round below.
    std::vector<const JsonAt*> chain;
    for (const JsonAt* a = this; a->parent_; a = a->parent_) chain.push_back(a);
    std::vector<JsonPathStep> out;
    out.reserve(chain.size());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        JsonPathStep s;
        s.isKey = (*it)->isKey_;
        if (s.isKey) s.key = std::string((*it)->key_);
        else s.index = (*it)->index_;
        out.push_back(std::move(s));
    }
    return out;
}

bool JsonCheck::fail(const JsonAt& at, std::string message) {
    // The first failure is kept and later ones are ignored, so the report names the original
    // cause. The result is false in both cases, which lets callers write return fail(...).
    if (!error_.empty()) return false;
    error_.file = doc_.fileName();
    // The text is read again only here, so a document that passes its checks does not pay for
    // finding places.
    doc_.placeOf(at.path(), &error_.line, &error_.column);
    error_.message = std::move(message);
    return false;
}

std::string JsonCheck::number(double v) {
    char buf[32];
    // Ten significant digits, with no trailing zeros: 16384 prints as 16384 and 0.5 as 0.5.
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::string JsonCheck::range(double lo, double hi) { return number(lo) + ".." + number(hi); }

namespace {
// Shared by the two public overloads, which differ only in the list type. It refuses unknown keys,
// so a misspelled optional key is reported instead of silently ignored; whether the needed keys
// are present is left to require().
template <class Keys>
bool objectWithKeysImpl(JsonCheck& c, const JsonAt& at, std::string_view what, const Keys& allowed) {
    if (at->kind() != JsonValue::Kind::Object) return c.fail(at, std::string(what) + " must be an object");
    for (const auto& m : at->members()) {
        bool known = false;
        for (std::string_view k : allowed)
            if (k == m.key) { known = true; break; }
        if (!known) return c.fail(at.member(m), "unknown key \"" + m.key + "\" in " + std::string(what));
    }
    return true;
}
}  // namespace

bool JsonCheck::objectWithKeys(const JsonAt& at, std::string_view what,
                               std::initializer_list<std::string_view> allowed) {
    return objectWithKeysImpl(*this, at, what, allowed);
}

bool JsonCheck::objectWithKeys(const JsonAt& at, std::string_view what, const std::vector<std::string_view>& allowed) {
    return objectWithKeysImpl(*this, at, what, allowed);
}

std::optional<JsonAt> JsonCheck::get(const JsonAt& obj, std::string_view key) {
    for (const auto& m : obj->members())
        if (m.key == key) return obj.member(m);
    return std::nullopt;
}

// A missing key has no place of its own, so the error points at the object that lacks it. Only
// presence is checked here; the kind of value is the caller's next test.
std::optional<JsonAt> JsonCheck::require(const JsonAt& obj, std::string_view key) {
    auto v = get(obj, key);
    if (!v) fail(obj, "missing " + quoted(key));
    return v;
}

bool JsonCheck::expectNumber(const JsonAt& at, std::string_view what, double lo, double hi, double& out,
                             bool exclusiveLo) {
    // The kind is tested first, so number() is asked only of a number. On failure out keeps its
    // value.
    const bool ok = at->isNumber() && std::isfinite(at->number()) &&
                    (exclusiveLo ? at->number() > lo : at->number() >= lo) && at->number() <= hi;
    if (!ok) {
        // With lo 0 and hi 10 this gives "> 0 and at most 10" when the lower bound is exclusive
        // and "0..10" when it is not. In the exclusive form, an upper bound of 1e300 or more is
        // taken as no limit and left out.
        std::string bounds = exclusiveLo ? " > " + number(lo) + (hi < 1e300 ? " and at most " + number(hi) : "")
                                         : " " + range(lo, hi);
        return fail(at, std::string(what) + " must be a number" + bounds);
    }
    out = at->number();
    return true;
}

bool JsonCheck::expectInt(const JsonAt& at, std::string_view what, std::int64_t lo, std::int64_t hi,
                          std::int64_t& out) {
    // The value must be written as a whole number: 3.0 is parsed as a Float and refused even when
    // it lies in range.
    if (at->kind() != JsonValue::Kind::Int || at->integer() < lo || at->integer() > hi) {
        // The largest 64-bit value as hi means no upper limit, so the text becomes ">= lo" instead
        // of showing a huge number.
        std::string r = (hi == INT64_MAX) ? (lo == 0 ? " >= 0" : " >= " + std::to_string(lo))
                                          : " " + std::to_string(lo) + ".." + std::to_string(hi);
        // The full 32-bit range says nothing useful to the person editing the file, so the message
        // then ends at "must be an int".
        if (lo == INT32_MIN && hi == INT32_MAX) r.clear();
        return fail(at, std::string(what) + " must be an int" + r);
    }
    out = at->integer();
    return true;
}

bool JsonCheck::expectBool(const JsonAt& v, std::string_view key, bool& out) {
    if (v->kind() != JsonValue::Kind::Bool) return fail(v, quoted(key) + " must be true or false");
    out = v->boolean();
    return true;
}

// The 64-bit overload does the check, chosen by the type of v64. Both bounds should fit in an int,
// as they are all that makes the narrowing below keep the value.
bool JsonCheck::expectInt(const JsonAt& v, std::string_view key, std::int64_t lo, std::int64_t hi, int& out) {
    std::int64_t v64 = 0;
    if (!expectInt(v, quoted(key), lo, hi, v64)) return false;
    out = static_cast<int>(v64);
    return true;
}

// The bounds are compared in double, before the value is narrowed to float.
bool JsonCheck::expectFloat(const JsonAt& v, std::string_view key, double lo, double hi, float& out, bool exclusiveLo) {
    double d = 0;
    if (!expectNumber(v, quoted(key), lo, hi, d, exclusiveLo)) return false;
    out = static_cast<float>(d);
    return true;
}

bool JsonCheck::expectString(const JsonAt& v, std::string_view key, std::string& out, bool nonEmpty) {
    if (v->kind() != JsonValue::Kind::String || (nonEmpty && v->string().empty()))
        return fail(v, quoted(key) + (nonEmpty ? " must be a non-empty string" : " must be a string"));
    out = v->string();
    return true;
}

// out receives the position of the name in the list, so the order of names has to follow the
// numbering the caller uses for its choices.
bool JsonCheck::expectChoice(const JsonAt& v, std::string_view key, std::initializer_list<std::string_view> names,
                             int& out) {
    if (v->kind() == JsonValue::Kind::String) {
        int i = 0;
        for (std::string_view n : names) {
            if (n == v->string()) {
                out = i;
                return true;
            }
            ++i;
        }
    }
    // Lists every accepted name: three of them read "a", "b" or "c". A value that is not a string
    // gets the same message as an unknown name.
    std::string list;
    std::size_t i = 0;
    for (std::string_view n : names) {
        if (i > 0) list += (i + 1 == names.size()) ? " or " : ", ";
        list += "\"" + std::string(n) + "\"";
        ++i;
    }
    return fail(v, quoted(key) + " must be " + list);
}

bool JsonCheck::expectPair(const JsonAt& v, std::string_view key, double lo, double hi, Vec2& out,
                           std::string_view shape) {
    // Built only when a check fails. Bounds of 1e300 or more in both directions mean no limits,
    // and the message then leaves them out.
    auto message = [&] {
        return quoted(key) + " must be " + std::string(shape) + ", two numbers" +
               (lo <= -1e300 && hi >= 1e300 ? std::string() : " " + range(lo, hi));
    };
    if (v->kind() != JsonValue::Kind::Array || v->items().size() != 2) return fail(v, message());
    // Both numbers are gathered here first, so a bad second one does not leave out half changed.
    double xy[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const JsonValue& e = v->items()[i];
        if (!e.isNumber() || !std::isfinite(e.number()) || e.number() < lo || e.number() > hi)
            return fail(v.element(i), message());
        xy[i] = e.number();
    }
    out = Vec2(static_cast<float>(xy[0]), static_cast<float>(xy[1]));
    return true;
}

bool JsonCheck::expectColor(const JsonAt& v, std::string_view key, Color& out, bool withAlpha) {
    const std::size_t n = withAlpha ? 4 : 3;
    auto message = [&] {
        return quoted(key) + (withAlpha ? " must be [r, g, b, a], four ints 0..255" : " must be [r, g, b], three ints 0..255");
    };
    if (v->kind() != JsonValue::Kind::Array || v->items().size() != n) return fail(v, message());
    // Alpha starts from the caller's colour. With withAlpha false and an alpha of 128 in out,
    // [255, 0, 0] gives (255, 0, 0, 128); with withAlpha true the fourth number replaces it.
    std::uint8_t c[4] = {255, 255, 255, out.a};
    for (std::size_t i = 0; i < n; ++i) {
        const JsonValue& e = v->items()[i];
        if (e.kind() != JsonValue::Kind::Int || e.integer() < 0 || e.integer() > 255) return fail(v.element(i), message());
        c[i] = static_cast<std::uint8_t>(e.integer());
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

// Like the other read functions below, takes a missing key as success and leaves out alone, so the
// caller's initial value acts as the default. A value that is present must still be valid. For a
// mandatory key, call require() first.
bool JsonCheck::readBool(const JsonAt& obj, std::string_view key, bool& out) {
    auto v = get(obj, key);
    return !v || expectBool(*v, key, out);
}

bool JsonCheck::readInt(const JsonAt& obj, std::string_view key, std::int64_t lo, std::int64_t hi, int& out) {
    auto v = get(obj, key);
    return !v || expectInt(*v, key, lo, hi, out);
}

bool JsonCheck::readInt64(const JsonAt& obj, std::string_view key, std::int64_t lo, std::int64_t hi,
                          std::int64_t& out) {
    auto v = get(obj, key);
    // The 64-bit expectInt takes finished text for its message rather than a key, so the quoting
    // happens here.
    return !v || expectInt(*v, quoted(key), lo, hi, out);
}

bool JsonCheck::readNumber(const JsonAt& obj, std::string_view key, double lo, double hi, float& out,
                           bool exclusiveLo) {
    auto v = get(obj, key);
    return !v || expectFloat(*v, key, lo, hi, out, exclusiveLo);
}

bool JsonCheck::readString(const JsonAt& obj, std::string_view key, std::string& out, bool nonEmpty) {
    auto v = get(obj, key);
    return !v || expectString(*v, key, out, nonEmpty);
}

bool JsonCheck::readChoice(const JsonAt& obj, std::string_view key, std::initializer_list<std::string_view> names,
                           int& out) {
    auto v = get(obj, key);
    return !v || expectChoice(*v, key, names, out);
}

// The shape text goes into the error message only; it has no effect on what is accepted.
bool JsonCheck::readPair(const JsonAt& obj, std::string_view key, double lo, double hi, Vec2& out,
                         std::string_view shape) {
    auto v = get(obj, key);
    return !v || expectPair(*v, key, lo, hi, out, shape);
}

// When withAlpha is false, the alpha already in out survives a successful read, so it should be
// set before the call.
bool JsonCheck::readColor(const JsonAt& obj, std::string_view key, Color& out, bool withAlpha) {
    auto v = get(obj, key);
    return !v || expectColor(*v, key, out, withAlpha);
}

}  // namespace eng
