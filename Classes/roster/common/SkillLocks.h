#pragma once

#include <initializer_list>

class ActionButton;
class CharacterBase;
class HudLayer;

// The player's skill buttons 1 to 3 that a fighter locks and unlocks as its states, forms and minions come and go
// (the two ultimates have their own calls on the fighter).
enum class SkillButton : unsigned char
{
    Skill1,
    Skill2,
    Skill3,
};

// The battle's HUD when the fighter is the player's and the HUD exists; null otherwise.
HudLayer* playersHud(const CharacterBase& fighter);
// The HUD's button of the player's fighter; null for any other character, before the HUD exists or when the HUD
// has no such button.
ActionButton* playersButton(const CharacterBase& fighter, SkillButton button);

// Only the player's fighter has buttons: for any other character, and before the HUD exists, nothing happens.
void lockSkillButtons(const CharacterBase& fighter, std::initializer_list<SkillButton> buttons);
void unlockSkillButtons(const CharacterBase& fighter, std::initializer_list<SkillButton> buttons);

// What a fighter loaded once the HUD is built does with its locks: the battle layer runs nothing queued after that
// moment, so they are either skipped or set at once.
enum class LateLoad : unsigned char
{
    Skipped,
    LockedAtOnce,
};

// Queues the fighter's button locks for when the HUD is built (`GameLayer::onHUDInitialized`); a fighter gone by
// then is passed over.
void queueForHud(CharacterBase& fighter, void (*locks)(CharacterBase& fighter), LateLoad late);
