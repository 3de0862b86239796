#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soak {

// What one fighter of a battle came to: the highest level it reached and how often it began each ultimate.
struct FighterReport
{
    std::string name;
    // "left" or "right".
    std::string side;
    unsigned level = 1;
    unsigned ultimates1 = 0;
    unsigned ultimates2 = 0;
};

// What one battle of the runner came to: one line of JSON on standard output. A field the run never reached
// (no battle began, say) is null rather than a made-up value.
struct BattleReport
{
    unsigned seed = 0;
    int mode = 0;
    std::optional<int> map;
    std::optional<std::string> player;
    std::vector<std::string> left;
    std::vector<std::string> right;
    std::optional<double> seconds;
    // "towers", "rebirths", "surrender" or "limit".
    std::optional<std::string> ended;
    // "left" or "right"; empty for no winner.
    std::optional<std::string> winner;
    std::optional<unsigned> kills;
    std::vector<std::string> problems;
    long long leaked = 0;
    std::optional<std::string> digest;
    std::optional<double> speed;
    // The process's resident memory (VmRSS) back at the title after the battle, in MiB.
    std::optional<double> rssMb;
    // What the caches still hold back at the title: sprite frames, and texture pages (shared and alone).
    std::size_t framesCached = 0;
    std::size_t pagesCached = 0;
    // Every player and computer fighter that took part, in the order it first showed.
    std::vector<FighterReport> fighters;

    // A run with a problem or a leak fails.
    bool failed() const { return !problems.empty() || leaked > 0; }
    std::string toJson() const;
};

// A running 64-bit digest (FNV-1a) of the samples of a battle: the same values in the same order always give
// the same text.
class Digest
{
public:
    void add(std::int64_t value);
    void add(const std::string& text);
    // Sixteen hex digits.
    std::string hex() const;

private:
    void addByte(std::uint8_t byte);

    static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
    static constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    std::uint64_t hash_ = kOffsetBasis;
};

} // namespace soak
