#pragma once

#include "battle/UnitList.h"

#include <functional>
#include <string>

namespace engine {
class Layer;
class RenderTexture;
} // namespace engine

class CharacterBase;
class Hero;

// The screens that a battle opens over itself and the loading screen's sheet unloading. The screens sit above
// the battle and install these when they load; until then each is a logged no-op, so that a battle also runs
// (headless, in tests) without them.
struct BattleScreens
{
    // The pause layer drawn over the snapshot; null opens nothing.
    std::function<engine::Layer*(engine::RenderTexture* snapshot)> makePause;
    // The result layer drawn over the snapshot, told whether the player's side won; null opens nothing.
    std::function<engine::Layer*(engine::RenderTexture* snapshot, bool win)> makeResult;
    // Unloads the sheets and sounds of every distinct fighter of the list.
    std::function<void(const UnitList<Hero>& heroes)> unloadFighters;
    // Loads the sheets and sounds of one fighter by name (a fighter joining a running battle).
    std::function<void(const std::string& name)> loadFighter;
    // Unloads the sheets and sounds of one fighter (one that left a running battle for good).
    std::function<void(CharacterBase* fighter)> unloadFighter;
};

// The one set of hooks; its empty members mean "not installed".
BattleScreens& battleScreens();
