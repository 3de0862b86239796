#pragma once

#include "battle/UnitList.h"

#include "core/Ptr.h"
#include "scene/Scene.h"

#include <string>
#include <vector>

class BGLayer;
class CharacterBase;
class GameLayer;
class Hero;
class HudLayer;

// The loading screen between the selection and the battle, and the one place a battle scene is put together.
// While it is built it loads every sheet and sound group the coming battle needs; it then shows a fixed picture
// (clouds, walking figures of the player's side, a blinking caption), starts its music after kMusicDelay and
// after kAssemblyDelay builds the battle scene (background, battle layer and HUD) and fades into it. Its three
// static operations load and release one fighter's sheets, through the tables of FighterSheetTables.h.
class LoadLayer : public engine::Layer
{
public:
    static constexpr const char* kMusic = "Audio/Music/loading_music.ogg";
    // Seconds after the screen starts to enter.
    static constexpr float kMusicDelay = 1.0f;
    static constexpr float kAssemblyDelay = 3.0f;
    // The fade into the battle, in seconds.
    static constexpr float kBattleFade = 0.5f;
    // Where things stand in the battle scene.
    static constexpr int kBackgroundZ = 0;
    static constexpr int kBattleZ = 1;
    static constexpr int kHudZ = 2;

    // Null when the base layer fails to initialise.
    static LoadLayer* create();
    // Clouds, and the mode's two flags; the mode's init has run, its fighter list is not built yet.
    bool init() override;

    // The background picture, then preloadIMG. Loads no sound itself.
    void preloadAudio();
    // Loads everything of the mode's fighter list, adds the walking figures and the caption, and schedules the
    // music and the assembly. Call it once the fighter list exists.
    void preloadIMG();
    // One walking figure of that fighter, the i-th of the row from the lower right.
    void setLoadingAnimation(const std::string& name, int index);
    // Timer: the loading music, once, whatever the music setting.
    void playBGM(float dt);
    // Timer: builds the battle scene and fades into it; when the battle cannot be built, leaves it instead.
    void onLoadFinish(float dt);

    GameLayer* getGameLayer() const { return gameLayer_.get(); }
    void setGameLayer(GameLayer* layer);
    BGLayer* getBGLayer() const { return bgLayer_.get(); }
    void setBGLayer(BGLayer* layer);
    HudLayer* getHudLayer() const { return hudLayer_.get(); }
    void setHudLayer(HudLayer* layer);

    // How many walking figures a fighter list of that size allows (the player's own always shows).
    static int walkerLimit(std::size_t entries);

    // Fighter sheets, LoadLayer_sheets.cpp. They keep no state; they act on the shared frame cache and audio.

    // The fighter's own sheets and sound group, then its load-table row.
    static void perloadCharIMG(const std::string& name);
    // Releases a fighter by its current name and role; clones and summons release nothing.
    static void unloadCharIMG(CharacterBase* character);
    // Releases every distinct name of the list once, through the first fighter that bears it.
    static void unloadAllCharsIMG(const UnitList<Hero>& heroes);
    // Installs the battle's hooks to these operations; calling again does nothing more.
    static void installBattleHooks();

private:
    engine::Ptr<GameLayer> gameLayer_;
    engine::Ptr<BGLayer> bgLayer_;
    engine::Ptr<HudLayer> hudLayer_;
    bool loadGuardians_ = true;
    bool showTeamWalkers_ = true;
    // The names whose sheets this screen loaded, in loading order, each once.
    std::vector<std::string> loadedNames_;
};
