// The result screen's records: the name a fighter's record is kept under, and the win, loss and best-time
// writes of one battle.

#include "screens/GameOver.h"

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "fighter/CharacterBase.h"
#include "foundation/KTools.h"

#include "core/Log.h"

#include <array>
#include <string_view>

namespace {

constexpr const char* kTable = "CharRecord";
constexpr const char* kKey = "name";

// Forms whose record is kept under another name; the first matching line wins.
struct NameLine
{
    std::string_view form;
    std::string_view record;
};
constexpr std::array<NameLine, 11> kRecordNames{{
    {"SageTazmel", "Tazmel"},
    {"ZelvaneTazmel", "Tazmel"},
    {"SageStrovane", "Strovane"},
    {"ImmortalKestrovan", "Kestrovan"},
    {"VortselKestrovan", "Kestrovan"},
    {"RockIkro", "Ikro"},
    {"Brastien", "Drulo"},
    {"SageMoldevar", "Moldevar"},
    {"Pelk8Gates", "Pelk"},
    {"Vesk", "VeskMasked"},
    {"JoninPalquen", "Palquen"},
}};

// The forms a fighter reaches in battle that have no record line above, each with the one it came from.
constexpr std::array<NameLine, 15> kFormOrigins{{
    {"Sylvore2", "Sylvore"},
    {"AGlodwyn", "Ezmo"},
    {"Tolm2", "Tolm"},
    {"BlackPlomvar", "Plomvar"},
    {"TrevikET", "Trevik"},
    {"LiventhRogue", "Dastenor"},
    {"Liventh", "LiventhRogue"},
    {"Ondrapix2", "Ondrapix"},
    {"Yorv2", "Yorv"},
    {"GlaswenWar", "Glaswen"},
    {"KrendalET", "Krendal"},
    {"GrelmundZelvane", "Grelmund"},
    {"Tambrid2", "Tambrid"},
    {"AdultMildrev", "Mildrev2"},
    {"Delgrath2", "JoninDelgrath"},
}};
// A chain of forms is never longer than this; it guards against a table that loops.
constexpr int kLongestFormChain = 4;

// Wins a won battle adds to the player's record and to each random-pick teammate's, by score.
constexpr float kTopScore = 140;
constexpr float kHighScore = 120;
constexpr int kTopWins = 3;
constexpr int kHighWins = 2;
constexpr int kTeammateTopWins = 2;

bool rowExists(const std::string& name) { return KTools::findSQLite(kTable, kKey, name, kKey).has_value(); }

bool listedTeammate(const CharacterBase& fighter, const CharacterBase& player)
{
    return !fighter.isClone() && &fighter != &player && !fighter.isSummon() && !fighter.isFeldrim() &&
           !fighter.isGuardian();
}

void restoreSide(CharacterBase& fighter)
{
    if (!fighter.isControlled)
        return;
    fighter.isControlled = false;
    fighter.changeGroup();
}

} // namespace

std::string GameOver::recordNameFor(const std::string& name)
{
    for (const NameLine& line : kRecordNames)
        if (line.form == name)
            return std::string(line.record);
    return name;
}

std::string GameOver::formOrigin(const std::string& name)
{
    for (const NameLine& line : kFormOrigins)
        if (line.form == name)
            return std::string(line.record);
    return {};
}

std::optional<std::string> GameOver::recordRowFor(const std::string& name)
{
    const std::string mapped = recordNameFor(name);
    if (mapped != name)
        return mapped;
    // Whether the store can be read at all: a failure here must not be taken for a missing row.
    if (!KTools::findCoinInSQL())
        return std::nullopt;
    std::string candidate = name;
    for (int step = 0; step < kLongestFormChain && !rowExists(candidate); ++step) {
        std::string origin = formOrigin(candidate);
        if (origin.empty())
            break;
        candidate = recordNameFor(origin);
    }
    return candidate;
}

void GameOver::addToCell(const std::string& key, const char* column, int amount)
{
    const std::optional<std::string> cell = KTools::findSQLite(kTable, kKey, key, column);
    if (!cell) {
        engine::log("The %s count of %s could not be read; it is left as it was", column, key.c_str());
        return;
    }
    KTools::saveSQLite(kTable, kKey, key, column, std::to_string(KTools::leadingInt(*cell) + amount), false);
}

void GameOver::writeRecords(GameLayer& battle, CharacterBase& player, float score, unsigned seconds)
{
    const std::optional<std::string> row = recordRowFor(player.getName());
    recordName = row.value_or(recordNameFor(player.getName()));
    if (!row) {
        engine::log("The save store cannot be read; no record is written");
        return;
    }
    if (!win) {
        addToCell(recordName, "lose", 1);
        return;
    }
    addToCell(recordName, "win", score >= kTopScore ? kTopWins : score >= kHighScore ? kHighWins : 1);

    if (battle.isRandomPlayer() && score >= kHighScore) {
        restoreSide(player);
        for (Hero* fighter : liveUnits(battle.heroes)) {
            if (!listedTeammate(*fighter, player))
                continue;
            restoreSide(*fighter);
            if (fighter->getGroup() == player.getGroup())
                addToCell(fighter->getName(), "win", score >= kTopScore ? kTeammateTopWins : 1);
        }
    }

    const std::optional<std::string> best = KTools::findSQLite(kTable, kKey, recordName, "best");
    if (!best)
        return;
    if (best->empty() || static_cast<long long>(seconds) < KTools::leadingInt(*best))
        KTools::saveSQLite(kTable, kKey, recordName, "best", std::to_string(seconds), false);
}
