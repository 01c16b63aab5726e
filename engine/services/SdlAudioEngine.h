// The audio engine that really plays: SDL_mixer on the machine's sound device.
//
//  - The device is opened on the first call that needs it (a play or a preload), not at construction, so a
//    host that never makes a sound never touches the audio system.
//  - When no device can be opened (a headless machine, CI) the engine plays silently: it prints one line
//    on stderr and from then on answers every call as a device would (ids, volumes, music state) without
//    sound. deviceStatus() says which case applies.
//  - Effects and music are decoded by SDL_mixer (WAV, MP3, OGG). Decoded effects are cached by path for
//    the life of the engine; a file that cannot be decoded plays nothing (playEffect answers 0).
//  - Pitch is not supported by the mixer: effects play at their own pitch whatever is asked.
//  - Only one SdlAudioEngine may have the device open at a time in a process.
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/AudioEngine.h"
#include "engine/services/MusicState.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlAudioEngine : public AudioEngine {
public:
    explicit SdlAudioEngine(FileSystem* files = nullptr);
    ~SdlAudioEngine() override;

    enum class Device { NotOpened, Open, Silent };
    Device device() const { return device_; }
    // "" while not opened; the driver name when open; why it is silent otherwise.
    std::string deviceStatus() const { return deviceStatus_; }
    // Opens the device now (it is otherwise opened on first use); true when sound will be heard.
    bool openDevice();
    // Whether the effect with this id is still sounding.
    bool isEffectPlaying(int id) const;

    int playEffect(const std::string& file, const EffectOptions& options = {}) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }

    void pauseAll() override;
    void resumeAll() override;

private:
    Mix_Chunk* chunkFor(const std::string& path);
    int channelOf(int id) const;
    void applyChannelVolume(int channel);

    Device device_ = Device::NotOpened;
    std::string deviceStatus_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> channelOwner_;   // effect id per mixer channel
    std::vector<float> channelGain_;  // its gain, so an effects-volume change can be applied
    int nextId_ = 1;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;

    Mix_Music* musicData_ = nullptr;
    std::string musicDataPath_;
    mutable MusicState music_;  // mutable: asking whether music plays notices a track that ended
};

}  // namespace eng
