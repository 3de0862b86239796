#include "roster/control/MindControl.h"

#include "battle/GameLayer.h"
#include "core/Ptr.h"
#include "foundation/GameGlobals.h"
#include "hud/HudLayer.h"

#include <vector>

namespace {

using enum ABType;
using enum GearType;

// While it holds a capture it drinks once it misses this much HP.
constexpr unsigned kDrinkWhenMissing = 3000;

HudLayer* hud()
{
    GameLayer* battle = getGameLayer();
    return battle ? battle->getHudLayer() : nullptr;
}

// The fighter that the player chose: the one of the player's role.
CharacterBase* ownFighter(const GameLayer& battle)
{
    for (Hero* hero : liveUnits(battle.heroes))
        if (hero->isPlayer())
            return hero;
    return nullptr;
}

// A freed fighter in its own hands again: the player's own fighter is the player's to steer, with its input lock
// clear; a computer fighter whose AI a capture stopped runs it again (one that died gets it at its rebirth).
void ownSteering(CharacterBase& fighter)
{
    if (fighter.isPlayer()) {
        fighter.isAIDriven = false;
        fighter.unschedule(&CharacterBase::setAI);
        if (HudLayer* layer = hud())
            layer->isInputLocked = false;
    } else if (!fighter.isAIDriven && fighter.state != State::Dead) {
        fighter.doAI();
    }
}

// The opening: after the search it holds back while a special-state code is set, then the substitution escape,
// the buys 6, 5, 1 and the two retreat checks. True when the tick ends here.
bool holdsBackOrRetreats(RosterFighter& self)
{
    self.mainTarget = nullptr;
    self.findHeroHalf();
    if (self.specialState != 0)
        return true;
    self.tryUseGear6();
    self.tryBuyGear(Gear06, Gear05, Gear01);
    if (self.needBackToTowerToRestoreHP(true) || self.needBackToDefendTower(true)) {
        self.lastDecision = {Move::Retreat};
        return true;
    }
    return false;
}

// Holding a capture (its no-reaction flag set) it drinks when hurt enough and able to pay; the tick goes on.
void drinkWhileHolding(RosterFighter& self)
{
    const bool hurt = self.getMaxHP() >= self.getHP() + kDrinkWhenMissing;
    if (hurt && self.getCoin() >= kPotionPrice && !self.isHealing && self.isItem1Ready && self.isArmored)
        self.setItem(Item1);
}

// Skill 1 on a creep, else the normal attack: skills 2 and 3 are kept for fighters.
bool laneRows(Tick& t) { return t.when(t.s1() && t.targetIsCreep()).use(Skill1) || t.always().use(NAttack); }

} // namespace

void handSteeringBack()
{
    GameLayer* battle = getGameLayer();
    if (!battle)
        return;
    CharacterBase* own = ownFighter(*battle);
    CharacterBase* steered = battle->getPlayer();
    if (!own || steered == own)
        return;
    if (steered)
        ownSteering(*steered);
    battle->currentPlayer = own;
    battle->controlledFighter.reset();
    if (HudLayer* layer = hud())
        layer->updateSkillButtons();
}

void releaseEveryCapture(CharacterBase* releaser, Release kind)
{
    GameLayer* battle = getGameLayer();
    if (!battle)
        return;
    // Held through the walk: a release may start AIs and change sides, never the list's members.
    std::vector<engine::Ptr<Hero>> captured;
    for (Hero* hero : liveUnits(battle->heroes))
        if (hero->isControlled)
            captured.emplace_back(hero);
    for (const engine::Ptr<Hero>& fighter : captured) {
        if (!fighter->isControlled)
            continue;
        fighter->isControlled = false;
        ownSteering(*fighter);
        // Before the side changes, so that its HP bar is coloured from the player's own fighter.
        handSteeringBack();
        fighter->changeGroup();
        fighter->controller.reset();
    }
    // The capture's pose ends even when another fighter's release or a death freed the captured one first.
    if (kind == Release::Timed && releaser && releaser->state != State::Dead)
        releaser->idle();
}

bool holdsCapture(const CharacterBase& controller)
{
    GameLayer* battle = getGameLayer();
    if (!battle)
        return false;
    for (Hero* hero : liveUnits(battle->heroes))
        if (hero->isControlled && hero->controller.get() == &controller)
            return true;
    return false;
}

void MindController::perform()
{
    Tick t(*this);
    if (holdsBackOrRetreats(*this))
        return;
    drinkWhileHolding(*this);
    if (t.facingFighter() &&
        (t.when(t.u2()).within(96, 16).use(Skill5) ||
         t.when(t.targetSoft() && (t.s2() || t.s3())).within(96, 16).use(t.s2() ? Skill2 : Skill3) ||
         t.retreatIfOutmatched() ||
         (t.close() && (t.always().within(32, 32).approach() || t.when(t.u1() && t.targetSoft()).use(Skill4) ||
                        t.when(t.s1()).use(Skill1) || t.always().use(NAttack)))))
        return;
    t.lane(laneRows);
}

void MindController::resumeAction(float dt)
{
    if (!isArmored)
        return;
    releaseEveryCapture(this, Release::Timed);
    isArmored = false;
    CharacterBase::resumeAction(dt);
}

void MindController::setActionResume()
{
    unschedule(&CharacterBase::resumeAction);
    releaseEveryCapture(this, Release::AtOnce);
    isArmored = false;
}

void Urvo::dead()
{
    CharacterBase::dead();
    if (isPlayer())
        handSteeringBack();
}
