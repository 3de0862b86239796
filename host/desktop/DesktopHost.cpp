#include "desktop/DesktopHost.h"

#include "core/Log.h"
#include "input/BackKey.h"
#include "input/TouchDispatcher.h"
#include "render/GlRenderer.h"
#include "render/GlSurface.h"
#include "scene/Director.h"
#include "text/TextField.h"

#include <cstdio>
#include <cstring>

namespace desktop {

using engine::Director;
using engine::TouchDispatcher;

namespace {

// The mouse is finger 0; touch-screen fingers count up from 1.
constexpr int kMouseTouchId = 0;
constexpr int kFirstFingerTouchId = 1;
// How long to sleep waiting for events while the frame loop is stopped (in the background).
constexpr Uint32 kIdleWaitMs = 100;
// The frame loop's pace when the display does not hold it back itself.
constexpr double kFramesPerSecond = 60;

// SDL drivers that show nothing: a message box there would wait for a click that never comes.
constexpr const char* kHeadlessVideoDrivers[] = {"offscreen", "dummy"};

constexpr const char* kNoDisplay = "no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";

bool nonEmpty(const char* text) { return text && *text; }

bool headless()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return true;
    for (const char* name : kHeadlessVideoDrivers)
        if (std::strcmp(driver, name) == 0)
            return true;
    return false;
}

} // namespace

std::unique_ptr<DesktopHost> DesktopHost::open(const Options& options, std::string& error)
{
    // Touches arrive as fingers; SDL's copies of them as mouse clicks would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Asked here first, so that a missing display is one line of ours. SDL would fall back on a driver that
    // shows nothing; that one serves only when asked for by name.
    bool driverNamed = nonEmpty(SDL_getenv("SDL_VIDEODRIVER"));
    if (!driverNamed && !nonEmpty(SDL_getenv("DISPLAY")) && !nonEmpty(SDL_getenv("WAYLAND_DISPLAY"))) {
        error = kNoDisplay;
        return nullptr;
    }
    // Only the window systems that the environment points at are tried, so that a dead one fails quietly.
    if (!driverNamed)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nonEmpty(SDL_getenv("WAYLAND_DISPLAY")) ? "wayland,x11" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string(kNoDisplay) + ": " + SDL_GetError();
        return nullptr;
    }
    if (!driverNamed && headless()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = kNoDisplay;
        return nullptr;
    }
    auto host = std::make_unique<DesktopHost>(Key());
    engine::GlSurface::Options surface;
    surface.width = options.windowWidth;
    surface.height = options.windowHeight;
    surface.fullscreen = options.fullscreen;
    host->surface_ = engine::GlSurface::open(surface);
    SDL_QuitSubSystem(SDL_INIT_VIDEO); // the surface holds its own share from here
    if (!host->surface_) {
        error = "cannot open an OpenGL ES 2 window";
        return nullptr;
    }
    host->window_ = static_cast<SDL_Window*>(host->surface_->window());
    host->renderer_ = std::make_unique<engine::GlRenderer>();
    Director::shared().setRenderer(host->renderer_.get());
    host->fitViewport();
    if (options.trace)
        host->sceneTrace_ = std::make_unique<SceneTrace>();

    if (!headless()) {
        SDL_Window* window = host->window_;
        engine::setMessageBoxHandler([window](const std::string& text, const std::string& title) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window);
        });
    }
    // Typing flows only while a text field holds the keyboard.
    SDL_StopTextInput();
    engine::TextInput::setKeyboardHook([](bool shown) { shown ? SDL_StartTextInput() : SDL_StopTextInput(); });
    return host;
}

DesktopHost::DesktopHost(Key) {}

DesktopHost::~DesktopHost()
{
    engine::TextInput::setKeyboardHook(nullptr);
    engine::setMessageBoxHandler(nullptr);
    // Scenes let go of their textures while the context still stands.
    Director::shared().reset();
    if (Director::shared().getRenderer() == renderer_.get())
        Director::shared().setRenderer(nullptr);
    renderer_.reset();
    surface_.reset();
}

int DesktopHost::run(engine::Application& application)
{
    application_ = &application;
    if (!application.launch()) {
        engine::log("the game did not start");
        return 1;
    }
    if (std::string error = application.startupError(); !error.empty()) {
        // One line in the log, and a real dialog when there is a display to show it on.
        engine::messageBox(error, "The game could not start");
        return 1;
    }
    Director& director = Director::shared();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!quit_ && !director.isEnding()) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        if (!director.isAnimating() && SDL_WaitEventTimeout(&event, kIdleWaitMs))
            handle(event);
        while (SDL_PollEvent(&event))
            handle(event);
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        if (!director.isAnimating())
            continue;
        director.mainLoop(elapsed);
        if (sceneTrace_)
            if (std::string line = sceneTrace_->next(); !line.empty()) {
                std::fprintf(stderr, "tazmel: %s\n", line.c_str());
                std::fflush(stderr);
            }
        // An unchanged frame is not drawn, and the picture already on screen stays.
        if (director.drewLastFrame())
            surface_->swap();
        waitForNextFrame(frameStart);
    }
    application_ = nullptr;
    return 0;
}

void DesktopHost::waitForNextFrame(Uint64 frameStart)
{
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    double left = 1.0 / kFramesPerSecond - spent;
    if (left > 0.001)
        SDL_Delay(static_cast<Uint32>(left * 1000));
}

void DesktopHost::handle(const SDL_Event& event)
{
    // Whatever arrives may change the picture: a touch, a key, a window uncovered or resized.
    Director::shared().setNeedsRedraw();
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        engine::TextInput::insertText(event.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
            TouchDispatcher::shared().touchMoved(kMouseTouchId, toPoints(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    default:
        break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        fitViewport();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        endAllTouches();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setMinimised(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        break;
    default:
        break;
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event)
{
    for (auto& handler : keyHandlers_)
        if (handler(event))
            return;
    if (event.type != SDL_KEYDOWN)
        return;
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        if (!event.repeat)
            engine::BackKeyDispatcher::shared().dispatchBackKey();
        break;
    case SDLK_BACKSPACE:
        engine::TextInput::deleteBackward();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (engine::TextInput::attachedField())
            engine::TextInput::insertText("\n");
        break;
    default:
        break;
    }
}

void DesktopHost::handleMouseButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID)
        return;
    engine::Vec2 at = toPoints(event.x, event.y);
    auto& dispatcher = TouchDispatcher::shared();
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press on the bars beside the picture touches nothing.
        if (!letterbox_.inDesign(at))
            return;
        mouseDown_ = true;
        dispatcher.touchBegan(kMouseTouchId, at);
    } else if (mouseDown_) {
        mouseDown_ = false;
        dispatcher.touchEnded(kMouseTouchId, at);
    }
}

void DesktopHost::handleFinger(const SDL_TouchFingerEvent& event)
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // SDL gives finger places as fractions of the window.
    engine::Vec2 at = toPoints(event.x * width, event.y * height);
    auto& dispatcher = TouchDispatcher::shared();
    auto known = fingers_.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (known != fingers_.end() || !letterbox_.inDesign(at))
            return;
        int id = kFirstFingerTouchId + nextFinger_++;
        fingers_[event.fingerId] = id;
        dispatcher.touchBegan(id, at);
        return;
    }
    if (known == fingers_.end())
        return;
    if (event.type == SDL_FINGERMOTION) {
        dispatcher.touchMoved(known->second, at);
    } else {
        int id = known->second;
        fingers_.erase(known);
        dispatcher.touchEnded(id, at);
    }
}

void DesktopHost::endAllTouches()
{
    mouseDown_ = false;
    fingers_.clear();
    TouchDispatcher::shared().cancelAllTouches();
}

void DesktopHost::setMinimised(bool minimised)
{
    if (minimised == minimised_ || !application_)
        return;
    minimised_ = minimised;
    if (minimised) {
        endAllTouches();
        application_->enterBackground();
    } else {
        application_->enterForeground();
    }
}

void DesktopHost::fitViewport()
{
    int width = surface_->drawableWidth();
    int height = surface_->drawableHeight();
    engine::Size design = Director::shared().getWinSize();
    letterbox_ = engine::Letterbox::fit(design, width, height);
    renderer_->setFramebufferSize(width, height);
    renderer_->setDesignSize(design);
    renderer_->setViewport(letterbox_.x, letterbox_.y, letterbox_.width, letterbox_.height);
}

engine::Vec2 DesktopHost::toPoints(float windowX, float windowY) const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return letterbox_.windowToPoints({windowX, windowY}, {static_cast<float>(width), static_cast<float>(height)});
}

} // namespace desktop
