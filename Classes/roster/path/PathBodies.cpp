#include "roster/path/PathBodies.h"

#include "battle/GameLayer.h"
#include "foundation/GameGlobals.h"
#include "roster/common/MinionTick.h"
#include "roster/common/Minions.h"

#include <string>

namespace {

using enum ABType;
using Find = MinionTick::Find;

constexpr const char* kAnimal = "AnimalPath";
constexpr const char* kObrelt = "ObreltPath";
constexpr const char* kHuman = "HumanPath";

// The bodies a TulvessaPath summons, by the "setClone" value that asks for each.
template<class T> Hero* summonBody(TulvessaPath& maker, const std::string& name)
{
    return maker.createSummonHero<T>(name);
}

struct BodyRow
{
    int value;
    const char* name;
    Hero* (*make)(TulvessaPath& maker, const std::string& name);
};

constexpr BodyRow kBodies[] = {
    {0, kAnimal, &summonBody<AnimalPath>},
    {-1, kObrelt, &summonBody<ObreltPath>},
    {-3, kHuman, &summonBody<HumanPath>},
};

// The TulvessaPath's skills against a fighter, tried in order: each summons its body, so it waits while that
// body is in the summon list; skill 1 is used facing as it stands.
struct SummonSkill
{
    ABType skill;
    bool CharacterBase::*ready;
    unsigned CharacterBase::*coolDown; // seconds
    const char* body;
    bool turns;
};

constexpr SummonSkill kSummonSkills[] = {
    {Skill1, &CharacterBase::isSkill1Ready, &CharacterBase::sAttackCD1, kAnimal, false},
    {Skill2, &CharacterBase::isSkill2Ready, &CharacterBase::sAttackCD2, kObrelt, true},
    {Skill3, &CharacterBase::isSkill3Ready, &CharacterBase::sAttackCD3, kHuman, true},
};

// The AnimalPath's skill 1 against a fighter is ready again this soon, whatever its unit data says.
constexpr float kAnimalFighterCoolDown = 10;

// The ObreltPath backs off from a fighter nearer than this while its skill 1 is ready, unless it stands within
// kObreltEdge of the map's left end or at kObreltFarEdge and beyond.
constexpr float kObreltKeepOff = 64;
constexpr float kObreltEdge = 64;
constexpr float kObreltFarEdge = 2976;

// Another TulvessaPath that still serves the same maker.
bool anotherPathServes(const CharacterBase& maker, const TulvessaPath& leaving)
{
    GameLayer* battle = getGameLayer();
    if (!battle)
        return false;
    for (Hero* hero : liveUnits(battle->heroes)) {
        auto* path = dynamic_cast<TulvessaPath*>(hero);
        if (path && path != &leaving && path->getMaster() == &maker && path->state != State::Dead)
            return true;
    }
    return false;
}

// A creep or a tower: close in, then the normal attack.
void strikeInLane(MinionTick& t)
{
    if (t.walkInto(32, 32) || !t.self.isFreeState())
        return;
    t.turnAndAttack(NAttack);
}

} // namespace

void TulvessaPath::perform()
{
    if (leaveWithoutMaker(*this))
        return;
    MinionTick t(*this);
    if (!t.search({Find::Fighter, Find::Creep, Find::Tower}))
        return t.march();
    if (!t.facingFighter())
        return strikeInLane(t);
    if (t.walkInto(256, 16) || t.walkInto(32, 32) || !isFreeState())
        return;
    for (const SummonSkill& row : kSummonSkills) {
        if (!(this->*row.ready) || hasSummonNamed(*this, row.body))
            continue;
        if (row.turns)
            t.turnAndAttack(row.skill);
        else
            t.attackAsFacing(row.skill);
        t.readyAgainAfter(row.skill, static_cast<float>(this->*row.coolDown));
        return;
    }
    t.turnAndAttack(NAttack);
}

Hero* TulvessaPath::createClone(int value)
{
    for (const BodyRow& row : kBodies) {
        if (row.value != value)
            continue;
        return enlisted(*this, row.make(*this, row.name));
    }
    return nullptr;
}

void TulvessaPath::dealloc()
{
    // The last TulvessaPath of its maker gives back what the first took; the code goes only if it is still ours.
    if (CharacterBase* maker = getMaster(); maker && !anotherPathServes(*maker, *this)) {
        if (maker->specialState == kPathHeld)
            maker->specialState = 0;
        maker->unlockSkill5Button();
    }
    Hero::dealloc();
}

void AnimalPath::perform()
{
    if (leaveWithoutMaker(*this))
        return;
    MinionTick t(*this);
    if (!t.search({Find::Creep, Find::Tower, Find::Fighter}))
        return t.march();
    if (!t.facingFighter()) {
        if (t.walkInto(32, 32) || !isFreeState())
            return;
        if (isSkill1Ready && mainTarget->isFlog()) {
            t.attackAsFacing(Skill1);
            t.readyAgainAfter(Skill1, static_cast<float>(sAttackCD1));
            return;
        }
        return t.turnAndAttack(NAttack);
    }
    if (t.walkInto(256, 32) || t.walkInto(32, 32) || !isFreeState())
        return;
    if (isSkill1Ready) {
        t.attackAsFacing(Skill1);
        t.readyAgainAfter(Skill1, kAnimalFighterCoolDown);
        return;
    }
    t.turnAndAttack(NAttack);
}

void ObreltPath::perform()
{
    if (leaveWithoutMaker(*this))
        return;
    MinionTick t(*this);
    if (!t.search({Find::Fighter, Find::Creep, Find::Tower}))
        return t.march();
    if (!t.facingFighter())
        return strikeInLane(t);
    if (t.walkInto(256, 32) || (!isSkill1Ready && t.walkInto(32, 32)) || !isFreeState())
        return;
    const float x = getPositionX();
    if (isSkill1Ready && t.dx() < kObreltKeepOff && x > kObreltEdge && x < kObreltFarEdge && t.backOff())
        return;
    if (isSkill1Ready) {
        t.turnAndAttack(Skill1);
        t.readyAgainAfter(Skill1, static_cast<float>(sAttackCD1));
        return;
    }
    t.turnAndAttack(NAttack);
}

void HumanPath::perform() { leaveWithoutMaker(*this); }

void GlimsorPath::perform() { leaveWithoutMaker(*this); }
