// JSONNode: lazy parsing, classification, lookups, changes, copies, writing, and deep documents.
#include "game/data/JSONNode.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "JSONWalk.h"

namespace {

using T = JSONNode;

// Every test runs inside its own release pool and checks that no node outlives it: the deep-tree
// destructor and the child hand-over of pop() are where counts go wrong.
class JSONNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        live_ = eng::Object::liveObjects();
        pool_.emplace();
    }
    void TearDown() override {
        pool_.reset();
        EXPECT_EQ(eng::Object::liveObjects(), live_) << "nodes leaked or were freed twice";
    }

private:
    std::int64_t live_ = 0;
    std::optional<eng::ReleasePool> pool_;
};

// The text of a document once its root has been accessed (members parsed, array items not).
std::string afterRootAccess(const std::string& text) {
    JSONNode* n = JSONNode::parse(text);
    n->getType();
    return n->str();
}

TEST_F(JSONNodeTest, CreationKeepsTextUntilFirstAccess) {
    JSONNode* empty = JSONNode::parse("");
    EXPECT_EQ(empty->getType(), T::JSON_NULL);
    EXPECT_EQ(empty->str(), "\"\":null");
    EXPECT_NE(JSONNode::NULLJSON(), JSONNode::NULLJSON());

    // Trimmed on creation, written back unchanged while nobody looked inside.
    EXPECT_EQ(JSONNode::parse("  {\"a\":1}\n")->str(), "{\"a\":1}");
    EXPECT_EQ(JSONNode::parse("{ \"k\" : [1, 2 ,3] , }")->str(), "{ \"k\" : [1, 2 ,3] , }");
    // All-blank text stays as it is, and reads as null.
    JSONNode* blank = JSONNode::node(false, " \t ");
    EXPECT_EQ(blank->str(), " \t ");
    EXPECT_EQ(blank->getType(), T::JSON_NULL);

    JSONNode* s = JSONNode::node(true, "a\\n\"");
    EXPECT_EQ(s->getType(), T::JSON_STRING);
    EXPECT_EQ(s->as_string(), "a\\n\"");  // no unescaping

    EXPECT_EQ(JSONNode::node(T::JSON_NULL)->as_string(), "null");
    EXPECT_EQ(JSONNode::node(T::JSON_OBJECT)->getChildren(), nullptr);
    EXPECT_EQ(JSONNode::node(T::JSON_OBJECT)->str(), "{}");
}

TEST_F(JSONNodeTest, ParsingMembersAndItems) {
    struct Case {
        const char* text;
        const char* written;  // str() after the root was accessed
    };
    const Case cases[] = {
        {"{\"a\":1,\"b\":2,\"a\":3}", "{\"b\":2,\"a\":3}"},        // the survivor takes the later place
        {"{ \"k\" : [1, 2 ,3] , }", "{\"k\":[1,2,3]}"},            // trailing comma adds nothing
        {"{ab:1}", "{\"\":1}"},                                    // unquoted key loses both ends
        {"{a:1,:2}", "{\"\":2}"},                                  // too short for delimiters: empty key
        {"{}", "{}"},
        {"{ \n }", "{}"},
        {"[]", "[]"},
        {"[1,2,]", "[1,2]"},
        {"[ ]", "[]"},                                             // a blank last item is no item
        {"[1, ]", "[1]"},
        {"{\"a\":{ \"b\" : [ 1 ] }}", "{\"a\":{\"b\":[1]}}"},      // objects in objects parse with the root
        {"{\"a\":[{ \"b\" : 1 }, 2 ]}", "{\"a\":[{ \"b\" : 1 },2]}"},  // array items stay as written
        {"{\"a\" 1,\"b\":2}", R"({"a\" 1,\"b":2})"},               // the key runs up to the next ":"
        {"{\"a\" 1}", "{}"},                                       // a member without a colon ends parsing
        {"{\"a\":}", "{\"a\":null}"},                              // an empty value reads as null
        {"{\"a\":1", "{\"a\":null}"},                              // the last byte is taken as the "}"
        {"{\"a\":\"x,y\",\"b\":{\"c\":\"}\"}}", "{\"a\":\"x,y\",\"b\":{\"c\":\"}\"}}"},
        {"{\"a\":\"q\\\"uote\"}", "{\"a\":\"q\\\"uote\"}"},        // escaped quote inside a string
        {"{\"a\\u0041\":1}", "{\"a\\\\u0041\":1}"},                // \u stays, its backslash is written escaped
    };
    for (const Case& c : cases) EXPECT_EQ(afterRootAccess(c.text), c.written) << c.text;

    JSONNode* k = JSONNode::parse("{ \"k\" : [1, 2 ,3] , }");
    JSONNode* items = k->objectForKey("k", false);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ(items->objectAt(1, false)->str(), "2");  // trimmed, still unparsed
    EXPECT_EQ(items->objectAt(1, false)->as_int(), 2);

    // A doubled comma makes an empty item that reads as null; unread, it is left out when written.
    JSONNode* gaps = JSONNode::parse("[1,,2]");
    EXPECT_EQ(gaps->str(), "[1,,2]");
    EXPECT_EQ(gaps->size(), 3u);
    EXPECT_EQ(gaps->str(), "[1,2]");
    EXPECT_EQ(gaps->objectAt(1, false)->getType(), T::JSON_NULL);
    EXPECT_EQ(gaps->str(), "[1,null,2]");

    // Unbalanced text never reads past its end.
    for (const char* broken : {"{", "[", "{\"", "[\"", "{\"a\":[", "[{\"a\":", "{:", "[,", "{,}", "\"", "\"\\"})
        EXPECT_NO_FATAL_FAILURE(walkJSON(JSONNode::parse(broken))) << broken;
    EXPECT_EQ(afterRootAccess("{,}"), "{}");
}

TEST_F(JSONNodeTest, ScalarsAreClassifiedByTheirText) {
    struct Case {
        const char* text;
        T::_JSONType type;
        const char* value;
        bool asBool;
        int asInt;
    };
    const Case cases[] = {
        {"true", T::JSON_BOOL, "true", true, 1},
        {"TRUE", T::JSON_BOOL, "TRUE", true, 0},  // only the exact "true" converts to 1
        {"False", T::JSON_BOOL, "False", false, 0},
        {"null", T::JSON_NULL, "null", false, 0},
        {"NULL", T::JSON_STRING, "UL", true, 0},  // not null: a string without its ends
        {"-12abc", T::JSON_NUMBER, "-12abc", true, -12},
        {".5", T::JSON_NUMBER, ".5", true, 0},
        {"3.9", T::JSON_NUMBER, "3.9", true, 3},
        {"0", T::JSON_NUMBER, "0", false, 0},
        {"\"7\"", T::JSON_STRING, "7", true, 7},
        {"'single'", T::JSON_STRING, "single", true, 0},
        {"\"a\\u0041\"", T::JSON_STRING, "a\\u0041", true, 0},
        {"\"x\\ny\"", T::JSON_STRING, "x\ny", true, 0},
        {"\"\"", T::JSON_STRING, "", false, 0},
        {"x", T::JSON_STRING, "", false, 0},  // shorter than its delimiters: empty
    };
    for (const Case& c : cases) {
        JSONNode* n = JSONNode::parse(std::string("[") + c.text + "]")->objectAt(0, false);
        ASSERT_NE(n, nullptr) << c.text;
        EXPECT_EQ(n->getType(), c.type) << c.text;
        EXPECT_EQ(n->as_string(), c.value) << c.text;
        EXPECT_EQ(n->as_bool(), c.asBool) << c.text;
        EXPECT_EQ(n->as_int(), c.asInt) << c.text;
    }
    JSONNode* real = JSONNode::parse("[-2.5e3]")->objectAt(0, false);
    EXPECT_DOUBLE_EQ(real->as_double(), -2500.0);
    EXPECT_FLOAT_EQ(real->as_float(), -2500.0f);
    EXPECT_EQ(real->as_long(), -2);
    EXPECT_EQ(real->as_longlong(), -2);
    EXPECT_EQ(real->as_longdouble(), -2500.0L);
}

TEST(JSONText, EscapesAreResolvedOnlyForTheKnownLetters) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {R"(\"\'\/\\)", "\"'/\\"},
        {R"(\n\r\t\v\a\b\f)", "\n\r\t\v\a\b\f"},
        {R"(a\0b)", std::string("a\0b", 3)},
        {R"(\u0041)", R"(\u0041)"},
        {R"(\q\n)", "\\q\n"},  // an unknown escape stays with its letter; the next one still counts
        {R"(\\n)", "\\n"},     // an escaped backslash does not escape what follows
        {"end\\", "end\\"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(toUTF8(c.in), c.out) << c.in;
    EXPECT_EQ(toUnicode("a\\\"b"), "a\\\"b");
    EXPECT_TRUE(needT('0'));
    EXPECT_TRUE(needT('\''));
    EXPECT_FALSE(needT('u'));
    EXPECT_TRUE(isAllNumber("0123"));
    EXPECT_FALSE(isAllNumber(""));
    EXPECT_FALSE(isAllNumber("1a"));
    EXPECT_TRUE(needAt("@12"));
    EXPECT_FALSE(needAt("@"));
    EXPECT_FALSE(needAt("@1x"));
    EXPECT_FALSE(needAt("12"));
}

TEST(StringToNumber, FollowsTheStreamRules) {
    EXPECT_TRUE(StringToNumber::toNumber<bool>("true"));
    EXPECT_TRUE(StringToNumber::toNumber<bool>("yes"));
    EXPECT_TRUE(StringToNumber::toNumber<bool>("TRUE"));
    EXPECT_FALSE(StringToNumber::toNumber<bool>(""));
    EXPECT_FALSE(StringToNumber::toNumber<bool>("0"));
    EXPECT_FALSE(StringToNumber::toNumber<bool>("FALSE"));
    EXPECT_FALSE(StringToNumber::toNumber<bool>("Null"));

    EXPECT_EQ(StringToNumber::toNumber<int>("true"), 1);
    EXPECT_EQ(StringToNumber::toNumber<int>("12abc"), 12);
    EXPECT_EQ(StringToNumber::toNumber<int>(" 7"), 7);
    EXPECT_EQ(StringToNumber::toNumber<int>("3.9"), 3);
    EXPECT_EQ(StringToNumber::toNumber<int>("false"), 0);
    EXPECT_EQ(StringToNumber::toNumber<int>("null"), 0);
    EXPECT_EQ(StringToNumber::toNumber<int>("abc"), 0);
    EXPECT_EQ(StringToNumber::toNumber<int>("99999999999"), INT_MAX);
    EXPECT_EQ(StringToNumber::toNumber<int>("-99999999999"), INT_MIN);
    EXPECT_EQ(StringToNumber::toNumber<long long>("9007199254740993"), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(StringToNumber::toNumber<double>("1e-2x"), 0.01);
    EXPECT_DOUBLE_EQ(StringToNumber::toNumber<double>("true"), 1.0);
}

TEST_F(JSONNodeTest, LookupsAnswerMissesAsAsked) {
    JSONNode* doc = JSONNode::parse(R"({"list":[{"name":"a"},{"name":"b"},{"name":"c"}],"n":{"m":5}})");
    EXPECT_EQ(doc->objectForPath("list/@2/name", false)->as_string(), "c");
    EXPECT_EQ(doc->objectForPath("//list//@0/name/", false)->as_string(), "a");  // empty segments skipped
    EXPECT_EQ(doc->objectForPath("", false), doc);
    EXPECT_EQ(doc->objectForPath("list/@3/name", false), nullptr);
    EXPECT_EQ(doc->objectForPath("list/@99999999999999999999", false), nullptr);
    EXPECT_EQ(doc->objectForPath("list/@x", false), nullptr);  // not an index: a key, and missing

    JSONNode* other = JSONNode::parse(R"({"x":1})");
    JSONNode* missNode = other->objectForPath("list/@2/name", true);
    ASSERT_NE(missNode, nullptr);
    EXPECT_EQ(missNode->getType(), T::JSON_NULL);
    EXPECT_EQ(other->objectForPath("list/@2/name", false), nullptr);

    EXPECT_EQ(doc->objectForKeys("n", "m")->as_int(), 5);
    EXPECT_EQ(doc->objectForKeys("n", "m", nullptr, "ignored")->as_int(), 5);  // a null pointer ends the keys
    EXPECT_EQ(doc->objectForKeys(std::string("n"))->getType(), T::JSON_OBJECT);
    JSONNode* gone = doc->objectForKeys("n", "zz");
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->getType(), T::JSON_NULL);

    JSONNode* list = doc->objectForKey("list", false);
    EXPECT_EQ(list->firstObject(false), list->objectAt(0, false));
    EXPECT_EQ(list->lastObject(false), list->objectAt(2, false));
    EXPECT_EQ(list->objectAt(3, false), nullptr);
    EXPECT_EQ(list->objectAt(3, true)->getType(), T::JSON_NULL);
    JSONNode* none = JSONNode::parse("[]");
    EXPECT_EQ(none->lastObject(false), nullptr);
    EXPECT_EQ(none->firstObject(true)->getType(), T::JSON_NULL);
    EXPECT_EQ(doc->objectForKey("List", false), nullptr);  // case-sensitive
    EXPECT_EQ(doc->objectForKey("zz", true)->getType(), T::JSON_NULL);

    // Names compare as C strings: up to the first NUL, on both sides.
    JSONNode* nul = JSONNode::parse(R"({"a\0b":1,"c":2})");
    EXPECT_EQ(nul->objectForKey("a", false)->as_int(), 1);
    EXPECT_EQ(nul->objectForKey(std::string("a\0zz", 4), false)->as_int(), 1);

    JSONNode* keys = doc->allKeys();
    EXPECT_EQ(keys->str(), R"(["list","n"])");
    EXPECT_EQ(JSONNode::parse("{}")->allKeys()->str(), "[]");
    EXPECT_EQ(list->allKeys()->getType(), T::JSON_NULL);
}

// A name lookup on an object not split yet finds its member in the text; everything else splits it.
// Whatever happens first, a caller sees the same tree as if the object had been split at the lookup.
TEST_F(JSONNodeTest, ALookupBeforeSplittingBehavesAsASplitObject) {
    const std::string text = R"({ "a" : 1, "b\u0041" : {"x": 2 }, "a":  3 , "c\0d": [ 4 ] , "e":"\"q\"" })";
    struct Case {
        const char* what;
        std::function<void(JSONNode*)> first;  // what happens to the root before the checks
    };
    const Case cases[] = {
        {"nothing", [](JSONNode*) {}},
        {"a lookup", [](JSONNode* d) { (void)d->objectForKey("a", false); }},
        {"a missed lookup", [](JSONNode* d) { EXPECT_EQ(d->objectForKey("zz", false), nullptr); }},
        {"a split", [](JSONNode* d) { (void)d->getType(); }},
    };
    const std::string eager = afterRootAccess(text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JSONNode* doc = JSONNode::parse(text);
        c.first(doc);
        // The last of equal names survives, in its own place; escapes in keys are resolved.
        JSONNode* a = doc->objectForKey("a", false);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->as_int(), 3);
        EXPECT_EQ(doc->objectForKey("b\\u0041", false)->objectForKey("x", false)->as_int(), 2);
        EXPECT_EQ(doc->objectForKey("c", false)->objectAt(0, false)->as_int(), 4);  // names end at a NUL
        EXPECT_EQ(doc->objectForKey("e", false)->as_string(), "\"q\"");
        EXPECT_EQ(doc->objectForKey("a", false), a) << "the same member twice";
        // Splitting afterwards keeps the member handed out, where it belongs.
        EXPECT_EQ(doc->size(), 4u);
        EXPECT_EQ(doc->objectAt(2, false), doc->objectForKey("c", false));
        EXPECT_EQ(doc->objectAt(1, false), a);
        EXPECT_EQ(doc->str(), eager);
    }

    // A member renamed after a lookup keeps the place it was parsed for: the split does not drop it as
    // a duplicate of its new name, nor let it replace the other member of that name.
    JSONNode* doc = JSONNode::parse(R"({"a":1,"b":2})");
    doc->objectForKey("b", false)->setName("a");
    EXPECT_EQ(doc->str(), R"({"a":1,"a":2})");

    // The writer writes a looked-up object in its parsed form, like a split one.
    JSONNode* root = JSONNode::parse(R"({"t":{ "k" : "v" , "k":"w" },"u":{ "z" : 1 }})");
    EXPECT_EQ(root->objectForKeys("t", "k")->as_string(), "w");
    EXPECT_EQ(root->str(), R"({"t":{"k":"w"},"u":{"z":1}})");
}

TEST_F(JSONNodeTest, PushReplacesSameNamedMembersAndPlacesThemLast) {
    JSONNode* obj = JSONNode::parse(R"({"a":1,"b":2})");
    JSONNode* a = JSONNode::node(T::JSON_NUMBER)->_init(7);
    a->setName("a");
    obj->push(a);
    EXPECT_EQ(obj->str(), R"({"b":2,"a":7})");

    // Pushing a member that is already there moves it; it must survive its own removal.
    JSONNode* b = obj->objectForKey("b", false);
    obj->push(b);
    EXPECT_EQ(obj->str(), R"({"a":7,"b":2})");

    JSONNode* arr = JSONNode::parse("[1,2]");
    JSONNode* x = JSONNode::node(true, "x");
    arr->push(x, 0);
    arr->push(JSONNode::node(true, "y"), 1);
    arr->push(JSONNode::node(true, "z"), 4);   // equal to the size: appended
    arr->push(JSONNode::node(true, "w"), 99);  // past the end: appended
    arr->push(JSONNode::node(true, "v"), -5);  // negative: appended
    arr->push(nullptr);
    EXPECT_EQ(arr->str(), R"(["x","y",1,2,"z","w","v"])");

    // A pushed unparsed member is written in its parsed form; an array item stays as written.
    JSONNode* holder = JSONNode::node(T::JSON_OBJECT);
    holder->push(JSONNode::parse("{ \"q\" : 1 }"));
    JSONNode* list = JSONNode::node(T::JSON_ARRAY);
    list->push(JSONNode::parse("{ \"q\" : 1 }"));
    EXPECT_EQ(holder->str(), R"({"":{"q":1}})");
    EXPECT_EQ(list->str(), R"([{ "q" : 1 }])");

    // _init makes a fresh number and drops what the node had.
    JSONNode* flag = JSONNode::parse("[1]")->_init(true);
    EXPECT_EQ(flag->getType(), T::JSON_NUMBER);
    EXPECT_EQ(flag->as_string(), "true");
    EXPECT_TRUE(flag->as_bool());
    EXPECT_EQ(flag->size(), 0u);
    EXPECT_EQ(JSONNode::node(T::JSON_STRING)->_init(-42)->as_int(), -42);
    EXPECT_EQ(JSONNode::node(T::JSON_STRING)->_init(1234567890123LL)->as_string(), "1234567890123");
}

TEST_F(JSONNodeTest, PopHandsTheChildBackForTheFrame) {
    JSONNode* arr = JSONNode::parse(R"(["hint_1","hint_2","hint_1"])");
    JSONNode* popped = arr->pop("hint_1");
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->as_string(), "hint_1");  // still alive: autoreleased, not destroyed
    EXPECT_EQ(arr->str(), R"(["hint_2","hint_1"])");
    EXPECT_EQ(arr->pop("hint_9"), nullptr);

    JSONNode* obj = JSONNode::parse(R"({"a":"b","b":"a"})");
    EXPECT_EQ(obj->pop("a")->getName(), "a");  // a member name is looked up before values
    EXPECT_EQ(obj->str(), R"({"b":"a"})");
    EXPECT_EQ(JSONNode::parse("[]")->pop("x"), nullptr);

    JSONNode* first = arr->objectAt(0, false);
    const int before = first->retainCount();
    EXPECT_EQ(arr->pop(first), first);
    EXPECT_EQ(first->retainCount(), before);  // the collection's reference moved to the pool
    EXPECT_EQ(arr->str(), R"(["hint_1"])");
    JSONNode* stranger = JSONNode::node(true, "s");
    EXPECT_EQ(arr->pop(stranger), stranger);  // not a child: nothing removed, nothing released
    EXPECT_EQ(arr->size(), 1u);
    EXPECT_EQ(arr->pop(nullptr), nullptr);
    EXPECT_EQ(JSONNode::node(T::JSON_ARRAY)->pop(stranger), stranger);

    arr->clear();
    EXPECT_TRUE(arr->empty());
    EXPECT_EQ(arr->str(), "[]");
    JSONNode* bare = JSONNode::node(T::JSON_ARRAY);
    bare->clear();
    EXPECT_EQ(bare->getChildren(), nullptr);
    bare->allocChildren();
    ASSERT_NE(bare->getChildren(), nullptr);
    EXPECT_TRUE(bare->empty());
}

TEST_F(JSONNodeTest, CopiesShareOrDuplicateTheChildren) {
    JSONNode* scene = JSONNode::parse(R"({"door":true,"box":{"lid":false}})");
    JSONNode* shallow = scene->copy(false);
    EXPECT_EQ(shallow->getChildren(), scene->getChildren());
    shallow->setName("s01");
    JSONNode* key = JSONNode::node(T::JSON_NUMBER)->_init(true);
    key->setName("key");
    shallow->push(key);
    EXPECT_EQ(scene->str(), R"({"door":true,"box":{"lid":false},"key":true})");  // one member list

    JSONNode* deep = scene->copy(true);
    EXPECT_NE(deep->getChildren(), scene->getChildren());
    deep->objectForKey("box", false)->clear();
    EXPECT_EQ(deep->str(), R"({"door":true,"box":{},"key":true})");
    EXPECT_EQ(scene->str(), R"({"door":true,"box":{"lid":false},"key":true})");

    JSONNode* items = JSONNode::parse(R"([ {"a" : 1} ])");
    EXPECT_EQ(items->copy(true)->str(), R"([{"a":1}])");  // a deep copy parses what it copies
    EXPECT_EQ(JSONNode::parse("\"s\"")->copy(true)->as_string(), "s");

    // setChildren retains the new collection and releases the old one.
    JSONNode* other = JSONNode::node(T::JSON_ARRAY);
    other->setChildren(items->getChildren());
    EXPECT_EQ(other->size(), 1u);
    other->setChildren(nullptr);
    EXPECT_EQ(other->size(), 0u);
    EXPECT_EQ(items->size(), 1u);
}

TEST_F(JSONNodeTest, WriterEscapesOnlyWhatReadingNeeds) {
    JSONNode* doc = JSONNode::node(T::JSON_OBJECT);
    JSONNode* line = JSONNode::node(true, "first\nsecond\t\xE4\xBD\xA0");
    line->setName("tip");
    doc->push(line);
    JSONNode* quoted = JSONNode::node(true, "say \"hi\" \\o/");
    quoted->setName("k\"ey");
    doc->push(quoted);
    JSONNode* nul = JSONNode::node(true, std::string("a\0b", 3));
    nul->setName("nul");
    doc->push(nul);
    const std::string text = doc->str();
    EXPECT_EQ(text, "{\"tip\":\"first\nsecond\t\xE4\xBD\xA0\",\"k\\\"ey\":\"say \\\"hi\\\" \\\\o/\",\"nul\":\"a\\0b\"}");

    JSONNode* back = JSONNode::parse(text);
    EXPECT_EQ(back->objectForKey("tip", false)->as_string(), "first\nsecond\t\xE4\xBD\xA0");
    EXPECT_EQ(back->objectForKey("k\"ey", false)->as_string(), "say \"hi\" \\o/");
    EXPECT_EQ(back->objectForKey("nul", false)->as_string(), std::string("a\0b", 3));
    // A raw NUL would have ended the scan inside the string and swallowed the next member.
    JSONNode* after = JSONNode::node(T::JSON_NUMBER)->_init(1);
    after->setName("after");
    doc->push(after);
    EXPECT_EQ(JSONNode::parse(doc->str())->objectForKey("after", false)->as_int(), 1);

    // The escape check reads eight bytes at a time (four and four below eight): a quote, backslash or NUL
    // at each place of texts around those widths is still found, and escaped where it stands.
    for (std::size_t length : {1u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 24u}) {
        for (std::size_t at = 0; at < length; ++at) {
            for (char special : {'"', '\\', '\0'}) {
                std::string value(length, 'x');
                value[at] = special;
                const std::string escaped = value.substr(0, at) + '\\' + (special ? special : '0') + value.substr(at + 1);
                JSONNode* holder = JSONNode::node(T::JSON_OBJECT);
                JSONNode* v = JSONNode::node(true, value);
                v->setName(value);
                holder->push(v);
                const std::string written = holder->str();
                EXPECT_EQ(written, "{\"" + escaped + "\":\"" + escaped + "\"}") << length << " " << at;
                JSONNode* read = JSONNode::parse(written)->firstObject(false);
                ASSERT_NE(read, nullptr) << length << " " << at;
                EXPECT_EQ(read->as_string(), value) << length << " " << at;
                EXPECT_EQ(read->getName(), value) << length << " " << at;
            }
        }
    }

    // Scalars are written with their key, also at the root.
    JSONNode* n = JSONNode::node(T::JSON_NUMBER)->_init(5);
    EXPECT_EQ(n->str(), "\"\":5");
    n->setName("n");
    EXPECT_EQ(n->str(), "\"n\":5");
    EXPECT_EQ(n->to_string(T::JSON_ARRAY, false), "5");
    JSONNode* odd = JSONNode::parse(R"(["a\"b"])");
    odd->objectAt(0, false)->setType(T::JSON_NUMBER);  // a number's text is escaped like a string's
    EXPECT_EQ(odd->str(), R"([a\"b])");
    odd->objectAt(0, false)->setType(T::JSON_BOOL);  // a literal is not
    EXPECT_EQ(odd->str(), R"([a"b])");

    // Untouched parts come back byte for byte next to parts that were read.
    JSONNode* save = JSONNode::parse(R"({"bag":[ {"id" : 1 } , "map" ],"scenes":{"s00":{ "door" :true}}})");
    save->objectForKey("scenes", false);
    EXPECT_EQ(save->str(), R"({"bag":[{"id" : 1 },"map"],"scenes":{"s00":{"door":true}}})");
}

TEST_F(JSONNodeTest, ValidRootsCloseAtTheirLastByte) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"{}", true},          {" [1,[2]]\n", true},      {"{\"a\":\"}\"}", true}, {"[\"\\\"]\"]", true},
        {"{\"a\":1}x", false}, {"{\"a\":1", false},       {"[1]]", false},         {"", false},
        {"   ", false},        {"\"s\"", false},          {"[\"]", false},         {"{[}", true},
        {"[{]", true},         {"[\\]]", true},
    };
    for (const Case& c : cases) EXPECT_EQ(JSONNode::isValidRoot(c.text), c.valid) << c.text;
    EXPECT_FALSE(JSONNode::isValidRoot(std::string("[\"a\0\"]", 6)));  // a NUL inside a string ends the scan
}

// Nothing may recurse once per level: each of these would overflow the stack otherwise.
TEST_F(JSONNodeTest, DeepDocumentsParseWalkWriteCopyAndFree) {
    constexpr int kDepth = 100000;
    std::string arrays(kDepth, '[');
    arrays.append(kDepth, ']');
    std::string objects;
    for (int i = 0; i < kDepth; ++i) objects += "{\"a\":";
    objects += "1";
    objects.append(kDepth, '}');

    for (const std::string* text : {&arrays, &objects}) {
        eng::ReleasePool pool;
        JSONNode* doc = JSONNode::parse(*text);
        EXPECT_TRUE(JSONNode::isValidRoot(*text));
        const JSONWalkResult walked = walkJSON(doc);
        EXPECT_EQ(walked.maxDepth, static_cast<std::size_t>(text == &arrays ? kDepth - 1 : kDepth));
        EXPECT_TRUE(doc->str() == *text);  // (not EXPECT_EQ: a failure would print 200 KB)
        EXPECT_TRUE(doc->copy(true)->str() == *text);
    }

    // Built by hand: a chain of pushes, freed when the pool drains.
    eng::ReleasePool pool;
    JSONNode* root = JSONNode::node(T::JSON_ARRAY);
    JSONNode* at = root;
    for (int i = 1; i < kDepth; ++i) {
        JSONNode* next = JSONNode::node(T::JSON_ARRAY);
        at->push(next);
        at = next;
    }
    EXPECT_TRUE(root->str() == arrays);
}

}  // namespace
