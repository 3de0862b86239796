#pragma once

#include "battle/IGameModeHandler.h"

// A game mode that lets deaths and rebirths pass without rules of its own.
class QuietMode : public IGameModeHandler
{
public:
    void init() override {}
    void onInitHeros() override {}
    void onGameStart() override {}
    void onGameOver() override {}
    void onCharacterInit(CharacterBase*) override {}
    void onCharacterDead(CharacterBase*) override {}
    void onCharacterReborn(CharacterBase*) override {}
};
