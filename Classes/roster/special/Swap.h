#pragma once

#include "roster/common/FrameEntries.h"
#include "roster/common/Tick.h"

// What the special states of the summoners and the swap fighters share beside the common frame entries: a value put
// aside while a state runs, the normal attack's reach of a form, and the rows that a state with its
// own normal attack adds to a routine.
namespace swap {

// The value a state puts aside in the temporary attack value. It is saved once, so that a state entered again
// while it runs keeps the value from before it; `takeSaved` gives it back once and leaves nothing saved.
bool hasSaved(const CharacterBase& c);
void saveOnce(CharacterBase& c, unsigned value);
// The saved value, or `otherwise` when nothing is saved (an end without a beginning).
unsigned takeSaved(CharacterBase& c, unsigned otherwise);

// Outside a form the normal attack reaches 16 across; every form here keeps its 48 up and down.
inline constexpr int kPlainReachX = 16;
inline constexpr int kReachY = 48;
// The normal attack's reach: x across, 48 up and down.
void setReach(CharacterBase& c, int x);

// The outmatched retreat of a fighter whose special state strikes from afar: nearer than 160 it steps back; at a
// distance it strikes with the normal attack when `strikes`, else it stands. Gates as the plain retreat.
bool retreatOrStrike(Tick& t, bool strikes);

// The close-range end of such a routine: with a special-state code the normal attack at once, else within
// (32, 32). One of them always acts.
bool strikeClose(Tick& t);

} // namespace swap
