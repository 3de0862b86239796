/*
 * Keeps the stored state of a battlefield character consistent: it turns data texts into bounded
 * numbers, fills attack records, adds level bonuses and passes HP changes on to the HP bar. The HP
 * setters store first and refresh second, because the bar is fed from getHpPercent, which reads
 * the stored values again. Level bonuses are added to whatever the unit data has already set, so
 * the data and the level must be in place before updateDataByLVOnly runs. The empty virtual
 * methods are defaults for subclasses that have no use for that step.
 */
#include "fighter/CharacterBase.h"

#include "battle/GameLayer.h"
#include "core/Array.h"
#include "core/Dictionary.h"
#include "fighter/CharacterTables.h"
#include "fighter/HPBar.h"
#include "fighter/Names.h"
#include "foundation/GameGlobals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

// The model: construction, the plain accessors, the predicates, the attack-record reader and the level bonuses
// of a fighter made at a level above 1.

namespace {

// The key that each position of an attack record's data list answers; any later position is ignored.
constexpr std::array<std::string_view, 6> kRecordKeys = {"attackType",   "attackValue", "attackRangeX",
                                                         "attackRangeY", "cd",          "combatPoint"};

constexpr Names kGuardians = {"Ubro", "Trabelm", "Murzhelt", "Ostrag"};

// The number that a data text begins with: an optional minus sign, then decimal digits up to the first other
// character; 0 when there are none. Stops at the limits of the type rather than wrapping.
std::int64_t leadingNumber(const std::string& text)
{
    // The cap is the largest 32-bit unsigned value, held in 64 bits. One more digit at the cap
    // gives about 43 billion, which still fits, so the multiplication below cannot overflow before
    // min cuts it back.
    constexpr std::int64_t kLimit = std::numeric_limits<std::uint32_t>::max();
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++at;
    std::int64_t value = 0;
    // "-12.5" reads 1, then 12, stops at the point and returns -12. A leading space or plus sign
    // is no digit, so " 7" and "+7" both give 0.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min(value * 10 + (text[at] - '0'), kLimit);
    return negative ? -value : value;
}

// Clamps where a plain cast would change the number: "3000000000" becomes 2147483647.
int toInt(const std::string& text)
{
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(leadingNumber(text), kMin, kMax));
}

// A negative text is 0: an amount never wraps round.
unsigned toUnsigned(const std::string& text)
{
    constexpr std::int64_t kMax = std::numeric_limits<unsigned>::max();
    return static_cast<unsigned>(std::clamp<std::int64_t>(leadingNumber(text), 0, kMax));
}

} // namespace

CharacterBase::CharacterBase() = default;

CharacterBase::~CharacterBase() = default;

void CharacterBase::cleanup()
{
    engine::Sprite::cleanup();
    // Among the links to other characters this is the one that retains; the weak ones need no
    // clearing here.
    mainTarget = nullptr;
}

// This and the three empty methods below can be called on any character; Bullet, for instance,
// overrides only setID of the four.
void CharacterBase::setID(const std::string&, Role, Group) {}

void CharacterBase::setHPbar() {}

void CharacterBase::changeHPbar() {}

void CharacterBase::setShadows() {}

// -- Accessors ---------------------------------------------------------------------------------------------------

int CharacterBase::getCharId() const { return charId; }
void CharacterBase::setCharId(int id) { charId = id; }
State CharacterBase::getState() const { return state; }
void CharacterBase::setState(State newState) { state = newState; }
int CharacterBase::getKnockLength() const { return knockLength; }
void CharacterBase::setKnockLength(int length) { knockLength = length; }
bool CharacterBase::getKnockDirection() const { return knockDirection; }
void CharacterBase::setKnockDirection(bool towardsLeft) { knockDirection = towardsLeft; }
int CharacterBase::getWalkSpeed() const { return walkSpeed; }
void CharacterBase::setWalkSpeed(int speed) { walkSpeed = speed; }
int CharacterBase::getDEF() const { return def; }
void CharacterBase::setDEF(int value) { def = value; }
float CharacterBase::getEXP() const { return exp; }
void CharacterBase::setEXP(float value) { exp = value; }
unsigned CharacterBase::getLV() const { return lv; }
void CharacterBase::setLV(unsigned level) { lv = level; }
int CharacterBase::getHeight() const { return height; }
void CharacterBase::setHeight(int points) { height = points; }
int CharacterBase::getRebornTime() const { return rebornTime; }
void CharacterBase::setRebornTime(int seconds) { rebornTime = seconds; }
engine::Vec2 CharacterBase::getSpawnPoint() const { return spawnPoint; }
void CharacterBase::setSpawnPoint(engine::Vec2 point) { spawnPoint = point; }
// The owner links are weak: setting one does not keep the owner alive, and the getter returns null
// once the owner is gone, so callers test the result.
CharacterBase* CharacterBase::getMaster() const { return master.get(); }
void CharacterBase::setMaster(CharacterBase* owner) { master = owner; }
CharacterBase* CharacterBase::getController() const { return controller.get(); }
void CharacterBase::setController(CharacterBase* holder) { controller = holder; }
CharacterBase* CharacterBase::getSecMaster() const { return secMaster.get(); }
void CharacterBase::setSecMaster(CharacterBase* owner) { secMaster = owner; }

void CharacterBase::setName(const std::string& newName)
{
    name = newName;
    engine::Node::setName(newName);
}

// The value is not clamped to the maximum. With BarRefresh::No the bar is not told, so 0 HP stored
// this way causes no death until a later refresh.
void CharacterBase::setHPValue(unsigned value, BarRefresh refresh)
{
    hp = value;
    if (refresh == BarRefresh::Yes)
        updateHpBar();
}

void CharacterBase::setMaxHPValue(unsigned value, BarRefresh refresh)
{
    maxHP = value;
    if (refresh == BarRefresh::Yes)
        updateHpBar();
}

bool CharacterBase::hasMonsterArrayAny() const
{
    // The size of the list proves nothing, since entries whose object is gone stay in it as null
    // until they are swept.
    return std::any_of(monsterArray.begin(), monsterArray.end(), [](const auto& entry) { return entry.get(); });
}

void CharacterBase::clearActionData()
{
    actionCount = 0;
    actionMap.clear();
}

bool CharacterBase::isGuardian() const { return kGuardians.contains(name); }

// -- HP ------------------------------------------------------------------------------------------------------

float CharacterBase::getHpPercent() const
{
    const unsigned most = getMaxHP();
    if (most == 0)
        return 0.0f;
    // The result is a fraction, not a number out of 100: 300 HP of 1200 gives 0.25. Both sides are
    // converted first, as unsigned division would give 0 for anything below full HP.
    return static_cast<float>(getHP()) / static_cast<float>(most);
}

void CharacterBase::updateHpBar()
{
    // The bar turns 0 HP into a death, so a character without one does not die by this route.
    if (HPBar* bar = hpBar.get())
        bar->loseHP(getHpPercent());
}

// -- Attack records and level bonuses --------------------------------------------------------------------

void CharacterBase::readData(engine::Array* dataList, AttackData& record)
{
    if (!dataList)
        return;
    // Positions beyond the known keys are never read. A list of four items sets type, value and
    // both ranges and leaves cd and combatPoint alone.
    const std::size_t count = std::min(dataList->count(), kRecordKeys.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto* item = dataList->at<engine::Dictionary>(i);
        // A null item counts as empty text and still overwrites its field, with an empty type or
        // the number 0; only positions past the end of the list keep their old value.
        const std::string text = item ? item->text(std::string(kRecordKeys[i])) : std::string();
        // The cases follow the order of kRecordKeys, and the last key falls to default. A change
        // to that order or a new key needs the matching change here.
        switch (i) {
        case 0:
            record.type = text;
            break;
        case 1:
            record.value = toUnsigned(text);
            break;
        case 2:
            record.rangeX = toInt(text);
            break;
        case 3:
            record.rangeY = toInt(text);
            break;
        case 4:
            record.cd = toUnsigned(text);
            break;
        default:
            record.combatPoint = toInt(text);
            break;
        }
    }
}

void CharacterBase::updateDataByLVOnly()
{
    GameLayer* layer = getGameLayer();
    // The sums run in local variables and are stored once after the loop, while rebornTime grows
    // in place. A second call would add all three bonuses again.
    unsigned most = getMaxHP();
    unsigned attackValue = getNAttackValue();
    for (const LevelRow& row : kLevels) {
        // A row counts only for a level above its from: at level 3 rows with from 1 and 2 are
        // added, and one with from 3 is not.
        if (lv <= row.from)
            continue;
        most += row.maxHP;
        attackValue += row.attack;
        rebornTime += row.rebornTime;
        if (row.opensUltimate == 0)
            continue;
        // The value 2 stands for the second ultimate, which is skill 5; any other value except 0
        // opens the first, skill 4. The flag is set without a look at the chakra gauges.
        const bool second = row.opensUltimate == 2;
        (second ? isSkill5Ready : isSkill4Ready) = true;
        // Only the player has these marks on screen, and the layer may be null; the ready flag
        // above is set in either case.
        if (isPlayer() && layer) {
            layer->setCKRLose(second);
            layer->removeOugisMark(row.opensUltimate);
        }
    }
    // Current HP is not raised with the maximum, and the bar is left as it is.
    setMaxHPValue(most, BarRefresh::No);
    setNAttackValue(attackValue);
}
