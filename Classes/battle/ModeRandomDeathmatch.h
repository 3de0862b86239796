#pragma once

#include "battle/IGameModeHandler.h"

#include <cstdint>

// Random Deathmatch: each side has a budget of rebirths; a fallen fighter comes back as another fighter drawn at
// random, keeping the fallen one's coins, chakra, experience, level, kills and gear. A side out of rebirths and
// fighters loses.
class ModeRandomDeathmatch : public IGameModeHandler
{
public:
    static constexpr std::uint8_t kRebirthBudget = 40;
    static constexpr std::uint8_t kTeamSize = 3;
    // The fallen fighter's new name when every draw meets a name in play.
    static constexpr const char* kFallbackName = "Tazmel";

    // ModeRandomDeathmatch.cpp
    void init() override;
    void onInitHeros() override;
    void onGameStart() override {}
    void onGameOver() override {}
    void onCharacterInit(CharacterBase*) override {}
    // Spends a rebirth of the fallen fighter's side and draws its next name; out of rebirths, it stays dead and
    // the side's last fall ends the battle.
    void onCharacterDead(CharacterBase* character) override;
    // Counts the fighter back in and, when it drew another name, puts a new fighter in its place.
    void onCharacterReborn(CharacterBase* character) override;

    // The fighter's position in the names in play (its char id − 1), or −1 for one numbered after the list.
    int getIndexByHero(CharacterBase* character) const;
    // Draws the name the fighter becomes at its next rebirth; logs and does nothing for one not in the list.
    void setRandomHero(CharacterBase* character);

private:
    // ModeRandomDeathmatch_replace.cpp: the old fighter leaves the battle and a new one takes its place, its
    // number, its progress and its gear (applied again without payment), at kNormalWalkSpeed. Returns the new
    // fighter.
    CharacterBase* replaceFighter(CharacterBase* old, const std::string& newName);

    std::uint8_t rebirthBudget_ = kRebirthBudget;
    std::uint8_t teamSize_ = kTeamSize;
    std::uint8_t leftRebirths_ = 0;
    std::uint8_t rightRebirths_ = 0;
    std::uint8_t leftInPlay_ = 0;
    std::uint8_t rightInPlay_ = 0;
};
