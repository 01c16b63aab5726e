// EventScope: the installed opener, called for every scope.
#include "engine/scene/EventScope.h"

#include <utility>

namespace eng {

namespace {
EventScope::Opener& opener() {
    static auto* fn = new EventScope::Opener();  // never destroyed: scopes may open during exit
    return *fn;
}
}  // namespace

EventScope::EventScope() {
    if (const Opener& open = opener()) guard_ = open();
}

void EventScope::setOpener(Opener fn) { opener() = std::move(fn); }

}  // namespace eng
