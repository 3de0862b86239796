// Clone mode: the player's fighter and copies of it against copies of one other fighter.
#include "battle/ModeClone.h"

#include "core/Log.h"

void ModeClone::init()
{
    engine::log("Enter Clone mode.");
    gameData_.rewardVariant = true;
    teamSize_ = kTeamSize;
    if (Cheats >= kForcedCheats)
        gameData_.fourASide = true;
}

void ModeClone::onInitHeros()
{
    // Empty after every game-over reset; cleared all the same, so that a hand-off run twice cannot double a team.
    clearHeroArray();
    Group first = Group::Edrevan;
    Group second = Group::Dunvorth;
    getRandomGroups(first, second);
    setPlayerTeamByGroup(first);

    const std::string name = getSelectedOrRandomHero();
    const std::string enemy = getRandomHeroExcept(&name);
    // At the forced level each side has one fighter more.
    const unsigned size = static_cast<unsigned>(teamSize_) + (Cheats >= kForcedCheats ? 1 : 0);
    addHero(name, Role::Player, first);
    addHeros(size - 1, name, Role::Com, first);
    addHeros(size, enemy, Role::Com, second);
}
