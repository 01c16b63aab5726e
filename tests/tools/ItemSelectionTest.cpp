// The selections the solver treats as one: those the item bar reaches from each other without combining.
#include <gtest/gtest.h>

#include "tools/content/ItemSelection.h"

namespace {

using Set = std::set<std::string>;

// The knife combines with the sack (both ways); the card has no partner; the lamp opens a close-up.
const tools::ItemSelection kBar(nlohmann::ordered_json::parse(R"({
    "knife": {"combine": ["sack"], "combineItem": ["beans"]},
    "sack": {"combine": ["knife"], "combineItem": ["beans"]},
    "stone": {"combine": ["card"]},
    "lamp": {"pop": ["lamp_closeup"]}
})"));

TEST(ItemSelection, SelectionsThatReachEachOtherAreOneAndACombiningPairAloneIsNot) {
    struct Case {
        std::vector<std::string> bag;
        std::string selected;
        Set reachable;
    } cases[] = {
        {{"knife", "sack", "card"}, "knife", {"knife", "sack", "card"}},  // the sack by way of the card
        {{"knife", "sack"}, "knife", {"knife"}},                          // tapping the sack combines
        {{"knife", "sack"}, "sack", {"sack"}},
        {{"stone", "card"}, "stone", {"stone", "card"}},                  // no product: no combination
        {{"knife", "card"}, "", {}},                                      // nothing selected stays apart
    };
    for (const Case& c : cases) EXPECT_EQ(kBar.reachable(c.bag, c.selected), c.reachable) << c.selected;
}

TEST(ItemSelection, ThePathGoesAroundTheCombiningPartner) {
    EXPECT_EQ(kBar.path({"knife", "sack", "card"}, "knife", "sack"), (std::vector<std::string>{"card", "sack"}));
    EXPECT_EQ(kBar.path({"knife", "card"}, "", "knife"), (std::vector<std::string>{"knife"}));
    EXPECT_FALSE(kBar.path({"knife", "sack"}, "knife", "sack"));
    EXPECT_EQ(kBar.partnerOf("knife"), "sack");
    EXPECT_EQ(kBar.partnerOf("stone"), "");
    EXPECT_TRUE(kBar.opensCloseUp("lamp"));
    EXPECT_FALSE(kBar.opensCloseUp("card"));
}

}  // namespace
