// The host turns window-system events into the engine's. The events are queued before the frame loop starts, so
// that its first frame handles them all, in order, and the queued quit then ends the loop.

#include "desktop/DesktopHost.h"
#include "input/BackKey.h"
#include "input/Touch.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "text/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace desktop;

namespace {

// A window two bars taller than the picture: 1140 x 640 pixels of picture (2 to a point) with 80 above and below.
constexpr int kWindowWidth = 1140;
constexpr int kWindowHeight = 800;
constexpr int kBar = 80;

// Everything the game would hear, as one line each.
struct Listener : engine::TouchDelegate, engine::BackKeyDelegate
{
    std::vector<std::string> heard;

    void note(const std::string& what, engine::Touch* touch)
    {
        engine::Vec2 at = touch->getLocation();
        heard.push_back(what + " " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    }
    bool onTouchBegan(engine::Touch* touch) override
    {
        note("began", touch);
        return true;
    }
    void onTouchEnded(engine::Touch* touch) override { note("ended", touch); }
    void onTouchCancelled(engine::Touch*) override { heard.push_back("cancelled"); }
    void onBackKey() override { heard.push_back("back"); }
};

class Probe : public engine::Application
{
public:
    Probe(Listener& listener, std::vector<SDL_Event> events) : listener_(listener), events_(std::move(events)) {}

    bool launch() override
    {
        auto* scene = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
        engine::Director::shared().stepLogic(); // the scene is on the stage before the first event
        engine::TouchDispatcher::shared().addTargetedDelegate(&listener_, 0, true);
        engine::BackKeyDispatcher::shared().addDelegate(&listener_, scene);
        field = engine::TextField::create("name", {100, 20}, engine::TextAlign::Left, "Arial", 12);
        scene->addChild(field);
        field->attachKeyboard();
        // Whatever the window system said on opening goes first, and is not what this test is about.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (SDL_Event& event : events_)
            SDL_PushEvent(&event);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return true;
    }
    void enterBackground() override { listener_.heard.push_back("background"); }
    void enterForeground() override { listener_.heard.push_back("foreground"); }

    engine::Ptr<engine::TextField> field;

private:
    Listener& listener_;
    std::vector<SDL_Event> events_;
};

SDL_Event mouse(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event window(SDL_WindowEventID what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event typed(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    return event;
}

SDL_Event key(SDL_Keycode code)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    return event;
}

// One host for the program, never closed: closing a GL context unloads the driver, whose own allocations would
// then look lost to the leak checker.
DesktopHost* host()
{
    static DesktopHost* shared = [] {
        Options options;
        options.windowWidth = kWindowWidth;
        options.windowHeight = kWindowHeight;
        std::string error;
        DesktopHost* made = DesktopHost::open(options, error).release();
        EXPECT_NE(made, nullptr) << error;
        return made;
    }();
    return shared;
}

TEST(HostEvents, PressesFocusMinimisingTypingAndEscReachTheGameAsItsOwnEvents)
{
    ASSERT_NE(host(), nullptr);
    const int middle = kWindowWidth / 2;
    Listener listener;
    Probe probe(listener, {
                              mouse(SDL_MOUSEBUTTONDOWN, middle, kBar / 2), // on the top bar: no touch
                              mouse(SDL_MOUSEBUTTONUP, middle, kBar / 2),
                              mouse(SDL_MOUSEBUTTONDOWN, middle, kBar + 160), // a quarter down the picture
                              mouse(SDL_MOUSEBUTTONUP, middle, kBar + 160),
                              mouse(SDL_MOUSEBUTTONDOWN, 0, kWindowHeight - kBar - 1), // the bottom-left corner
                              window(SDL_WINDOWEVENT_FOCUS_LOST),
                              mouse(SDL_MOUSEBUTTONUP, 0, kWindowHeight - kBar - 1), // the cancelled press is over
                              window(SDL_WINDOWEVENT_MINIMIZED),
                              window(SDL_WINDOWEVENT_MINIMIZED),
                              window(SDL_WINDOWEVENT_RESTORED),
                              key(SDLK_ESCAPE),
                              typed("ab"),
                              key(SDLK_BACKSPACE),
                              typed("c"),
                          });
    EXPECT_EQ(host()->run(probe), 0);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"began 285,240", "ended 285,240", "began 0,0", "cancelled",
                                                        "background", "foreground", "back"}));
    ASSERT_NE(probe.field, nullptr);
    EXPECT_EQ(probe.field->getString(), "ac");
    probe.field = nullptr;
    engine::Director::shared().reset();
}

} // namespace
