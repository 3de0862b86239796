// Creeps: loading a kind's unit file, their eight actions, their bar and their end.
#include "battle/Flog.h"

#include "battle/FlogTables.h"
#include "battle/GameLayer.h"
#include "battle/LaneUnit.h"
#include "fighter/HPBar.h"
#include "fighter/UnitData.h"
#include "foundation/GameGlobals.h"
#include "foundation/KTools.h"

#include "core/Log.h"
#include "core/NotificationCenter.h"

#include <fmt/format.h>

namespace {

// Row order is free, since each row names its own list and action.
constexpr ActionBuildRow kFlogActions[] = {
    {&CharacterBase::idleArray, &CharacterBase::idleAction, 5, Playback::Forever},
    {&CharacterBase::walkArray, &CharacterBase::walkAction, 10, Playback::Forever},
    {&CharacterBase::hurtArray, &CharacterBase::hurtAction, 10, Playback::OnceThenIdle},
    {&CharacterBase::airHurtArray, &CharacterBase::airHurtAction, 10, Playback::Once},
    {&CharacterBase::knockDownArray, &CharacterBase::knockDownAction, 10, Playback::OnceThenIdle},
    {&CharacterBase::deadArray, &CharacterBase::deadAction, 10, Playback::Once},
    {&CharacterBase::floatArray, &CharacterBase::floatAction, 10, Playback::Once},
    {&CharacterBase::nAttackArray, &CharacterBase::nAttackAction, 10, Playback::OnceThenIdle},
};

// Entry by entry, the frame list each entry of a creep's file gives.
constexpr engine::Ptr<engine::Array> CharacterBase::*kFrameEntries[] = {
    &CharacterBase::idleArray,      &CharacterBase::walkArray,  &CharacterBase::hurtArray, &CharacterBase::airHurtArray,
    &CharacterBase::knockDownArray, &CharacterBase::floatArray, &CharacterBase::deadArray, &CharacterBase::nAttackArray,
};
// Entry 0 is read twice: part 0 is the unit's record, part 1 its idle frames.
constexpr std::size_t kRecordEntry = 0;

} // namespace

Flog* Flog::create() { return engine::create<Flog>(); }

// Pairs with addObserver in setID, so that no registration outlives the creep.
Flog::~Flog() { engine::NotificationCenter::shared().removeAllObservers(this); }

bool Flog::init()
{
    if (!CharacterBase::init())
        return false;
    // Position y is thus the bottom edge of the picture, which setAI compares with laneY.
    setAnchorPoint(engine::Vec2(0.5f, 0));
    scheduleUpdate();
    return true;
}

void Flog::setID(const std::string& kind, Role creepRole, Group creepGroup)
{
    clearActionData();
    setName(kind);
    role = creepRole;
    group = creepGroup;
    const std::string file = fmt::format("Unit/Flog/{}.xml", kind);
    engine::Array* entries = engine::create<engine::Array>();
    // An unreadable file skips this report, and a short one is still loaded as far as it goes.
    // With 6 entries, the death and normal attack lists would be the ones lacking.
    if (KTools::readXMLToArray(file, *entries) && entries->count() < std::size(kFrameEntries))
        engine::reportAssetFault(file, fmt::format("{} entries, {} needed; the creep lacks the actions after them",
                                                   entries->count(), std::size(kFrameEntries)));

    lane_unit::readRecord(*this, unitdata::list(*entries, kRecordEntry, 0));
    setCKR(0);
    setCKR2(0);
    setKillNum(0);
    // The position in kFrameEntries is the entry number in the file: float is 5 and dead is 6, the
    // reverse of their order in kFlogActions.
    for (std::size_t entry = 0; entry < std::size(kFrameEntries); ++entry)
        this->*kFrameEntries[entry] = unitdata::list(*entries, entry, 1);
    unitdata::readNormalAttack(*this, *entries);
    setCoin(kCoins);
    // Must follow the loop above, because the actions are built from the frame lists it fills.
    initAction();
    // Comes last, so that attack notices find the stats and actions in place.
    engine::NotificationCenter::shared().addObserver<CharacterBase>(this, &CharacterBase::acceptAttack,
                                                                    kAcceptAttackNotice);
}

void Flog::initAction()
{
    for (const ActionBuildRow& row : kFlogActions)
        this->*row.action = createAnimation(this->*row.frames, row.fps, row.playback);
}

void Flog::setHPbar() { lane_unit::addBar(*this, kCreepBar, kCreepFoeBar); }

void Flog::dealloc()
{
    // Creeps that still hold this one as mainTarget test for Dead in setAI and look for another
    // target.
    state = State::Dead;
    unscheduleAllSelectors();
    stopAllActions();
    // The layer can be gone already, and then there is no list to leave.
    if (GameLayer* layer = getGameLayer())
        removeUnit(isEdrevanGroup() ? layer->leftFlogs : layer->rightFlogs, this);
    // Kept as the last step, since leaving the scene gives up the parent's hold on the creep and
    // no member is touched afterwards.
    removeFromParent();
}
