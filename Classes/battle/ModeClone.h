#pragma once

#include "battle/IGameModeHandler.h"

// Clone mode: the player's fighter and copies of it against copies of one other fighter. At the forced cheat
// level the teams grow by one and stand in the four-a-side layout.
class ModeClone : public IGameModeHandler
{
public:
    // Fighters a side below the forced cheat level.
    static constexpr int kTeamSize = 3;

    // ModeClone.cpp
    void init() override;
    void onInitHeros() override;
    void onGameStart() override {}
    void onGameOver() override {}
    void onCharacterInit(CharacterBase*) override {}
    void onCharacterDead(CharacterBase*) override {}
    void onCharacterReborn(CharacterBase*) override {}

private:
    int teamSize_ = kTeamSize;
};
