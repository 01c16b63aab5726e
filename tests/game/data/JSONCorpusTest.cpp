// JSONNode against the shared JSON test suite: every file through parse, a full walk, str and a second
// parse (deep nesting included), and the valid documents' values against a validating reader.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JSONWalk.h"
#include "game/data/JSONNode.h"

namespace {

namespace fs = std::filesystem;
using T = JSONNode;

// The suite's files, sorted; empty when the shared folder is not there.
std::vector<fs::path> corpusFiles(const std::string& prefix) {
    const fs::path dir = fs::path(GLIM_SHARED_DIR) / "corpora" / "json-test-suite";
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && entry.path().extension() == ".json" && name.rfind(prefix, 0) == 0)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

#define SKIP_WITHOUT_CORPUS(files) \
    if ((files).empty()) GTEST_SKIP() << "JSON test suite not found under " GLIM_SHARED_DIR "/corpora/json-test-suite"

TEST(JSONCorpus, EveryFileSurvivesParseWalkWriteAndReparse) {
    const std::vector<fs::path> files = corpusFiles("");
    SKIP_WITHOUT_CORPUS(files);
    EXPECT_GE(files.size(), 318u) << "the suite has 318 documents";
    std::size_t roundTrips = 0;
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        eng::ReleasePool pool;
        const std::string text = readFile(path);
        (void)JSONNode::isValidRoot(text);
        JSONNode* doc = JSONNode::parse(text);
        const JSONWalkResult first = walkJSON(doc);
        const std::string written = doc->str();

        JSONNode* again = JSONNode::parse(written);
        const JSONWalkResult second = walkJSON(again);
        const std::string rewritten = again->str();

        // A written object or array is well formed and reads back to itself, unless a number's text held
        // characters that the writer escapes (number texts are kept as written and not unescaped).
        const T::_JSONType root = doc->getType();
        if ((root == T::JSON_OBJECT || root == T::JSON_ARRAY) && first.plainNumbers) {
            EXPECT_TRUE(JSONNode::isValidRoot(written));
            EXPECT_EQ(rewritten, written);
            EXPECT_EQ(second.nodes, first.nodes);
            ++roundTrips;
        }
    }
    RecordProperty("round_trips", static_cast<int>(roundTrips));
    EXPECT_GT(roundTrips, files.size() / 2);  // the check above must not quietly stop applying
}

// Compares a walked tree with the validating reader's, node by node, without recursion.
void expectSameValues(JSONNode* root, const nlohmann::ordered_json& expected) {
    std::vector<std::pair<JSONNode*, const nlohmann::ordered_json*>> stack{{root, &expected}};
    while (!stack.empty()) {
        auto [n, e] = stack.back();
        stack.pop_back();
        switch (n->getType()) {
            case T::JSON_OBJECT: {
                ASSERT_TRUE(e->is_object()) << n->str();
                ASSERT_EQ(n->size(), e->size());
                unsigned i = 0;
                for (auto it = e->begin(); it != e->end(); ++it, ++i) {
                    JSONNode* c = n->objectAt(i, false);
                    EXPECT_EQ(c->getName(), it.key());
                    stack.emplace_back(c, &it.value());
                }
                break;
            }
            case T::JSON_ARRAY:
                ASSERT_TRUE(e->is_array()) << n->str();
                ASSERT_EQ(n->size(), e->size());
                for (unsigned i = 0; i < n->size(); ++i) stack.emplace_back(n->objectAt(i, false), &(*e)[i]);
                break;
            case T::JSON_STRING:
                ASSERT_TRUE(e->is_string());
                EXPECT_EQ(n->as_string(), e->get<std::string>());
                break;
            case T::JSON_NUMBER:
                ASSERT_TRUE(e->is_number()) << n->as_string();
                EXPECT_EQ(n->as_double(), e->get<double>()) << n->as_string();
                if (e->is_number_integer()) {
                    EXPECT_EQ(n->as_longlong(), e->get<long long>()) << n->as_string();
                }
                break;
            case T::JSON_BOOL:
                ASSERT_TRUE(e->is_boolean());
                EXPECT_EQ(n->as_bool(), e->get<bool>());
                break;
            case T::JSON_NULL:
                EXPECT_TRUE(e->is_null());
                break;
            default:
                ADD_FAILURE() << "unexpected kind " << n->getType();
        }
    }
}

// The valid documents, one row each. Those with \u escapes are left out: such escapes are kept as their six
// characters by design, so their strings differ from a reader that decodes them.
TEST(JSONCorpus, ValidDocumentsReadBackTheirValues) {
    const std::vector<fs::path> files = corpusFiles("y_");
    SKIP_WITHOUT_CORPUS(files);
    std::size_t compared = 0;
    for (const fs::path& path : files) {
        const std::string text = readFile(path);
        if (text.find("\\u") != std::string::npos) continue;
        SCOPED_TRACE(path.filename().string());
        eng::ReleasePool pool;
        const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(text);
        JSONNode* doc = JSONNode::parse(text);
        expectSameValues(doc, expected);
        // What the writer makes of it reads back to the same values (a scalar root is written with a key;
        // control characters are written raw, which a strict reader would refuse).
        const T::_JSONType root = doc->getType();
        if (root == T::JSON_OBJECT || root == T::JSON_ARRAY) expectSameValues(JSONNode::parse(doc->str()), expected);
        ++compared;
    }
    EXPECT_GE(compared, 60u) << "most valid documents need no \\u escape";
}

}  // namespace
