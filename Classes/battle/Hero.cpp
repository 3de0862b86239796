// Loading a fighter: its unit file into stats, attack records and frame lists, the 13 prepared actions built
// from them, the HP bar and ground shadow, and the level-up by experience.

#include "battle/Hero.h"

#include "battle/ActionRows.h"
#include "battle/GameLayer.h"
#include "core/Array.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "fighter/CharacterTables.h"
#include "fighter/HPBar.h"
#include "fighter/UnitData.h"
#include "foundation/ActionHelpers.h"
#include "foundation/GameGlobals.h"
#include "foundation/KTools.h"
#include "scene/SpriteBatchNode.h"

#include <fmt/format.h>

#include <cstddef>
#include <string_view>

namespace {

// The fighter folders, searched in this order; the first that holds the name's unit file wins.
constexpr std::string_view kUnitPatterns[] = {
    "Unit/Ninja/{}/{}.xml",
    "Unit/Brovanel/{}/{}.xml",
    "Unit/Feldrim/{}/{}.xml",
    "Unit/Guardian/{}/{}.xml",
};

// The unit file's entries that every fighter needs: the unit record, the reactions, the attacks, the ultimates.
constexpr std::size_t kRequiredEntries = 13;
constexpr std::size_t kUnitEntry = 0;
constexpr std::size_t kNAttackEntry = 7;
constexpr unsigned kStartingCoins = 50;

// Entries 0 to 6: frame lists only (entry 0 also holds the unit record).
engine::Ptr<engine::Array> CharacterBase::*const kBasicFrames[] = {
    &CharacterBase::idleArray,      &CharacterBase::walkArray,  &CharacterBase::hurtArray, &CharacterBase::airHurtArray,
    &CharacterBase::knockDownArray, &CharacterBase::floatArray, &CharacterBase::deadArray,
};

// Entries 8 to 12: skills 1 to 3 and the two ultimates, every field of the record kept.
struct SkillEntry
{
    std::size_t entry;
    engine::Value CharacterBase::*value;
    std::string CharacterBase::*type;
    int CharacterBase::*rangeX;
    int CharacterBase::*rangeY;
    unsigned CharacterBase::*cd;
    int CharacterBase::*combatPoint;
    engine::Ptr<engine::Array> CharacterBase::*frames;
};

constexpr SkillEntry kSkillEntries[] = {
    {8, &CharacterBase::sAttackValue1, &CharacterBase::sAttackType1, &CharacterBase::sAttackRangeX1,
     &CharacterBase::sAttackRangeY1, &CharacterBase::sAttackCD1, &CharacterBase::sAttackCombatPoint1,
     &CharacterBase::skill1Array},
    {9, &CharacterBase::sAttackValue2, &CharacterBase::sAttackType2, &CharacterBase::sAttackRangeX2,
     &CharacterBase::sAttackRangeY2, &CharacterBase::sAttackCD2, &CharacterBase::sAttackCombatPoint2,
     &CharacterBase::skill2Array},
    {10, &CharacterBase::sAttackValue3, &CharacterBase::sAttackType3, &CharacterBase::sAttackRangeX3,
     &CharacterBase::sAttackRangeY3, &CharacterBase::sAttackCD3, &CharacterBase::sAttackCombatPoint3,
     &CharacterBase::skill3Array},
    {11, &CharacterBase::sAttackValue4, &CharacterBase::sAttackType4, &CharacterBase::sAttackRangeX4,
     &CharacterBase::sAttackRangeY4, &CharacterBase::sAttackCD4, &CharacterBase::sAttackCombatPoint4,
     &CharacterBase::skill4Array},
    {12, &CharacterBase::sAttackValue5, &CharacterBase::sAttackType5, &CharacterBase::sAttackRangeX5,
     &CharacterBase::sAttackRangeY5, &CharacterBase::sAttackCD5, &CharacterBase::sAttackCombatPoint5,
     &CharacterBase::skill5Array},
};

// Entries 15 to 20, read one after the other until the file ends: two extra frame sets, then special attacks
// 1, 2, 3 and 6, whose value and frames count only when their type is not empty.
struct ExtraEntry
{
    std::size_t entry;
    engine::Ptr<engine::Array> CharacterBase::*frames;
    engine::Value CharacterBase::*value = nullptr; // null for a frame set
    std::string CharacterBase::*type = nullptr;
    int CharacterBase::*rangeX = nullptr;
    int CharacterBase::*rangeY = nullptr;
    unsigned CharacterBase::*cd = nullptr;
};

constexpr ExtraEntry kExtraEntries[] = {
    {15, &CharacterBase::extraArray1},
    {16, &CharacterBase::extraArray2},
    {17, &CharacterBase::spcAttack1Array, &CharacterBase::spcAttackValue1, &CharacterBase::spcAttackType1,
     &CharacterBase::spcAttackRangeX1, &CharacterBase::spcAttackRangeY1, &CharacterBase::spcAttackCD1},
    {18, &CharacterBase::spcAttack2Array, &CharacterBase::spcAttackValue2, &CharacterBase::spcAttackType2,
     &CharacterBase::spcAttackRangeX2, &CharacterBase::spcAttackRangeY2, &CharacterBase::spcAttackCD2},
    {19, &CharacterBase::spcAttack3Array, &CharacterBase::spcAttackValue3, &CharacterBase::spcAttackType3,
     &CharacterBase::spcAttackRangeX3, &CharacterBase::spcAttackRangeY3, &CharacterBase::spcAttackCD3},
    {20, &CharacterBase::spcAttack6Array, &CharacterBase::spcAttackValue6, &CharacterBase::spcAttackType6,
     &CharacterBase::spcAttackRangeX6, &CharacterBase::spcAttackRangeY6, &CharacterBase::spcAttackCD6},
};

// The standard actions: which frames, which action, how fast, how it plays.
constexpr ActionBuildRow kStandardActions[] = {
    {&CharacterBase::idleArray, &CharacterBase::idleAction, 5, Playback::Forever},
    {&CharacterBase::walkArray, &CharacterBase::walkAction, 10, Playback::Forever},
    {&CharacterBase::hurtArray, &CharacterBase::hurtAction, 10, Playback::Once},
    {&CharacterBase::airHurtArray, &CharacterBase::airHurtAction, 10, Playback::Once},
    {&CharacterBase::knockDownArray, &CharacterBase::knockDownAction, 10, Playback::OnceThenIdle},
    {&CharacterBase::deadArray, &CharacterBase::deadAction, 10, Playback::Once},
    {&CharacterBase::floatArray, &CharacterBase::floatAction, 10, Playback::Once},
    {&CharacterBase::nAttackArray, &CharacterBase::nAttackAction, 10, Playback::OnceThenIdle},
    {&CharacterBase::skill1Array, &CharacterBase::skill1Action, 10, Playback::OnceThenIdle},
    {&CharacterBase::skill2Array, &CharacterBase::skill2Action, 10, Playback::OnceThenIdle},
    {&CharacterBase::skill3Array, &CharacterBase::skill3Action, 10, Playback::OnceThenIdle},
    {&CharacterBase::skill4Array, &CharacterBase::skill4Action, 10, Playback::OnceThenIdle},
    {&CharacterBase::skill5Array, &CharacterBase::skill5Action, 10, Playback::OnceThenIdle},
};

using unitdata::data;
using unitdata::frames;

// The record as it stands, so that a short data list leaves the fields it lacks as they were.
AttackData recordOf(CharacterBase& c, engine::Value CharacterBase::*value, std::string CharacterBase::*type,
                    int CharacterBase::*rangeX, int CharacterBase::*rangeY, unsigned CharacterBase::*cd)
{
    return {.type = c.*type, .value = (c.*value).asUnsigned(), .rangeX = c.*rangeX, .rangeY = c.*rangeY, .cd = c.*cd};
}

} // namespace

Hero::Hero() = default;

Hero::~Hero() = default;

bool Hero::init()
{
    if (!engine::Sprite::init())
        return false;
    setAnchorPoint(engine::Vec2(0.5f, 0));
    scheduleUpdate();
    return true;
}

void Hero::setID(const std::string& newName, Role newRole, Group newGroup)
{
    clearActionData();
    role = newRole;
    group = newGroup;

    engine::FileUtils& files = engine::FileUtils::shared();
    std::string path;
    bool found = false;
    for (std::string_view pattern : kUnitPatterns) {
        const std::string relative = fmt::format(fmt::runtime(pattern), newName, newName);
        path = files.fullPathForFilename(relative);
        if ((found = !path.empty()))
            break;
        // No full path for a file that is nowhere: the line names the last one tried as written.
        path = relative;
    }
    if (!found) {
        engine::log("Not found file %s", path.c_str());
        // A fighter with no unit file has no stats, frames or actions: an asset fault, named by its file.
        engine::reportAssetFault(newName + ".xml", "no unit file of this name in any of the unit folders");
        return;
    }
    engine::Ptr<engine::Array> units = engine::create<engine::Array>();
    // The reader names the file in its own message box when it cannot read or parse it.
    if (!units || !KTools::readXMLToArray(path, *units))
        return;
    // A short file still loads what it has; what is missing stays empty, so the fighter stands and takes hits.
    if (units->count() < kRequiredEntries)
        engine::reportAssetFault(
            path, fmt::format("has {} entries of the {} a fighter needs", units->count(), kRequiredEntries));

    AttackData unit;
    readData(data(*units, kUnitEntry), unit);
    if (name.empty()) {
        maxHP = unit.value;
        hp = unit.value;
    }
    ckr = 0u;
    ckr2 = 0u;
    height = unit.rangeY;
    walkSpeed = static_cast<int>(unit.cd);
    originalWalkSpeed = static_cast<int>(unit.cd);
    killNum = 0u;

    for (std::size_t entry = 0; entry < std::size(kBasicFrames); ++entry)
        this->*kBasicFrames[entry] = frames(*units, entry);

    // The normal attack's cool-down and combat point are read and dropped.
    unitdata::readNormalAttack(*this, *units);
    nAttackArray = frames(*units, kNAttackEntry);

    for (const SkillEntry& skill : kSkillEntries) {
        AttackData record = recordOf(*this, skill.value, skill.type, skill.rangeX, skill.rangeY, skill.cd);
        record.combatPoint = this->*skill.combatPoint;
        readData(data(*units, skill.entry), record);
        this->*skill.type = record.type;
        this->*skill.value = record.value;
        this->*skill.rangeX = record.rangeX;
        this->*skill.rangeY = record.rangeY;
        this->*skill.cd = record.cd;
        this->*skill.combatPoint = record.combatPoint;
        this->*skill.frames = frames(*units, skill.entry);
    }
    if (newName == "Delgrath")
        isDoubleSkill1 = true;

    for (const ExtraEntry& extra : kExtraEntries) {
        if (units->count() <= extra.entry)
            break;
        if (!extra.value) {
            this->*extra.frames = frames(*units, extra.entry);
            continue;
        }
        AttackData record = recordOf(*this, extra.value, extra.type, extra.rangeX, extra.rangeY, extra.cd);
        readData(data(*units, extra.entry), record);
        this->*extra.type = record.type;
        this->*extra.rangeX = record.rangeX;
        this->*extra.rangeY = record.rangeY;
        this->*extra.cd = record.cd;
        if (!record.type.empty()) {
            this->*extra.value = record.value;
            this->*extra.frames = frames(*units, extra.entry);
        }
    }

    isArmored = newName == "Tolvey";
    // The hearts counter beside "Threlmo"; a second load (a transformation) keeps the one it has.
    if (newName == "Threlmo" && !heartEffect) {
        if (engine::Sprite* heart = engine::Sprite::createWithSpriteFrameName("Heart_Effect_00")) {
            constexpr float kHeartRight = 40;
            constexpr float kHeartUp = 70;
            heart->setPosition(getContentSize().width + kHeartRight, kHeartUp);
            addChild(heart);
            heartEffect = heart;
        }
    }
    if (lv == 1 && getCoin() == 0)
        setCoin(kStartingCoins);

    const bool renamed = !name.empty() && name != newName;
    const bool refreshHud = renamed && isPlayer();
    setName(newName);
    if (GameLayer* layer = getGameLayer(); layer && refreshHud)
        layer->updateHudSkillButtons();

    initAction();
    engine::NotificationCenter::shared().addObserver<CharacterBase>(this, &CharacterBase::acceptAttack,
                                                                    kAcceptAttackNotice);
}

void Hero::initAction()
{
    for (const ActionBuildRow& row : kStandardActions)
        this->*row.action = createAnimation(this->*row.frames, row.fps, row.playback);
}

void Hero::setHPbar()
{
    GameLayer* layer = getGameLayer();
    const Group playerGroup = layer ? layer->getPlayerGroup() : Group::Edrevan;
    const char* frame = kFriendBar;
    if (group != playerGroup)
        frame = kFoeBar;
    else if (isPlayer())
        frame = kPlayerBar;
    HPBar* bar = HPBar::create(frame);
    if (!bar)
        return;
    // A fighter shows one bar: a new one replaces the old.
    if (HPBar* old = hpBar.get())
        old->removeFromParent();
    const float backWidth = bar->getHPBottom() ? bar->getHPBottom()->getContentSize().width : 0;
    bar->setPosition(getContentSize().width / 2 - backWidth / 2, static_cast<float>(height));
    bar->setDelegate(this);
    addChild(bar);
    hpBar = bar;
    changeHPbar();
}

void Hero::changeHPbar()
{
    for (const LevelRow& row : kLevels) {
        if (exp < row.exp || lv != row.from)
            continue;
        lv = row.from + 1;
        GameLayer* layer = isPlayer() ? getGameLayer() : nullptr;
        if (row.opensUltimate == 1) {
            ckr = getCKR() + row.ckrGrant;
            isSkill4Ready = true;
        } else if (row.opensUltimate == 2) {
            ckr2 = getCKR2() + row.ckr2Grant;
            isSkill5Ready = true;
        }
        if (layer && row.opensUltimate != 0) {
            layer->setCKRLose(row.opensUltimate == 2);
            layer->removeOugisMark(row.opensUltimate);
        }
        setMaxHPValue(getMaxHP() + row.maxHP, BarRefresh::Yes);
        setNAttackValue(getNAttackValue() + row.attack);
        rebornTime += row.rebornTime;
        break;
    }
    HPBar* bar = hpBar.get();
    if (!bar || !bar->getHPBottom())
        return;
    if (engine::SpriteFrame* bottom = getSpriteFrameFormatted("hp_bottom{}.png", lv))
        bar->getHPBottom()->setSpriteFrame(bottom);
}

void Hero::setShadows()
{
    if (shadow)
        return;
    GameLayer* layer = getGameLayer();
    engine::Sprite* ground = engine::Sprite::createWithSpriteFrameName("shadows");
    if (!ground || !layer || !layer->shadowBatch)
        return;
    ground->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ground->setPosition(getPosition());
    layer->shadowBatch->addChild(ground);
    shadow = ground;
}

bool Hero::isEnableSkill04() { return true; }

bool Hero::isEnableSkill05() { return true; }

void Hero::logCreateFailure(const char* typeName) { engine::log("Initial Hero %s error", typeName); }
