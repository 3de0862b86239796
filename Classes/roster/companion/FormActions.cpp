#include "roster/companion/FormActions.h"

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

#include <algorithm>

namespace companions {

void wear(CharacterBase& self, const Frames& frames)
{
    self.setIdleAction(self.createAnimation((self.*frames.idle).get(), kIdleFps, Playback::Forever));
    self.setWalkAction(self.createAnimation((self.*frames.walk).get(), kMoveFps, Playback::Forever));
    wearAttack(self, frames.attack);
}

void wearAttack(CharacterBase& self, engine::Ptr<engine::Array> CharacterBase::*list)
{
    self.setNAttackAction(self.createAnimation((self.*list).get(), kMoveFps, Playback::OnceThenIdle));
}

void freshIdle(CharacterBase& self)
{
    self.setState(State::Walk);
    self.idle();
}

void freshIdleIfFree(CharacterBase& self)
{
    if (self.isFreeState())
        freshIdle(self);
}

bool addAttackBonus(CharacterBase& self, int bonus)
{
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
    self.setNAttackValue(attack > bonus ? attack - bonus : 0);
    self.formAttackBonus = 0;
    return true;
}

namespace {

void apply(engine::Weak<ActionButton>& slot, Lock lock)
{
    ActionButton* button = slot.get();
    if (!button || lock == Lock::Keep)
        return;
    if (lock == Lock::Locked)
        button->setLock();
    else
        button->unLock();
}

} // namespace

void setSkillLocks(const CharacterBase& self, Lock skill1, Lock skill2, Lock skill3)
{
    GameLayer* layer = self.isPlayer() ? getGameLayer() : nullptr;
    HudLayer* hud = layer ? layer->getHudLayer() : nullptr;
    if (!hud)
        return;
    apply(hud->skill1Button, skill1);
    apply(hud->skill2Button, skill2);
    apply(hud->skill3Button, skill3);
}

std::size_t countSummons(const CharacterBase& self)
{
    return static_cast<std::size_t>(
        std::count_if(self.monsterArray.begin(), self.monsterArray.end(), [](const auto& entry) { return !!entry; }));
}

bool hasSummon(const CharacterBase& self, const std::string& summonName)
{
    return std::any_of(self.monsterArray.begin(), self.monsterArray.end(),
                       [&summonName](const auto& entry) { return entry && entry->name == summonName; });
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

engine::Vec2 groundOffset(const CharacterBase& self, const CharacterBase& other)
{
    const float y = other.originY != 0 ? other.originY : other.getPositionY();
    return {other.getPositionX() - self.getPositionX(), y - self.getPositionY()};
}

} // namespace companions
