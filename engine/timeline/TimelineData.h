// TimelineData: the plain description of a scene file's timeline, as the scene-file reader fills it in.
//
// It mirrors the "timeline" section of a scene file (docs/scene-format.md) one to one, so the reader only
// moves values across and the rules live in one place:
//  - Frames are numbered 0..duration; `fps` key frames make one second. Playing is paced by time.
//  - A track animates one property of the node whose timelineId it names. Its keys are in strictly
//    increasing frame order. A key's `ease` is the curve from that key to the next one.
//  - Which field of a key holds the value depends on the property:
//      position  point        (x, y) in the parent's space
//      scale     point        (sx, sy); a single number in the file means (s, s)
//      rotation  number       degrees, positive is clockwise
//      opacity   number       0..255
//      visible   flag
//      picture   picture      a name and how to look it up
//  - Events name a frame; several events may share one, and the list need not be in frame order.
//
// check() is the one place that knows what a sound description is; Timeline::create refuses data that
// fails it, and the reader can print its message after the file name.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

enum class TimelineProperty { Position, Rotation, Scale, Opacity, Visible, Picture };

// The curve from one key to the next; t is the time fraction between the two keys.
enum class KeyEase {
    Linear,  // t
    In,      // t²
    Out,     // 1 − (1 − t)²
    InOut,   // 2t² below one half, else 1 − 2(1 − t)²
    Step,    // the earlier key's value until the next key's frame
};

// Where a picture name is looked up: the scene format's "name", {"frame": name} and {"file": path}.
enum class PictureLookup { FrameThenFile, FrameOnly, FileOnly };

struct TimelinePicture {
    std::string name;
    PictureLookup lookup = PictureLookup::FrameThenFile;
};

struct TimelineKey {
    int frame = 0;
    Vec2 point;                      // position, scale
    float number = 0;                // rotation, opacity
    bool flag = true;                // visible
    TimelinePicture picture;         // picture
    KeyEase ease = KeyEase::Linear;  // ignored on visible and picture tracks, which always step
};

struct TimelineTrack {
    int timelineId = -1;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKey> keys;
};

struct TimelineAnimation {
    std::string name;
    int start = 0;
    int end = 0;
};

struct TimelineEvent {
    int frame = 0;
    std::string name;
};

struct TimelineData {
    int duration = 0;  // the last frame
    float fps = 60;
    std::vector<TimelineAnimation> animations;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineEvent> events;

    // The first problem found, worded for a content author ("track 2 (timelineId 5, position): key
    // frame 70 is beyond the duration 60"), or an empty string when the description is sound. It checks
    // everything a description can tell on its own; that every timelineId names a node of the file is
    // for the reader to check, which knows the tree.
    std::string check() const;

    // The animation of that name, or null.
    const TimelineAnimation* findAnimation(const std::string& name) const;
};

const char* toString(TimelineProperty property);

}  // namespace eng
