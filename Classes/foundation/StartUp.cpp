#include "foundation/StartUp.h"

#include "foundation/AppDelegate.h"

#include "core/NotificationCenter.h"
#include "render/Renderer.h"
#include "scene/Director.h"

#include <memory>

namespace startup {

namespace {

std::unique_ptr<engine::Application>& running()
{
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
