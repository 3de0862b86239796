#include "foundation/Random.h"

#include "core/Clock.h"

#include <cmath>

float getRandomFloat(float min, float max) { return randomFloatFromDraw(engine::rand(), min, max); }

float randomFloatFromDraw(int draw, float min, float max)
{
    // One more than the largest draw, so that the fraction stays below 1.
    constexpr float kDraws = 2147483648.0f;
    static_assert(kDraws == static_cast<float>(engine::kRandMax) + 1.0f);
    const float value = static_cast<float>(draw) / kDraws * (max - min) + min;
    // In single precision the largest draws round up to max, and past it when max - min itself rounds up; the
    // range promises to stay short of max (on whichever side of min it lies).
    const bool reachedMax = max > min ? value >= max : value <= max;
    if (reachedMax && max != min)
        return std::nextafter(max, min);
    return value;
}
