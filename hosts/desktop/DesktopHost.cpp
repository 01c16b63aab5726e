// The desktop host. The game asks for its view at launch (there is none yet on a desktop); the view
// factory opens the window and makes the renderer for it. Then the real-clock main loop runs until the
// window closes or Escape is pressed; the Java host's part is played by DesktopJavaHost.
#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/app/MainLoop.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Stage.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/app/GameApplication.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/desktop/DesktopJavaHost.h"
#include "hosts/desktop/WindowSize.h"

namespace glim::host {

namespace {

constexpr int kMouseTouch = 1;

struct Window {
    SDL_Window* window = nullptr;
    ~Window() {
        if (window) SDL_DestroyWindow(window);
    }
};

// Window coordinates to frame pixels (they differ on high-density screens).
eng::Vec2 toFrame(SDL_Window* window, eng::Renderer* renderer, int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const eng::Size frame = renderer ? renderer->frameSize() : eng::Size(static_cast<float>(ww), static_cast<float>(wh));
    return {x * frame.width / static_cast<float>(ww), y * frame.height / static_cast<float>(wh)};
}

// Where the window's size is remembered: the user's configuration folder.
std::string windowSizeFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string dir = config && *config ? config : (home && *home ? std::string(home) + "/.config" : std::string("."));
    return dir + "/glimmerhold/window-size";
}

// Tells the player when progress stops reaching the disk (read-only folder, full disk): once in a box,
// and in the window title for as long as it lasts.
class SavingNotice {
public:
    void update(SDL_Window* window) {
        const bool saving = eng::KeyValueStore::active()->isSaving();
        if (saving == saving_) return;
        saving_ = saving;
        SDL_SetWindowTitle(window, saving ? "Glimmerhold" : "Glimmerhold - progress is not being saved");
        if (!saving && !told_) {
            told_ = true;
            const std::string text = "Your progress is not being saved: " + eng::KeyValueStore::active()->lastError() +
                                     "\n\nYou can keep playing; what you do now is lost when the game closes.";
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Glimmerhold", text.c_str(), window);
        }
    }

private:
    bool saving_ = true;
    bool told_ = false;
};

}  // namespace

int runDesktop(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "glimmerhold: no display to open a window on (" << SDL_GetError() << ").\n"
                  << "Run the game headless instead, for example:\n"
                  << "  printf 'wait 1\\nscreenshot /tmp/glimmerhold.png\\nquit\\n' | glimmerhold --headless\n";
        return 1;
    }
    // The window is declared before the runtime so that it outlives it: the runtime's renderer borrows it.
    Window win;
    HostRuntime runtime(options);
    std::string error;
    if (!runtime.setUp(false, error)) {
        std::cerr << "glimmerhold: " << error << "\n";
        return 1;
    }
    auto& display = eng::Stage::instance().display();
    // --screen wins; otherwise the size the player left the window at, or one that fits this screen.
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &usable);
    const std::string sizeFile = windowSizeFile();
    WindowSize size = firstWindowSize(usable.w, usable.h);
    if (auto remembered = loadWindowSize(sizeFile))
        if (auto fitted = fittedWindowSize(*remembered, usable.w, usable.h)) size = *fitted;
    const int width = options.screenGiven ? options.screenWidth : size.width;
    const int height = options.screenGiven ? options.screenHeight : size.height;
    display.setFrameSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
    display.setViewFactory([&](const std::string& name, eng::Rect rect, float zoom) {
        win.window = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(rect.size.width * zoom), static_cast<int>(rect.size.height * zoom),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!win.window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        auto renderer = eng::SdlRenderer::createForWindow(win.window, &error);
        if (!renderer) return false;
        runtime.setRenderer(std::move(renderer));
        return true;
    });
    if (!runtime.start(error) || !win.window) {
        std::cerr << "glimmerhold: " << (error.empty() ? "the window could not be opened" : error) << "\n";
        return 1;
    }
    if (runtime.renderer()) display.setFrameSize(runtime.renderer()->frameSize());
    DesktopJavaHost javaHost(runtime.bridge(), runtime.analytics(), std::cerr);

    auto& touches = eng::TouchDispatcher::shared();
    bool mouseDown = false;
    bool inBackground = false;
    SavingNotice savingNotice;
    eng::MainLoop loop(eng::MainLoop::Clock::Real);
    loop.run([&] {
        savingNotice.update(win.window);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: return false;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_ESCAPE) return false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        mouseDown = true;
                        touches.dispatchScreen(kMouseTouch, toFrame(win.window, runtime.renderer(), e.button.x, e.button.y),
                                               eng::TouchPhase::Began);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (mouseDown)
                        touches.dispatchScreen(kMouseTouch, toFrame(win.window, runtime.renderer(), e.motion.x, e.motion.y),
                                               eng::TouchPhase::Moved);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                        mouseDown = false;
                        touches.dispatchScreen(kMouseTouch, toFrame(win.window, runtime.renderer(), e.button.x, e.button.y),
                                               eng::TouchPhase::Ended);
                    }
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && runtime.renderer()) {
                        display.setFrameSize(runtime.renderer()->frameSize());
                    } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !inBackground) {
                        touches.cancelAll();
                        mouseDown = false;
                        inBackground = true;
                        runtime.app()->onBackground();
                    } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && inBackground) {
                        // RESTORED also follows an un-maximize, which is no return from the background.
                        inBackground = false;
                        runtime.app()->onForeground();
                    }
                    break;
                default: break;
            }
        }
        javaHost.update();
        return true;
    });
    if (!options.screenGiven) {
        int w = 0, h = 0;
        SDL_GetWindowSize(win.window, &w, &h);
        std::string why;
        if (!saveWindowSize(sizeFile, {w, h}, &why)) std::cerr << "glimmerhold: the window size is not remembered: " << why << "\n";
    }
    return 0;
}

}  // namespace glim::host
