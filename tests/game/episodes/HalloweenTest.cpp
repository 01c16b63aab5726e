// Halloween's mini-games on small scenes of the test's own: the candles "s03_p05" (the match's way, each
// candle's flare and burn, the final script, a second match, closing midway), the balance lock
// "s02_p05_lock" (the feather, the lean, every kind of pan sequence, a restart) and the skull arrangement
// "s03_p07_game" (placing, moving, the derived row after a restart, the solution).
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/resources/ParticleSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/episodes/EpisodeFixture.h"
#include "game/episodes/halloween/Halloween.h"

namespace episodetest {
namespace {

// The stand's touch panel carries the same name with "use_" in front and without ".png".
constexpr const char* kMatch = "s02_p03_match_i.png";

// How many times `word` stands in the saved requirements.
int timesRequired(const EpisodeTest& t, const std::string& word) {
    const std::string saved = t.saved("hadRequiresString", "Halloween");
    int n = 0;
    // The quotes are part of the search, so a longer name that merely contains `word` is not
    // counted. Counting instead of testing for presence lets the tests tell a script that ran once
    // from one that ran twice.
    for (std::size_t at = saved.find('"' + word + '"'); at != std::string::npos; at = saved.find('"' + word + '"', at + 1)) ++n;
    return n;
}

// ---- the candles ----------------------------------------------------------------------------------

constexpr std::array<float, 6> kBurn = {-30, -110, -60, -60, -30, -110};
// The starting height. Adding a kBurn entry gives the height after burning: candle 0 ends at 170,
// candle 1 at 90, candle 2 at 140.
constexpr float kCandleHeight = 200;

// Builds the candle scene and keeps a frame clock that starts at the touch. Tests open the scene
// with openWithMatch(), start the way with startTheMatch() and move on with untilFrame().
class CandleTest : public EpisodeTest {
public:
    void SetUp() override {
        EpisodeTest::SetUp();
        // A small particle effect of the test's own, which the scene's "Particles" nodes refer to
        // by this path.
        writeFile(dir() / "particle/flame.plist",
                  R"({"format":"glimmerhold-particles","version":1,"emissionRate":40,"lifetime":0.3})");
        // This panel carries the final script. Its parameter "s03_p05_lit" turns up in the saved
        // requirements once the script has run, and that is what the tests count.
        SceneNode anim = SceneNode("Panel", "s03_p05_anim_panel").size(750, 600).pos(0, 300)
                             .script(R"({"params":["s03_p05_lit"]})");
        // The match starts both hidden and fully transparent, so showing it and fading it in can
        // be checked separately.
        anim.add(image("s03_p05_match", 20, 60).pos(40, 40).visible(false).set("opacity", 0));
        // The candles stand 100 apart. Each flame sits at the candle's full height, which makes
        // its position the wick the match has to reach.
        for (int i = 0; i < 6; ++i)
            anim.add(SceneNode("Panel", "s03_p05_candle_" + std::to_string(i)).size(40, kCandleHeight).pos(100 + 100 * i, 100)
                         .add(SceneNode("Panel", "fireParticle").size(10, 10).pos(15, kCandleHeight).visible(false)
                                  .add(SceneNode("Particles", "p").set("file", "particle/flame.plist"))));
        anim_ = anim;
        // The usual stand, whose script spends the match. The panel was stored in `anim_` first,
        // because writeCandles() puts it into the scene file.
        writeCandles(R"({"useitem":["s02_p03_match_i.png"]})");
    }
    // The scene, with `standScript` as the script of the candles' stand.
    void writeCandles(const std::string& standScript) {
        // Writes the whole scene file, so a test that wants another stand calls this again before
        // it opens the scene.
        write("s03_p05.csb",
              room("s03_p05").add(SceneNode("Panel", "game_panel").size(750, 300).pos(0, 0).script(standScript)
                                      .add(SceneNode("Panel", "use_s02_p03_match_i").size(600, 200).pos(75, 50).touch(true)),
                                  anim_, button("btn_close").pos(650, 1000)));
    }
    // Puts the match in the bag, opens the scene and then selects the match. The stand itself is
    // left untouched, so a test decides when the way begins.
    Halloween* openWithMatch() {
        auto* h = startEpisode<Halloween>();
        h->getItem(kMatch, false);
        h->initMiniGame("s03_p05");
        h->useItem(kMatch);
        return h;
    }
    eng::Widget* candle(int i) { return dynamic_cast<eng::Widget*>(find("s03_p05_candle_" + std::to_string(i))); }
    // The six candles have children of the same names, so the search is limited to the one candle.
    // particles() does the same.
    eng::Node* flame(int i) { return find("fireParticle", candle(i)); }
    eng::ParticleSystem* particles(int i) { return dynamic_cast<eng::ParticleSystem*>(find("p", candle(i))); }
    // Moves game time on to frame `n` after the touch that started the match. The match's way starts
    // its clock on frame 1, so the moment t of the way falls on frame 1 + 30 t.
    void untilFrame(int n) {
        // Steps only the difference to the last frame reached, so calls must come with rising
        // frame numbers.
        frames(n - elapsed_);
        elapsed_ = n;
    }
    // At 30 frames a second, 0.3 s falls on frame 10 and 0.8 s on frame 25. Rounding rather than
    // truncating keeps a product that lands just under a whole number from slipping one frame
    // early.
    static int frameOf(double wayTime) { return 1 + static_cast<int>(std::lround(wayTime * 30)); }
    void startTheMatch() {
        // The way starts at the Began phase, so Ended is left to the test and the frame count is
        // set back here.
        touch(find("use_s02_p03_match_i"), eng::TouchPhase::Began);
        elapsed_ = 0;
    }

private:
    SceneNode anim_{"Panel", ""};
    int elapsed_ = 0;
};

// The timeline checked here: the match has faded in at 0.3 s, reaches a new wick every 0.5 s from
// 0.8 s to 3.3 s, has faded out at 3.6 s, and the final script runs at 4.1 s. In frames the wicks
// are 25, 40, 55, 70, 85 and 100, the fade-out is 109 and the script 124.
TEST_F(CandleTest, TheMatchHopsFromWickToWickEachCandleFlaresAndBurnsDownThenTheFinalScriptRuns) {
    Halloween* h = openWithMatch();
    startTheMatch();
    EXPECT_TRUE(h->getAnimating()) << "scripts wait while the match is out";
    EXPECT_EQ(bag(), "[]") << "the stand's script spends the match";
    eng::Node* match = find("s03_p05_match");
    EXPECT_TRUE(match->isVisible());
    touch(find("use_s02_p03_match_i"), eng::TouchPhase::Ended);

    // What a player sees, frame by frame; the candles' moments overlap, so they are put in time order.
    std::vector<std::pair<int, std::function<void()>>> checks;
    checks.emplace_back(frameOf(0.3), [&] { EXPECT_EQ(match->getOpacity(), 255) << "faded in over 0.3 s"; });
    for (int i = 0; i < 6; ++i) {
        const int lit = frameOf(0.3 + 0.5 * (i + 1));
        // `i` is captured by value because the check runs after this loop has ended. The other
        // names are captured by reference and live until the end of the test.
        checks.emplace_back(lit - 1, [&, i] {
            SCOPED_TRACE("before candle " + std::to_string(i));
            EXPECT_FALSE(flame(i)->isVisible());
            EXPECT_EQ(candle(i)->getContentSize().height, kCandleHeight);
        });
        checks.emplace_back(lit, [&, i] {
            SCOPED_TRACE("lighting candle " + std::to_string(i));
            EXPECT_TRUE(flame(i)->isVisible()) << "lit as the match reaches its wick";
            // Flame and match have different parents, so both positions are turned into world
            // coordinates before they are compared.
            const eng::Vec2 wick = candle(i)->convertToWorldSpace(flame(i)->getPosition());
            const eng::Vec2 at = match->getParent()->convertToWorldSpace(match->getPosition());
            EXPECT_NEAR(at.x, wick.x, 0.01);
            EXPECT_NEAR(at.y, wick.y, 0.01);
            EXPECT_TRUE(particles(i)->isActive());
            EXPECT_EQ(particles(i)->getElapsed(), 0) << "the flame's particles start afresh when it is lit";
        });
        checks.emplace_back(lit + 8, [&, i] {
            SCOPED_TRACE("burning candle " + std::to_string(i));
            const float height = candle(i)->getContentSize().height;
            EXPECT_LT(height, kCandleHeight);
            // The kBurn values are negative, so the sum is the final, lower height. Halfway
            // through, the candle must lie strictly between the two.
            EXPECT_GT(height, kCandleHeight + kBurn[i]) << "it burns down while the match moves on";
            EXPECT_TRUE(particles(i)->isActive());
        });
        // Seventeen frames are a little over half a second. The next candle is lit after fifteen,
        // so this check already falls into the next candle's burn.
        checks.emplace_back(lit + 17, [&, i] {
            SCOPED_TRACE("burnt candle " + std::to_string(i));
            EXPECT_FLOAT_EQ(candle(i)->getContentSize().height, kCandleHeight + kBurn[i]);
            EXPECT_FALSE(particles(i)->isActive()) << "the flame's particles stop once the candle has burnt down";
            EXPECT_TRUE(flame(i)->isVisible());
        });
    }
    checks.emplace_back(frameOf(3.6), [&] { EXPECT_EQ(match->getOpacity(), 0) << "faded out after the last candle"; });
    // One frame before the script is due the room must still be held and the requirement absent,
    // which pins the moment to a single frame.
    checks.emplace_back(frameOf(4.1) - 1, [&] {
        EXPECT_TRUE(h->getAnimating());
        EXPECT_EQ(timesRequired(*this, "s03_p05_lit"), 0);
    });
    checks.emplace_back(frameOf(4.1), [&] {
        EXPECT_FALSE(h->getAnimating());
        EXPECT_EQ(timesRequired(*this, "s03_p05_lit"), 1) << "the final script runs 0.5 s after the match has gone out";
    });
    // untilFrame() can only move forward, but the checks were added candle by candle: candle 0's
    // last is for frame 42, candle 1's first for frame 39.
    std::stable_sort(checks.begin(), checks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [frame, check] : checks) {
        untilFrame(frame);
        check();
    }
}

TEST_F(CandleTest, WithoutTheMatchTheStandDoesNothing) {
    Halloween* h = startEpisode<Halloween>();
    // Uses a different item, so the stand is tapped with something selected that is not the match.
    h->getItem("s01_p05_bean_i.png", false);
    h->initMiniGame("s03_p05");
    h->useItem("s01_p05_bean_i.png");
    tap("use_s02_p03_match_i");
    // Longer than the 4.1 s the whole way takes, so a way started by mistake would have ended and
    // left its traces.
    advance(5);
    EXPECT_FALSE(find("s03_p05_match")->isVisible());
    EXPECT_FALSE(flame(0)->isVisible());
    EXPECT_EQ(timesRequired(*this, "s03_p05_lit"), 0);
    EXPECT_FALSE(h->getAnimating());
}

TEST_F(CandleTest, AMatchLeftSelectedLightsTheCandlesOnceThroughEveryPhaseAndEveryLaterTouch) {
    // A stand whose script keeps the match: every phase of the touch, and later touches, find it selected.
    writeCandles(R"({"params":["s03_p05_stand"]})");
    Halloween* h = openWithMatch();
    tap("use_s02_p03_match_i");
    // Two seconds in, the match is still on its way, so the second tap arrives in the middle of
    // the run. The three seconds after it let the run finish.
    advance(2);
    tap("use_s02_p03_match_i");
    advance(3);
    EXPECT_EQ(h->getUsingItemName(), kMatch);
    // A second burn would show in the heights: candle 0 would end at 140 instead of 170.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(candle(i)->getContentSize().height, kCandleHeight + kBurn[i]) << i;
    EXPECT_EQ(timesRequired(*this, "s03_p05_stand"), 1);
    EXPECT_EQ(timesRequired(*this, "s03_p05_lit"), 1);
    EXPECT_FALSE(h->getAnimating());
}

TEST_F(CandleTest, ClosingTheSceneWhileTheMatchIsOutKeepsWhatTheCandlesUnlockAndFreesTheRoom) {
    // The default room gets a door to "s01", so the test can try a room change after the scene has
    // closed.
    writeRoom("s00_LoopAction", clickPanel().add(hotspot("door", R"({"scene":["s01"]})", 300, 300)));
    writeRoom("s01", clickPanel());
    Halloween* h = openWithMatch();
    startTheMatch();
    // Frame 46: candles 0 and 1 have been lit at frames 25 and 40, and the other four have not.
    untilFrame(frameOf(1.5));
    EXPECT_EQ(tap("btn_close")->getName(), "btn_close");
    frames(2);
    EXPECT_FALSE(h->getAnimating());
    // Left alone, the script would have run at frame 124. Closing must bring it forward, and still
    // run it a single time.
    EXPECT_EQ(timesRequired(*this, "s03_p05_lit"), 1) << "the match is spent: what it unlocks must not be lost";
    tap("door");
    EXPECT_EQ(h->currentRoomName(), "s01") << "room changes are no longer held back";
}

// ---- the balance lock -----------------------------------------------------------------------------

constexpr const char* kFeather = "s00_p03_yumao_i.png";
// Centre and half length of the beam. When level, the pans hang at x = 225 and x = 525.
constexpr float kBeamX = 375, kBeamY = 700, kHalf = 150;

// The balance scene with helpers for its geometry. A pan tap is a weighing once the feather lies
// on the right pan, and the run of weighings is read through getTempPWD().
class BalanceTest : public EpisodeTest {
public:
    void SetUp() override {
        EpisodeTest::SetUp();
        // Two scripts are told apart by their parameters: the panel's "s02_p05_open" marks the
        // opened lock, the right pan's "s02_p05_weighed" marks the laying of the feather.
        SceneNode game = SceneNode("Panel", "game_panel").size(750, 1000).pos(0, 100).touch(true)
                             .script(R"({"params":["s02_p05_open"]})");
        // The pans are anchored at their centres, so their positions can be compared directly with
        // the ends of the beam.
        game.add(image("balance_ganzi", 2 * kHalf, 20).pos(kBeamX, kBeamY),
                 SceneNode("Panel", "balance_cheng0").size(120, 80).anchor(0.5, 0.5).pos(kBeamX - kHalf, kBeamY),
                 SceneNode("Panel", "balance_cheng1").size(120, 80).anchor(0.5, 0.5).pos(kBeamX + kHalf, kBeamY)
                     .script(R"({"params":["s02_p05_weighed"]})"),
                 image("balance_yumao", 40, 20).pos(kBeamX + kHalf, kBeamY + 50).visible(false));
        write("s02_p05_lock.csb", room("s02_p05_lock").add(game, button("btn_close").pos(650, 1000)));
    }
    Halloween* openWithFeather() {
        auto* h = startEpisode<Halloween>();
        // Marks the feather as already laid. It has to come before the scene opens, so that the
        // balance starts out level.
        h->getRequire("used_s00_p03_yumao_i");
        h->initMiniGame("s02_p05_lock");
        return h;
    }
    eng::Node* pan(int p) { return find("balance_cheng" + std::to_string(p)); }
    eng::Node* beam() { return find("balance_ganzi"); }
    // Taps a pan and lets the balance swing out and take taps again.
    void weigh(int p) {
        tap(pan(p));
        // A swing goes out and back in two halves of 0.5 s each. Taps are ignored until it ends,
        // so a shorter wait could lose the next weighing.
        advance(1.1);
    }
    bool opened() { return timesRequired(*this, "s02_p05_open") > 0; }
    // Where pan `p` hangs when the beam leans `lean` (-1 left, 0 level, 1 right).
    static eng::Vec2 hanging(int p, int lean) {
        const float side = p == 0 ? -1.0f : 1.0f;
        const float c = std::cos(30 * 3.14159265f / 180), s = std::sin(30 * 3.14159265f / 180);
        if (lean == 0) return {kBeamX + side * kHalf, kBeamY};
        // The pan on the leaning side goes down and the other goes up. At 30 degrees the offsets
        // are about 129.9 across and 75 in height, so leaning left puts the left pan at about
        // (245.1, 625) and the right one at (504.9, 775).
        return {kBeamX + side * kHalf * c, kBeamY - side * static_cast<float>(lean) * kHalf * s};
    }
    void expectLean(int lean) {
        // Positive rotation means leaning right, the same sign that hanging() uses for `lean`.
        EXPECT_NEAR(beam()->getRotation(), 30.0f * static_cast<float>(lean), 0.01);
        for (int p = 0; p < 2; ++p) {
            EXPECT_NEAR(pan(p)->getPosition().x, hanging(p, lean).x, 0.01) << "pan " << p;
            EXPECT_NEAR(pan(p)->getPosition().y, hanging(p, lean).y, 0.01) << "pan " << p;
        }
    }
};

TEST_F(BalanceTest, WithoutTheFeatherItLeansLeftUntilTheFeatherIsLaidOnTheRightPan) {
    Halloween* h = startEpisode<Halloween>();
    h->getItem(kFeather, false);
    h->initMiniGame("s02_p05_lock");
    advance(0.6);
    expectLean(-1);
    // Reading the effects also empties the record, so the later check sees just the sounds made
    // from here on.
    effects();
    // The left pan is tapped twice, first with nothing selected and then with the feather in hand.
    tap(pan(0));
    h->useItem(kFeather);
    tap(pan(0));
    advance(0.6);
    expectLean(-1);
    EXPECT_EQ(h->getTempPWD(), "") << "the left pan does nothing, feather or not";
    EXPECT_EQ(effects(), std::vector<std::string>{});

    tap(pan(1));
    EXPECT_EQ(bag(), "[]");
    EXPECT_TRUE(find("balance_yumao")->isVisible());
    EXPECT_EQ(timesRequired(*this, "used_s00_p03_yumao_i"), 1);
    EXPECT_EQ(timesRequired(*this, "s02_p05_weighed"), 1) << "the right pan's script runs";
    // Touch is switched off on the pans themselves during the swing. The check after it confirms
    // that it is switched on again.
    EXPECT_FALSE(dynamic_cast<eng::Widget*>(pan(1))->isTouchEnabled()) << "the pans rest while the balance swings";
    advance(0.25);
    EXPECT_GT(beam()->getRotation(), 0.5f) << "the beam overshoots level on its way back";
    advance(0.3);
    expectLean(0);
    EXPECT_TRUE(dynamic_cast<eng::Widget*>(pan(1))->isTouchEnabled());
    EXPECT_EQ(h->getTempPWD(), "") << "laying the feather is not a weighing";

    // Laid for good: the next opening, even after a restart, shows it and the level balance.
    h = restartEpisode<Halloween>();
    // Opened without getRequire() this time, so the feather and the level beam must come from what
    // was saved.
    h->initMiniGame("s02_p05_lock");
    advance(0.6);
    EXPECT_TRUE(find("balance_yumao")->isVisible());
    expectLean(0);
}

TEST_F(BalanceTest, EachWeighingLeansTheTappedWayAndBackWhileThePansIgnoreTaps) {
    Halloween* h = openWithFeather();
    effects();
    tap(pan(0));
    EXPECT_EQ(effects(), std::vector<std::string>{"code_panel.mp3"});
    frames(15);  // the tap's frame starts the swing's clock; its first half ends 0.5 s later
    expectLean(-1);
    tap(pan(1));  // ignored: the balance is swinging
    // Enough for the way back, which takes the second 0.5 s. The run then holds a single "0",
    // which shows that the tap on the right pan during the swing was dropped.
    advance(0.6);
    expectLean(0);
    EXPECT_EQ(h->getTempPWD(), "0");
    tap(pan(1));
    frames(15);
    expectLean(1);
    advance(0.6);
    EXPECT_EQ(h->getTempPWD(), "01");

    // With sound switched off the weighing still counts; just the effect is left out.
    store().setBool("soundEnable", false);
    effects();
    weigh(0);
    EXPECT_EQ(effects(), std::vector<std::string>{});
    EXPECT_EQ(h->getTempPWD(), "010");
}

// The code is 010011. A run is kept while it occurs anywhere in the code, not just at its start:
// "11" and "0011" survive, "111" and "0110" do not and leave an empty run. The lock opens when the
// run is the full code.
TEST_F(BalanceTest, TheRunOfPansSurvivesWhileItOccursInTheCode) {
    struct Case {
        const char* what;
        std::vector<int> pans;
        // Needs one entry for each tap in `pans`, since both lists are read with the same index.
        std::vector<const char*> runs;  // tempPWD after each tap
        bool opens;
    };
    const Case cases[] = {
        {"the code", {0, 1, 0, 0, 1, 1}, {"0", "01", "010", "0100", "01001", "010011"}, true},
        {"three rights clear at the third", {1, 1, 1}, {"1", "11", ""}, false},
        {"two lefts survive", {0, 0}, {"0", "00"}, false},
        {"a wrong tap clears, and the code still opens after it", {0, 1, 1, 0, 0, 1, 0, 0, 1, 1},
         {"0", "01", "011", "", "0", "01", "010", "0100", "01001", "010011"}, true},
        {"the code's own tail never opens", {0, 0, 1, 1}, {"0", "00", "001", "0011"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lock's opened state is saved, so the store is emptied before the restart or an
        // earlier case would leave the next one already open.
        freshStore();
        Halloween* h = restartEpisode<Halloween>();
        h->getRequire("used_s00_p03_yumao_i");
        h->initMiniGame("s02_p05_lock");
        EXPECT_EQ(h->getTempPWD(), "");
        for (std::size_t i = 0; i < c.pans.size(); ++i) {
            EXPECT_FALSE(opened()) << "opened before tap " << i + 1;
            weigh(c.pans[i]);
            EXPECT_EQ(h->getTempPWD(), c.runs[i]) << "after tap " << i + 1;
        }
        EXPECT_EQ(opened(), c.opens);
        // The panel must stop taking touches exactly in the cases where the lock opened.
        EXPECT_EQ(dynamic_cast<eng::Widget*>(find("game_panel"))->isTouchEnabled(), !c.opens);
    }
}

TEST_F(BalanceTest, AnOpenedLockStaysOpenedAndRunsItsScriptOnce) {
    Halloween* h = openWithFeather();
    for (int p : {0, 1, 0, 0, 1, 1}) weigh(p);
    ASSERT_TRUE(opened());
    // Enters the whole code again and one pan more. With the lock open, none of it may change the
    // run or start the script a second time.
    for (int p : {0, 1, 0, 0, 1, 1, 0}) weigh(p);
    EXPECT_EQ(timesRequired(*this, "s02_p05_open"), 1);
    EXPECT_EQ(h->getTempPWD(), "010011");
    expectLean(0);
}

TEST_F(BalanceTest, ClosingOrRestartingMidwayStartsTheRunAgainButKeepsTheFeather) {
    Halloween* h = openWithFeather();
    for (int p : {0, 1, 0}) weigh(p);
    // Closes with "010" entered. The run must be empty on reopening, although the episode scene
    // itself goes on living.
    tap("btn_close");
    h->initMiniGame("s02_p05_lock");
    EXPECT_EQ(h->getTempPWD(), "");
    for (int p : {0, 1, 0}) weigh(p);

    h = restartEpisode<Halloween>();
    h->initMiniGame("s02_p05_lock");
    EXPECT_TRUE(find("balance_yumao")->isVisible());
    EXPECT_EQ(h->getTempPWD(), "");
    for (int p : {0, 1, 1}) weigh(p);  // "010" + "011" would be the code only if the run had survived
    EXPECT_FALSE(opened());
    EXPECT_EQ(h->getTempPWD(), "011");
    // The first 1 turns "011" into "0111", which is not in the code and clears the run. The six
    // taps after it are the code from the start.
    for (int p : {1, 0, 1, 0, 0, 1, 1}) weigh(p);
    EXPECT_TRUE(opened());
}

// ---- the skull arrangement ------------------------------------------------------------------------

constexpr const char* kSkullA = "s01_p03_skullA_i.png";
constexpr const char* kSkullB = "s01_p08_skullB_i.png";
constexpr const char* kSkullC = "s01_p07_skullC_i.png";
// The lower left corner of the shelf in the scene. tapShelf() adds its coordinates to this.
constexpr float kShelfX = 100, kShelfY = 400;

// The shelf scene and helpers that tap by slot. The row is a text of six digits, one per slot: 0
// or 1 for the kind of skull standing there, 9 for an empty slot.
class SkullTest : public EpisodeTest {
public:
    void SetUp() override {
        EpisodeTest::SetUp();
        // The first number in a picture name is the skull's digit in the row, the second is 0 for
        // standing and 1 for picked up.
        loadFrames({"img/items/xyx_skull0_0.png", "img/items/xyx_skull0_1.png", "img/items/xyx_skull1_0.png",
                    "img/items/xyx_skull1_1.png"});
        // Wider than the six slots, so a tap can land beside them.
        write("s03_p07_game.csb",
              room("s03_p07_game").add(SceneNode("Panel", "game_panel").size(640, 300).pos(kShelfX, kShelfY)
                                           .script(R"({"params":["s03_p07_solved"]})"),
                                       button("btn_close").pos(650, 1000)));
    }
    // `placed` gives the skulls in the order they were laid, and the starting row depends on that
    // order. They are recorded before the scene opens, because it builds its row from them.
    Halloween* openWith(std::initializer_list<const char*> placed) {
        auto* h = startEpisode<Halloween>();
        for (const char* skull : placed) h->getRequire(skull);
        h->initMiniGame("s03_p07_game");
        return h;
    }
    // A tap at the middle of the panel's x, in the shelf's coordinates.
    void tapShelf(float x) {
        const eng::Vec2 at(kShelfX + x, kShelfY + 120);
        // The touch goes to a point, not to a named node, so a tap can also land on an empty slot
        // or beside the slots. Began and Ended share one touch id to form a single tap.
        eng::TouchDispatcher::shared().dispatchWorld(1, at, eng::TouchPhase::Began);
        eng::TouchDispatcher::shared().dispatchWorld(1, at, eng::TouchPhase::Ended);
        frames(1);
    }
    // Slots are 90 wide and the tap lands in the middle: slot 0 at 45, slot 5 at 495.
    void tapSlot(int s) { tapShelf(90.0f * static_cast<float>(s) + 45); }
    void place(Halloween* h, const char* skull) {
        h->getItem(skull, false);
        h->useItem(skull);
        tapSlot(5);  // anywhere: a new skull goes into the first empty slot
    }
    std::string picture(int s) {
        // An empty slot still has its node and gives an empty name, so "(no slot)" marks a node
        // that was not found.
        auto* p = dynamic_cast<eng::Panel*>(find("skull" + std::to_string(s)));
        return p ? p->getBackgroundImageName() : "(no slot)";
    }
    std::string pictures() {
        std::string all;
        // Names are joined by single blanks, so empty slots show up as trailing or doubled blanks
        // in the expected text.
        for (int s = 0; s < 6; ++s) all += (s ? " " : "") + picture(s);
        return all;
    }
    bool solved() { return timesRequired(*this, "s03_p07_solved") > 0; }
};

TEST_F(SkullTest, NewSkullsTakeTheFirstEmptySlotAndTheDerivedRowFollowsThePlacingOrder) {
    Halloween* h = openWith({});
    // Slot 0 holds a skull from the start, before the player has placed one.
    EXPECT_EQ(h->getTempPWD(), "099999");
    EXPECT_EQ(pictures(), "img/items/xyx_skull0_0.png     ");
    place(h, kSkullC);
    EXPECT_EQ(h->getTempPWD(), "019999");
    place(h, kSkullA);
    place(h, kSkullB);
    // Skulls C and B count as 1, A as 0. Placed in the order C, A, B behind the fixed 0 they give
    // 0, 1, 0, 1 and two empty slots.
    EXPECT_EQ(h->getTempPWD(), "010199");
    EXPECT_EQ(bag(), "[]");
    EXPECT_EQ(pictures(), "img/items/xyx_skull0_0.png img/items/xyx_skull1_0.png img/items/xyx_skull0_0.png "
                          "img/items/xyx_skull1_0.png  ");
    EXPECT_EQ(h->getSkullPWD("s03_p07_game"), "010199");

    // The row is rebuilt from the saved placings after a restart.
    h = restartEpisode<Halloween>();
    // Asked before the scene is opened, so the row must come from the saved placings and not from
    // an earlier visit.
    EXPECT_EQ(h->getSkullPWD("s03_p07_game"), "010199");
    h->initMiniGame("s03_p07_game");
    EXPECT_EQ(h->getTempPWD(), "010199");
}

TEST_F(SkullTest, ReplacingTheFirstEmptySlot) {
    const struct {
        const char* row;
        const char* text;
        const char* after;
    } cases[] = {{"099999", "1", "019999"}, {"019190", "0", "010190"}, {"011010", "1", "011010"}, {"", "0", ""}};
    // An instance is needed just to call the method; the row is passed in. The first 9 is
    // replaced, while a row without a 9 and an empty row come back unchanged.
    Halloween* h = openWith({});
    for (const auto& c : cases) EXPECT_EQ(h->replaceMoveGamePWD("s03_p07_game", c.row, c.text), c.after) << c.row;
}

TEST_F(SkullTest, PickingASkullUpAndPuttingItDownElsewhereOrBackInPlace) {
    Halloween* h = openWith({kSkullA, kSkullB});
    ASSERT_EQ(h->getTempPWD(), "001999");
    tapSlot(2);
    EXPECT_EQ(h->getMoveGameIndex(), 2);
    EXPECT_EQ(picture(2), "img/items/xyx_skull1_1.png") << "shown picked up";
    tapSlot(4);
    EXPECT_EQ(h->getMoveGameIndex(), -1);
    // The 1 has moved from slot 2 to slot 4, and slot 2 has become 9.
    EXPECT_EQ(h->getTempPWD(), "009919");
    EXPECT_EQ(picture(2), "");
    EXPECT_EQ(picture(4), "img/items/xyx_skull1_0.png");

    tapSlot(0);
    tapSlot(0);
    EXPECT_EQ(h->getTempPWD(), "009919") << "a skull tapped twice is put down where it was";
    EXPECT_EQ(picture(0), "img/items/xyx_skull0_0.png");

    tapSlot(3);  // an empty slot cannot be picked up
    EXPECT_EQ(h->getMoveGameIndex(), -1);
    // The six slots end at 540 and the panel at 640, so the tap at 600 reaches the panel but no
    // slot.
    tapShelf(600);  // beside the six slots
    EXPECT_EQ(h->getMoveGameIndex(), -1);
    EXPECT_EQ(h->getTempPWD(), "009919");

    // A new skull while the row is moved lands in the moved row's first gap.
    place(h, kSkullC);
    // The gap at slot 2 was opened by the move above. The new 1 goes there and not to slot 3, the
    // first empty slot before the move.
    EXPECT_EQ(h->getTempPWD(), "001919");
}

TEST_F(SkullTest, APickedUpSkullStaysInHandAcrossClosingButTheMovesDoNotSurviveARestart) {
    Halloween* h = openWith({kSkullC, kSkullA, kSkullB});
    tapSlot(2);
    tap("btn_close");
    h->initMiniGame("s03_p07_game");
    // The skull in hand keeps its digit in slot 2 until it is put down, so the row is the same as
    // before it was picked up.
    EXPECT_EQ(h->getTempPWD(), "010199");
    EXPECT_EQ(h->getMoveGameIndex(), 2);
    tapSlot(4);
    // Putting it down after reopening completes the move begun before closing: the 0 goes from
    // slot 2 to slot 4.
    EXPECT_EQ(h->getTempPWD(), "019109");

    tap("btn_close");
    h->initMiniGame("s03_p07_game");
    EXPECT_EQ(h->getTempPWD(), "019109") << "the moved row lives as long as the episode scene";
    // Picks up another skull, so the restart has to drop both the moved row and the skull in hand.
    tapSlot(1);

    h = restartEpisode<Halloween>();
    EXPECT_EQ(h->getMoveGameIndex(), -1);
    h->initMiniGame("s03_p07_game");
    EXPECT_EQ(h->getTempPWD(), "010199") << "after a restart the skulls stand in the order they were placed";
}

TEST_F(SkullTest, TheSolvedRowRunsThePuzzlesScriptOnceAndTheShelfTakesNoMoreTaps) {
    Halloween* h = openWith({kSkullC, kSkullA, kSkullB});
    tapSlot(2);
    // Picking up alone must not solve the puzzle; the row is complete when the skull is put down.
    EXPECT_FALSE(solved());
    tapSlot(5);
    // From 010199, moving the 0 in slot 2 to slot 5 gives 019190.
    EXPECT_EQ(h->getTempPWD(), Halloween::kSkullSolution);
    EXPECT_TRUE(solved());
    EXPECT_FALSE(dynamic_cast<eng::Widget*>(find("game_panel"))->isTouchEnabled());
    // On a live shelf these two taps would carry the 0 back to slot 2. The unchanged row shows
    // that they had no effect.
    tapSlot(5);
    tapSlot(2);
    EXPECT_EQ(h->getTempPWD(), Halloween::kSkullSolution);
    EXPECT_EQ(timesRequired(*this, "s03_p07_solved"), 1);
}

}  // namespace
}  // namespace episodetest
