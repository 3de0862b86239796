// Pellidor and Mendrel: one puppeteer, two trios of puppets. The hooks that make the puppets and lock the player's
// buttons, and the routine that makes each puppet again as soon as the last one is gone.

#include "roster/common/Minions.h"
#include "roster/common/SkillLocks.h"
#include "roster/puppet/PuppetFighters.h"

#include <string_view>

namespace {

using enum ABType;
using enum GearType;

template<class T> Hero* makePuppet(Hero& maker, const std::string& name) { return maker.createFeldrimHero<T>(name); }

} // namespace

// The puppets of skill 1, ultimate 1 and ultimate 2, in that order.
struct PuppetTrio
{
    // Which ultimate button the making of a puppet locks for the player; its removal unlocks it again.
    enum class Lock : unsigned char
    {
        None,
        First,
        Second,
    };
    // One puppet: the "setClone" value that makes it (and, from 1, is its life in seconds), its name and class.
    struct Row
    {
        int value;
        std::string_view name;
        Hero* (*make)(Hero& maker, const std::string& name);
        Lock locks = Lock::None;
    };

    Row skill1;
    Row ultimate1;
    Row ultimate2;
};

namespace {

const PuppetTrio kPellidorPuppets{
    .skill1 = {.value = 0, .name = "Wintrel", .make = makePuppet<Wintrel>},
    .ultimate1 = {.value = 15, .name = "Grivolt", .make = makePuppet<Grivolt>, .locks = PuppetTrio::Lock::First},
    .ultimate2 = {.value = 20, .name = "Quorv", .make = makePuppet<Quorv>, .locks = PuppetTrio::Lock::Second},
};

const PuppetTrio kMendrelPuppets{
    .skill1 = {.value = 0, .name = "PhendroxET", .make = makePuppet<PhendroxET>},
    .ultimate1 = {.value = 15, .name = "ThrelmoET", .make = makePuppet<ThrelmoET>},
    .ultimate2 = {.value = 20, .name = "StelvornET", .make = makePuppet<StelvornET>},
};

constexpr Opening kOpening{.escape = true, .buys = {Gear06, Gear04, Gear08}};
constexpr int kOutmatchedBy = 5000;

// Which puppets of the trio stand in the summon list now.
struct Census
{
    bool skill1 = false;
    bool ultimate1 = false;
    bool ultimate2 = false;
};

Census census(CharacterBase& self, const PuppetTrio& trio)
{
    return {.skill1 = hasSummonNamed(self, trio.skill1.name),
            .ultimate1 = hasSummonNamed(self, trio.ultimate1.name),
            .ultimate2 = hasSummonNamed(self, trio.ultimate2.name)};
}

} // namespace

Pellidor::Pellidor() : Puppeteer(kPellidorPuppets) {}

Mendrel::Mendrel() : Puppeteer(kMendrelPuppets) {}

void Puppeteer::setID(const std::string& name, Role role, Group group)
{
    Hero::setID(name, role, group);
    queueForHud(
        *this, [](CharacterBase& self) { static_cast<Puppeteer&>(self).tryLockSkillButton(); }, LateLoad::Skipped);
}

void Puppeteer::tryLockSkillButton() { lockSkillButtons(*this, {SkillButton::Skill2}); }

void Puppeteer::changeAction()
{
    lockSkillButtons(*this, {SkillButton::Skill1});
    unlockSkillButtons(*this, {SkillButton::Skill2});
}

void Puppeteer::setActionResume()
{
    // Whether or not a state runs: the buttons are set, not counted, so an extra end is harmless, and the layout
    // comes back even when something else cleared the code first.
    unlockSkillButtons(*this, {SkillButton::Skill1});
    lockSkillButtons(*this, {SkillButton::Skill2});
    specialState = 0;
}

void Puppeteer::dealloc()
{
    Hero::dealloc();
    unlockOugisButtons();
}

Hero* Puppeteer::createClone(int value)
{
    const PuppetTrio::Row* row = nullptr;
    for (const PuppetTrio::Row* candidate : {&trio.skill1, &trio.ultimate1, &trio.ultimate2})
        if (candidate->value == value)
            row = candidate;
    if (!row)
        return nullptr;
    Hero* puppet = row->make(*this, std::string(row->name));
    if (!puppet)
        return nullptr;
    if (row->locks == PuppetTrio::Lock::First)
        lockSkill4Button();
    else if (row->locks == PuppetTrio::Lock::Second)
        lockSkill5Button();
    return enlisted(*this, puppet);
}

void Puppeteer::perform()
{
    Tick t(*this);
    if (t.open(kOpening))
        return;
    const Census present = census(*this, trio);
    const bool controlled = isControlled;
    if (t.facingFighter() &&
        (t.when(t.s3()).use(Skill3) || t.when(t.s1() && !controlled && !present.skill1).useFacingAsIs(Skill1) ||
         t.when(t.u1() && !present.ultimate1).use(Skill4) || t.when(t.u2() && !present.ultimate2).use(Skill5) ||
         t.retreatIfOutmatched(kOutmatchedBy) || (t.close() && t.always().within(32, 32).use(NAttack))))
        return;
    t.lane([&present](Tick& lane) {
        return lane.when(lane.u1() && !present.ultimate1).use(Skill4) ||
               lane.when(lane.u2() && !present.ultimate2).use(Skill5) ||
               lane.when(lane.s1() && !present.skill1).useFacingAsIs(Skill1) || lane.always().use(NAttack);
    });
}
