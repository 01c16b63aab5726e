// TouchDispatcher: turns platform touches into widget touch events.
//
// Contract:
//  - Began: the target is the topmost widget under the point that is touch enabled, enabled and visible
//    with all its ancestors, searched in reverse drawing order (later siblings and higher z first, a
//    node's children before the node itself, children with negative z after it). Only the target hears
//    the touch: nothing beneath it does (it swallows the touch). No target: nothing happens.
//  - Moved, Ended, Canceled go to the widget that received the Began of that touch id, wherever the
//    point is now. Ended turns into Canceled at the widget when the point is outside it.
//  - A receiver that meanwhile left the tree being dispatched to (removed, or the scene was replaced),
//    became invisible, disabled or touch disabled, gets Canceled at its next event and the touch ends
//    there, so every Began is closed by exactly one Ended or Canceled.
//  - Scrolling ancestors of the receiver may take over a touch that turned into a drag (see
//    Widget::takesOverDrag); the receiver then gets Canceled, the container a Began at the start point
//    followed by the Moved. A receiver that scrolls itself is never taken over.
//  - Every dispatch returns the widget that received the event (retained, so it stays valid even if
//    the listener removed it), or null when nobody did. Listeners may remove any node, the receiver
//    included, or replace the scene: the receiver is retained while it is called and the search works
//    on the tree as it was before any listener ran.
//  - Multi-touch: touches are tracked by id, independently. A Began for an id that is still down first
//    cancels the old touch. Moved/Ended/Canceled for an unknown id are ignored.
//  - Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "engine/base/Object.h"
#include "engine/ui/Touch.h"
#include "engine/ui/Widget.h"

namespace eng {

class TouchDispatcher {
public:
    // The dispatcher the hosts feed; tests may make their own.
    static TouchDispatcher& shared();

    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Dispatches into the tree under root (usually the running scene). The location is in world
    // (design) coordinates.
    Retained<Widget> dispatch(Node* root, const Touch& touch);
    // Dispatches into the running scene of the stage, with the location in screen pixels (origin top
    // left), converted through the display.
    Retained<Widget> dispatchScreen(int id, Vec2 screen, TouchPhase phase);
    // Dispatches into the running scene of the stage, with the location in world coordinates.
    Retained<Widget> dispatchWorld(int id, Vec2 world, TouchPhase phase);

    // The widget a touch beginning at the world point would go to; delivers nothing.
    static Widget* findTarget(Node* root, Vec2 world);

    // Cancels every touch that is down (the app went to the background, or the host lost the window).
    void cancelAll();
    // The widget currently receiving touch `id`, or null.
    Widget* receiverOf(int id) const;
    std::size_t activeTouches() const { return active_.size(); }

private:
    struct Tracked {
        Retained<Widget> receiver;
        Vec2 start;
        Vec2 last;
        std::vector<Retained<Widget>> scrollers;  // scrolling ancestors that may take the drag over
        bool takenOver = false;
    };
    Retained<Widget> began(Node* root, const Touch& touch);
    Retained<Widget> moved(Node* root, const Touch& touch);
    Retained<Widget> finished(Node* root, const Touch& touch);

    std::map<int, Tracked> active_;
    std::uint64_t cancelGeneration_ = 0;
};

}  // namespace eng
