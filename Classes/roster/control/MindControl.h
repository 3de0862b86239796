#pragma once

#include "roster/common/Tick.h"

#include <cstdint>

// The fighters whose technique takes an enemy's mind. The capture itself is the fighter core's (a hit of the
// projectile "Ardevolt"): the captured fighter changes sides, and when the controller is the player's fighter
// the player steers the captured one while the camera follows it. These classes end every control and give
// everything back: each fighter returns to its own side, a computer fighter to its own AI, and the player to its
// own fighter with the input lock clear. Urvo and Stelvorn share one routine. Sources: MindControl.cpp.

// How a release ends the releaser's own part.
enum class Release : std::uint8_t
{
    Timed,  // the scheduled end 15 s after a capture: the releaser leaves its capture pose
    AtOnce, // a frame event or the releaser's death: no new idle
};

// Frees every controlled fighter of the battle, in list order, whoever controls it; then, when the player is
// steering a fighter that is not its own, hands the steering back. The releaser may be null.
void releaseEveryCapture(CharacterBase* releaser, Release kind);
// Whether a fighter of the battle is held by this controller.
bool holdsCapture(const CharacterBase& controller);
// The player steers its own fighter again, and the fighter it steered runs its own AI. Nothing when it already
// steers its own, or when it has none.
void handSteeringBack();

class MindController : public RosterFighter
{
public:
    // The routine both share: it holds back while a special state runs, and drinks while it holds a capture.
    void perform() override;
    // 15 s after a capture made in the second ultimate: every capture ends. Nothing at all without the
    // no-reaction flag that such a capture sets.
    void resumeAction(float dt) override;
    // The frame event and the death: the pending end is dropped and every capture ends at once. The special-state
    // code stays.
    void setActionResume() override;
};

class Urvo : public MindController
{
public:
    // The core's death (which ends every capture), then the player who was steering another fighter steers the
    // Urvo again.
    void dead() override;
};

// "Stelvorn", "BlackPlomvar" and "VortselKestrovan".
class Stelvorn : public MindController
{};
