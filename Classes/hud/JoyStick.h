#pragma once

#include "core/Geometry.h"
#include "core/Ptr.h"
#include "input/TouchDelegate.h"
#include "scene/Sprite.h"

namespace engine {
class Touch;
}

class HudLayer;

// The on-screen stick the player walks the fighter with. It claims touches that begin in the lower-left quarter
// of the window, reduces the finger's offset from its centre to one of eight directions, moves its knob that way
// and reports the direction to the HUD; lifting the finger puts the knob back and reports the release. While the
// HUD's input is locked it ignores moves and lifts.
class JoyStick : public engine::Sprite, public engine::TouchDelegate
{
public:
    // After the action buttons (−50).
    static constexpr int kTouchPriority = 0;
    // The fixed centre in window points is (width / 2, height / 2) + kCentreOffset.
    static constexpr float kCentreOffset = 32;
    // The knob follows the finger up to kKnobFreeLength, beyond it stops at kKnobTravel.
    static constexpr float kKnobFreeLength = 27.5f;
    static constexpr float kKnobTravel = 26.5f;
    // Radians to degrees, turned so that an angle below the centre is positive.
    static constexpr float kDegreesBelow = -57.29578f;

    // Allocated, initialised and autoreleased; null when init fails. JoyStick.cpp
    static JoyStick* create();
    // "JoyStickBg.png" and its knob "JoyStick.png" at rest in the middle. JoyStick.cpp
    bool init() override;
    void setDelegate(HudLayer* hud);
    // Registers for touches at kTouchPriority, swallowing what it claims. JoyStick.cpp
    void onEnter() override;
    void onExit() override;

    // Claims a touch in the lower-left quarter; sends nothing yet. JoyStick.cpp
    bool onTouchBegan(engine::Touch* touch) override;
    // Steers, unless the input is locked. JoyStick.cpp
    void onTouchMoved(engine::Touch* touch) override;
    // Knob back and release sent, unless the input is locked. JoyStick.cpp
    void onTouchEnded(engine::Touch* touch) override;
    // As a lift, so that a lost finger leaves no walk held. JoyStick.cpp
    void onTouchCancelled(engine::Touch* touch) override;

    // The direction of the finger by kJoyDirections (HudTables.h), the knob, and the walk request. JoyStick.cpp
    void updateDirectionForTouchLocation(engine::Touch* touch);
    // The knob along the direction by the finger's length, at most kKnobTravel. JoyStick.cpp
    void updateJoyStick(engine::Vec2 towards, float length);

    // The last direction sent: one of the eight unit steps, diagonals not normalised.
    engine::Vec2 direction;
    engine::Weak<engine::Sprite> knob;
    // The knob's rest position inside the stick.
    engine::Vec2 knobCentre;
    engine::Weak<HudLayer> delegate;
};
