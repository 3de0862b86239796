// The towers: placed from the map's group "meta", and recounted after each falls.
#include "battle/GameLayer.h"

#include "battle/GameLayerTables.h"
#include "battle/Hero.h"
#include "battle/Tower.h"
#include "battle/TowerTables.h"
#include "fighter/HPBar.h"
#include "foundation/ActionHelpers.h"

#include "tilemap/TMXTiledMap.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// A side down to towersLeft: the other side's later creeps and this side's rebirth bonus.
constexpr CreepUpgradeRow kCreepUpgrades[] = {
    {.towersLeft = 2,
     .rightCreepKindWhenLeftDown = "DruloFlog",
     .leftCreepKindWhenRightDown = "PavreltFlog",
     .expBonus = 50},
    {.towersLeft = 1,
     .rightCreepKindWhenLeftDown = "GrelmundFlog",
     .leftCreepKindWhenRightDown = "DubrasseFlog",
     .expBonus = 100},
};

constexpr const char* kTowerGroup = "meta";
constexpr const char* kSharedTowerSheet = "Unit/Tower/Tower6.plist";
// The meta objects whose HP the layout sets.
constexpr std::size_t kLayoutTowerIndices[] = {1, 4};
// A side with this many towers left turns its computer fighters to defence.
constexpr int kDefendAtTowers = 1;

// A key the object lacks reads as 0, so an object with no width is placed by its x alone.
int intProperty(const engine::ValueMap& object, const char* key)
{
    auto found = object.find(key);
    return found == object.end() ? 0 : found->second.asInt();
}

std::string stringProperty(const engine::ValueMap& object, const char* key)
{
    auto found = object.find(key);
    return found == object.end() ? std::string() : found->second.asString();
}

} // namespace

// Appends to `towers` without clearing it, so a second call on the same layer would add a second
// set. With no map or no such group it leaves the list as it was.
void GameLayer::initTower(float)
{
    addSpriteFramesIfExists(fmt::format("Unit/Tower/Tower{}.plist", mapNumber));
    addSpriteFramesIfExists(kSharedTowerSheet);
    const engine::TMXObjectGroup* group = currentMap ? currentMap->getObjectGroup(kTowerGroup) : nullptr;
    if (!group)
        return;
    const std::vector<engine::ValueMap>& objects = group->getObjects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const engine::ValueMap& object = objects[i];
        const std::string name = stringProperty(object, "name");
        Tower* tower = Tower::create();
        if (!tower)
            continue;
        // Only the left prefix is tested: any other name, even a missing one read as empty, puts
        // the tower on the Dunvorth side.
        const Group side = name.starts_with(kLeftTowerPrefix) ? Group::Edrevan : Group::Dunvorth;
        tower->setID(name, Role::Tower, side, mapNumber == 8, mapNumber == 11);
        tower->setFlipX(true);
        tower->charFlip = true;
        // Halves by integer division, as the map's sizes are whole points.
        const engine::Vec2 position(static_cast<float>(intProperty(object, "x") + intProperty(object, "width") / 2),
                                    static_cast<float>(intProperty(object, "y") + intProperty(object, "height") / 2));
        // For example, x 100 and width 65 give 100 + 32 = 132.
        tower->setPosition(position);
        tower->setSpawnPoint(position);
        // Ids follow the object's place in the group, from 1. An object whose tower could not be
        // made still uses up its number, so ids can have gaps.
        tower->setCharId(static_cast<int>(i) + 1);
        // The match is by place in the group, not by name: the second and fifth objects (ids 2 and
        // 5) get the layout HP, so reordering the map's objects moves it to other towers.
        if (std::find(std::begin(kLayoutTowerIndices), std::end(kLayoutTowerIndices), i) !=
            std::end(kLayoutTowerIndices)) {
            const bool big = modeFlags.fourASide || modeFlags.fiveASide;
            tower->setMaxHP(big ? Tower::kBigLayoutTowerHP : Tower::kLayoutTowerHP);
            // Comes after the maximum is set, because the current HP is copied from it.
            tower->setHP(tower->getMaxHP());
        }
        tower->setHPbar();
        if (HPBar* bar = tower->hpBar.get())
            bar->setVisible(false);
        tower->idle();
        // The negated y puts towers lower on the map in front: one at y 100 gets order -100 and
        // covers one at y 300 with -300.
        addChild(tower, -static_cast<int>(position.y));
        towers.emplace_back(tower);
    }
}

void GameLayer::checkTower()
{
    int left = 0, right = 0;
    for (Tower* tower : liveUnits(towers))
        ++(tower->isEdrevanGroup() ? left : right);
    // Rows match on the exact count, and the bonus is assigned, not added: falling from 2 towers
    // to 1 turns 50 into 100, not 150. At any other count the earlier values stay.
    for (const CreepUpgradeRow& row : kCreepUpgrades) {
        if (left == row.towersLeft) {
            rightFlogKind = row.rightCreepKindWhenLeftDown;
            leftExpBonus = row.expBonus;
        }
        if (right == row.towersLeft) {
            leftFlogKind = row.leftCreepKindWhenRightDown;
            rightExpBonus = row.expBonus;
        }
    }
    for (Hero* fighter : liveUnits(heroes)) {
        if (!fighter->isCom())
            continue;
        const int own = fighter->isEdrevanGroup() ? left : right;
        const int other = fighter->isEdrevanGroup() ? right : left;
        // With 2 towers left and 3 right, an Edrevan fighter gets -1 and a Dunvorth fighter +1.
        fighter->towerDiff = own - other;
        // The flag is only ever raised here; no count in this method lowers it again.
        if (own == kDefendAtTowers)
            fighter->isDefending = true;
    }
    if (left == 0 || right == 0) {
        // If both sides are at 0, the player's count is 0 too, so the game ends as a loss.
        const int playerSide = getPlayerGroup() == Group::Edrevan ? left : right;
        onGameOver(playerSide > 0);
    }
}
