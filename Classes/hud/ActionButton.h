#pragma once

#include "action/Action.h"
#include "core/Ptr.h"
#include "core/Value.h"
#include "fighter/Types.h"
#include "input/TouchDelegate.h"
#include "scene/ClippingNode.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"
#include "text/BitmapFontLabel.h"

#include <string>

namespace engine {
class Touch;
}

class HudLayer;

// The HUD's button for every action of the player: the normal attack, the potion, the three gear items, the three
// gear slots, the three skills and the two ultimates. By its ABType it decides whether a press may act (cool-down,
// lock, the fighter's skill-finished flag, coins, chakra), shows its cool-down as a radial sweep with a seconds
// label, and passes the request through its delegate, the HUD, to the battle layer. An ultimate button shows a
// level cover until its level is reached, then a chakra fill with a blinking ready sign. The fighter core, the
// battle layer, the game modes and the roster also lock, unlock, re-time and press buttons in code.
//
// Covers, signs and labels are children of the HUD, not of the button; the links to them are weak.
class ActionButton : public engine::Sprite, public engine::TouchDelegate
{
public:
    // Buttons see a touch before the joystick (0) and the avatar menu (10).
    static constexpr int kTouchPriority = -50;
    // The cool-down label's tick, in seconds and in milliseconds.
    static constexpr float kTickSeconds = 1.0f;
    static constexpr unsigned kTickMs = 1000;
    // Blink periods of the ready sign and the chakra step.
    static constexpr float kReadyBlinkSeconds = 0.5f;
    static constexpr float kStepBlinkSeconds = 0.2f;
    // Where the HUD puts the covers, labels and chakra display.
    static constexpr int kCoverZ = 500;
    static constexpr int kLabelZ = 200;
    static constexpr int kClipperZ = -50;
    static constexpr int kRingZ = -25;
    // The sweep's first step covers all but a sliver.
    static constexpr float kSweepStart = 99.999f;

    // Life, ActionButton.cpp ---------------------------------------------------------------------------------

    // Allocated, initialised with the frame and autoreleased; null when init fails.
    static ActionButton* create(const std::string& frame);
    using Sprite::init;
    // The frame, anchor (0, 0).
    bool init(const std::string& frame);
    // Registers for touches at kTouchPriority, swallowing what it claims.
    void onEnter() override;
    void onExit() override;

    // Touches, ActionButton.cpp ---------------------------------------------------------------------------------

    // (0, 0, width, height) in the button's own space.
    engine::Rect getRect() const;
    bool containsTouchLocation(engine::Touch* touch) const;
    // Claims a touch inside the button while the input is not locked, and presses.
    bool onTouchBegan(engine::Touch* touch) override;
    // The normal attack is released.
    void onTouchEnded(engine::Touch* touch) override;
    // As a lift, so that a lost finger leaves no attack held.
    void onTouchCancelled(engine::Touch* touch) override;

    // Pressing, ActionButton_press.cpp -------------------------------------------------------------------------

    // A press: when allowed, the cool-down display and, unless the input is locked, the request.
    void click();
    // Whether a press may act, by kind; pays the potion's coins or the ultimate's chakra when it allows.
    bool isCanClick();

    // Cool-down, ActionButton_cooldown.cpp ---------------------------------------------------------------------

    // Starts the sweep and the seconds label; the argument has no effect. Not on the normal attack or ultimates.
    void beganAnimation(bool unused = false);
    // Builds the sweep for the current cool-down (ending with clearClick on a double-press button).
    void createFreezeAnimation();
    // Replaces the stored sweep; null drops it.
    void setFreezeAction(engine::Action* action);
    // The once-a-second tick; stands still while a cut-in shows.
    void updateCDLabel(float dt);
    // The press count, the sweep and, unless a cut-in shows, the running cool-down back to nothing.
    void reset();
    void clearClick() { pressCount = 0; }

    // Covers and marks, ActionButton_marks.cpp ------------------------------------------------------------------

    // The sweep cover from the frame; a gear slot also gets the shop sign when the battle allows the shop.
    void setMarkSprite(const std::string& frame);
    // The level cover and the "LV2" or "LV4" label of an ultimate button.
    void setOugisMark();
    // The gear's icon on the button; the shop sign goes.
    void setGearType(GearType gear);
    // Covers the whole button; it refuses presses until unLock.
    void setLock();
    // Uncovers it; an ultimate with the chakra shows its ready sign again.
    void unLock();

    // Chakra display of the ultimates, ActionButton_chakra.cpp --------------------------------------------

    // Builds the clipped fill, the blinking step, the ring and the ready sign.
    void setProgressMark();
    // Follows the player's chakra: kChakraSteps (HudTables.h).
    void updateProgressMark();

    // Accessors -----------------------------------------------------------------------------------------------

    void setDelegate(HudLayer* hud);
    void setABType(ABType type) { abType = type; }
    ABType getABType() const { return abType; }
    GearType getGearType() const { return gearType; }
    // Milliseconds.
    void setCD(unsigned ms) { cd = ms; }
    unsigned getCD() const { return cd.asUnsigned(); }
    void setTimeCount(unsigned ms) { timeCount = ms; }
    unsigned getTimeCount() const { return timeCount.asUnsigned(); }
    void setDoubleSkill(bool value) { doubleSkill = value; }
    bool getDoubleSkill() const { return doubleSkill; }
    // No cool-down is running.
    bool isFree() const { return getTimeCount() == 0; }

    // State ---------------------------------------------------------------------------------------------------

    // Presses of a double-press skill in its current use; the fighter code raises it, clearClick clears it.
    int pressCount = 0;
    // The sweep over the button: the cool-down and the lock.
    engine::Weak<engine::ProgressTimer> markSprite;
    // "skill_freeze.png" over an ultimate until its level.
    engine::Weak<engine::Sprite> ougisCover;
    // The chakra display of an ultimate.
    engine::Weak<engine::Sprite> fillSprite;
    engine::Weak<engine::Sprite> stepSprite;
    engine::Weak<engine::Sprite> ringSprite;
    engine::Weak<engine::Sprite> readySprite;
    // Coins a use costs, as decimal text; empty but on the potion.
    std::string cost;
    // Clips the fill and the step to the round stencil.
    engine::Weak<engine::ClippingNode> clipper;
    bool isLocked = false;
    // The cool-down changed since the sweep was built: the next start rebuilds it.
    bool isCDChanged = false;
    // "gearsign.png" on an empty gear slot when the shop is allowed.
    engine::Weak<engine::Sprite> gearSign;
    // Seconds left of the running cool-down.
    engine::Weak<engine::BitmapFontLabel> cdLabel;
    // "LV2" or "LV4" until the ultimate's level; the battle layer removes it.
    engine::Weak<engine::BitmapFontLabel> lvLabel;
    ABType abType = ABType::NAttack;
    // The gear shown or used by gear slots and gear items.
    GearType gearType = GearType::None;
    // Cool-down in milliseconds.
    engine::Value cd = 0u;
    // A second press is allowed.
    bool doubleSkill = false;
    // Milliseconds of cool-down left; 0 when free.
    engine::Value timeCount = 0u;
    // The sweep, built once and run again at every start.
    engine::Ptr<engine::Action> freezeAction;
    engine::Weak<HudLayer> delegate;
};
