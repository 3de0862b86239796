#include "screens/ScreenBindings.h"

#include "screens/StartMenu.h"

#include "script/ScriptBinding.h"
#include "script/ScriptEngine.h"

namespace {

void bindScreens(lua_State* L)
{
    engine::ScriptClass<StartMenu, engine::Layer>(L, "StartMenu")
        .constructor("create", [] { return StartMenu::create(); })
        .function("setCheats", &StartMenu::setCheats);
}

// The game is linked whole into the program, so this runs before the start-up script does.
const bool kBoundAtLoad = (bindScreenClasses(), true);

} // namespace

void bindScreenClasses()
{
    static const bool bound = (engine::ScriptEngine::addBindings(bindScreens), true);
    (void)bound;
    (void)kBoundAtLoad;
}
