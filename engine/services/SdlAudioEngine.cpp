// SDL_mixer playback with a silent fallback.
#include "engine/services/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {
// Starting channel count; playEffect doubles it on demand, 32 to 64 to 128 to 256, and stops at
// kMaxChannels.
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's integer scale of 0..128, so 0.5 gives 64.
int mixerVolume(float unit) { return static_cast<int>(std::lround(std::clamp(unit, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioEngine::SdlAudioEngine(FileSystem* files) : AudioEngine(files) {}

SdlAudioEngine::~SdlAudioEngine() {
    // Chunks and music are loaded only after openDevice() succeeded, so in the other states there
    // is nothing to free or shut down.
    if (device_ != Device::Open) return;
    // Playback is halted before the sound data is freed, and the data is freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    if (musicData_) Mix_FreeMusic(musicData_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioEngine::openDevice() {
    // The first outcome is final: a Silent engine does not try the device again.
    if (device_ != Device::NotOpened) return device_ == Device::Open;
    auto silent = [&](const std::string& why) {
        device_ = Device::Silent;
        deviceStatus_ = why;
        std::fprintf(stderr, "audio: %s; playing silently\n", why.c_str());
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(std::string("no audio system: ") + SDL_GetError());
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // formats that fail to load here simply fail to decode later
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The error text is copied before the shutdown calls below, which could replace it.
        std::string why = std::string("no audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent(why);
    }
    const int channels = Mix_AllocateChannels(kInitialChannels);
    // Both tables are indexed by mixer channel. Owner 0 means no effect yet, as ids start at 1.
    channelOwner_.assign(static_cast<std::size_t>(channels), 0);
    channelGain_.assign(static_cast<std::size_t>(channels), 1.0f);
    device_ = Device::Open;
    const char* driver = SDL_GetCurrentAudioDriver();
    deviceStatus_ = driver ? driver : "open";
    // A music volume set before the device existed takes effect here; effect volumes are applied
    // as each effect starts.
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    return true;
}

// The returned chunk belongs to chunks_ and stays valid until the destructor; null means it could
// not be decoded.
Mix_Chunk* SdlAudioEngine::chunkFor(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk) chunks_[path] = chunk;  // failures are not cached: the file may be fixed while we run
    return chunk;
}

// Owners are not cleared when an effect ends, so a matching id counts only while the mixer says
// its channel is active. A paused channel still counts as active.
int SdlAudioEngine::channelOf(int id) const {
    if (id <= 0) return -1;
    for (std::size_t c = 0; c < channelOwner_.size(); ++c)
        if (channelOwner_[c] == id) return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
    return -1;
}

void SdlAudioEngine::applyChannelVolume(int channel) {
    // Gain 0.5 at effects volume 0.5 gives 0.25, mixer volume 32.
    Mix_Volume(channel, mixerVolume(channelGain_[static_cast<std::size_t>(channel)] * effectsVolume_));
}

bool SdlAudioEngine::isEffectPlaying(int id) const { return device_ == Device::Open && channelOf(id) >= 0; }

int SdlAudioEngine::playEffect(const std::string& file, const EffectOptions& options) {
    const std::string path = resolve(file);
    if (path.empty()) return 0;
    if (!openDevice()) return nextId_++;  // silent: the game still gets an answer as from a device
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, options.loop ? -1 : 0);
    // Mix_PlayChannel answers -1 when no channel is free. At kMaxChannels the sound is dropped and
    // the answer is 0.
    if (channel < 0 && static_cast<int>(channelOwner_.size()) < kMaxChannels) {
        // Every channel is busy: add more rather than drop the sound.
        const int more = Mix_AllocateChannels(std::min(kMaxChannels, static_cast<int>(channelOwner_.size()) * 2));
        channelOwner_.resize(static_cast<std::size_t>(more), 0);
        channelGain_.resize(static_cast<std::size_t>(more), 1.0f);
        channel = Mix_PlayChannel(-1, chunk, options.loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) return 0;
    const int id = nextId_++;
    const auto c = static_cast<std::size_t>(channel);
    channelOwner_[c] = id;
    channelGain_[c] = clampUnit(options.gain);
    applyChannelVolume(channel);
    const float pan = std::isnan(options.pan) ? 0.0f : std::clamp(options.pan, -1.0f, 1.0f);
    // Panning only lowers the opposite side: pan 0.5 gives left 128 and right 255.
    const auto left = static_cast<Uint8>(std::lround(255.0f * (pan > 0.0f ? 1.0f - pan : 1.0f)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * (pan < 0.0f ? 1.0f + pan : 1.0f)));
    Mix_SetPanning(channel, left, right);  // 255/255 also clears the pan of the channel's previous effect
    return id;
}

void SdlAudioEngine::stopEffect(int id) {
    if (device_ != Device::Open) return;
    const int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioEngine::stopAllEffects() {
    if (device_ == Device::Open) Mix_HaltChannel(-1);
}

void SdlAudioEngine::preloadEffect(const std::string& file) {
    const std::string path = resolve(file);
    if (!path.empty() && openDevice()) chunkFor(path);
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampUnit(volume);
    if (device_ != Device::Open) return;
    for (std::size_t c = 0; c < channelOwner_.size(); ++c) applyChannelVolume(static_cast<int>(c));
}

void SdlAudioEngine::playMusic(const std::string& file, bool loop) {
    const std::string path = resolve(file);
    // A missing file does not open the device, but if it is already open the previous track is
    // still halted.
    if (device_ == Device::Open || (!path.empty() && openDevice())) {
        Mix_HaltMusic();
        // Replaying the loaded path reuses its data. After a failed load the path is left empty,
        // so the next call tries again.
        if (!path.empty() && path != musicDataPath_) {
            if (musicData_) Mix_FreeMusic(musicData_);
            musicData_ = Mix_LoadMUS(path.c_str());
            musicDataPath_ = musicData_ ? path : std::string();
        }
        // The path is tested again because musicData_ may still hold the previous track when the
        // file was not found.
        const bool ok = !path.empty() && musicData_ && Mix_PlayMusic(musicData_, loop ? -1 : 0) == 0;
        music_.started(file, ok);
        return;
    }
    // Without a device, a file that was found counts as started.
    music_.started(file, !path.empty());
}

void SdlAudioEngine::stopMusic(bool releaseData) {
    music_.stopped(releaseData);
    if (device_ != Device::Open) return;
    Mix_HaltMusic();
    if (releaseData && musicData_) {
        Mix_FreeMusic(musicData_);
        musicData_ = nullptr;
        musicDataPath_.clear();
    }
}

void SdlAudioEngine::pauseMusic() {
    if (music_.pause() && device_ == Device::Open) Mix_PauseMusic();
}

void SdlAudioEngine::resumeMusic() {
    if (music_.resume() && device_ == Device::Open) Mix_ResumeMusic();
}

bool SdlAudioEngine::isMusicPlaying() const {
    // The mixer reports a paused track as playing, so a pause is not mistaken for the end.
    if (device_ == Device::Open && music_.playing && !Mix_PlayingMusic()) music_.ended();
    return music_.playing;
}

void SdlAudioEngine::setMusicVolume(float volume) {
    musicVolume_ = clampUnit(volume);
    if (device_ == Device::Open) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlAudioEngine::pauseAll() {
    // Read before the state changes, so a repeated pauseAll leaves the mixer alone.
    const bool wasPaused = music_.allPaused;
    const bool pauseTrack = music_.pauseAll();
    if (device_ != Device::Open || wasPaused) return;
    Mix_Pause(-1);
    if (pauseTrack) Mix_PauseMusic();
}

void SdlAudioEngine::resumeAll() {
    const bool wasPaused = music_.allPaused;
    const bool resumeTrack = music_.resumeAll();
    if (device_ != Device::Open || !wasPaused) return;
    Mix_Resume(-1);
    // The track resumes only if the music state says so, separately from the effect channels.
    if (resumeTrack) Mix_ResumeMusic();
}

}  // namespace eng
