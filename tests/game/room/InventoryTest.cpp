// The bag and the item bar: boxes, selection, tips, the preview of an item or its close-up, and the
// combination of two items into a third.
#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "game/room/ItemListCell.h"
#include "game/room/RoomFixture.h"

namespace roomtest {
namespace {

// b_i.png and plain_i.png have no entry on purpose. Combinations are one-sided: a names b and c
// names a, but nothing leads back, which lets the tests tell the selected item from the tapped
// one.
const char* kSettings = R"({
  "a_i.png": {"tip":["tip_a"], "combine":["b_i.png"], "combineItem":["ab_i.png"], "hints":["hint_11","answer_11"]},
  "c_i.png": {"combine":["a_i.png"], "combineItem":["ca_i.png"]},
  "d_i.png": {"combine":["b_i.png"], "combineItem":["quiet_i.png"]},
  "quiet_i.png": {"getshowpreview": true},
  "loud_i.png": {"getshowpreview": false},
  "box_i.png": {"pop":["box_pop"]},
  "nopop_i.png": {"pop":[]}
})";

class InventoryTest : public RoomTest {
public:
    void SetUp() override {
        RoomTest::SetUp();
        // There is no b_p.png in this list, so b_i.png has no large picture to preview.
        // quiet_p.png is loaded, so when quiet_i.png opens no preview, the picture is not the
        // reason.
        loadFrames({"img/ui/itembox_bg1@2x.png", "img/ui/itembox_bg2@2x.png", "img/items/a_i.png", "img/items/a_p.png",
                    "img/items/b_i.png", "img/items/c_i.png", "img/items/d_i.png", "img/items/ab_i.png", "img/items/ab_p.png", "img/items/quiet_p.png",
                    "img/items/loud_p.png", "img/items/plain_p.png"});
        writeRoom("s00", clickPanel());
        writeRoom("box_pop", button("btn_close").pos(650, 900));
    }
    // Items are added without their preview and the panel is then hidden, so each test begins with
    // nothing open and nothing selected.
    MainScene* startWithItems(std::vector<std::string> items = {}) {
        EpisodeData d;
        d.itemSettings = kSettings;
        d.hintOrders = R"(["hint_10","hint_11"])";
        d.answerOrders = R"(["answer_11"])";
        d.localStrings = R"({"0":{"tip_a":"Apple."}})";
        MainScene* s = start(d);
        for (const auto& i : items) s->getItem(i, false);
        s->getPreviewPanel()->setVisible(false);
        return s;
    }
    // Yields null when the cell is missing or of another type, as the cast passes a null through.
    eng::Node* box(std::size_t i) {
        auto* cell = dynamic_cast<ItemListCell*>(episode()->getTableView()->cellAtIndex(i));
        return cell ? cell->getRootNode() : nullptr;
    }
    std::string boxPicture(std::size_t i) {
        return static_cast<eng::ImageView*>(find("bg", box(i)))->getPictureName();
    }
    // The item picture a box shows, "" when it shows none.
    std::string itemPicture(std::size_t i) {
        auto* item = static_cast<eng::ImageView*>(find("item", box(i)));
        return item->isVisible() ? item->getPictureName() : "";
    }
    // The name of the large picture, or "" while the panel is hidden; the image view may still
    // hold an older picture then.
    std::string previewShown() {
        eng::Panel* p = episode()->getPreviewPanel();
        return p->isVisible() ? static_cast<eng::ImageView*>(find("preview_img", p))->getPictureName() : "";
    }
};

// The numbering is easy to mix up: bg1 is the selected box and bg2 the normal one.
const std::string kNormal = "img/ui/itembox_bg2@2x.png", kSelected = "img/ui/itembox_bg1@2x.png";

TEST_F(InventoryTest, BarShowsAtLeastFourBoxes) {
    struct Case {
        std::vector<std::string> items;
        std::size_t boxes;
    };
    // The box count is the larger of four and the number of items: 0 and 3 items give 4 boxes, 5
    // items give 5.
    for (const Case& c : {Case{{}, 4}, Case{{"a_i.png", "b_i.png", "c_i.png"}, 4},
                          Case{{"a_i.png", "b_i.png", "c_i.png", "d_i.png", "ab_i.png"}, 5}}) {
        SCOPED_TRACE(c.items.size());
        freshStore();
        restart();
        MainScene* s = startWithItems(c.items);
        EXPECT_EQ(s->getTableView()->getCellCount(), c.boxes);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(boxPicture(i), kNormal);
            // Boxes beyond the last item exist but show no item picture.
            EXPECT_EQ(itemPicture(i), i < c.items.size() ? "img/items/" + c.items[i] : "");
        }
    }
}

// Box 2 lies past the single item. The tip line serves as a probe: its text would change if the
// tap were treated as a selection.
TEST_F(InventoryTest, EmptyBoxDoesNothing) {
    MainScene* s = startWithItems({"a_i.png"});
    s->getTipsText()->setString("kept");
    tapItem(2);
    EXPECT_EQ(s->getUsingItemName(), "");
    EXPECT_EQ(s->getTipsText()->getString(), "kept");
}

// Items are kept by position, not as a set. Deleting b from [b, a, b] removes the entry at index 0
// and leaves [a, b]; an unknown name changes nothing.
TEST_F(InventoryTest, SameItemTwiceMakesTwoBoxesAndDeletingRemovesTheFirst) {
    MainScene* s = startWithItems({"b_i.png", "a_i.png", "b_i.png"});
    EXPECT_EQ(bag(), R"(["b_i.png","a_i.png","b_i.png"])");
    s->deleteItem("b_i.png");
    EXPECT_EQ(bag(), R"(["a_i.png","b_i.png"])");
    EXPECT_EQ(saved("bagItemsString"), R"(["a_i.png","b_i.png"])");
    EXPECT_EQ(itemPicture(0), "img/items/a_i.png") << "the bar is reloaded";
    s->deleteItem("zz_i.png");
    EXPECT_EQ(bag(), R"(["a_i.png","b_i.png"])");
}

// "getshowpreview" set to true suppresses the preview, and false or no entry lets it open,
// provided there is a large picture. The pickup sound plays in every case.
TEST_F(InventoryTest, PickUpPreviewFollowsTheItemSettings) {
    struct Case {
        const char* item;
        std::string preview;
    };
    MainScene* s = startWithItems();
    for (const Case& c : {Case{"quiet_i.png", ""}, Case{"loud_i.png", "img/items/loud_p.png"},
                          Case{"plain_i.png", "img/items/plain_p.png"}, Case{"b_i.png", ""}}) {
        SCOPED_TRACE(c.item);
        s->getPreviewPanel()->setVisible(false);
        effects();
        s->getItem(c.item, true);
        EXPECT_EQ(previewShown(), c.preview);
        EXPECT_EQ(effects(), (std::vector<std::string>{"itemget.mp3"}));
    }
}

TEST_F(InventoryTest, TappingSelectsShowsTheTipAndTappingAgainOpensThePreview) {
    MainScene* s = startWithItems({"b_i.png", "a_i.png"});
    tapItem(0);
    EXPECT_EQ(s->getUsingItemName(), "b_i.png");
    EXPECT_EQ(boxPicture(0), kSelected);
    tapItem(1);
    EXPECT_EQ(s->getUsingItemName(), "a_i.png");
    EXPECT_EQ(boxPicture(0), kNormal);
    EXPECT_EQ(boxPicture(1), kSelected);
    EXPECT_TRUE(s->getTipsText()->getParent()->isVisible()) << "a_i.png has a tip";
    EXPECT_EQ(previewShown(), "");
    tapItem(1);
    EXPECT_EQ(previewShown(), "img/items/a_p.png");
    s->deleteItem("a_i.png");
    EXPECT_EQ(s->getUsingItemName(), "") << "deleting the selected item leaves nothing selected";
}

// The animating flag is set by hand, which locks the bar without needing a room that has a
// timeline.
TEST_F(InventoryTest, BoxTapsAreIgnoredWhileAnAnimationRuns) {
    MainScene* s = startWithItems({"a_i.png"});
    s->setAnimating(true);
    s->getTipsText()->setString("kept");
    tapItem(0);
    EXPECT_EQ(s->getUsingItemName(), "");
    EXPECT_EQ(s->getTipsText()->getString(), "kept");
}

// The selected a_i.png supplies the whole recipe: partner, product and the hints to retire. Both
// ingredients leave the bag, and the product takes over the selection and the open preview.
TEST_F(InventoryTest, CombiningTwoItemsGivesTheProductSelectedAndRetiresItsHints) {
    MainScene* s = startWithItems({"b_i.png", "a_i.png"});
    s->setCurrentHint("hint_11");
    tapItem(1);  // select a
    tapItem(1);  // and look at it: the preview covers the bar
    EXPECT_EQ(previewShown(), "img/items/a_p.png");
    effects();
    // b, a's partner, tapped the way the bar's delegate does it (the open preview covers the bar)
    dynamic_cast<ItemListCell*>(s->getTableView()->cellAtIndex(0))->getCallBack()();
    frames(1);
    EXPECT_EQ(bag(), R"(["ab_i.png"])");
    EXPECT_EQ(s->getUsingItemName(), "ab_i.png");
    EXPECT_EQ(boxPicture(0), kSelected);
    EXPECT_EQ(previewShown(), "img/items/ab_p.png") << "the preview now shows the product";
    // One sound for the product and none for the two items removed.
    EXPECT_EQ(effects(), (std::vector<std::string>{"itemget.mp3"}));
    // hint_11 was current and is listed in the item's "hints", so it is cleared as well as taken
    // out of the order.
    EXPECT_EQ(s->getCurrentHint(), "");
    EXPECT_EQ(saved("hintOrderString"), R"(["hint_10"])");
    EXPECT_EQ(saved("answerOrderString"), "[]");
    EXPECT_EQ(saved("setCurrentHint"), "");

    // The restart reads everything back from the store, so these checks cover what was saved and
    // not what was in memory.
    s = restart();
    EXPECT_EQ(bag(), R"(["ab_i.png"])");
    EXPECT_EQ(s->getHintOrder()->str(), R"(["hint_10"])");
    EXPECT_EQ(s->getUsingItemName(), "") << "the selection is not saved";
}

// With a selected, tapping c finds no match, since a names only b, and the tap just moves the
// selection. With c selected, tapping a matches c's own entry and gives ca_i.png.
TEST_F(InventoryTest, OnlyTheSelectedItemsSettingsDecideACombination) {
    MainScene* s = startWithItems({"a_i.png", "c_i.png"});
    tapItem(0);  // a, whose partner is b
    tapItem(1);  // c names a, but a is the selected one
    EXPECT_EQ(bag(), R"(["a_i.png","c_i.png"])");
    EXPECT_EQ(s->getUsingItemName(), "c_i.png");
    tapItem(0);  // now c is selected and a is tapped
    EXPECT_EQ(bag(), R"(["ca_i.png"])");
}

// The product's own "getshowpreview" is respected here just as it is on a normal pickup.
TEST_F(InventoryTest, ProductWithoutPreviewIsAddedWithoutOpeningIt) {
    MainScene* s = startWithItems({"d_i.png", "b_i.png"});
    tapItem(0);
    tapItem(1);
    EXPECT_EQ(bag(), R"(["quiet_i.png"])");
    EXPECT_EQ(previewShown(), "");
    EXPECT_EQ(s->getUsingItemName(), "quiet_i.png");
}

// The first tap selects and the second opens the close-up in place of the preview. The
// item-popping flag keeps a further tap from stacking another one, and the close button has to
// clear it.
TEST_F(InventoryTest, ItemWithACloseUpOpensItOnceAtATime) {
    MainScene* s = startWithItems({"box_i.png", "nopop_i.png"});
    tapItem(0);
    tapItem(0);
    EXPECT_TRUE(s->getItemPoping());
    EXPECT_EQ(s->topmostScene().second, "box_pop");
    // The two children are the room and the close-up.
    EXPECT_EQ(s->getRoomNode()->getChildrenCount(), 2u);
    tapItem(0);
    EXPECT_EQ(s->getRoomNode()->getChildrenCount(), 2u) << "no second close-up while one is open";
    EXPECT_EQ(previewShown(), "");
    tap("btn_close", s->topmostScene().first);
    EXPECT_FALSE(s->getItemPoping());
    // One tap is enough now, because the box has stayed selected.
    tapItem(0);
    EXPECT_EQ(s->getRoomNode()->getChildrenCount(), 2u) << "open again after closing";

    // The close-up is taken away without its button, so the flag is cleared by hand.
    s->topmostScene().first->removeFromParent();
    s->setItemPoping(false);
    tapItem(1);
    tapItem(1);
    EXPECT_EQ(s->getRoomNode()->getChildrenCount(), 1u) << "an empty \"pop\" opens nothing";
    EXPECT_FALSE(s->getItemPoping());
    EXPECT_EQ(previewShown(), "");
}

}  // namespace
}  // namespace roomtest
