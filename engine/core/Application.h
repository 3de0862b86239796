#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The game as a host sees it: the host makes the window, the director and the file paths ready, then launches the
// application, and tells it when it goes to the background and comes back. The game derives from this and
// registers a factory for it, so that a host can start whatever game is linked in, or a stand-in when none is.
class Application
{
public:
    virtual ~Application() = default;

    // Starts the game: builds the first scene (or runs the start-up script). False ends the program.
    virtual bool launch() = 0;
    // Empty when the launch left a scene running; otherwise what went wrong, for the host to show before it
    // gives up (a launch hook may report success and still have failed to build its first scene).
    virtual std::string startupError() const { return {}; }
    // The application is hidden (minimised, another app in front): stop the frame loop and the music.
    virtual void enterBackground() {}
    // It is shown again.
    virtual void enterForeground() {}
};

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// The last factory set wins; an empty one clears it.
void setApplicationFactory(ApplicationFactory factory);
bool hasApplicationFactory();
// A new application from the factory, or null when none is registered.
std::unique_ptr<Application> createApplication();

} // namespace engine

// Registers `Type` (default-constructible, derived from engine::Application) as the application, from one source
// file of the game. The host links the game whole, so that this runs before main.
#define ENGINE_REGISTER_APPLICATION(Type)                                                                              \
    namespace {                                                                                                        \
    const bool engineApplicationRegistered_ =                                                                          \
        (::engine::setApplicationFactory(                                                                              \
             []() -> std::unique_ptr<::engine::Application> { return std::make_unique<Type>(); }),                     \
         true);                                                                                                        \
    }
