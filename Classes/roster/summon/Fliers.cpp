/*
 * Decides the AI ticks of the flying summoners and makes their summons. A tick runs the opening,
 * then the fighter step, then the lane, and ends with the first that acts. Whether the fighter is
 * in flight is read once per tick and shapes both later steps: in flight the skills are barred, a
 * close target is only hovered over, and the lane step does nothing but walk.
 */
#include "roster/special/Swap.h"
#include "roster/summon/Summoners.h"

namespace {

using enum ABType;
using enum GearType;
using enum Dash;

constexpr Opening kSorvanet{.escape = false, .buys = {Gear00, Gear01, Gear05}, .defendBase = false};
constexpr Opening kFrel{.escape = true, .buys = {Gear06, Gear05, Gear01}};

// In flight the fighter closes to 8 x 8 and stays over its target, doing nothing else.
bool hover(Tick& t, bool flying) { return t.when(flying).within(8, 8).approach() || flying; }

// Sorvanet's and Dremot's routine.
void summonerRoutine(FlightFighter& self)
{
    Tick t(self);
    if (t.open(kSorvanet))
        return;
    const bool flying = self.flying();
    const bool grounded = !flying;
    // With towersEven false, no skill 3, no u1Ready and no flight, the fighter step is skipped
    // even when an enemy fighter is faced, and the lane search below looks at towers only.
    const bool takesOnFighters = t.towersEven() || t.s3() || t.u1Ready() || flying;
    if (t.facingFighter() && takesOnFighters &&
        (t.when(t.u2() && t.targetSoft() && grounded).within(48, 16, Gear).use(Skill5) ||
         t.when(t.u1() && t.targetSoft() && grounded).use(Skill4) ||
         t.when(t.s3() && t.targetSoft() && grounded).within(64, 16, Gear).use(Skill3) ||
         t.when(t.s2() && grounded).use(Skill2) || swap::retreatOrStrike(t, !t.noStateCode() && grounded) ||
         t.when(t.s1() && grounded).use(Skill1) || (t.close() && (hover(t, flying) || swap::strikeClose(t)))))
        return;
    // A flier on the lane only walks.
    t.lane(
        [flying](Tick& lane) {
            // Returning true at once in flight keeps the later choices, the normal attack among
            // them, from being tried.
            return flying || lane.when(lane.u2() && lane.targetIsTower() && lane.defending()).use(Skill5) ||
                   lane.when(lane.s1() && lane.targetIsTower()).use(Skill1) || lane.when(lane.s2()).use(Skill2) ||
                   lane.always().use(NAttack);
        },
        t.towersEven() ? LaneSearch::CreepsThenTowers : LaneSearch::TowersOnly);
}

} // namespace

void Sorvanet::perform() { summonerRoutine(*this); }

Hero* Sorvanet::createClone(int) { return summon::make<Centipede>(*this, "Centipede"); }

void Dremot::perform() { summonerRoutine(*this); }

Hero* Dremot::createClone(int) { return summon::make<DremotClone>(*this, "DremotClone"); }

void Frel::perform()
{
    Tick t(*this);
    if (t.open(kFrel))
        return;
    const bool flying = this->flying();
    const bool grounded = !flying;
    // Unlike summonerRoutine, nothing but facing a fighter is asked before this step. The order
    // matters, since the first choice that acts ends the chain: skill 2 is tried before skill 4
    // here. In flight, hover answers true for a close target even when no approach is needed, so
    // strikeClose and the lane step are not reached.
    if (t.facingFighter() &&
        (t.when(t.u2() && grounded && t.targetSoft() && t.targetUnarmored() && t.targetSteady())
             .within(48, 16)
             .use(Skill5) ||
         t.when(t.s3() && t.targetSoft() && grounded).within(64, 16).use(Skill3) ||
         t.when(t.s2() && t.targetSoft() && grounded).use(Skill2) ||
         t.when(t.u1() && t.targetSoft() && grounded).use(Skill4) ||
         swap::retreatOrStrike(t, !t.noStateCode() && grounded) || t.when(t.s1() && grounded).use(Skill1) ||
         (t.close() && (hover(t, flying) || swap::strikeClose(t)))))
        return;
    t.lane([flying](Tick& lane) {
        return flying || lane.when(lane.s1() && lane.targetIsCreep()).use(Skill1) ||
               lane.when(lane.s2() && lane.targetSoft() && lane.targetIsCreep() && lane.defending()).use(Skill2) ||
               lane.always().use(NAttack);
    });
}
