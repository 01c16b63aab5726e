// Testbed content: the embedded static data is the content files' JSON, and every name the episode's
// scripts and data use (scenes, items, frames, sounds, texts, animations, hint keys) resolves in the built
// res/Testbed and lobby folders. A typo in a scene source or a data file fails here with its name, instead
// of as a silent no-op in play. Also the edge cases of the build-time JSON embedding (GlimEmbed.cmake).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/embedded/TestbedData.h"

namespace {

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;

// Compares three folders: the content sources, the built episode resources and the built lobby.
// The first test sets the embedded strings against the source files. TestbedContent loads texts,
// data, atlas frames and scenes into memory once per test, and its tests look up every name they
// find there. EmbedScript does not use the real content: it writes tiny inputs to a scratch
// folder, runs the CMake script on them and reads the C++ source it generates.
const fs::path kContent = fs::path(GLIM_SOURCE_DIR) / "content" / "Testbed";
const fs::path kRes = fs::path(GLIM_BINARY_DIR) / "res" / "Testbed";
const fs::path kLobby = fs::path(GLIM_BINARY_DIR) / "lobby";

// Read as binary, so line ends and a byte-order mark arrive as they are in the file. A file that
// cannot be opened gives an empty string, on which readJson() then throws a parse error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ojson readJson(const fs::path& p) { return ojson::parse(readFile(p)); }

// ---- the embedded strings ----------------------------------------------------------------------

// dump() of an ordered parse is the file without white space, keys in written order; it equals the
// minified text for files that use no \u escapes and no fractions, which the Testbed data does not.
TEST(TestbedEmbeddedData, EachStringIsItsFileMinifiedWithKeyOrderKept) {
    struct Case { const char* name; const char* embedded; const char* file; };
    const Case cases[] = {
        {"S_ItemSettings", glim::embedded::Testbed_S_ItemSettings, "data/item_settings.json"},
        {"S_HintOrders", glim::embedded::Testbed_S_HintOrders, "data/hint_orders.json"},
        {"S_AnswerOrders", glim::embedded::Testbed_S_AnswerOrders, "data/answer_orders.json"},
        {"S_HaPics", glim::embedded::Testbed_S_HaPics, "data/hint_pictures.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::string(c.embedded), readJson(kContent / c.file).dump());
    }
    // The language files are joined into one object under their numbers. An ordered object dumps
    // its keys as inserted, so "0" must be added before "1".
    ojson texts = ojson::object();
    texts["0"] = readJson(kContent / "texts/0.json");
    texts["1"] = readJson(kContent / "texts/1.json");
    EXPECT_EQ(std::string(glim::embedded::Testbed_S_LocalStrings), texts.dump());
    EXPECT_STREQ(glim::embedded::Testbed_S_UDName, "Testbed");
    EXPECT_STREQ(glim::embedded::Testbed_S_DefaultScene, "s00");
}

// ---- the content, checked against the build output ----------------------------------------------

class TestbedContent : public ::testing::Test {
protected:
    void SetUp() override {
        // One file from each output folder stands for the whole build. Without them the tests are
        // skipped, not failed, since the lookups would only report that nothing has been built.
        if (!fs::exists(kRes / "s00.csb") || !fs::exists(kLobby / "main_scene.csb")) {
            GTEST_SKIP() << "build the `content` target first: " << kRes << " or " << kLobby << " is missing";
        }
        texts_ = readJson(kContent / "texts/0.json");
        textsZh_ = readJson(kContent / "texts/1.json");
        settings_ = readJson(kContent / "data/item_settings.json");
        hints_ = readJson(kContent / "data/hint_orders.json");
        answers_ = readJson(kContent / "data/answer_orders.json");
        // The frames of both atlases go into one set, so a picture counts as found whichever of
        // the two holds it.
        for (const fs::path& atlas : {kRes / "Pic02.plist", kLobby / "Pic01.plist"}) {
            const ojson description = readJson(atlas);
            for (const auto& [frame, _] : description["frames"].items()) frames_.insert(frame);
        }
        for (const auto& e : fs::directory_iterator(kRes)) {
            // The built .csb files are JSON text here. Each is kept under its name without the
            // ending, "s00" for s00.csb, which is how scripts name scenes.
            if (e.path().extension() == ".csb") scenes_[e.path().stem().string()] = readJson(e.path());
        }
    }

    static bool inLobbyOrRes(const std::string& name) {
        return fs::exists(kRes / name) || fs::exists(kLobby / name);
    }
    bool sceneExists(const std::string& name) const {
        // scenes_ holds only the episode's own scenes, so a lobby scene is looked for on disk.
        return scenes_.count(name) > 0 || fs::exists(kLobby / (name + ".csb"));
    }
    // A scene without a timeline gives an empty set, so any animation named by its scripts is
    // reported.
    static std::set<std::string> animationsOf(const ojson& scene) {
        std::set<std::string> names;
        if (scene.contains("timeline") && scene["timeline"].contains("animations")) {
            for (const auto& a : scene["timeline"]["animations"]) names.insert(a["name"].get<std::string>());
        }
        return names;
    }
    bool isHintKey(const std::string& key) const {
        for (const auto& k : hints_) if (k == key) return true;
        for (const auto& k : answers_) if (k == key) return true;
        return false;
    }

    // Checks one script (and its nested scripts) of scene `scene`; `where` names it in messages.
    void checkScript(const ojson& script, const std::string& scene, const std::string& where) {
        // A missing key gives an empty list, so the checks below need no test for it. Iterating a
        // single JSON value yields that value once, so a plain string is handled like a list of
        // one. A value that is not a string throws.
        auto strings = [&](const char* key) {
            std::vector<std::string> out;
            if (script.contains(key)) for (const auto& v : script[key]) out.push_back(v.get<std::string>());
            return out;
        };
        for (const char* key : {"scene", "pop", "minigame"}) {
            for (const auto& s : strings(key)) EXPECT_TRUE(sceneExists(s)) << where << ": \"" << key << "\" " << s;
        }
        for (const auto& item : strings("item")) {
            // Scripts give the bare file name, while the atlas lists it under "img/items/".
            EXPECT_TRUE(frames_.count("img/items/" + item)) << where << ": no frame for item " << item;
        }
        for (const auto& tip : strings("tip")) {
            // A tip has to exist in both languages; one found only in the first would be missing
            // for players of the second.
            EXPECT_TRUE(texts_.contains(tip) && textsZh_.contains(tip)) << where << ": tip " << tip;
        }
        for (const char* key : {"effect", "miss_effect", "anim_effect", "miss_anim_effect", "btneffects"}) {
            for (const auto& s : strings(key)) EXPECT_TRUE(inLobbyOrRes(s)) << where << ": sound " << s;
        }
        // Animations are looked up in the script's own scene only. The name comes from the loop
        // over scenes_, so the index finds an entry and does not add one to the map being walked.
        const auto anims = animationsOf(scenes_[scene]);
        for (const char* key : {"anim", "miss_anim", "btnanims"}) {
            for (const auto& a : strings(key)) EXPECT_TRUE(anims.count(a)) << where << ": animation " << a;
        }
        for (const char* key : {"hints", "hint"}) {
            for (const auto& k : strings(key)) EXPECT_TRUE(isHintKey(k)) << where << ": hint key " << k;
        }
        for (const auto& p : strings("pwdImgs")) EXPECT_TRUE(frames_.count("img/items/" + p)) << where << ": " << p;
        if (script.contains("btnimagenames")) {
            const auto names = strings("btnimagenames");
            for (size_t k = 0; k < names.size(); ++k) {
                // The two lists run in parallel: name k has count k, and at() throws if the counts
                // are fewer than the names.
                const int count = script["btnimagecount"].at(k).get<int>();
                for (int i = 0; i < count; ++i) {
                    // A count of 3 for "lamp_%d.png" asks for lamp_0.png, lamp_1.png and
                    // lamp_2.png. A name without "%d" is looked up unchanged.
                    std::string picture = names[k];
                    const auto at = picture.find("%d");
                    if (at != std::string::npos) picture.replace(at, 2, std::to_string(i));
                    EXPECT_TRUE(frames_.count("img/items/" + picture)) << where << ": " << picture;
                }
            }
        }
        for (const auto& [key, value] : script.items()) {
            // Goes into each value that is an object, whatever its key, and adds the key to the
            // message, as in "node x > key". Objects inside arrays are not entered.
            if (value.is_object()) checkScript(value, scene, where + " > " + key);
        }
    }

    ojson texts_, textsZh_, settings_, hints_, answers_;
    std::set<std::string> frames_;
    std::map<std::string, ojson> scenes_;
};

TEST_F(TestbedContent, EveryNameAScriptUsesResolves) {
    int scripts = 0;
    for (const auto& [name, scene] : scenes_) {
        // Walks the node tree with a list of its own instead of recursion. The pointers stay valid
        // because scenes_ is not changed during the walk.
        std::vector<const ojson*> todo{&scene["root"]};
        while (!todo.empty()) {
            const ojson& node = *todo.back();
            todo.pop_back();
            const std::string data = node.value("customData", "");
            const std::string where = name + ".csb node " + node.value("name", "?");
            // A leading brace tells a script from a plain name, as both are stored in customData.
            if (!data.empty() && data.front() == '{') {
                ++scripts;
                checkScript(ojson::parse(data), name, where);
            } else if (!data.empty()) {
                // a child of "anim_nodes": the name of the scene file whose timeline it loops
                EXPECT_TRUE(sceneExists(data)) << where << ": timeline file " << data;
            }
            if (node.contains("children")) for (const auto& c : node["children"]) todo.push_back(&c);
        }
    }
    // With no scripts found, the loop above would pass without checking anything.
    EXPECT_GT(scripts, 30) << "the Testbed scenes lost their scripts";
}

TEST_F(TestbedContent, DataFilesAgreeWithTextsPicturesAndEachOther) {
    // the two languages carry the same keys, among them every key the engine looks up
    std::set<std::string> en, zh;
    for (const auto& [k, _] : texts_.items()) en.insert(k);
    for (const auto& [k, _] : textsZh_.items()) zh.insert(k);
    // Later checks look only in the first language's keys and rely on this equality for the
    // second.
    EXPECT_EQ(en, zh);
    for (const char* key : {"info1", "info2", "info3", "help_1", "help_2", "help_3", "cancel", "play", "hint_text"}) {
        EXPECT_TRUE(en.count(key)) << key;
    }
    // hint and answer orders pair up by number, and each key has its text
    ASSERT_EQ(hints_.size(), answers_.size());
    for (size_t i = 0; i < hints_.size(); ++i) {
        const std::string h = hints_[i], a = answers_[i];
        // Cuts 5 characters from the hint key and 7 from the answer key, so "hint_1" and
        // "answer_1" both leave "1". Entry i of one list therefore has to belong to entry i of the
        // other.
        EXPECT_EQ(h.substr(5), a.substr(7)) << h << " / " << a;
        EXPECT_TRUE(en.count(h) && en.count(a)) << h << " / " << a;
    }
    // hint pictures are plain files of the build
    const ojson pictures = readJson(kContent / "data/hint_pictures.json");
    for (const auto& [key, path] : pictures.items()) {
        EXPECT_TRUE(inLobbyOrRes(path.get<std::string>())) << key << ": " << path;
    }
    // items: bar and preview frames exist, combinations are written under both partners
    for (const auto& [item, s] : settings_.items()) {
        EXPECT_TRUE(frames_.count("img/items/" + item)) << item;
        // An item either opens a scene of its own or is shown by a preview picture, so only one of
        // the two is required.
        if (s.contains("pop")) {
            EXPECT_TRUE(sceneExists(s["pop"][0].get<std::string>())) << item;
        } else {
            // Takes off the last six characters, "_i.png", and puts the preview's ending there:
            // "key_i.png" becomes "key_p.png".
            const std::string preview = item.substr(0, item.size() - 6) + "_p.png";
            EXPECT_TRUE(frames_.count("img/items/" + preview)) << preview;
        }
        if (s.contains("combine")) {
            const std::string partner = s["combine"][0];
            // This has to stop the test: settings_ is not const, so indexing a missing partner
            // would add an entry to the object the loop is walking through.
            ASSERT_TRUE(settings_.contains(partner)) << item << " combines with " << partner;
            // The partner must point back and give the same result, so combining works whichever
            // item is picked first. Each pair is checked from both sides, as the loop comes to
            // both items.
            EXPECT_EQ(settings_[partner]["combine"][0], item);
            EXPECT_EQ(settings_[partner]["combineItem"], s["combineItem"]);
            EXPECT_TRUE(frames_.count("img/items/" + s["combineItem"][0].get<std::string>()));
        }
        if (s.contains("tip")) {
            EXPECT_TRUE(en.count(s["tip"][0].get<std::string>())) << item;
        }
        if (s.contains("hints")) {
            for (const auto& k : s["hints"]) EXPECT_TRUE(isHintKey(k)) << item;
        }
    }
}

// ---- the embedding's edge cases ---------------------------------------------------------------

class EmbedScript : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running at the same time in separate
        // processes do not share a folder.
        dir_ = fs::temp_directory_path() / ("glim_embed_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left. RefusesBadInputNamingTheFile also relies
        // on it when it calls SetUp() again between cases.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "src/data");
        fs::create_directories(dir_ / "src/texts");
        // The smallest input the script accepts. default_scene.txt and verbatim.txt are left out
        // because they are optional; tests that need them write them.
        write("data/item_settings.json", "{}");
        write("data/hint_orders.json", "[]");
        write("data/answer_orders.json", "[]");
        write("data/hint_pictures.json", "{}");
        write("texts/0.json", "{}");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before run() starts CMake. Writing the same name again replaces the file.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / "src" / rel, std::ios::binary) << text; }
    // Runs the build-time script; answers its exit status (0 on success).
    int run() {
        // The paths are quoted because the temporary folder's name may contain blanks. Both output
        // streams go to log.txt, which each run starts anew, so log() shows the last run only.
        const std::string cmd = "cmake -DEPISODE=Ep -DSOURCE_DIR=\"" + (dir_ / "src").string() + "\" -DOUT_DIR=\"" +
                                (dir_ / "out").string() + "\" -P \"" + GLIM_SOURCE_DIR + "/tools/cmake/GlimEmbed.cmake\" > \"" +
                                (dir_ / "log.txt").string() + "\" 2>&1";
        return std::system(cmd.c_str());
    }
    // The literal of one generated string, between its raw-string delimiters.
    std::string literal(const std::string& name) {
        const std::string source = readFile(dir_ / "out/EpData.cpp");
        // The name together with the opening delimiter marks where the text starts. A plain quote
        // would not do as the end mark, since the JSON is full of them.
        const std::string open = "Ep_S_" + name + " = R\"glimjson(";
        const auto at = source.find(open);
        // Gives a readable value instead of an exception, so the comparison in the test fails and
        // shows what was absent.
        if (at == std::string::npos) return "<missing>";
        const auto from = at + open.size();
        return source.substr(from, source.find(")glimjson\"", from) - from);
    }
    // CMake wraps long messages; one blank between words makes them searchable.
    std::string log() {
        std::string out;
        for (char c : readFile(dir_ / "log.txt")) {
            const bool blank = c == ' ' || c == '\n' || c == '\t';
            if (!blank) out += c;
            else if (!out.empty() && out.back() != ' ') out += ' ';
        }
        return out;
    }
    fs::path dir_;
};

TEST_F(EmbedScript, MinifiesOutsideStringsOnlyAndKeepsEverythingElse) {
    // a byte-order mark, escaped quotes and backslashes, CMake's list characters, blanks inside strings
    write("data/item_settings.json",
          "\xEF\xBB\xBF{ \"a b\" : [ 1 , 2.50 ] ,\n\t\"q\\\"x\\\\\" : \"semi; [br] : \\\\\" , \"z\":{ } }\n");
    ASSERT_EQ(run(), 0) << log();
    // The byte-order mark is gone, and 2.50 keeps its last zero, which parsing and writing the
    // number again would lose. The blanks and the semicolon inside the strings are untouched, even
    // after an escaped quote.
    EXPECT_EQ(literal("ItemSettings"), R"({"a b":[1,2.50],"q\"x\\":"semi; [br] : \\","z":{}})");
    // The episode's name comes from the EPISODE argument in run(), and the scene falls back to
    // "s00" as there is no default_scene.txt.
    EXPECT_EQ(literal("UDName"), "Ep");
    EXPECT_EQ(literal("DefaultScene"), "s00");
}

TEST_F(EmbedScript, JoinsTextsByAscendingLanguageNumberAndReadsTheDefaultScene) {
    // 19 and 9 show that the order is by number: sorted as text, "19" would come before "9". The
    // files are written out of order, so the order of creation does not help either.
    write("texts/19.json", "{\"k\": \"tw\"}");
    write("texts/9.json", "{\"k\": \"ja\"}");
    write("texts/1.json", "{\"k\": \"zh\"}");
    write("texts/0.json", "{\"k\": \"en ; \\n\"}");
    // The blank before the name and the line end after it must not become part of the scene's
    // name.
    write("data/default_scene.txt", " s00_LoopAction\n");
    ASSERT_EQ(run(), 0) << log();
    EXPECT_EQ(literal("LocalStrings"), R"({"0":{"k":"en ; \n"},"1":{"k":"zh"},"9":{"k":"ja"},"19":{"k":"tw"}})");
    EXPECT_EQ(literal("DefaultScene"), "s00_LoopAction");
}

TEST_F(EmbedScript, KeepsAFileNamedInVerbatimAsWrittenAndMinifiesTheOthers) {
    write("data/item_settings.json", "\n{\"a_i.png\" :{\"pop\": [\"s\"]}, \"b\":{}}\n");
    write("data/hint_orders.json", "[ \"hint_1\" ]");
    // Besides the name, the list holds a comment line, an indent and an empty line, all of which
    // the script has to pass over.
    write("data/verbatim.txt", "# the blank before the colon is part of the shipped text\n  item_settings.json\n\n");
    ASSERT_EQ(run(), 0) << log();
    // The blanks before the colon and within the line stay, while the line ends around the whole
    // text are cut.
    EXPECT_EQ(literal("ItemSettings"), R"({"a_i.png" :{"pop": ["s"]}, "b":{}})");
    EXPECT_EQ(literal("HintOrders"), R"(["hint_1"])");
    // Only data files can be named: a text file of that name stays minified.
    write("texts/0.json", "{ \"k\" : \"v\" }");
    ASSERT_EQ(run(), 0) << log();
    EXPECT_EQ(literal("LocalStrings"), R"({"0":{"k":"v"}})");
}

TEST_F(EmbedScript, RefusesBadInputNamingTheFile) {
    struct Case { const char* file; const char* text; const char* says; };
    const Case cases[] = {
        {"data/hint_pictures.json", "{\"a\":}", "hint_pictures.json: not valid JSON"},
        {"texts/0.json", "[\"not\", \"an object\"]", "0.json: expected one object"},
        {"texts/en.json", "{}", "texts/en.json: text files are named after the language number"},
        {"data/verbatim.txt", "item_setings.json\n", "verbatim.txt: names item_setings.json, which is not in data/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Starts each case from valid input again. Otherwise the broken file of the case before
        // would still be there and could be the one reported.
        SetUp();
        write(c.file, c.text);
        EXPECT_NE(run(), 0);
        EXPECT_NE(log().find(c.says), std::string::npos) << log();
        // A refused input must leave no generated source behind, so a later build step cannot pick
        // up a half-written one.
        EXPECT_FALSE(fs::exists(dir_ / "out/EpData.cpp"));
    }
}

}  // namespace
