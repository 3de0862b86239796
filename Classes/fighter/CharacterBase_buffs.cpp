/*
 * Starts timed effects on a fighter and takes them off again. setBuff reads the type from
 * currentAttackType and the duration in seconds from currentAttackRangeY, so both must be set
 * before it runs. It then schedules healBuff as a repeating tick, or disableBuff and resumeAction
 * as single calls at the end. Damage over time ticks through dehealBuff, and both ticks keep their
 * own start time, where 0 means not started. Values, clocks and effect slots sit on the fighter,
 * and disableBuff works out from them what there is to end.
 */
#include "battle/Flog.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Clock.h"
#include "fighter/CharacterBase.h"
#include "fighter/CharacterTables.h"
#include "fighter/Effect.h"
#include "fighter/HPBar.h"
#include "foundation/GameGlobals.h"
#include "hud/HudLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

// Buffs: the timed effects a skill's "setBuff" frame starts (heal over time, skill bonus, special states,
// stealth, auras), the damage over time and slow that hits leave, and the effect sprites that show them.

namespace {

using Self = CharacterBase;

// The types in the Skill row share one bonus and one timer. They differ in the sprite: "rsBuff"
// has no row in kBuffEffects, so it shows none. "hsBuff" also reveals hidden enemies.
constexpr BuffKindRow kBuffKinds[] = {
    {{"hBuff"}, BuffKind::HealOverTime},
    {{"sBuff", "rsBuff", "hsBuff", "dcBuff"}, BuffKind::Skill},
    {{"cBuff"}, BuffKind::SpecialState},
    {{"tBuff"}, BuffKind::SpecialWithEffect},
    {{"gBuff"}, BuffKind::GroupState},
    {{"stBuff"}, BuffKind::Stealth},
    {{"GroupHeal", "GroupBuff"}, BuffKind::Aura},
};

// How a "cBuff" ends, by caster and code; the first matching row wins.
constexpr SpecialStateRow kSpecialStateEnds[] = {
    {{"Wurmelt", "Frel", "Sorvanet"}, 17, SpecialEnd::AfterDuration},
    {{"Wurmelt", "Frel", "Sorvanet"}, 18, SpecialEnd::RebuildAttackThenEnd},
    {{"Wurmelt", "Frel", "Sorvanet"}, kAnyCode, SpecialEnd::Nothing},
    {{"Tolvey"}, 18, SpecialEnd::AfterDuration},
    {{"Tolvey"}, kAnyCode, SpecialEnd::Nothing},
    {{"ImmortalKestrovan", "Kestrovan", "VortselKestrovan"}, 18, SpecialEnd::ResetForm},
    {{"Delgrath"}, 18, SpecialEnd::AfterDuration},
    {{"Delgrath"}, kAnyCode, SpecialEnd::Nothing},
    // These end their special state themselves (the four guardians among them).
    {{"Pellidor", "Mendrel", "Mirdra", "Pramvold", "Moldevar", "KrendalET", "Vemro", "Dravenor", "Parents", "Ikro",
      "RockIkro", "Brastien", "Ubro", "Trabelm", "Murzhelt", "Ostrag"},
     kAnyCode,
     SpecialEnd::Nothing},
    {{}, kAnyCode, SpecialEnd::AfterDuration},
};

// Whom each heal-buff tick serves, by the caster's name.
constexpr HealAuraRow kHealAuras[] = {
    {.names = {"Lusmere"},
     .target = HealTarget::AlliesHP,
     .reachX = 128,
     .plusHalfWidth = true,
     .reachY = 128,
     .effect = "Sendrow"},
    {.names = {"Mirdra"}, .target = HealTarget::AlliesChakra, .reachX = 288, .effect = "Dwesk", .effectUp = 6},
    {.names = {"Slug"}, .target = HealTarget::OwnCreeps, .reachX = 128, .plusHalfWidth = true, .reachY = 128},
    {.names = {"Fiomeld"}, .target = HealTarget::Self},
    {.names = {"Helvisma"}, .target = HealTarget::Self, .lastsMs = 15000},
    {.names = {}, .target = HealTarget::Nobody},
};

// Which slot an effect kind shows in, and how far up.
struct BuffEffectRow
{
    std::string_view kind;
    engine::Weak<Effect> CharacterBase::*slot;
    float up = 0;
};

constexpr BuffEffectRow kBuffEffects[] = {
    {"hBuff", &Self::healBuffEffect},   {"hsBuff", &Self::skillBuffEffect, 14}, {"tBuff", &Self::skillBuffEffect},
    {"dcBuff", &Self::skillBuffEffect}, {"jdBuff", &Self::skillBuffEffect},     {"bmBuff", &Self::skillBuffEffect},
    {"sBuff", &Self::skillBuffEffect},  {"dhBuff", &Self::debuffEffect},
};

// The slots that removeBuffEffect empties by kind.
struct BuffSlotRow
{
    std::string_view kind;
    engine::Weak<Effect> CharacterBase::*slot;
};

// Shorter than kBuffEffects because several kinds share a slot. "sBuff" empties skillBuffEffect
// whichever kind filled it, while a kind such as "tBuff" matches no row here and removes nothing.
constexpr BuffSlotRow kBuffSlots[] = {
    {"hBuff", &Self::healBuffEffect},
    {"sBuff", &Self::skillBuffEffect},
    {"dhBuff", &Self::debuffEffect},
};
constexpr std::string_view kAllSlots = "all";

constexpr float kTickSeconds = 1;
constexpr float kDebuffCheckSeconds = 3;
constexpr std::int64_t kDamageOverTimeMs = 10000;
// Hidden enemies whose x minus the caster's is below this are revealed.
constexpr float kRevealReach = 288;
constexpr std::uint8_t kPlayerEffectOpacity = 150;
constexpr std::uint16_t kRebuildFps = 10;

// The one "gBuff" caster whose state ends after the duration: in this stage, with this code.
constexpr std::string_view kStagedCaster = "Brastien";
constexpr int kStagedCode = 18;
constexpr int kStagedStage = 1;

constexpr Names kSlowImmuneWhenArmored = {"ImmortalKestrovan", "VortselKestrovan", "Phendrox", "Volmeth"};

const BuffKindRow* buffKindOf(std::string_view type)
{
    for (const BuffKindRow& row : kBuffKinds)
        if (row.types.contains(type))
            return &row;
    return nullptr;
}

// Rows for one code must stand before the kAnyCode row of the same names. Tolvey with 18 ends
// after the duration, and with any other code falls to the next row, Nothing. Kestrovan with 17
// matches no named row and reaches the nameless last one, AfterDuration.
SpecialEnd specialEndOf(std::string_view name, int code)
{
    for (const SpecialStateRow& row : kSpecialStateEnds)
        if ((row.names.empty() || row.names.contains(name)) && (row.code == kAnyCode || row.code == code))
            return row.end;
    return SpecialEnd::AfterDuration;
}

// A clock reading for the buff clocks, whose 0 means "none runs": the very first millisecond reads as 1.
std::int64_t buffClockNow() { return std::max<std::int64_t>(engine::clock::nowMs(), 1); }

// A timed end counted afresh from now: a buff that renews one still running ends after its own duration.
void restartOnce(CharacterBase& c, void (CharacterBase::*step)(float), float seconds)
{
    c.unschedule(step);
    c.scheduleOnce(step, seconds);
}

void dropEffect(engine::Weak<Effect>& slot)
{
    if (Effect* effect = slot.get())
        effect->removeFromParent();
    slot.reset();
}

// Skills 1 to 3 raised (or lowered, with a negative change) together, never below 0.
void shiftSkills(CharacterBase& c, int change)
{
    // The sum is taken in 64 bits, so a drop below zero can be seen and clamped: 100 with a change
    // of -300 gives 0, where unsigned arithmetic would wrap to a huge value.
    auto shifted = [change](unsigned value) {
        return static_cast<unsigned>(std::max<std::int64_t>(std::int64_t{value} + change, 0));
    };
    c.setSAttackValue1(shifted(c.getSAttackValue1()));
    c.setSAttackValue2(shifted(c.getSAttackValue2()));
    c.setSAttackValue3(shifted(c.getSAttackValue3()));
}

// The living fighters, creeps or the caster itself that a heal tick reaches.
std::vector<CharacterBase*> healTargets(CharacterBase& caster, const HealAuraRow& row)
{
    std::vector<CharacterBase*> found;
    GameLayer* battle = getGameLayer();
    // The half width lets the reach count from the caster's side instead of its middle: a caster
    // 64 wide with a reach of 128 gets 160. A reachY of 0 means no limit up or down.
    const float reachX = row.reachX + (row.plusHalfWidth ? caster.getContentSize().width / 2 : 0);
    auto inReach = [&](const CharacterBase& other) {
        const engine::Vec2 d = other.getPosition() - caster.getPosition();
        return std::abs(d.x) <= reachX && (row.reachY == 0 || std::abs(d.y) <= row.reachY);
    };
    switch (row.target) {
    case HealTarget::Nobody:
        break;
    case HealTarget::Self:
        found.push_back(&caster);
        break;
    case HealTarget::AlliesHP:
    case HealTarget::AlliesChakra:
        if (!battle)
            break;
        for (Hero* hero : liveUnits(battle->heroes)) {
            // HP goes to living allies, the caster included. Chakra also goes to dead ones, but to
            // nobody who bears the caster's name, which leaves out the caster too.
            const bool alive = hero->state != State::Dead || row.target == HealTarget::AlliesChakra;
            const bool nameOk = row.target == HealTarget::AlliesHP || hero->name != caster.name;
            if (hero->isPlayerOrCom() && hero->group == caster.group && alive && nameOk && inReach(*hero))
                found.push_back(hero);
        }
        break;
    case HealTarget::OwnCreeps:
        if (!battle)
            break;
        for (Flog* creep : liveUnits(caster.isEdrevanGroup() ? battle->leftFlogs : battle->rightFlogs))
            if (creep->state != State::Dead && inReach(*creep))
                found.push_back(creep);
        break;
    }
    return found;
}

void showHealMark(CharacterBase& healed, const HealAuraRow& row)
{
    // A hidden fighter is still healed, but no sprite is shown on it.
    if (row.effect.empty() || !healed.isVisible)
        return;
    Effect* mark = Effect::create(std::string(row.effect), &healed);
    if (!mark)
        return;
    const engine::Size size = healed.getContentSize();
    mark->setPosition({size.width / 2, size.height / 2 + row.effectUp});
    if (healed.isPlayer())
        mark->setOpacity(kPlayerEffectOpacity);
    healed.addChild(mark);
}

void refreshPlayerGauge(CharacterBase& c)
{
    if (!c.isPlayer())
        return;
    if (GameLayer* battle = getGameLayer())
        battle->setHPLose(c.getHpPercent());
}

} // namespace

void CharacterBase::setBuff(int value)
{
    const float seconds = static_cast<float>(currentAttackRangeY);
    const std::string type = currentAttackType;
    const BuffKindRow* row = buffKindOf(type);
    // Any other type starts nothing; the player's HUD still hears of it.
    if (row) {
        switch (row->kind) {
        case BuffKind::HealOverTime:
            healBuffValue = value;
            schedule(&CharacterBase::healBuff, kTickSeconds);
            setBuffEffect("hBuff");
            break;
        case BuffKind::Skill:
            // A buff that replaces a running one takes the old bonus off first, so that the skills never drift.
            if (skillBuffValue != 0)
                shiftSkills(*this, -skillBuffValue);
            // The new value is stored because disableBuff later takes off exactly this number.
            // With skills at 500 and a bonus of 100 running, a new bonus of 150 goes from 600 back
            // to 500 and then to 650, and the end brings it to 500 again.
            skillBuffValue = value;
            restartOnce(*this, &CharacterBase::disableBuff, seconds);
            setBuffEffect(type);
            shiftSkills(*this, value);
            if (type == "hsBuff") {
                revealHiddenEnemies();
                if (name == "Ovrel")
                    isArmored = true;
            }
            break;
        case BuffKind::SpecialState:
            specialState = value;
            switch (specialEndOf(name, value)) {
            case SpecialEnd::Nothing:
                break;
            case SpecialEnd::AfterDuration:
                restartOnce(*this, &CharacterBase::resumeAction, seconds);
                break;
            case SpecialEnd::RebuildAttackThenEnd:
                nAttackAction = createAnimation(nAttackArray.get(), kRebuildFps, Playback::OnceThenIdle);
                restartOnce(*this, &CharacterBase::resumeAction, seconds);
                break;
            case SpecialEnd::ResetForm:
                // The pending end is cancelled and disableBuff is run at once instead, so the
                // running bonus comes off now and the old timer cannot fire into a later buff.
                unschedule(&CharacterBase::disableBuff);
                formMarker = false;
                hurtAction = createAnimation(hurtArray.get(), kRebuildFps, Playback::OnceThenIdle);
                disableBuff(0);
                restartOnce(*this, &CharacterBase::resumeAction, seconds);
                break;
            }
            changeAction();
            break;
        case BuffKind::SpecialWithEffect:
            specialState = value;
            restartOnce(*this, &CharacterBase::resumeAction, seconds);
            // This second timer is for the sprite: no bonus is set here, so unless an earlier one
            // still runs, disableBuff finds only the filled skillBuffEffect slot and empties it.
            restartOnce(*this, &CharacterBase::disableBuff, seconds);
            setBuffEffect("tBuff");
            changeAction();
            break;
        case BuffKind::GroupState:
            specialState = value;
            // For other casters, codes or stages this case sets no timer, so the duration does not
            // end their state.
            if (name == kStagedCaster && value == kStagedCode && specialStateCount == kStagedStage)
                restartOnce(*this, &CharacterBase::resumeAction, seconds);
            changeAction2();
            break;
        case BuffKind::Stealth:
            hideFromEnemies();
            restartOnce(*this, &CharacterBase::disableBuff, seconds);
            break;
        case BuffKind::Aura:
            // Auras add up where "hBuff" replaces: two of 200 heal 400 a tick. The duration in
            // seconds does not limit them; healBuff stops by the lastsMs of the caster's row,
            // counted from its first tick.
            healBuffValue += value;
            schedule(&CharacterBase::healBuff, kTickSeconds);
            break;
        }
    }
    if (isPlayer())
        if (GameLayer* battle = getGameLayer())
            if (HudLayer* hud = battle->getHudLayer())
                hud->setBuffDisplay(type, seconds);
}

void CharacterBase::setBuffEffect(const std::string& kind)
{
    // The skill and heal slots are emptied even if the new kind has no sprite. debuffEffect is
    // left alone, so a burn stays visible when a buff starts.
    dropEffect(skillBuffEffect);
    dropEffect(healBuffEffect);
    for (const BuffEffectRow& row : kBuffEffects) {
        if (row.kind != kind)
            continue;
        Effect* effect = Effect::create(kind, this);
        if (!effect)
            return;
        effect->setPosition({0, row.up});
        addChild(effect);
        (this->*row.slot) = effect;
        return;
    }
}

void CharacterBase::removeBuffEffect(const std::string& kind)
{
    for (const BuffSlotRow& row : kBuffSlots)
        if (row.kind == kind)
            dropEffect(this->*row.slot);
    if (kind != kAllSlots)
        return;
    for (const BuffSlotRow& row : kBuffSlots)
        dropEffect(this->*row.slot);
    // The ticks stop too: a fighter reborn with a leftover burn would take its bonus damage for nothing.
    unschedule(&CharacterBase::healBuff);
    unschedule(&CharacterBase::dehealBuff);
    // With the clocks back at 0 the next effect counts from its own first tick. skillBuffValue is
    // kept on purpose: its bonus is still inside the skill values, and disableBuff needs the
    // number to take it off.
    healBuffValue = 0;
    healBuffTime = 0;
    dehealBuffValue = 0;
    dehealBuffTime = 0;
}

void CharacterBase::healBuff(float dt)
{
    (void)dt;
    const std::int64_t now = buffClockNow();
    if (healBuffTime == 0)
        healBuffTime = now;
    const HealAuraRow* row = findRow(kHealAuras, name);
    // The row is used without a null test, which relies on the nameless last row of kHealAuras to
    // catch other names. For Helvisma, a first tick at 40000 ms makes the first tick at or after
    // 55000 the end, and that tick heals nobody.
    if (now - healBuffTime >= row->lastsMs) {
        unschedule(&CharacterBase::healBuff);
        removeBuffEffect("hBuff");
        healBuffValue = 0;
        healBuffTime = 0;
        return;
    }
    // A negative value heals nothing; cast directly, it would become a huge amount.
    const unsigned amount = static_cast<unsigned>(std::max(healBuffValue, 0));
    for (CharacterBase* healed : healTargets(*this, *row)) {
        if (row->target == HealTarget::AlliesChakra) {
            healed->increaseAllCkrs(amount, Gauges::Both);
        } else {
            healed->increaseHpAndUpdateUI(amount);
            refreshPlayerGauge(*healed);
        }
        showHealMark(*healed, *row);
    }
}

void CharacterBase::dehealBuff(float dt)
{
    (void)dt;
    const std::int64_t now = buffClockNow();
    if (dehealBuffTime == 0)
        dehealBuffTime = now;
    // A difference of exactly 10000 still burns. With ticks exactly a second apart, those at 0 to
    // 10 seconds deal damage and the one at 11 ends the burn. That end also puts the walk speed
    // back to its original value.
    if (std::abs(dehealBuffTime - now) > kDamageOverTimeMs) {
        unschedule(&CharacterBase::dehealBuff);
        walkSpeed = originalWalkSpeed;
        removeBuffEffect("dhBuff");
        dehealBuffValue = 0;
        dehealBuffTime = 0;
        return;
    }
    // The burn is credited to whoever set it; once that unit has left, to the fighter it belonged to.
    CharacterBase* source = lastAttacker.get();
    if (!source)
        source = lastAttackerOwner.get();
    // With neither unit left the tick deals no damage, but the clock runs on, so the burn still
    // ends in time.
    if (!source)
        return;
    // The damage may kill this fighter and take it out of the battle; the extra reference keeps it
    // alive for the gauge update after setDamage.
    engine::Ptr<CharacterBase> keep(this);
    const unsigned current = getHP();
    const unsigned value = static_cast<unsigned>(std::max(dehealBuffValue, 0));
    // Capped at the HP left: a burn of 500 on a fighter with 300 deals 300.
    setDamage(source, "c_hit", static_cast<int>(std::min(value, current)), charFlip);
    refreshPlayerGauge(*this);
}

void CharacterBase::disableBuff(float dt)
{
    (void)dt;
    // One call ends one thing, the first that fits. A bonus is taken off and zeroed, so a second
    // call cannot subtract it again; next comes a sprite without a bonus, as "tBuff" leaves; a
    // hidden fighter is shown again only when neither is there and it is not in the Hurt state.
    if (skillBuffValue != 0) {
        shiftSkills(*this, -skillBuffValue);
        skillBuffValue = 0;
        if (name == "Ovrel")
            isArmored = false;
        removeBuffEffect("sBuff");
    } else if (skillBuffEffect) {
        removeBuffEffect("sBuff");
    } else if (isVisible || state == State::Hurt) {
        if (name == "Vesk" && specialState != 0)
            setOpacity(255);
    } else {
        showAgain();
    }
}

void CharacterBase::disableDebuff(float dt)
{
    (void)dt;
    if (isArmored && kSlowImmuneWhenArmored.contains(name))
        return;
    // Any speed other than the slow one was set by something else and is kept.
    if (walkSpeed == kSlowWalkSpeed)
        walkSpeed = kNormalWalkSpeed;
}

void CharacterBase::disableEffect()
{
    dropEffect(healEffect);
    dropEffect(speedupEffect);
}

void CharacterBase::revealHiddenEnemies()
{
    GameLayer* battle = getGameLayer();
    if (!battle)
        return;
    for (Hero* hero : liveUnits(battle->heroes)) {
        // Enemies that are hurt or dead are passed over and stay as they are. Creeps are not
        // looked at, since the search goes through the heroes list.
        const bool calm = hero->state != State::Hurt && hero->state != State::Dead;
        if (hero->isPlayerOrCom() && hero->group != group && calm &&
            hero->getPositionX() - getPositionX() < kRevealReach && !hero->isVisible)
            hero->endStealth();
    }
}
