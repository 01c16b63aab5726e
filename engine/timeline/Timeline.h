// Timeline: plays a scene file's key-frame animation on the node tree that was loaded from the same file.
//
// Contract:
//  - Made by create() from a TimelineData (autoreleased; null when data.check() finds a problem). Many
//    timelines may share one description: the data is held by a shared, immutable pointer.
//  - A timeline is an Action: node->runAction(timeline) binds it. Each track binds to the first node
//    with the track's timelineId in a depth-first, pre-order walk of the running node (the node itself
//    included) at that moment; nodes added later are not bound, and a track without a node does nothing.
//    Bound nodes are retained while the timeline runs, so a callback that removes them is safe.
//  - Nothing plays until play() or playFromFrame() is called; they may be called before or after the
//    timeline is run. The first frame step after a play starts shows its start frame (the clock starts
//    then, like every timed action); each later step advances the play position by dt × fps frames.
//  - Played once, a play stops on its end frame with every track showing its value for that frame, and
//    the last-frame callback fires once; isPlaying() is false from then on. Looped, the position wraps
//    from the end frame to the start frame (the two are the same moment: a cycle lasts end − start
//    frames, at least one), and the last-frame callback fires at every wrap. A big step that crosses
//    several wraps fires them all, in order.
//  - Frame events fire once each time the play position reaches or passes their frame within the frames
//    being played: the start frame's events on the first step of a play and after every wrap, events of
//    the same frame in the description's order, and every event passed by one long step in frame order.
//  - Within one step the tracks are set for the new position first, then the passed events fire, then
//    the last-frame callback (at a wrap the tracks show the end frame while the callback runs).
//  - Tracks follow docs/scene-format.md: before a track's first key the property is left alone; between
//    keys it follows the earlier key's ease; from the last key on it holds the last value; visible and
//    picture step. A track writes its node only when its value can have changed (at a new key, or
//    between two different values), so the game may set a property the timeline merely holds.
//  - A picture key calls the process-wide picture applier (setPictureApplier): the modules that define
//    node kinds with pictures install it, since the timeline does not know them. Without an applier,
//    picture keys do nothing.
//  - Callbacks may clear or replace themselves, start another play, pause, remove nodes (also the running
//    node, which stops the timeline) or replace the scene: the step stops at once when its play was
//    replaced or the timeline was stopped. A pause from a callback takes effect from the next step (the
//    events and wraps of the current step still fire).
//  - The timeline never finishes by itself: it stays on its node, idle after a one-shot play, until it is
//    stopped or the node is cleaned up, so play() may be called on it again. An idle timeline costs one
//    check a frame.
//  - clone() gives a fresh timeline over the same description with the same tag, without play state or
//    callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Action.h"
#include "engine/timeline/TimelineData.h"

namespace eng {

class Node;

class Timeline : public Action {
public:
    using LastFrameCallback = std::function<void()>;
    using FrameEventCallback = std::function<void(const std::string& name, int frame)>;
    // Shows a picture on a node; what "shows" means depends on the node's kind.
    using PictureApplier = std::function<void(Node* node, const TimelinePicture& picture)>;

    static Timeline* create(const TimelineData& data);
    static Timeline* create(std::shared_ptr<const TimelineData> data);
    ~Timeline() override;

    // ---- playing --------------------------------------------------------------------------------
    // Plays the named animation from its start frame to its end frame. False (and nothing changes)
    // when there is no animation of that name.
    bool play(const std::string& name, bool loop = false);
    // Plays from `frame` to the last frame of the timeline (a loop wraps back to `frame`). False when
    // the frame is outside 0..duration. playFromFrame(0, true) loops the whole timeline.
    bool playFromFrame(int frame, bool loop);
    // A paused play keeps its position; resume() goes on from there. Both do nothing without a play.
    void pause();
    void resume();
    // True from play() until a one-shot play has reached its end frame, except while paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    bool isLooping() const { return loop_; }
    // The frame the play position is on (whole frames), and the exact position.
    int getCurrentFrame() const;
    double getPlayPosition() const { return pos_; }
    // The frame range of the current (or last) play.
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }

    // ---- callbacks ------------------------------------------------------------------------------
    void setLastFrameCallback(LastFrameCallback fn) { lastFrame_ = std::move(fn); }
    void clearLastFrameCallback() { lastFrame_ = nullptr; }
    void setFrameEventCallback(FrameEventCallback fn) { frameEvent_ = std::move(fn); }
    void clearFrameEventCallback() { frameEvent_ = nullptr; }

    // ---- description ----------------------------------------------------------------------------
    const TimelineData& getData() const { return *data_; }
    int getDuration() const { return data_->duration; }
    float getFps() const { return data_->fps; }
    bool hasAnimation(const std::string& name) const { return data_->findAnimation(name) != nullptr; }
    // The node a track is bound to while the timeline runs (null when unbound or not running).
    Node* getBoundNode(std::size_t trackIndex) const;

    static void setPictureApplier(PictureApplier fn);
    static const PictureApplier& getPictureApplier();

    // ---- Action ---------------------------------------------------------------------------------
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    Action* clone() const override;

private:
    explicit Timeline(std::shared_ptr<const TimelineData> data);
    void begin(int start, int end, bool loop);
    // Sets every bound track for play position f; false when a setter stopped the timeline.
    bool applyAt(double f, std::uint64_t run);
    void applyTrack(std::size_t i, double f);
    // Fires the events with frames in (from, to] (or [from, to] when `inclusive`); false when the step
    // must end because a callback replaced the play or stopped the timeline.
    bool fireEvents(double from, double to, bool inclusive, std::uint64_t run);
    bool fireLastFrame(std::uint64_t run);
    bool stillCurrent(std::uint64_t run) const { return run == run_ && target_ != nullptr; }
    void forgetAppliedKeys();

    struct Binding {
        Retained<Node> node;
        int lastKey = -2;  // key index last written; -2: nothing written since the play began
    };

    std::shared_ptr<const TimelineData> data_;
    std::vector<Binding> bindings_;  // one per track while running
    LastFrameCallback lastFrame_;
    FrameEventCallback frameEvent_;

    int start_ = 0, end_ = 0;
    double pos_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool fresh_ = false;      // the next step begins the play
    std::uint64_t run_ = 0;   // changes at every play, start and stop: a step that sees it change ends
};

}  // namespace eng
