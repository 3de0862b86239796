/*
 * Runs one AI tick for each of the pattern fighters. Apart from `Gromdle`, which hands the whole
 * tick to `pattern::run`, a routine builds a fresh `Tick`, lets the opening take the tick if it
 * wants it, then tries its rows against a fighter, then its lane rows. Rows are chained with `||`,
 * so the first one that acts ends the tick and their order is their priority. When no fighter row
 * acts, control falls through to the lane even though a fighter is faced.
 */
#include "roster/pattern/PatternFighters.h"

#include "roster/common/Pattern.h"

namespace {

using enum ABType;
using enum GearType;
using enum Dash;

// Own HP shares that Fiomeld's skills go by.
constexpr float kFiomeldHealBelow = 0.9f;
// Limits skill 3 against fighters only; the tower row in the lane has no HP condition. At 70% HP
// both shares admit their skill and the heal is tried first; at 40% only the heal is left.
constexpr float kFiomeldSkill3Above = 0.5f;

constexpr Opening kOlimbre{.escape = false, .buys = {Gear00, Gear01, Gear02}};
constexpr Opening kOrvendal{.escape = true, .buys = {Gear06, Gear05, Gear07}};
constexpr Opening kOvrel{.escape = false, .buys = {Gear00, Gear01, Gear07}};
constexpr Opening kVenthalor{.escape = true, .buys = {Gear06, Gear08, Gear01}};
// The only opening here that turns `defendBase` off; the others keep the member's default.
constexpr Opening kFiomeld{.escape = false, .buys = {Gear00, Gear04, Gear08}, .defendBase = false};
constexpr Opening kQuendral{.escape = true, .buys = {Gear06, Gear01, Gear07}};

// Skill 2, then skill 3, on a creep while the base needs defending; else the normal attack.
bool defendingCreepRows(Tick& t)
{
    // Both skills need a creep as target and a base to defend, so a tower, or a creep met while
    // not defending, gets the normal attack.
    return t.when(t.s2() && t.targetIsCreep() && t.defending()).use(Skill2) ||
           t.when(t.s3() && t.targetIsCreep() && t.defending()).use(Skill3) || t.always().use(NAttack);
}

} // namespace

void Gromdle::perform() { pattern::run(*this); }

void Olimbre::perform()
{
    Tick t(*this);
    if (t.open(kOlimbre))
        return;
    // `facingFighter()` comes first so that the target questions are asked only with a fighter in
    // front. The retreat stands below every skill row, so an outmatched fighter still spends what
    // it can. The shared row for skills 2 and 3 picks skill 2 when both are ready, and skill 3
    // only when skill 2 is not.
    if (t.facingFighter() &&
        (t.when(t.u2() && t.targetSoft() && t.targetUnarmored() && t.targetSteady()).within(48, 32, Gear).use(Skill5) ||
         t.when(t.u1() && t.targetSoft()).within(48, 32, Gear).use(Skill4) || t.when(t.s1()).use(Skill1) ||
         t.when((t.s2() || t.s3()) && t.targetSoft() && t.skillBuffed())
             .within(48, 32, Gear)
             .use(t.s2() ? Skill2 : Skill3) ||
         t.retreatIfOutmatched() || (t.close() && t.always().within(32, 32).use(NAttack))))
        return;
    t.lane(defendingCreepRows);
}

void Orvendal::perform()
{
    // Lies inside the 128 reach of the rows that use it, which leaves a band to shoot from: at 110
    // points the skill can go off, at 60 the fighter is too near, at 200 too far.
    constexpr float kKeepOff = 96;
    Tick t(*this);
    if (t.open(kOrvendal))
        return;
    if (t.facingFighter() && (t.when(t.u2() && t.targetSoft() && t.targetUnarmored()).within(48, 32).use(Skill5) ||
                              t.when(t.u1() && t.targetSoft()).within(48, 32).use(Skill4) ||
                              t.when(t.s2() && t.targetSoft()).within(128, 16).keepingAway(kKeepOff).use(Skill2) ||
                              t.when(t.s1() && t.targetSoft()).within(128, 16).keepingAway(kKeepOff).use(Skill1) ||
                              t.when(t.s3() && t.targetSoft()).within(48, 32).use(Skill3) || t.retreatIfOutmatched() ||
                              (t.close() && t.always().within(32, 32).use(NAttack))))
        return;
    t.lane(pattern::laneRows);
}

void Ovrel::perform()
{
    Tick t(*this);
    if (t.open(kOvrel))
        return;
    // The gate covers the retreat too: away from the fighter and without the gear ready, the whole
    // block is skipped for the lane. Here the retreat outranks skills 1 to 3, and only the
    // ultimates come before it.
    if (t.facingFighter() && (t.close() || t.speedUpReady()) &&
        (t.when(t.u2() && t.targetSoft() && t.targetUnarmored() && t.targetSteady()).within(48, 32, Gear).use(Skill5) ||
         t.when(t.u1() && t.targetSoft()).within(48, 32, Gear).use(Skill4) || t.retreatIfOutmatched() ||
         t.when(t.s1()).use(Skill1) ||
         t.when(t.s3() && t.targetSoft() && !t.unarmored()).within(48, 32, Gear).use(Skill3) ||
         (t.close() &&
          (t.when(t.s2() && t.targetSoft()).within(32, 32).use(Skill2) || t.always().within(32, 32).use(NAttack)))))
        return;
    t.lane(defendingCreepRows);
}

void Venthalor::perform()
{
    Tick t(*this);
    if (t.open(kVenthalor))
        return;
    // Ultimate 2 asks nothing about the target, unlike the rows below it, which all want it soft.
    if (t.facingFighter() &&
        (t.when(t.u2()).within(128, 16).use(Skill5) || t.when(t.u1() && t.targetSoft()).within(48, 32).use(Skill4) ||
         t.when(t.s2() && t.targetSoft()).within(96, 32).use(Skill2) ||
         t.when(t.s3() && t.targetSoft()).within(96, 32).use(Skill3) ||
         t.when(t.s1() && t.targetSoft()).within(96, 16).use(Skill1) || t.retreatIfOutmatched() ||
         (t.close() && t.always().within(32, 32).use(NAttack))))
        return;
    t.lane(pattern::laneRows);
}

void Fiomeld::perform()
{
    Tick t(*this);
    if (t.open(kFiomeld))
        return;
    // An ultimate that is ready makes up for uneven towers. With neither, the fighter block is
    // skipped whole, its heal and retreat included, and the lane decides.
    const bool takesOnFighters = t.towersEven() || t.u1Ready() || t.u2Ready();
    const bool fresh = t.noStateCode();
    // Skills 2 and 3 and the normal attack name no window of their own, so the approach rows must
    // stay above them: a row that walks ends the tick before they are tried.
    if (t.facingFighter() && takesOnFighters &&
        (t.when(t.u2() && fresh && t.targetSoft() && t.targetUnarmored() && t.targetSteady())
             .within(48, 16, Gear)
             .use(Skill5) ||
         t.when(t.u1() && t.targetSoft() && fresh).within(48, 16, Gear).use(Skill4) || t.retreatIfOutmatched() ||
         t.when(t.hpBelow(kFiomeldHealBelow) && t.s1()).useFacingAsIs(Skill1) ||
         (t.close() &&
          (t.when(!t.s2() || t.targetSoft()).within(64, 32).approach() || t.always().within(32, 32).approach() ||
           t.when(t.s2() && fresh && t.targetSoft()).use(Skill2) ||
           t.when(t.s3() && fresh && t.hpAbove(kFiomeldSkill3Above)).use(Skill3) || t.always().use(NAttack)))))
        return;
    const auto rows = [](Tick& lane) {
        return lane.when(lane.hpBelow(kFiomeldHealBelow) && lane.s1()).use(Skill1) ||
               lane.when(lane.s2() && lane.targetIsCreep()).use(Skill2) ||
               lane.when(lane.s3() && lane.targetIsTower() && lane.noStateCode()).use(Skill3) ||
               lane.always().use(NAttack);
    };
    t.lane(rows, t.towersEven() ? LaneSearch::CreepsThenTowers : LaneSearch::TowersOnly);
}

void Quendral::perform()
{
    Tick t(*this);
    if (t.open(kQuendral))
        return;
    // Ultimate 1 sits below the retreat and the approach, so unlike ultimate 2 it is used only
    // close up and when not retreating.
    if (t.facingFighter() &&
        (t.when(t.u2() && t.targetSoft()).use(Skill5) ||
         t.when(t.s1() && t.targetUnarmored() && t.targetFree()).use(Skill1) ||
         t.when(t.s2() && t.targetSoft()).within(64, 16).use(Skill2) || t.retreatIfOutmatched() ||
         (t.close() && (t.always().within(48, 32).approach() || t.when(t.u1() && t.targetSoft()).use(Skill4) ||
                        t.when(t.s3()).use(Skill3) || t.always().use(NAttack)))))
        return;
    // The conditions match `defendingCreepRows`, but skill 3 is tried before skill 2, so the
    // shared rows cannot stand in for these.
    const auto rows = [](Tick& lane) {
        return lane.when(lane.s3() && lane.targetIsCreep() && lane.defending()).use(Skill3) ||
               lane.when(lane.s2() && lane.targetIsCreep() && lane.defending()).use(Skill2) ||
               lane.always().use(NAttack);
    };
    t.lane(rows);
}
