#pragma once

#include "battle/IGameModeHandler.h"

// One against one: both fighters start at the top level with chakra for both ultimates, a full purse and short
// rebirths. The start values wait until every fighter is placed and the HUD exists.
class Mode1v1 : public IGameModeHandler
{
public:
    static constexpr unsigned kStartCoins = 3000;
    static constexpr unsigned kStartEXP = 2500;
    // Level-ups from level 1 to the top level.
    static constexpr int kLevelUps = 5;
    static constexpr unsigned kStartChakra = 25000;
    static constexpr float kRebornSeconds = 10.0f;

    // Mode1v1.cpp
    void init() override;
    void onInitHeros() override;
    void onGameStart() override {}
    void onGameOver() override {}
    // Queues the start values once a battle, unless the HUD already exists.
    void onCharacterInit(CharacterBase* character) override;
    void onCharacterDead(CharacterBase*) override {}
    void onCharacterReborn(CharacterBase*) override {}

private:
    // The start values for every fighter of the battle, run once the HUD is built.
    static void applyStartValues();

    // The start values are queued for this battle.
    bool startValuesQueued_ = false;
};
