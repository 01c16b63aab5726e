// The background-music bookkeeping every audio backend shares, so that pause, resume and the app-level
// pause-all behave the same in the recording engine and on a real device.
//
// Each operation updates the state and answers whether the backend has to act on its device.
#pragma once

#include <string>

namespace eng {

struct MusicState {
    std::string file;          // the track named by the last playMusic that found its file
    bool playing = false;      // started and neither stopped nor paused
    bool paused = false;
    bool pausedByAll = false;  // paused by pauseAll (or resumed by the game while all was paused)
    bool allPaused = false;

    void started(const std::string& name, bool found) {
        file = found ? name : std::string();
        playing = found;
        paused = pausedByAll = false;
    }
    void stopped(bool releaseData) {
        playing = paused = pausedByAll = false;
        if (releaseData) file.clear();
    }
    // A track that does not loop came to its end on the device.
    void ended() { playing = false; }

    bool pause() {
        pausedByAll = false;  // the game took over: resumeAll must leave the track paused
        if (!playing) return false;
        playing = false;
        paused = true;
        return true;
    }
    bool resume() {
        if (!paused) return false;
        if (allPaused) {  // the app is in the background: resume with everything else
            pausedByAll = true;
            return false;
        }
        paused = false;
        playing = true;
        return true;
    }
    // Both answer whether the track has to be paused or resumed; the caller checks allPaused for effects.
    bool pauseAll() {
        if (allPaused) return false;
        allPaused = true;
        pausedByAll = playing;
        if (!playing) return false;
        playing = false;
        paused = true;
        return true;
    }
    bool resumeAll() {
        if (!allPaused) return false;
        allPaused = false;
        const bool resumeTrack = pausedByAll && paused;
        pausedByAll = false;
        if (resumeTrack) {
            paused = false;
            playing = true;
        }
        return resumeTrack;
    }
};

}  // namespace eng
