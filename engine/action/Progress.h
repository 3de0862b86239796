#pragma once

#include "action/Action.h"

namespace engine {

// Sweeps a progress timer's percentage from where it stands to a given one (0 to 100).
class ProgressTo : public ActionInterval
{
public:
    static ProgressTo* create(float seconds, float percentage);

    bool init(float seconds, float percentage);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float from_ = 0;
    float to_ = 0;
};

// Sweeps a progress timer's percentage between two given ones.
class ProgressFromTo : public ProgressTo
{
public:
    static ProgressFromTo* create(float seconds, float fromPercentage, float toPercentage);

    bool init(float seconds, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;

private:
    float start_ = 0;
};

} // namespace engine
