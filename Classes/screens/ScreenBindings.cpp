#include "screens/ScreenBindings.h"

#include "screens/BattleScreenHooks.h"
#include "screens/LoadLayer.h"
#include "screens/SelectLayer.h"
#include "screens/StartMenu.h"

#include "battle/BGLayer.h"
#include "battle/GameLayer.h"
#include "battle/Rosters.h"
#include "hud/HudLayer.h"

#include "core/Array.h"
#include "core/String.h"
#include "core/Value.h"

#include "script/ScriptBinding.h"
#include "script/ScriptEngine.h"

namespace {

// A pick from the script: a name, or nil to clear it.
template<void (SelectLayer::*Set)(const char*)> auto pick()
{
    return [](SelectLayer& layer, const engine::Value& name) {
        const std::string text = name.isNull() ? std::string() : name.asString();
        (layer.*Set)(name.isNull() ? nullptr : text.c_str());
    };
}

void bindBattleScreens(lua_State* L)
{
    // The battle's layers, so that the loading screen can hand them to the script; they offer no calls of
    // their own.
    engine::ScriptClass<GameLayer, engine::Layer>(L, "GameLayer");
    engine::ScriptClass<BGLayer, engine::Layer>(L, "BGLayer");
    engine::ScriptClass<HudLayer, engine::Layer>(L, "HudLayer");

    engine::ScriptClass<LoadLayer, engine::Layer>(L, "LoadLayer")
        .constructor("create", [] { return LoadLayer::create(); })
        .method("init", &LoadLayer::init)
        .method("getGameLayer", &LoadLayer::getGameLayer)
        .method("setGameLayer", &LoadLayer::setGameLayer)
        .method("getBGLayer", &LoadLayer::getBGLayer)
        .method("setBGLayer", &LoadLayer::setBGLayer)
        .method("getHudLayer", &LoadLayer::getHudLayer)
        .method("setHudLayer", &LoadLayer::setHudLayer)
        .method("preloadAudio", &LoadLayer::preloadAudio)
        .method("preloadIMG", &LoadLayer::preloadIMG)
        .method("playBGM", [](LoadLayer& layer) { layer.playBGM(0); })
        .method("onLoadFinish", [](LoadLayer& layer) { layer.onLoadFinish(0); });

    engine::ScriptClass<SelectLayer, engine::Layer>(L, "SelectLayer")
        .constructor("create", [] { return SelectLayer::create(); })
        .method("setSelectHero", pick<&SelectLayer::setSelectHero>())
        .method("setCom1Select", pick<&SelectLayer::setCom1Select>())
        .method("setCom2Select", pick<&SelectLayer::setCom2Select>())
        .method("setCom3Select", pick<&SelectLayer::setCom3Select>())
        .method("setCom4Select", pick<&SelectLayer::setCom4Select>())
        .method("setSelectList",
                [](SelectLayer& layer, const std::vector<std::string>& names) {
                    engine::Array* list = engine::create<engine::Array>();
                    for (const std::string& name : names)
                        list->add(engine::create<engine::String>(name));
                    layer.setSelectList(list);
                })
        .method("onGameStart", &SelectLayer::onGameStart)
        // Every fighter a player may choose, in roster order.
        .function("getFighterNames", [] { return std::vector<std::string>(kFullRoster.begin(), kFullRoster.end()); });
}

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
    static const bool bound =
        (engine::ScriptEngine::addBindings(bindScreens), engine::ScriptEngine::addBindings(bindBattleScreens), true);
    LoadLayer::installBattleHooks();
    SelectLayer::installSelectionHooks();
    installBattleScreens();
    (void)bound;
    (void)kBoundAtLoad;
}
