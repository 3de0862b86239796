// The form fighters' routines. "No special state" (`noForm`) is the fighter's own no-reaction flag clear, which
// every form here sets.

#include "roster/form/FormFighters.h"

#include "roster/form/FormRows.h"

namespace {

using enum ABType;
using enum GearType;
using enum Dash;

// The escape goes together with Gear06: the three openings here that ask for it also buy that gear
// first, and the three without it do not buy Gear06 at all.
constexpr Opening kBalvur{.escape = true, .buys = {Gear06, Gear01, Gear04}};
constexpr Opening kTormid{.escape = true, .buys = {Gear06, Gear02, Gear05}};
constexpr Opening kPramvold{.escape = false, .buys = {Gear00, Gear02, Gear08}};
constexpr Opening kPhendrox{.escape = true, .buys = {Gear06, Gear02, Gear05}};
constexpr Opening kPelthira{.escape = false, .buys = {Gear03, Gear05, Gear02}};
constexpr Opening kBravolin{.escape = false, .buys = {Gear00, Gear05, Gear01}};

// Pramvold's second ultimate finishes a target below this HP.
constexpr unsigned kFinishBelowHP = 10000;

// Skill 1 on a creep and skill 2 on a creep while defending, out of the form; else the normal attack.
bool heavyLaneRows(Tick& t)
{
    // Shared by Pramvold and Bravolin. While a form is on, both skill rows fail and the normal
    // attack is all that remains.
    const bool noForm = t.unarmored();
    return t.when(t.targetIsCreep() && t.s1() && noForm).use(Skill1) ||
           t.when(t.s2() && t.targetSoft() && noForm && t.targetIsCreep() && t.defending()).use(Skill2) ||
           t.always().use(NAttack);
}

} // namespace

// In its form no skill row and no retreat check can apply, so against a fighter Balvur only closes
// in to 32 by 32 and strikes. Out of the form, skills 1 and 3 come before the retreat check, while
// skill 2 and both ultimates wait until the target is close.
void Balvur::perform()
{
    Tick t(*this);
    if (t.open(kBalvur))
        return;
    const bool noForm = t.unarmored();
    if (t.facingFighter() &&
        (t.when(t.s1() && noForm).use(Skill1) ||
         t.when(t.s3() && t.targetSoft() && noForm).within(96, 16).use(Skill3) || (noForm && t.retreatIfOutmatched()) ||
         (t.close() &&
          (t.always().within(32, 32).approach() || t.when(t.u1() && t.targetSoft() && noForm).use(Skill4) ||
           t.when(t.s2() && t.targetSoft() && noForm && t.skillBuffed()).use(Skill2) ||
           t.when(t.u2() && t.targetSoft() && noForm).use(Skill5) || t.always().use(NAttack)))))
        return;
    // The rows read the flag again through the lane's own Tick, so the lambda captures nothing.
    // The second ultimate is kept for towers here, and the first for creeps while defending.
    const auto rows = [](Tick& lane) {
        const bool calm = lane.unarmored();
        return lane.when(lane.s2() && lane.targetIsCreep() && calm).use(Skill2) ||
               lane.when(lane.u1() && lane.targetIsCreep() && lane.defending() && calm).use(Skill4) ||
               lane.when(lane.u2() && lane.targetIsTower() && calm).use(Skill5) || lane.always().use(NAttack);
    };
    // Unless towersEven() holds, the search is for towers only, which leaves the two creep rows
    // above without a target.
    t.lane(rows, t.towersEven() ? LaneSearch::CreepsThenTowers : LaneSearch::TowersOnly);
}

// Four skills, from the second ultimate down to skill 2, are tried before both the retreat check
// and the closeness test, so a soft target can draw them from farther off. Skill 1 waits for the
// approach to 32 by 32.
void Tormid::perform()
{
    Tick t(*this);
    if (t.open(kTormid))
        return;
    const bool noForm = t.unarmored();
    if (t.facingFighter() &&
        (t.when(t.u2() && noForm && t.targetSoft()).use(Skill5) ||
         t.when(t.u1() && t.targetSoft() && noForm).use(Skill4) ||
         t.when(t.s3() && t.targetSoft() && noForm).use(Skill3) ||
         t.when(t.s2() && t.targetSoft() && noForm).use(Skill2) || (noForm && t.retreatIfOutmatched()) ||
         (t.close() &&
          (t.always().within(32, 32).approach() || t.when(t.s1() && noForm).use(Skill1) || t.always().use(NAttack)))))
        return;
    const auto rows = [](Tick& lane) {
        return lane.when(lane.targetIsCreep() && lane.s1() && lane.unarmored()).use(Skill1) ||
               lane.always().use(NAttack);
    };
    t.lane(rows);
}

void Pramvold::perform()
{
    Tick t(*this);
    if (t.open(kPramvold))
        return;
    const bool noForm = t.unarmored();
    if (t.facingFighter()) {
        // Worked out once because two rows depend on it: the step back and the strike must agree
        // on the same condition, or Pramvold could back away without following up.
        const bool finisher = t.u2() && noForm && targetHPBelow(t, kFinishBelowHP) && !targetCanEscape(t);
        // Together the two rows keep the finisher in a band of 32 to 96: at 20 apart it steps
        // aside first, at 50 it strikes, at 150 it closes in. Skill 3 further down also needs the
        // special-state code to be clear, not just the form to be off.
        if (t.when(finisher).stepsAsideInside(32) || t.when(finisher).within(96, 32, Gear).use(Skill5) ||
            t.when(t.u1() && t.targetSoft() && noForm).within(48, 16, Gear).use(Skill4) ||
            t.when(t.s3() && t.targetSoft() && noForm && t.noStateCode()).use(Skill3) || t.retreatIfOutmatched() ||
            (t.close() && (t.always().within(96, 32).approach() ||
                           t.when(t.s1() && t.targetSoft() && noForm).within(32, 32).use(Skill1) ||
                           t.when(t.s2() && t.targetSoft() && noForm).keepingAway(32).use(Skill2) ||
                           t.always().within(32, 32).use(NAttack))))
            return;
    }
    t.lane(heavyLaneRows);
}

void Phendrox::perform()
{
    Tick t(*this);
    if (t.open(kPhendrox))
        return;
    const bool noForm = t.unarmored();
    // In its form it closes in from anywhere in reach.
    const bool closeRange = t.close() || !noForm;
    // The rows before the close block all need the form to be off, the retreat check included, so
    // without this widening a fighter in its form would have no row left beyond close range. The
    // form also strikes from farther away: at 150 apart and level with the target it attacks at
    // once, while out of the form the second approach walks on to 56 by 32.
    if (t.facingFighter() &&
        (t.when(t.u2() && noForm).within(48, 32).use(Skill5) ||
         t.when(t.u1() && t.targetSoft() && t.targetUnarmored() && t.targetSteady() && noForm).use(Skill4) ||
         (noForm && t.retreatIfOutmatched()) ||
         (closeRange && (t.always().within(196, 64).approach() || t.when(noForm).within(56, 32).approach() ||
                         t.when(t.s3() && noForm && t.targetSoft()).use(Skill3) ||
                         t.when(t.s2() && noForm && t.targetSoft()).use(Skill2) ||
                         t.when(t.s1() && noForm && t.targetSoft()).use(Skill1) || t.always().use(NAttack)))))
        return;
    const auto rows = [](Tick& lane) {
        const bool calm = lane.unarmored();
        // Skills 3 and 2 are spent on creeps only while defending; skill 1 needs just a creep and
        // no form.
        const bool defendingFromCreep = lane.targetIsCreep() && lane.defending() && calm;
        return lane.when(lane.s3() && defendingFromCreep).use(Skill3) ||
               lane.when(lane.s2() && defendingFromCreep).use(Skill2) ||
               lane.when(lane.s1() && lane.targetIsCreep() && calm).use(Skill1) || lane.always().use(NAttack);
    };
    t.lane(rows);
}

void Pelthira::perform()
{
    Tick t(*this);
    if (t.open(kPelthira))
        return;
    const bool noForm = t.unarmored();
    // Being hidden matters only to the row that casts skill 3 or 2 from 96 to 128 away, skill 3
    // first. The close row for skill 2 further down does not ask for it.
    const bool hidden = !isVisible;
    // Distance depends on the stance. In it, Pelthira steers to within 8 by 8 of the target; out
    // of it, she closes to 48 by 32 but steps aside inside 32, so at 40 apart she holds her place
    // and goes on to the skills.
    if (t.facingFighter() &&
        (t.when(t.s1() && noForm).use(Skill1) ||
         t.when(t.u2() && t.targetSoft() && t.targetUnarmored() && t.targetSteady() && noForm)
             .within(48, 16)
             .use(Skill5) ||
         t.when(t.targetSoft() && hidden && noForm && (t.s3() || t.s2()) && !targetKnockedDown(t))
             .within(128, 16)
             .keepingAway(96)
             .use(t.s3() ? Skill3 : Skill2) ||
         t.retreatIfOutmatched() ||
         (t.close() && (t.when(!noForm).within(8, 8).approach() || t.always().within(48, 32).approach() ||
                        t.when(noForm).stepsAsideInside(32) || t.when(t.u1() && t.targetSoft() && noForm).use(Skill4) ||
                        t.when(t.s2() && noForm && t.targetSoft()).use(Skill2) || t.laysTrap() || holdsStance(t) ||
                        t.always().use(NAttack)))))
        return;
    // The lane: in its stance it first steers right over its target, then comes the usual window.
    mainTarget = nullptr;
    // Search, march and window are separate calls here because the stance's approach has to run
    // between them. With no target found the tick ends in the march, so what follows can count on
    // having one.
    if (!t.searchLane()) {
        t.marchOn();
        return;
    }
    // A tick that still has to walk ends here, so in the stance no trap, skill or attack of the
    // lane comes before the target is within 8 by 8.
    if (t.when(!noForm).within(8, 8).approach())
        return;
    t.inLaneWindow([](Tick& lane) {
        const bool calm = lane.unarmored();
        const bool defendingFromCreep = lane.targetIsCreep() && lane.defending() && calm;
        return lane.laysTrap() || lane.when(lane.u1() && defendingFromCreep).use(Skill4) ||
               lane.when(lane.s2() && defendingFromCreep).use(Skill2) || holdsStance(lane) ||
               lane.always().use(NAttack);
    });
}

// The two approaches give the form a longer strike: at 60 apart and level, Bravolin attacks at
// once in the form but walks on to 32 by 32 out of it. Unlike in Balvur, Tormid and Phendrox, the
// retreat check is not tied to the form, so it can also end a tick while the form is on.
void Bravolin::perform()
{
    Tick t(*this);
    if (t.open(kBravolin))
        return;
    const bool noForm = t.unarmored();
    if (t.facingFighter() &&
        (t.when(t.u2() && noForm && t.targetSoft() && t.targetUnarmored() && t.targetSteady())
             .within(48, 16, Gear)
             .use(Skill5) ||
         t.when(t.u1() && t.targetSoft() && noForm).within(48, 16, Gear).use(Skill4) ||
         t.when(t.s3() && t.targetSoft() && noForm && t.noStateCode()).use(Skill3) || t.retreatIfOutmatched() ||
         (t.close() && (t.always().within(96, 32).approach() || t.when(noForm).within(32, 32).approach() ||
                        t.when(t.s2() && t.targetSoft() && noForm).use(Skill2) ||
                        t.when(t.s1() && t.targetSoft() && noForm).use(Skill1) || t.always().use(NAttack)))))
        return;
    t.lane(heavyLaneRows);
}
