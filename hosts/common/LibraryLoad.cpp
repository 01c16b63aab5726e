// The load hook's application object.
#include "hosts/common/LibraryLoad.h"

#include "engine/platform/JavaBridge.h"
#include "game/app/GameApplication.h"

namespace glim::host {

namespace {
std::unique_ptr<GameApplication>& holder() {
    // Never destroyed: the VM may unload or call back after static destructors have begun.
    static auto* app = new std::unique_ptr<GameApplication>();
    return *app;
}
}  // namespace

GameApplication& onLibraryLoaded(std::shared_ptr<eng::JavaBridge> bridge) {
    eng::JavaBridge::setActive(std::move(bridge));
    holder().reset();  // the old object goes before the new one becomes the current instance
    holder() = std::make_unique<GameApplication>();
    return *holder();
}

GameApplication* loadedApplication() { return holder().get(); }

}  // namespace glim::host
