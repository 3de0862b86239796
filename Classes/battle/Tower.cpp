// Towers: loading their data by map, their two actions, their bar and their fall.
#include "battle/Tower.h"

#include "battle/GameLayer.h"
#include "battle/LaneUnit.h"
#include "battle/TowerTables.h"
#include "fighter/HPBar.h"
#include "fighter/UnitData.h"
#include "foundation/GameGlobals.h"
#include "foundation/KTools.h"

#include "core/Log.h"
#include "core/NotificationCenter.h"

namespace {

// Builds a tower from the data file of its map and takes it out of the battle when it falls. After
// init() readies the node, setID() picks a row here, loads the record and frames, and has
// initAction() turn the frames into the idle and dead actions. dealloc() later clears the battle's
// references before the node leaves its parent.
constexpr TowerDataRow kTowerDataFiles[] = {
    {.map = 8, .centreFile = "Unit/Tower/CenterData2.xml", .towerFile = "Unit/Tower/TowerData2.xml"},
    {.map = 11, .centreFile = "Unit/Tower/CenterData3.xml", .towerFile = "Unit/Tower/TowerData3.xml"},
    {.map = 0, .centreFile = "Unit/Tower/CenterData.xml", .towerFile = "Unit/Tower/TowerData.xml"},
};

constexpr ActionBuildRow kTowerActions[] = {
    {&CharacterBase::deadArray, &CharacterBase::deadAction, 10, Playback::Once},
    {&CharacterBase::idleArray, &CharacterBase::idleAction, 5, Playback::Forever},
};

// The entries a tower reads: 0 (record and idle frames) to 6 (dead frames).
constexpr std::size_t kIdleEntry = 0;
constexpr std::size_t kDeadEntry = 6;
constexpr engine::Vec2 kBarFillOffset{1, 1};

const TowerDataRow& dataRowFor(bool map8, bool map11)
{
    // Map 8 wins if both flags are set; with neither, 0 selects the last row.
    const int map = map8 ? 8 : map11 ? 11 : 0;
    for (const TowerDataRow& row : kTowerDataFiles)
        if (row.map == map)
            return row;
    return kTowerDataFiles[std::size(kTowerDataFiles) - 1];
}

} // namespace

Tower* Tower::create() { return engine::create<Tower>(); }

Tower::~Tower() { engine::NotificationCenter::shared().removeAllObservers(this); }

bool Tower::init()
{
    if (!CharacterBase::init())
        return false;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    scheduleUpdate();
    return true;
}

void Tower::setID(const std::string& towerName, Role towerRole, Group towerGroup, bool map8, bool map11)
{
    clearActionData();
    setName(towerName);
    role = towerRole;
    group = towerGroup;
    const TowerDataRow& row = dataRowFor(map8, map11);
    const bool centre = towerName == kLeftCentreTower || towerName == kRightCentreTower;
    const char* file = centre ? row.centreFile : row.towerFile;

    engine::Array* entries = engine::create<engine::Array>();
    // Entry 6 needs at least seven entries, so a count of 6 is reported. Both failures are only
    // reported, and the set-up goes on.
    if (!KTools::readXMLToArray(file, *entries))
        engine::log("Tower %s has no data; it stands without frames", towerName.c_str());
    else if (entries->count() <= kDeadEntry)
        engine::reportAssetFault(file, "fewer than 7 entries; the tower has no dead frames");

    idleArray = unitdata::list(*entries, kIdleEntry, 1);
    lane_unit::readRecord(*this, unitdata::list(*entries, kIdleEntry, 0));
    setCKR(0);
    setCKR2(0);
    deadArray = unitdata::list(*entries, kDeadEntry, 1);
    setCoin(kCoins);
    // Must follow both frame lists above, since the actions are built from them.
    initAction();
    // The destructor removes this observer, so no notice reaches a destroyed tower.
    engine::NotificationCenter::shared().addObserver<CharacterBase>(this, &CharacterBase::acceptAttack,
                                                                    kAcceptAttackNotice);
}

void Tower::initAction()
{
    // Each row pairs a frame list with its action member: deadArray becomes deadAction at 10 fps,
    // played once.
    for (const ActionBuildRow& row : kTowerActions)
        this->*row.action = createAnimation(this->*row.frames, row.fps, row.playback);
}

void Tower::setHPbar()
{
    HPBar* bar = lane_unit::addBar(*this, kPlayerBar, kFoeBar);
    if (!bar)
        return;
    if (engine::Sprite* fill = bar->getHPBAR())
        fill->setPosition(kBarFillOffset);
}

void Tower::dealloc()
{
    unschedule(&CharacterBase::setAI);
    state = State::Dead;
    stopAllActions();
    // The battle may already be gone when the game closes during a fall.
    if (GameLayer* layer = getGameLayer()) {
        layer->clearAllFlogsMainTarget(this);
        // Leaves the list before checkTower() runs below, so the fallen tower is no longer in it
        // by then.
        removeUnit(layer->towers, this);
        layer->setTowerState(charId);
        layer->checkTower();
    }
    // Comes last because the parent may hold the last reference, and charId is still read above.
    removeFromParent();
}
