// The game modes' random draws and the side builder. Every draw that reseeds does so with the time of day in
// whole seconds just before it draws, so that draws within one second repeat; an index into a list of n names is
// rand() % n.
#include "battle/IGameModeHandler.h"

#include "battle/Rosters.h"
#include "battle/SelectionPicks.h"

#include "core/Clock.h"
#include "core/FileUtils.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace {

void reseed() { engine::srand(static_cast<unsigned>(engine::clock::timeOfDay())); }

// The entry of a list that one draw picks.
template<class List> auto drawFrom(const List& names, int draw) -> decltype(names[0])
{
    return names[static_cast<std::size_t>(draw) % names.size()];
}

std::string fullRosterEntry(int draw) { return std::string(drawFrom(kFullRoster, draw)); }

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The selection's picks, or none while no selection runs or the screens have not installed their side.
SelectionPicks readPicks(const SelectLayer* layer)
{
    const SelectionAccess& access = selectionAccess();
    if (!layer || !access.read)
        return {};
    return access.read(*layer);
}

// The fighters the computer sides are drawn from: the full roster when its extra sheets are installed, in table
// order, without the player's fighter and the teammate picks.
std::vector<std::string> drawPool(const std::string& player, const SelectionPicks& picks)
{
    const bool fullContent = !engine::FileUtils::shared().fullPathForFilename(kFullRosterSheet).empty();
    const std::span<const std::string_view> roster =
        fullContent ? std::span<const std::string_view>(kFullRoster) : std::span<const std::string_view>(kBaseRoster);
    std::vector<std::string> pool;
    pool.reserve(roster.size());
    for (std::string_view entry : roster) {
        const bool picked = std::any_of(picks.teammates.begin(), picks.teammates.end(),
                                        [entry](const std::optional<std::string>& pick) { return pick == entry; });
        if (entry != player && !picked)
            pool.emplace_back(entry);
    }
    return pool;
}

} // namespace

void IGameModeHandler::getRandomGroups(Group& first, Group& second)
{
    reseed();
    const bool even = engine::rand() % 2 == 0;
    first = even ? Group::Dunvorth : Group::Edrevan;
    second = otherGroup(first);
}

std::string IGameModeHandler::getRandomHero()
{
    reseed();
    return fullRosterEntry(engine::rand());
}

std::string IGameModeHandler::getSelectedOrRandomHero()
{
    const SelectionPicks picks = readPicks(selectLayer_);
    return picks.player ? *picks.player : getRandomHero();
}

std::string IGameModeHandler::getRandomHeroExcept(const std::string* name)
{
    if (!name)
        return fullRosterEntry(engine::rand());
    reseed();
    // Every draw after the reseed moves the generator on, so a different name comes soon.
    std::string drawn;
    do
        drawn = fullRosterEntry(engine::rand());
    while (drawn == *name);
    return drawn;
}

std::string IGameModeHandler::getRandomHeroExceptAll(const std::vector<std::string>& names, const std::string& fallback)
{
    for (int attempt = 0; attempt < kExceptAllAttempts; ++attempt) {
        reseed();
        std::string candidate = fullRosterEntry(engine::rand());
        if (!contains(names, candidate))
            return candidate;
    }
    return fallback;
}

void IGameModeHandler::initHeros(unsigned allies, unsigned enemies)
{
    clearHeroArray();
    allies = std::min<unsigned>(allies, mostPerSide_);
    enemies = std::min<unsigned>(enemies, mostPerSide_);

    reseed();
    const Group playerSide = engine::rand() % 2 == 1 ? Group::Dunvorth : Group::Edrevan;
    const Group enemySide = otherGroup(playerSide);
    gameData_.playerGroup = playerSide;
    playerGroup_ = playerSide;

    const unsigned computers = allies + enemies == 0 ? 0 : allies + enemies - 1;
    const unsigned alliedComputers = allies == 0 ? 0 : allies - 1;

    const SelectionPicks picks = readPicks(selectLayer_);
    std::string player;
    if (picks.player) {
        player = *picks.player;
    } else {
        // Drawn among the names that are not free slots, so that a free slot never makes the draw wait for the
        // clock's next second; a list of free slots only leaves the whole roster.
        std::vector<std::string> names;
        std::copy_if(picks.selectable.begin(), picks.selectable.end(), std::back_inserter(names),
                     [](const std::string& entry) { return entry != kFreeSlot; });
        if (names.empty()) {
            player = getRandomHero();
        } else {
            reseed();
            player = drawFrom(names, engine::rand());
        }
        if (selectLayer_ && selectionAccess().setPlayer)
            selectionAccess().setPlayer(*selectLayer_, player);
        gameData_.randomPlayer = true;
    }
    addHero(player, Role::Player, playerSide);

    std::vector<std::string> pool = drawPool(player, picks);
    // The pool holds at least 63 names for at most 9 draws; an empty one would leave only the whole roster.
    auto drawFromPool = [&pool, this] {
        if (pool.empty())
            return getRandomHero();
        reseed();
        const auto at =
            pool.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(engine::rand()) % pool.size());
        std::string name = *at;
        pool.erase(at);
        return name;
    };

    for (unsigned k = 0; k < computers; ++k) {
        if (k < alliedComputers) {
            const bool picked = k < picks.teammates.size() && picks.teammates[k];
            addHero(picked ? *picks.teammates[k] : drawFromPool(), Role::Com, playerSide);
        } else {
            addHero(drawFromPool(), Role::Com, enemySide);
        }
    }
}
