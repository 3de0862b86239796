/*
 * Gives fighters an attack bonus that can be taken back. The amount added is kept in the fighter's
 * formAttackBonus, which also serves as the flag that a bonus is on, so adding twice has no effect
 * and taking works once per add. The other helpers restart a free fighter's idle and collect
 * living foes.
 */
#include "roster/companion/FormActions.h"

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "foundation/GameGlobals.h"
#include "roster/common/Tick.h"

namespace companions {

void freshIdleIfFree(CharacterBase& self)
{
    if (self.isFreeState())
        freshIdle(self);
}

bool addAttackBonus(CharacterBase& self, int bonus)
{
    // A bonus of 0 or less is refused: a stored 0 would read as "none on", and takeAttackBonus
    // would not take back a negative one.
    if (self.formAttackBonus != 0 || bonus <= 0)
        return false;
    self.formAttackBonus = bonus;
    self.setNAttackValue(self.getNAttackValue() + static_cast<unsigned>(bonus));
    return true;
}

bool takeAttackBonus(CharacterBase& self)
{
    if (self.formAttackBonus <= 0)
        return false;
    const unsigned bonus = static_cast<unsigned>(self.formAttackBonus);
    const unsigned attack = self.getNAttackValue();
    // The values are unsigned, so a plain subtraction could wrap: attack 300 with bonus 360 gives
    // 0 here, not a huge number.
    self.setNAttackValue(attack > bonus ? attack - bonus : 0);
    self.formAttackBonus = 0;
    return true;
}

std::vector<engine::Ptr<CharacterBase>> livingFoes(const CharacterBase& self)
{
    std::vector<engine::Ptr<CharacterBase>> foes;
    GameLayer* layer = getGameLayer();
    if (!layer)
        return foes;
    for (const auto& entry : layer->heroes) {
        Hero* fighter = entry.get();
        if (fighter && fighter->group != self.group && fighter->isPlayerOrCom() && fighter->state != State::Dead)
            foes.emplace_back(fighter);
    }
    return foes;
}

} // namespace companions
