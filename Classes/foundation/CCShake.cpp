/*
 * Keeps the node's position from the start of the shake and works out each step from it, not from
 * the previous step, so offsets never add up. Any other move made meanwhile is overwritten.
 */
#include "foundation/CCShake.h"

#include "foundation/Random.h"

#include "scene/Node.h"

CCShake* CCShake::create(float duration, float strength) { return createWithStrength(duration, strength, strength); }

CCShake* CCShake::createWithStrength(float duration, float strengthX, float strengthY)
{
    return engine::create<CCShake>(duration, strengthX, strengthY);
}

bool CCShake::initWithDuration(float duration, float x, float y)
{
    if (!ActionInterval::initWithDuration(duration))
        return false;
    strengthX = x;
    strengthY = y;
    return true;
}

void CCShake::startWithTarget(engine::Node* target)
{
    ActionInterval::startWithTarget(target);
    startX = target->getPositionX();
    startY = target->getPositionY();
}

void CCShake::update(float t)
{
    // The x offset is drawn first, so that a seeded run repeats.
    const float rx = getRandomFloat(-strengthX, strengthX) * t;
    // With a strength of 10 and t at 0.5, the offset lies within 5 points either way.
    const float ry = getRandomFloat(-strengthY, strengthY) * t;
    if (target_)
        target_->setPosition(startX + rx, startY + ry);
}

void CCShake::stop()
{
    // Put back before the base class ends the action, while the target is still at hand.
    if (target_)
        target_->setPosition(startX, startY);
    ActionInterval::stop();
}
