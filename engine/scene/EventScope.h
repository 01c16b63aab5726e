// EventScope: brackets each piece of work that the engine hands to game code, so that the game can treat
// one player action as one unit (the room engine makes it one store transaction).
//
// Contract:
//  - The engine opens a scope around every touch event it dispatches and around every frame step (the
//    main-thread queue with the host's callbacks, timers, actions and their callbacks); hosts open one
//    around each input they deliver together with the frame that follows it. Scopes nest; the opener
//    runs for every scope, and the guard it returns is dropped when the scope closes (inner first).
//  - setOpener() installs the game's opener (null: scopes do nothing). The opener must not throw and
//    returns whatever guard it likes (null for none).
//  - Main thread only, like everything the engine hands to game code.
#pragma once

#include <functional>
#include <memory>

namespace eng {

class EventScope {
public:
    using Opener = std::function<std::shared_ptr<void>()>;

    EventScope();
    ~EventScope() = default;
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

    static void setOpener(Opener opener);

private:
    std::shared_ptr<void> guard_;
};

}  // namespace eng
