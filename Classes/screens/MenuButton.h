#pragma once

#include "core/Ptr.h"
#include "input/TouchDelegate.h"
#include "scene/Sprite.h"

#include <string>

class StartMenu;

// What a title-menu button does when a finger lifts from it.
enum class MenuButtonType : int
{
    Arcade = 0,   // asks the hard-core question, then opens the mode menu
    Training = 1, // opens the mode menu in the plain style
    Exit = 2,     // asks the host whether to quit
    Credits = 3,  // opens the credits page
    Plain = 4,    // only sounds
};

// One of the large buttons of the title menu: a picture from the menu sheet, standing on its bottom centre, that
// claims a touch landing on it and, when that finger lifts (wherever it lifts), plays its sound and tells the
// title menu what was chosen. It takes touches from the moment it is on the stage until it leaves it.
class MenuButton : public engine::Sprite, public engine::TouchDelegate
{
public:
    // Below the menus of the title screen's dialogs, above the title menu's own touch layer.
    static constexpr int kTouchPriority = 10;

    // `frame` is a frame name of a loaded sheet; a missing one gives an empty, untouchable button.
    static MenuButton* create(const std::string& frame);
    using Sprite::init;
    bool init(const std::string& frame);

    void setBtnType(MenuButtonType type) { type_ = type; }
    MenuButtonType getBtnType() const { return type_; }
    // The title menu to report to; the button does not keep it alive.
    void setDelegate(StartMenu* delegate) { delegate_ = delegate; }

    // The button's own box, in its own points.
    engine::Rect getRect() const;
    bool containsTouchLocation(engine::Touch* touch) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    MenuButtonType type_ = MenuButtonType::Plain;
    engine::Weak<StartMenu> delegate_;
};
