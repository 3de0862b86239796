/*
 * Builds a shop button from a frame, a gear icon and an optional owned mark, and turns touches
 * into calls on the shop layer. setBtnType() dresses the button after creation; entering the scene
 * registers it for touches and leaving the scene unregisters it. A claimed touch ends in click(),
 * which reaches the shop through a weak link and does nothing once the shop is gone.
 */
#include "hud/GearButton.h"

#include "audio/AudioEngine.h"
#include "core/UserDefaults.h"
#include "hud/GearLayer.h"
#include "input/Touch.h"
#include "input/TouchDispatcher.h"
#include "scene/SpriteFrameCache.h"

#include <fmt/format.h>

namespace {
constexpr const char* kOwnedMark = "gear_so";
} // namespace

GearButton* GearButton::create(const std::string& frame) { return engine::create<GearButton>(frame); }

bool GearButton::init(const std::string& frame)
{
    if (!Sprite::init(frame.empty() ? nullptr : engine::SpriteFrameCache::shared().spriteFrameByName(frame)))
        return false;
    setAnchorPoint({0, 0});
    return true;
}

void GearButton::setBtnType(GearType gear, GearButtonType type, bool isOwned)
{
    gearType = gear;
    btnType = type;
    // Padded to two digits: type 3 looks up "gear_03". A type whose frame is not found simply gets
    // no icon.
    const std::string frame = fmt::format("gear_{:02d}", static_cast<int>(gear));
    if (engine::SpriteFrame* found = engine::SpriteFrameCache::shared().findSpriteFrame(frame)) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrame(found);
        if (type == GearButtonType::Grid)
            icon->setPosition(kGridIconAt);
        else {
            icon->setScale(kOwnedIconScale);
            icon->setPosition(0, 0);
        }
        addChild(icon);
    }
    if (!isOwned)
        return;
    owned = true;
    engine::Sprite* mark =
        engine::Sprite::createWithSpriteFrame(engine::SpriteFrameCache::shared().findSpriteFrame(kOwnedMark));
    mark->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(mark);
    ownedMark = mark;
}

void GearButton::setDelegate(GearLayer* shop) { delegate = shop; }

void GearButton::click()
{
    GearLayer* shop = delegate.get();
    if (shop == nullptr)
        return;
    // Compared before setSelection() below; afterwards a newly selected type would already match
    // and stay silent.
    if (shop->getSelection() != gearType && engine::UserDefaults::shared().getBoolForKey("isVoice"))
        engine::AudioEngine::shared().playEffect("Audio/Menu/select.ogg");
    if (!owned)
        shop->setSelection(gearType);
    shop->showDescription(gearType);
}

engine::Rect GearButton::getRect() const
{
    const engine::Size size = getContentSize();
    return {0, 0, size.width, size.height};
}

bool GearButton::containsTouchLocation(engine::Touch* touch) const
{
    // The touch is converted to the button's own space, which is why getRect() starts at (0, 0)
    // and not at the button's position.
    return getRect().contains(touch->locationInNode(this));
}

void GearButton::onEnter()
{
    Sprite::onEnter();
    engine::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void GearButton::onExit()
{
    engine::TouchDispatcher::shared().removeDelegate(this);
    Sprite::onExit();
}

// A refused touch is not swallowed, so a finger on an owned item can still reach the grid's drag.
bool GearButton::onTouchBegan(engine::Touch* touch) { return !ownedMark && containsTouchLocation(touch); }

void GearButton::onTouchMoved(engine::Touch* /*touch*/) {}

void GearButton::onTouchEnded(engine::Touch* /*touch*/) { click(); }
