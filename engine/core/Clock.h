#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks. On a real run they follow the wall clock; on a simulated run (tests, the battle runner)
// they advance only with the frames the engine steps, so that the same inputs give the same game.
namespace clock {

// Milliseconds since the clock started, exact in 64 bits.
std::int64_t nowMs();
// Seconds since the epoch (the time of day that seeds draws).
std::int64_t timeOfDay();

// Switches to the simulated clock, starting at the given time of day.
void useSimulated(std::int64_t startTimeOfDay);
bool isSimulated();
// Moves the simulated clock on; ignored on a real run.
void advance(double seconds);

} // namespace clock

// The engine's pseudo-random numbers: the same sequence on every machine for the same seed.
constexpr int kRandMax = 0x7fffffff;
int rand();
void srand(unsigned seed);

} // namespace engine
