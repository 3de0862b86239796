#include "action/Animate.h"
#include "action/Composite.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Log.h"
#include "fighter/CharacterBase.h"
#include "fighter/CommandTables.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"
#include "foundation/GameGlobals.h"
#include "scene/Animation.h"

#include <cmath>
#include <string>
#include <vector>

// The commands that reach beyond the character: an animation attached beside it on the battle layer, the counter
// strike on the enemy side, the revival of fallen allies, and the bounty taken from fallen fighters nearby.

namespace {

// "addExtern": the one fighter whose attached animation has frames, and their count and pace.
constexpr const char* kExternAnimated = "Ruvelda";
constexpr int kExternFrames = 10;
constexpr float kExternFrameSeconds = 0.1f;

// "setCounter": armed by one of the character's summons this close, it strikes this hard.
constexpr float kCounterReachX = 40;
constexpr float kCounterReachY = 15;
constexpr unsigned kCounterStrike = 2000;
constexpr const char* kCounterHit = "c_hit";

// "setRevive": the step handed to the rebirth.
constexpr float kReviveStep = 0.1f;

// "setTrade": fallen fighters this close pay their bounty; one name never does.
constexpr float kTradeReach = 48;
constexpr const char* kNoBounty = "Threlmo";
constexpr unsigned kTradeMaxHP = 100;
constexpr unsigned kTradeAttack = 5;
constexpr unsigned kBountyPerLevel = 10;
constexpr unsigned kBountyBase = 40;
constexpr unsigned kPlainBounty = 50;

// Held, so that a death during the walk (which may take companions with it) leaves every entry valid.
std::vector<engine::Ptr<Hero>> fighters()
{
    std::vector<engine::Ptr<Hero>> found;
    if (GameLayer* battle = getGameLayer())
        for (Hero* hero : liveUnits(battle->heroes))
            if (hero->isPlayerOrCom())
                found.push_back(hero);
    return found;
}

bool waitsForRebirth(const Hero& hero) { return hero.state == State::Dead && hero.rebornSprite; }

// One counter strike: 2000, or the victim's HP when that is less.
void strike(CharacterBase& victim, CharacterBase& striker)
{
    const unsigned value = std::min(victim.getHP(), kCounterStrike);
    victim.setDamage(&striker, kCounterHit, static_cast<int>(value), victim.charFlip);
    if (victim.isPlayer())
        if (GameLayer* battle = getGameLayer())
            battle->setHPLose(victim.getHpPercent());
}

} // namespace

namespace commands {

void addExtern(CharacterBase* c)
{
    GameLayer* battle = getGameLayer();
    if (!c || !battle)
        return;
    engine::SpriteFrame* first = getSpriteFrameFormatted("{}_Extern_01", c->name);
    if (!first) {
        engine::log("Extern frame of %s is not loaded", c->name.c_str());
        return;
    }
    auto* animation = engine::create<engine::Animation>();
    // A frame that is not loaded is left out; the animation plays the ones there are.
    if (c->name == kExternAnimated)
        for (int i = 1; i <= kExternFrames; ++i)
            animation->addSpriteFrame(getSpriteFrameFormatted("{}_Extern_0{}", c->name, i));
    animation->setDelayPerUnit(kExternFrameSeconds);

    auto* image = engine::Sprite::createWithSpriteFrame(first);
    if (!image)
        return;
    image->setAnchorPoint({0.5f, 0});
    image->setPosition(c->getPosition());
    battle->addChild(image, -static_cast<int>(c->originY));
    engine::Weak<CharacterBase> owner(c);
    engine::Weak<engine::Sprite> shown(image);
    image->runAction(createSequence(engine::Animate::create(animation), CallFunc::create([owner, shown] {
                                        if (CharacterBase* who = owner.get())
                                            who->disableShadow(shown.get());
                                        else if (engine::Sprite* left = shown.get())
                                            left->removeFromParent();
                                    })));
}

void setCounter(CharacterBase* c)
{
    if (!c)
        return;
    engine::Ptr<CharacterBase> keep(c);
    bool armed = false;
    for (const auto& entry : c->monsterArray)
        if (const CharacterBase* summon = entry.get()) {
            const engine::Vec2 d = summon->getPosition() - c->getPosition();
            armed = armed || (std::abs(d.x) < kCounterReachX && std::abs(d.y) < kCounterReachY);
        }
    if (armed) {
        for (const engine::Ptr<Hero>& enemy : fighters())
            if (enemy->group != c->group && enemy->state != State::Dead && enemy->hpBar)
                strike(*enemy, *c);
    } else if (c->hpBar) {
        strike(*c, *c);
    }
    c->setActionResume();
}

void setRevive(CharacterBase* c)
{
    if (!c)
        return;
    for (const engine::Ptr<Hero>& ally : fighters())
        if (ally->group == c->group && waitsForRebirth(*ally)) {
            ally->unschedule(&CharacterBase::reborn);
            ally->reborn(kReviveStep);
        }
}

void setTrade(CharacterBase* c)
{
    GameLayer* battle = getGameLayer();
    if (!c || !battle)
        return;
    for (const engine::Ptr<Hero>& fallen : fighters()) {
        const engine::Vec2 d = fallen->getPosition() - c->getPosition();
        if (fallen->name == kNoBounty || !waitsForRebirth(*fallen) || fallen->specialStateCount <= 0 ||
            std::abs(d.x) > kTradeReach || std::abs(d.y) > kTradeReach)
            continue;
        --fallen->specialStateCount;
        if (fallen->group != c->group) {
            c->setMaxHPValue(c->getMaxHP() + kTradeMaxHP, BarRefresh::Yes);
            c->setNAttackValue(c->getNAttackValue() + kTradeAttack);
        }
        if (c->isPlayer()) {
            const unsigned bounty =
                battle->isRewardVariant() ? fallen->getLV() * kBountyPerLevel + kBountyBase : kPlainBounty;
            c->earnCoins(bounty, c);
        }
    }
}

} // namespace commands
