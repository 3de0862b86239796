/*
 * Loads a projectile's frames by name, builds its looping actions, flies it and takes it out of
 * the battle. The name has to be set before anything else: setID reads the unit file and ends in
 * initAction, and only then are there actions for setAttack to play. The frame lists serve just
 * those two steps and are dropped afterwards. Removal takes one of three routes chosen by name: a
 * death animation, plain removal, or removal after the master and the firer have dropped the
 * projectile from their summon lists.
 */
#include "fighter/Bullet.h"

#include "fighter/Flights.h"
#include "fighter/Names.h"
#include "fighter/UnitData.h"

#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"
#include "foundation/KTools.h"

#include "core/Array.h"

#include <fmt/format.h>

namespace {

// Every projectile is worth this many coins.
constexpr unsigned kBulletCoins = 50;

constexpr std::uint16_t kIdleFps = 5;
constexpr std::uint16_t kAttackFps = 10;

// A projectile with one of these names is removed by dealloc at once, without a look at any summon
// list.
constexpr Names kTowerShots{"Tower2",  "Tower3",  "Tower4",  "Tower5",  "Tower6",  "Tower7",
                            "Tower8",  "Tower9",  "Tower10", "Tower11", "Tower12", "Tower13",
                            "Tower14", "Tower15", "Tower16", "Tower17", "Tower18", "Tower19"};

} // namespace

Bullet* Bullet::create() { return engine::create<Bullet>(); }

Bullet::~Bullet() = default;

bool Bullet::init()
{
    if (!engine::Sprite::init())
        return false;
    scheduleUpdate();
    return true;
}

void Bullet::setID(const std::string& unitName, Role unitRole, Group unitGroup)
{
    clearActionData();
    name = unitName;
    role = unitRole;
    group = unitGroup;

    engine::Ptr<engine::Array> units = engine::create<engine::Array>();
    // The reader names an unreadable file in its own message box; the projectile then flies without frames.
    if (units && KTools::readXMLToArray(fmt::format("Unit/Projectile/{}.xml", unitName), *units)) {
        unitdata::readNormalAttack(*this, *units);
        idleArray = unitdata::frames(*units, unitdata::kUnitEntry);
        nAttackArray = unitdata::frames(*units, unitdata::kNAttackEntry);
        if (unitName == "Velkhoma")
            deadArray = unitdata::frames(*units, unitdata::kDeadEntry);
    }
    // Reached even when the file could not be read; on a new projectile initAction then finds null
    // lists and sets no action.
    setCoin(kBulletCoins);
    initAction();
}

void Bullet::initAction()
{
    if (idleArray)
        setIdleAction(createAnimation(idleArray, kIdleFps, Playback::Forever));
    if (nAttackArray)
        setNAttackAction(createAnimation(nAttackArray, kAttackFps, Playback::Forever));
    if (name == "Velkhoma" && deadArray)
        setDeadAction(createAnimation(deadArray, kAttackFps, Playback::Once));
    // A projectile keeps its actions, not the lists they were built from.
    idleArray = nullptr;
    nAttackArray = nullptr;
    deadArray = nullptr;
}

void Bullet::setMove(int distance, float seconds, bool comeBack)
{
    runAction(flights::straight(this, distance, seconds, comeBack, flights::Axis::X));
}

void Bullet::setMove2(int distance, float seconds, bool comeBack)
{
    runAction(flights::straight(this, distance, seconds, comeBack, flights::Axis::Y));
}

void Bullet::setEaseIn(int distance, float rate) { runAction(flights::eased(this, distance, rate)); }

void Bullet::setAttack(float) { attack(ABType::NAttack); }

void Bullet::dealloc()
{
    stopAllActions();
    if (name == "Velkhoma") {
        // The cast gives null for a missing action, so a flame without death frames is removed at
        // once.
        if (auto* death = dynamic_cast<engine::FiniteTimeAction*>(deadAction.get()))
            runAction(createSequence(death, CallFunc::create([this] { removeFromParent(); })));
        else
            removeFromParent();
        return;
    }
    if (kTowerShots.contains(name)) {
        removeFromParent();
        return;
    }
    CharacterBase* owner = master.get();
    if (name == "QuelvastKunai" && owner && owner->getState() == State::SAttack) {
        // The kunai marks where its thrower teleports to, and the thrower's skill 2 becomes its special attack.
        owner->setState(State::NAttack);
        // The mark takes the kunai's x but the ground y kept in originY, not its flying height: at
        // x 640 with originY 120 it is (640, 120).
        owner->markPoint = engine::Vec2(getPositionX(), originY);
        owner->changeAction2();
        owner->isSkill2Ready = true;
        owner->sAttack(ABType::Skill2);
    }
    if (owner)
        owner->removeMon(this);
    if (CharacterBase* thrower = firer.get(); thrower && thrower != owner)
        thrower->removeMon(this);
    // Comes last because the parent owns the projectile: leaving it may destroy this object, and
    // master and firer are read above.
    removeFromParent();
}
