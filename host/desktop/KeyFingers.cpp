/*
 * Lets the keyboard play the battle by sending made-up touches to the TouchDispatcher at the
 * places of the on-screen controls. handle() looks the key up and then takes one of two paths:
 * direction keys gather in a set that steer() sums into a single stick finger, while the other
 * keys each press and release a finger of their own. Touches begin only while battleRunning()
 * holds. While the stick is held, a timer calls tick(), which lets go of everything once the
 * battle is no longer on screen.
 */
#include "desktop/KeyFingers.h"

#include "battle/GameLayer.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "hud/JoyStick.h"

#include "core/Scheduler.h"
#include "input/Menu.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <array>
#include <cstdio>

namespace desktop {

namespace {

using engine::Vec2;

// Finger ids far above the mouse's and the touch screen's.
constexpr int kFirstFinger = 1'000'000;
// How far from the stick's centre a direction key holds the finger (inside the knob's free reach).
constexpr float kStickReach = 20;
constexpr const char* kTimerKey = "keyFingers";

} // namespace

// One binding from a physical key to a control. Several keys may share a control, as W and Up do.
struct KeyFingers::KeyRow
{
    SDL_Scancode key;
    Control control;
    Vec2 direction; // for the stick keys
};

// Matches scancodes, which name a key's position, so the bindings stay in place on other keyboard
// layouts. The row returned lives in a static table and stays valid; null means the key is not
// bound.
const KeyFingers::KeyRow* KeyFingers::find(SDL_Scancode key)
{
    static const std::array<KeyRow, 20> kKeys{{
        {SDL_SCANCODE_W, Control::Stick, {0, 1}},  {SDL_SCANCODE_UP, Control::Stick, {0, 1}},
        {SDL_SCANCODE_S, Control::Stick, {0, -1}}, {SDL_SCANCODE_DOWN, Control::Stick, {0, -1}},
        {SDL_SCANCODE_A, Control::Stick, {-1, 0}}, {SDL_SCANCODE_LEFT, Control::Stick, {-1, 0}},
        {SDL_SCANCODE_D, Control::Stick, {1, 0}},  {SDL_SCANCODE_RIGHT, Control::Stick, {1, 0}},
        {SDL_SCANCODE_J, Control::Attack, {}},     {SDL_SCANCODE_K, Control::Skill1, {}},
        {SDL_SCANCODE_L, Control::Skill2, {}},     {SDL_SCANCODE_SEMICOLON, Control::Skill3, {}},
        {SDL_SCANCODE_U, Control::Ultimate1, {}},  {SDL_SCANCODE_I, Control::Ultimate2, {}},
        {SDL_SCANCODE_H, Control::Potion, {}},     {SDL_SCANCODE_1, Control::Gear1, {}},
        {SDL_SCANCODE_2, Control::Gear2, {}},      {SDL_SCANCODE_3, Control::Gear3, {}},
        {SDL_SCANCODE_B, Control::Shop, {}},       {SDL_SCANCODE_P, Control::Pause, {}},
    }};
    for (const KeyRow& row : kKeys)
        if (row.key == key)
            return &row;
    return nullptr;
}

KeyFingers::KeyFingers(bool trace)
    : nextFinger_(kFirstFinger), timerOwner_(engine::create<engine::Node>()), trace_(trace)
{}

// The scheduled callback captures this, so it has to be gone before the object is.
KeyFingers::~KeyFingers() { engine::Scheduler::shared().unschedule(timerOwner_.get(), kTimerKey); }

// True only when the battle and its HUD exist, the battle sits under the running scene and no
// scene change is under way. A battle that exists but is covered by another scene therefore gets
// no new touches.
bool KeyFingers::battleRunning()
{
    GameLayer* battle = getGameLayer();
    engine::Scene* running = engine::Director::shared().getRunningScene();
    return battle != nullptr && battle->getHudLayer() != nullptr && running != nullptr &&
           running->isAncestorOf(battle) && !engine::Director::shared().isSceneChanging();
}

namespace {

Vec2 centreOf(const engine::Node* node)
{
    // Half the content size is the middle in the node's own space: an 80 by 60 node gives (40,
    // 30), which is then converted to world space.
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

} // namespace

// Writes the touch point into at and returns true, or returns false and leaves at alone when the
// HUD or the control is missing.
bool KeyFingers::placeOf(Control control, Vec2& at)
{
    GameLayer* battle = getGameLayer();
    HudLayer* hud = battle != nullptr ? battle->getHudLayer() : nullptr;
    if (hud == nullptr)
        return false;
    const engine::Node* node = nullptr;
    switch (control) {
    case Control::Stick:
        // The stick's point comes straight from its content size and centre offset, without going
        // through centreOf().
        if (JoyStick* stick = hud->joyStick.get()) {
            const engine::Size size = stick->getContentSize();
            at = {size.width / 2 + JoyStick::kCentreOffset, size.height / 2 + JoyStick::kCentreOffset};
            return true;
        }
        return false;
    case Control::Attack:
        node = hud->nAttackButton.get();
        break;
    case Control::Skill1:
        node = hud->skill1Button.get();
        break;
    case Control::Skill2:
        node = hud->skill2Button.get();
        break;
    case Control::Skill3:
        node = hud->skill3Button.get();
        break;
    // The HUD numbers its buttons differently from here on: the ultimates are skills 4 and 5, the
    // potion is item 1, and gear 1 to 3 are items 2 to 4.
    case Control::Ultimate1:
        node = hud->skill4Button.get();
        break;
    case Control::Ultimate2:
        node = hud->skill5Button.get();
        break;
    case Control::Potion:
        node = hud->item1Button.get();
        break;
    case Control::Gear1:
        node = hud->getItem2Button();
        break;
    case Control::Gear2:
        node = hud->getItem3Button();
        break;
    case Control::Gear3:
        node = hud->getItem4Button();
        break;
    case Control::Shop:
        node = hud->gearButton.get();
        break;
    case Control::Pause:
        // The first child stands for the button, so an empty menu has to be ruled out before
        // front().
        if (engine::Menu* menu = hud->pauseMenu.get(); menu != nullptr && !menu->getChildren().empty())
            node = menu->getChildren().front().get();
        break;
    }
    if (node == nullptr)
        return false;
    at = centreOf(node);
    return true;
}

// Returning true keeps the key from the host's own handling. Unbound keys, and bound ones outside
// the battle, return false.
bool KeyFingers::handle(const SDL_KeyboardEvent& event)
{
    const KeyRow* row = find(event.keysym.scancode);
    if (row == nullptr)
        return false;
    const bool down = event.type == SDL_KEYDOWN;
    // Outside the battle a key only lets go of what it held, and the key is left to the host.
    const bool inBattle = battleRunning();
    if (row->control == Control::Stick) {
        if (down && inBattle)
            stickKeys_.insert(row->key);
        else if (!down)
            stickKeys_.erase(row->key);
        // Runs on releases too, so the finger turns or lifts as soon as the set of held keys
        // changes.
        steer();
        return inBattle;
    }
    // A release is handled even outside the battle, while auto-repeat presses are dropped so that
    // holding a key stays one touch.
    if (!down)
        releaseButton(row->key);
    else if (!event.repeat)
        pressButton(row->key, row->control);
    return inBattle;
}

void KeyFingers::pressButton(SDL_Scancode key, Control control)
{
    Vec2 at;
    if (buttons_.contains(key) || !battleRunning() || !placeOf(control, at))
        return;
    // Each press gets a fresh id counting up from 1,000,000. The stick keeps 999,999 for itself,
    // so the two never clash.
    const int finger = nextFinger_++;
    // The place is kept so that the touch ends where it began, even if the button has moved since.
    buttons_[key] = {finger, at};
    engine::TouchDispatcher::shared().touchBegan(finger, at);
    traceButton(control);
}

void KeyFingers::releaseButton(SDL_Scancode key)
{
    // Let go even when another screen has come up meanwhile, so that nothing stays held under it.
    const auto held = buttons_.find(key);
    if (held == buttons_.end())
        return;
    // Copied first, because erasing the entry invalidates the iterator.
    const Finger finger = held->second;
    buttons_.erase(held);
    // In the battle the touch ends normally; elsewhere it is cancelled, so that it does not count
    // as a finished tap.
    if (battleRunning())
        engine::TouchDispatcher::shared().touchEnded(finger.id, finger.at);
    else
        engine::TouchDispatcher::shared().touchCancelled(finger.id);
}

// Recomputes the stick finger from the held keys and begins, moves or lifts it to match. It can be
// called repeatedly with nothing changed, which tick() relies on.
void KeyFingers::steer()
{
    Vec2 direction;
    for (SDL_Scancode key : stickKeys_)
        if (const KeyRow* row = find(key))
            direction += row->direction;
    // Opposite keys cancel out: the finger lifts.
    const bool wanted = !stickKeys_.empty() && (direction.x != 0 || direction.y != 0) && battleRunning();
    Vec2 centre;
    if (!wanted || !placeOf(Control::Stick, centre)) {
        if (stickHeld_) {
            stickHeld_ = false;
            // Forgotten so that the next push is traced even in the same direction.
            tracedStick_ = {};
            if (battleRunning())
                engine::TouchDispatcher::shared().touchEnded(kFirstFinger - 1, centre);
            else
                engine::TouchDispatcher::shared().touchCancelled(kFirstFinger - 1);
        }
        return;
    }
    if (!stickHeld_) {
        stickHeld_ = true;
        // The finger lands on the centre first and is moved off it below, as a real drag would be.
        engine::TouchDispatcher::shared().touchBegan(kFirstFinger - 1, centre);
        engine::Object* owner = timerOwner_.get();
        engine::Scheduler::shared().schedule(
            owner, kTimerKey, [this](float dt) { tick(dt); }, 0, engine::Node::kRepeatForever, 0, false);
    }
    // W and D together sum to (1, 1), which holds the finger 20 right of and 20 above the centre.
    engine::TouchDispatcher::shared().touchMoved(kFirstFinger - 1, centre + direction * kStickReach);
    traceStick();
}

// Catches the battle going away while no key event arrives. Otherwise it steers again, following
// the stick if it moves, or removes its own timer once the stick has been let go.
void KeyFingers::tick(float /*dt*/)
{
    if (!battleRunning()) {
        releaseAll();
        return;
    }
    if (stickHeld_)
        steer();
    else
        engine::Scheduler::shared().unschedule(timerOwner_.get(), kTimerKey);
}

// Cancels every made-up touch rather than ending it. stickKeys_ is left as it is, since those keys
// may still be down, and their key-up events take them out.
void KeyFingers::releaseAll()
{
    for (const auto& [key, finger] : buttons_)
        engine::TouchDispatcher::shared().touchCancelled(finger.id);
    buttons_.clear();
    if (stickHeld_) {
        stickHeld_ = false;
        tracedStick_ = {};
        engine::TouchDispatcher::shared().touchCancelled(kFirstFinger - 1);
    }
}

void KeyFingers::traceStick()
{
    GameLayer* battle = getGameLayer();
    HudLayer* hud = battle != nullptr ? battle->getHudLayer() : nullptr;
    JoyStick* stick = hud != nullptr ? hud->joyStick.get() : nullptr;
    // The timer calls this over and over through steer(), so only a change of direction is
    // printed.
    if (!trace_ || stick == nullptr || stick->direction == tracedStick_)
        return;
    tracedStick_ = stick->direction;
    std::fprintf(stderr, "tazmel: hud stick (%g, %g)\n", static_cast<double>(tracedStick_.x),
                 static_cast<double>(tracedStick_.y));
    std::fflush(stderr);
}

// Called right after touchBegan, so the line tells whether the battle took this press. Only the
// attack button is traced.
void KeyFingers::traceButton(Control control)
{
    GameLayer* battle = getGameLayer();
    if (!trace_ || control != Control::Attack || battle == nullptr)
        return;
    std::fprintf(stderr, "tazmel: hud attack %s\n", battle->isAttackReleased() ? "not taken" : "held");
    std::fflush(stderr);
}

} // namespace desktop
