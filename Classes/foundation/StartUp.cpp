#include "foundation/StartUp.h"

#include "foundation/AppDelegate.h"

#include "audio/AudioEngine.h"
#include "core/NotificationCenter.h"
#include "render/Renderer.h"
#include "scene/Director.h"

#include <memory>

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

bool surfaceReady(int width, int height)
{
    if (engine::Renderer* renderer = engine::Director::shared().getRenderer())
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
