/*
 * Shows an ultimate's chakra by turning two sprites clipped to a stencil, with a ring and a
 * blinking ready sign placed in the HUD around them. setProgressMark builds these nodes from the
 * button's delegate, kind and position, so those must be set first. updateProgressMark then looks
 * up the player's chakra in the step table and turns or shows what was built, reaching the nodes
 * through the button's weak links.
 */
#include "action/Composite.h"
#include "action/Fade.h"
#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "hud/HudTables.h"

#include <algorithm>
#include <array>

namespace {

// The chakra display's steps: the first row holding the chakra wins.
constexpr std::array kChakraSteps{
    ChakraStepRow{ABType::Skill4, 0, 15000, 0, 0, 50, 15000, ReadySign::Hide},
    ChakraStepRow{ABType::Skill4, 15000, 30000, -50, 50, 70, 15000, ReadySign::Show},
    ChakraStepRow{ABType::Skill4, 30000, 45000, -120, 120, 60, 15000, ReadySign::Keep},
    ChakraStepRow{ABType::Skill4, 45000, kNoChakraCap, -180, 180, 0, 15000, ReadySign::Keep},
    ChakraStepRow{ABType::Skill5, 0, 25000, 0, 0, 85, 25000, ReadySign::Hide},
    ChakraStepRow{ABType::Skill5, 25000, 50000, -85, 90, 90, 25000, ReadySign::Show},
    ChakraStepRow{ABType::Skill5, 50000, kNoChakraCap, -180, 180, 0, 25000, ReadySign::Keep},
};

constexpr float kUltimate1Turn = -50;
constexpr float kUltimate2Turn = -85;
constexpr int kStepZ = 50;
constexpr engine::Vec2 kRing2Offset{1, 0};

engine::Sprite* frameSprite(const char* frame) { return engine::Sprite::createWithSpriteFrameName(frame); }

void blink(engine::Node* node, float seconds)
{
    // Clearing the old actions keeps repeated calls from stacking fades on one node, and restarts
    // the blink from its beginning.
    node->stopAllActions();
    node->runAction(engine::create<engine::RepeatForever>(engine::create<engine::FadeOut>(seconds)));
}

} // namespace

void ActionButton::setProgressMark()
{
    HudLayer* hud = delegate.get();
    if (hud == nullptr)
        return;
    engine::Sprite* stencil = frameSprite("icon_bg1.png");
    stencil->setAnchorPoint({0, 0});
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setPosition(getPosition());
    hud->addChild(clip, kClipperZ);
    clipper = clip;

    engine::Sprite* fill = frameSprite("icon_bg2.png");
    // The fill and the step are both placed by the fill's size, so they share one centre whatever
    // the step's own size.
    fill->setPosition(fill->getContentSize().width / 2, fill->getContentSize().height / 2);
    clip->addChild(fill);
    fillSprite = fill;
    engine::Sprite* step = frameSprite("icon_bg3.png");
    step->setPosition(fill->getContentSize().width / 2, fill->getContentSize().height / 2);
    clip->addChild(step, kStepZ);
    blink(step, kStepBlinkSeconds);
    stepSprite = step;

    const bool first = abType == ABType::Skill4;
    engine::Sprite* ring = frameSprite(first ? "icon_bg4.png" : "icon_bg5.png");
    ring->setPosition(first ? getPosition() : getPosition() + kRing2Offset);
    fill->setRotation(first ? kUltimate1Turn : kUltimate2Turn);
    step->setRotation(first ? kUltimate1Turn : kUltimate2Turn);
    ring->setAnchorPoint({0, 0});
    hud->addChild(ring, kRingZ);
    ringSprite = ring;

    engine::Sprite* ready = frameSprite("icon_bg6.png");
    ready->setAnchorPoint({0, 0});
    ready->setPosition(getPosition());
    blink(ready, kReadyBlinkSeconds);
    hud->addChild(ready, kLabelZ);
    readySprite = ready;

    // Restarting the first ultimate's blink here puts both ready signs in phase. This works only
    // if that button already has its sign; otherwise the checks skip it.
    if (!first)
        if (ActionButton* other = hud->skill4Button.get(); other != nullptr && other->readySprite && !other->isLocked)
            blink(other->readySprite.get(), kReadyBlinkSeconds);
}

void ActionButton::updateProgressMark()
{
    HudLayer* hud = delegate.get();
    GameLayer* battle = getGameLayer();
    CharacterBase* hero = battle != nullptr ? battle->getPlayer() : nullptr;
    if (hud == nullptr || hero == nullptr)
        return;
    // A button that is no ultimate also reads the second chakra value, but no row carries its
    // kind, so the lookup below ends the call.
    const unsigned chakra = abType == ABType::Skill4 ? hero->getCKR() : hero->getCKR2();
    const auto row = std::find_if(kChakraSteps.begin(), kChakraSteps.end(), [&](const ChakraStepRow& r) {
        // The upper bound is exclusive, so exactly 15000 on Skill4 falls in the second row, where
        // the sign appears.
        return r.button == abType && chakra >= r.from && chakra < r.to;
    });
    if (row == kChakraSteps.end())
        return;
    if (engine::Sprite* step = stepSprite.get())
        step->setRotation(row->stepAngle);
    // The row guarantees chakra >= from, so the unsigned subtraction cannot wrap, and the cast
    // comes before the division to keep the fraction. Skill4 at 22500 is halfway through its
    // second row: 50 + 0.5 * 70 = 85, a rotation of -85. The last rows have no sweep, so the fill
    // rests at -180.
    if (engine::Sprite* fill = fillSprite.get())
        fill->setRotation(-(row->fillStart + static_cast<float>(chakra - row->from) / row->span * row->fillSweep));
    engine::Sprite* ready = readySprite.get();
    if (ready == nullptr)
        return;
    if (row->ready == ReadySign::Hide)
        ready->setVisible(false);
    else if (row->ready == ReadySign::Show && !isLocked) {
        // Both signs restart together to stay in phase, and a locked button is left out so its
        // sign stays hidden. Rows marked Keep do nothing here and leave the sign as it was.
        ready->setVisible(true);
        blink(ready, kReadyBlinkSeconds);
        ActionButton* other = abType == ABType::Skill4 ? hud->skill5Button.get() : hud->skill4Button.get();
        if (other != nullptr && other->readySprite && !other->isLocked)
            blink(other->readySprite.get(), kReadyBlinkSeconds);
    }
}
