// The AI tick of summoned objects: find a target by the name's search, close in, strike by the name's rule.

#include "fighter/Monster.h"
#include "fighter/MonsterTables.h"

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "foundation/GameGlobals.h"

#include <array>
#include <cmath>

namespace {

// How each name looks for a target and what it does within reach; the first matching row wins, the last is every
// other name.
const std::array<MonsterBrain, 11> kMonsterBrains{{
    {.names = {"Pemsa"}, .search = MonsterSearch::Seize},
    {.names = {"Mouse"}, .search = MonsterSearch::Fighters},
    {.names = {"Spider", "ClayBird", "Mokujin"}, .search = MonsterSearch::FightersThenTowers, .advances = true},
    {.names = {"FakeMoldevar", "Hayashi"}, .search = MonsterSearch::FightersThenTowers},
    {.names = {"Rocket"}, .advances = true},
    {.names = {"WislenSRK", "WislenSRK2"}, .search = MonsterSearch::KeepTarget, .strike = MonsterStrike::Reach},
    {.names = {"Traps"}, .strike = MonsterStrike::Trap, .stands = true},
    {.names = {"Mine"}, .strike = MonsterStrike::FightersOnly, .stands = true},
    {.names = {"SmallSlug"}, .strike = MonsterStrike::FaceAttackKeep},
    {.names = {"Dogs", "Grelvasse", "Morvessa"}, .stands = true},
    {},
}};

const MonsterBrain& brainOf(const std::string& name)
{
    for (const MonsterBrain& brain : kMonsterBrains)
        if (brain.names.empty() || brain.names.contains(name))
            return brain;
    return kMonsterBrains.back();
}

// Reaches of the tick, in points.
constexpr float kCloseX = 32; // within this of its target an object strikes
constexpr float kCloseY = 16;
constexpr float kTrapReach = 32; // a trap springs within this both ways
constexpr float kHomingX = 48;   // a homing blade strikes within 48 x 32
constexpr float kHomingY = 32;
constexpr float kSeizeX = 32; // the shadow's hand reaches this far beyond its far end
constexpr float kSeizeY = 48;

// The ground height of a character: its `originY` while airborne, else its y.
float groundY(const CharacterBase& c) { return c.originY != 0 ? c.originY : c.getPositionY(); }

// The target search; false when nothing was found (and the target is then cleared).
bool findTarget(Monster& self, MonsterSearch search)
{
    bool found = false;
    switch (search) {
    case MonsterSearch::Fighters:
        found = !self.notFindHero(0, MeasureFrom::Self);
        break;
    case MonsterSearch::FightersThenTowers:
        found = !self.notFindHero(0, MeasureFrom::Self) || !self.notFindTower(0, MeasureFrom::Self);
        break;
    case MonsterSearch::FightersThenCreeps:
        found = !self.notFindHero(0, MeasureFrom::Self) || !self.notFindFlog(0, MeasureFrom::Self);
        break;
    case MonsterSearch::KeepTarget:
    case MonsterSearch::Seize:
        return self.mainTarget != nullptr;
    }
    if (!found)
        self.mainTarget = nullptr;
    return found;
}

// The shadow reaches for an enemy fighter near its far end; on reach it places its hand there and stops looking.
void seize(Monster& shadow)
{
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    const float width = shadow.getContentSize().width;
    for (Hero* fighter : liveUnits(layer->heroes)) {
        if (fighter->group == shadow.group || fighter->getState() == State::Dead ||
            fighter->getState() == State::OAttack2 || fighter->isInvincible || fighter->isArmored ||
            !fighter->isVisible)
            continue;
        const float gapY = fighter->originY == 0 ? std::abs(fighter->getPositionY() - shadow.getPositionY())
                                                 : std::abs(shadow.getPositionY() - fighter->originY);
        const float dx = fighter->getPositionX() - shadow.getPositionX();
        const float gapX = shadow.charFlip ? dx + width : dx - width;
        if (std::abs(gapX) < kSeizeX && gapY < kSeizeY) {
            shadow.setMon("PemsaHand");
            shadow.unschedule(&CharacterBase::setAI);
            return;
        }
    }
}

engine::Vec2 normalised(engine::Vec2 d)
{
    const float length = d.length();
    return length > 0 ? d / length : engine::Vec2(0, 0);
}

} // namespace

void Monster::setAI(float)
{
    const MonsterBrain& brain = brainOf(name);
    if (brain.search == MonsterSearch::Seize) {
        seize(*this);
        return;
    }
    if (!findTarget(*this, brain.search)) {
        if (brain.advances)
            stepOn();
        else
            idle();
        return;
    }
    CharacterBase* target = mainTarget.get();
    const engine::Vec2 d(target->getPositionX() - getPositionX(), groundY(*target) - groundY(*this));
    const float ax = std::abs(d.x), ay = std::abs(d.y);

    switch (brain.strike) {
    case MonsterStrike::Reach:
        if (ax > kHomingX || ay > kHomingY) {
            // Already walking, so `walk` only steers: the flight's animation runs on.
            state = State::Walk;
            walk(normalised(d));
        } else if (target->isPlayerOrCom()) {
            stopAllActions();
            dealloc();
        }
        return;
    case MonsterStrike::Trap:
        if (ax <= kTrapReach && ay <= kTrapReach)
            attack(ABType::NAttack);
        return;
    default:
        break;
    }
    if (ax > kCloseX || ay > kCloseY) {
        if (!brain.stands)
            walk(normalised(d));
        return;
    }
    switch (brain.strike) {
    case MonsterStrike::FightersOnly:
        if (target->isPlayerOrCom()) {
            attack(ABType::NAttack);
            unschedule(&CharacterBase::setAI);
        }
        break;
    case MonsterStrike::FaceAttackKeep:
        changeSide(d);
        attack(ABType::NAttack);
        break;
    default:
        changeSide(d);
        attack(ABType::NAttack);
        unschedule(&CharacterBase::setAI);
        break;
    }
}
