// The guardians: one a side, brought when its centre tower first falls to 90 % of its HP.
#include "battle/GameLayer.h"

#include "battle/GameLayerTables.h"
#include "battle/Hero.h"
#include "battle/Provider.h"
#include "battle/TowerTables.h"
#include "hud/HudLayer.h"

namespace {

constexpr GuardianSideRow kGuardianSides[] = {
    {.group = Group::Edrevan,
     .x = GameLayer::kLeftGuardianSpawn.x,
     .y = GameLayer::kLeftGuardianSpawn.y,
     .spawned = &GameLayer::leftGuardianSpawned},
    {.group = Group::Dunvorth,
     .x = GameLayer::kRightGuardianSpawn.x,
     .y = GameLayer::kRightGuardianSpawn.y,
     .spawned = &GameLayer::rightGuardianSpawned},
};
// Drawn by rand() % 4.
constexpr const char* kGuardianNames[] = {"Murzhelt", "Trabelm", "Ubro", "Ostrag"};
constexpr const char* kArrivalSmoke = "smk";

// Brings the guardian of the row's side.
void bringGuardian(GameLayer& layer, const GuardianSideRow& row)
{
    // Once a side, even when the guardian cannot be made: the tower's bar asks only while the flag is clear.
    layer.*row.spawned = true;
    engine::srand(static_cast<unsigned>(engine::clock::timeOfDay()));
    const char* name = kGuardianNames[engine::rand() % std::size(kGuardianNames)];
    Hero* guardian = Provider::create(name, Role::Com, row.group);
    if (!guardian)
        return;
    const engine::Vec2 place(row.x, row.y);
    guardian->setPosition(place);
    guardian->setSpawnPoint(place);
    layer.addChild(guardian, -static_cast<int>(row.y));
    // The level value only: no level-up step is applied.
    guardian->setLV(GameLayer::kGuardianLevel);
    guardian->setHPbar();
    guardian->setShadows();
    guardian->setCharId(static_cast<int>(layer.heroes.size()) + 1);
    guardian->idle();
    guardian->setSkillEffect(kArrivalSmoke);
    guardian->doAI();
    layer.heroes.emplace_back(guardian);
    if (HudLayer* hud = layer.getHudLayer())
        hud->addMapIcon();
}

} // namespace

void GameLayer::initGard() { bringGuardian(*this, kGuardianSides[0]); }

void GameLayer::initGard2() { bringGuardian(*this, kGuardianSides[1]); }

std::string GameLayer::getGuardianGroup() const
{
    return getPlayerGroup() == Group::Edrevan ? kRightCentreTower : kLeftCentreTower;
}
