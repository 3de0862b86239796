/*
 * A purchase goes through setGear, which checks room and purse, stores the gear, pays and runs the
 * matching row of one table; a use goes through useGear and a second table. An active gear clears
 * its ready flag and books a one-shot timer that sets it again, and the potion follows the same
 * pattern in setItem. Speed-up and substitution also hide the fighter through hideFromEnemies, and
 * their timers bring it back through showAgain. Sums on purse and HP are clamped, because the
 * values are unsigned and would wrap.
 */
#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "fighter/Effect.h"
#include "fighter/HPBar.h"
#include "fighter/Names.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "tilemap/TMXTiledMap.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

// Items, gear and coins: what each bought gear does, the active gears and their re-arming, the potion, the purse,
// the base zone's tick, and the shared steps of hiding, showing and paying a reward.

namespace {

// Every active gear is ready again this long after its use; the potion after kPotionSeconds.
constexpr float kGearSeconds = 15;
constexpr float kPotionSeconds = 5;
constexpr float kSpeedUpCheckSeconds = 3;
constexpr float kSubstitutionSeconds = 1;

constexpr unsigned kPotionHeal = 3000;
constexpr unsigned kGear1ChakraBonus = 25;
constexpr unsigned kGear4AttackBonus = 160;
constexpr unsigned kGear5CoolDownCut = 5;
constexpr int kGear7HealBonus = 3000;
constexpr unsigned kGear7PotionCoolDownMs = 3000;
constexpr unsigned kGear8MaxHPBonus = 6000;
constexpr unsigned kMsPerSecond = 1000;

// The base zone's tick: the enemy base's edge drains but never kills; standing idle heals.
constexpr float kEdgeTiles = 2;
constexpr unsigned kEdgeDrain = 1000;
constexpr unsigned kEdgeFloor = 100;
constexpr unsigned kIdleHeal = 300;

constexpr std::uint8_t kSeenByOwnSide = 150;
constexpr std::uint8_t kOpaque = 255;
// Where the restore effect sits beside the fighter's centre, towards its back.
constexpr float kRestoreSideOffset = 16;
constexpr std::uint16_t kGear9Fps = 10;

// These fighters' summoned objects and minions drink a potion with them, traps aside.
constexpr Names kSharedPotion = {"Pellidor", "Mendrel", "Mirdra", "Tolvey", "Threlmo"};
// useTrap places traps under this name and setItem skips summons that bear it, so both must keep
// using the same constant.
constexpr const char* kTrapName = "Traps";
// Stealth that these fighters end themselves is dropped before they are shown again.
constexpr Names kOwnStealthEnd = {"Pelthira", "Sorvanet"};

constexpr const char* kSpeedUpSound = "Audio/Effect/suzou_effect.ogg";
constexpr const char* kSubstitutionSound = "Audio/Effect/poof2.ogg";
constexpr const char* kSubstitutionEffect = "tishen";

// Null for everyone but the player, so a caller's single null check also keeps other fighters from
// touching the player's HUD.
HudLayer* hudOf(const CharacterBase& c)
{
    if (!c.isPlayer())
        return nullptr;
    GameLayer* battle = getGameLayer();
    return battle ? battle->getHudLayer() : nullptr;
}

// A price paid: the player's through the HUD's label, so that label and purse go down together. Should the label
// refuse it, the purse still pays: nothing is had for free.
void pay(CharacterBase& c, unsigned price)
{
    HudLayer* hud = hudOf(c);
    if (!hud || !hud->offCoin(std::to_string(price)))
        c.minusCoin(price);
}

void setButtonCoolDown(const engine::Weak<ActionButton>& button, unsigned ms)
{
    if (ActionButton* b = button.get()) {
        b->setCD(ms);
        b->isCDChanged = true;
    }
}

// Stops at zero, since an unsigned difference would wrap: 15 cut by 5 gives 10, while 4 cut by 5
// gives 0.
unsigned lowered(unsigned seconds, unsigned cut) { return seconds > cut ? seconds - cut : 0; }

// What owning a gear gives, applied once at its purchase.
struct GearPurchaseRow
{
    GearType gear;
    void (*apply)(CharacterBase& c);
};

// Rows of active gears just set the ready flag, and their effect comes later through kGearUses. A
// gear without a row is still stored and paid for.
constexpr GearPurchaseRow kGearPurchases[] = {
    {GearType::Gear00, [](CharacterBase& c) { c.isGear00Ready = true; }},
    {GearType::Gear01, [](CharacterBase& c) { c.gearCkrBonus = kGear1ChakraBonus; }},
    {GearType::Gear02, [](CharacterBase& c) { c.hasGear02 = true; }},
    {GearType::Gear03, [](CharacterBase& c) { c.isGear03Ready = true; }},
    {GearType::Gear04,
     [](CharacterBase& c) {
         c.setNAttackValue(c.getNAttackValue() + kGear4AttackBonus);
         // A temporary attack value, when there is one, rises by the same 160, so its distance
         // from the normal value stays the same.
         if (c.hasTempAttackValue1())
             c.setTempAttackValue1(c.getTempAttackValue1() + kGear4AttackBonus);
         c.hasGear04 = true;
     }},
    {GearType::Gear05,
     [](CharacterBase& c) {
         c.hasGear05 = true;
         c.sAttackCD1 = lowered(c.sAttackCD1, kGear5CoolDownCut);
         c.sAttackCD2 = lowered(c.sAttackCD2, kGear5CoolDownCut);
         c.sAttackCD3 = lowered(c.sAttackCD3, kGear5CoolDownCut);
         // The fighter keeps its cooldowns in seconds and the buttons take milliseconds, so a
         // cooldown lowered from 15 to 10 reaches its button as 10000.
         if (HudLayer* hud = hudOf(c)) {
             setButtonCoolDown(hud->skill1Button, c.sAttackCD1 * kMsPerSecond);
             setButtonCoolDown(hud->skill2Button, c.sAttackCD2 * kMsPerSecond);
             setButtonCoolDown(hud->skill3Button, c.sAttackCD3 * kMsPerSecond);
         }
     }},
    {GearType::Gear06, [](CharacterBase& c) { c.isGear06Ready = true; }},
    {GearType::Gear07,
     [](CharacterBase& c) {
         c.gearHealBonus = kGear7HealBonus;
         if (HudLayer* hud = hudOf(c))
             setButtonCoolDown(hud->item1Button, kGear7PotionCoolDownMs);
     }},
    {GearType::Gear08,
     [](CharacterBase& c) {
         c.setMaxHPValue(c.getMaxHP() + kGear8MaxHPBonus, BarRefresh::Yes);
         c.hasGear08 = true;
     }},
};

// The exact speed comparison refuses a fighter that is already sped up or slowed. useSpeedUp then
// returns before it clears the ready flag, so a refused use costs nothing.
bool canSpeedUp(const CharacterBase& c)
{
    return (c.state == State::Idle || c.state == State::Walk || c.state == State::NAttack) &&
           c.walkSpeed == kNormalWalkSpeed;
}

bool canSubstitute(const CharacterBase& c)
{
    constexpr State kStates[] = {State::Idle, State::Walk, State::Float, State::AirHurt, State::Hurt, State::KnockDown};
    return !c.isInvincible && !c.isArmored &&
           std::find(std::begin(kStates), std::end(kStates), c.state) != std::end(kStates);
}

void useSpeedUp(CharacterBase& c)
{
    if (!canSpeedUp(c))
        return;
    c.walkSpeed = kFastWalkSpeed;
    c.isGear00Ready = false;
    // The effect of an earlier use may still be attached; it goes first so that two never show
    // together.
    if (Effect* old = c.speedupEffect.get())
        old->removeFromParent();
    if (Effect* effect = Effect::create("speedUp", &c)) {
        c.speedupEffect = effect;
        c.addChild(effect);
    }
    c.scheduleOnce(&CharacterBase::enableGear00, kGearSeconds);
    c.hideFromEnemies();
    c.setSound(kSpeedUpSound);
    // This timer repeats, unlike the one that re-arms the gear. disableGear1 ends it by itself,
    // after reading the isVisible flag that hideFromEnemies has just cleared.
    c.schedule(&CharacterBase::disableGear1, kSpeedUpCheckSeconds);
}

void useTrap(CharacterBase& c)
{
    c.isGear03Ready = false;
    c.setMon(kTrapName);
    c.scheduleOnce(&CharacterBase::enableGear03, kGearSeconds);
}

void useSubstitution(CharacterBase& c)
{
    // The gear is spent before the state is checked, so a use in an unsuitable state still starts
    // the 15 second wait.
    c.isGear06Ready = false;
    c.scheduleOnce(&CharacterBase::enableGear06, kGearSeconds);
    if (!canSubstitute(c))
        return;
    c.isHeld = false;
    // A launch keeps its ground in originY, which is 0 for a fighter launched from the lane's floor.
    if (c.state == State::Float || c.state == State::AirHurt)
        c.land();
    c.idle();
    c.setSkillEffect(kSubstitutionEffect);
    c.scheduleOnce(&CharacterBase::disableGear2, kSubstitutionSeconds);
    c.setSound(kSubstitutionSound);
    c.hideFromEnemies();
}

void useSpecialAttack6(CharacterBase& c)
{
    c.isGear09Ready = false;
    // Running actions are stopped only once the new animation exists; without one the fighter
    // carries on with what it was doing. The gear is spent either way.
    if (engine::Action* action = c.createAnimation(c.spcAttack6Array.get(), kGear9Fps, Playback::OnceThenIdle)) {
        c.stopAllActions();
        c.runAction(action);
    }
    c.scheduleOnce(&CharacterBase::enableGear09, kGearSeconds);
}

struct GearUseRow
{
    GearType gear;
    void (*use)(CharacterBase& c);
};

constexpr GearUseRow kGearUses[] = {
    {GearType::Gear00, useSpeedUp},
    {GearType::Gear03, useTrap},
    {GearType::Gear06, useSubstitution},
    {GearType::Gear09, useSpecialAttack6},
};

// The living player object decides the side; without one the side stored in the battle layer
// stands in, and with no battle at all Edrevan is assumed.
Group playerSide()
{
    GameLayer* battle = getGameLayer();
    if (!battle)
        return Group::Edrevan;
    if (CharacterBase* player = battle->getPlayer())
        return player->group;
    return battle->getPlayerGroup();
}

} // namespace

bool CharacterBase::setGear(GearType gear)
{
    const unsigned price = gearPrice(gear);
    // Both refusals come before anything changes, so a failed purchase leaves gears and coins as
    // they were. A purse that holds exactly the price is enough.
    if (gearArray.size() >= kMaxGears || getCoin() < price)
        return false;
    gearArray.push_back(gear);
    pay(*this, price);
    for (const GearPurchaseRow& row : kGearPurchases)
        if (row.gear == gear)
            row.apply(*this);
    return true;
}

// The ready flags are not read here; a gear without a row in kGearUses does nothing.
void CharacterBase::useGear(GearType gear)
{
    if (isControlled)
        return;
    for (const GearUseRow& row : kGearUses)
        if (row.gear == gear)
            row.use(*this);
}

void CharacterBase::setItem(ABType item)
{
    (void)item;
    if (isControlled)
        return;
    if (kSharedPotion.contains(name) && hasMonsterArrayAny()) {
        // The loop walks a copy, so a change to monsterArray during the nested setItem calls
        // cannot invalidate it.
        const SummonList summons = monsterArray;
        for (const auto& entry : summons)
            if (CharacterBase* summon = entry.get(); summon && summon->name != kTrapName)
                summon->setItem(item);
    }
    isItem1Ready = false;
    // Fighters other than the player pay straight from their purse, and a player driven by the AI
    // pays through the HUD. For a player steered by hand nothing is taken here.
    if (!isPlayer())
        minusCoin(kPotionPrice);
    else if (isAIDriven)
        pay(*this, kPotionPrice);
    scheduleOnce(&CharacterBase::enableItem1, kPotionSeconds);
    // dead() resets the HP bar, so a fighter that has died gets neither HP nor the effect.
    if (!hpBar)
        return;
    // The bonus is signed, and a negative one would turn into a huge number in the cast, hence the
    // floor at 0. With Gear07 the potion heals 3000 + 3000 = 6000.
    increaseHpAndUpdateUI(static_cast<unsigned>(std::max(gearHealBonus, 0)) + kPotionHeal);
    if (isHealing || healEffect)
        return;
    if (Effect* effect = Effect::create("hp_restore", this)) {
        const float side = charFlip ? kRestoreSideOffset : -kRestoreSideOffset;
        effect->setPosition({getContentSize().width / 2 + side, static_cast<float>(height)});
        healEffect = effect;
        addChild(effect);
    }
    isHealing = true;
}

void CharacterBase::enableItem1(float dt)
{
    (void)dt;
    isItem1Ready = true;
}

void CharacterBase::enableGear00(float dt)
{
    (void)dt;
    isGear00Ready = true;
}

void CharacterBase::enableGear03(float dt)
{
    (void)dt;
    isGear03Ready = true;
}

void CharacterBase::enableGear06(float dt)
{
    (void)dt;
    isGear06Ready = true;
}

void CharacterBase::enableGear09(float dt)
{
    (void)dt;
    isGear09Ready = true;
}

// Runs every 3 seconds after a speed-up. If the fighter is still hidden and not hurt at the first
// tick, it is only shown again and stays fast; the tick at 6 seconds finds it visible, ends the
// timer and restores the speed. A fighter revealed earlier loses the speed at the first tick. A
// walk speed that something else has changed meanwhile is left alone.
void CharacterBase::disableGear1(float dt)
{
    (void)dt;
    if (isVisible || state == State::Hurt) {
        unschedule(&CharacterBase::disableGear1);
        if (walkSpeed == kFastWalkSpeed)
            walkSpeed = kNormalWalkSpeed;
        return;
    }
    showAgain();
}

void CharacterBase::disableGear2(float dt)
{
    (void)dt;
    showAgain();
}

void CharacterBase::addCoin(unsigned amount)
{
    // Adding in 64 bits lets the purse stop at UINT_MAX instead of wrapping round to a small sum.
    coinValue = static_cast<unsigned>(std::min<std::uint64_t>(std::uint64_t{getCoin()} + amount, UINT_MAX));
}

void CharacterBase::minusCoin(unsigned amount)
{
    const unsigned coins = getCoin();
    // A price above the purse empties it: 100 coins minus 150 leaves 0.
    coinValue = coins > amount ? coins - amount : 0u;
}

void CharacterBase::increaseHpAndUpdateUI(unsigned amount)
{
    // The sum is capped at the maximum: 7500 HP of 8000 healed by 3000 gives 10500, which is
    // stored as 8000.
    const std::uint64_t raised = std::uint64_t{getHP()} + amount;
    setHPValue(static_cast<unsigned>(std::min<std::uint64_t>(raised, getMaxHP())), BarRefresh::Yes);
}

void CharacterBase::setRestore2(float dt)
{
    (void)dt;
    if (!hpBar)
        return;
    GameLayer* battle = getGameLayer();
    if (battle && battle->currentMap) {
        const float tile = battle->currentMap->getTileSize().width;
        const float tiles = battle->currentMap->getMapSize().width;
        const float x = getPositionX();
        // Dunvorth's enemy edge is the left one, the other side's the right one. On a map of 96
        // tiles, each 32 wide, these are x up to 64 and x from 3008.
        const bool atEnemyEdge = isDunvorthGroup() ? x <= kEdgeTiles * tile : x >= (tiles - kEdgeTiles) * tile;
        if (atEnemyEdge) {
            const unsigned current = getHP();
            // Comparing first keeps the subtraction from reaching zero or wrapping: 1500 becomes
            // 500, and 800 becomes 100.
            setHPValue(current > kEdgeDrain ? current - kEdgeDrain : kEdgeFloor, BarRefresh::Yes);
        }
    }
    // This follows the drain in the same tick, so standing idle at the enemy edge with 5000 HP
    // gives 4000 and then 4300.
    if (state == State::Idle && getHP() < getMaxHP())
        increaseHpAndUpdateUI(kIdleHeal);
}

// isVisible is the flag that game logic reads, apart from what is drawn: the player's own side
// still sees a faint sprite, yet the flag is false and stopMove no longer halts a dash at this
// fighter. HP bar and ground shadow vanish for both sides.
void CharacterBase::hideFromEnemies()
{
    if (isPlayer() || group == playerSide())
        setOpacity(kSeenByOwnSide);
    else
        setVisible(false);
    if (HPBar* bar = hpBar.get())
        bar->setVisible(false);
    if (engine::Sprite* ground = shadow.get())
        ground->setVisible(false);
    isVisible = false;
}

// Resets opacity and visibility together, so it undoes either branch of hideFromEnemies without
// knowing which one ran. Bar and shadow may be gone by then, hence the checks.
void CharacterBase::showAgain()
{
    setOpacity(kOpaque);
    setVisible(true);
    isVisible = true;
    if (HPBar* bar = hpBar.get())
        bar->setVisible(true);
    if (engine::Sprite* ground = shadow.get())
        ground->setVisible(true);
}

void CharacterBase::endStealth()
{
    // The pending disableBuff timer is cancelled first, so it cannot fire later for a stealth that
    // is already over.
    if (kOwnStealthEnd.contains(name))
        unschedule(&CharacterBase::disableBuff);
    showAgain();
}

// The coins go to this fighter, while the number floats over shownAt, which may be another
// character or null. The display takes an int, so the amount is capped at INT_MAX for it.
void CharacterBase::earnCoins(unsigned amount, CharacterBase* shownAt)
{
    addCoin(amount);
    if (shownAt)
        shownAt->setCoinDisplay(static_cast<int>(std::min<unsigned>(amount, INT_MAX)));
    if (isPlayer())
        if (GameLayer* battle = getGameLayer())
            battle->setCoin(std::to_string(amount));
}

void CharacterBase::gainExp(float amount)
{
    // At the top level there is nothing to gain and no level to check.
    if (lv < kMaxLevel) {
        exp += amount;
        changeHPbar();
    }
    // Runs at the top level too, so the player's HUD is refreshed even when no experience was
    // added.
    if (HudLayer* hud = hudOf(*this))
        hud->setEXPLose();
}
