/*
 * Turns a drag that begins in the lower-left quarter of the window into one of eight walk
 * directions for the HUD. onEnter and onExit register and unregister the stick for touches. A move
 * that is not locked goes from the finger's angle to a row of the direction table, then to the
 * knob, then to the HUD; the lift ends the walk. Knob and HUD are held weakly and tested before
 * use.
 */
#include "hud/JoyStick.h"

#include "hud/HudLayer.h"
#include "hud/HudTables.h"
#include "input/Touch.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"
#include "scene/SpriteFrameCache.h"

#include <array>
#include <cmath>

namespace {

// The eight directions by the finger's angle in degrees, positive below the centre; the first match wins.
constexpr std::array kJoyDirections{
    JoyDirectionRow{-22.5f, true, 22.5f, true, {1, 0}},       JoyDirectionRow{22.5f, false, 67.5f, false, {1, -1}},
    JoyDirectionRow{67.5f, true, 112.5f, true, {0, -1}},      JoyDirectionRow{112.5f, false, 157.5f, false, {-1, -1}},
    JoyDirectionRow{157.5f, true, INFINITY, true, {-1, 0}},   JoyDirectionRow{-INFINITY, true, -157.5f, true, {-1, 0}},
    JoyDirectionRow{-67.5f, false, -22.5f, false, {1, 1}},    JoyDirectionRow{-112.5f, true, -67.5f, true, {0, 1}},
    JoyDirectionRow{-157.5f, false, -112.5f, false, {-1, 1}},
};

// Straight directions include their bounds and diagonals leave them out, so an angle of exactly
// 22.5 is held by one row, {1, 0}. Left has two rows because the angle jumps from 180 to -180
// there.
bool holds(const JoyDirectionRow& row, float angle)
{
    const bool aboveLow = row.lowInclusive ? angle >= row.low : angle > row.low;
    const bool belowHigh = row.highInclusive ? angle <= row.high : angle < row.high;
    return aboveLow && belowHigh;
}

} // namespace

JoyStick* JoyStick::create() { return engine::create<JoyStick>(); }

bool JoyStick::init()
{
    // The frame is set apart: the sprite's init with a frame comes back here through the virtual init.
    if (!Sprite::init())
        return false;
    setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName("JoyStickBg.png"));
    setAnchorPoint({0, 0});
    engine::Sprite* top = engine::Sprite::createWithSpriteFrameName("JoyStick.png");
    if (top == nullptr)
        return false;
    top->setAnchorPoint({0, 0});
    const engine::Size stick = getContentSize();
    const engine::Size size = top->getContentSize();
    // The knob is placed by its bottom-left corner, so half its size is taken off to centre it: a
    // stick 100 wide and a knob 40 wide give x = 30.
    knobCentre = {stick.width / 2 - size.width / 2, stick.height / 2 - size.height / 2};
    top->setPosition(knobCentre);
    addChild(top);
    knob = top;
    return true;
}

void JoyStick::setDelegate(HudLayer* hud) { delegate = hud; }

void JoyStick::onEnter()
{
    Sprite::onEnter();
    engine::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void JoyStick::onExit()
{
    // A finger held when a screen is pushed over the battle never lifts here: the knob comes back at once.
    if (engine::Sprite* top = knob.get())
        top->setPosition(knobCentre);
    engine::TouchDispatcher::shared().removeDelegate(this);
    Sprite::onExit();
}

bool JoyStick::onTouchBegan(engine::Touch* touch)
{
    const engine::Size win = engine::Director::shared().getWinSize();
    const engine::Vec2 at = touch->getLocation();
    // The lock is not tested here: a touch that begins while input is locked is still claimed, and
    // steers from its first move after the unlock.
    return at.x <= win.width / 2 && at.y <= win.height / 2;
}

void JoyStick::onTouchMoved(engine::Touch* touch)
{
    HudLayer* hud = delegate.get();
    if (hud != nullptr && hud->isInputLocked)
        return;
    updateDirectionForTouchLocation(touch);
}

void JoyStick::onTouchEnded(engine::Touch* /*touch*/)
{
    HudLayer* hud = delegate.get();
    if (hud != nullptr && hud->isInputLocked)
        return;
    if (engine::Sprite* top = knob.get())
        top->setPosition(knobCentre);
    if (hud != nullptr)
        hud->JoyStickRelease();
}

void JoyStick::onTouchCancelled(engine::Touch* touch) { onTouchEnded(touch); }

void JoyStick::updateDirectionForTouchLocation(engine::Touch* touch)
{
    const engine::Size stick = getContentSize();
    // Worked out from the stick's size and the offset alone, not from its position, so moving the
    // stick on screen needs a matching change of kCentreOffset.
    const engine::Vec2 centre{stick.width / 2 + kCentreOffset, stick.height / 2 + kCentreOffset};
    const engine::Vec2 at = touch->getLocation();
    const float dx = at.x - centre.x;
    const float dy = at.y - centre.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A finger 20 right of and 20 below the centre gives -45 degrees from atan2, turned to 45,
    // which picks {1, -1}. Exactly on the centre the angle is 0 and picks {1, 0}.
    const float angle = std::atan2(dy, dx) * kDegreesBelow;
    for (const JoyDirectionRow& row : kJoyDirections)
        if (holds(row, angle)) {
            direction = row.direction;
            break;
        }
    updateJoyStick(direction, length);
    if (HudLayer* hud = delegate.get())
        hud->JoyStickUpdate(direction);
}

void JoyStick::updateJoyStick(engine::Vec2 towards, float length)
{
    // The reach applies to each axis, as diagonals are not normalised: a finger at length 40
    // towards {1, -1} shifts the knob by (26.5, -26.5).
    const float reach = length < kKnobFreeLength ? length : kKnobTravel;
    if (engine::Sprite* top = knob.get())
        top->setPosition(knobCentre + towards * reach);
}
