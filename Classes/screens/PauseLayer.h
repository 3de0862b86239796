#pragma once

#include "core/Ptr.h"
#include "scene/Scene.h"

namespace engine {
class Menu;
class MenuItemSprite;
class RenderTexture;
} // namespace engine

// The pause screen of a battle, pushed in its own scene over a snapshot while the battle stands still. It pauses
// the sounds and offers resume, surrender (behind a confirmation) and three switches for the user defaults
// "isBGM", "isVoice" and "isPreload". A switch shows its "off" picture, as selected, while its default is false.
// Resuming pops the scene and resumes what the switches allow; surrendering pops it and leaves the battle layer's
// surrender flag set, so that the battle ends as a loss when its scene is back.
class PauseLayer : public engine::Layer
{
public:
    // Allocated, initialised over the snapshot and autoreleased; null when init fails.
    static PauseLayer* create(engine::RenderTexture* snapshot);
    using Layer::init;
    bool init(engine::RenderTexture* snapshot);

    void onResume(engine::Object* sender);
    // The surrender button: hides the buttons and opens the confirmation.
    void onBackToMenu(engine::Object* sender);
    void onBGM(engine::Object* sender);
    void onVoice(engine::Object* sender);
    void onPreload(engine::Object* sender);
    // The confirmation's yes: surrenders.
    void onLeft(engine::Object* sender);
    // The confirmation's no: closes it and brings the buttons back.
    void onCancel(engine::Object* sender);

    engine::Menu* getMainMenu() const { return mainMenu.get(); }
    engine::Menu* getSwitchMenu() const { return switchMenu.get(); }
    engine::Menu* getPreloadMenu() const { return preloadMenu.get(); }
    engine::Layer* getConfirmation() const { return confirmation.get(); }
    engine::MenuItemSprite* getMusicSwitch() const { return musicSwitch.get(); }
    engine::MenuItemSprite* getVoiceSwitch() const { return voiceSwitch.get(); }
    engine::MenuItemSprite* getPreloadSwitch() const { return preloadSwitch.get(); }

private:
    // Flips the user default and shows the switch by its new value.
    static void toggle(const char* key, engine::MenuItemSprite* item);
    // True when this screen's scene is the running one and no change is under way: a button acts once.
    bool mayLeave() const;

    engine::Weak<engine::Menu> mainMenu;
    engine::Weak<engine::Menu> switchMenu;
    engine::Weak<engine::Menu> preloadMenu;
    engine::Weak<engine::Layer> confirmation;
    engine::Weak<engine::MenuItemSprite> musicSwitch;
    engine::Weak<engine::MenuItemSprite> voiceSwitch;
    engine::Weak<engine::MenuItemSprite> preloadSwitch;
};
