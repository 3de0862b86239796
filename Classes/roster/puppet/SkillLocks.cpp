/*
 * Locks and unlocks the player's skill buttons on the HUD. Both public calls end in one helper
 * that goes from the game layer to the HUD to each button and gives up quietly where a link is
 * missing. No request is stored, so a lock wanted before the HUD exists has to go through the
 * queue.
 */
#include "roster/puppet/SkillLocks.h"

#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

namespace {

ActionButton* buttonOf(HudLayer& hud, SkillButton button)
{
    switch (button) {
    case SkillButton::Skill1:
        return hud.skill1Button.get();
    case SkillButton::Skill2:
        return hud.skill2Button.get();
    case SkillButton::Skill3:
        return hud.skill3Button.get();
    }
    return nullptr;
}

void setLocks(const CharacterBase& owner, std::initializer_list<SkillButton> buttons, bool locked)
{
    if (!owner.isPlayer())
        return;
    GameLayer* layer = getGameLayer();
    HudLayer* hud = layer ? layer->getHudLayer() : nullptr;
    if (!hud)
        return;
    for (SkillButton button : buttons) {
        ActionButton* found = buttonOf(*hud, button);
        if (!found)
            continue;
        if (locked)
            found->setLock();
        else
            found->unLock();
    }
}

} // namespace

void lockSkillButtons(const CharacterBase& owner, std::initializer_list<SkillButton> buttons)
{
    setLocks(owner, buttons, true);
}

void unlockSkillButtons(const CharacterBase& owner, std::initializer_list<SkillButton> buttons)
{
    setLocks(owner, buttons, false);
}

void queueForHud(CharacterBase& fighter, void (*locks)(CharacterBase& fighter))
{
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    // The fighter may be destroyed before the HUD is ready, so the callback holds a weak handle; a
    // captured reference would dangle.
    layer->onHUDInitialized([weak = engine::Weak<CharacterBase>(&fighter), locks] {
        if (CharacterBase* alive = weak.get())
            locks(*alive);
    });
}
