/*
 * Runs a button's cool-down as two parallel clocks: a radial sweep played as an action on the
 * cover, and a millisecond count lowered by a scheduled tick that also feeds the label.
 * beganAnimation starts both, and the count alone decides when the button is free again. reset
 * clears them early, within the limits set by a lock or a cut-in.
 */
#include "action/Callback.h"
#include "action/Composite.h"
#include "action/Progress.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

namespace {
constexpr const char* kNumberFont = "Fonts/1.fnt";
constexpr float kLabelScale = 0.4f;
} // namespace

void ActionButton::beganAnimation(bool /*unused*/)
{
    engine::ProgressTimer* mark = markSprite.get();
    if (mark == nullptr || abType == ABType::Skill4 || abType == ABType::Skill5)
        return;
    // setCD does not raise isCDChanged. Code that alters the cool-down must raise it too, or the
    // stored sweep keeps its old duration while the count uses the new one.
    if (!freezeAction || isCDChanged) {
        isCDChanged = false;
        createFreezeAnimation();
    }
    timeCount = getCD();
    if (engine::BitmapFontLabel* label = cdLabel.get())
        label->removeFromParent();
    cdLabel = nullptr;
    unschedule(&ActionButton::updateCDLabel);
    HudLayer* hud = delegate.get();
    if (abType != ABType::Item1 && hud != nullptr) {
        if (engine::BitmapFontLabel* label =
                engine::BitmapFontLabel::create(std::to_string(getCD() / kTickMs), kNumberFont)) {
            label->setScale(kLabelScale);
            label->setPosition(getPositionX() + getContentSize().width / 2,
                               getPositionY() + getContentSize().height / 2);
            hud->addChild(label, kLabelZ);
            cdLabel = label;
        }
    }
    // The tick is scheduled even when there is no label, as on Item1, because it is what brings
    // timeCount back to 0.
    schedule(&ActionButton::updateCDLabel, kTickSeconds);
    mark->stopAllActions();
    if (freezeAction)
        mark->runAction(freezeAction.get());
}

void ActionButton::createFreezeAnimation()
{
    auto* cover = engine::create<engine::ProgressTo>(0.0f, kSweepStart);
    // Integer division gives whole seconds, so 4500 ms makes a sweep of 4 seconds.
    auto* sweep = engine::create<engine::ProgressTo>(static_cast<float>(getCD() / kTickMs), 0.0f);
    if (!doubleSkill) {
        setFreezeAction(engine::Sequence::create({cover, sweep}));
        return;
    }
    // The button holds this action, so a strong capture would make a cycle that keeps the button
    // alive.
    engine::Weak<ActionButton> self = this;
    setFreezeAction(engine::Sequence::create({cover, sweep, engine::create<engine::CallbackAction>([self] {
                                                  if (ActionButton* button = self.get())
                                                      button->clearClick();
                                              })}));
}

void ActionButton::setFreezeAction(engine::Action* action) { freezeAction = action; }

void ActionButton::updateCDLabel(float /*dt*/)
{
    HudLayer* hud = delegate.get();
    if (hud != nullptr && hud->ougisLayer)
        return;
    // Testing before subtracting keeps the unsigned count from wrapping. From 3000 the ticks leave
    // 2000, then 1000, and the third one ends the cool-down and removes the label.
    if (getTimeCount() <= kTickMs) {
        unschedule(&ActionButton::updateCDLabel);
        timeCount = 0u;
        if (engine::BitmapFontLabel* label = cdLabel.get())
            label->removeFromParent();
        cdLabel = nullptr;
        return;
    }
    timeCount = getTimeCount() - kTickMs;
    if (engine::BitmapFontLabel* label = cdLabel.get())
        label->setString(std::to_string(getTimeCount() / kTickMs));
}

void ActionButton::reset()
{
    clearClick();
    // The lock uses the same cover as the sweep, so a locked button must stay covered here.
    if (engine::ProgressTimer* mark = markSprite.get(); mark != nullptr && !isLocked) {
        mark->stopAllActions();
        mark->setPercentage(0);
    }
    HudLayer* hud = delegate.get();
    if (hud != nullptr && hud->ougisLayer)
        return;
    unschedule(&ActionButton::updateCDLabel);
    timeCount = 0u;
    if (engine::BitmapFontLabel* label = cdLabel.get())
        label->removeFromParent();
    cdLabel = nullptr;
}
