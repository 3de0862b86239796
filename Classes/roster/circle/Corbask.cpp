/*
 * Plays a fighter whose ritual ties him to a circle on the ground. changeAction opens the ritual
 * by raising flags and swapping in the form's moves; resumeAction ends it and takes his summons
 * off the field. In between, perform picks the tick's move: it reads isArmored as the sign of the
 * ritual and looks through monsterArray for the circle before it looks for enemies. Both hit
 * methods read the same list through isOnCircle, hand a blow to turnBack and return false when it
 * was turned back, true when it stands.
 */
#include "roster/circle/Corbask.h"

#include "battle/GameLayer.h"
#include "battle/UnitList.h"
#include "core/NotificationCenter.h"
#include "foundation/GameGlobals.h"
#include "roster/common/FrameEntries.h"
#include "roster/common/SkillLocks.h"
#include "roster/companion/FormActions.h"

#include <algorithm>
#include <cmath>

namespace {

using enum ABType;
using enum GearType;

constexpr const char* kCircle = "CircleMark";
// He walks to the circle until he is this close to its ground point.
constexpr float kOnMarkX = 8;
constexpr float kOnMarkY = 8;
// In the ritual he strikes while an enemy fighter is below this HP.
constexpr unsigned kFinishBelowHP = 2000;
constexpr float kStrikeX = 48;
constexpr float kStrikeY = 32;
constexpr float kSkill2X = 56;

// Takes the member out of the battle at once.
void removeFromBattle(CharacterBase& member)
{
    if (GameLayer* layer = getGameLayer())
        removeUnit(layer->heroes, &member);
    engine::NotificationCenter::shared().removeAllObservers(&member);
    member.state = State::Dead;
    // Comes last because the parent may give up its reference here; the writes above need the
    // member still to exist.
    member.removeFromParent();
}

bool alive(const CharacterBase* c) { return c && c->state != State::Dead; }

} // namespace

void Corbask::changeAction()
{
    isArmored = true;
    formMarker = true;
    isFormActive = true;
    entries::rebuild(*this, entries::kFormMoves);
    lockOugisButtons();
}

void Corbask::resumeAction(float dt)
{
    isArmored = false;
    formMarker = false;
    isFormActive = false;
    unlockOugisButtons();
    // Has to run before freshIdle below, so that the idle he falls into is built from his own
    // frames and not the form's.
    entries::rebuild(*this, entries::kOwnMoves);
    // Kept alive until the list is emptied: a removal may free the member.
    std::vector<engine::Ptr<CharacterBase>> members;
    for (const auto& entry : monsterArray)
        if (CharacterBase* member = entry.get())
            members.emplace_back(member);
    for (const auto& member : members)
        removeFromBattle(*member);
    monsterArray.clear();
    unlockSkillButtons(*this, {SkillButton::Skill1});
    if (upright(*this))
        freshIdle(*this);
    Hero::resumeAction(dt);
}

void Corbask::setActionResume()
{
    // Stops the pending timer first; otherwise it would end the state a second time when it ran
    // out.
    unschedule(&CharacterBase::resumeAction);
    resumeAction(0);
}

void Corbask::dealloc()
{
    Hero::dealloc();
    unlockSkillButtons(*this, {SkillButton::Skill1});
}

bool Corbask::isOnCircle() const
{
    // Goes by position alone and takes any live member, whatever its name. The limits are strict:
    // 39 across and 14 up counts, 39 across and 15 up does not.
    for (const auto& entry : monsterArray) {
        const CharacterBase* member = entry.get();
        if (member && std::abs(member->getPositionX() - getPositionX()) < kOnCircleX &&
            std::abs(member->getPositionY() - getPositionY()) < kOnCircleY)
            return true;
    }
    return false;
}

void Corbask::turnBack(CharacterBase* fullTaker, CharacterBase& striker)
{
    // The striker's blow as it stands now: the blows below may kill it.
    const std::string hitKind = striker.getEffectType();
    const int value = std::max(striker.currentAttackValue, 0);
    const bool facing = striker.charFlip;
    engine::Ptr<CharacterBase> keep(&striker);
    // With no living full taker, such as a projectile without a master, only the halves below are
    // dealt.
    if (alive(fullTaker))
        fullTaker->setDamage(this, hitKind, value, facing);
    // The half is a whole-number division: a blow of 301 sends 150 to each. A full taker who is
    // also in this list and still alive gets both, 301 and then 150.
    for (const auto& foe : companions::livingFoes(*this))
        if (foe->state != State::Dead)
            foe->setDamage(this, hitKind, value / 2, facing);
}

bool Corbask::onHit(CharacterBase* attacker)
{
    if (specialState == 0 || !attacker || !isOnCircle() || attacker->isGuardian())
        return true;
    CharacterBase* owner = attacker->getMaster();
    turnBack(owner ? owner : attacker, *attacker);
    return false;
}

bool Corbask::onBulletHit(CharacterBase* projectile)
{
    if (specialState == 0 || !projectile || !isOnCircle())
        return true;
    turnBack(projectile->getMaster(), *projectile);
    return false;
}

void Corbask::perform()
{
    Tick t(*this);
    const bool ritual = isArmored; // only his special state sets it
    const auto standStill = [this] {
        idle();
        lastDecision = {Move::Stand};
        return true;
    };
    mainTarget = nullptr;
    bool circleKnown = false;
    // Walks a copy, so a step that changes the summon list cannot upset the loop.
    const SummonList members = monsterArray;
    for (const auto& entry : members) {
        CharacterBase* mark = entry.get();
        if (!mark || mark->name != kCircle)
            continue;
        mainTarget = mark;
        circleKnown = true;
        if (t.always().within(kOnMarkX, kOnMarkY).approach())
            return;
        if (ritual) {
            const auto foes = companions::livingFoes(*this);
            // One enemy at 1999 HP is enough to make him strike; at 2000 he stays idle. The target
            // is the circle itself here, so he attacks as he faces instead of turning to it.
            const bool finishing =
                std::any_of(foes.begin(), foes.end(), [](const auto& foe) { return foe->getHP() < kFinishBelowHP; });
            if (finishing)
                t.attackAsFacing(NAttack);
            else
                standStill();
            return;
        }
    }

    // Searching only without a circle keeps the mark as the target for the rows below.
    if (!circleKnown)
        findHeroHalf();
    tryUseGear6();
    tryBuyGear(Gear06, Gear01, Gear07);
    const bool allowed = !ritual && !circleKnown;
    if (needBackToTowerToRestoreHP(allowed) || needBackToDefendTower(allowed)) {
        lastDecision = {Move::Retreat};
        return;
    }

    // The first row that acts ends the tick. Ultimate 2 gives way to skill 1 while that is ready
    // and no circle is known. In the ritual the skill rows are gated off, and a close target only
    // makes him stand. Outside it the close group ends in an ungated normal attack, so it acts
    // whenever it is reached.
    if (t.facingFighter() &&
        (t.when(t.u2() && !ritual).within(kStrikeX, kStrikeY).use(t.s1() && !circleKnown ? Skill1 : Skill5) ||
         t.when(t.s2() && t.targetSoft() && !ritual).within(kSkill2X, kStrikeY).use(Skill2) ||
         (!ritual && !circleKnown && t.retreatIfOutmatched()) ||
         (t.close() &&
          (ritual ? standStill()
                  : t.always().within(kStrikeX, kStrikeY).approach() || t.when(t.u1() && t.targetSoft()).use(Skill4) ||
                        t.when(t.s3()).use(Skill3) || t.always().use(NAttack)))))
        return;

    if (!t.hasTarget() && !circleKnown && !ritual && notFindFlogHalf())
        findTowerHalf();
    // Unlike Tick::lane, this keeps the target it has: a fighter too far off for the rows above is
    // walked up to here.
    if (t.hasTarget() && mainTarget->isNotMon() && !ritual) {
        t.inLaneWindow([](Tick& lane) {
            return lane.when(lane.s3() && lane.targetIsCreep() && lane.defending()).use(Skill3) ||
                   lane.when(lane.s2() && lane.targetIsCreep() && lane.defending()).use(Skill2) ||
                   lane.always().use(NAttack);
        });
        return;
    }
    if (!ritual) {
        checkHealingState();
        lastDecision = {Move::NoTarget};
    } else if (isFreeState()) {
        // Only from a free state, so that an action still playing is not cut short by the idle.
        standStill();
    }
}
