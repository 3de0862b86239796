/*
 * Resolves a blow from the attacker's values to what the player sees. `setDamage` records who
 * struck, rolls a bonus, turns attack and defence into damage, lowers the HP and then feeds the
 * chakra gauges of both sides. Only after that does it decide whether a number and a hit spark
 * appear, so a blow out of view still counts in full. Pop-ups hang on the battle layer rather than
 * on the character, and their closing callbacks hold the character weakly because it may be gone
 * first. A list of live numbers and a count of sparks keep one character from being covered in
 * them.
 */
#include "action/Composite.h"
#include "action/Fade.h"
#include "action/Motion.h"
#include "battle/GameLayer.h"
#include "battle/IGameModeHandler.h"
#include "core/Clock.h"
#include "fighter/CharacterBase.h"
#include "fighter/CharacterTables.h"
#include "fighter/Effect.h"
#include "fighter/HPBar.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"
#include "foundation/GameGlobals.h"
#include "scene/SpriteBatchNode.h"
#include "text/BitmapFontLabel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fmt/format.h>

namespace {

// The share of the damage a clone takes that its master gains as chakra.
constexpr CloneChakraRow kCloneChakra[] = {
    {"Tazmel", 15},
    {"SageTazmel", 25},
    {"ZelvaneTazmel", 35},
};

// The colour of a damage number tells how lucky its bonus roll was.
constexpr DamageFontRow kDamageFonts[] = {
    {20, "Fonts/white.fnt"},
    {40, "Fonts/yellow.fnt"},
    {UINT_MAX, "Fonts/red.fnt"},
};

// The random bonus on every blow: 0 to 49, or 10 to 69 with gear 5.
constexpr int kBonusSpan = 50;
constexpr int kGear5BonusSpan = 60;
constexpr int kGear5BonusLeast = 10;

// Each of these takes a quarter off the damage.
constexpr float kReductionStep = 0.25f;
// Mirdra's guarding puppets count within this distance.
constexpr float kPuppetGuardReach = 48;

// Chakra shares, in percent.
constexpr unsigned kLevel5ChakraBonus = 5;
// This replaces the level 5 bonus from level 6 on; the two do not add up.
constexpr unsigned kLevel6ChakraBonus = 10;
// Gear 2 on the striking side works twice: it lowers what the victim's side gains by this share
// and pays the striker the share below.
constexpr unsigned kGear2ChakraCut = 25;
constexpr unsigned kGear2AttackerShare = 15;
constexpr unsigned kDravenorShare = 65;
constexpr unsigned kDravenorGear2Share = 80;

// A tower's HP bar stays up this long after its last hit.
constexpr float kTowerBarSeconds = 2;

// Damage numbers: at most this many on one character, their look and motion.
constexpr std::size_t kMostDamageNumbers = 6;
constexpr float kCreepNumberScale = 0.6f;
constexpr float kNumberScale = 0.8f;
constexpr int kNumberJitterX = 16;
constexpr int kNumberJitterY = 16;
constexpr int kCreepNumberJitterY = 4;
constexpr int kNumberZ = 200;
constexpr float kNumberShrinkSeconds = 0.2f;
// A factor on the current scale, not a final scale: a number at 0.8 shrinks to 0.4 and a creep's
// at 0.6 to 0.3.
constexpr float kNumberShrink = 0.5f;
constexpr float kNumberFadeSeconds = 0.4f;
constexpr engine::Vec2 kNumberRise{0, 12};

// Hit sparks alive on one character at most.
constexpr unsigned kMostHitEffects = 2;
constexpr int kHitEffectZ = 5000;
constexpr const char* kCreepVisibleHit = "a_hit";

// The coin pop-up.
constexpr const char* kCoinFrame = "coin";
constexpr const char* kCoinFont = "Fonts/yellow.fnt";
constexpr engine::Vec2 kCoinAt{14, 0};
constexpr float kCoinTextScale = 0.3f;
constexpr int kCoinPopupZ = 5000;
// The fade outlasts the rise, so the coin hangs still for its last 0.3 s.
constexpr float kCoinFadeSeconds = 0.8f;
constexpr float kCoinRiseSeconds = 0.5f;
constexpr engine::Vec2 kCoinRise{0, 12};

// Rounds down, so 15 percent of 33 is 4. The product is taken in 64 bits because a large amount
// times the percentage could wrap in 32.
unsigned percentOf(unsigned amount, unsigned percent)
{
    return static_cast<unsigned>(std::uint64_t{amount} * percent / 100);
}

// A gauge plus a gain, stopping at its cap.
unsigned capped(unsigned gauge, unsigned gain, unsigned cap)
{
    return static_cast<unsigned>(std::min<std::uint64_t>(std::uint64_t{gauge} + gain, cap));
}

// Halved while the cheat level is above the rewarded levels, then a quarter off when the source holds gear 2.
unsigned adjustGain(unsigned gain, const CharacterBase& source)
{
    // The order matters little but the rounding is down at the halving: a gain of 101 becomes 50,
    // and gear 2 then takes 12 to leave 38.
    if (Cheats > kMostRewardedCheats)
        gain >>= 1;
    if (source.hasGear02)
        gain -= percentOf(gain, kGear2ChakraCut);
    return gain;
}

// A companion or projectile also rolls with gear 5 when only its master holds it.
unsigned rollBonus(const CharacterBase& attacker)
{
    const CharacterBase* owner = attacker.getMaster();
    if (attacker.hasGear05 || (owner && owner->hasGear05))
        return static_cast<unsigned>(engine::rand() % kGear5BonusSpan + kGear5BonusLeast);
    return static_cast<unsigned>(engine::rand() % kBonusSpan);
}

// An attacker with a master needs only gear 4 itself, whatever its state; one without a master
// must also be in its normal attack.
bool ignoresDefence(const CharacterBase& attacker)
{
    if (attacker.name == "Corbask" && attacker.specialState != 0)
        return true;
    if (attacker.name == "Pramvold" && attacker.state == State::OAttack2)
        return true;
    // Normal attacks of a gear-4 holder.
    return attacker.hasGear04 && (attacker.getMaster() || attacker.state == State::NAttack);
}

// The share of damage the victim is spared: a quarter for each guard it has.
float reductionOf(const CharacterBase& victim)
{
    // Guards add up rather than multiply: gear 8 and a special state on "Threlmo" spare half the
    // damage. Each guarding puppet counts separately, so the sum can pass 1.
    float reduction = 0;
    if (victim.hasGear08)
        reduction += kReductionStep;
    if (victim.name == "Threlmo" && victim.specialState != 0)
        reduction += kReductionStep;
    if (victim.name == "Mirdra")
        for (const auto& entry : victim.monsterArray) {
            // An entry may be empty, so it is tested before use.
            const CharacterBase* puppet = entry.get();
            if (puppet && puppet->name == "Parents" && puppet->specialState == 0 && puppet->state != State::SAttack &&
                puppet->getPositionX() - victim.getPositionX() <= kPuppetGuardReach)
                reduction += kReductionStep;
        }
    return reduction;
}

// There are three outcomes. An attacker that ignores defence deals attack plus bonus, with no
// guard applied. An attack no higher than the defence deals the bare bonus, also unguarded.
// Otherwise attack 300 against defence 100 with bonus 20 makes 220, and one guard brings it to
// 165.
unsigned damageOf(const CharacterBase& victim, const CharacterBase& attacker, int attackValue, unsigned bonus)
{
    unsigned attack = static_cast<unsigned>(std::max(attackValue, 0));
    if (ignoresDefence(attacker))
        return attack + bonus;
    if (attackValue <= victim.def)
        return bonus;
    // The early return above keeps this subtraction from wrapping, and a negative defence counts
    // as 0 instead of adding damage.
    float raw = static_cast<float>(attack - static_cast<unsigned>(std::max(victim.def, 0)) + bonus);
    float spared = raw * reductionOf(victim);
    // Five guards would spare 125 of 100 points. The test gives 0 there, since converting a
    // negative float to unsigned is undefined.
    return raw < spared ? 0 : static_cast<unsigned>(raw - spared);
}

// Where pop-ups go: the battle layer, else the character's own parent.
engine::Node* popupParent(const CharacterBase& unit)
{
    // The result can be null for a character outside any scene, so callers test it.
    if (GameLayer* battle = getGameLayer())
        return battle;
    return unit.getParent();
}

} // namespace

void CharacterBase::setLastAttacker(CharacterBase* attacker)
{
    lastAttacker = attacker;
    if (!attacker) {
        lastAttackerOwner.reset();
        return;
    }
    // `setClone` gives a companion's companion its direct maker as master and that maker's own
    // master as second master. Asking for the second first credits the fighter at the top of the
    // chain; a fighter with neither is credited itself.
    CharacterBase* owner = attacker->getSecMaster();
    if (!owner)
        owner = attacker->getMaster();
    lastAttackerOwner = owner ? owner : attacker;
}

// Takes the hit kind and the attack value from the attacker as it stands now; a null attacker does
// nothing.
void CharacterBase::setDamage(CharacterBase* attacker)
{
    if (attacker)
        setDamage(attacker, attacker->getEffectType(), attacker->currentAttackValue, charFlip);
}

void CharacterBase::setDamage(CharacterBase* attacker, const std::string& hitKind, int attackValue, bool facing)
{
    (void)facing;
    if (!attacker)
        return;
    // Both stay valid through a killing blow, whose death may remove either.
    engine::Ptr<CharacterBase> keepVictim(this);
    engine::Ptr<CharacterBase> keepAttacker(attacker);

    if (isTower()) {
        if (HPBar* bar = hpBar.get())
            bar->setVisible(true);
        // The pending hide is dropped first so that each hit restarts the wait: hits at 0 s and
        // 1.5 s hide the bar at 3.5 s.
        unschedule(&CharacterBase::disableHpBar);
        scheduleOnce(&CharacterBase::disableHpBar, kTowerBarSeconds);
    }

    // Recorded before the HP falls, so anything `setHPValue` sets off at 0 HP already finds this
    // attacker.
    setLastAttacker(attacker);
    CharacterBase* owner = attacker->getMaster();
    // The source is the attacker's direct master if there is one. It is held strongly because the
    // chakra steps below still use it after the blow has landed.
    engine::Ptr<CharacterBase> source = owner ? owner : attacker;

    // Rolled once and kept, since the same bonus later picks the colour of the number.
    unsigned bonus = rollBonus(*attacker);
    unsigned damage = damageOf(*this, *attacker, attackValue, bonus);
    unsigned now = getHP();
    // HP is unsigned, so a blow larger than what is left must stop at 0 instead of wrapping.
    setHPValue(now > damage ? now - damage : 0, BarRefresh::Yes);

    // Chakra of the victim's side.
    CharacterBase* cloneOwner = isClone() ? getMaster() : nullptr;
    if (cloneOwner && !cloneOwner->isControlled) {
        unsigned percent = 0;
        for (const CloneChakraRow& row : kCloneChakra)
            if (row.name == name)
                percent = row.percent;
        // A clone's damage feeds its master. For 200 damage to a "SageTazmel" clone the share is
        // 50, or 38 when the source holds gear 2; a clone name missing from the table yields 0.
        cloneOwner->increaseAllCkrs(adjustGain(percentOf(damage, percent), *source), Gauges::Both);
    } else if (!isControlled) {
        // Each extra is a share of the damage itself, not of the running total. With 200 damage, a
        // gear bonus of 10 and level 6, the gain is 200 + 20 + 20 = 240, which a gear 2 source
        // cuts to 180. A negative gear bonus counts as 0.
        unsigned gain = damage + percentOf(damage, gearCkrBonus > 0 ? static_cast<unsigned>(gearCkrBonus) : 0);
        if (lv == 5)
            gain += percentOf(damage, kLevel5ChakraBonus);
        else if (lv >= 6)
            gain += percentOf(damage, kLevel6ChakraBonus);
        gain = adjustGain(gain, *source);
        // Either case withholds the victim's chakra only; the damage stands and the attacker's
        // side is still paid below.
        bool refused =
            (name == "Helvisma" && specialState != 0) || (attacker->name == "Olimbre" && attacker->skillBuffValue != 0);
        if (!refused)
            increaseAllCkrs(gain, Gauges::Both);
    }

    // Chakra of the attacker's side: only hits on fighters pay it.
    if (isPlayerOrCom() && !source->isControlled) {
        // The name and special state are the attacker's own, while gear 2 is read from the source.
        // From 200 damage "Dravenor" in its special state earns 130, or 160 with gear 2; others
        // earn 30 with gear 2 and nothing without. `adjustGain` is not applied to this side.
        unsigned gain = 0;
        if (attacker->name == "Dravenor" && attacker->specialState != 0)
            gain = percentOf(damage, source->hasGear02 ? kDravenorGear2Share : kDravenorShare);
        else if (source->hasGear02)
            gain = percentOf(damage, kGear2AttackerShare);
        if (gain > 0)
            source->increaseAllCkrs(gain, Gauges::Both);
    }

    // What the player sees of it.
    if (!isPlayer() && (isTower() || !isInView()))
        return;
    // Numbers appear only when the player is the victim, the attacker or the attacker's direct
    // master.
    const CharacterBase* attackerOwner = attacker->getMaster();
    if (attacker->isPlayer() || isPlayer() || (attackerOwner && attackerOwner->isPlayer())) {
        const DamageFontRow* font = &kDamageFonts[0];
        // A bonus of 20 is still white, 21 turns yellow and 41 red. The rows must stay in rising
        // order and end with UINT_MAX, which is what stops this walk inside the table.
        while (bonus > font->bonusUpTo)
            ++font;
        // The number is the full damage worked out, even when the victim had less HP left.
        setDamgeDisplay(static_cast<int>(damage), std::string(font->font));
    }
    // Blows by creeps leave no spark, though their number may already have been shown.
    if (attacker->isFlog())
        return;
    if (!isFlog() || hitKind == kCreepVisibleHit)
        setDamgeEffect(hitKind);
}

// Every gauge that is selected and unlocked receives the whole amount; it is not split between
// them. The first opens at level 2 and the second at level 4. Readiness is only switched on here,
// never off.
void CharacterBase::increaseAllCkrs(unsigned amount, Gauges gauges)
{
    auto opens = [gauges](Gauges gauge) { return (static_cast<unsigned>(gauges) & static_cast<unsigned>(gauge)) != 0; };
    // Stays null for anyone but the player, so other fighters' gains never touch the gauge
    // display.
    GameLayer* battle = isPlayer() ? getGameLayer() : nullptr;
    if (lv >= 2 && opens(Gauges::First)) {
        ckr = capped(getCKR(), amount, kCkrCap);
        if (getCKR() >= kUltimate1Cost)
            isSkill4Ready = true;
        if (battle)
            battle->setCKRLose(false);
    }
    if (lv >= 4 && opens(Gauges::Second)) {
        ckr2 = capped(getCKR2(), amount, kCkr2Cap);
        if (getCKR2() >= kUltimate2Cost)
            isSkill5Ready = true;
        if (battle)
            battle->setCKRLose(true);
    }
}

void CharacterBase::setDamgeDisplay(int value, const std::string& fontFile)
{
    // Entries whose label has gone are dropped before counting, or they would use up the limit and
    // block new numbers.
    std::erase_if(damageDisplays, [](const auto& entry) { return !entry; });
    if (damageDisplays.size() >= kMostDamageNumbers)
        return;
    engine::Node* parent = popupParent(*this);
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(fmt::format("-{}", value), fontFile);
    if (!parent || !label)
        return; // a font that cannot be read shows no number
    label->setAnchorPoint({0.5f, 0.5f});
    bool creep = isFlog();
    label->setScale(creep ? kCreepNumberScale : kNumberScale);
    // Small random offsets, 0 to 15 points sideways and 0 to 15 up (0 to 3 on a creep), keep
    // numbers from quick hits from lying exactly on each other.
    float x = getPositionX() + static_cast<float>(engine::rand() % kNumberJitterX);
    float y = getPositionY() + static_cast<float>(height) +
              static_cast<float>(engine::rand() % (creep ? kCreepNumberJitterY : kNumberJitterY));
    label->setPosition(x, y);
    parent->addChild(label, kNumberZ);
    damageDisplays.emplace_back(label);

    engine::Weak<CharacterBase> self = this;
    // The label lives 0.6 s: 0.2 s shrinking, then 0.4 s fading while it rises. Capturing it as a
    // plain pointer works because the label itself runs this action.
    label->runAction(
        createSequence(engine::create<engine::ScaleBy>(kNumberShrinkSeconds, kNumberShrink),
                       engine::Spawn::create({engine::create<engine::FadeOut>(kNumberFadeSeconds),
                                              engine::create<engine::MoveBy>(kNumberFadeSeconds, kNumberRise)}),
                       CallFunc::create([self, label] {
                           if (CharacterBase* unit = self.get())
                               unit->removeDamageDisplay(label);
                           else
                               label->removeFromParent(true);
                       })));
}

void CharacterBase::removeDamageDisplay(engine::BitmapFontLabel* label)
{
    // The list is cleared before the label leaves its parent, because that removal may destroy it.
    std::erase_if(damageDisplays, [label](const auto& entry) { return !entry || entry.get() == label; });
    if (label)
        label->removeFromParent(true);
}

void CharacterBase::setDamgeEffect(const std::string& hitKind)
{
    if (!isInView() || damageEffectCount >= kMostHitEffects)
        return;
    Effect* spark = Effect::create(hitKind, this);
    if (!spark)
        return; // nothing to show, so nothing to count
    GameLayer* battle = getGameLayer();
    // Sparks prefer the battle's shared batch and fall back to the usual pop-up parent when there
    // is none.
    engine::Node* parent = battle && battle->damageEffectBatch ? battle->damageEffectBatch : popupParent(*this);
    if (!parent)
        return;
    if (isFlog())
        parent->addChild(spark);
    else
        parent->addChild(spark, kHitEffectZ);
    // Counted only once the spark is attached, so the early returns above do not use up a place.
    ++damageEffectCount;
}

void CharacterBase::setCoinDisplay(int amount)
{
    engine::Node* parent = popupParent(*this);
    if (!parent)
        return;
    // An empty sprite carries coin and text so that one action moves both. If the frame or the
    // font is missing, the other part is still shown.
    engine::Sprite* popup = engine::create<engine::Sprite>();
    if (engine::SpriteFrame* frame = ::getSpriteFrame(kCoinFrame)) {
        engine::Sprite* coin = engine::Sprite::createWithSpriteFrame(frame);
        coin->setPosition(kCoinAt);
        popup->addChild(coin);
    }
    if (engine::BitmapFontLabel* text = engine::BitmapFontLabel::create(fmt::format("+{}", amount), kCoinFont)) {
        text->setScale(kCoinTextScale);
        popup->addChild(text);
    }
    popup->setPosition(getPositionX(), getPositionY() + getContentSize().height / 2);
    parent->addChild(popup, kCoinPopupZ);

    // The character may leave before the pop-up ends; the callback then removes the pop-up
    // directly.
    engine::Weak<CharacterBase> self = this;
    popup->runAction(
        createSequence(engine::Spawn::create({engine::create<engine::FadeOut>(kCoinFadeSeconds),
                                              engine::create<engine::MoveBy>(kCoinRiseSeconds, kCoinRise)}),
                       CallFunc::create([self, popup] {
                           if (CharacterBase* unit = self.get())
                               unit->removeCoinDisplay(popup);
                           else
                               popup->removeFromParent(true);
                       })));
}

// Coin pop-ups are neither listed nor limited, so there is nothing to clean up but the node.
void CharacterBase::removeCoinDisplay(engine::Node* popup)
{
    if (popup)
        popup->removeFromParent(true);
}

// The timed end of a tower's bar, scheduled by `setDamage`; the bar may be gone by then.
void CharacterBase::disableHpBar(float dt)
{
    (void)dt;
    if (HPBar* bar = hpBar.get())
        bar->setVisible(false);
}
