// The five modes that differ only in their rows: team sizes, the flags they set when chosen, the forced cheat
// level and the occasional extra fighter.
#include "battle/TeamModes.h"

#include "core/Clock.h"
#include "core/Log.h"

// clang-format off
const TeamModeRules kMode3v3Rules = {
    .entryLog = "Enter 3 VS 3 mode.", .allies = 3, .enemies = 3, .forcesCheats = false,
    .gearAllowed = true, .fourASide = false, .fiveASide = false, .drawsExtraFighter = false};
const TeamModeRules kMode4v4Rules = {
    .entryLog = "Enter 4 VS 4 mode.", .allies = 4, .enemies = 4, .forcesCheats = true,
    .gearAllowed = true, .fourASide = true, .fiveASide = false, .drawsExtraFighter = true};
const TeamModeRules kMode2v2Rules = {
    .entryLog = "Enter 2 VS 2 mode.", .allies = 2, .enemies = 2, .forcesCheats = false,
    .gearAllowed = true, .fourASide = false, .fiveASide = false, .drawsExtraFighter = false};
const TeamModeRules kMode5v5Rules = {
    .entryLog = "Enter 5 VS 5 mode.", .allies = 5, .enemies = 5, .forcesCheats = true,
    .gearAllowed = true, .fourASide = false, .fiveASide = true, .drawsExtraFighter = true};
const TeamModeRules kModeHardCoreRules = {
    .entryLog = "Enter HardCore mode.", .allies = 4, .enemies = 4, .forcesCheats = true,
    .gearAllowed = false, .fourASide = true, .fiveASide = false, .drawsExtraFighter = false};
// clang-format on

namespace {

// The draws of rand() % kExtraFighterDice that bring one more fighter; any other brings nobody.
constexpr ExtraFighterRow kExtraFighters[] = {
    {.draw = 3, .name = "TazmelNew"},
    {.draw = 6, .name = "MorlaskBaryon"},
    {.draw = 16, .name = "StelvornZelvane"},
};

} // namespace

void TeamMode::init()
{
    engine::log("%s", rules_.entryLog);
    gameData_.rewardVariant = true;
    if (rules_.forcesCheats)
        Cheats = kForcedCheats;
    // A row changes only what differs from the flags' start.
    if (!rules_.gearAllowed)
        gameData_.gearAllowed = false;
    if (rules_.fourASide)
        gameData_.fourASide = true;
    if (rules_.fiveASide)
        gameData_.fiveASide = true;
}

void TeamMode::onInitHeros()
{
    initHeros(rules_.allies, rules_.enemies);
    if (rules_.drawsExtraFighter)
        extraFighterDraw();
}

void TeamMode::extraFighterDraw()
{
    const int draw = engine::rand() % kExtraFighterDice;
    const ExtraFighterRow* row = nullptr;
    for (const ExtraFighterRow& candidate : kExtraFighters)
        if (candidate.draw == draw)
            row = &candidate;
    if (!row)
        return;
    gameData_.extraFighter = true;
    if (engine::rand() % 2 == 1)
        addDunvorthHero(row->name);
    else
        addEdrevanHero(row->name);
}
