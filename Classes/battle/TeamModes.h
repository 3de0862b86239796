#pragma once

#include "battle/IGameModeHandler.h"

// The five modes that differ only in team sizes, flags and an occasional extra fighter: 3 VS 3, 4 VS 4,
// 2 VS 2, 5 VS 5 and HardCore. Each is a row of rules; TeamMode plays any row.

// What one of these modes sets when chosen and builds when the teams are wanted.
struct TeamModeRules
{
    // The line logged when the mode is chosen, e.g. "Enter 3 VS 3 mode."
    const char* entryLog;
    unsigned allies;
    unsigned enemies;
    // The mode forces Cheats to kForcedCheats while chosen.
    bool forcesCheats;
    // GameData changes made when chosen (rewardVariant is set by every mode).
    bool gearAllowed;
    bool fourASide;
    bool fiveASide;
    // After the sides, maybe one extra fighter (extraFighterDraw).
    bool drawsExtraFighter;
};

// Rows for the five modes; the values are in TeamModes.cpp.
extern const TeamModeRules kMode3v3Rules;
extern const TeamModeRules kMode4v4Rules;
extern const TeamModeRules kMode2v2Rules;
extern const TeamModeRules kMode5v5Rules;
extern const TeamModeRules kModeHardCoreRules;

// One extra fighter that a draw of rand() % kExtraFighterDice may add: the draw and the name.
struct ExtraFighterRow
{
    int draw;
    const char* name;
};
constexpr int kExtraFighterDice = 20;

// A mode played from its rules. TeamModes.cpp
class TeamMode : public IGameModeHandler
{
public:
    void init() override;
    void onInitHeros() override;
    void onGameStart() override {}
    void onGameOver() override {}
    void onCharacterInit(CharacterBase*) override {}
    void onCharacterDead(CharacterBase*) override {}
    void onCharacterReborn(CharacterBase*) override {}

protected:
    explicit TeamMode(const TeamModeRules& rules) : rules_(rules) {}

private:
    // Without reseeding: rand() % kExtraFighterDice picks a row or nobody; the fighter joins a random side.
    void extraFighterDraw();

    const TeamModeRules& rules_;
};

class Mode3v3 : public TeamMode
{
public:
    Mode3v3() : TeamMode(kMode3v3Rules) {}
};

class Mode4v4 : public TeamMode
{
public:
    Mode4v4() : TeamMode(kMode4v4Rules) {}
};

class Mode2v2 : public TeamMode
{
public:
    Mode2v2() : TeamMode(kMode2v2Rules) {}
};

class Mode5v5 : public TeamMode
{
public:
    Mode5v5() : TeamMode(kMode5v5Rules) {}
};

class ModeHardCore : public TeamMode
{
public:
    ModeHardCore() : TeamMode(kModeHardCoreRules) {}
};
