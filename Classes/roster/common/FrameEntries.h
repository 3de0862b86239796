#pragma once

#include "battle/ActionRows.h"
#include "fighter/CharacterBase.h"

#include <cstdint>
#include <initializer_list>
#include <span>

// The frame lists of a fighter's unit-data entries by entry number, and the rows that rebuild a prepared action
// from one of them, so that a form's table of actions reads like the unit file:
// {idleFrom(kEntry17), walkFrom(kEntry18), attackFrom(kEntry19)}. Rebuilt idles show 5 frames a second, every
// other action 10; idles and walks loop, the rest play once and return to idle.
namespace entries {

using Frames = engine::Ptr<engine::Array> CharacterBase::*;

inline constexpr Frames kEntry0 = &CharacterBase::idleArray;
inline constexpr Frames kEntry1 = &CharacterBase::walkArray;
inline constexpr Frames kEntry2 = &CharacterBase::hurtArray;
inline constexpr Frames kEntry4 = &CharacterBase::knockDownArray;
inline constexpr Frames kEntry7 = &CharacterBase::nAttackArray;
inline constexpr Frames kEntry8 = &CharacterBase::skill1Array;
inline constexpr Frames kEntry9 = &CharacterBase::skill2Array;
inline constexpr Frames kEntry15 = &CharacterBase::extraArray1;
inline constexpr Frames kEntry16 = &CharacterBase::extraArray2;
inline constexpr Frames kEntry17 = &CharacterBase::spcAttack1Array;
inline constexpr Frames kEntry18 = &CharacterBase::spcAttack2Array;
inline constexpr Frames kEntry19 = &CharacterBase::spcAttack3Array;

inline constexpr std::uint16_t kIdleFps = 5;
inline constexpr std::uint16_t kMoveFps = 10;
inline constexpr std::uint16_t kSlowWalkFps = 5; // the walk of a heavy form or of a flight

inline constexpr ActionBuildRow idleFrom(Frames frames)
{
    return {frames, &CharacterBase::idleAction, kIdleFps, Playback::Forever};
}
inline constexpr ActionBuildRow walkFrom(Frames frames, std::uint16_t fps = kMoveFps)
{
    return {frames, &CharacterBase::walkAction, fps, Playback::Forever};
}
inline constexpr ActionBuildRow attackFrom(Frames frames)
{
    return {frames, &CharacterBase::nAttackAction, kMoveFps, Playback::OnceThenIdle};
}
inline constexpr ActionBuildRow skill1From(Frames frames)
{
    return {frames, &CharacterBase::skill1Action, kMoveFps, Playback::OnceThenIdle};
}
inline constexpr ActionBuildRow skill2From(Frames frames)
{
    return {frames, &CharacterBase::skill2Action, kMoveFps, Playback::OnceThenIdle};
}
inline constexpr ActionBuildRow hurtFrom(Frames frames)
{
    return {frames, &CharacterBase::hurtAction, kMoveFps, Playback::OnceThenIdle};
}
inline constexpr ActionBuildRow knockDownFrom(Frames frames)
{
    return {frames, &CharacterBase::knockDownAction, kMoveFps, Playback::OnceThenIdle};
}

// The fighter's own idle, walk and normal attack (entries 0, 1 and 7), as the loader builds them.
inline constexpr ActionBuildRow kOwnMoves[] = {idleFrom(kEntry0), walkFrom(kEntry1), attackFrom(kEntry7)};
// The usual moves of a form: idle, walk and normal attack from the special attacks' entries 17, 18 and 19.
inline constexpr ActionBuildRow kFormMoves[] = {idleFrom(kEntry17), walkFrom(kEntry18), attackFrom(kEntry19)};

inline constexpr ActionBuildRow kOwnHurt = hurtFrom(kEntry2);
inline constexpr ActionBuildRow kOwnKnockDown = knockDownFrom(kEntry4);

// Builds each row's action from its frame list; the running action goes on.
inline void rebuild(CharacterBase& c, std::span<const ActionBuildRow> rows)
{
    for (const ActionBuildRow& row : rows)
        c.*row.action = c.createAnimation((c.*row.frames).get(), row.fps, row.playback);
}
inline void rebuild(CharacterBase& c, std::initializer_list<ActionBuildRow> rows)
{
    rebuild(c, std::span(rows.begin(), rows.size()));
}
inline void rebuild(CharacterBase& c, const ActionBuildRow& row) { rebuild(c, std::span(&row, 1)); }

// A form's walk: the walk speed and the base walk speed, which the end of a slow or a speed-up gives back.
inline void setFormWalk(CharacterBase& c, int speed)
{
    c.setWalkSpeed(speed);
    c.originalWalkSpeed = speed;
}

} // namespace entries
