// LocalStringsManager: language choice, the "0" fallback, no per-key fallback, table replacement.
#include "game/data/LocalStringsManager.h"

#include <gtest/gtest.h>

#include "engine/platform/Language.h"

namespace {

// The manager and the platform language are process-wide: every test leaves the language at English.
class LocalStringsTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Language::setCurrent(0); }
    eng::ReleasePool pool_;
};

const char* kTable = R"({
  "0": {"hint_1": "Look under the rug.", "only_en": "English only", "tip": "Line\nbreak"},
  "1": {"hint_1": "\u770b\u770b\u5730\u6bef\u4e0b\u9762", "tip": "zh"},
  "9": {"hint_1": "ja-hint"},
  "19": {"hint_1": "zh-Hant-hint"}
})";

// Runs first in this file, before any table is installed (each test also runs in a process of its own
// under ctest).
TEST_F(LocalStringsTest, BeforeAnyTableEveryLookupIsEmpty) {
    EXPECT_EQ(LocalStringsManager::getInstance(), LocalStringsManager::getInstance());
    EXPECT_EQ(LocalStringsManager::getInstance()->getString("hint_1"), "");
}

TEST_F(LocalStringsTest, LanguageIsAskedOnEveryCall) {
    LocalStringsManager* m = LocalStringsManager::getInstance();
    m->init(kTable);
    struct Case {
        int language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {0, "hint_1", "Look under the rug."},
        {0, "tip", "Line\nbreak"},
        {1, "hint_1", "\\u770b\\u770b\\u5730\\u6bef\\u4e0b\\u9762"},  // \u escapes stay as written
        {2, "hint_1", "Look under the rug."},  // French: no table, so English
        {2, "only_en", "English only"},
        {9, "hint_1", "ja-hint"},
        {9, "only_en", ""},  // no per-key fallback to English
        {19, "hint_1", "zh-Hant-hint"},
        {8, "hint_1", "Look under the rug."},
        {0, "missing", ""},
    };
    for (const Case& c : cases) {
        eng::Language::setCurrent(c.language);
        EXPECT_EQ(m->getString(c.key), c.text) << "language " << c.language << " key " << c.key;
    }
}

TEST_F(LocalStringsTest, InitReplacesTheTableAndKeepsIt) {
    LocalStringsManager* m = LocalStringsManager::getInstance();
    {
        eng::ReleasePool frame;  // the table must outlive the frame it was installed in
        m->init(R"({"0":{"a":"first"}})");
    }
    EXPECT_EQ(m->getString("a"), "first");
    m->init(R"({"1":{"a":"zh only"}})");
    EXPECT_EQ(m->getString("a"), "");  // English asked, no "0" member: nothing
    eng::Language::setCurrent(1);
    EXPECT_EQ(m->getString("a"), "zh only");
    for (const char* bad : {"", "not json", "[1,2]", "{\"1\":5}", "{\"1\":"}) {
        m->init(bad);
        EXPECT_EQ(m->getString("a"), "") << bad;
    }
}

}  // namespace
