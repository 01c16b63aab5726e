// The recording audio engine.
#include "engine/services/RecordingAudioEngine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace eng {

// Turns audio calls into a list of timestamped events and keeps matching playback state, without
// touching a device here. A call resolves its file if it has one, takes mutex_, builds an event
// with event(), updates liveEffects_, music_ or a volume, and appends the event with record().
// Tests or tools drain the list with takeEvents(), while the queries read the state under the same
// lock. Calls that change nothing are recorded too, so the list shows what was asked for, not what
// took effect.
const char* audioEventKindName(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::PlayEffect: return "play-effect";
        case AudioEvent::Kind::StopEffect: return "stop-effect";
        case AudioEvent::Kind::StopAllEffects: return "stop-all-effects";
        case AudioEvent::Kind::PreloadEffect: return "preload-effect";
        case AudioEvent::Kind::EffectsVolume: return "effects-volume";
        case AudioEvent::Kind::PlayMusic: return "play-music";
        case AudioEvent::Kind::StopMusic: return "stop-music";
        case AudioEvent::Kind::PauseMusic: return "pause-music";
        case AudioEvent::Kind::ResumeMusic: return "resume-music";
        case AudioEvent::Kind::MusicVolume: return "music-volume";
        case AudioEvent::Kind::PauseAll: return "pause-all";
        case AudioEvent::Kind::ResumeAll: return "resume-all";
    }
    return "unknown";
}

// Event times are seconds since construction, on a clock that system time changes don't move. The
// lambda holds its own copy of start, so it doesn't depend on this object.
RecordingAudioEngine::RecordingAudioEngine(FileSystem* files) : AudioEngine(files) {
    const auto start = std::chrono::steady_clock::now();
    now_ = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

void RecordingAudioEngine::setTimeSource(std::function<double()> secondsNow) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty function is ignored, because event() calls now_ without checking it. The source
    // runs with mutex_ held, so it must not call back into the engine.
    if (secondsNow) now_ = std::move(secondsNow);
}

std::vector<AudioEvent> RecordingAudioEngine::takeEvents() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<AudioEvent> out(std::make_move_iterator(events_.begin()), std::make_move_iterator(events_.end()));
    // Moving leaves emptied elements behind, so they have to be removed here. dropped_ is not
    // reset by this.
    events_.clear();
    return out;
}

std::size_t RecordingAudioEngine::droppedEvents() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_;
}

// Needs mutex_ held, as it reads now_; the lock is not recursive, so it can't take it itself.
AudioEvent RecordingAudioEngine::event(AudioEvent::Kind kind) const {
    AudioEvent e;
    e.time = now_();
    e.kind = kind;
    return e;
}

// Needs mutex_ held. At kMaxEvents the oldest event makes room for the new one, so the size stays
// at the limit and dropped_ grows by one.
void RecordingAudioEngine::record(AudioEvent e) {
    if (events_.size() >= kMaxEvents) {
        events_.pop_front();
        ++dropped_;
    }
    events_.push_back(std::move(e));
}

std::string RecordingAudioEngine::currentMusic() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return music_.file;
}

bool RecordingAudioEngine::isMusicPaused() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return music_.paused;
}

bool RecordingAudioEngine::isEffectPlaying(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return liveEffects_.count(id) != 0;
}

int RecordingAudioEngine::playEffect(const std::string& file, const EffectOptions& options) {
    // Resolved before locking, so the file lookup doesn't hold up other threads. An empty path
    // marks the file as missing.
    const std::string path = resolve(file);
    std::lock_guard<std::mutex> lock(mutex_);
    AudioEvent e = event(AudioEvent::Kind::PlayEffect);
    e.file = file;
    e.path = path;
    e.missing = path.empty();
    e.loop = options.loop;
    // This is the effect's own gain; effectsVolume_ is not multiplied in.
    e.volume = clampUnit(options.gain);
    e.pitch = options.pitch;
    // NaN needs its own test because clamping can't order it; it becomes centre. A pan of 1.5
    // becomes 1.0.
    e.pan = std::isnan(options.pan) ? 0.0f : std::clamp(options.pan, -1.0f, 1.0f);
    // A missing file uses up no id and never counts as playing; the caller gets the event's
    // default id.
    if (!e.missing) {
        e.id = nextId_++;
        liveEffects_.insert(e.id);
    }
    const int id = e.id;
    record(std::move(e));
    return id;
}

void RecordingAudioEngine::stopEffect(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioEvent e = event(AudioEvent::Kind::StopEffect);
    e.id = id;
    // An unknown or already stopped id erases nothing, yet the event is still recorded.
    liveEffects_.erase(id);
    record(std::move(e));
}

void RecordingAudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    liveEffects_.clear();
    record(event(AudioEvent::Kind::StopAllEffects));
}

void RecordingAudioEngine::preloadEffect(const std::string& file) {
    const std::string path = resolve(file);
    std::lock_guard<std::mutex> lock(mutex_);
    AudioEvent e = event(AudioEvent::Kind::PreloadEffect);
    e.file = file;
    e.path = path;
    e.missing = path.empty();
    record(std::move(e));
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    effectsVolume_ = clampUnit(volume);
    AudioEvent e = event(AudioEvent::Kind::EffectsVolume);
    e.volume = effectsVolume_;
    record(std::move(e));
}

float RecordingAudioEngine::effectsVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return effectsVolume_;
}

void RecordingAudioEngine::playMusic(const std::string& file, bool loop) {
    const std::string path = resolve(file);
    std::lock_guard<std::mutex> lock(mutex_);
    AudioEvent e = event(AudioEvent::Kind::PlayMusic);
    e.file = file;
    e.path = path;
    e.missing = path.empty();
    e.loop = loop;
    e.volume = musicVolume_;
    // A missing file also ends the previous track's state: music_.file becomes empty and playing
    // false.
    music_.started(file, !e.missing);
    record(std::move(e));
}

void RecordingAudioEngine::stopMusic(bool releaseData) {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioEvent e = event(AudioEvent::Kind::StopMusic);
    // Read before stopped(), which clears the name when releaseData is true.
    e.file = music_.file;
    e.releaseData = releaseData;
    music_.stopped(releaseData);
    record(std::move(e));
}

void RecordingAudioEngine::pauseMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioEvent e = event(AudioEvent::Kind::PauseMusic);
    e.file = music_.file;
    music_.pause();
    record(std::move(e));
}

void RecordingAudioEngine::resumeMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioEvent e = event(AudioEvent::Kind::ResumeMusic);
    e.file = music_.file;
    // While everything is paused this only marks the track, and resumeAll() then starts it.
    // Pausing all, then resumeMusic(), leaves isMusicPaused() true until resumeAll().
    music_.resume();
    record(std::move(e));
}

bool RecordingAudioEngine::isMusicPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return music_.playing;
}

void RecordingAudioEngine::setMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    musicVolume_ = clampUnit(volume);
    AudioEvent e = event(AudioEvent::Kind::MusicVolume);
    e.volume = musicVolume_;
    record(std::move(e));
}

float RecordingAudioEngine::musicVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicVolume_;
}

void RecordingAudioEngine::pauseAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A second call in a row leaves music_ unchanged but records another event. liveEffects_ is
    // untouched, so isEffectPlaying() stays true for paused effects.
    music_.pauseAll();
    record(event(AudioEvent::Kind::PauseAll));
}

void RecordingAudioEngine::resumeAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Restarts only a track that pauseAll() stopped or that was resumed meanwhile; one paused by
    // pauseMusic() stays paused.
    music_.resumeAll();
    record(event(AudioEvent::Kind::ResumeAll));
}

}  // namespace eng
