/*
 * Places the covers and signs that tell the player why a button cannot be used: the cool-down and
 * lock cover, an ultimate's level cover and label, and the shop sign of a gear slot. Apart from
 * the gear icon they are added to the HUD at the button's position at that moment, so delegate,
 * kind and position must be set beforehand. setLock and unLock work on the same cover that the
 * cool-down sweep animates.
 */
#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "scene/SpriteFrameCache.h"

#include <fmt/format.h>

namespace {

constexpr const char* kNumberFont = "Fonts/1.fnt";
constexpr const char* kCoverFrame = "skill_freeze.png";
constexpr const char* kGearSignFrame = "gearsign.png";
constexpr float kLabelScale = 0.4f;
constexpr float kGearSignInset = 17;
constexpr engine::Vec2 kGearIconAt{18, 18};
constexpr float kGearIconScale = 0.85f;
constexpr float kCovered = 100;
// These two must equal the chakra at which the step table first shows each ready sign, or unLock
// and updateProgressMark would disagree about when an ultimate is ready.
constexpr unsigned kOugis1Chakra = 15000;
constexpr unsigned kOugis2Chakra = 25000;

} // namespace

void ActionButton::setMarkSprite(const std::string& frame)
{
    HudLayer* hud = delegate.get();
    if (hud == nullptr)
        return;
    engine::ProgressTimer* mark = engine::ProgressTimer::create(
        engine::Sprite::createWithSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName(frame)));
    if (mark == nullptr)
        return;
    mark->setType(engine::ProgressTimer::Type::Radial);
    mark->setReverseDirection(true);
    mark->setAnchorPoint({0, 0});
    mark->setPosition(getPosition());
    // At 0 the cover hides nothing; a sweep or a lock raises the percentage later.
    mark->setPercentage(0);
    hud->addChild(mark, kCoverZ);
    markSprite = mark;
    GameLayer* battle = getGameLayer();
    if (abType == ABType::GearSlot && battle != nullptr && battle->isGearAllowed())
        if (engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName(kGearSignFrame)) {
            sign->setPosition(getPositionX() + kGearSignInset, getPositionY() + kGearSignInset);
            hud->addChild(sign, kCoverZ);
            gearSign = sign;
        }
}

void ActionButton::setOugisMark()
{
    HudLayer* hud = delegate.get();
    if (hud == nullptr)
        return;
    if (engine::Sprite* cover = engine::Sprite::createWithSpriteFrameName(kCoverFrame)) {
        cover->setAnchorPoint({0, 0});
        cover->setPosition(getPosition());
        hud->addChild(cover, kCoverZ);
        ougisCover = cover;
    }
    if (engine::BitmapFontLabel* label =
            engine::BitmapFontLabel::create(abType == ABType::Skill4 ? "LV2" : "LV4", kNumberFont)) {
        label->setScale(kLabelScale);
        label->setPosition(getPositionX() + getContentSize().width / 2, getPositionY() + getContentSize().height / 2);
        hud->addChild(label, kLabelZ);
        lvLabel = label;
    }
}

void ActionButton::setGearType(GearType gear)
{
    // The number is padded to two digits, so a gear of value 3 looks up "gear_03". If there is no
    // such frame the icon is left out, but the type is still stored and the shop sign still goes.
    const std::string frame = fmt::format("gear_{:02d}", static_cast<int>(gear));
    if (engine::SpriteFrame* found = engine::SpriteFrameCache::shared().findSpriteFrame(frame)) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrame(found);
        icon->setScale(kGearIconScale);
        icon->setPosition(kGearIconAt);
        addChild(icon);
    }
    gearType = gear;
    if (engine::Sprite* sign = gearSign.get())
        sign->removeFromParent();
    gearSign = nullptr;
}

void ActionButton::setLock()
{
    // A button without a cover gets one now, so that the lock has something to show. If the cover
    // cannot be made, the button is still marked as locked below.
    if (!markSprite)
        setMarkSprite(kCoverFrame);
    if (engine::ProgressTimer* mark = markSprite.get()) {
        // The sweep has to stop before the percentage is set, or its next step would overwrite the
        // full cover. Only the sweep ends: timeCount and its label run on under the lock.
        mark->stopAllActions();
        mark->setPercentage(kCovered);
    }
    if (engine::Sprite* ready = readySprite.get())
        ready->setVisible(false);
    isLocked = true;
}

void ActionButton::unLock()
{
    if (engine::ProgressTimer* mark = markSprite.get()) {
        mark->stopAllActions();
        mark->setPercentage(0);
    }
    GameLayer* battle = getGameLayer();
    CharacterBase* hero = battle != nullptr ? battle->getPlayer() : nullptr;
    // Each ultimate is measured against its own chakra value. Skill4 at 15000 gets its sign back,
    // while at 14999 it stays hidden until updateProgressMark reaches the next row.
    const bool charged = hero != nullptr && ((abType == ABType::Skill4 && hero->getCKR() >= kOugis1Chakra) ||
                                             (abType == ABType::Skill5 && hero->getCKR2() >= kOugis2Chakra));
    // Visibility is enough here, since setLock hid the sign without stopping its blink.
    if (engine::Sprite* ready = readySprite.get(); ready != nullptr && charged)
        ready->setVisible(true);
    isLocked = false;
}
