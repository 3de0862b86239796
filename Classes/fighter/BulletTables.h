#pragma once

#include "fighter/Names.h"

#include <cstdint>
#include <span>

// The row types of the projectile tables (CharacterBase_bullets.cpp: kBulletKinds, kTrapFlames).

// How a projectile flies; every flight ends in its dealloc.
enum class BulletFlight : std::uint8_t
{
    Straight, // Bullet::setMove: along x over `seconds`
    Vertical, // Bullet::setMove2: along y over `seconds`
    Eased,    // Bullet::setEaseIn: along x in 1 s, eased in at `rate`
};

// The height a projectile starts at, above the firing character's y.
enum class BulletHeight : std::uint8_t
{
    Fixed,      // + up
    HalfHeight, // + the firer's unit height / 2 (whole points)
    HalfSprite, // + the firer's content height / 2
};

// One row of the projectile table by name; the last row (empty names) is every other name.
struct BulletRow
{
    Names names = {};
    float scale = 1;
    bool anchorBottom = false; // anchored at its bottom centre
    int ahead = 32;            // points in front of the firer, by its facing
    BulletHeight height = BulletHeight::HalfSprite;
    int up = 0;
    BulletFlight flight = BulletFlight::Straight;
    int distance = 192;
    float seconds = 2;           // Straight and Vertical
    float rate = 0;              // Eased
    float attackAfter = 0;       // seconds before it attacks; 0 attacks at once
    bool sideShots = false;      // two more follow after 0.2 s (setBulletGroup)
    bool skillBuffBonus = false; // the firer's skill-buff bonus adds to its attack
    bool marked = false;         // keeps the firer's ground y and joins the firer's summon list
};

// The side shots of a "HugeSRK": offset above and below the main shot, their flight and their depth.
constexpr int kSideShotSpread = 23;
constexpr int kSideShotDistance = 352;
constexpr int kSideShotZ = 300;

// One flame of the "Velkhoma" trap, relative to the layer's centre.
struct FlameRow
{
    float dx = 0;
    float dy = 0;
};

// The two flame layouts: the default one in front of the caster, and the one of "ImmortalKestrovan" around its
// target (anchored at their bottom centre), with their lives in seconds.
struct FlameLayout
{
    Names casters = {}; // empty: every other caster
    bool aroundTarget = false;
    bool anchorBottom = false;
    float lifeSeconds = 2.5f;
    std::span<const FlameRow> flames = {}; // dx in front by the caster's facing, unless around the target
};
