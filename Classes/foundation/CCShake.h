#pragma once

#include "action/Action.h"

// Jitters its node about the place it stood when the shake began: each step puts it at a random offset of up to
// the strength (in points, per axis), scaled by the progress so that the shake grows towards its end. The node
// is always put back where it started when the shake ends or is stopped.
class CCShake : public engine::ActionInterval
{
public:
    // The same strength on both axes.
    static CCShake* create(float duration, float strength);
    static CCShake* createWithStrength(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);
    bool init(float duration, float strengthX, float strengthY)
    {
        return initWithDuration(duration, strengthX, strengthY);
    }

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    float startX = 0;
    float startY = 0;
    float strengthX = 0;
    float strengthY = 0;
};
