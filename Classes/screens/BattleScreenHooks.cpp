#include "screens/BattleScreenHooks.h"

#include "battle/BattleScreens.h"
#include "screens/GameOver.h"
#include "screens/PauseLayer.h"

namespace {

// The game is linked whole into the program, so this runs before any battle.
const bool kInstalledAtLoad = (installBattleScreens(), true);

} // namespace

void installBattleScreens()
{
    (void)kInstalledAtLoad;
    BattleScreens& hooks = battleScreens();
    hooks.makePause = [](engine::RenderTexture* snapshot) -> engine::Layer* { return PauseLayer::create(snapshot); };
    hooks.makeResult = [](engine::RenderTexture* snapshot, bool win) -> engine::Layer* {
        GameOver* screen = GameOver::create(snapshot);
        if (screen != nullptr)
            screen->setWin(win);
        return screen;
    };
}
