/*
 * Builds the minimap and keeps its icons in step with the battle. initTower creates the map layer
 * once, with icons for the fighters and towers present at that time; addMapIcon later adds
 * guardians, and setTowerState updates a tower's icon, found by character id in towerIcons.
 */
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/Tower.h"
#include "core/Log.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/HudLayer.h"
#include "hud/MiniIcon.h"
#include "scene/Director.h"

namespace {

constexpr float kMapRightInset = 112;
constexpr float kMapTopInset = 38;
constexpr int kMiniMapZ = 500;
// Towers at these places of the tower list are the end towers.
constexpr std::size_t kEndTowers[] = {0, 5};

// The index is the place in the battle's full tower list, so the order of that list decides which
// towers get the end-tower picture.
bool isEndTower(std::size_t index)
{
    for (std::size_t end : kEndTowers)
        if (index == end)
            return true;
    return false;
}

// Adds a following icon for the character to the map.
void addFollowingIcon(engine::Layer* map, const char* picture, CharacterBase* character)
{
    // The second argument makes the icon a following one; towers pass false.
    MiniIcon* icon = MiniIcon::create(picture, true);
    if (icon == nullptr)
        return;
    icon->mapLayer = map;
    map->addChild(icon);
    icon->updatePosition(character->getSpawnPoint());
    icon->setCharId(character->getCharId());
}

} // namespace

void HudLayer::initTower(float /*dt*/)
{
    GameLayer* battle = getGameLayer();
    // An existing map ends the call, so a second one cannot stack another map on the first.
    if (battle == nullptr || miniMapLayer)
        return;
    const engine::Size win = engine::Director::shared().getWinSize();
    engine::Layer* map = engine::create<engine::Layer>();
    map->setAnchorPoint({0, 0});
    map->setPosition(win.width - kMapRightInset, win.height - kMapTopInset);
    miniMapLayer = map;

    CharacterBase* hero = player();
    // Without a hero, the battle's player group decides who counts as an ally.
    const Group own = hero != nullptr ? hero->getGroup() : battle->getPlayerGroup();
    for (Hero* fighter : liveUnits(battle->heroes)) {
        if (!fighter->isPlayerOrCom())
            continue;
        // The order of the tests matters: the player and guardians get their own icons whatever
        // their group, and only the rest are split into ally and enemy.
        const char* picture = fighter->isPlayer()          ? MiniIcon::kPlayerIcon
                              : fighter->isGuardian()      ? MiniIcon::kGuardianIcon
                              : fighter->getGroup() == own ? MiniIcon::kAllyIcon
                                                           : MiniIcon::kEnemyIcon;
        addFollowingIcon(map, picture, fighter);
    }
    std::size_t index = 0;
    for (const engine::Weak<Tower>& entry : battle->towers) {
        // Counted before the null test, so a tower that is gone still uses up its place: if entry
        // 0 is gone, the next tower is still number 1.
        const std::size_t i = index++;
        Tower* tower = entry.get();
        if (tower == nullptr)
            continue;
        engine::log("tower_icon: %d", static_cast<int>(i));
        const bool ours = tower->getGroup() == own;
        const char* picture = isEndTower(i) ? (ours ? MiniIcon::kOwnEndTowerIcon : MiniIcon::kEnemyEndTowerIcon)
                                            : (ours ? MiniIcon::kOwnTowerIcon : MiniIcon::kEnemyTowerIcon);
        MiniIcon* icon = MiniIcon::create(picture, false);
        if (icon == nullptr)
            continue;
        icon->mapLayer = map;
        map->addChild(icon);
        icon->updatePosition(tower->getSpawnPoint());
        icon->setCharId(tower->getCharId());
        // Only tower icons are kept in this list, so setTowerState does not reach the fighters'
        // icons.
        towerIcons.emplace_back(icon);
    }
    addChild(map, kMiniMapZ);
}

// Does nothing until initTower has built the map.
void HudLayer::addMapIcon()
{
    GameLayer* battle = getGameLayer();
    engine::Layer* map = miniMapLayer.get();
    if (battle == nullptr || map == nullptr)
        return;
    for (Hero* fighter : liveUnits(battle->heroes))
        if (fighter->isGuardian())
            addFollowingIcon(map, MiniIcon::kGuardianIcon, fighter);
}

void HudLayer::setTowerState(int charId)
{
    for (const engine::Weak<MiniIcon>& entry : towerIcons)
        if (MiniIcon* icon = entry.get(); icon != nullptr && icon->getCharId() == charId)
            icon->updateState();
}
