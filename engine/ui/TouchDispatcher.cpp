// TouchDispatcher: target search, per-touch tracking, drag takeover by scrolling containers.
#include "engine/ui/TouchDispatcher.h"

#include "engine/scene/EventScope.h"
#include "engine/scene/Stage.h"

namespace eng {

namespace {

bool canReceive(const Widget* w) { return w->isTouchEnabled() && w->isEnabled() && w->isVisibleInTree(); }

// Still part of what is being dispatched to, and still willing to take touches.
bool stillDeliverable(Node* root, const Widget* w) {
    if (!root || !w) return false;
    if (root != w && !root->isAncestorOf(w)) return false;
    return canReceive(w);
}

Widget* searchReverse(Node* n, Vec2 world) {
    if (!n->isVisible()) return nullptr;
    // A clipping node shows nothing of its subtree outside its own rectangle, and its own rectangle
    // is that clip: nothing here can be hit.
    if (n->clipsChildren() && !contentContains(n, world)) return nullptr;
    const auto& kids = n->getChildren();
    std::size_t firstNonNegative = 0;
    while (firstNonNegative < kids.size() && kids[firstNonNegative]->getLocalZOrder() < 0) ++firstNonNegative;
    for (std::size_t i = kids.size(); i > firstNonNegative; --i)
        if (Widget* w = searchReverse(kids[i - 1], world)) return w;
    if (auto* self = dynamic_cast<Widget*>(n))
        if (self->isTouchEnabled() && self->isEnabled() && self->hitTest(world)) return self;
    for (std::size_t i = firstNonNegative; i > 0; --i)
        if (Widget* w = searchReverse(kids[i - 1], world)) return w;
    return nullptr;
}

}  // namespace

TouchDispatcher& TouchDispatcher::shared() {
    // Leaked on purpose, like the stage: it may hold widgets until the very end of the process.
    static TouchDispatcher* d = new TouchDispatcher();
    return *d;
}

Widget* TouchDispatcher::findTarget(Node* root, Vec2 world) {
    if (!root) return nullptr;
    // Ancestors above root still hide and clip what is below them.
    for (const Node* p = root->getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return nullptr;
        if (p->clipsChildren() && !contentContains(p, world)) return nullptr;
    }
    return searchReverse(root, world);
}

Retained<Widget> TouchDispatcher::dispatch(Node* root, const Touch& touch) {
    EventScope scope;  // a listener's work, with everything it sets off, is one unit for the game
    switch (touch.phase) {
        case TouchPhase::Began: return began(root, touch);
        case TouchPhase::Moved: return moved(root, touch);
        case TouchPhase::Ended:
        case TouchPhase::Canceled: return finished(root, touch);
    }
    return {};
}

Retained<Widget> TouchDispatcher::dispatchScreen(int id, Vec2 screen, TouchPhase phase) {
    return dispatchWorld(id, Stage::instance().display().screenToDesign(screen), phase);
}

Retained<Widget> TouchDispatcher::dispatchWorld(int id, Vec2 world, TouchPhase phase) {
    Touch t;
    t.id = id;
    t.location = world;
    t.phase = phase;
    return dispatch(Stage::instance().getRunningScene(), t);
}

Retained<Widget> TouchDispatcher::began(Node* root, const Touch& touch) {
    if (auto it = active_.find(touch.id); it != active_.end()) {
        Tracked old = std::move(it->second);
        active_.erase(it);
        old.receiver->handleTouchCanceled(Touch{touch.id, old.last, TouchPhase::Canceled});
    }
    Widget* target = findTarget(root, touch.location);
    if (!target) return {};
    Tracked tr;
    tr.receiver = target;
    tr.start = tr.last = touch.location;
    if (!target->scrollsContent()) {
        const Node* stop = root->getParent();
        for (Node* p = target->getParent(); p && p != stop; p = p->getParent())
            if (auto* w = dynamic_cast<Widget*>(p); w && w->scrollsContent() && canReceive(w))
                tr.scrollers.emplace_back(w);
    }
    Retained<Widget> receiver = tr.receiver;
    active_[touch.id] = std::move(tr);
    receiver->handleTouchBegan(touch);
    return receiver;
}

Retained<Widget> TouchDispatcher::moved(Node* root, const Touch& touch) {
    auto it = active_.find(touch.id);
    if (it == active_.end()) return {};
    Retained<Widget> receiver = it->second.receiver;
    if (!stillDeliverable(root, receiver)) {
        active_.erase(it);
        receiver->handleTouchCanceled(Touch{touch.id, touch.location, TouchPhase::Canceled});
        return receiver;
    }
    Tracked& tr = it->second;
    tr.last = touch.location;
    Retained<Widget> scroller;
    if (!tr.takenOver)
        for (const Retained<Widget>& s : tr.scrollers)
            if (stillDeliverable(root, s) && s->takesOverDrag(tr.start, touch.location)) {
                scroller = s;
                break;
            }
    if (scroller) {
        // The old receiver is told first, while the touch belongs to nobody: if its listener cancels
        // every touch or begins a new one with this id, the takeover is abandoned.
        Tracked taken = std::move(tr);
        active_.erase(it);
        const std::uint64_t generation = cancelGeneration_;
        receiver->handleTouchCanceled(Touch{touch.id, touch.location, TouchPhase::Canceled});
        if (generation != cancelGeneration_ || active_.count(touch.id)) return receiver;
        taken.takenOver = true;
        taken.receiver = scroller;
        taken.scrollers.clear();
        const Vec2 start = taken.start;
        active_[touch.id] = std::move(taken);
        auto stillOurs = [&] {
            auto again = active_.find(touch.id);
            return again != active_.end() && again->second.receiver.get() == scroller.get();
        };
        scroller->handleTouchBegan(Touch{touch.id, start, TouchPhase::Began});
        if (stillOurs()) scroller->handleTouchMoved(touch);
        return scroller;
    }
    receiver->handleTouchMoved(touch);
    return receiver;
}

Retained<Widget> TouchDispatcher::finished(Node* root, const Touch& touch) {
    auto it = active_.find(touch.id);
    if (it == active_.end()) return {};
    Tracked tr = std::move(it->second);
    active_.erase(it);
    Retained<Widget> receiver = tr.receiver;
    if (touch.phase == TouchPhase::Canceled || !stillDeliverable(root, receiver))
        receiver->handleTouchCanceled(Touch{touch.id, touch.location, TouchPhase::Canceled});
    else
        receiver->handleTouchEnded(touch);
    return receiver;
}

void TouchDispatcher::cancelAll() {
    ++cancelGeneration_;
    std::map<int, Tracked> all;
    all.swap(active_);
    for (auto& [id, tr] : all) tr.receiver->handleTouchCanceled(Touch{id, tr.last, TouchPhase::Canceled});
}

Widget* TouchDispatcher::receiverOf(int id) const {
    auto it = active_.find(id);
    return it == active_.end() ? nullptr : it->second.receiver.get();
}

}  // namespace eng
