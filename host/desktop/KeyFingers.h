#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ptr.h"

#include <SDL.h>

#include <map>
#include <set>

namespace desktop {

// A mouse is one finger and a battle wants two, so keys stand in for fingers on the battle HUD's controls. Each
// held key is a finger pressed on the on-screen place of its control and sent through the ordinary touch
// dispatch, so the game sees nothing but touches. By key position: W A S D or the arrows hold the joystick in
// eight directions, J the attack, K L ; the skills, U I the ultimates, H the potion, 1 2 3 the gear items, B the
// shop, P pause. Keys act only while the battle is the running scene; a key held when another screen comes up
// is let go. With `trace`, what the HUD makes of the keys is written to standard error: the stick's direction
// read back from it while held ("hud stick (1, 0)"), and whether the attack button took its press ("hud attack
// held").
class KeyFingers
{
public:
    explicit KeyFingers(bool trace = false);
    ~KeyFingers();
    KeyFingers(const KeyFingers&) = delete;
    KeyFingers& operator=(const KeyFingers&) = delete;

    // A key handler for DesktopHost::addKeyHandler: true when the key is one of these controls.
    bool handle(const SDL_KeyboardEvent& event);

private:
    // The control a key stands for.
    enum class Control
    {
        Stick,
        Attack,
        Skill1,
        Skill2,
        Skill3,
        Ultimate1,
        Ultimate2,
        Potion,
        Gear1,
        Gear2,
        Gear3,
        Shop,
        Pause,
    };
    struct KeyRow;
    static const KeyRow* find(SDL_Scancode key);
    static bool battleRunning();
    // The window point of a control's centre, false when it is not on screen.
    static bool placeOf(Control control, engine::Vec2& at);

    void pressButton(SDL_Scancode key, Control control);
    void releaseButton(SDL_Scancode key);
    void steer();
    // Once a frame while the stick is held: the move again, so that walking resumes after an attack.
    void tick(float dt);
    void releaseAll();
    // The trace's lines, after the HUD has had the touch.
    void traceStick();
    void traceButton(Control control);

    // A finger held on a button, and where it went down (a menu item acts on a lift over it).
    struct Finger
    {
        int id;
        engine::Vec2 at;
    };
    // Fingers held for buttons, by key.
    std::map<SDL_Scancode, Finger> buttons_;
    // Direction keys down.
    std::set<SDL_Scancode> stickKeys_;
    bool stickHeld_ = false;
    int nextFinger_;
    // Owns the frame timer.
    engine::Ptr<engine::Object> timerOwner_;
    bool trace_;
    // The stick's direction last traced; none while the stick is not held.
    engine::Vec2 tracedStick_;
};

} // namespace desktop
