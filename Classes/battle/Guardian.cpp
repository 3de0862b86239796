// The guardians' AI and their second form.
#include "battle/Guardian.h"

#include "battle/ActionRows.h"
#include "battle/GameLayer.h"
#include "battle/Tower.h"
#include "fighter/HPBar.h"
#include "foundation/GameGlobals.h"

#include <cmath>

namespace {

// The second form's actions, from special attacks 1 to 3.
constexpr ActionBuildRow kGuardianFormActions[] = {
    {&CharacterBase::spcAttack1Array, &CharacterBase::walkAction, 10, Playback::Forever},
    {&CharacterBase::spcAttack2Array, &CharacterBase::nAttackAction, 10, Playback::OnceThenIdle},
    {&CharacterBase::spcAttack3Array, &CharacterBase::idleAction, 5, Playback::Forever},
};

// Out of this box it walks straight at its target; within it but outside the strike reach it closes in.
constexpr float kApproachX = 128;
constexpr float kApproachY = 16;
constexpr float kCloseInX = 32;
constexpr float kCloseInY = 32;

// The searches of its base zone, in order; the first that finds ends the step.
struct ZoneSearch
{
    Role kind;
    bool markedOnly;
};
constexpr ZoneSearch kZoneSearches[] = {
    {Role::Hero, true},
    {Role::Flog, true},
    {Role::Flog, false},
    {Role::Hero, false},
};

engine::Vec2 unit(engine::Vec2 v)
{
    const float length = v.length();
    return length > 0 ? v / length : engine::Vec2();
}

// HP over max HP below the share; a maximum of 0 is never low.
bool isLow(const CharacterBase& unit) { return unit.getMaxHP() > 0 && unit.getHpPercent() < Guardian::kLowShare; }

// The centre tower that guardians watch, when it stands and is low.
bool watchedTowerLow()
{
    const GameLayer* layer = getGameLayer();
    if (!layer)
        return false;
    const std::string watched = layer->getGuardianGroup();
    for (const Tower* tower : liveUnits(layer->towers))
        if (tower->name == watched && isLow(*tower))
            return true;
    return false;
}

} // namespace

Guardian::~Guardian() = default;

void Guardian::perform()
{
    bool found = false;
    for (const ZoneSearch& search : kZoneSearches)
        if ((found = findTargetEnemy(search.kind, search.markedOnly)))
            break;
    if (!found)
        mainTarget = nullptr;

    if (needBackToTowerToRestoreHP(true) || needBackToDefendTower(true))
        return;

    if (mainTarget) {
        const engine::Vec2 d = getDistanceToTargetAndIgnoreOriginY();
        const bool far = std::fabs(d.x) > kApproachX || std::fabs(d.y) > kApproachY;
        const bool near = std::fabs(d.x) > kCloseInX || std::fabs(d.y) > kCloseInY;
        if (far || near) {
            walk(unit(d));
            return;
        }
        if (!isFreeState())
            return;
        changeSide(d);
        if (isSkill1Ready && specialState == 0 && (isLow(*this) || watchedTowerLow())) {
            attack(ABType::Skill1);
            scheduleOnce(&CharacterBase::enableSkill1, static_cast<float>(sAttackCD1));
        } else if (isSkill2Ready && specialState != 0) {
            attack(ABType::Skill2);
            scheduleOnce(&CharacterBase::enableSkill2, static_cast<float>(sAttackCD2));
        } else {
            attack(ABType::NAttack);
        }
        return;
    }

    const engine::Vec2 home = spawnPoint - getPosition();
    if (std::fabs(home.x) <= kHomeTolerance && std::fabs(home.y) <= kHomeTolerance)
        idle();
    else
        walk(unit(home));
}

void Guardian::changeAction()
{
    setNAttackValue(getNAttackValue() + kFormAttackBonus);
    nAttackRangeX = kFormReachX;
    nAttackRangeY = kFormReachY;
    nAttackType = spcAttackType2;
    isArmored = true;
    hasGear04 = true;
    if (HPBar* bar = hpBar.get())
        bar->setPositionY(kFormBarY);
    for (const ActionBuildRow& row : kGuardianFormActions)
        this->*row.action = createAnimation(this->*row.frames, row.fps, row.playback);
}
