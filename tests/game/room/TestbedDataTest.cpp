// The test episode's static data, as its class hands it to the room engine: every key the engine will look
// up leads somewhere (texts in both languages, combination partners and products, hint keys).
#include <gtest/gtest.h>

#include <set>

#include "game/data/JSONNode.h"
#include "game/episodes/testbed/Testbed.h"

namespace {

// A null list gives an empty vector, so an optional key's lookup can be passed straight in and an
// absent key reads as an empty list.
std::vector<std::string> strings(JSONNode* list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; list && i < list->size(); ++i) out.push_back(list->objectAt(static_cast<unsigned>(i), false)->as_string());
    return out;
}

// Holds the episode and its parsed texts for each test. Members are destroyed in reverse order, so
// the pool, declared first, outlives the references held below it.
struct TestbedData : ::testing::Test {
    eng::ReleasePool pool;
    eng::Retained<Testbed> episode;
    eng::Retained<JSONNode> texts;

    void SetUp() override {
        auto* t = new Testbed();  // only its static data is wanted: no scene is built
        t->setupStaticVars();
        // The holder takes its own reference before the creating one is dropped; in the other
        // order the episode could be destroyed in between.
        episode = t;
        t->release();
        texts = JSONNode::parse(episode->getS_LocalStrings());
    }
    // Needs the texts parsed in SetUp. A missing language table ends only this call, not the
    // calling test, while a missing or empty text is noted and the other language is still
    // checked.
    void expectText(const std::string& key) {
        for (const char* language : {"0", "1"}) {
            JSONNode* table = texts->objectForKey(language, false);
            ASSERT_NE(table, nullptr) << "language " << language;
            JSONNode* text = table->objectForKey(key, false);
            EXPECT_TRUE(text && !text->as_string().empty()) << key << " has no text in language " << language;
        }
    }
};

TEST_F(TestbedData, NamesItselfAndOpensItsFirstRoom) {
    EXPECT_EQ(episode->getS_UDName(), "Testbed");
    EXPECT_EQ(episode->getS_DefaultScene(), "s00");
    EXPECT_TRUE(JSONNode::isValidRoot(episode->getS_ItemSettings()));
}

TEST_F(TestbedData, EveryHintAndAnswerHasItsTextsAndPicturesNameOpenKeys) {
    eng::Retained<JSONNode> hints(JSONNode::parse(episode->getS_HintOrders()));
    eng::Retained<JSONNode> answers(JSONNode::parse(episode->getS_AnswerOrders()));
    // Without this an empty hint list would let the loops below pass while checking nothing.
    ASSERT_GT(hints->size(), 0u);
    std::set<std::string> keys;
    for (const auto& k : strings(hints)) keys.insert(k);
    for (const auto& k : strings(answers)) keys.insert(k);
    for (const auto& k : keys) expectText(k);
    // Keys that are required whether or not the hint and answer lists name them.
    for (const char* k : {"info1", "help_1", "help_2", "help_3", "hint_text", "cancel", "play"}) expectText(k);

    eng::Retained<JSONNode> pictures(JSONNode::parse(episode->getS_HaPics()));
    eng::Retained<JSONNode> pictureKeys(pictures->allKeys());
    for (const auto& k : strings(pictureKeys)) {
        // rfind from position 0 is a prefix test. Pictures under other names are not held to the
        // open keys.
        if (k.rfind("hint_", 0) == 0 || k.rfind("answer_", 0) == 0) {
            EXPECT_TRUE(keys.count(k)) << k;
        }
    }
}

TEST_F(TestbedData, CombinationsAreMirroredAndRetireOpenKeys) {
    eng::Retained<JSONNode> settings(JSONNode::parse(episode->getS_ItemSettings()));
    eng::Retained<JSONNode> hints(JSONNode::parse(episode->getS_HintOrders()));
    eng::Retained<JSONNode> answers(JSONNode::parse(episode->getS_AnswerOrders()));
    // Hints and answers share one set, so an item may retire a key of either kind.
    std::set<std::string> open;
    for (const auto& k : strings(hints)) open.insert(k);
    for (const auto& k : strings(answers)) open.insert(k);

    eng::Retained<JSONNode> items(settings->allKeys());
    for (const auto& item : strings(items)) {
        SCOPED_TRACE(item);
        EXPECT_NE(item.find("_i.png"), std::string::npos);
        JSONNode* entry = settings->objectForKey(item, false);
        for (const auto& tip : strings(entry->objectForKey("tip", false))) expectText(tip);
        for (const auto& key : strings(entry->objectForKey("hints", false))) EXPECT_TRUE(open.count(key)) << key;
        const auto partners = strings(entry->objectForKey("combine", false));
        // An item that combines with nothing has no partner to mirror; its name, tips and hints
        // are already checked above.
        if (partners.empty()) continue;
        EXPECT_EQ(strings(entry->objectForKey("combineItem", false)).size(), 1u);
        JSONNode* partner = settings->objectForKey(partners[0], false);
        ASSERT_NE(partner, nullptr) << "the partner has no settings, so selecting it first cannot combine";
        // The whole list is compared, not just searched. If A lists B and C while B lists A, A's
        // turn passes but B's turn fails, because A's list is not exactly B. Each combining item
        // therefore has one partner, and both name the same product whichever is selected first.
        EXPECT_EQ(strings(partner->objectForKey("combine", false)), std::vector<std::string>{item});
        EXPECT_EQ(strings(partner->objectForKey("combineItem", false)),
                  strings(entry->objectForKey("combineItem", false)));
    }
}

}  // namespace
