// Sleepy2019's own behaviour on small scenes of the test's own: the bell melody lock "s02_p08_lock" (the
// run of notes, the swing, the sound switch, hanging bell 1) and the policeman's dialogue that ends "s06".
#include <gtest/gtest.h>

#include <vector>

#include "game/episodes/EpisodeFixture.h"
#include "game/episodes/sleepy2019/Sleepy2019.h"

namespace episodetest {
namespace {

// Plays the bell lock and the closing dialogue on scratch scenes with the real episode class,
// stepping time by hand. In the lock tests, taps on the bells build a run of notes that
// getTempPWD() shows, and the prize in the bag tells that the lock has opened. Bell 1 has to be
// hung first, either by using the item on the panel or by recording its requirement before the
// lock opens. The dialogue tests tap a panel through its lines and check what the last tap reveals
// and saves.
constexpr const char* kBellItem = "s04_p05_bell_i.png";

class BellLockTest : public EpisodeTest {
public:
    void SetUp() override {
        EpisodeTest::SetUp();
        // The bells sit along the top of the panel, clear of its centre, where a tap places the bell item.
        SceneNode panel = SceneNode("Panel", "game_panel").size(600, 500).pos(75, 300).touch(true)
                              .script(R"({"item":["s02_p08_key_i.png"]})");
        // The bells stand at x = 100, 300 and 500. Bell 1 starts hidden, since it is the one the
        // player has to hang; the melody needs it, so the lock cannot be solved with the other two
        // alone.
        for (int i = 0; i < 3; ++i)
            panel.add(image("s02_p08_bell_" + std::to_string(i), 100, 100).pos(100 + 200 * i, 420).visible(i != 1));
        write("s02_p08_lock.csb", room("s02_p08_lock").add(panel, button("btn_close").pos(650, 1000)));
    }
    Sleepy2019* startWithBell() {
        Sleepy2019* s = startEpisode<Sleepy2019>();
        // Recorded before the lock opens, so bell 1 is already hung and can be rung without the
        // item.
        s->getRequire("used_s04_p05_bell_i");
        s->initMiniGame("s02_p08_lock");
        return s;
    }
    // Rings bell `n` and lets it swing out.
    void ring(int n) {
        tap("s02_p08_bell_" + std::to_string(n));
        // Longer than the 0.72 s swing. With a shorter wait, a note that repeats, as in "00",
        // would hit a bell still swinging and be lost.
        advance(0.8);
    }
    eng::Node* bell(int n) { return find("s02_p08_bell_" + std::to_string(n)); }
    // The key is the prize in the panel's script, so finding it in the bag is the sign that the
    // lock has given it out.
    bool opened() { return bag().find("s02_p08_key_i.png") != std::string::npos; }
};

TEST_F(BellLockTest, TheRunSurvivesWhileItOccursInTheMelody) {
    struct Case {
        const char* what;
        std::vector<int> notes;
        std::vector<const char*> runs;  // tempPWD after each note
        bool opens;
    };
    // The melody is 0212001, and a run stays while it is found anywhere in it. "021" plus 1 gives
    // "0211", which is not found, so the whole run goes, the last note included. "1202" clears in
    // the same way. "2001" and "12001" are found at the melody's end, yet they do not open the
    // lock, which needs all seven notes.
    const Case cases[] = {
        {"the melody", {0, 2, 1, 2, 0, 0, 1}, {"0", "02", "021", "0212", "02120", "021200", "0212001"}, true},
        {"0211 clears, then the melody", {0, 2, 1, 1, 0, 2, 1, 2, 0, 0, 1},
         {"0", "02", "021", "", "0", "02", "021", "0212", "02120", "021200", "0212001"}, true},
        {"a run from inside the melody", {2, 0, 0, 1}, {"2", "20", "200", "2001"}, false},
        {"12 stays and never becomes the melody", {1, 2, 0, 2, 1, 2, 0, 0, 1},
         {"1", "12", "120", "", "1", "12", "120", "1200", "12001"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp() runs once for the whole test, so each case clears the store and restarts the
        // episode itself; otherwise the key won in the first case would still count as opened in
        // the next.
        freshStore();
        Sleepy2019* s = restartEpisode<Sleepy2019>();
        s->getRequire("used_s04_p05_bell_i");
        s->initMiniGame("s02_p08_lock");
        EXPECT_EQ(s->getTempPWD(), "");
        for (std::size_t i = 0; i < c.notes.size(); ++i) {
            // Checked before each note, so a lock that opens too early fails at that note and not
            // just at the end.
            EXPECT_FALSE(opened()) << "opened before note " << i + 1;
            ring(c.notes[i]);
            EXPECT_EQ(s->getTempPWD(), c.runs[i]) << "after note " << i + 1;
        }
        EXPECT_EQ(opened(), c.opens);
        auto* panel = dynamic_cast<eng::Widget*>(find("game_panel"));
        EXPECT_EQ(panel->isTouchEnabled(), !c.opens) << "the opened lock's panel takes no more taps";
    }
}

TEST_F(BellLockTest, ASwingingBellIgnoresTapsAndRingsAgainOnceItHasSwungOut) {
    Sleepy2019* s = startWithBell();
    tap("s02_p08_bell_0");
    advance(0.2);
    EXPECT_NE(bell(0)->getRotation(), 0) << "the bell swings";
    tap("s02_p08_bell_0");
    advance(0.3);  // 0.5 s after the first tap
    tap("s02_p08_bell_0");
    EXPECT_EQ(s->getTempPWD(), "0") << "taps while the bell swings are not counted";
    effects();
    // It is now 0.8 s after the first tap. Had the tap at 0.5 s started the swing anew, the bell
    // would still be turning, so the zero rotation also shows that ignored taps do not prolong it.
    advance(0.3);  // past 0.72 s: the swing has ended
    EXPECT_EQ(bell(0)->getRotation(), 0);
    tap("s02_p08_bell_0");
    // "00" is part of the melody, so the second note is kept and the count of taps can be read
    // from the run.
    EXPECT_EQ(s->getTempPWD(), "00");
    EXPECT_EQ(effects(), std::vector<std::string>{"bell.mp3"});
}

TEST_F(BellLockTest, WithSoundOffTheBellsSwingSilentlyAndTheMelodyStillOpens) {
    store().setBool("soundEnable", false);
    startWithBell();
    // Empties the list after the start, so the check at the end covers the seven notes and the
    // opening, and finds neither making a sound.
    effects();
    for (int n : {0, 2, 1, 2, 0, 0, 1}) ring(n);
    EXPECT_TRUE(opened());
    EXPECT_EQ(effects(), std::vector<std::string>{});
}

TEST_F(BellLockTest, HangingTheBellConsumesTheItemFadesBellOneInAndSurvivesARestart) {
    Sleepy2019* s = startEpisode<Sleepy2019>();
    // Here the requirement is not recorded beforehand, unlike in startWithBell(): the test has to
    // hang the bell by using the item.
    s->getItem(kBellItem, false);
    s->initMiniGame("s02_p08_lock");
    EXPECT_FALSE(bell(1)->isVisible());
    s->useItem(kBellItem);
    // Stops here if the item was not selected, as the tap on the panel would then prove nothing.
    ASSERT_EQ(s->getUsingItemName(), kBellItem);
    tap("game_panel");
    // Reads the empty list as JSON text: the bell was the only item and hanging it has used it up.
    EXPECT_EQ(bag(), "[]");
    EXPECT_EQ(s->getUsingItemName(), "");
    EXPECT_TRUE(bell(1)->isVisible());
    EXPECT_LT(bell(1)->getOpacity(), 255) << "bell 1 fades in";
    advance(0.6);
    EXPECT_EQ(bell(1)->getOpacity(), 255);
    // The requirement is what the restart below relies on to show bell 1 as hung.
    EXPECT_NE(saved("hadRequiresString", "Sleepy2019").find("used_s04_p05_bell_i"), std::string::npos);

    // The panel is deaf now: a second bell item stays in the bag.
    s->getItem(kBellItem, false);
    s->useItem(kBellItem);
    tap("game_panel");
    EXPECT_NE(bag().find(kBellItem), std::string::npos);

    s = restartEpisode<Sleepy2019>();
    s->initMiniGame("s02_p08_lock");
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(bell(n)->isVisible()) << n;
        // Checked without advancing the clock: a bell hung earlier is there in full at once, and
        // the 0.6 s fade belongs only to the moment of hanging.
        EXPECT_EQ(bell(n)->getOpacity(), 255) << n;
    }
    for (int n : {0, 2, 1, 2, 0, 0, 1}) ring(n);
    EXPECT_TRUE(opened());
}

TEST_F(BellLockTest, AnotherItemLeavesBellOneHiddenAndTheItemInTheBag) {
    Sleepy2019* s = startEpisode<Sleepy2019>();
    s->getItem("s03_p05_match_i.png", false);
    s->initMiniGame("s02_p08_lock");
    s->useItem("s03_p05_match_i.png");
    tap("game_panel");
    // As long as the wait for the bell's fade, so a bell 1 that started to appear would be seen by
    // now.
    advance(0.6);
    EXPECT_FALSE(bell(1)->isVisible());
    EXPECT_NE(bag().find("s03_p05_match_i.png"), std::string::npos);
    EXPECT_EQ(saved("hadRequiresString", "Sleepy2019").find("used_s04_p05_bell_i"), std::string::npos);
    tap("game_panel");  // nothing selected
    EXPECT_FALSE(bell(1)->isVisible());
}

TEST_F(BellLockTest, ReopeningStartsFromAnEmptyRun) {
    Sleepy2019* s = startWithBell();
    ring(0);
    // Leaves "02", a valid beginning of the melody, which would still be there if reopening kept
    // the run.
    ring(2);
    tap("btn_close");
    s->initMiniGame("s02_p08_lock");
    EXPECT_EQ(s->getTempPWD(), "");
}

class EndingTest : public EpisodeTest {
public:
    void SetUp() override {
        EpisodeTest::SetUp();
        // A two-second animation: Sleepy2019's dialogue does not wait for it.
        write("s06.csb",
              room("s06").add(image("s06_bg", 750, 1000).pos(375, 600).timelineId(1),
                              image("s06_after", 750, 1000).pos(375, 600).visible(false),
                              SceneNode("Panel", "s06_dialog_panel").size(750, 300).pos(0, 0).touch(true).add(
                                  text("s06_dialog").areaSize(600, 200).pos(375, 150)),
                              button("btn_review").pos(200, 800).visible(false),
                              button("btn_moregame").pos(550, 800).visible(false)),
              timeline(60, 30, {{"all", 0, 60}}, rotationTrack(1, 60, 0, 5)));
    }
};

// Four taps lead through "info6" to "info9" and a fifth ends the scene. The colours do not simply
// alternate, as "info7" and "info8" are both yellow, so each line carries its own expected colour.
TEST_F(EndingTest, ThePolicemansLinesInTheirColoursThenThePictureTheButtonsAndTheFinishedState) {
    Sleepy2019* s = startEpisode<Sleepy2019>();
    eng::Node* s06 = s->changeScene("s06");
    ASSERT_NE(s06, nullptr);
    // Kept through all the taps: the dialogue changes the string and colour of this one node.
    eng::Text* line = textNode("s06_dialog");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getString(), localized("info5"));
    EXPECT_EQ(line->getTextColor(), kYellow);
    const std::pair<const char*, eng::Color> next[] = {
        {"info6", kWhite}, {"info7", kYellow}, {"info8", kYellow}, {"info9", kWhite}};
    for (const auto& [key, colour] : next) {
        SCOPED_TRACE(key);
        tap("s06_dialog_panel");  // at once: no waiting for the scene's animation
        EXPECT_EQ(line->getString(), localized(key));
        // Without this, a key missing from the texts could pass by comparing one empty string with
        // another.
        EXPECT_FALSE(localized(key).empty());
        EXPECT_EQ(line->getTextColor(), colour);
        EXPECT_FALSE(find("btn_review", s06)->isVisible());
        // State 4 must appear only with the tap after the last line, so a player who leaves
        // halfway has not finished the episode.
        EXPECT_NE(store().getInt("Sleepy2019game_state", 0), 4);
    }
    tap("s06_dialog_panel");
    EXPECT_FALSE(find("s06_dialog_panel")->isVisible());
    for (const char* n : {"s06_after", "btn_review", "btn_moregame"}) EXPECT_TRUE(find(n, s06)->isVisible()) << n;
    EXPECT_EQ(store().getInt("Sleepy2019game_state", 0), 4);

    // Reading the list empties it, so each check below sees only the call made by its own button.
    bridgeCalls();
    tap("btn_review", s06);
    EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"gotoComment"});
    tap("btn_moregame", s06);
    EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"showMoreGame"});
}

TEST_F(EndingTest, ReloadingTheSceneStartsTheDialogueAgain) {
    Sleepy2019* s = startEpisode<Sleepy2019>();
    s->changeScene("s06");
    // Two taps bring the dialogue to "info7". After the reload both the shown line and the next
    // tap are checked, since the text could start again while the position in the dialogue did
    // not.
    tap("s06_dialog_panel");
    tap("s06_dialog_panel");
    s->changeScene("s06");
    EXPECT_EQ(textNode("s06_dialog")->getString(), localized("info5"));
    tap("s06_dialog_panel");
    EXPECT_EQ(textNode("s06_dialog")->getString(), localized("info6"));
}

}  // namespace
}  // namespace episodetest
