// Application: the object a game hands the engine so that it is called at the four moments of a run.
//
// Contract:
//  - There is one application per process. Constructing one makes it the current instance; if another
//    one existed it is no longer reachable through instance() (its owner destroys it).
//  - The host calls surfaceAttributes() before it makes the drawing surface, onLaunched() once the
//    engine is ready (the game sets the display up and runs its first scene there), and onBackground()
//    / onForeground() each time the app leaves or returns to the screen. All on the main thread.
#pragma once

namespace eng {

// Numbered as game code that branches on the platform expects them.
enum class Platform { Windows = 0, Linux = 1, Mac = 2, Android = 3, IPhone = 4, IPad = 5 };

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* instance();

    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    // Returns whether launching succeeded.
    virtual bool onLaunched() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

    // The platform the game runs on; hosts and tests may set it.
    static Platform platform();
    static void setPlatform(Platform p);
};

}  // namespace eng
