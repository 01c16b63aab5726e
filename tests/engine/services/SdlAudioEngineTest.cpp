// The SDL_mixer engine on SDL's dummy device (real decoding and mixing, no speaker needed), and its
// silent fallback when no device can be opened.
#include "engine/services/SdlAudioEngine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>

#include "engine/services/FileSystem.h"
#include "engine/services/ServicesTestSupport.h"

namespace {

using glim_test::ScratchDir;

// A mono 16-bit PCM WAV of the given length, a quiet square wave.
std::string wav(double seconds) {
    // Checks that the SDL engine gives callers the same answers with a device and without one. The
    // helper builds a WAV in memory, the fixture stores it beside a broken file, and each test
    // names a driver in SDL_AUDIODRIVER before it builds the engine. The first call that needs the
    // device opens it, so the variable has to be set by then; TearDown clears it again. The sound
    // lasts 5 seconds, so it is still running when the state is read right after a call.
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    // Shifting the bytes out low end first gives WAV's little-endian order on any host.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](std::uint16_t v) { out += static_cast<char>(v & 0xFF); out += static_cast<char>(v >> 8); };
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte start. For 5 seconds there are 110250 samples, so
    // this is 36 + 220500 = 220536.
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: 22050 samples of 2 bytes each, 44100.
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    // The level flips every 50 samples, a tone of about 220 Hz. 0x0400 is 1024 and 0xFC00 is -1024
    // as signed 16-bit, a small part of the full range.
    for (std::uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 ? 0x0400 : 0xFC00);
    return out;
}

class SdlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        glim_test::writeRaw(dir / "snd/long.wav", wav(5.0));
        // It begins like a WAV, so the failure comes from decoding and not from a missing file.
        glim_test::writeRaw(dir / "snd/broken.wav", "RIFF but not really a sound");
        files.setResourceRoot(dir.path().string());
        files.setSearchPaths({"snd"});
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    ScratchDir dir;
    eng::FileSystem files;
};

TEST_F(SdlAudio, EffectsPlayStopAndFailQuietlyOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::SdlAudioEngine audio(&files);
    EXPECT_EQ(audio.device(), eng::SdlAudioEngine::Device::NotOpened) << "nothing is opened before it is needed";

    const int id = audio.playEffect("long.wav", {.pan = 0.5f, .gain = 0.5f});
    ASSERT_EQ(audio.device(), eng::SdlAudioEngine::Device::Open) << audio.deviceStatus();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(audio.isEffectPlaying(id));
    const int second = audio.playEffect("long.wav");
    EXPECT_NE(second, id);
    audio.stopEffect(id);
    EXPECT_FALSE(audio.isEffectPlaying(id));
    EXPECT_TRUE(audio.isEffectPlaying(second)) << "stopping one effect leaves the others";
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(second));

    EXPECT_EQ(audio.playEffect("missing.wav"), 0);
    EXPECT_EQ(audio.playEffect("broken.wav"), 0);
    audio.preloadEffect("missing.wav");

    // More effects at once than the mixer has channels at the start: none is dropped.
    std::vector<int> ids;
    // SDL_mixer starts with 8 channels, so the engine has to add more to hold 40 effects.
    for (int i = 0; i < 40; ++i) ids.push_back(audio.playEffect("long.wav"));
    for (int i : ids) EXPECT_TRUE(audio.isEffectPlaying(i)) << i;
}

TEST_F(SdlAudio, MusicFollowsPlayPauseResumeAndPauseAllOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::SdlAudioEngine audio(&files);
    // Set before any device is open; the value must still be there once the music has opened it.
    audio.setMusicVolume(0.3f);
    audio.playMusic("long.wav", true);
    ASSERT_EQ(audio.device(), eng::SdlAudioEngine::Device::Open) << audio.deviceStatus();
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.pauseAll();
    audio.resumeAll();
    // The game paused first, so the app's pause and resume must leave the music paused.
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("long.wav", false);  // the kept data plays again
    EXPECT_TRUE(audio.isMusicPlaying());
    // A missing track still ends the one that is playing.
    audio.playMusic("missing.wav", true);
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(SdlAudio, WithoutADeviceItPlaysSilentlyAndStillAnswersLikeADevice) {
    // SDL fails to open an unknown driver, which forces the silent mode.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    eng::SdlAudioEngine audio(&files);
    const int id = audio.playEffect("long.wav");
    EXPECT_EQ(audio.device(), eng::SdlAudioEngine::Device::Silent);
    EXPECT_FALSE(audio.deviceStatus().empty());
    EXPECT_GT(id, 0);
    EXPECT_GT(audio.playEffect("long.wav"), id);
    // Files are still looked up in silent mode, so a missing sound gives 0 just as with a device.
    EXPECT_EQ(audio.playEffect("missing.wav"), 0);
    audio.stopEffect(id);
    audio.playMusic("long.wav", true);
    // Nothing is heard, yet the play and pause state is tracked, so game logic that waits on it
    // behaves the same.
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseAll();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeAll();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.5f);
}

}  // namespace
