#pragma once

#include "action/Action.h"

#include <cstdint>

namespace engine {

// Changes its node's opacity from the value it has at the start to a given one.
class FadeTo : public ActionInterval
{
public:
    bool init(float seconds, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float from_ = 0;
    float to_ = 0;
};

// Fades its node in from transparent to opaque, whatever its opacity at the start, so that a repeated fade-in
// blinks.
class FadeIn : public FadeTo
{
public:
    bool init(float seconds) { return FadeTo::init(seconds, kOpaque); }
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;

    static constexpr std::uint8_t kOpaque = 255;
};

// Fades its node out from opaque to transparent, whatever its opacity at the start, so that a repeated fade-out
// blinks.
class FadeOut : public FadeTo
{
public:
    bool init(float seconds) { return FadeTo::init(seconds, 0); }
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;
};

} // namespace engine
