/*
 * Builds the pause screen over a snapshot of the battle, silences the audio and offers resume,
 * surrender and three stored switches. The switches only write settings and redraw themselves;
 * onResume reads the music and voice settings when it restarts the sound. Surrender goes through a
 * confirmation dialog, whose yes marks the battle as over and whose no brings the menus back. Both
 * ways out first ask mayLeave, then pop the scene and unpause the battle.
 */
#include "screens/PauseLayer.h"

#include "battle/GameLayer.h"
#include "foundation/GameGlobals.h"
#include "screens/ScreenChange.h"

#include "audio/AudioEngine.h"
#include "core/UserDefaults.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "scene/Director.h"
#include "scene/RenderTexture.h"

#include <array>

namespace {

// Over the cover over the battle (screens::addBattleCover).
constexpr int kMainMenuZ = 3;
constexpr int kSwitchZ = 4;
constexpr int kConfirmationZ = 500;
// These two order the pictures inside the dialog, so they do not compete with the layer's own 3, 4
// and 500.
constexpr int kConfirmBackZ = 1;
constexpr int kConfirmFrontZ = 2;

// Offsets from the window's centre.
constexpr float kMainMenuUp = 30;
constexpr float kMainMenuSpacing = 26;
constexpr float kTipsDown = 23;
constexpr float kSwitchMenuBelowMain = 80;
constexpr float kPreloadMenuDown = 84;
constexpr float kSwitchSpacing = 25;
constexpr float kAnswersDown = 30;
constexpr float kAnswersSpacing = 24;
constexpr float kConfirmTitleUp = 38;
constexpr float kConfirmTextUp = 8;

// The choices are stored under these keys; renaming one would lose what the player has already
// set.
constexpr const char* kMusicKey = "isBGM";
constexpr const char* kVoiceKey = "isVoice";
constexpr const char* kPreloadKey = "isPreload";

engine::Sprite* frame(const char* name) { return engine::Sprite::createWithSpriteFrameName(name); }

engine::MenuItemSprite* button(const char* normal, const char* selected, engine::MenuItem::Callback callback)
{
    // A null selected name gives the item no second picture, as for resume and back to menu,
    // instead of being looked up as a frame.
    return engine::create<engine::MenuItemSprite>(frame(normal), selected != nullptr ? frame(selected) : nullptr,
                                                  std::move(callback));
}

bool isOn(const char* key) { return engine::UserDefaults::shared().getBoolForKey(key); }

// A switch shows selected while its default is off.
void show(engine::MenuItemSprite* item, bool on)
{
    // The handlers pass whatever their stored link still yields, which may be null.
    if (item == nullptr)
        return;
    if (on)
        item->unselected();
    else
        item->selected();
}

} // namespace

PauseLayer* PauseLayer::create(engine::RenderTexture* snapshot) { return engine::create<PauseLayer>(snapshot); }

bool PauseLayer::init(engine::RenderTexture* snapshot)
{
    if (!Layer::init())
        return false;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // Sound is halted before any widget is built; onResume restarts only what the settings allow.
    audio.stopAllEffects();
    audio.pauseAllEffects();
    audio.pauseBackgroundMusic();
    const engine::Size win = engine::Director::shared().getWinSize();
    const engine::Vec2 centre{win.width / 2, win.height / 2};

    screens::addBattleCover(*this, snapshot, "pause_title.png");

    engine::Menu* buttons =
        engine::Menu::create({button("resume.png", nullptr, engine::menuCallback(this, &PauseLayer::onResume)),
                              button("btm.png", nullptr, engine::menuCallback(this, &PauseLayer::onBackToMenu))});
    buttons->alignItemsVerticallyWithPadding(kMainMenuSpacing);
    buttons->setPosition(centre.x, centre.y + kMainMenuUp);
    addChild(buttons, kMainMenuZ);
    mainMenu = buttons;

    engine::Sprite* tips = frame("surrender_tips.png");
    tips->setPosition(centre.x, centre.y - kTipsDown);
    addChild(tips, kSwitchZ);

    // The normal picture means on and the selected one off: a stored true shows bgm_on.png, a
    // stored false bgm_off.png.
    engine::MenuItemSprite* music = button("bgm_on.png", "bgm_off.png", engine::menuCallback(this, &PauseLayer::onBGM));
    engine::MenuItemSprite* voice =
        button("voice_on.png", "voice_off.png", engine::menuCallback(this, &PauseLayer::onVoice));
    engine::Menu* switches = engine::Menu::create({music, voice});
    switches->alignItemsHorizontallyWithPadding(kSwitchSpacing);
    // Placed relative to the main buttons, while the tips and the preload switch are measured from
    // the centre. In a window 320 high the buttons stand at 190, the tips at 137, these switches
    // at 110 and the preload switch at 76.
    switches->setPosition(buttons->getPositionX(), buttons->getPositionY() - kSwitchMenuBelowMain);
    addChild(switches, kSwitchZ);
    switchMenu = switches;

    engine::MenuItemSprite* preload =
        button("preload_on.png", "preload_off.png", engine::menuCallback(this, &PauseLayer::onPreload));
    engine::Menu* preloads = engine::Menu::create({preload});
    preloads->alignItemsHorizontallyWithPadding(kSwitchSpacing);
    preloads->setPosition(buttons->getPositionX(), centre.y - kPreloadMenuDown);
    addChild(preloads, kSwitchZ);
    preloadMenu = preloads;

    // Kept so that each handler can redraw its own item after a toggle.
    musicSwitch = music;
    voiceSwitch = voice;
    preloadSwitch = preload;
    // The items start out showing their normal picture, so the stored settings have to be applied
    // once here.
    show(music, isOn(kMusicKey));
    show(voice, isOn(kVoiceKey));
    show(preload, isOn(kPreloadKey));
    return true;
}

bool PauseLayer::mayLeave() const
{
    const engine::Director& director = engine::Director::shared();
    const engine::Scene* running = director.getRunningScene();
    // True only while this layer belongs to the running scene and no scene change is under way. A
    // second tap on resume or yes during the change then does nothing, where another popScene
    // could take away the battle scene as well.
    return running != nullptr && running->isAncestorOf(this) && !director.isSceneChanging();
}

void PauseLayer::onResume(engine::Object* /*sender*/)
{
    if (!mayLeave())
        return;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // Read now and not when the screen opened, so a switch flipped during the pause takes effect
    // here. With the setting off the music simply stays paused.
    if (isOn(kMusicKey))
        audio.resumeBackgroundMusic();
    if (isOn(kVoiceKey))
        audio.resumeAllEffects();
    engine::Director::shared().popScene();
    // The battle may be absent, so the pop does not depend on it.
    if (GameLayer* battle = getGameLayer())
        battle->setPaused(false);
}

void PauseLayer::onBackToMenu(engine::Object* /*sender*/)
{
    // One confirmation at a time.
    if (confirmation)
        return;
    // The main buttons and switches give way to the dialog; onCancel shows them again.
    if (mainMenu)
        mainMenu->setVisible(false);
    if (switchMenu)
        switchMenu->setVisible(false);
    engine::AudioEngine::shared().playEffect("Audio/Menu/select.ogg");

    const engine::Size win = engine::Director::shared().getWinSize();
    const engine::Vec2 centre{win.width / 2, win.height / 2};
    engine::Layer* dialog = engine::create<engine::Layer>();
    engine::Sprite* back = frame("confirm_bg.png");
    back->setPosition(centre);
    dialog->addChild(back, kConfirmBackZ);
    engine::Menu* answers =
        engine::Menu::create({button("yes_btn1.png", "yes_btn2.png", engine::menuCallback(this, &PauseLayer::onLeft)),
                              button("no_btn1.png", "no_btn2.png", engine::menuCallback(this, &PauseLayer::onCancel))});
    answers->alignItemsHorizontallyWithPadding(kAnswersSpacing);
    // With the centre at 160 the title stands at 198, the text at 168 and the answers at 130.
    answers->setPosition(centre.x, centre.y - kAnswersDown);
    dialog->addChild(answers, kConfirmFrontZ);
    engine::Sprite* title = frame("confirm_title.png");
    title->setPosition(centre.x, centre.y + kConfirmTitleUp);
    dialog->addChild(title, kConfirmFrontZ);
    engine::Sprite* text = frame("surrender_text.png");
    text->setPosition(centre.x, centre.y + kConfirmTextUp);
    dialog->addChild(text, kConfirmFrontZ);
    addChild(dialog, kConfirmationZ);
    // Remembering the dialog is what makes the test at the top refuse a second one.
    confirmation = dialog;
}

void PauseLayer::onLeft(engine::Object* /*sender*/)
{
    if (!mayLeave())
        return;
    engine::AudioEngine::shared().playEffect("Audio/Menu/confirm.ogg");
    GameLayer* battle = getGameLayer();
    // Marked before the battle is unpaused below, so it already carries the flag when it runs
    // again.
    if (battle != nullptr)
        battle->setGameOverPending(true);
    engine::Director::shared().popScene();
    if (battle != nullptr)
        battle->setPaused(false);
}

void PauseLayer::onCancel(engine::Object* /*sender*/)
{
    if (mainMenu)
        mainMenu->setVisible(true);
    if (switchMenu)
        switchMenu->setVisible(true);
    engine::AudioEngine::shared().playEffect("Audio/Menu/cancel.ogg");
    // The dialog is a child of this layer, so clearing the link alone would leave it on the
    // screen.
    if (engine::Layer* dialog = confirmation.get())
        dialog->removeFromParent();
    // Cleared so that onBackToMenu can open a new dialog next time.
    confirmation = nullptr;
}

void PauseLayer::toggle(const char* key, engine::MenuItemSprite* item)
{
    // With true stored, on becomes false, false is written and the item turns to its selected, off
    // picture. No audio call is made here, so the change is not heard until the battle resumes.
    const bool on = !isOn(key);
    engine::UserDefaults::shared().setBoolForKey(key, on);
    show(item, on);
}

void PauseLayer::onBGM(engine::Object* /*sender*/) { toggle(kMusicKey, musicSwitch.get()); }
void PauseLayer::onVoice(engine::Object* /*sender*/) { toggle(kVoiceKey, voiceSwitch.get()); }
// Stored and redrawn like the others, but onResume does not read this key.
void PauseLayer::onPreload(engine::Object* /*sender*/) { toggle(kPreloadKey, preloadSwitch.get()); }
