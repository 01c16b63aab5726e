// The recording audio engine: what the driver's `audio` answer and the game's sound logic rely on.
#include "engine/services/RecordingAudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/FileSystem.h"
#include "engine/services/ServicesTestSupport.h"

namespace {

using eng::AudioEvent;
using Kind = eng::AudioEvent::Kind;
using glim_test::ScratchDir;

// Drives the recording audio engine and reads back the events it keeps in place of sound. The
// fixture writes two stub files, points a file system at their folder and gives the engine a clock
// that the test sets by hand, so paths, missing files and times are predictable. Tests make calls,
// then query the state or call takeEvents(), which hands over the record and empties it, so one
// take has to serve all the checks on earlier calls. The last test swaps the process-wide active
// engine instead.
class RecordingAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // One byte is enough: this engine looks the file up but does not decode it.
        glim_test::writeRaw(dir / "res/Ep/itemget.mp3", "x");
        glim_test::writeRaw(dir / "res/Ep/bgm.mp3", "x");
        files.setResourceRoot(dir.path().string());
        files.setSearchPaths({"res/Ep"});
        audio.setTimeSource([this] { return clock; });
    }
    ScratchDir dir;
    eng::FileSystem files;
    // Declared after the file system it points to, so it is destroyed first.
    eng::RecordingAudioEngine audio{&files};
    double clock = 0.0;
};

TEST_F(RecordingAudio, EveryCallIsOneEventWithWhatWasAskedAndFound) {
    clock = 1.5;
    // Named fields set just what matters; those left out keep their defaults.
    const int id = audio.playEffect("itemget.mp3", {.loop = true, .pitch = 1.2f, .pan = -0.5f, .gain = 0.8f});
    clock = 2.0;
    // No such file exists, so the id is 0, but the attempt is still recorded and marked missing.
    const int lost = audio.playEffect("hint.wav");
    audio.stopEffect(id);
    audio.playMusic("bgm.mp3", true);
    audio.setMusicVolume(0.01f);
    audio.stopMusic();

    EXPECT_GT(id, 0);
    EXPECT_EQ(lost, 0);
    auto events = audio.takeEvents();
    // Six calls, six events, with the failed one included. ASSERT stops here on a mismatch, since
    // the indexes below would run past the end.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, Kind::PlayEffect);
    EXPECT_EQ(events[0].time, 1.5);
    EXPECT_EQ(events[0].file, "itemget.mp3");
    EXPECT_EQ(events[0].path, (dir.path() / "res/Ep/itemget.mp3").string());
    EXPECT_FALSE(events[0].missing);
    EXPECT_TRUE(events[0].loop);
    EXPECT_FLOAT_EQ(events[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(events[0].pitch, 1.2f);
    EXPECT_FLOAT_EQ(events[0].pan, -0.5f);
    EXPECT_EQ(events[0].id, id);

    EXPECT_EQ(events[1].file, "hint.wav");
    EXPECT_TRUE(events[1].missing);
    EXPECT_EQ(events[1].path, "");
    EXPECT_EQ(events[1].time, 2.0);

    EXPECT_EQ(events[2].kind, Kind::StopEffect);
    EXPECT_EQ(events[2].id, id);
    EXPECT_EQ(events[3].kind, Kind::PlayMusic);
    EXPECT_TRUE(events[3].loop);
    EXPECT_EQ(events[4].kind, Kind::MusicVolume);
    EXPECT_FLOAT_EQ(events[4].volume, 0.01f);
    EXPECT_EQ(events[5].kind, Kind::StopMusic);
    // The stop call names no track; the engine fills in the one that was playing.
    EXPECT_EQ(events[5].file, "bgm.mp3");
    EXPECT_STREQ(eng::audioEventKindName(events[5].kind), "stop-music");

    EXPECT_TRUE(audio.takeEvents().empty()) << "a take empties the record";
}

TEST_F(RecordingAudio, IdsAreUniqueAndStoppingOnlyAffectsTheirOwnEffect) {
    const int a = audio.playEffect("itemget.mp3");
    const int b = audio.playEffect("itemget.mp3");
    EXPECT_NE(a, b);
    audio.stopEffect(a);
    // An id that was never handed out is ignored and must not stop the second effect.
    audio.stopEffect(12345);
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(b));
    // Ids keep growing after everything has stopped, so an old id cannot hit a newer effect.
    EXPECT_GT(audio.playEffect("itemget.mp3"), b);
}

TEST_F(RecordingAudio, VolumesAreClampedToTheUnitRange) {
    // NaN needs its own rule: each comparison with it is false, so std::clamp would let it
    // through. Here it becomes 0.
    const struct {
        float asked, kept;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        audio.setMusicVolume(c.asked);
        audio.setEffectsVolume(c.asked);
        EXPECT_EQ(audio.musicVolume(), c.kept) << c.asked;
        EXPECT_EQ(audio.effectsVolume(), c.kept) << c.asked;
    }
    audio.playEffect("itemget.mp3", {.pan = 3.0f, .gain = 2.0f});
    // The volume calls above are in the same record, so the effect is taken from the end.
    auto events = audio.takeEvents();
    EXPECT_EQ(events.back().volume, 1.0f);
    EXPECT_EQ(events.back().pan, 1.0f);
}

TEST_F(RecordingAudio, MusicStateFollowsPlayStopAndAMissingTrack) {
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("bgm.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();  // data kept
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "bgm.mp3");
    // Stopping keeps the track's name; releasing the data clears it.
    audio.stopMusic(/*releaseData=*/true);
    EXPECT_EQ(audio.currentMusic(), "");

    audio.playMusic("bgm.mp3", true);
    audio.playMusic("missing.mp3", true);  // the old track stops, nothing plays
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.takeEvents().back().missing);
}

// The app going to the background must not undo a pause the game made, and must bring back what it paused.
TEST_F(RecordingAudio, ResumeAllRestoresExactlyWhatPauseAllPaused) {
    audio.playMusic("bgm.mp3", true);
    audio.pauseAll();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeAll();
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.pauseMusic();
    // The game's pause and the app's pause are separate. Resuming the app lifts just its own, so
    // the music stays paused.
    audio.pauseAll();
    audio.resumeAll();
    EXPECT_FALSE(audio.isMusicPlaying()) << "the game paused it; it stays paused";
    EXPECT_TRUE(audio.isMusicPaused());

    // The game resumes while the app is away: the track comes back with everything else.
    audio.pauseAll();
    // Lifts the game's pause while the app's still holds, so the track is silent until
    // resumeAll().
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeAll();
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.resumeAll();  // without a pauseAll: nothing to undo
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(RecordingAudio, TheRecordIsBoundedAndCountsWhatItDropped) {
    const std::size_t extra = 10;
    // Repeated values are recorded too. With the call after the loop there are kMaxEvents + 11
    // events, so 11 are dropped, which is extra + 1.
    for (std::size_t i = 0; i < eng::RecordingAudioEngine::kMaxEvents + extra; ++i) audio.setEffectsVolume(i % 2 ? 1.0f : 0.0f);
    // The loop writes just 0 and 1, so 0.25 identifies the newest event.
    audio.setEffectsVolume(0.25f);
    auto events = audio.takeEvents();
    EXPECT_EQ(events.size(), eng::RecordingAudioEngine::kMaxEvents);
    EXPECT_EQ(audio.droppedEvents(), extra + 1);
    EXPECT_EQ(events.back().volume, 0.25f) << "the newest events are the ones kept";
}

TEST(AudioEngineActive, TheHostSetsTheEngineAndNullRestoresARecordingOne) {
    auto mine = std::make_shared<eng::RecordingAudioEngine>();
    eng::AudioEngine::setActive(mine);
    EXPECT_EQ(eng::AudioEngine::active(), mine);
    eng::AudioEngine::setActive(nullptr);
    EXPECT_NE(eng::AudioEngine::active(), mine);
    // The cast checks the concrete type: after null there is still a usable engine, and it is a
    // recording one.
    EXPECT_NE(dynamic_cast<eng::RecordingAudioEngine*>(eng::AudioEngine::active().get()), nullptr);
}

}  // namespace
