#pragma once

#include "scene/Director.h"
#include "scene/Scene.h"

// What the runner's steps wait for: how long each screen may take, and the screen now showing.
namespace soak {

// How long each screen may take to come, in seconds of game time: a fade and the building of the screen.
constexpr double kScreenSeconds = 10;
// How long the loading screen may take to build the battle.
constexpr double kLoadingSeconds = 30;
// How long the result screen is given before the runner leaves it, and then to get back to the menus.
constexpr double kResultSeconds = 60;

// The layer of type T in the running scene once no change is under way, else null.
template<class T> T* runningLayer()
{
    const engine::Director& director = engine::Director::shared();
    engine::Scene* scene = director.getRunningScene();
    if (!scene || director.isSceneChanging() || scene->isTransition())
        return nullptr;
    for (const auto& child : scene->getChildren())
        if (T* found = dynamic_cast<T*>(child.get()))
            return found;
    return nullptr;
}

} // namespace soak
