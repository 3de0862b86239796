#pragma once

#include "roster/common/Tick.h"

#include <cstdint>
#include <initializer_list>

// What the special states of the summoners and the swap fighters share: actions rebuilt from other frame lists of
// the unit data, a value put aside while a state runs, and the rows that a state with its own normal attack adds
// to a routine.
namespace swap {

// Rebuilt idle actions show 5 frames a second, walks and attacks 10 (a flight's walk 5).
inline constexpr std::uint16_t kStandFps = 5;
inline constexpr std::uint16_t kMoveFps = 10;

// One prepared action rebuilt from one frame list of the unit data.
struct ActionSwap
{
    engine::Ptr<engine::Action> CharacterBase::*action;
    engine::Ptr<engine::Array> CharacterBase::*frames;
    std::uint16_t fps;
    Playback playback;
};

// Rebuilds each action of the table from its frame list; the running action is not changed.
void rebuild(CharacterBase& c, std::initializer_list<ActionSwap> swaps);

// The prepared actions by unit-data entry: idle (entry 0) and walk (entry 1) loop, attacks play once and return to
// idle. Entries 17 to 19 are the special frame lists.
inline constexpr ActionSwap idleFrom(engine::Ptr<engine::Array> CharacterBase::*frames)
{
    return {&CharacterBase::idleAction, frames, kStandFps, Playback::Forever};
}
inline constexpr ActionSwap walkFrom(engine::Ptr<engine::Array> CharacterBase::*frames, std::uint16_t fps = kMoveFps)
{
    return {&CharacterBase::walkAction, frames, fps, Playback::Forever};
}
inline constexpr ActionSwap attackFrom(engine::Ptr<engine::Array> CharacterBase::*frames)
{
    return {&CharacterBase::nAttackAction, frames, kMoveFps, Playback::OnceThenIdle};
}
inline constexpr ActionSwap skill1From(engine::Ptr<engine::Array> CharacterBase::*frames)
{
    return {&CharacterBase::skill1Action, frames, kMoveFps, Playback::OnceThenIdle};
}
inline constexpr ActionSwap skill2From(engine::Ptr<engine::Array> CharacterBase::*frames)
{
    return {&CharacterBase::skill2Action, frames, kMoveFps, Playback::OnceThenIdle};
}

// The value a state puts aside in the temporary attack value. It is saved once, so that a state entered again
// while it runs keeps the value from before it; `takeSaved` gives it back once and leaves nothing saved.
bool hasSaved(const CharacterBase& c);
void saveOnce(CharacterBase& c, unsigned value);
// The saved value, or `otherwise` when nothing is saved (an end without a beginning).
unsigned takeSaved(CharacterBase& c, unsigned otherwise);

// Walk speed and base walk speed together.
void setSpeeds(CharacterBase& c, int speed);

// Outside a form the normal attack reaches 16 across; every form here keeps its 48 up and down.
inline constexpr int kPlainReachX = 16;
inline constexpr int kReachY = 48;
// The normal attack's reach: x across, 48 up and down.
void setReach(CharacterBase& c, int x);
// The HP bar raised to y (a form above the others) or back at the fighter's height.
void raiseHpBar(CharacterBase& c, float y);
void lowerHpBar(CharacterBase& c);

// A timed end's fresh start: unless dead, the fighter walks for an instant and goes idle, so that the rebuilt idle
// action runs.
void freshIdle(CharacterBase& c);

// The outmatched retreat of a fighter whose special state strikes from afar: nearer than 160 it steps back; at a
// distance it strikes with the normal attack when `strikes`, else it stands. Gates as the plain retreat.
bool retreatOrStrike(Tick& t, bool strikes);

// The close-range end of such a routine: with a special-state code the normal attack at once, else within
// (32, 32). One of them always acts.
bool strikeClose(Tick& t);

} // namespace swap
