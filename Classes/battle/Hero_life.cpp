// A fighter's life after loading: the AI tick that runs its own `perform()`, the clean-up at the end of its
// death, the skull countdown and the rebirth at its spawn point.

#include "battle/Hero.h"

#include "battle/GameLayer.h"
#include "battle/IGameModeHandler.h"
#include "battle/UnitList.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "foundation/GameGlobals.h"
#include "hud/HudLayer.h"
#include "text/BitmapFontLabel.h"

#include <string>

namespace {

// The only name whose summoned objects outlive it.
constexpr const char* kKeepsSummons = "Delgrath";
// A death that a command marked waits this long, whatever the fighter's reborn time.
constexpr int kUncountedRebornSeconds = 3;
constexpr unsigned kMaxBonusLevel = 3;
constexpr float kCountDownSeconds = 1;
constexpr const char* kSkullFrame = "skull.png";
constexpr const char* kCountDownFont = "Fonts/1.fnt";
constexpr float kCountDownScale = 0.3f;
constexpr std::uint8_t kOpaque = 255;

// Takes a summoned object out of the battle at once; it never waits for rebirth.
void removeObject(CharacterBase& object)
{
    engine::NotificationCenter::shared().removeAllObservers(&object);
    object.stopAllActions();
    object.unscheduleAllSelectors();
    object.state = State::Dead;
    object.removeFromParent();
}

} // namespace

void Hero::doAI()
{
    CharacterBase::doAI();
    aiCallback = [this] { perform(); };
}

void Hero::setAI(float)
{
    // A copy: a form's routine may bind another one while it runs.
    if (std::function<void()> tick = aiCallback)
        tick();
}

void Hero::dealloc()
{
    engine::NotificationCenter::shared().removeAllObservers(this);
    stopAllActions();
    state = State::Dead;

    if (!monsterArray.empty() && name != kKeepsSummons) {
        // A minion's own dealloc takes it off this list, so the walk goes over a copy.
        const SummonList minions = monsterArray;
        for (const auto& entry : minions) {
            CharacterBase* minion = entry.get();
            if (!minion)
                continue;
            if (auto* fighter = dynamic_cast<Hero*>(minion))
                fighter->dealloc();
            else
                removeObject(*minion);
        }
        monsterArray.clear();
    }

    GameLayer* layer = getGameLayer();
    if (isClone() || isFeldrim() || isSummon()) {
        unschedule(&CharacterBase::setAI);
        if (layer) {
            removeUnit(layer->heroes, this);
            layer->clearAllFlogsMainTarget(this);
        }
        if (engine::Sprite* ground = shadow.get())
            ground->removeFromParent();
        if (CharacterBase* owner = master.get())
            owner->removeMon(this);
        removeFromParent();
        return;
    }

    if (isGuardian() && !enableCustomSelect)
        return;
    if (rebornCountdown != kUncountedRebornSeconds)
        rebornCountdown = rebornTime;
    scheduleOnce(&CharacterBase::reborn, static_cast<float>(rebornCountdown));

    if (!rebornSprite) {
        engine::Sprite* holder = engine::create<engine::Sprite>();
        if (holder) {
            float skullWidth = 0;
            if (engine::Sprite* skull = engine::Sprite::createWithSpriteFrameName(kSkullFrame)) {
                skull->setPosition(0, 0);
                holder->addChild(skull);
                skullWidth = skull->getContentSize().width;
            }
            if (auto* label = engine::BitmapFontLabel::create(std::to_string(rebornCountdown), kCountDownFont)) {
                label->setScale(kCountDownScale);
                label->setPosition(skullWidth, 0);
                holder->addChild(label);
                rebornLabel = label;
            }
            holder->setPosition(getContentSize().width / 2, getContentSize().height / 2);
            addChild(holder);
            rebornSprite = holder;
        }
    }
    schedule(&Hero::countDown, kCountDownSeconds);
}

void Hero::countDown(float)
{
    // The rebirth ends the countdown; a countdown never shows less than 0.
    if (rebornCountdown > 0)
        --rebornCountdown;
    if (engine::BitmapFontLabel* label = rebornLabel.get())
        label->setString(std::to_string(rebornCountdown));
}

namespace {

void dropRebornSprite(Hero& fighter)
{
    fighter.unschedule(&Hero::countDown);
    if (engine::Sprite* skull = fighter.rebornSprite.get())
        skull->removeFromParent();
    fighter.rebornSprite.reset();
    fighter.rebornLabel.reset();
}

} // namespace

void Hero::reborn(float dt)
{
    if (!canReborn) {
        // Never reborn: the skull stays, its countdown over.
        unschedule(&Hero::countDown);
        rebornCountdown = 0;
        if (engine::BitmapFontLabel* label = rebornLabel.get())
            label->setString(std::to_string(rebornCountdown));
        return;
    }
    CharacterBase::reborn(dt);
    if (replaceIndex >= 0) {
        dropRebornSprite(*this);
        checkRefCount(0);
        return;
    }

    GameLayer* layer = getGameLayer();
    HudLayer* hud = layer ? layer->getHudLayer() : nullptr;
    setPosition(spawnPoint);
    engine::NotificationCenter::shared().addObserver<CharacterBase>(this, &CharacterBase::acceptAttack,
                                                                    kAcceptAttackNotice);
    setOpacity(kOpaque);
    hp = getMaxHP();
    setHPbar();
    // Hurt, so that the idle below takes effect.
    state = State::Hurt;
    if (lv <= kMaxBonusLevel) {
        if (layer)
            exp += static_cast<float>(isEdrevanGroup() ? layer->leftExpBonus : layer->rightExpBonus);
        changeHPbar();
        if (hud && isPlayer())
            hud->setEXPLose();
    }
    // Facing the enemy: the left side looks right, the right side left.
    const bool facesLeft = isDunvorthGroup();
    setFlipX(facesLeft);
    charFlip = facesLeft;
    idle();
    if (rebornSprite)
        dropRebornSprite(*this);
    if (isNotPlayer()) {
        doAI();
    } else {
        if (isAIDriven)
            doAI();
        if (engine::Sprite* gauge = hud ? hud->hpBar.get() : nullptr)
            gauge->setOpacity(kOpaque);
        if (layer)
            layer->setHPLose(getHpPercent());
    }
    scheduleUpdate();
    reorderInBattle();
}

void Hero::checkRefCount(float) { engine::log("[Ref Check] %s has %d references", name.c_str(), referenceCount()); }
