// Tips typed into the tip box, and the typewriter action itself.
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "game/room/RoomFixture.h"
#include "game/room/TextPlay.h"

namespace roomtest {
namespace {

// Runs the tips in an otherwise empty room. The room file is written before any start, since s00
// is the scene the test episode opens by default.
class TipsTest : public RoomTest {
public:
    void SetUp() override {
        RoomTest::SetUp();
        writeRoom("s00", clickPanel());
    }
    // The texts sit under language "0" only. The break in "lines" is a JSON escape inside a raw
    // string, so it becomes a real line break when parsed.
    MainScene* startWithTips() {
        EpisodeData d;
        d.localStrings =
            R"({"0":{"twenty":"abcdefghijklmnopqrst","short":"Hi.","wide":"一二三四五六七八九十","lines":"ab\ncd",)"
            R"("empty":""}})";
        return start(d);
    }
    std::string line() const { return episode()->getTipsText()->getString(); }
    // The box is the text's parent node, and hiding it leaves the string in place, so the line can
    // still be read afterwards.
    bool boxShown() const { return episode()->getTipsText()->getParent()->isVisible(); }
};

// At 0.1 s a character, 1.0 s shows 10 letters, 1.9 s shows 19 and 2.0 s all 20. The box is still
// up at 2.9 s and gone at 3.0 s.
TEST_F(TipsTest, TwentyCharactersTypeForTwoSecondsAndStayOneMore) {
    MainScene* s = startWithTips();
    s->showTips("twenty");
    EXPECT_TRUE(boxShown());
    frames(1);  // the typewriter's clock starts
    EXPECT_EQ(line(), "");
    advance(1.0);
    EXPECT_EQ(line(), "abcdefghij");
    advance(0.9);
    EXPECT_EQ(line(), "abcdefghijklmnopqrs");
    advance(0.1);
    EXPECT_EQ(line(), "abcdefghijklmnopqrst");
    advance(0.9);
    EXPECT_TRUE(boxShown());
    advance(0.1);
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(line(), "abcdefghijklmnopqrst");
}

// Each of these characters takes three bytes in UTF-8. Ten of them finish in 1 s, so the rate
// counts characters; counting bytes would take 3 s.
TEST_F(TipsTest, WideCharactersTypeAtTheSameRate) {
    MainScene* s = startWithTips();
    s->showTips("wide");
    frames(1);
    advance(0.5);
    EXPECT_EQ(line(), "一二三四五");
    advance(0.5);
    EXPECT_EQ(line(), "一二三四五六七八九十");
}

// The break costs no time of its own: 0.2 s gives "ab", and the third step at 0.3 s brings the
// break and "c" together.
TEST_F(TipsTest, LineBreakComesWithTheCharacterAfterIt) {
    MainScene* s = startWithTips();
    s->showTips("lines");
    frames(1);
    advance(0.2);
    EXPECT_EQ(line(), "ab");
    advance(0.1);
    EXPECT_EQ(line(), "ab\nc");
}

TEST_F(TipsTest, BoxIsSizedToTheTextAndTheLineWrapsAtTheWindowWidth) {
    MainScene* s = startWithTips();
    s->showTips("short");
    eng::Text* tips = s->getTipsText();
    // A second label with the same font size and wrap width gives the expected measure, so no
    // pixel sizes are hard-coded. The box adds 50 to the height, and the text sits at its centre.
    eng::Text* measure = eng::Text::create("Hi.", tips->getFontSize());
    measure->setTextAreaSize({750, 0});
    const eng::Size expected{measure->getContentSize().width, measure->getContentSize().height + 50};
    EXPECT_EQ(tips->getTextAreaSize(), (eng::Size{750, 0}));
    EXPECT_EQ(tips->getParent()->getContentSize(), expected);
    EXPECT_EQ(tips->getPosition(), (eng::Vec2{expected.width / 2, expected.height / 2}));
}

TEST_F(TipsTest, NewTipReplacesOneStillTypingAndHidesASecondAfterItEnds) {
    MainScene* s = startWithTips();
    s->showTips("twenty");
    frames(1);
    advance(1.0);
    s->showTips("short");  // 0.3 s of typing
    frames(1);
    EXPECT_EQ(line(), "");
    advance(0.3);
    EXPECT_EQ(line(), "Hi.");
    advance(0.9);
    EXPECT_TRUE(boxShown()) << "the first tip's hide was cancelled with it";
    advance(0.1);
    EXPECT_FALSE(boxShown());
    // Runs past the time the first tip needed to finish; a typewriter left over from it would have
    // overwritten the line by now.
    advance(2.0);
    EXPECT_EQ(line(), "Hi.");
}

// A tap clears the tip line to make way; the tip that was still typing must not write itself back.
TEST_F(TipsTest, ClearedTipStaysEmptyUntilItsHide) {
    MainScene* s = startWithTips();
    s->showTips("twenty");
    frames(1);
    advance(0.5);
    ASSERT_EQ(line(), "abcde");
    s->getTipsText()->setString("");
    // 0.5 s and 1.4 s make 1.9 s, still inside the 2 s of typing, so the old typewriter has had
    // many frames in which to write. The further 1.1 s reach the hide at 3.0 s.
    advance(1.4);
    EXPECT_EQ(line(), "");
    EXPECT_TRUE(boxShown());
    advance(1.1);
    EXPECT_FALSE(boxShown()) << "the hide still comes a second after the typing would have ended";
    s->showTips("short");
    frames(1);
    advance(0.3);
    EXPECT_EQ(line(), "Hi.") << "the next tip types as usual";
}

// No characters means no typing time, so only the one-second stay remains; the checks at 0.9 s and
// 1.1 s lie on either side of it.
TEST_F(TipsTest, EmptyTipHidesTheBoxASecondLater) {
    MainScene* s = startWithTips();
    s->showTips("empty");
    frames(1);
    advance(0.9);
    EXPECT_TRUE(boxShown());
    advance(0.2);
    EXPECT_FALSE(boxShown());
}

TEST_F(TipsTest, TypewriterActionContract) {
    TextPlay* t = TextPlay::create(0.1f, "héllo");
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->getDuration(), 0.5f) << "five characters, not six bytes";
    EXPECT_EQ(t->reverse(), nullptr);
    auto* copy = dynamic_cast<TextPlay*>(t->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    EXPECT_EQ(copy->getStr(), "héllo");
    EXPECT_EQ(TextPlay::create(std::numeric_limits<float>::infinity(), "x"), nullptr);

    eng::Text* label = eng::Text::create("old");
    t->startWithTarget(label);
    EXPECT_EQ(label->getString(), "");
    // update takes the fraction of the duration, not seconds: 0.4 of five characters is two. "hé"
    // is three bytes long, so a cut by bytes would split the é.
    t->update(0.4f);
    EXPECT_EQ(label->getString(), "hé");
    t->update(1.0f);
    EXPECT_EQ(label->getString(), "héllo");
}

}  // namespace
}  // namespace roomtest
