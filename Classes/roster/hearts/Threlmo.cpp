/*
 * Runs a fighter whose hearts pay for his masks, and the masks themselves. The heart count in
 * specialStateCount ties the two together: making a mask takes one heart, redraws the counter and
 * may lock the first ultimate's button, and a mask that goes reads its master's count to decide
 * whether to unlock it. Each routine is a list of choices in falling priority, where the first
 * that acts ends the tick.
 */
#include "roster/hearts/Threlmo.h"

#include "battle/GameLayer.h"
#include "foundation/ActionHelpers.h"
#include "foundation/GameGlobals.h"
#include "roster/common/Minions.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

using enum ABType;
using enum GearType;

constexpr Opening kThrelmoOpening{.escape = false, .buys = {Gear03, Gear08, Gear04}};
// The count is padded to two digits: 3 hearts ask for Heart_Effect_03.
constexpr const char* kHeartFrame = "Heart_Effect_{:02d}";
constexpr const char* kSpecialEffect = "jdBuff";
constexpr const char* kSpecialSlot = "sBuff";

// The EXP and level at which the player's ultimates are looked at.
constexpr float kFirstUltimateExp = 500;
constexpr unsigned kFirstUltimateLevel = 2;
constexpr float kSecondUltimateExp = 1500;
constexpr unsigned kSecondUltimateLevel = 4;

// The fallen draw him within this, while his HP is above kCorpseHpAbove of his maximum.
constexpr float kCorpseReach = 288;
constexpr float kCorpseHpAbove = 0.3f;
constexpr float kCorpseWindow = 32;
constexpr std::size_t kMostSummonsForMask = 3;
constexpr int kOutmatchedBy = 5000;

// The nearest fallen player or computer fighter of either side within reach; one marked as preferred is taken when
// met, and a later one nearer than the nearest so far replaces it.
CharacterBase* nearestFallen(const CharacterBase& self)
{
    GameLayer* layer = getGameLayer();
    if (!layer)
        return nullptr;
    CharacterBase* found = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& entry : layer->heroes) {
        CharacterBase* fighter = entry.get();
        if (!fighter || fighter == &self || !fighter->isPlayerOrCom() || fighter->state != State::Dead)
            continue;
        const engine::Vec2 to = fighter->getPosition() - self.getPosition();
        // Only the horizontal gap is limited; the height difference counts in the distance
        // compared below.
        if (std::abs(to.x) >= kCorpseReach)
            continue;
        const float distance = to.length();
        // The result depends on list order: a plain one at 100, then a marked one at 200, then a
        // plain one at 150 ends with the last, because the marked one had set the distance to beat
        // to 200.
        if (fighter->formMarker || distance < nearest) {
            found = fighter;
            nearest = distance;
        }
    }
    return found;
}

} // namespace

// -- Threlmo ------------------------------------------------------------------------------------------------------

void Threlmo::showHearts()
{
    if (engine::Sprite* counter = heartEffect.get())
        if (engine::SpriteFrame* frame = getSpriteFrameFormatted(kHeartFrame, specialStateCount))
            counter->setSpriteFrame(frame);
}

void Threlmo::changeHPbar()
{
    Hero::changeHPbar();
    if (!isPlayer())
        return;
    // The level must match exactly, so nothing is locked here at level 3. The heart test sits
    // inside the branch, so at level 2 a fighter with hearts keeps his button.
    if (getEXP() >= kFirstUltimateExp && getLV() == kFirstUltimateLevel) {
        if (specialStateCount == 0)
            lockSkill4Button();
    } else if (getEXP() >= kSecondUltimateExp && getLV() == kSecondUltimateLevel) {
        lockSkill5Button();
    }
}

void Threlmo::dead()
{
    CharacterBase::dead();
    showHearts();
    if (getLV() >= kFirstUltimateLevel)
        unlockSkill4Button();
}

void Threlmo::changeAction() { setBuffEffect(kSpecialEffect); }

void Threlmo::resumeAction(float dt)
{
    // An end without a beginning leaves a skill buff's effect where it is.
    if (specialState != 0)
        removeBuffEffect(kSpecialSlot);
    // Comes after the test above, which needs the special-state code as it stood before the end.
    Hero::resumeAction(dt);
}

void Threlmo::setActionResume()
{
    // The pending timer is dropped first, so that the end run by hand below is not run again
    // later.
    unschedule(&CharacterBase::resumeAction);
    resumeAction(0);
}

Hero* Threlmo::createClone(int)
{
    const char* missing = nullptr;
    // Keeps the first gap in table order: with MaskGlemor and MaskVuldro out, the next one made is
    // MaskWislen.
    for (const char* maskName : kMasks)
        if (!missing && !hasSummonNamed(*this, maskName))
            missing = maskName;
    const auto isMask = [](const auto& entry) {
        return entry && std::find(std::begin(kMasks), std::end(kMasks), entry->name) != std::end(kMasks);
    };
    // Counted before the new mask joins the list, so 2 here means that the one made below is the
    // third.
    const auto masksBefore = std::count_if(monsterArray.begin(), monsterArray.end(), isMask);
    if (specialStateCount <= 0 || !missing)
        return nullptr;
    Hero* mask = enlisted(*this, createFeldrimHero<Mask>(missing));
    if (!mask)
        return nullptr;
    // Paid only once the mask exists; a failed creation returns above and costs no heart.
    --specialStateCount;
    showHearts();
    if (specialStateCount == 0 || masksBefore >= 2)
        lockSkill4Button();
    return mask;
}

bool Threlmo::onHit(CharacterBase* attacker)
{
    // The half is rounded down, 301 giving 150, and a negative attack value counts as 0. An
    // attacker that is already dead is left alone.
    if (attacker && !attacker->getMaster() && attacker->state != State::Dead)
        attacker->setDamage(this, attacker->getEffectType(), std::max(attacker->currentAttackValue, 0) / 2,
                            attacker->charFlip);
    return true;
}

bool Threlmo::isEnableSkill04() { return specialStateCount > 1; }

void Threlmo::perform()
{
    Tick t(*this);
    // Forgets the last tick's target, so that a fallen fighter chosen then does not linger.
    mainTarget = nullptr;
    if (isFreeState() && t.hpAbove(kCorpseHpAbove) && !isControlled && t.s1())
        if (CharacterBase* fallen = nearestFallen(*this)) {
            mainTarget = fallen;
            // The tick ends here whether or not the skill fires, so while a fallen one is in reach
            // no row below is tried.
            t.always().within(kCorpseWindow, kCorpseWindow).use(Skill1);
            return;
        }

    if (t.open(kThrelmoOpening))
        return;
    // Every summon counts towards the limit, not just masks: 2 summons and 1 heart allow another,
    // 3 summons or no heart do not.
    const bool canMask = countSummons(*this) < kMostSummonsForMask && specialStateCount >= 1;
    if (t.facingFighter() &&
        (t.when(t.s3()).use(Skill3) || t.when(t.u1() && canMask).useFacingAsIs(Skill4) ||
         t.when(t.s2()).within(96, 32).approach() || (t.s2() && (t.laysTrap() || t.always().use(Skill2))) ||
         t.retreatIfOutmatched(kOutmatchedBy) || (t.close() && t.always().within(32, 32).use(NAttack))))
        return;

    if (!t.searchLane()) {
        t.marchOn();
        return;
    }
    t.inLaneWindow(
        [canMask](Tick& lane) { return lane.when(lane.u1() && !canMask).use(Skill4) || lane.always().use(NAttack); });
}

// -- Mask -----------------------------------------------------------------------------------------------------------

void Mask::dealloc()
{
    // Lifts the lock that createClone sets with the third mask, since a place is free again;
    // without a heart the button stays locked.
    if (CharacterBase* owner = getMaster(); owner && owner->specialStateCount >= 1)
        owner->unlockSkill4Button();
    Hero::dealloc();
}

void Mask::perform()
{
    Tick t(*this);
    // Made without a master (or left by it): it stands.
    if (!getMaster()) {
        standOrphaned(*this, Orphaned::Stays);
        return;
    }
    constexpr auto kSelf = MeasureFrom::Self;
    // The searches stop at the first that finds something, so their order is the mask's preference
    // and a later one cannot replace the target.
    const bool found = name == Threlmo::kMasks[0]
                           ? !(notFindFlog(0, kSelf) && notFindHero(0, kSelf) && notFindTower(0, kSelf))
                           : !(notFindHero(0, kSelf) && notFindFlog(0, kSelf) && notFindTower(0, kSelf));
    if (!found)
        mainTarget = nullptr;
    if (!t.hasTarget()) {
        stepOn();
        return;
    }
    if (t.targetIsTower()) {
        if (!t.always().within(32, 32).approach() && isFreeState())
            t.turnAndAttack(NAttack);
        return;
    }
    if (t.always().within(96, 16).approach())
        return;
    // With the target at 80 x 10, a ready skill 1 is enough to enter this branch; otherwise the
    // mask walks on until it is within 48 x 16.
    if ((t.dx() <= 48 && t.dy() <= 16) || t.s1()) {
        // Busy, it still turns to the target (the normal attack is refused then).
        t.when(isFreeState() && t.s1() && t.targetSoft()).use(Skill1) || t.always().use(NAttack);
        return;
    }
    t.approachTarget(Dash::Walk);
}
