// NewYear2019's own behaviour on small scenes of the test's own: the bell close-up "s03_p06_OnceAction"
// (a bell sound per "qiaozhong" frame event, the count, the music under the bell with the sound switches
// off and on, the nodes bound after the animation, closing midway) and the turning figure "s03_p08".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/AudioEngine.h"
#include "engine/ui/Panel.h"
#include "game/episodes/EpisodeFixture.h"
#include "game/episodes/MiniGameScenes.h"
#include "game/episodes/newyear2019/NewYear2019.h"

namespace episodetest {
namespace {

// Writes a bell close-up and a four-picture figure as scratch scene files, plays them with the
// real episode class and compares sounds, music volume, the strike counter and the saved state.
// BellTest writes its scene in SetUp(), openBell() opens it and untilAnimationFrame() steps the
// clock, so a test can only go forward through the animation. Reading effects() also empties the
// recorded list, so each check sees just the sounds made since the read before it.
constexpr const char* kBell = "s03_p06_OnceAction";
// The strikes' frames in a 60-frame animation at 30 frames a second; another event sits between them.
const std::vector<int> kStrikeFrames = {6, 12, 18, 24, 30, 36};
// Two seconds at 30 frames a second. The last strike is at frame 36, which leaves 24 frames in
// which the music must stay down although no bell rings.
constexpr int kLastFrame = 60;

std::string sound(int n) { return "qiaozhong_effect_" + std::to_string(n) + ".mp3"; }

class BellTest : public EpisodeTest {
public:
    void SetUp() override {
        EpisodeTest::SetUp();
        Json t = timeline(kLastFrame, 30, {}, rotationTrack(1, kLastFrame, 0, 10));
        t["events"] = Json::array();
        for (int f : kStrikeFrames) t["events"].push_back({{"frame", f}, {"name", "qiaozhong"}});
        t["events"].push_back({{"frame", 20}, {"name", "swing"}});
        write(std::string(kBell) + ".csb",
              room(kBell).add(image("bell", 200, 300).pos(375, 700).timelineId(1),
                              clickPanel().add(hotspot("rope", R"({"params":["s03_p06_rope"]})", 300, 300)),
                              button("btn_close").pos(650, 1000)),
              t);
    }
    // The frame after opening, where the animation has reached frame `f` (its clock starts a frame late).
    void untilAnimationFrame(int f) {
        // The target is counted from the opening, while frames() steps on from now, so the steps
        // already made are taken off. After opening, frame 5 takes 6 steps; frame 6 then takes 7 -
        // 6 = 1. Going back to a lower frame would give a negative count.
        frames(f + 1 - elapsed_);
        elapsed_ = f + 1;
    }
    NewYear2019* openBell() {
        auto* n = startEpisode<NewYear2019>();
        // 0.6 differs from both 0.01 and 1.0, so a volume left alone can be told from a lowered or
        // a raised one.
        audio().setMusicVolume(0.6f);
        // Drops what the episode's start has played, which would otherwise turn up in the first
        // check.
        effects();
        EXPECT_NE(n->popNode(kBell), nullptr);
        elapsed_ = 0;
        return n;
    }

private:
    int elapsed_ = 0;
};

TEST_F(BellTest, EachStrikeRingsItsBellWhileTheMusicIsDownWhateverTheSoundSwitches) {
    struct Case {
        bool sound, music;
        float under, after;  // the music volume while the bell is struck, and after the animation
    };
    // With music on, the volume ends at 1.0, not at the 0.6 set before the opening: the end sets a
    // fixed level. With music off, 0.6 stays throughout. The sound switch changes neither value,
    // and the strikes below are expected in all four cases.
    const Case cases[] = {{true, true, 0.01f, 1.0f}, {false, true, 0.01f, 1.0f}, {true, false, 0.6f, 0.6f}, {false, false, 0.6f, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("sound ") + (c.sound ? "on" : "off") + ", music " + (c.music ? "on" : "off"));
        freshStore();
        // Both switches are written before the episode starts, so they are in force when the
        // close-up opens.
        store().setBool("soundEnable", c.sound);
        store().setBool("BGMEnable", c.music);
        NewYear2019* n = openBell();
        EXPECT_EQ(n->getQiaoZhongIndex(), 0);
        EXPECT_FLOAT_EQ(audio().musicVolume(), c.under);
        const int expected[] = {0, 1, 2, 2, 3, 0};  // a sixth strike starts the table again
        for (std::size_t i = 0; i < kStrikeFrames.size(); ++i) {
            untilAnimationFrame(kStrikeFrames[i] - 1);
            // This read also covers the "swing" event: it falls on frame 20, after the strike at
            // 18, and would show up at frame 23, before strike 3.
            EXPECT_EQ(effects(), std::vector<std::string>{}) << "before strike " << i;
            untilAnimationFrame(kStrikeFrames[i]);
            EXPECT_EQ(effects(), std::vector<std::string>{sound(expected[i])}) << "strike " << i;
            // The counter wraps at five: the fifth strike (i = 4) leaves 0 and the sixth leaves 1.
            EXPECT_EQ(n->getQiaoZhongIndex(), static_cast<int>(i + 1) % 5);
            EXPECT_FLOAT_EQ(audio().musicVolume(), c.under);
        }
        untilAnimationFrame(kLastFrame - 1);
        EXPECT_FLOAT_EQ(audio().musicVolume(), c.under);
        untilAnimationFrame(kLastFrame);
        EXPECT_FLOAT_EQ(audio().musicVolume(), c.after);
        EXPECT_EQ(effects(), std::vector<std::string>{}) << "the other frame event rings nothing";
    }
}

TEST_F(BellTest, TheRopeTakesTapsOnlyAfterTheAnimationAndEveryOpeningCountsAfresh) {
    NewYear2019* n = openBell();
    // Frame 40 lies after the last strike but before the end at 60, so it is the running
    // animation, not a strike, that keeps the rope from taking the tap.
    untilAnimationFrame(40);
    tap("rope");
    EXPECT_EQ(saved("hadRequiresString", "NewYear2019").find("s03_p06_rope"), std::string::npos);
    untilAnimationFrame(kLastFrame);
    tap("rope");
    EXPECT_NE(saved("hadRequiresString", "NewYear2019").find("s03_p06_rope"), std::string::npos);
    EXPECT_EQ(n->getQiaoZhongIndex(), 1);

    tap("btn_close");
    // 3 is neither the fresh value nor the 1 left by the six strikes, so the 0 below can only come
    // from opening again.
    n->setQiaoZhongIndex(3);
    effects();
    n->popNode(kBell);
    EXPECT_EQ(n->getQiaoZhongIndex(), 0);
    // Steps by hand, because this opening did not go through openBell() and elapsed_ still holds
    // the count of the first one.
    frames(kStrikeFrames[0] + 1);
    EXPECT_EQ(effects(), std::vector<std::string>{sound(0)});
}

TEST_F(BellTest, ClosingWhileTheBellIsStruckBringsTheMusicBackAndSilencesTheRest) {
    NewYear2019* n = openBell();
    untilAnimationFrame(kStrikeFrames[1]);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.01f);
    effects();
    tap("btn_close");
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f);
    EXPECT_EQ(effects(), std::vector<std::string>{"leftright.mp3"});
    // Sixty frames pass the four strikes left, at 18 to 36, and the end of the animation. The
    // counter stays at the two strikes made before closing.
    frames(kLastFrame);
    EXPECT_EQ(effects(), std::vector<std::string>{});
    EXPECT_EQ(n->getQiaoZhongIndex(), 2);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f);
}

TEST_F(BellTest, ABellCloseUpWithoutAnAnimationLeavesTheMusicAloneAndTakesTapsAtOnce) {
    // Replaces the file from SetUp() under the same name, this time without a timeline.
    writeRoom(kBell, clickPanel().add(hotspot("rope", R"({"params":["s03_p06_rope"]})", 300, 300)));
    openBell();
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.6f);
    tap("rope");
    EXPECT_NE(saved("hadRequiresString", "NewYear2019").find("s03_p06_rope"), std::string::npos);
}

TEST_F(BellTest, OtherOnceOnlyCloseUpsKeepTheMusicAndRingNoBell) {
    Json t = timeline(30, 30, {}, rotationTrack(1, 30, 0, 10));
    // The event has the bell's name and the scene its "_OnceAction" ending, so only the scene's
    // full name sets it apart from the bell close-up.
    t["events"] = Json::array({{{"frame", 10}, {"name", "qiaozhong"}}});
    write("s01_p02_OnceAction.csb", room("s01_p02_OnceAction").add(image("lid").pos(375, 700).timelineId(1)), t);
    auto* n = startEpisode<NewYear2019>();
    audio().setMusicVolume(0.6f);
    effects();
    n->popNode("s01_p02_OnceAction");
    // Runs past the end at frame 30, which shows that the volume is not raised to 1.0 there
    // either.
    frames(40);
    EXPECT_EQ(effects(), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.6f);
}

class FigureTest : public EpisodeTest {
public:
    void SetUp() override {
        EpisodeTest::SetUp();
        loadFrames(minigamescenes::figureFrames());
        write("s03_p08.csb", minigamescenes::turningFigure());
    }
    // Looks the node up at each call, so no test keeps a pointer from a scene that has since been
    // closed.
    eng::Panel* figure() { return dynamic_cast<eng::Panel*>(find("s03_p08_damo_luo")); }
};

TEST_F(FigureTest, FourTapsTurnTheFigureRoundToItsFirstPictureAndEveryOpeningStartsThere) {
    auto* n = startEpisode<NewYear2019>();
    n->initMiniGame("s03_p08");
    EXPECT_EQ(figure()->getTag(), 0);
    EXPECT_EQ(figure()->getBackgroundImageName(), "") << "the scene file gives the first picture";
    // The fourth tap wraps from 3 to 0. Only then is picture 0 set by name; before the first tap
    // the name is empty.
    for (int turn : {1, 2, 3, 0}) {
        tap(figure());
        EXPECT_EQ(figure()->getTag(), turn);
        EXPECT_EQ(figure()->getBackgroundImageName(), "img/items/s03_p08_damoluo" + std::to_string(turn) + ".png");
    }
    EXPECT_EQ(saved("hadRequiresString", "NewYear2019").find("s03_p08_touched"), std::string::npos)
        << "the figure only turns";

    // Leaves the figure at turn 1, so that the 0 after reopening shows a real reset.
    tap(figure());
    tap("btn_close");
    n->initMiniGame("s03_p08");
    EXPECT_EQ(figure()->getTag(), 0);
    tap(figure());
    EXPECT_EQ(figure()->getTag(), 1);
}

}  // namespace
}  // namespace episodetest
