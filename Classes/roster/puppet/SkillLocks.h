#pragma once

#include <initializer_list>

class CharacterBase;

// The player's skill buttons 1 to 3 that a puppeteer locks and unlocks as its puppets come and go.
enum class SkillButton : unsigned char
{
    Skill1,
    Skill2,
    Skill3,
};

// Only the player's fighter has buttons: for any other character, and before the HUD exists, nothing happens.
void lockSkillButtons(const CharacterBase& owner, std::initializer_list<SkillButton> buttons);
void unlockSkillButtons(const CharacterBase& owner, std::initializer_list<SkillButton> buttons);

// Queues the fighter's button locks for when the HUD exists (`GameLayer::onHUDInitialized`); a fighter gone by
// then is passed over.
void queueForHud(CharacterBase& fighter, void (*locks)(CharacterBase& fighter));
