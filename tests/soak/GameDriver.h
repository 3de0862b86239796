#pragma once

#include "BattleReport.h"
#include "SoakOptions.h"

#include "fighter/Types.h"
#include "render/NullRenderer.h"

#include <cstddef>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

class GameLayer;

namespace engine {
class Node;
class Renderer;
struct Vec2;
} // namespace engine

namespace soak {

// Plays the real game with no window: the start-up script, then title, mode menu, selection, loading, battle,
// result and back, tapping the screens as a player would and stepping the director as fast as it goes. Every
// problem the engine and the game report lands in the battle's report, and where a screen cannot be driven
// further the report says so and names the screen.
class GameDriver
{
public:
    // Frames of the fixed step in one second of game time.
    static constexpr int kFramesPerSecond = 60;

    explicit GameDriver(const Options& options);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Sets the engine up headless and runs the game's start path up to the title. False when the title never
    // came; `problems` then says why.
    bool start(std::vector<std::string>& problems);
    // One battle with that seed, from the title back to the title.
    BattleReport play(unsigned seed);

    // For a run that draws (the speed bench): a renderer for the director in place of the null one, given before
    // start, and a hook that each step calls in place of the director's logic step. The hook steps the logic
    // itself and may draw and time around it.
    void useRenderer(engine::Renderer* renderer) { drawingRenderer_ = renderer; }
    void setStepHook(std::function<void()> hook) { stepHook_ = std::move(hook); }

private:
    // Steps until `ready` holds, for at most `seconds` of game time.
    template<class Ready> bool stepUntil(double seconds, Ready ready)
    {
        const int frames = static_cast<int>(seconds * kFramesPerSecond);
        for (int i = 0; i < frames; ++i) {
            if (ready())
                return true;
            step();
        }
        return ready();
    }
    void step();
    void tap(const engine::Node* node);
    void tapAt(engine::Vec2 at);
    // Notes where the run stopped and why.
    void stopped(const std::string& screen, const std::string& why);
    // With --marks, one line "mark WHAT" on standard error, flushed at once.
    void mark(const char* what) const;

    bool toModeMenu();
    bool chooseMode();
    bool selectAndStart();
    void fightBattle();
    // How long a fighter has looked the same, in seconds of samples.
    struct Stillness
    {
        std::string look;
        int seconds = 0;
    };
    // What each fighter has done so far, by object, and the state it was last seen in.
    struct FighterWatch
    {
        std::size_t entry = 0;
        State lastState = State::Idle;
    };
    // Counts levels and ultimates of every player and computer fighter into the report.
    void tallyFighters(const GameLayer& layer, std::map<unsigned, FighterWatch>& seen);
    // Reports each fighter that stands frozen, once.
    void watchFighters(const GameLayer& layer, std::map<unsigned, Stillness>& still);
    // One seeded touch somewhere on the window, a tap or a short drag.
    void monkeyTouch(std::mt19937& random);
    // Through the pause screen's surrender and its confirmation.
    bool surrender();
    bool leaveResult();
    bool backToTitle();
    // Engine objects alive now beyond those the caches hold.
    std::size_t liveBeyondCaches() const;

    Options options_;
    engine::NullRenderer renderer_;
    engine::Renderer* drawingRenderer_ = nullptr;
    std::function<void()> stepHook_;
    std::string dataDir_;
    bool ownDataDir_ = false;
    // The report being filled, where the problem sink writes.
    BattleReport* report_ = nullptr;
    std::vector<std::string>* problems_ = nullptr;
    int nextFinger_ = 1;
    double gameSeconds_ = 0;
};

} // namespace soak
