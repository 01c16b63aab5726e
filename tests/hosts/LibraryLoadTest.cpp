// The load hook of a Java host: the host's bridge is installed, and a second load replaces the
// application object so that the process keeps exactly one.
#include "hosts/common/LibraryLoad.h"

#include <gtest/gtest.h>

#include "engine/platform/NoJavaBridge.h"
#include "game/app/GameApplication.h"

namespace {

TEST(LibraryLoad, ASecondLoadReplacesTheApplication) {
    auto bridge = std::make_shared<eng::NoJavaBridge>();
    GameApplication* first = &glim::host::onLibraryLoaded(bridge);
    EXPECT_EQ(eng::JavaBridge::active(), bridge);
    EXPECT_EQ(eng::Application::instance(), first);
    EXPECT_EQ(glim::host::loadedApplication(), first);

    auto second = std::make_shared<eng::NoJavaBridge>();
    GameApplication* replaced = &glim::host::onLibraryLoaded(second);
    EXPECT_EQ(eng::Application::instance(), replaced);
    EXPECT_EQ(glim::host::loadedApplication(), replaced);
    EXPECT_EQ(eng::JavaBridge::active(), second);
    eng::JavaBridge::setActive(nullptr);
}

}  // namespace
