// TimelineData: the soundness rules of a timeline description, worded for content authors.
#include "engine/timeline/TimelineData.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace eng {

// Validates a timeline description and words its problems. check() goes through duration and fps,
// then animations, tracks with their keys, and events, and returns at the first problem, so a
// later one shows up only once the earlier ones are gone. Tracks are named through trackLabel(),
// which uses toString(), and each key's value goes through keyValueProblem(). The code only reads
// the data and keeps no state between calls.
const char* toString(TimelineProperty property) {
    switch (property) {
        case TimelineProperty::Position: return "position";
        case TimelineProperty::Rotation: return "rotation";
        case TimelineProperty::Scale: return "scale";
        case TimelineProperty::Opacity: return "opacity";
        case TimelineProperty::Visible: return "visible";
        case TimelineProperty::Picture: return "picture";
    }
    return "?";
}

// The pointer refers to an element inside animations, so changing that vector can leave it
// dangling. With duplicate names the first one wins; data that passed check() has no duplicates.
const TimelineAnimation* TimelineData::findAnimation(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

namespace {

std::string trackLabel(std::size_t i, const TimelineTrack& t) {
    return "track " + std::to_string(i) + " (timelineId " + std::to_string(t.timelineId) + ", " +
           toString(t.property) + ")";
}

// The value problem of one key, or "".
std::string keyValueProblem(const TimelineTrack& track, const TimelineKey& k) {
    // Looks just at the field this property uses, so leftover values in a key's other fields do
    // not fail the track.
    switch (track.property) {
        case TimelineProperty::Position:
        case TimelineProperty::Scale:
            if (!std::isfinite(k.point.x) || !std::isfinite(k.point.y)) return "value is not a finite point";
            return "";
        case TimelineProperty::Rotation:
            if (!std::isfinite(k.number)) return "value is not a finite number";
            return "";
        case TimelineProperty::Opacity:
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // rejected too.
            if (!(k.number >= 0 && k.number <= 255)) return "opacity must be 0..255";
            return "";
        case TimelineProperty::Visible:
            return "";
        case TimelineProperty::Picture:
            if (k.picture.name.empty()) return "picture name is empty";
            return "";
    }
    return "";
}

}  // namespace

std::string TimelineData::check() const {
    const std::string dur = std::to_string(duration);
    // A duration of 0 passes and leaves frame 0 as the one frame that animations, keys and events
    // may use.
    if (duration < 0) return "duration " + dur + " is negative";
    if (!(std::isfinite(fps) && fps > 0)) return "fps must be a number above 0";

    std::set<std::string> names;
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const auto& a = animations[i];
        const std::string label = "animation " + std::to_string(i) + " \"" + a.name + "\"";
        if (a.name.empty()) return "animation " + std::to_string(i) + ": name is empty";
        if (!names.insert(a.name).second) return label + ": the name is used twice";
        // With a duration of 60, the ranges 0..60 and 60..60 (a single frame) pass, while 50..61
        // fails.
        if (a.start < 0 || a.start > a.end || a.end > duration)
            return label + ": frames " + std::to_string(a.start) + ".." + std::to_string(a.end) +
                   " are not a range within 0.." + dur;
    }

    // Keyed by the pair: timelineId 5 may have a position track and a rotation track, but not two
    // position tracks.
    std::set<std::pair<int, TimelineProperty>> seen;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto& t = tracks[i];
        const std::string label = trackLabel(i, t);
        if (t.timelineId < 0) return label + ": timelineId must be 0 or more";
        if (!seen.insert({t.timelineId, t.property}).second)
            return label + ": a second track for the same timelineId and property";
        if (t.keys.empty()) return label + ": has no key frames";
        for (std::size_t k = 0; k < t.keys.size(); ++k) {
            const auto& key = t.keys[k];
            const std::string f = std::to_string(key.frame);
            if (key.frame < 0) return label + ": key frame " + f + " is negative";
            if (key.frame > duration) return label + ": key frame " + f + " is beyond the duration " + dur;
            // Equal frames fail as well, so keys at 0, 10, 10 stop at the third. The k > 0 test
            // keeps k - 1 from wrapping on the first key.
            if (k > 0 && key.frame <= t.keys[k - 1].frame)
                return label + ": key frame " + f + " does not come after frame " +
                       std::to_string(t.keys[k - 1].frame);
            if (auto p = keyValueProblem(t, key); !p.empty()) return label + ", key frame " + f + ": " + p;
        }
    }

    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        const std::string label = "event " + std::to_string(i);
        if (e.name.empty()) return label + ": name is empty";
        if (e.frame < 0 || e.frame > duration)
            return label + " \"" + e.name + "\": frame " + std::to_string(e.frame) + " is outside 0.." + dur;
    }
    return "";
}

}  // namespace eng
