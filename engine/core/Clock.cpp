/*
 * Serves time from one of two sources chosen by a flag: the system clocks, or counters that move
 * only through advance. advance does nothing until useSimulated has run, and nothing here switches
 * back. The random generator keeps its own state, apart from both clocks.
 */
#include "core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
bool g_simulated = false;
std::int64_t g_simStartSeconds = 0;
double g_simElapsed = 0; // seconds
std::int64_t g_simMs = 0;

std::chrono::steady_clock::time_point realStart()
{
    // Set on the first call, so real milliseconds count from the first nowMs and not from program
    // start.
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

std::uint64_t g_randState = 0x853c49e6748fea9bULL;
} // namespace

namespace clock {

std::int64_t nowMs()
{
    if (g_simulated)
        return g_simMs;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - realStart())
        .count();
}

std::int64_t timeOfDay()
{
    if (g_simulated)
        return g_simStartSeconds + static_cast<std::int64_t>(g_simElapsed);
    return static_cast<std::int64_t>(std::time(nullptr));
}

void useSimulated(std::int64_t startTimeOfDay)
{
    g_simulated = true;
    g_simStartSeconds = startTimeOfDay;
    g_simElapsed = 0;
    g_simMs = 0;
}

bool isSimulated() { return g_simulated; }

void advance(double seconds)
{
    if (!g_simulated || seconds <= 0)
        return;
    g_simElapsed += seconds;
    // Worked out from the running total so that rounding does not pile up: 60 steps of 1/60 s give
    // 1000 ms, where adding a rounded 17 each time would give 1020.
    g_simMs = static_cast<std::int64_t>(g_simElapsed * 1000.0 + 0.5);
}

} // namespace clock

// A permuted congruential generator: small, fast and the same everywhere.
int rand()
{
    std::uint64_t old = g_randState;
    g_randState = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when rot is 0; a shift by 32 would be undefined.
    std::uint32_t out = (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
    return static_cast<int>(out & 0x7fffffffu);
}

void srand(unsigned seed)
{
    // Dropping the old state first makes the sequence depend on the seed alone, not on earlier
    // draws.
    g_randState = 0;
    rand();
    g_randState += 0x853c49e6748fea9bULL + seed;
    rand();
}

} // namespace engine
