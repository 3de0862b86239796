/*
 * Registers a sprite for touches while it is on the stage and turns a lifted finger into a sound
 * and a member call, both looked up by button type in one table. onTouchBegan alone decides
 * whether a touch belongs to the button; onTouchEnded does not test the position again. The title
 * menu is held weakly, so a button whose menu is gone still sounds.
 */
#include "screens/MenuButton.h"

#include "screens/StartMenu.h"

#include "audio/AudioEngine.h"
#include "input/Touch.h"
#include "input/TouchDispatcher.h"

namespace {

constexpr const char* kSelectSound = "Audio/Menu/select.ogg";
constexpr const char* kConfirmSound = "Audio/Menu/confirm.ogg";

// What each type does: its sound, then its call on the title menu (none for a plain button).
struct TypeAction
{
    MenuButtonType type;
    const char* sound;
    void (StartMenu::*call)();
};

// A type without a row here would do nothing at all when pressed, not even sound, so a new
// MenuButtonType needs its own entry.
constexpr TypeAction kTypeActions[] = {
    {MenuButtonType::Arcade, kSelectSound, &StartMenu::onHardLayerCallBack},
    {MenuButtonType::Training, kConfirmSound, &StartMenu::onTrainingCallBack},
    {MenuButtonType::Exit, kConfirmSound, &StartMenu::onExitCallBack},
    {MenuButtonType::Credits, kConfirmSound, &StartMenu::onCreditsCallBack},
    {MenuButtonType::Plain, kConfirmSound, nullptr},
};

// The button stands on its bottom centre.
constexpr engine::Vec2 kAnchor{0.5f, 0};

} // namespace

MenuButton* MenuButton::create(const std::string& frame) { return engine::create<MenuButton>(frame); }

bool MenuButton::init(const std::string& frame)
{
    if (!Sprite::init())
        return false;
    setSpriteFrame(frame);
    setAnchorPoint(kAnchor);
    return true;
}

engine::Rect MenuButton::getRect() const
{
    const engine::Size size = getContentSize();
    return {0, 0, size.width, size.height};
}

bool MenuButton::containsTouchLocation(engine::Touch* touch) const
{
    // The touch is converted to the button's own space, which is why getRect starts at 0, 0
    // whatever the anchor or position.
    return getRect().contains(touch->locationInNode(this));
}

void MenuButton::onEnter()
{
    Sprite::onEnter();
    engine::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void MenuButton::onExit()
{
    // Undoes the registration of onEnter, so the dispatcher no longer holds a button that has left
    // the stage.
    engine::TouchDispatcher::shared().removeDelegate(this);
    Sprite::onExit();
}

bool MenuButton::onTouchBegan(engine::Touch* touch) { return containsTouchLocation(touch); }

void MenuButton::onTouchEnded(engine::Touch*)
{
    for (const TypeAction& action : kTypeActions) {
        if (action.type != type_)
            continue;
        engine::AudioEngine::shared().playEffect(action.sound);
        // Both can be null: the menu when none was set or it has gone, the call for a plain
        // button.
        if (StartMenu* menu = delegate_.get(); menu && action.call)
            (menu->*action.call)();
        return;
    }
}
