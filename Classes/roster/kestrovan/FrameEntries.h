#pragma once

#include "battle/ActionRows.h"
#include "fighter/CharacterBase.h"

#include <span>

// The frame lists of a fighter's unit-data entries by entry number, so that a form's table of actions reads like
// the unit file: {kEntry17, &CharacterBase::idleAction, 5, Playback::Forever}. Shared by the stance fighters.
namespace entries {

using Frames = engine::Ptr<engine::Array> CharacterBase::*;

inline constexpr Frames kEntry0 = &CharacterBase::idleArray;
inline constexpr Frames kEntry1 = &CharacterBase::walkArray;
inline constexpr Frames kEntry2 = &CharacterBase::hurtArray;
inline constexpr Frames kEntry4 = &CharacterBase::knockDownArray;
inline constexpr Frames kEntry7 = &CharacterBase::nAttackArray;
inline constexpr Frames kEntry15 = &CharacterBase::extraArray1;
inline constexpr Frames kEntry16 = &CharacterBase::extraArray2;
inline constexpr Frames kEntry17 = &CharacterBase::spcAttack1Array;
inline constexpr Frames kEntry18 = &CharacterBase::spcAttack2Array;
inline constexpr Frames kEntry19 = &CharacterBase::spcAttack3Array;

// The fighter's own idle, walk and normal attack, as the loader builds them.
inline constexpr ActionBuildRow kOwnActions[] = {
    {kEntry0, &CharacterBase::idleAction, 5, Playback::Forever},
    {kEntry1, &CharacterBase::walkAction, 10, Playback::Forever},
    {kEntry7, &CharacterBase::nAttackAction, 10, Playback::OnceThenIdle},
};

inline constexpr ActionBuildRow kOwnHurt{kEntry2, &CharacterBase::hurtAction, 10, Playback::OnceThenIdle};
inline constexpr ActionBuildRow kOwnKnockDown{kEntry4, &CharacterBase::knockDownAction, 10, Playback::OnceThenIdle};

// Builds each row's action from its frame list; the running action goes on.
inline void rebuild(CharacterBase& c, std::span<const ActionBuildRow> rows)
{
    for (const ActionBuildRow& row : rows)
        c.*row.action = c.createAnimation((c.*row.frames).get(), row.fps, row.playback);
}

inline void rebuild(CharacterBase& c, const ActionBuildRow& row) { rebuild(c, std::span(&row, 1)); }

// A form's walk: the walk speed and the base walk speed, which the end of a slow or a speed-up gives back.
inline void setFormWalk(CharacterBase& c, int speed)
{
    c.setWalkSpeed(speed);
    c.originalWalkSpeed = speed;
}

} // namespace entries
