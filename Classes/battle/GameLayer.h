#pragma once

#include "battle/GameData.h"
#include "battle/UnitList.h"
#include "core/Clock.h"
#include "core/Geometry.h"
#include "core/Ptr.h"
#include "core/Value.h"
#include "fighter/Types.h"
#include "scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class LayerColor;
class RenderTexture;
class SpriteBatchNode;
class TMXTiledMap;
} // namespace engine

class CharacterBase;
class Flog;
class Hero;
class HudLayer;
class Tower;
struct HeroData;

// The battle layer, the heart of a battle: it holds the tile map and every list of units, places both sides'
// fighters, runs the camera, the battle clock and the music, sends the creep waves, places the towers and brings
// the guardians, passes the player's input from the HUD to the player's fighter, runs the ultimate cut-in, opens
// the pause screen and the shop, and ends and leaves the battle. There is at most one; getGameLayer() reaches it
// from anywhere while it lives. It sits at z 1 of the battle scene, between the background and the HUD.
//
// Members are public: the fighter core, the HUD, the roster and the screens read and set them, as their comments
// say. Links to units are weak and read null once the unit is gone.
//
// What it calls in the screens: LoadLayer::unloadAllCharsIMG when it leaves the battle, PauseLayer::create and
// GameOver::create (with GameOver::setWin) over a snapshot; the screens talk back only through its flags.
class GameLayer : public engine::Layer
{
public:
    // Where things stand in the layer.
    static constexpr int kMapZ = -5000;
    static constexpr int kDimLayerZ = 1000;
    static constexpr int kOugisUserZ = 2000;
    // Alpha of the black layer behind the cut-in user.
    static constexpr int kDimAlpha = 200;

    // The timeline, in seconds from when the battle scene enters (the start of the loading screen's fade).
    static constexpr float kOpeningDelay = 0.5f;
    // After the opening.
    static constexpr float kGameStartDelay = 0.75f;
    static constexpr float kTowerDelay = 3.2f;
    static constexpr float kClockInterval = 1.0f;
    static constexpr float kMusicCheckInterval = 2.0f;
    // The base-zone check of every fighter the layer places.
    static constexpr float kZoneCheckInterval = 1.0f;
    // The step the cut-in hands the camera to jump to its user.
    static constexpr float kCutInCameraStep = 0.01f;

    // Spawning.
    static constexpr engine::Vec2 kLeftCustomSpawn{432, 80};
    static constexpr engine::Vec2 kRightCustomSpawn{2608, 80};
    static constexpr engine::Vec2 kLeftGuardianSpawn{272, 80};
    static constexpr engine::Vec2 kRightGuardianSpawn{2800, 80};
    static constexpr int kGuardianLevel = 6;
    // Spawn objects the plain layout needs in the map's group "object".
    static constexpr int kSpawnObjectsNeeded = 6;
    // EXP a reborn fighter at LV 3 or lower gains, before any tower falls.
    static constexpr int kStartExpBonus = 25;
    // The map's three battle tracks.
    static constexpr int kMusicVariants = 3;

    // Life ------------------------------------------------------------------------------------------------------

    // Allocated, initialised and autoreleased; null when init fails. GameLayer_setup.cpp
    static GameLayer* create();
    // Clears _gLayer only while it still points at this layer, and drops its units' main targets so that units
    // that target each other are freed too. GameLayer_setup.cpp
    ~GameLayer() override;
    // Copies the mode's flags, sets _gLayer, takes touches. GameLayer_setup.cpp
    bool init() override;
    // Leaves the battle when the leaving flag is set; else stops a walking player and ends a surrendered
    // battle. GameLayer_loop.cpp
    void onEnter() override;
    // Clears the leaving flag. GameLayer_loop.cpp
    void onExit() override;

    // Building the battle, GameLayer_setup.cpp ---------------------------------------------------------------

    void setHudLayer(HudLayer* hud);
    // Map, effect batches, every fighter of the mode's list at its spawn point, and the three first timers.
    // False when the battle cannot be built (no map, an unreadable one, too few spawn objects): a message box
    // has named the fault and nothing is placed; the loading screen then calls abandonBattle().
    bool initHeros();
    // Draws a map number and loads the map at kMapZ; false (after a message box) when there is none.
    bool initTileMap();
    // How many maps there are: "Maps/1.tmx", "Maps/2.tmx" ... counted up to the first missing number.
    int getMapCount();
    // The four effect batches, one a sheet.
    void initEffects();
    // Marks the entry custom-placed; its side's fixed point.
    engine::Vec2 getCustomSpawnPoint(HeroData& entry);
    void addHero(const HeroData& entry, int charId);
    // Creates one fighter by name, places it and lists it; the mode hears of it. Returns the fighter.
    CharacterBase* addHero(const std::string& name, Role role, Group group, engine::Vec2 position, int charId);
    // Back to the menus without a battle: the mode's state and Cheats restored, the save untouched, the script's
    // "onGameOver" called.
    void abandonBattle();

    // Running the battle, GameLayer_loop.cpp ------------------------------------------------------------------

    // The camera: follows the cut-in user, else the controlled fighter, else the player; horizontal only.
    void updateViewPoint(float dt);
    // The HUD's banner and the start sound; the game start follows after kGameStartDelay.
    void playGameOpeningAnimation(float dt);
    // Clock, music, creep waves, walk speeds back, AI on; then the mode's hook.
    void onGameStart(float dt);
    // One second of the battle clock.
    void updateGameTime(float dt);
    // Starts the next battle track when none plays.
    void checkBackgroundMusic(float dt);
    // Queues a call for when the HUD exists; never runs it itself.
    void onHUDInitialized(std::function<void()> callback);
    bool isHUDInit() const { return hudInitialised; }
    // The HUD is built: runs every queued call in order, once, and empties the queue.
    void invokeAllCallbacks();
    void setKeyEventHandler() {}
    void removeKeyEventHandler() {}

    // Player input from the HUD, GameLayer_input.cpp -------------------------------------------------------

    // Walks the player's fighter that way, unless a cut-in shows.
    void JoyStickUpdate(engine::Vec2 direction);
    // A walking player's fighter goes idle.
    void JoyStickRelease();
    // NAttack holds the attack, Item1 drinks the potion, any other type attacks with it.
    void attackButtonClick(ABType type);
    void attackButtonRelease();
    void gearButtonClick(GearType gear);

    // HUD forwarders, GameLayer_input.cpp -----------------------------------------------------------------------

    HudLayer* getHudLayer() const;
    bool getSkillFinish() const { return skillFinished; }
    void setSkillFinish(bool finished) { skillFinished = finished; }
    unsigned getTotalKills() const { return totalKills.asUnsigned(); }
    void setTotalKills(unsigned kills) { totalKills = kills; }
    // Seconds of battle.
    unsigned getTotalTime() const { return totalTime.asUnsigned(); }
    void setTotalTime(unsigned seconds) { totalTime = seconds; }
    void setHPLose(float ratio);
    void setCKRLose(bool second);
    void setReport(const std::string& killer, const std::string& victim, unsigned killCount);
    // Amount as decimal text.
    void setCoin(const std::string& amount);
    void setTowerState(int charId);
    void updateHudSkillButtons();
    // The HUD's HP gauge back to full; nothing calls it.
    void resetStatusBar();
    // Drops the level label of the ultimate-1 button (which 1) or the ultimate-2 button (any other).
    void removeOugisMark(int which);
    // Restarts the cool-down of a double-press skill-1 button that is waiting for its second press.
    void clearDoubleClick();

    // Cut-in, GameLayer_cutin.cpp --------------------------------------------------------------------------------

    // Freezes and dims the battle around the user and hands the banner to the HUD; nothing while one shows.
    void setOugis(CharacterBase* user);
    // Thaws the battle; the HUD calls it when its banner ends.
    void removeOugis();

    // Screens and the end, GameLayer_end.cpp --------------------------------------------------------------

    // Pushes the pause screen over a snapshot; nothing while it is open.
    void onPause();
    // Pushes the shop over a snapshot; nothing while it is open or when the mode has no shop.
    void onGear();
    // The running scene's first child and this layer drawn into a window-sized texture; the HUD is left out.
    engine::RenderTexture* snapshot();
    // Once a battle: pops the pause or shop scene, resets the mode, pushes the result screen.
    void onGameOver(bool win);
    // Unschedules everything, drops the units' main targets, unloads the battle's sheets and sounds, shuts the
    // audio down, calls the script's "onGameOver".
    void onLeft();

    // Towers, GameLayer_towers.cpp ----------------------------------------------------------------------------

    // Places every tower of the map's group "meta".
    void initTower(float dt = 0);
    // After a tower falls: stronger creeps for the side ahead, bigger rebirth bonus for the side behind, defence
    // for its computer fighters; a side without towers ends the battle.
    void checkTower();

    // Creeps, GameLayer_creeps.cpp -------------------------------------------------------------------------------

    void initFlogs();
    // One wave: six creeps a side on two lines of three.
    void addFlog(float dt = 0);
    // No creep keeps the unit as its target.
    void clearAllFlogsMainTarget(CharacterBase* unit);

    // Guardians, GameLayer_guardians.cpp -------------------------------------------------------------------------

    // The left side's guardian arrives.
    void initGard();
    // The right side's guardian arrives.
    void initGard2();
    // The centre tower that guardians watch: the one of the side opposite the player.
    std::string getGuardianGroup() const;

    // Accessors ----------------------------------------------------------------------------------------------

    CharacterBase* getPlayer() const { return currentPlayer.get(); }
    int getMapNumber() const { return mapNumber; }
    // The map's width and height in points (tiles × tile size); zero without a map. GameLayer_setup.cpp
    engine::Size getMapSizeInPoints() const;
    Group getPlayerGroup() const { return modeFlags.playerGroup; }
    // The side of the player's fighter as it stands now (mind control may have moved it), else the mode's.
    Group getPlayerSide() const;
    bool isGearAllowed() const { return modeFlags.gearAllowed; }
    bool isRewardVariant() const { return modeFlags.rewardVariant; }
    bool isRandomPlayer() const { return modeFlags.randomPlayer; }
    bool isGameOverPending() const { return gameOverPending; }
    void setGameOverPending(bool pending) { gameOverPending = pending; }
    bool isLeaving() const { return leaving; }
    void setLeaving(bool value) { leaving = value; }
    bool isPaused() const { return paused; }
    void setPaused(bool value) { paused = value; }
    bool isShopOpen() const { return shopOpen; }
    void setShopOpen(bool value) { shopOpen = value; }
    bool isScreenShaking() const { return screenShaking; }
    void setScreenShaking(bool value) { screenShaking = value; }
    bool isAttackReleased() const { return attackReleased; }
    bool areHeroesInitialised() const { return heroesInitialised; }

    // Map -------------------------------------------------------------------------------------------------------

    // A child at kMapZ; its groups "object" (spawn points) and "meta" (towers) and its size bound everything.
    engine::TMXTiledMap* currentMap = nullptr;
    // The map in play, 1 upward: names the map, the background, the tower sheets and data, and the music.
    int mapNumber = 0;

    // The fighters the camera and input follow -------------------------------------------------------------------

    // The fighter the player's input drives; the fighter core points it at a fighter the player controls for a
    // while, Random Deathmatch at a replacement.
    engine::Weak<CharacterBase> currentPlayer;
    // The fighter whose ultimate cut-in shows.
    engine::Weak<CharacterBase> ougisUser;
    // While the player's fighter controls another, that one; the camera follows it. Set by the fighter core.
    engine::Weak<CharacterBase> controlledFighter;

    // Lists of units --------------------------------------------------------------------------------------------

    // Every fighter of the battle (both sides, guardians, clones, puppets, summoned fighters); a fighter stays
    // while it waits for rebirth.
    UnitList<Hero> heroes;
    // Standing towers, in map order.
    UnitList<Tower> towers;
    // Live creeps of each side.
    UnitList<Flog> leftFlogs;
    UnitList<Flog> rightFlogs;

    // Creeps and rebirths, by side -----------------------------------------------------------------------------

    // Unit names of each side's creeps of the next waves; a fallen tower makes the other side's stronger.
    std::string leftFlogKind;
    std::string rightFlogKind;
    // EXP a reborn fighter at LV 3 or lower gains; raised as its side's towers fall.
    int leftExpBonus = kStartExpBonus;
    int rightExpBonus = kStartExpBonus;
    bool leftGuardianSpawned = false;
    bool rightGuardianSpawned = false;

    // Clock and score --------------------------------------------------------------------------------------------

    // Battle clock: seconds 0 to 59 and whole minutes.
    int second = 0;
    unsigned minute = 0;
    // Fighters killed in the battle; set to 0 by the loading screen.
    engine::Value totalKills;
    // Seconds of battle; set to 0 by the loading screen.
    engine::Value totalTime;
    // Which of the map's three tracks comes next; drawn when the layer is made.
    int musicVariant = engine::rand() % kMusicVariants;

    // Effect batches: children of the layer, one a sheet -----------------------------------------------------

    engine::SpriteBatchNode* skillEffectBatch = nullptr;
    engine::SpriteBatchNode* damageEffectBatch = nullptr;
    // Every ground shadow.
    engine::SpriteBatchNode* shadowBatch = nullptr;
    // Word pop-ups.
    engine::SpriteBatchNode* fontEffectBatch = nullptr;

    // Player's input state ---------------------------------------------------------------------------------------

    // The player has let go of the normal-attack button; a held combo ends when it is set.
    bool attackReleased = true;
    // The player's fighter is back in idle since its last attack or hit reaction.
    bool skillFinished = true;
    // An ultimate of the player has shaken the scene; set and cleared by the fighter core.
    bool screenShaking = false;

    // Flags of the battle's life --------------------------------------------------------------------------------

    // The mode's flags, copied by init: shop allowed, reward variant, random player, layouts, extra fighter,
    // the player's side.
    GameData modeFlags;
    // Set by initHeros before the first fighter is placed.
    bool heroesInitialised = false;
    // invokeAllCallbacks has run.
    bool hudInitialised = false;
    // The player surrendered; the next onEnter ends the battle. Set by the pause screen, cleared by the result.
    bool gameOverPending = false;
    // The result screen was closed; the next onEnter leaves the battle.
    bool leaving = false;
    // The pause scene is pushed.
    bool paused = false;
    // The shop scene is pushed; the shop clears it when it closes or goes.
    bool shopOpen = false;
    // onGameOver has run: a battle ends once, whatever ends it how often.
    bool gameOver = false;

    // The HUD and its queue ----------------------------------------------------------------------------------

    engine::Weak<HudLayer> hudLayer;
    // Calls waiting for the HUD, run once by invokeAllCallbacks.
    std::vector<std::function<void()>> hudCallbacks;
    // The black layer behind the cut-in user, while one shows.
    engine::Weak<engine::LayerColor> ougisDimLayer;
};
