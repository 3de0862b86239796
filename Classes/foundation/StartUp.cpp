#include "foundation/StartUp.h"

#include "foundation/AppDelegate.h"

#include "audio/AudioEngine.h"
#include "core/NotificationCenter.h"
#include "render/Renderer.h"
#include "scene/Director.h"

#include <memory>
#include <string>

namespace startup {

namespace {

std::unique_ptr<engine::Application>& running()
{
    // The audio engine is made first, so that at exit it is still there when the application, going before it,
    // shuts it down.
    [[maybe_unused]] static engine::AudioEngine& audio = engine::AudioEngine::shared();
    static std::unique_ptr<engine::Application> app;
    return app;
}

} // namespace

engine::Application* application() { return running().get(); }

namespace {

// A host that has sized its renderer itself passes this for the surface's width and height.
constexpr int kSizeSetByHost = 0;

// What a host that knows only the engine's application interface starts: its launch is the native-init call
// with the size of the surface the host has made, so that every host goes the same way into the game.
class NativeInitApplication : public engine::Application
{
public:
    bool launch() override
    {
        surfaceReady(kSizeSetByHost, kSizeSetByHost);
        return true;
    }
    std::string startupError() const override
    {
        const engine::Application* game = application();
        return game ? game->startupError() : std::string("the game was not started");
    }
    void enterBackground() override
    {
        if (engine::Application* game = application())
            game->enterBackground();
    }
    void enterForeground() override
    {
        if (engine::Application* game = application())
            game->enterForeground();
    }
};

} // namespace

ENGINE_REGISTER_APPLICATION(NativeInitApplication)

bool surfaceReady(int width, int height)
{
    engine::Renderer* renderer = engine::Director::shared().getRenderer();
    if (renderer && width > 0 && height > 0)
        renderer->setFramebufferSize(width, height);
    if (!running()) {
        running() = std::make_unique<AppDelegate>();
        running()->launch();
        return true;
    }
    // A new surface comes with a new GL context: the host gives the director a renderer made on it, which builds
    // its shaders afresh and uploads every texture again from the pixels the engine keeps.
    engine::NotificationCenter::shared().postNotification(kComeToForeground);
    return false;
}

} // namespace startup
