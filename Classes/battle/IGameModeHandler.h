#pragma once

#include "battle/GameData.h"
#include "battle/HeroData.h"
#include "fighter/Types.h"

#include <cstdint>
#include <string>
#include <vector>

class CharacterBase;
class SelectLayer;

// The cheat level. The start-up script sets it; three modes force it to kForcedCheats while they are chosen,
// and the handler that forced it puts the saved level back at game over or when the selection closes without a
// battle. Above kMostRewardedCheats chakra gains are halved and the result screen saves neither coins nor records.
extern int Cheats; // IGameModeHandler.cpp
constexpr int kForcedCheats = 7;
constexpr int kMostRewardedCheats = 6;

// Set by the title menu's buttons: chooses the menus' backgrounds, is handed to the script, and lets guardians
// appear and be reborn.
extern bool enableCustomSelect; // IGameModeHandler.cpp

// Fills s_ModeHandlers (foundation/GameGlobals.h) with the eight handlers, in menu order: Clone, Random
// Deathmatch, 1 VS 1, 3 VS 3, 4 VS 4, 2 VS 2, 5 VS 5, HardCore. It runs when the library loads, and the start-up
// calls it too so that the table is linked in; calling it again does nothing. The handlers live for the whole run.
// GameModes.cpp.
void installGameModes();

// A game mode. One handler a mode lives for the whole run; the mode menu selects one by index and everyone else
// reaches it through getGameModeHandler(). It builds both sides' fighter lists before a battle, holds the flags
// the battle layer copies, hears the battle's seven hooks, and saves and restores Cheats around the modes that
// force it. Draws reseed the generator with the time of day in whole seconds just before they draw, so draws
// within one second repeat; the modes' rules rely on that.
class IGameModeHandler
{
public:
    // The most fighters on one side.
    static constexpr std::uint8_t kMostPerSide = 5;
    // Seconds between creep waves.
    static constexpr float kCreepInterval = 15.0f;
    // No cheat level is saved.
    static constexpr int kNoSavedCheats = -1;
    // getRandomHeroExceptAll gives up after this many draws.
    static constexpr int kExceptAllAttempts = 166;
    // A free slot of the selectable list.
    static constexpr const char* kFreeSlot = "None";

    // The hooks, in the order the game calls them.

    // The mode menu chose this mode (after setOldCheats).
    virtual void init() = 0;
    // The player left the selection screen: fill the fighter list.
    virtual void onInitHeros() = 0;
    // The battle started (after creeps and AI).
    virtual void onGameStart() = 0;
    // Game over: from Internal_GameOver and again at the end of the result screen.
    virtual void onGameOver() = 0;
    // The battle layer placed and set up this fighter.
    virtual void onCharacterInit(CharacterBase* character) = 0;
    // First step of any character's death.
    virtual void onCharacterDead(CharacterBase* character) = 0;
    // First step of a fighter's rebirth.
    virtual void onCharacterReborn(CharacterBase* character) = 0;

    // The fighter list: the player first, then the allies, then the enemies, then any extras.
    std::vector<HeroData>& getHerosArray() { return heroes_; }
    GameData* getGameData() { return &gameData_; }
    // The names of the fighter list, in the same order; Random Deathmatch rewrites them.
    std::vector<std::string>& getNamesInPlay() { return namesInPlay_; }
    Group getPlayerGroup() const { return playerGroup_; }
    bool isNoCreeps() const { return noCreeps_; }
    float getCreepInterval() const { return creepInterval_; }
    // The selection screen whose picks onInitHeros reads (through selectionAccess(), battle/SelectionPicks.h);
    // null while none runs. It sets and clears it itself.
    SelectLayer* getSelectLayer() const { return selectLayer_; }
    void setSelectLayer(SelectLayer* layer) { selectLayer_ = layer; }

    // Cheats protocol, IGameModeHandler.cpp.

    // Saves the level to restore. When the level is the forced one and any handler still holds a saved level (a
    // mode chosen again with no battle in between), that level is carried over instead and put back in force
    // for init, so that a level a mode forced is never saved as the one to restore nor kept by a mode that
    // does not force it.
    void setOldCheats(int level);
    // Puts the saved level back once; nothing when none is saved.
    void resetCheats();
    // The game-over reset: onGameOver, flags back to their start, lists cleared, Cheats restored.
    void Internal_GameOver();

    // Fighter list, IGameModeHandler.cpp.

    // Empties the fighter list and the names in play.
    void clearHeroArray();
    void setPlayerTeamByGroup(Group group);
    // Appends an entry at (0, 0), not custom-placed, and its name; the last argument is not used.
    void addHero(const std::string& name, Role role, Group group, unsigned unused = 0);
    void addHeros(unsigned count, const std::string& name, Role role, Group group, unsigned unused = 0);
    // A computer fighter of the left side.
    void addEdrevanHero(const std::string& name, unsigned unused = 0);
    // A computer fighter of the right side.
    void addDunvorthHero(const std::string& name, unsigned unused = 0);

    // Draws, IGameModeHandler_draws.cpp.

    // Reseeds; an even draw puts the first side on the right.
    void getRandomGroups(Group& first, Group& second);
    // Reseeds; any fighter of the full roster.
    std::string getRandomHero();
    // The selection's player choice when there is one, else getRandomHero().
    std::string getSelectedOrRandomHero();
    // A fighter of the full roster other than name; null name: any, without reseeding.
    std::string getRandomHeroExcept(const std::string* name);
    // A fighter of the full roster not in names, reseeding before each of kExceptAllAttempts draws; else the
    // fallback.
    std::string getRandomHeroExceptAll(const std::vector<std::string>& names, const std::string& fallback);
    // The side builder: the player, its allies and the enemies from the selection and the pool; at most
    // kMostPerSide a side. A player drawn from the selectable list is drawn among its other entries than free
    // slots (a list of free slots only falls back to getRandomHero()) and written back to the selection.
    void initHeros(unsigned allies, unsigned enemies);

protected:
    IGameModeHandler() = default;
    // Handlers are never destroyed through this type.
    ~IGameModeHandler() = default;

    // The fighter list for the coming battle.
    std::vector<HeroData> heroes_;
    // No mode sends no creeps; kept for the battle layer to ask.
    bool noCreeps_ = false;
    float creepInterval_ = kCreepInterval;
    // Set by the selection screen just before it asks for the teams, cleared by its destructor.
    SelectLayer* selectLayer_ = nullptr;
    GameData gameData_;
    int savedCheats_ = kNoSavedCheats;
    // One name a fighter list entry, in the same order.
    std::vector<std::string> namesInPlay_;
    // The player's side as the side builder drew it; Random Deathmatch tells a won battle by it.
    Group playerGroup_ = Group::Edrevan;
    std::uint8_t mostPerSide_ = kMostPerSide;
};
