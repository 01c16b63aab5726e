// The audio engine: short sound effects over one background-music track.
//
// Contract shared by every backend:
//  - Files are names looked up through the FileSystem the engine was given (borrowed; it must outlive the
//    engine), like every other shipped file. A missing or undecodable file plays nothing and is not an
//    error: playEffect answers 0 and the rest of the game carries on.
//  - playEffect answers an id > 0 for an effect that was started. Ids are never reused by one engine;
//    stopping an id that finished or never existed does nothing.
//  - Volumes are clamped to 0..1. An effect sounds at gain x effects volume; changing the effects volume
//    also changes effects already playing. Pan runs from -1 (left) to 1 (right); pitch 1 is unchanged.
//  - One music track at a time. playMusic replaces the current track and starts from the beginning (also
//    for the same file); when the file is missing, the old track still stops and nothing plays.
//    stopMusic keeps the decoded data for a quick restart unless asked to release it.
//  - isMusicPlaying is true from playMusic until it is stopped or paused (or, on a real device, a track
//    that does not loop ends).
//  - pauseAll/resumeAll are for the app going to the background: resumeAll restarts exactly what pauseAll
//    paused, so music the game had paused itself stays paused.
// Which engine plays is a process-wide setting made by the host (SdlAudioEngine on the desktop,
// RecordingAudioEngine in the driver and tests). Call it from the main thread.
#pragma once

#include <memory>
#include <string>

namespace eng {

class FileSystem;

struct EffectOptions {
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
};

class AudioEngine {
public:
    // A null file system means FileSystem::instance().
    explicit AudioEngine(FileSystem* files = nullptr);
    virtual ~AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    virtual int playEffect(const std::string& file, const EffectOptions& options = {}) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    // Decodes ahead of time so the first play starts without delay.
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;

    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic(bool releaseData = false) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float musicVolume() const = 0;

    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

    // The engine in use; never null (a RecordingAudioEngine until the host sets another).
    static std::shared_ptr<AudioEngine> active();
    // Null goes back to a fresh default engine.
    static void setActive(std::shared_ptr<AudioEngine> engine);

protected:
    // The full path of a sound file, "" when it does not exist.
    std::string resolve(const std::string& file) const;
    FileSystem& files() const { return *files_; }
    static float clampUnit(float v);

private:
    FileSystem* files_;
};

}  // namespace eng
