// The current application instance and the platform setting.
#include "engine/app/Application.h"

namespace eng {

namespace {
Application* g_instance = nullptr;
Platform g_platform = Platform::Linux;
}  // namespace

Application::Application() { g_instance = this; }

Application::~Application() {
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::instance() { return g_instance; }

Platform Application::platform() { return g_platform; }
void Application::setPlatform(Platform p) { g_platform = p; }

}  // namespace eng
