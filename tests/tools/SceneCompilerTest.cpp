// The scene compiler: what a good source becomes, and where a bad one is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/tools/ToolTestSupport.h"
#include "tools/lib/SceneCompiler.h"

namespace {

using Json = nlohmann::ordered_json;
using tools::compileScene;

// Ends every piece with a line break, the last one too, so the position of a piece in the list is
// its line number in the source.
std::string lines(std::initializer_list<const char*> ls) {
    std::string out;
    for (const char* l : ls) out += std::string(l) + "\n";
    return out;
}

const std::string kGoodSource = lines({
    "\xEF\xBB\xBF// A close-up, written the way authors write them.",
    "{ \"format\": \"glimmerhold-scene\", \"version\": 1,   // header",
    "  \"root\": { \"type\": \"Layer\", \"name\": \"s01_p02\", \"size\": [750, 1334],",
    "    \"children\": [",
    "      { \"type\": \"Panel\", \"name\": \"drawer\", \"touchEnabled\": true,",
    "        // the script keeps the author's key order",
    "        \"script\": { \"tip\": [\"drawer // locked\"], \"anim\": [\"open\"], \"required\": [\"key_i.png\"],",
    "                    \"triggervalue\": [2, 3], \"n\": 0.25, \"fadein\": true,",
    "                    \"triggercallback\": { \"node\": [\"schl\xC3\xBC" "ssel\"], \"effect\": [\"a\\\"b\\u00e9\"] } },",
    "        \"position\": [1, 2.5] },",
    "      { \"type\": \"Sprite\", \"name\": \"key\", \"timelineId\": 4, \"picture\": {\"frame\": \"key_i.png\"} }",
    "    ] },",
    "  \"timeline\": { \"duration\": 10, \"animations\": [{\"name\": \"open\", \"start\": 0, \"end\": 10}],",
    "    \"tracks\": [{\"timelineId\": 4, \"property\": \"visible\",",
    "                \"keys\": [{\"frame\": 0, \"value\": false}, {\"frame\": 5, \"value\": true, \"ease\": \"step\"}]}] }",
    "}",
});

TEST(SceneCompiler, ScriptBecomesTheExactCompactCustomDataInPlace) {
    tools::SceneCompileResult result = compileScene(kGoodSource, "s01_p02.scene.json");
    ASSERT_TRUE(result.ok) << result.error.toString();
    // Json is the ordered variant, which keeps members as they stand in the text. With the plain
    // type the members would come back sorted by name, and the check of the key order below would
    // mean nothing.
    Json csb = Json::parse(result.sceneFile);

    const Json& drawer = csb["root"]["children"][0];
    // The string is what the game parses: no white space, key order as written, UTF-8 as is.
    EXPECT_EQ(drawer["customData"].get<std::string>(),
              "{\"tip\":[\"drawer // locked\"],\"anim\":[\"open\"],\"required\":[\"key_i.png\"],"
              "\"triggervalue\":[2,3],\"n\":0.25,\"fadein\":true,"
              "\"triggercallback\":{\"node\":[\"schl\xC3\xBCssel\"],\"effect\":[\"a\\\"b\xC3\xA9\"]}}");
    // "customData" takes the place of "script" among the node's keys; nothing else changes.
    std::vector<std::string> keys;
    // The names are gathered in file order, so the comparison fails if customData is appended at
    // the end instead of standing between touchEnabled and position, where the script was.
    for (const auto& [k, v] : drawer.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "name", "touchEnabled", "customData", "position"}));
    EXPECT_EQ(drawer["position"], Json::parse("[1, 2.5]"));

    Json expectedKey = Json::parse(R"({"type": "Sprite", "name": "key", "timelineId": 4, "picture": {"frame": "key_i.png"}})");
    // A node without a script must pass through unchanged. Two ordered objects are equal only if
    // their members also stand in the same order, so this covers the order of the keys as well as
    // their values.
    EXPECT_EQ(csb["root"]["children"][1], expectedKey);
    EXPECT_EQ(csb["timeline"]["tracks"][0]["keys"][1], Json::parse(R"({"frame": 5, "value": true, "ease": "step"})"));
    EXPECT_EQ(csb["format"], "glimmerhold-scene");
    // Comments are gone; the "//" inside the tip string is text and stays.
    EXPECT_EQ(result.sceneFile.find("//"), result.sceneFile.find("drawer // locked") + 7);
    // "drawer " is seven characters long, so the first "//" of the output must lie 7 past the
    // start of the tip. The second search starts just behind that pair and must find nothing,
    // which shows that the comments of the source are gone.
    EXPECT_EQ(result.sceneFile.find("//", result.sceneFile.find("//") + 2), std::string::npos);
}

// The output is itself valid input: the script is already a customData string and no comment is
// left to strip. Compiling it again must give the same bytes, so any step that escapes, reorders
// or reformats on each pass shows up here, for example a second round of escaping on customData.
TEST(SceneCompiler, ASceneFileCompilesToItself) {
    tools::SceneCompileResult first = compileScene(kGoodSource, "a.scene.json");
    ASSERT_TRUE(first.ok) << first.error.toString();
    tools::SceneCompileResult second = compileScene(first.sceneFile, "a.csb");
    ASSERT_TRUE(second.ok) << second.error.toString();
    EXPECT_EQ(second.sceneFile, first.sceneFile);
}

// Every key the format documents, on every type that takes it, in one source: none may be refused.
TEST(SceneCompiler, EveryDocumentedKeyIsAccepted) {
    // This is a raw string, so the \n in the Text node reaches the compiler as a JSON escape and
    // not as a line break. The timeline ids 0, 1 and 2 belong to the root, the Sprite and the
    // Button, and each track needs its id to exist. With a duration of 0 the only valid frame is
    // 0, which tests the lower limit. The two equal events are meant to pass, unlike two
    // animations of one name. A key added to the format belongs in this source too.
    const char* source = R"JSON({ "format": "glimmerhold-scene", "version": 1,
  "root": { "type": "Node", "name": "n", "tag": 3, "timelineId": 0, "visible": true, "opacity": 10, "color": [1,2,3],
    "position": [1.5, -2], "anchor": [0.5, 1], "rotation": -30, "scale": [1, -1], "z": -2, "customData": "x", "size": [3, 4],
    "children": [
      { "type": "Layer", "size": [750, 1334] },
      { "type": "Sprite", "picture": "a.png", "scale": 2, "timelineId": 1 },
      { "type": "ImageView", "picture": {"file": "img/a.png"}, "size": [10, 10], "touchEnabled": true, "enabled": false },
      { "type": "Button", "normal": "n.png", "pressed": {"frame": "p.png"}, "disabled": "d.png", "title": "Go",
        "titleFontSize": 30, "titleColor": [0, 0, 0], "size": [100, 40], "timelineId": 2 },
      { "type": "Text", "text": "Hi\nthere", "fontSize": 20.5, "textColor": [10, 20, 30], "hAlign": "right", "vAlign": "bottom", "areaSize": [100, 50] },
      { "type": "Panel", "backgroundColor": [0,0,0], "backgroundOpacity": 178, "backgroundImage": "bg.png", "clip": true, "layout": "none", "size": [5, 5] },
      { "type": "ScrollView", "direction": "both", "innerSize": [100, 900], "size": [100, 100], "clip": false },
      { "type": "ListView", "direction": "horizontal", "itemMargin": 4, "size": [100, 100], "children": [ {"type": "Panel", "size": [10, 10]} ] },
      { "type": "PageView", "direction": "vertical", "size": [100, 100], "children": [ {"type": "Panel"} ] },
      { "type": "Particles", "file": "particle/fireworks.plist" }
    ] },
  "timeline": { "duration": 0, "fps": 30, "animations": [{"name": "all", "start": 0, "end": 0}],
    "tracks": [
      {"timelineId": 0, "property": "rotation", "keys": [{"frame": 0, "value": 3, "ease": "inout"}]},
      {"timelineId": 1, "property": "scale", "keys": [{"frame": 0, "value": [1, 2], "ease": "in"}]},
      {"timelineId": 1, "property": "picture", "keys": [{"frame": 0, "value": {"file": "x.png"}, "ease": "step"}]},
      {"timelineId": 2, "property": "opacity", "keys": [{"frame": 0, "value": 0, "ease": "out"}]},
      {"timelineId": 2, "property": "visible", "keys": [{"frame": 0, "value": false}]},
      {"timelineId": 0, "property": "position", "keys": [{"frame": 0, "value": [0, 0], "ease": "linear"}]}
    ],
    "events": [{"frame": 0, "name": "e"}, {"frame": 0, "name": "e"}] } }
)JSON";
    tools::SceneCompileResult result = compileScene(source, "all.scene.json");
    EXPECT_TRUE(result.ok) << result.error.toString();
}

// The complete example of the format document must stay a valid scene file.
TEST(SceneCompiler, TheDocumentedExampleIsValid) {
    // The example is cut out of the document by its heading: the text from the first json fence
    // after it up to the closing fence. [\s\S] stands for any character including line breaks,
    // which a dot would not match, and the lazy *? stops at the nearest fence. Renaming the
    // heading makes the search fail, and ASSERT_TRUE then ends the test before an empty capture is
    // compiled. The match holds iterators into doc, so doc must stay alive and unchanged until
    // m[1] is read.
    std::string doc = tooltest::readText(std::string(GLIM_SOURCE_DIR) + "/docs/scene-format.md");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(doc, m, std::regex("### A complete scene file[\\s\\S]*?```json\\n([\\s\\S]*?)```")));
    tools::SceneCompileResult result = compileScene(m[1].str(), "example.csb");
    EXPECT_TRUE(result.ok) << result.error.toString();
}

// One faulty source with the place and the text its error must carry. The sources are small and
// have a single fault each, so the reported place can be worked out by hand.
struct BadSource {
    const char* label;
    std::string source;
    // Both count from 1, and the column counts characters, not bytes: in the row with two accented
    // letters the misplaced key is at column 23, though it starts at byte 25.
    std::size_t line, column;
    const char* message;  // a part of the message the author must see
};

// The outer brace stays open on purpose. Whatever follows has to close it, which is why most
// sources below end in one brace more than their root needs.
const char* kHead = "{\"format\": \"glimmerhold-scene\", \"version\": 1,";

// The rows are grouped by the stage that finds the fault: JSON syntax, the document, nodes,
// scripts, timelines. A new rule of the compiler gets its row in the matching group.
std::vector<BadSource> badSources() {
    auto doc = [](std::initializer_list<const char*> rest) {
        std::string out = std::string(kHead) + "\n";
        for (const char* l : rest) out += std::string(l) + "\n";
        return out;
    };
    // A wrong value is reported at its key, as "opacity" at 3:3, and a missing key at the key that
    // holds the object, as "root" at 2:1 for a node without a type. An array element has no key,
    // so the bad child is reported where it starts. In the nesting row the document, the root and
    // the script are three levels, so the 126th bracket opens level 129, one more than the 128
    // allowed. Limits can depend on other values: an animation that starts at 5 in a duration of
    // 10 may end at 5..10. Key frames must strictly increase, so 5 after 5 is refused.
    return {
        // JSON syntax: the place is the start of the token that did not fit.
        {"missing comma", doc({"\"root\": {\"type\": \"Node\" \"name\": \"x\"}}"}), 2, 25, "expected '}'"},
        {"columns count characters", doc({"\"root\": {\"name\": \"\xC3\xA9\xC3\xA9\" \"x\": 1}}"}), 2, 23, "expected '}'"},
        {"comment keeps lines", doc({"// a \"quote and a { brace", "\"root\": {\"type\": \"Node\",}}"}), 3, 25,
         "expected string literal"},
        {"slashes in a string are not a comment", doc({"\"root\": {\"name\": \"a//b\", }}"}), 2, 26, "expected string literal"},
        {"unterminated string", doc({"\"root\": {\"name\": \"abc"}), 2, 18, "invalid string"},
        {"duplicate key", doc({"\"root\": {\"type\": \"Node\",", "  \"type\": \"Layer\"}}"}), 3, 3,
         "\"type\" appears twice"},
        {"nesting too deep", doc({"\"root\": {\"type\": \"Node\", \"script\": {\"a\":",
                                  (std::string(200, '[') + std::string(200, ']') + "}}}").c_str()}),
         3, 126, "nested deeper than 128"},
        // The document.
        {"not a scene", "{\"format\": \"something else\", \"version\": 1, \"root\": {\"type\": \"Node\"}}", 1, 2,
         "\"format\" must be \"glimmerhold-scene\""},
        {"other version", "{\"format\": \"glimmerhold-scene\",\n \"version\": 2, \"root\": {\"type\": \"Node\"}}", 2, 2,
         "\"version\" must be 1"},
        {"no root", doc({"\"timeline\": {\"duration\": 1}}"}), 1, 1, "missing \"root\""},
        {"unknown top-level key", doc({"\"root\": {\"type\": \"Node\"},", "\"timline\": {}}"}), 3, 1,
         "did you mean \"timeline\"?"},
        // Nodes.
        {"node without type", doc({"\"root\": {\"name\": \"x\"}}"}), 2, 1, "a node needs \"type\""},
        {"unknown type", doc({"\"root\": {", "  \"type\": \"Sprit\"}}"}), 3, 3, "\"type\" must be one of Node, Layer"},
        {"typo in a key", doc({"\"root\": {\"type\": \"Sprite\",", "  \"opcity\": 3}}"}), 3, 3,
         "unknown key \"opcity\" on a Sprite; did you mean \"opacity\"?"},
        {"key of another type", doc({"\"root\": {\"type\": \"Sprite\",", "  \"fontSize\": 3}}"}), 3, 3,
         "on a Sprite (Text takes it)"},
        {"size on a Text", doc({"\"root\": {\"type\": \"Text\",", "  \"size\": [1, 2]}}"}), 3, 3, "give \"areaSize\""},
        {"size on a Sprite", doc({"\"root\": {\"type\": \"Sprite\",", "  \"size\": [1, 2]}}"}), 3, 3,
         "as big as its picture"},
        {"touch on a non-widget", doc({"\"root\": {\"type\": \"Sprite\",", "  \"touchEnabled\": true}}"}), 3, 3,
         "only for widgets"},
        {"opacity too big", doc({"\"root\": {\"type\": \"Node\",", "  \"opacity\": 256}}"}), 3, 3,
         "\"opacity\" must be an int 0..255"},
        {"opacity with a fraction", doc({"\"root\": {\"type\": \"Node\",", "  \"opacity\": 1.5}}"}), 3, 3,
         "\"opacity\" must be an int 0..255"},
        {"tag too big", doc({"\"root\": {\"type\": \"Node\",", "  \"tag\": 4294967296}}"}), 3, 3, "\"tag\" must be an int"},
        {"colour of two", doc({"\"root\": {\"type\": \"Node\",", "  \"color\": [1, 2]}}"}), 3, 3, "[r, g, b]"},
        {"negative size", doc({"\"root\": {\"type\": \"Node\",", "  \"size\": [10, -1]}}"}), 3, 3, "numbers >= 0"},
        {"scale as a string", doc({"\"root\": {\"type\": \"Node\",", "  \"scale\": \"2\"}}"}), 3, 3,
         "a number or [sx, sy]"},
        {"empty picture", doc({"\"root\": {\"type\": \"ImageView\",", "  \"picture\": \"\"}}"}), 3, 3, "must be a picture"},
        {"picture with two sources", doc({"\"root\": {\"type\": \"Sprite\",", "  \"picture\": {\"frame\": \"a\", \"file\": \"b\"}}}"}),
         3, 3, "must be a picture"},
        {"picture key typo", doc({"\"root\": {\"type\": \"Sprite\",", "  \"picture\": {\"fram\": \"a\"}}}"}), 3, 15,
         "did you mean \"frame\"?"},
        {"bad alignment", doc({"\"root\": {\"type\": \"Text\",", "  \"hAlign\": \"middle\"}}"}), 3, 3,
         "\"left\", \"center\" or \"right\""},
        {"page view scrolling both ways", doc({"\"root\": {\"type\": \"PageView\",", "  \"direction\": \"both\"}}"}), 3, 3,
         "\"vertical\" or \"horizontal\""},
        {"particles without a file", doc({"\"root\": {\"type\": \"Particles\"}}"}), 2, 1, "needs \"file\""},
        {"children not an array", doc({"\"root\": {\"type\": \"Node\",", "  \"children\": {}}}"}), 3, 3,
         "array of nodes"},
        {"bad child", doc({"\"root\": {\"type\": \"Node\", \"children\": [", "  {\"type\": \"Node\"},", "  3]}}"}), 4, 3,
         "a node must be an object"},
        // Scripts.
        {"script not an object", doc({"\"root\": {\"type\": \"Node\",", "  \"script\": [\"x\"]}}"}), 3, 3,
         "must be an object"},
        {"script and customData", doc({"\"root\": {\"type\": \"Node\",", "  \"customData\": \"x\",", "  \"script\": {}}}"}),
         4, 3, "not both"},
        {"number out of range in a script", doc({"\"root\": {\"type\": \"Node\",", "  \"script\": {\"n\": 1e400}}}"}), 3, 19, "number out of range"},
        // Timelines.
        {"timeline id used twice",
         doc({"\"root\": {\"type\": \"Node\", \"timelineId\": 1, \"children\": [", "  {\"type\": \"Node\",",
              "   \"timelineId\": 1}]}}"}),
         4, 4, "already used by the node at line 2"},
        {"negative timeline id", doc({"\"root\": {\"type\": \"Node\",", "  \"timelineId\": -1}}"}), 3, 3, "int >= 0"},
        {"timeline without duration", doc({"\"root\": {\"type\": \"Node\"},", "\"timeline\": {\"fps\": 30}}"}), 3, 1,
         "needs \"duration\""},
        {"zero fps", doc({"\"root\": {\"type\": \"Node\"},", "\"timeline\": {\"duration\": 5,", "  \"fps\": 0}}"}), 4, 3,
         "\"fps\" must be a number > 0"},
        {"animation past the end",
         doc({"\"root\": {\"type\": \"Node\"},", "\"timeline\": {\"duration\": 10, \"animations\": [",
              "  {\"name\": \"a\", \"start\": 0, \"end\": 11}]}}"}),
         4, 29, "\"end\" must be an int 0..10"},
        {"animation ending before it starts",
         doc({"\"root\": {\"type\": \"Node\"},", "\"timeline\": {\"duration\": 10, \"animations\": [",
              "  {\"name\": \"a\", \"start\": 5, \"end\": 4}]}}"}),
         4, 29, "\"end\" must be an int 5..10"},
        {"animation defined twice",
         doc({"\"root\": {\"type\": \"Node\"},", "\"timeline\": {\"duration\": 10, \"animations\": [",
              "  {\"name\": \"a\", \"start\": 0, \"end\": 1},", "  {\"name\": \"a\", \"start\": 0, \"end\": 1}]}}"}),
         5, 4, "\"a\" is defined twice"},
        {"track to nobody",
         doc({"\"root\": {\"type\": \"Node\"},", "\"timeline\": {\"duration\": 10, \"tracks\": [",
              "  {\"timelineId\": 7, \"property\": \"opacity\", \"keys\": [{\"frame\": 0, \"value\": 1}]}]}}"}),
         4, 4, "no node has timelineId 7"},
        {"unknown property",
         doc({"\"root\": {\"type\": \"Node\", \"timelineId\": 7},", "\"timeline\": {\"duration\": 10, \"tracks\": [",
              "  {\"timelineId\": 7, \"property\": \"alpha\", \"keys\": [{\"frame\": 0, \"value\": 1}]}]}}"}),
         4, 21, "\"property\" must be one of"},
        {"second track for one property",
         doc({"\"root\": {\"type\": \"Node\", \"timelineId\": 7},", "\"timeline\": {\"duration\": 10, \"tracks\": [",
              "  {\"timelineId\": 7, \"property\": \"opacity\", \"keys\": [{\"frame\": 0, \"value\": 1}]},",
              "  {\"timelineId\": 7, \"property\": \"opacity\", \"keys\": [{\"frame\": 1, \"value\": 1}]}]}}"}),
         5, 21, "a second opacity track"},
        {"keys out of order",
         doc({"\"root\": {\"type\": \"Node\", \"timelineId\": 7},", "\"timeline\": {\"duration\": 10, \"tracks\": [",
              "  {\"timelineId\": 7, \"property\": \"opacity\", \"keys\": [", "    {\"frame\": 5, \"value\": 1},",
              "    {\"frame\": 5, \"value\": 2}]}]}}"}),
         6, 6, "increasing frame order"},
        {"key past the duration",
         doc({"\"root\": {\"type\": \"Node\", \"timelineId\": 7},", "\"timeline\": {\"duration\": 10, \"tracks\": [",
              "  {\"timelineId\": 7, \"property\": \"rotation\", \"keys\": [", "    {\"frame\": 11, \"value\": 1}]}]}}"}),
         5, 6, "\"frame\" must be an int 0..10"},
        {"key value of the wrong kind",
         doc({"\"root\": {\"type\": \"Node\", \"timelineId\": 7},", "\"timeline\": {\"duration\": 10, \"tracks\": [",
              "  {\"timelineId\": 7, \"property\": \"position\", \"keys\": [", "    {\"frame\": 1, \"value\": 1}]}]}}"}),
         5, 18, "\"value\" must be [x, y]"},
        {"eased visibility",
         doc({"\"root\": {\"type\": \"Node\", \"timelineId\": 7},", "\"timeline\": {\"duration\": 10, \"tracks\": [",
              "  {\"timelineId\": 7, \"property\": \"visible\", \"keys\": [", "    {\"frame\": 1, \"value\": true, \"ease\": \"in\"}]}]}}"}),
         5, 33, "visible keys always step"},
        {"track without keys",
         doc({"\"root\": {\"type\": \"Node\", \"timelineId\": 7},", "\"timeline\": {\"duration\": 10, \"tracks\": [",
              "  {\"timelineId\": 7, \"property\": \"scale\", \"keys\": []}]}}"}),
         4, 42, "at least one key frame"},
        {"event past the end",
         doc({"\"root\": {\"type\": \"Node\"},", "\"timeline\": {\"duration\": 10, \"events\": [",
              "  {\"frame\": 12, \"name\": \"boom\"}]}}"}),
         4, 4, "\"frame\" must be an int 0..10"},
    };
}

TEST(SceneCompiler, BadSourcesAreReportedAtTheirPlace) {
    for (const BadSource& c : badSources()) {
        // The rows share one loop, so the label is what tells a failing row from the others in the
        // test output.
        SCOPED_TRACE(c.label);
        tools::SceneCompileResult result = compileScene(c.source, "bad.scene.json");
        // A source that compiles has no error to look at, so this ends the whole test and the rows
        // after it do not run. The checks below only record a failure and let the loop go on.
        ASSERT_FALSE(result.ok);
        // A failed compile must not hand out a partial scene that a caller could write to disk.
        EXPECT_TRUE(result.sceneFile.empty());
        // The place has to open the message in the form file:line:column, for example
        // "bad.scene.json:2:25: ". The closing colon and space are part of the comparison, so an
        // expected column 2 cannot pass for a reported 25.
        std::string where = "bad.scene.json:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
        std::string text = result.error.toString();
        EXPECT_EQ(text.substr(0, where.size()), where) << text;
        // Only a part of the wording is compared, so the rest of a message can be reworded without
        // touching the table.
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
}

// The build relies on the exit status and on never finding a half-written or stale output.
TEST(SceneCompiler, CommandLineFailsTheBuildAndWritesNothingForABadSource) {
    tooltest::ScratchDir dir;
    // Both sources lie in the same scratch folder, since the last check counts everything the
    // three runs leave in it.
    const std::string good = dir / "s00.scene.json", bad = dir / "s01.scene.json";
    tooltest::writeText(good, kGoodSource);
    tooltest::writeText(bad, std::string(kHead) + "\n\"root\": {\"type\": \"Node\", \"opacity\": -1}}\n");

    // No -o here, so this run also tests how the tool derives the name of its output from the name
    // of its source.
    tooltest::RunResult ok = tooltest::run(std::string(GLIM_SCENEC) + " " + tooltest::shellQuote(good));
    EXPECT_EQ(ok.status, 0) << ok.output;
    ASSERT_TRUE(std::filesystem::exists(dir / "s00.csb")) << "the default output replaces .scene.json by .csb";
    // The tool must write exactly what the library call returns, byte for byte, so the tests above
    // that call compileScene directly also hold for the files a build produces.
    EXPECT_EQ(tooltest::readText(dir / "s00.csb"), compileScene(kGoodSource, good).sceneFile);

    // The output is named explicitly, so the check that s01.csb does not exist looks at the very
    // path the tool was told to write.
    tooltest::RunResult failed = tooltest::run(std::string(GLIM_SCENEC) + " " + tooltest::shellQuote(bad) + " -o " +
                                               tooltest::shellQuote(dir / "s01.csb"));
    EXPECT_EQ(failed.status, 1);
    // The message starts with the path as it was given on the command line, followed by line and
    // column, so the author can go straight to the fault.
    EXPECT_NE(failed.output.find(bad + ":2:26: \"opacity\" must be an int 0..255"), std::string::npos) << failed.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "s01.csb"));

    tooltest::RunResult missing = tooltest::run(std::string(GLIM_SCENEC) + " " + tooltest::shellQuote(dir / "none.json"));
    // The exit status tells the two failures apart: 1 for a source that was read but is wrong, 2
    // for one that could not be read at all.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("cannot read"), std::string::npos) << missing.output;
    // The three files are the two sources and s00.csb. Neither failing run may add one, so a
    // leftover temporary file or a partial output raises the count and fails the test.
    std::size_t files = std::distance(std::filesystem::directory_iterator(dir.path()), {});
    EXPECT_EQ(files, 3u) << "no temporary files are left behind";
}

}  // namespace
