/*
 * Turns the director's running scene into a trace line when it differs from the one named last,
 * using the run-time class names of the scene and its children.
 */
#include "desktop/SceneTrace.h"

#include "scene/Director.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace desktop {

namespace {

std::string className(const engine::Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence free as the deleter; when it fails, the
    // mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

} // namespace

std::string SceneTrace::describe(const engine::Scene& scene)
{
    std::string line = "scene " + className(scene) + " (";
    bool first = true;
    for (const engine::Ptr<engine::Node>& child : scene.getChildren()) {
        line += (first ? "" : ", ") + className(*child);
        first = false;
    }
    return line + ")";
}

std::string SceneTrace::next()
{
    const engine::Director& director = engine::Director::shared();
    engine::Scene* running = director.getRunningScene();
    // A scene passed over during a transition or a pending change is not remembered, so a later
    // call can still name it.
    if (running == nullptr || running->isTransition() || director.isSceneChanging() || running == named_.get())
        return {};
    named_ = running;
    return describe(*running);
}

} // namespace desktop
