#include "action/ActionManager.h"
#include "fighter/CharacterBase.h"
#include "fighter/CommandTables.h"
#include "fighter/HPBar.h"

// The commands that act on the character's own body: its health, chakra, death, hit flags, visibility and jump.

namespace {

constexpr unsigned kGainedChakra = 1500;

} // namespace

namespace commands {

void addHP(CharacterBase* c)
{
    if (!c || !c->hpBar)
        return;
    c->setHPValue(c->getMaxHP(), BarRefresh::Yes);
    // The bar may have gone with a death the refresh caused.
    if (HPBar* bar = c->hpBar.get())
        bar->setPositionY(static_cast<float>(c->height));
}

void setDead(CharacterBase* c)
{
    if (!c)
        return;
    c->skipDeathCount = true;
    c->dead();
}

void setGainCKR(CharacterBase* c)
{
    if (c)
        c->increaseAllCkrs(kGainedChakra, c->isControlled ? Gauges::First : Gauges::Both);
}

void setInvincible(CharacterBase* c)
{
    if (c)
        c->isInvincible = true;
}

void reInvincible(CharacterBase* c)
{
    if (c)
        c->isInvincible = false;
}

void setInvisible(CharacterBase* c)
{
    if (!c)
        return;
    c->setVisible(false);
    c->isVisible = false;
}

void reInvisible(CharacterBase* c)
{
    if (!c)
        return;
    c->setVisible(true);
    c->isVisible = true;
}

void pauseJump(CharacterBase* c)
{
    if (c && c->jumpAction)
        engine::ActionManager::shared().addAction(c->jumpAction.get(), c, false);
}

} // namespace commands
