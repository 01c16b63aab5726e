// Timeline: binding tracks to nodes, stepping the play position, evaluating key frames, firing events.
#include "engine/timeline/Timeline.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/scene/Node.h"
#include "engine/scene/actions/Easing.h"

namespace eng {

namespace {

// Positions are sums of float frame steps; without a little slack a play could stop a hair short of a
// key or its end frame and reach it one game frame late.
constexpr double kSlack = 1e-4;

Timeline::PictureApplier& pictureApplier() {
    static Timeline::PictureApplier applier;
    return applier;
}

bool eventsInFrameOrder(const TimelineData& d) {
    return std::is_sorted(d.events.begin(), d.events.end(),
                          [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
}

float curve(KeyEase ease, float t) {
    switch (ease) {
        case KeyEase::Linear: return t;
        case KeyEase::In: return easing::in(t, 2.0f);
        case KeyEase::Out: return easing::out(t, 2.0f);
        case KeyEase::InOut: return easing::inOut(t, 2.0f);
        case KeyEase::Step: return 0.0f;
    }
    return t;
}

bool sameValue(TimelineProperty p, const TimelineKey& a, const TimelineKey& b) {
    switch (p) {
        case TimelineProperty::Position:
        case TimelineProperty::Scale: return a.point == b.point;
        case TimelineProperty::Rotation:
        case TimelineProperty::Opacity: return a.number == b.number;
        case TimelineProperty::Visible: return a.flag == b.flag;
        case TimelineProperty::Picture: return a.picture.name == b.picture.name && a.picture.lookup == b.picture.lookup;
    }
    return false;
}

// Writes the value p of the way from key a to key b (p = 0 is a's value).
void writeNumeric(Node* n, TimelineProperty prop, const TimelineKey& a, const TimelineKey& b, float p) {
    switch (prop) {
        case TimelineProperty::Position:
            n->setPosition(a.point + (b.point - a.point) * p);
            break;
        case TimelineProperty::Scale: {
            const Vec2 s = a.point + (b.point - a.point) * p;
            n->setScale(s.x, s.y);
            break;
        }
        case TimelineProperty::Rotation:
            n->setRotation(a.number + (b.number - a.number) * p);
            break;
        case TimelineProperty::Opacity: {
            const float v = std::clamp(a.number + (b.number - a.number) * p, 0.0f, 255.0f);
            n->setOpacity(static_cast<std::uint8_t>(std::lround(v)));
            break;
        }
        case TimelineProperty::Visible:
        case TimelineProperty::Picture:
            break;
    }
}

}  // namespace

// ---- making -----------------------------------------------------------------------------------------

Timeline::Timeline(std::shared_ptr<const TimelineData> data) : data_(std::move(data)) {}
Timeline::~Timeline() = default;

Timeline* Timeline::create(const TimelineData& data) {
    if (!data.check().empty()) return nullptr;
    auto copy = std::make_shared<TimelineData>(data);
    std::stable_sort(copy->events.begin(), copy->events.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
    return autoreleased(new Timeline(std::move(copy)), true);
}

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data) {
    if (!data || !data->check().empty()) return nullptr;
    // Events are walked in frame order; a description whose events are not gets a sorted copy.
    if (!eventsInFrameOrder(*data)) return create(*data);
    return autoreleased(new Timeline(std::move(data)), true);
}

Action* Timeline::clone() const {
    auto* t = new Timeline(data_);
    t->setTag(tag_);
    return autoreleased(t, true);
}

void Timeline::setPictureApplier(PictureApplier fn) { pictureApplier() = std::move(fn); }
const Timeline::PictureApplier& Timeline::getPictureApplier() { return pictureApplier(); }

// ---- playing ----------------------------------------------------------------------------------------

void Timeline::forgetAppliedKeys() {
    for (auto& b : bindings_) b.lastKey = -2;
}

void Timeline::begin(int start, int end, bool loop) {
    start_ = start;
    end_ = end;
    loop_ = loop;
    pos_ = start;
    playing_ = true;
    paused_ = false;
    fresh_ = true;
    ++run_;
    forgetAppliedKeys();
}

bool Timeline::play(const std::string& name, bool loop) {
    const TimelineAnimation* a = data_->findAnimation(name);
    if (!a) return false;
    begin(a->start, a->end, loop);
    return true;
}

bool Timeline::playFromFrame(int frame, bool loop) {
    if (frame < 0 || frame > data_->duration) return false;
    begin(frame, data_->duration, loop);
    return true;
}

void Timeline::pause() {
    if (playing_) paused_ = true;
}

void Timeline::resume() { paused_ = false; }

int Timeline::getCurrentFrame() const { return static_cast<int>(std::floor(pos_ + kSlack)); }

Node* Timeline::getBoundNode(std::size_t trackIndex) const {
    return trackIndex < bindings_.size() ? bindings_[trackIndex].node.get() : nullptr;
}

// ---- Action -----------------------------------------------------------------------------------------

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++run_;
    bindings_.clear();
    bindings_.resize(data_->tracks.size());
    if (!target) return;
    // First node of each id in pre-order: the one a content author sees first in the tree.
    std::unordered_map<int, Node*> byId;
    target->walk([&](Node* n) {
        if (n->getTimelineId() >= 0) byId.emplace(n->getTimelineId(), n);
        return true;
    });
    for (std::size_t i = 0; i < data_->tracks.size(); ++i) {
        auto it = byId.find(data_->tracks[i].timelineId);
        if (it != byId.end()) bindings_[i].node = it->second;
    }
}

void Timeline::stop() {
    ++run_;
    // Moved out first: releasing a node may destroy it, and nothing of ours should be mid-change then.
    std::vector<Binding> old;
    old.swap(bindings_);
    Action::stop();
}

void Timeline::step(float dt) {
    if (!target_ || !playing_ || paused_) return;
    Retained<Timeline> self(this);  // a callback may drop the last other reference
    const std::uint64_t run = run_;

    if (fresh_) {
        // The first step of a play shows its start frame; the clock starts now.
        fresh_ = false;
        pos_ = start_;
        if (!applyAt(pos_, run) || !fireEvents(start_, start_, true, run)) return;
        if (!loop_ && end_ <= start_) {
            playing_ = false;
            fireLastFrame(run);
        }
        return;
    }

    double next = pos_ + (dt > 0 ? static_cast<double>(dt) * data_->fps : 0.0);

    if (!loop_) {
        const double from = pos_;
        if (next + kSlack >= end_) {
            pos_ = end_;
            if (!applyAt(end_, run) || !fireEvents(from, end_, false, run)) return;
            playing_ = false;
            fireLastFrame(run);
            return;
        }
        pos_ = next;
        if (applyAt(next, run)) fireEvents(from, next, false, run);
        return;
    }

    const double span = end_ - start_;
    if (span <= 0) {
        // A one-frame loop has no time to pass: it wraps once a step.
        if (fireLastFrame(run)) fireEvents(start_, start_, true, run);
        return;
    }
    while (next + kSlack >= end_) {
        const double from = pos_;
        pos_ = end_;
        if (!applyAt(end_, run) || !fireEvents(from, end_, false, run) || !fireLastFrame(run)) return;
        next = std::max(next - span, static_cast<double>(start_));
        pos_ = start_;
        if (!fireEvents(start_, start_, true, run)) return;
    }
    const double from = pos_;
    pos_ = next;
    if (applyAt(next, run)) fireEvents(from, next, false, run);
}

bool Timeline::fireEvents(double from, double to, bool inclusive, std::uint64_t run) {
    const auto& events = data_->events;
    const double low = inclusive ? from - kSlack : from + kSlack;
    const double high = to + kSlack;
    auto it = std::lower_bound(events.begin(), events.end(), low,
                               [](const TimelineEvent& e, double f) { return e.frame < f; });
    if (!inclusive)
        while (it != events.end() && it->frame <= low) ++it;
    for (; it != events.end() && it->frame <= high; ++it) {
        if (!frameEvent_) continue;
        FrameEventCallback fn = frameEvent_;  // it may replace or clear itself
        fn(it->name, it->frame);
        if (!stillCurrent(run)) return false;
    }
    return true;
}

bool Timeline::fireLastFrame(std::uint64_t run) {
    if (!lastFrame_) return true;
    LastFrameCallback fn = lastFrame_;  // it may replace or clear itself
    fn();
    return stillCurrent(run);
}

// ---- key frames -------------------------------------------------------------------------------------

bool Timeline::applyAt(double f, std::uint64_t run) {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        applyTrack(i, f);
        if (!stillCurrent(run)) return false;  // a node's setter reached back and stopped us
    }
    return true;
}

void Timeline::applyTrack(std::size_t i, double f) {
    Binding& b = bindings_[i];
    Node* n = b.node.get();
    if (!n) return;
    const TimelineTrack& track = data_->tracks[i];
    const auto& keys = track.keys;
    const auto after = std::upper_bound(keys.begin(), keys.end(), f + kSlack,
                                        [](double v, const TimelineKey& k) { return v < k.frame; });
    const int k = static_cast<int>(after - keys.begin()) - 1;
    if (k < 0) {  // before the first key: the property is not the timeline's yet
        b.lastKey = -1;
        return;
    }
    const bool newKey = k != b.lastKey;
    b.lastKey = k;
    const TimelineKey& a = keys[static_cast<std::size_t>(k)];

    switch (track.property) {
        case TimelineProperty::Visible:
            if (newKey) n->setVisible(a.flag);
            return;
        case TimelineProperty::Picture:
            if (newKey && pictureApplier()) pictureApplier()(n, a.picture);
            return;
        default:
            break;
    }
    const bool holding = static_cast<std::size_t>(k) + 1 == keys.size() || a.ease == KeyEase::Step;
    if (holding) {
        if (newKey) writeNumeric(n, track.property, a, a, 0.0f);
        return;
    }
    const TimelineKey& z = keys[static_cast<std::size_t>(k) + 1];
    if (!newKey && sameValue(track.property, a, z)) return;  // nothing moves: leave the node to the game
    const double t = (f - a.frame) / static_cast<double>(z.frame - a.frame);
    writeNumeric(n, track.property, a, z, curve(a.ease, std::clamp(static_cast<float>(t), 0.0f, 1.0f)));
}

}  // namespace eng
