/*
 * Finds the HUD buttons that belong to a fighter and locks or unlocks them. Each request goes
 * through playersHud, which yields null for anyone but the player's fighter, so callers need no
 * check of their own. queueForHud covers fighters loaded before the HUD stands by leaving their
 * locks with the battle layer.
 */
#include "roster/common/SkillLocks.h"

#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

namespace {

void setLocks(const CharacterBase& fighter, std::initializer_list<SkillButton> buttons, bool locked)
{
    for (SkillButton button : buttons) {
        ActionButton* found = playersButton(fighter, button);
        // A missing button is passed over, and the rest of the list is still handled.
        if (!found)
            continue;
        if (locked)
            found->setLock();
        else
            found->unLock();
    }
}

} // namespace

HudLayer* playersHud(const CharacterBase& fighter)
{
    GameLayer* layer = fighter.isPlayer() ? getGameLayer() : nullptr;
    return layer ? layer->getHudLayer() : nullptr;
}

ActionButton* playersButton(const CharacterBase& fighter, SkillButton button)
{
    HudLayer* hud = playersHud(fighter);
    if (!hud)
        return nullptr;
    switch (button) {
    case SkillButton::Skill1:
        return hud->skill1Button.get();
    case SkillButton::Skill2:
        return hud->skill2Button.get();
    case SkillButton::Skill3:
        return hud->skill3Button.get();
    }
    return nullptr;
}

void lockSkillButtons(const CharacterBase& fighter, std::initializer_list<SkillButton> buttons)
{
    setLocks(fighter, buttons, true);
}

void unlockSkillButtons(const CharacterBase& fighter, std::initializer_list<SkillButton> buttons)
{
    setLocks(fighter, buttons, false);
}

void queueForHud(CharacterBase& fighter, void (*locks)(CharacterBase& fighter), LateLoad late)
{
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    // With the HUD already built, a queued call would not run any more, so the locks are set here
    // directly.
    if (late == LateLoad::LockedAtOnce && layer->isHUDInit()) {
        locks(fighter);
        return;
    }
    // The weak reference keeps the queue from prolonging the fighter's life and lets the call
    // notice that he has gone.
    layer->onHUDInitialized([weak = engine::Weak<CharacterBase>(&fighter), locks] {
        if (CharacterBase* alive = weak.get())
            locks(*alive);
    });
}
