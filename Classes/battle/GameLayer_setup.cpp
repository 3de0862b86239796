// Building a battle: the layer's life, the map, the effect batches and every fighter of the mode's list at its
// spawn point.
#include "battle/GameLayer.h"

#include "battle/GameLayerTables.h"
#include "battle/Hero.h"
#include "battle/HeroData.h"
#include "battle/IGameModeHandler.h"
#include "battle/Provider.h"
#include "foundation/ActionHelpers.h"
#include "foundation/GameGlobals.h"
#include "hud/HudLayer.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/Texture.h"
#include "scene/SpriteBatchNode.h"
#include "script/ScriptEngine.h"
#include "tilemap/TMXTiledMap.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace {

// Fighters are added at z = -y, so one at y = 100 has z -100: above the shadows at -4000 and below
// the damage, skill and font batches at 100, 300 and 400.
constexpr EffectBatchRow kEffectBatches[] = {
    {"Effects/SkillEffect.plist", "Effects/SkillEffect.png", 300, &GameLayer::skillEffectBatch},
    {"Effects/DamageEffect.plist", "Effects/DamageEffect.png", 100, &GameLayer::damageEffectBatch},
    {"Effects/Shadows.plist", "Effects/Shadows.png", -4000, &GameLayer::shadowBatch},
    {"Effects/FontEffect.plist", "Effects/FontEffect.png", 400, &GameLayer::fontEffectBatch},
};

constexpr const char* kHpBarSheet = "UI/hpBar/hpBar.plist";
constexpr const char* kSpawnGroup = "object";
constexpr const char* kNoMapText = "Not found any map";
constexpr const char* kNoMapTitle = "[Error] Not found any map";
constexpr const char* kBadMapTitle = "[Error] Bad map";
// In the plain layout each side takes three spawn objects: the left side 0 to 2, the right side 3 to 5.
constexpr int kObjectsASide = 3;

std::string mapFile(int number) { return fmt::format("Maps/{}.tmx", number); }

// The index of the spawn object of the n-th entry placed from the map (n counted over both sides).
int spawnObjectIndex(Group group, int n)
{
    // n runs over both sides, so the side listed second arrives with n = 3 to 5. A right fighter
    // with n = 1 gets object 4 and one with n = 4 keeps 4; a left fighter with n = 4 gets object
    // 1. Either side may therefore come first in the list, as long as its three entries stand
    // together.
    if (group == Group::Dunvorth)
        return n < kObjectsASide ? n + kObjectsASide : n;
    return n < kObjectsASide ? n : n - kObjectsASide;
}

// Depth on the battle layer: lower on the screen is drawn in front.
int depthOf(float y) { return -static_cast<int>(y); }

} // namespace

GameLayer* GameLayer::create() { return engine::create<GameLayer>(); }

GameLayer::~GameLayer()
{
    // Cleared only if it still points here, so that destroying an old layer does not unset a newer
    // one.
    if (_gLayer == this)
        _gLayer = nullptr;
    removeKeyEventHandler();
    // Units that target each other hold each other; let go so that the children are freed with the layer.
    for (const engine::Ptr<engine::Node>& child : getChildren())
        if (auto* unit = dynamic_cast<CharacterBase*>(child.get()))
            unit->mainTarget = nullptr;
}

bool GameLayer::init()
{
    engine::Texture::setDefaultPixelFormat(engine::PixelFormat::Automatic);
    setTouchEnabled(true);
    _gLayer = this;
    if (IGameModeHandler* mode = getGameModeHandler()) {
        // The flags are copied whole, so playerGroup has to be set after this line or the copy
        // would overwrite it.
        modeFlags = *mode->getGameData();
        modeFlags.playerGroup = mode->getPlayerGroup();
    }
    return engine::Layer::init();
}

void GameLayer::setHudLayer(HudLayer* hud) { hudLayer = hud; }

// Tile count times tile size: 60 x 10 tiles of 32 x 32 give 1920 x 320. The size is zero while
// there is no map; updateViewPoint takes the camera's right limit from the width.
engine::Size GameLayer::getMapSizeInPoints() const
{
    if (!currentMap)
        return {};
    const engine::Size tiles = currentMap->getMapSize();
    const engine::Size tile = currentMap->getTileSize();
    return {tiles.width * tile.width, tiles.height * tile.height};
}

// Returns false before any effect, fighter or timer exists, so a failed call leaves nothing
// running. On success the fighters stand in place and the timers at the end carry the battle on to
// onGameStart.
bool GameLayer::initHeros()
{
    if (!initTileMap())
        return false;
    const engine::TMXObjectGroup* spawns = currentMap->getObjectGroup(kSpawnGroup);
    const std::size_t spawnCount = spawns ? spawns->getObjects().size() : 0;
    if (spawnCount < static_cast<std::size_t>(kSpawnObjectsNeeded)) {
        engine::messageBox(fmt::format("Map {} has {} spawn objects in \"{}\"; {} are needed", mapNumber, spawnCount,
                                       kSpawnGroup, kSpawnObjectsNeeded),
                           kBadMapTitle);
        // Undoes the addChild of initTileMap, so that a rejected map is neither drawn nor
        // measured.
        currentMap->removeFromParent();
        currentMap = nullptr;
        return false;
    }
    initEffects();
    addSpriteFramesIfExists(kHpBarSheet);

    // A copy: the spawn points and custom marks are this battle's; the mode's list stays as it was.
    std::vector<HeroData> entries = getGameModeHandler()->getHerosArray();
    heroesInitialised = true;

    // Places the entries at these zero-based indices on their side's custom point. Indices past
    // the end of the list are skipped, and the extra index counts only when the mode has an extra
    // fighter. The character id is the index plus one, the same rule as in the loop below, so ids
    // follow the list and not the order of placing.
    auto placeCustom = [&](std::initializer_list<std::size_t> indices, std::size_t extraIndex) {
        std::vector<std::size_t> chosen(indices);
        if (modeFlags.extraFighter)
            chosen.push_back(extraIndex);
        for (std::size_t i : chosen) {
            if (i >= entries.size())
                continue;
            entries[i].setSpawnPoint(getCustomSpawnPoint(entries[i]));
            addHero(entries[i], static_cast<int>(i) + 1);
        }
    };
    // With eight entries, taking out 0 and 4 leaves six for the map's spawn objects, three a side.
    if (modeFlags.fourASide)
        placeCustom({0, 4}, 8);
    // With ten entries, taking out four again leaves six.
    if (modeFlags.fiveASide)
        placeCustom({0, 1, 4, 5}, 10);

    const std::vector<engine::ValueMap>& objects = spawns->getObjects();
    // Counts only the entries placed from the map; custom ones do not use up a spawn object. In a
    // list of eight with 0 and 4 taken out, entry 5 gets n = 3 but character id 6.
    int n = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        HeroData& entry = entries[i];
        if (entry.customSpawn)
            continue;
        const int index = spawnObjectIndex(entry.group, n++);
        // An entry without an object is logged and gets no fighter; the others keep their ids.
        if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) {
            engine::log("No spawn object %d for %s", index, entry.name.c_str());
            continue;
        }
        const engine::ValueMap& object = objects[static_cast<std::size_t>(index)];
        // A key missing from the object reads as 0.
        auto coordinate = [&object](const char* key) {
            auto found = object.find(key);
            return found == object.end() ? 0 : found->second.asInt();
        };
        entry.setSpawnPoint(engine::Vec2(static_cast<float>(coordinate("x")), static_cast<float>(coordinate("y"))));
        addHero(entry, static_cast<int>(i) + 1);
    }

    // Set up only after every fighter is placed. The opening later schedules onGameStart, which
    // starts the clock, the creeps and the fighters' walking.
    scheduleOnce(&GameLayer::initTower, kTowerDelay);
    schedule(&GameLayer::updateViewPoint);
    scheduleOnce(&GameLayer::playGameOpeningAnimation, kOpeningDelay);
    return true;
}

bool GameLayer::initTileMap()
{
    engine::srand(static_cast<unsigned>(engine::clock::timeOfDay()));
    const int count = getMapCount();
    if (count < 1) {
        engine::messageBox(kNoMapText, kNoMapTitle);
        engine::reportAssetFault(mapFile(1), "missing: a battle needs at least this map");
        return false;
    }
    // The remainder is 0 to count - 1, so adding one gives a map from 1 to count.
    mapNumber = engine::rand() % count + 1;
    currentMap = engine::TMXTiledMap::create(mapFile(mapNumber));
    if (!currentMap) {
        engine::messageBox(fmt::format("{} could not be read", mapFile(mapNumber)), kBadMapTitle);
        return false;
    }
    addChild(currentMap, kMapZ);
    return true;
}

int GameLayer::getMapCount()
{
    // Stops at the first number without a file. With maps 1, 2 and 4, n ends at 3, the result is
    // 2, and the check of n + 1 finds map 4 and reports 3 as missing. A gap of two or more numbers
    // is not reported.
    int n = 1;
    while (engine::FileUtils::shared().isFileExist(mapFile(n)))
        ++n;
    engine::log("===== Found %d maps =====", n - 1);
    // Maps are counted up to the first gap; one missing among them leaves those after it unplayed.
    if (engine::FileUtils::shared().isFileExist(mapFile(n + 1)))
        engine::reportAssetFault(mapFile(n), "missing: the maps numbered after it are not played");
    return n - 1;
}

void GameLayer::initEffects()
{
    for (const EffectBatchRow& row : kEffectBatches) {
        addSpriteFramesIfExists(row.sheet);
        engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(row.texture);
        // Without its texture the batch is replaced by an empty one, so the member is still set
        // and added at its z.
        if (!batch)
            batch = engine::create<engine::SpriteBatchNode>();
        this->*row.batch = batch;
        addChild(batch, row.z);
    }
}

// Also marks the entry, which makes the map loop in initHeros pass over it. It must therefore be
// given the element of the list itself, not a copy.
engine::Vec2 GameLayer::getCustomSpawnPoint(HeroData& entry)
{
    entry.customSpawn = true;
    return entry.group == Group::Edrevan ? kLeftCustomSpawn : kRightCustomSpawn;
}

void GameLayer::addHero(const HeroData& entry, int charId)
{
    addHero(entry.name, entry.role, entry.group, entry.spawnPoint, charId);
}

// Returns null when Provider makes no fighter; the layer, the heroes list and the current player
// then stay as they were.
CharacterBase* GameLayer::addHero(const std::string& name, Role role, Group group, engine::Vec2 position, int charId)
{
    Hero* fighter = Provider::create(name, role, group);
    if (!fighter)
        return nullptr;
    if (role == Role::Player)
        currentPlayer = fighter;
    fighter->setPosition(position);
    fighter->setSpawnPoint(position);
    // Holds the fighter at its spawn point during the opening; onGameStart restores
    // originalWalkSpeed.
    fighter->setWalkSpeed(0);
    if (group == Group::Dunvorth) {
        fighter->charFlip = true;
        fighter->setFlipX(true);
    }
    fighter->setHPbar();
    fighter->setShadows();
    fighter->idle();
    fighter->setCharId(charId);
    fighter->schedule(&CharacterBase::setRestore2, kZoneCheckInterval);
    addChild(fighter, depthOf(position.y));
    heroes.emplace_back(fighter);
    // Comes last, so that the mode gets a fighter that already has its id, its place on the layer
    // and its entry in heroes.
    if (IGameModeHandler* mode = getGameModeHandler())
        mode->onCharacterInit(fighter);
    return fighter;
}

// Ends a battle without a result screen. The layer's timers go first, so that no pending tower,
// opening or creep wave runs on the emptied lists; then the mode and the script are told.
void GameLayer::abandonBattle()
{
    unscheduleAllSelectors();
    heroes.clear();
    towers.clear();
    leftFlogs.clear();
    rightFlogs.clear();
    if (IGameModeHandler* mode = getGameModeHandler())
        mode->Internal_GameOver();
    engine::ScriptEngine::shared().callGlobalFunction("onGameOver");
}

Group GameLayer::getPlayerSide() const
{
    const CharacterBase* player = getPlayer();
    // The living fighter's own group comes first; the configured group serves while there is no
    // player.
    return player ? player->getGroup() : getPlayerGroup();
}
