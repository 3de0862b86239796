/*
 * Turns a new HP ratio into what the battle shows and pays. While HP is left, `loseHP` rescales
 * the fill and tells the battle the player's ratio; at 0 or below `performDeath` sorts the victim
 * into a kind, lets a heart avert the death, finds the killer and hands both to the pay function
 * of that kind, which takes its amounts from the constant tables. The victim's `dead()` comes
 * after the pay steps, which still read its name, level and max HP. The side counters live in the
 * HUD labels' text, which is read back as numbers.
 */
#include "action/Motion.h"
#include "audio/AudioEngine.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/IGameModeHandler.h"
#include "battle/UnitList.h"
#include "core/UserDefaults.h"
#include "fighter/CharacterBase.h"
#include "fighter/HPBar.h"
#include "fighter/HPBarTables.h"
#include "foundation/ActionHelpers.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "text/BitmapFontLabel.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace {

// Experience for a kill by kind of victim.
constexpr KillExpRow kKillExp[] = {
    {.victim = VictimKind::Creep, .killer = 10, .familyKiller = 12, .teammate = 0},
    {.victim = VictimKind::Tower, .killer = 500, .familyKiller = 625, .teammate = 250},
    {.victim = VictimKind::Fighter, .killer = 100, .familyKiller = 125, .teammate = 25},
    {.victim = VictimKind::Guardian, .killer = 100, .familyKiller = 125, .teammate = 25},
};

// Coins for a kill; the first row that fits the victim wins.
constexpr KillCoinRow kKillCoins[] = {
    {.victim = VictimKind::Creep, .maxHPExactly = 10000, .killerWithFlag = 30, .killerWithoutFlag = 30},
    {.victim = VictimKind::Creep, .maxHPExactly = 5000, .killerWithFlag = 20, .killerWithoutFlag = 20},
    {.victim = VictimKind::Creep, .killerWithFlag = 10, .killerWithoutFlag = 10},
    {.victim = VictimKind::Tower,
     .maxHPAtLeast = 40001,
     .killerWithFlag = 1000,
     .killerWithoutFlag = 300,
     .teammateWithFlag = 850,
     .teammateWithoutFlag = 150},
    {.victim = VictimKind::Tower,
     .killerWithFlag = 500,
     .killerWithoutFlag = 300,
     .teammateWithFlag = 350,
     .teammateWithoutFlag = 150},
    {.victim = VictimKind::Guardian,
     .killerWithFlag = 1000,
     .killerWithoutFlag = 1000,
     .teammateWithFlag = 850,
     .teammateWithoutFlag = 25},
    {.victim = VictimKind::Fighter,
     .killerWithFlag = 40,
     .killerWithoutFlag = 50,
     .teammateWithFlag = 15,
     .teammateWithoutFlag = 25,
     .perLevel = 10},
};

// Attackers whose second master is passed over when the kill is credited.
constexpr CreditSkipRow kCreditSkips[] = {
    {.victim = VictimKind::Creep, .skipSecondMaster = {"PemsaHand", "PemsaHands"}},
    {.victim = VictimKind::Tower, .skipSecondMaster = {"PemsaHand", "PemsaHands", "SmallSlug"}},
    {.victim = VictimKind::Fighter, .skipSecondMaster = {"PemsaHand", "PemsaHands", "SmallSlug", "FakePhendrox"}},
    {.victim = VictimKind::Guardian, .skipSecondMaster = {"PemsaHand", "PemsaHands", "SmallSlug", "FakePhendrox"}},
};

// The centre towers that call in their side's guardian, and the ratio at which they do.
constexpr const char* kLeftCentreTower = "EdrevanCenter";
constexpr const char* kRightCentreTower = "DunvorthCenter";
constexpr double kGuardianRatio = 0.9;

// How long the fill takes to show a new ratio.
constexpr float kFillSeconds = 0.2f;

constexpr const char* kHearts = "Threlmo";
constexpr const char* kHeartFrame = "Heart_Effect_{:02d}";
// A heart saves only a fighter whose second gauge could pay its second ultimate.
constexpr unsigned kHeartSaveCkr2 = kUltimate2Cost;
// The hearts count grants the first ultimate only with few summoned objects out, from this level.
constexpr std::size_t kMostObjectsForUltimate = 2;
constexpr unsigned kUltimateLevel = 2;

constexpr const char* kTowerReportName = "Tower";
constexpr const char* kFirstBloodVoice = "Audio/Menu/firstBlood.mp3";
constexpr const char* kVoiceKey = "isVoice";

// The tests run in order and the first match wins. No value means that nobody is paid; the victim
// still dies.
std::optional<VictimKind> kindOf(const CharacterBase& victim)
{
    if (victim.isFlog())
        return VictimKind::Creep;
    if (victim.isTower())
        return VictimKind::Tower;
    if (victim.isPlayerOrCom())
        return victim.isGuardian() ? VictimKind::Guardian : VictimKind::Fighter;
    return std::nullopt;
}

// The row of a kind in a table that has one row for each kind. A kind without a row would silently
// get the last row, so a new VictimKind needs its own row in every table read through here.
template<class Row, std::size_t N> const Row& rowFor(const Row (&rows)[N], VictimKind kind)
{
    for (const Row& row : rows)
        if (row.victim == kind)
            return row;
    return rows[N - 1];
}

// Rows with an HP condition must stand before the plain row of their kind. A creep with max HP
// 5000 takes the second row (20 coins), one with 7000 falls through to the third (10); a tower
// with 40000 misses the 40001 bound and takes the plain tower row.
const KillCoinRow& coinRowFor(VictimKind kind, unsigned maxHP)
{
    for (const KillCoinRow& row : kKillCoins) {
        if (row.victim != kind)
            continue;
        if (row.maxHPExactly != 0 && row.maxHPExactly != maxHP)
            continue;
        if (row.maxHPAtLeast != 0 && maxHP < row.maxHPAtLeast)
            continue;
        return row;
    }
    // Each kind in the table ends in a row without conditions, so the loop finds a match for all
    // four.
    return kKillCoins[std::size(kKillCoins) - 1];
}

// The shares of one kill. The teammate amount goes to each teammate in full; it is not divided
// among them.
struct Coins
{
    unsigned killer = 0;
    unsigned teammate = 0;
};

Coins coinsFor(VictimKind kind, const CharacterBase& victim, bool flag)
{
    const KillCoinRow& row = coinRowFor(kind, victim.getMaxHP());
    // Counts only with the flag set: a level 3 fighter then brings 40 + 30 = 70 to the killer and
    // 15 + 30 = 45 to each teammate, against 50 and 25 without it.
    unsigned levelPart = row.perLevel * victim.lv;
    if (flag)
        return {row.killerWithFlag + levelPart, row.teammateWithFlag + levelPart};
    return {row.killerWithoutFlag, row.teammateWithoutFlag};
}

// Whom a unit's credit goes to: its controller while it has one.
CharacterBase* creditOf(CharacterBase* unit)
{
    CharacterBase* holder = unit ? unit->getController() : nullptr;
    return holder ? holder : unit;
}

// The killer by the victim's last attacker, through its second master, master or controller. When that unit has
// left the battle, the one it belonged to when it struck is credited.
CharacterBase* resolveKiller(const CharacterBase& victim, VictimKind kind)
{
    CharacterBase* attacker = victim.lastAttacker.get();
    // The attacker is gone, so the owner recorded with the blow stands in. If that is null too,
    // the result is null and the death goes uncredited.
    if (!attacker)
        return creditOf(victim.lastAttackerOwner.get());
    const CreditSkipRow& skips = rowFor(kCreditSkips, kind);
    // The second master comes before the master. For a name in the skip row it is passed over and
    // the search goes on, so a "PemsaHand" with both links credits its master, or the controller
    // of that master.
    if (CharacterBase* second = attacker->getSecMaster(); second && !skips.skipSecondMaster.contains(attacker->name))
        return creditOf(second);
    if (CharacterBase* owner = attacker->getMaster())
        return creditOf(owner);
    if (CharacterBase* holder = attacker->getController())
        return holder;
    return attacker;
}

bool isFamily(const CharacterBase& unit) { return kExpFamily.contains(unit.name); }

// The fighters of the killer's side that do not bear its name, in hero-list order.
std::vector<engine::Ptr<CharacterBase>> teammatesOf(const CharacterBase& killer, GameLayer* battle)
{
    // The list holds strong references and is a snapshot, so the payments made while walking it do
    // not depend on the battle's hero list staying unchanged.
    std::vector<engine::Ptr<CharacterBase>> team;
    if (!battle)
        return team;
    for (Hero* hero : liveUnits(battle->heroes)) {
        CharacterBase* unit = hero;
        if (unit != &killer && unit->group == killer.group && unit->name != killer.name)
            team.emplace_back(unit);
    }
    return team;
}

// Null without a battle, so callers need to test only the HUD pointer.
HudLayer* hudOf(GameLayer* battle) { return battle ? battle->getHudLayer() : nullptr; }

// A counter label read as a decimal number (0 when it is not one).
unsigned readCounter(const engine::BitmapFontLabel* label)
{
    unsigned value = 0;
    if (label) {
        const std::string& text = label->getString();
        // Parsing stops at the first character that is not a digit, and a text without leading
        // digits leaves the 0.
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return value;
}

// The label's text is the only store of the count here, so anything but a plain number in it would
// upset the counting and the first-kill test in `payFighter`.
void raiseCounter(engine::BitmapFontLabel* label)
{
    if (label)
        label->setString(std::to_string(readCounter(label) + 1));
}

void showHearts(CharacterBase& fighter)
{
    engine::Sprite* display = fighter.heartEffect.get();
    if (!display)
        return;
    // Three hearts show "Heart_Effect_03". When that frame is not loaded the old picture stays.
    if (engine::SpriteFrame* frame = getSpriteFrameFormatted(kHeartFrame, fighter.specialStateCount))
        display->setSpriteFrame(frame);
}

// Empty slots can remain in `monsterArray`, so its size would overstate the number.
std::size_t liveObjects(const CharacterBase& fighter)
{
    std::size_t count = 0;
    for (const auto& entry : fighter.monsterArray)
        if (entry)
            ++count;
    return count;
}

// A Threlmo at 0 HP with a heart to spend and the chakra of its second ultimate fires it instead of dying.
// True when the death does not happen.
bool spendHeart(CharacterBase& victim, GameLayer* battle)
{
    bool canSave = victim.getCKR2() >= kHeartSaveCkr2 && victim.specialStateCount != 0 && victim.isPlayerOrCom();
    if (canSave && victim.state != State::OAttack2 && !victim.isInvincible && victim.state != State::Dead) {
        victim.isHeld = false;
        // An airborne victim is landed first, while its state still says that it is in the air;
        // the Idle set below would hide that.
        if (victim.state == State::Float || victim.state == State::AirHurt)
            victim.land();
        HudLayer* hud = hudOf(battle);
        if (victim.isPlayer()) {
            ActionButton* second = hud ? hud->skill5Button.get() : nullptr;
            // The button is opened just for this one click and locked again, so the player cannot
            // fire the second ultimate from it afterwards.
            if (second)
                second->unLock();
            victim.setState(State::Idle);
            if (battle)
                battle->setSkillFinish(true);
            if (second) {
                second->click();
                second->setLock();
            }
        } else if (victim.isSkill5Ready) {
            victim.setState(State::Idle);
            victim.attack(ABType::Skill5);
        }
        // `canSave` has checked that the count is not 0, so this cannot go below it.
        --victim.specialStateCount;
        showHearts(victim);
        // The last heart takes the first ultimate with it; `gainHeart` unlocks that button again.
        if (victim.specialStateCount == 0 && victim.isPlayer() && hud)
            if (ActionButton* first = hud->skill4Button.get())
                first->setLock();
        return true;
    }
    // A victim already in its second ultimate does not die, and this costs no further heart.
    return victim.state == State::OAttack2;
}

void gainHeart(CharacterBase& killer, GameLayer* battle)
{
    // Four hearts can still become five; at five the kill adds none.
    if (killer.name != kHearts || killer.specialStateCount > kMaxHearts - 1)
        return;
    ++killer.specialStateCount;
    showHearts(killer);
    HudLayer* hud = hudOf(battle);
    // Two live objects still allow the unlock, three do not. The heart itself is gained either
    // way.
    if (killer.isPlayer() && hud && liveObjects(killer) <= kMostObjectsForUltimate && killer.lv >= kUltimateLevel)
        if (ActionButton* first = hud->skill4Button.get())
            first->unLock();
}

void payCreep(CharacterBase& victim, CharacterBase& killer)
{
    const KillExpRow& exp = rowFor(kKillExp, VictimKind::Creep);
    killer.gainExp(isFamily(killer) ? exp.familyKiller : exp.killer);
    // The flag can be passed as false because the creep rows hold equal amounts for both cases and
    // nothing per level.
    unsigned coins = coinsFor(VictimKind::Creep, victim, false).killer;
    ++killer.flogKillNum;
    killer.earnCoins(coins, killer.isPlayer() ? &victim : nullptr);
}

void payTower(CharacterBase& victim, CharacterBase& killer, GameLayer* battle)
{
    const KillExpRow& exp = rowFor(kKillExp, VictimKind::Tower);
    Coins coins = coinsFor(VictimKind::Tower, victim, battle && battle->isRewardVariant());
    // A creep that fells a tower gets nothing itself, but its side's fighters are still paid
    // below.
    if (killer.isNotFlog()) {
        // A tower does not raise the kill number, so the report carries the killer's present one.
        if (battle)
            battle->setReport(killer.name, kTowerReportName, killer.getKillNum());
        killer.gainExp(isFamily(killer) ? exp.familyKiller : exp.killer);
        killer.earnCoins(coins.killer, killer.isPlayer() ? &victim : nullptr);
    }
    for (const auto& mate : teammatesOf(killer, battle)) {
        mate->gainExp(exp.teammate);
        mate->earnCoins(coins.teammate, mate->isPlayer() ? &victim : nullptr);
    }
}

void payFighter(CharacterBase& victim, VictimKind kind, CharacterBase& killer, GameLayer* battle)
{
    // Stands outside the creep test below and applies only to a killer named "Threlmo".
    gainHeart(killer, battle);
    const KillExpRow& exp = rowFor(kKillExp, kind);
    Coins coins = coinsFor(kind, victim, battle && battle->isRewardVariant());
    HudLayer* hud = hudOf(battle);
    if (killer.isNotFlog()) {
        // Raised before the report, so that the report includes this kill.
        killer.setKillNum(killer.getKillNum() + 1);
        if (battle)
            battle->setReport(killer.name, victim.name, killer.getKillNum());
        if (hud) {
            bool playerSide = battle && killer.group == battle->getPlayerGroup();
            // Blue counts the kills of the player's side, red those of the other side.
            raiseCounter(playerSide ? hud->blueLabel.get() : hud->redLabel.get());
            unsigned blue = readCounter(hud->blueLabel.get());
            unsigned red = readCounter(hud->redLabel.get());
            // The label has just been raised, so a total of one means that this kill is the
            // battle's first. At 1 to 1 or 2 to 0 the test fails. Without a HUD there are no
            // counters and no bonus.
            if ((blue == 1 && red == 0) || (blue == 0 && red == 1)) {
                if (engine::UserDefaults::shared().getBoolForKey(kVoiceKey))
                    engine::AudioEngine::shared().playEffect(kFirstBloodVoice);
                // This comes on top of the normal pay below: for a fighter without the flag the
                // killer gets 250 + 50 = 300 in all and each teammate 125 + 25 = 150.
                killer.earnCoins(kFirstBloodKiller, &killer);
                for (const auto& mate : teammatesOf(killer, battle))
                    mate->earnCoins(kFirstBloodTeammate, mate.get());
            }
        }
        // Kills by guardians raise their side's counter but not the battle's total.
        if (battle && killer.isNotGuardian())
            battle->setTotalKills(battle->getTotalKills() + 1);
        killer.gainExp(isFamily(killer) ? exp.familyKiller : exp.killer);
        killer.earnCoins(coins.killer, killer.isPlayer() ? &victim : nullptr);
        if (killer.isPlayer() && hud)
            raiseCounter(hud->killLabel.get());
    }
    for (const auto& mate : teammatesOf(killer, battle)) {
        mate->gainExp(exp.teammate);
        mate->earnCoins(coins.teammate, mate->isPlayer() ? &victim : nullptr);
    }
}

// The death at 0 HP: the killer is found and paid, the side and battle counters kept, then the victim dies.
void performDeath(CharacterBase& victim)
{
    // A death is paid once: a later tick at 0 HP (a burn, a bleed) before the bar is gone changes nothing.
    if (victim.state == State::Dead)
        return;
    GameLayer* battle = getGameLayer();
    std::optional<VictimKind> kind = kindOf(victim);
    bool fighter = kind == VictimKind::Fighter || kind == VictimKind::Guardian;
    // Tried before anyone is credited, so an averted death pays nothing and raises no counter.
    if (fighter && victim.name == kHearts && battle && battle->areHeroesInitialised() && spendHeart(victim, battle))
        return;

    CharacterBase* found = nullptr;
    if (kind) {
        // A fighter under control is credited to its controller, whoever struck last; the last
        // attacker matters only if that link is empty.
        if (fighter && victim.isControlled) {
            victim.skipDeathCount = true;
            found = victim.getController();
        }
        if (!found)
            found = resolveKiller(victim, *kind);
    }
    // A victim without a recorded attacker (nothing damaged it) dies uncredited.
    if (engine::Ptr<CharacterBase> killer = found) {
        // `kind` has a value here, since a killer is looked for only when it does.
        switch (*kind) {
        case VictimKind::Creep:
            payCreep(victim, *killer);
            break;
        case VictimKind::Tower:
            payTower(victim, *killer, battle);
            break;
        case VictimKind::Fighter:
        case VictimKind::Guardian:
            payFighter(victim, *kind, *killer, battle);
            break;
        }
    }
    // Reached by every victim that was not saved, credited or not.
    victim.dead();
}

} // namespace

void HPBar::loseHP(float ratio)
{
    // Runs before the death branch, so a centre tower that drops from full HP to 0 in one blow
    // still calls its guardian.
    checkGuardians(ratio);
    // The owner stays alive through its own death's consequences.
    engine::Ptr<CharacterBase> owner = owner_.get();
    if (ratio > 0) {
        // Only the width follows the ratio; the height stays at 1.
        if (fill_)
            fill_->runAction(engine::create<engine::ScaleTo>(kFillSeconds, ratio, 1.0f));
        GameLayer* battle = getGameLayer();
        if (owner && battle && owner->isPlayer())
            battle->setHPLose(ratio);
        // The death branch below neither rescales the fill nor reports a ratio to the battle.
        return;
    }
    if (owner)
        performDeath(*owner);
}

void HPBar::checkGuardians(float ratio)
{
    GameLayer* battle = getGameLayer();
    CharacterBase* owner = owner_.get();
    // Guardians come only in battles with the reward-variant flag and while `enableCustomSelect`
    // is on.
    if (!battle || !owner || !battle->isRewardVariant() || !enableCustomSelect)
        return;
    // A ratio of exactly 90 % passes: 0.9 as a float is slightly less than 0.9 as a double.
    if (static_cast<double>(ratio) > kGuardianRatio)
        return;
    // This runs for every ratio at or below the limit, so the spawned flag is what keeps later
    // hits from calling the same guardian again.
    if (owner->name == kLeftCentreTower && !battle->leftGuardianSpawned)
        battle->initGard();
    else if (owner->name == kRightCentreTower && !battle->rightGuardianSpawned)
        battle->initGard2();
}
