#pragma once

#include "core/Application.h"
#include "desktop/Options.h"
#include "desktop/SceneTrace.h"
#include "input/Letterbox.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GlRenderer;
class GlSurface;
} // namespace engine

namespace desktop {

// The game's window on a Linux desktop: it shows the design area letterboxed in a resizable, HiDPI-sharp window,
// turns the mouse and touch screen into fingers, Esc into the back key and typing into text entry, tells the
// application when it is minimised and restored, and runs the frame loop.
class DesktopHost
{
    // Only `open` can name the key, so only it makes hosts.
    struct Key
    {
        explicit Key() = default;
    };

public:
    // Tried for each key before the host's own keys; true means the key was used. Keys that stand for fingers
    // plug in here.
    using KeyHandler = std::function<bool(const SDL_KeyboardEvent&)>;

    // Opens the window and readies the director to draw into it. Null, with the reason in `error`, when no
    // window can be had.
    static std::unique_ptr<DesktopHost> open(const Options& options, std::string& error);
    explicit DesktopHost(Key);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void addKeyHandler(KeyHandler handler) { keyHandlers_.push_back(std::move(handler)); }

    // Launches the application and runs frames until the window closes or the director ends. Returns the exit
    // status.
    int run(engine::Application& application);

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void setMinimised(bool minimised);
    void endAllTouches();
    // Fits the design area into the drawable after a resize or a move to a screen of another density.
    void fitViewport();
    engine::Vec2 toPoints(float windowX, float windowY) const;
    void waitForNextFrame(Uint64 frameStart);

    std::unique_ptr<engine::GlSurface> surface_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    SDL_Window* window_ = nullptr;
    engine::Letterbox letterbox_;
    engine::Application* application_ = nullptr;
    std::vector<KeyHandler> keyHandlers_;
    bool mouseDown_ = false;
    // Touch-screen fingers by SDL's id, each with the touch id the engine knows it by.
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 0;
    bool minimised_ = false;
    bool quit_ = false;
    // Set by --trace: each scene shown is named on standard error.
    std::unique_ptr<SceneTrace> sceneTrace_;
};

} // namespace desktop
