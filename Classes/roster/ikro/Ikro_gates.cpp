// The five gates of Ikro: what opening and closing each does, told once on a table, and the HP drain of the
// open gates.
//
// The third gate's change of form reloads the skills from the other form's data, which replaces the second gate's
// raise of skill 2 (the normal attack keeps its raises). Its closing reloads them once more while the second gate
// still stands open, so that gate's raise is given again: closing the second gate then takes back exactly what it
// gave, never more than the form's own value.

#include "roster/ikro/Ikro.h"

#include "core/NotificationCenter.h"
#include "fighter/Effect.h"
#include "foundation/ActionHelpers.h"
#include "roster/common/FrameEntries.h"
#include "roster/common/SkillLocks.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace entries;

// What a gate does besides its raises.
enum class GateStep : std::uint8_t
{
    None,
    FirstUltimate, // the player's ultimate-1 button unlocked while it is open
    SecondForm,    // the change of form, the "bmBuff" effect, skill 3 and ultimate 2 freed
    Haste,         // runs with its own walk
};

struct Gate
{
    int attack = 0; // normal attack
    int skill2 = 0;
    int skill3 = 0;
    GateStep step = GateStep::None;
    unsigned drain = 0; // HP lost each second while this is the highest open gate
};

// Gate 1 is row 0.
constexpr Gate kGates[Ikro::kTopGate] = {
    {.attack = 30, .step = GateStep::FirstUltimate},
    {.skill2 = 100},
    {.step = GateStep::SecondForm, .drain = 100},
    {.skill2 = 100, .skill3 = 100, .drain = 150},
    {.attack = 60, .skill2 = 100, .skill3 = 100, .step = GateStep::Haste, .drain = 200},
};

constexpr std::uint8_t kFormGate = 3;
// The drain leaves at least this much HP (and raises a lower HP to it).
constexpr unsigned kDrainFloor = 100;
constexpr float kGateSpriteRight = 40;
constexpr float kGateSpriteUp = 60;
constexpr const char* kFirstGateFrame = "Bamen_Effect_00";
constexpr const char* kFormEffect = "bmBuff";

const Gate& gateAt(std::uint8_t level) { return kGates[level - 1]; }

unsigned shifted(unsigned value, int change)
{
    return static_cast<unsigned>(std::max<std::int64_t>(std::int64_t{value} + change, 0));
}

// A gate's raises, or (sign -1) their return.
void raise(Ikro& k, const Gate& gate, int sign)
{
    k.setNAttackValue(shifted(k.getNAttackValue(), sign * gate.attack));
    k.setSAttackValue2(shifted(k.getSAttackValue2(), sign * gate.skill2));
    k.setSAttackValue3(shifted(k.getSAttackValue3(), sign * gate.skill3));
}

// The skills of the form's data raised again by the gates below the form gate, which stay open.
void raiseLowerGatesAgain(Ikro& k)
{
    for (std::uint8_t level = 1; level < kFormGate; ++level) {
        const Gate& gate = gateAt(level);
        k.setSAttackValue2(shifted(k.getSAttackValue2(), gate.skill2));
        k.setSAttackValue3(shifted(k.getSAttackValue3(), gate.skill3));
    }
}

void openStep(Ikro& k, GateStep step)
{
    switch (step) {
    case GateStep::None:
        break;
    case GateStep::FirstUltimate:
        k.unlockSkill4Button();
        break;
    case GateStep::SecondForm:
        if (!k.skillBuffEffect)
            k.setBuffEffect(kFormEffect);
        k.setTransform();
        unlockSkillButtons(k, {SkillButton::Skill3});
        k.unlockSkill5Button();
        break;
    case GateStep::Haste:
        rebuild(k, walkFrom(kEntry17));
        setFormWalk(k, kFastWalkSpeed);
        break;
    }
}

void closeStep(Ikro& k, GateStep step)
{
    switch (step) {
    case GateStep::None:
        break;
    case GateStep::FirstUltimate:
        k.lockSkill4Button();
        break;
    case GateStep::SecondForm:
        k.setTransform();
        raiseLowerGatesAgain(k);
        // The dead observe no hits: the new form's loading observed them again, and the rebirth will.
        if (k.state == State::Dead)
            engine::NotificationCenter::shared().removeObserver(&k, kAcceptAttackNotice);
        lockSkillButtons(k, {SkillButton::Skill3});
        if (Effect* effect = k.skillBuffEffect.get())
            effect->removeFromParent();
        k.skillBuffEffect.reset();
        break;
    case GateStep::Haste:
        setFormWalk(k, kNormalWalkSpeed);
        rebuild(k, walkFrom(kEntry1));
        break;
    }
}

} // namespace

void Ikro::changeAction() { openGate(); }

void Ikro::dead()
{
    // A death is counted once: a second call on the dead closes nothing more.
    const bool wasDead = state == State::Dead;
    CharacterBase::dead();
    if (!wasDead)
        closeGate();
}

void Ikro::openGate()
{
    if (gateLevel == 0 && !gateSprite) {
        engine::SpriteFrame* first = ::getSpriteFrame(kFirstGateFrame);
        engine::Sprite* sprite =
            first ? engine::Sprite::createWithSpriteFrame(first) : engine::create<engine::Sprite>();
        if (sprite) {
            sprite->setPosition(getContentSize().width + kGateSpriteRight, kGateSpriteUp);
            addChild(sprite);
            gateSprite = sprite;
        }
    }
    if (gateLevel >= kTopGate)
        return;
    ++gateLevel;
    showGate();
    const Gate& gate = gateAt(gateLevel);
    raise(*this, gate, +1);
    openStep(*this, gate.step);
}

void Ikro::closeGate()
{
    if (gateLevel == 0)
        return;
    const Gate& gate = gateAt(gateLevel);
    closeStep(*this, gate.step);
    raise(*this, gate, -1);
    --gateLevel;
    if (gateLevel > 0) {
        showGate();
        return;
    }
    if (engine::Sprite* sprite = gateSprite.get())
        sprite->removeFromParent();
    gateSprite.reset();
}

void Ikro::showGate()
{
    if (engine::Sprite* sprite = gateSprite.get())
        if (engine::SpriteFrame* frame = ::getSpriteFrameFormatted("Bamen_Effect_{:02d}", gateLevel - 1))
            sprite->setSpriteFrame(frame);
}

void Ikro::setRestore2(float dt)
{
    CharacterBase::setRestore2(dt);
    // The dead wait for rebirth at 0 HP: the drain neither lowers nor lifts them.
    if (gateLevel == 0 || state == State::Dead)
        return;
    const unsigned drain = gateAt(gateLevel).drain;
    if (drain == 0)
        return;
    const unsigned current = getHP();
    setHPValue(current > drain ? current - drain : kDrainFloor, BarRefresh::Yes);
}
