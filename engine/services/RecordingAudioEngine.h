// The recording audio engine: plays nothing, remembers every call.
//
// Tests and the driver's `audio` command ask it what was played since they last asked (takeEvents). It
// keeps the same state a real engine would (volumes, the current track, paused or not, live effect ids),
// so the game sees consistent answers. It knows nothing about durations: an effect or a track that does not
// loop still counts as playing until it is stopped.
//  - Every call is one event, in call order, including calls that change nothing (stopping an unknown id).
//  - A sound file that cannot be found is recorded with missing = true (and playEffect answers 0).
//  - Time stamps come from the time source: by default seconds since the engine was made; the driver sets
//    its game clock instead.
//  - At most kMaxEvents are kept; older ones are dropped (counted by droppedEvents) so a host that never
//    takes events does not grow without end.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/services/AudioEngine.h"
#include "engine/services/MusicState.h"

namespace eng {

struct AudioEvent {
    enum class Kind {
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PreloadEffect,
        EffectsVolume,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PauseAll,
        ResumeAll,
    };

    double time = 0.0;
    Kind kind = Kind::PlayEffect;
    std::string file;      // as the game named it (effects and music)
    std::string path;      // where it was found; "" when missing or not a file event
    bool missing = false;  // a file event whose file does not exist
    bool loop = false;
    float volume = 1.0f;   // effects: gain; volume events: the new (clamped) volume
    float pitch = 1.0f;
    float pan = 0.0f;
    int id = 0;            // PlayEffect: the id answered (0 when missing); StopEffect: the id asked
    bool releaseData = false;  // StopMusic
};

// "play-effect", "stop-effect", ... as the driver prints them.
const char* audioEventKindName(AudioEvent::Kind kind);

class RecordingAudioEngine : public AudioEngine {
public:
    static constexpr std::size_t kMaxEvents = 100000;

    explicit RecordingAudioEngine(FileSystem* files = nullptr);

    void setTimeSource(std::function<double()> secondsNow);
    // Events since the last take, oldest first; the record is emptied.
    std::vector<AudioEvent> takeEvents();
    std::size_t droppedEvents() const;

    // The state as a real engine would hold it.
    std::string currentMusic() const;  // the file named by the last playMusic, "" after a release or none
    bool isMusicPaused() const;
    bool isEffectPlaying(int id) const;

    int playEffect(const std::string& file, const EffectOptions& options = {}) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float musicVolume() const override;

    void pauseAll() override;
    void resumeAll() override;

private:
    AudioEvent event(AudioEvent::Kind kind) const;  // needs the lock
    void record(AudioEvent e);                      // needs the lock

    mutable std::mutex mutex_;
    std::function<double()> now_;
    std::deque<AudioEvent> events_;
    std::size_t dropped_ = 0;

    int nextId_ = 1;
    std::set<int> liveEffects_;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    MusicState music_;
};

}  // namespace eng
