/*
 * Registers scene transitions with Lua: the common base TransitionScene, which only answers
 * questions, and TransitionFade, which scripts can create.
 */
#include "scene/Transition.h"
#include "script/Bindings.h"
#include "script/ScriptBinding.h"

namespace engine::bindings {

// A fade is a scene in its own right: Director.replaceScene(TransitionFade.create(1.25, next)).
void bindTransition(lua_State* L)
{
    ScriptClass<TransitionScene, Scene>(L, "TransitionScene")
        .method("getInScene", &TransitionScene::getInScene)
        .method("getDuration", &TransitionScene::getDuration);
    ScriptClass<TransitionFade, TransitionScene>(L, "TransitionFade")
        .constructor("create", [](float seconds, Scene* incoming) { return create<TransitionFade>(seconds, incoming); })
        .constructor("create", [](float seconds, Scene* incoming, Color3B color) {
            // The color comes last and is optional; without it the constructor of TransitionFade
            // decides.
            return create<TransitionFade>(seconds, incoming, color);
        });
}

} // namespace engine::bindings
