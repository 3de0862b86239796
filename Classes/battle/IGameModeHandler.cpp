// The game-mode framework: the two globals the modes share with the rest of the game, the cheat level's save and
// restore, the game-over reset and the fighter list.
#include "battle/IGameModeHandler.h"

#include "battle/SelectionPicks.h"
#include "foundation/GameGlobals.h"

int Cheats = 0;
bool enableCustomSelect = false;

SelectionAccess& selectionAccess()
{
    static SelectionAccess access;
    return access;
}

void IGameModeHandler::setOldCheats(int level)
{
    // At most one handler holds a saved level. One still saved means a mode was chosen before with no battle or
    // closed selection since, and the level in force may be the one that mode forced: the saved level is the
    // player's own, so it moves to the handler chosen now and is in force again until this mode's init.
    int carried = savedCheats_;
    for (IGameModeHandler* other : s_ModeHandlers) {
        if (!other || other == this || other->savedCheats_ == kNoSavedCheats)
            continue;
        if (carried == kNoSavedCheats)
            carried = other->savedCheats_;
        other->savedCheats_ = kNoSavedCheats;
    }
    // Only the forced level can be a mode's; any other was set since by the script and is the one to keep.
    if (carried != kNoSavedCheats && level == kForcedCheats) {
        savedCheats_ = carried;
        Cheats = carried;
        return;
    }
    savedCheats_ = level;
}

void IGameModeHandler::resetCheats()
{
    if (savedCheats_ == kNoSavedCheats)
        return;
    Cheats = savedCheats_;
    savedCheats_ = kNoSavedCheats;
}

void IGameModeHandler::Internal_GameOver()
{
    onGameOver();
    gameData_ = GameData{};
    clearHeroArray();
    resetCheats();
}

void IGameModeHandler::clearHeroArray()
{
    heroes_.clear();
    namesInPlay_.clear();
}

void IGameModeHandler::setPlayerTeamByGroup(Group group)
{
    gameData_.playerGroup = group;
    // The battle layer takes the player's side from here; a mode that chose the sides itself would otherwise
    // leave the side of its last side-builder run, and a won battle would count as lost.
    playerGroup_ = group;
}

void IGameModeHandler::addHero(const std::string& name, Role role, Group group, unsigned)
{
    HeroData entry;
    entry.name = name;
    entry.role = role;
    entry.group = group;
    heroes_.push_back(std::move(entry));
    namesInPlay_.push_back(name);
}

void IGameModeHandler::addHeros(unsigned count, const std::string& name, Role role, Group group, unsigned unused)
{
    for (unsigned i = 0; i < count; ++i)
        addHero(name, role, group, unused);
}

void IGameModeHandler::addEdrevanHero(const std::string& name, unsigned unused)
{
    addHero(name, Role::Com, Group::Edrevan, unused);
}

void IGameModeHandler::addDunvorthHero(const std::string& name, unsigned unused)
{
    addHero(name, Role::Com, Group::Dunvorth, unused);
}
