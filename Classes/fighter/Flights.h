#pragma once

#include "core/Geometry.h"

class CharacterBase;
namespace engine {
class Sequence;
}

// The flights of projectiles and summoned objects: a move to a point (and back), or an eased move, each ending in
// the unit's `dealloc`. The point lies `distance` points ahead of the unit by its facing (a left-facing unit flies
// towards negative x, or down along y).
namespace flights {

enum class Axis : bool
{
    X,
    Y,
};

// How long an eased flight takes, in seconds.
constexpr float kEasedSeconds = 1;

engine::Vec2 ahead(const CharacterBase& unit, int distance, Axis axis);
engine::Sequence* straight(CharacterBase* unit, int distance, float seconds, bool comeBack, Axis axis);
engine::Sequence* eased(CharacterBase* unit, int distance, float rate);

} // namespace flights
