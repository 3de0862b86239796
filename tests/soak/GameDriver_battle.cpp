#include "GameDriver.h"
#include "ScreenWait.h"

#include "battle/BattleScreens.h"
#include "battle/Flog.h"
#include "battle/GameLayer.h"
#include "battle/Guardian.h"
#include "battle/Hero.h"
#include "battle/Tower.h"
#include "foundation/GameGlobals.h"
#include "hud/GearLayer.h"
#include "screens/PauseLayer.h"

#include "input/TouchDispatcher.h"

#include <algorithm>
#include <chrono>
#include <cmath>

// The battle itself: the digest, the watch for frozen fighters, the monkey's touches and the surrender.
namespace soak {

namespace {

// A fighter that has not moved, been struck or changed state for this long, in seconds, is frozen: longer than
// any wait for rebirth.
constexpr int kStandStillSeconds = 120;
// Positions are sampled to a hundredth of a point: finer than any move, coarse enough to print.
constexpr double kPositionScale = 100;
// With --monkey, a random touch lands this often, in frames.
constexpr int kMonkeyEveryFrames = 20;
// On the pause screen and in the shop, one touch in this many lands at random; the others leave the screen.
constexpr unsigned kMonkeyResumeOdds = 4;
// One sample of every unit of the battle into the digest: kind, name, position, HP and state, in list order.
void sampleUnits(const GameLayer& layer, Digest& digest)
{
    const auto addUnit = [&](const CharacterBase* unit) {
        digest.add(unit->getName());
        digest.add(std::llround(unit->getPositionX() * kPositionScale));
        digest.add(std::llround(unit->getPositionY() * kPositionScale));
        digest.add(static_cast<std::int64_t>(unit->getHP()));
        digest.add(static_cast<std::int64_t>(unit->getState()));
    };
    for (const Hero* hero : liveUnits(layer.heroes))
        addUnit(hero);
    for (const Tower* tower : liveUnits(layer.towers))
        addUnit(tower);
    for (const Flog* creep : liveUnits(layer.leftFlogs))
        addUnit(creep);
    for (const Flog* creep : liveUnits(layer.rightFlogs))
        addUnit(creep);
}

} // namespace

void GameDriver::watchFighters(const GameLayer& layer, std::map<unsigned, Stillness>& still)
{
    const CharacterBase* player = layer.getPlayer();
    for (const Hero* hero : liveUnits(layer.heroes)) {
        // Random touches may well leave the player's own fighter standing, and the minions that follow it.
        if (options_.monkey && player && (hero == player || hero->master.get() == player))
            continue;
        // A guardian waits at its post, idle, until an enemy comes near.
        if (dynamic_cast<const Guardian*>(hero) && hero->getState() == State::Idle)
            continue;
        Digest look;
        look.add(std::llround(hero->getPositionX() * kPositionScale));
        look.add(std::llround(hero->getPositionY() * kPositionScale));
        look.add(static_cast<std::int64_t>(hero->getHP()));
        look.add(static_cast<std::int64_t>(hero->getState()));
        Stillness& entry = still[hero->objectId()];
        entry.seconds = look.hex() == entry.look ? entry.seconds + 1 : 0;
        entry.look = look.hex();
        if (entry.seconds == kStandStillSeconds)
            problems_->push_back("battle: " + hero->getName() + " stood still for " +
                                 std::to_string(kStandStillSeconds) + " s up to second " +
                                 std::to_string(layer.getTotalTime()));
    }
}

void GameDriver::tallyFighters(const GameLayer& layer, std::map<unsigned, FighterWatch>& seen)
{
    std::vector<FighterReport>& fighters = report_->fighters;
    for (const Hero* hero : liveUnits(layer.heroes)) {
        if (!hero->isPlayerOrCom())
            continue;
        auto [at, added] = seen.try_emplace(hero->objectId());
        FighterWatch& watch = at->second;
        if (added) {
            watch.entry = fighters.size();
            fighters.push_back({.name = hero->getName(),
                                .side = hero->getGroup() == Group::Edrevan ? "left" : "right",
                                .level = hero->getLV()});
        }
        FighterReport& tally = fighters[watch.entry];
        tally.level = std::max(tally.level, hero->getLV());
        const State now = hero->getState();
        if (now != watch.lastState) {
            tally.ultimates1 += now == State::OAttack1 ? 1 : 0;
            tally.ultimates2 += now == State::OAttack2 ? 1 : 0;
        }
        watch.lastState = now;
    }
}

void GameDriver::monkeyTouch(std::mt19937& random)
{
    // On the pause screen and in the shop most touches go back to the battle, so that the battle is played more
    // than it is given up or shopped in.
    if (PauseLayer* pause = runningLayer<PauseLayer>(); pause && random() % kMonkeyResumeOdds != 0) {
        pause->onResume(nullptr);
        return;
    }
    if (GearLayer* shop = runningLayer<GearLayer>(); shop && random() % kMonkeyResumeOdds != 0) {
        shop->onResume(nullptr);
        return;
    }
    const engine::Size win = engine::Director::shared().getWinSize();
    std::uniform_real_distribution<float> across(0, win.width);
    std::uniform_real_distribution<float> up(0, win.height);
    const engine::Vec2 from{across(random), up(random)};
    auto& touches = engine::TouchDispatcher::shared();
    touches.touchBegan(nextFinger_, from);
    // Every other touch drags a little, which is how the stick is worked.
    if (random() % 2 == 0)
        touches.touchMoved(nextFinger_, {from.x + across(random) / 10, from.y + up(random) / 10});
    touches.touchEnded(nextFinger_, from);
    ++nextFinger_;
}

bool GameDriver::surrender()
{
    // The shop stands over the battle; it is closed first, so that the pause screen opens over the battle itself.
    // A shop opened by the same frame's touch is still on its way in, so it is asked again until it shows and goes.
    if (!stepUntil(kScreenSeconds, [] {
            if (GearLayer* shop = runningLayer<GearLayer>())
                shop->onResume(nullptr);
            return runningLayer<PauseLayer>() != nullptr ||
                   (getGameLayer() && !getGameLayer()->isShopOpen() && runningLayer<GearLayer>() == nullptr);
        })) {
        stopped("shop", "it never closed");
        return false;
    }
    GameLayer* battle = getGameLayer();
    if (!battle)
        return false;
    if (!battle->isPaused())
        battle->onPause();
    PauseLayer* pause = nullptr;
    if (!stepUntil(kScreenSeconds, [&pause] { return (pause = runningLayer<PauseLayer>()) != nullptr; })) {
        stopped("battle", "the pause screen never opened to surrender");
        return false;
    }
    pause->onBackToMenu(nullptr);
    step();
    pause->onLeft(nullptr);
    return true;
}

void GameDriver::fightBattle()
{
    BattleReport& report = *report_;
    GameLayer* layer = getGameLayer();
    report.map = layer->getMapNumber();
    for (const Hero* hero : liveUnits(layer->heroes))
        (hero->getGroup() == Group::Edrevan ? report.left : report.right).push_back(hero->getName());
    if (const CharacterBase* player = layer->getPlayer())
        report.player = player->getName();

    // The result screen is told who won; the runner listens in on the way.
    std::optional<bool> playerWon;
    BattleScreens& hooks = battleScreens();
    const auto previousResult = hooks.makeResult;
    hooks.makeResult = [&playerWon, previousResult](engine::RenderTexture* snapshot, bool win) {
        playerWon = win;
        return previousResult ? previousResult(snapshot, win) : nullptr;
    };

    std::mt19937 monkey(report.seed);
    Digest digest;
    const double battleStart = gameSeconds_;
    const auto wallStart = std::chrono::steady_clock::now();
    engine::Weak<CharacterBase> driven;
    bool limitReached = false;
    std::map<unsigned, Stillness> still;
    std::map<unsigned, FighterWatch> seen;
    // A battle that ends as a loss just as the pause screen closes was given up there.
    int lastPauseFrame = -kFramesPerSecond;
    int frame = 0;
    for (; getGameLayer() && !playerWon; ++frame) {
        GameLayer* running = getGameLayer();
        if (frame % kFramesPerSecond == 0) {
            sampleUnits(*running, digest);
            if (!running->isPaused() && !running->isShopOpen())
                watchFighters(*running, still);
        }
        tallyFighters(*running, seen);
        if (runningLayer<PauseLayer>())
            lastPauseFrame = frame;
        // Without the monkey, the player's fighter plays itself from the first second of the battle clock on,
        // and so does every fighter that takes its place, and the fighter itself again whenever the game hands
        // it back to the player's hand (as the end of a mind control does).
        CharacterBase* player = running->getPlayer();
        if (!options_.monkey && player && (player != driven.get() || !player->isAIDriven) &&
            player->getState() != State::Dead && running->getTotalTime() > 0) {
            player->doAI();
            driven = player;
        }
        if (options_.monkey && !limitReached && frame % kMonkeyEveryFrames == 0)
            monkeyTouch(monkey);
        if (!limitReached && gameSeconds_ - battleStart >= options_.limitSeconds) {
            limitReached = true;
            if (!surrender())
                break;
        }
        if (limitReached && gameSeconds_ - battleStart >= options_.limitSeconds + kResultSeconds) {
            stopped("battle", "the surrender did not end it");
            break;
        }
        step();
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    report.seconds = gameSeconds_ - battleStart;
    report.speed = wallSeconds > 0 ? *report.seconds / wallSeconds : 0;
    report.digest = digest.hex();
    hooks.makeResult = previousResult;

    GameLayer* running = getGameLayer();
    if (!playerWon || !running) {
        stopped("battle", "it went away without a result");
        return;
    }
    report.kills = running->getTotalKills();
    const Group playerSide = running->getPlayerGroup();
    const Group winnerSide =
        *playerWon ? playerSide : (playerSide == Group::Edrevan ? Group::Dunvorth : Group::Edrevan);
    report.winner = winnerSide == Group::Edrevan ? "left" : "right";
    const Group loserSide = winnerSide == Group::Edrevan ? Group::Dunvorth : Group::Edrevan;
    const std::vector<Tower*> standing = liveUnits(running->towers);
    const bool loserHasTowers = std::any_of(standing.begin(), standing.end(),
                                            [loserSide](const Tower* tower) { return tower->getGroup() == loserSide; });
    const bool surrendered = !*playerWon && frame - lastPauseFrame <= kFramesPerSecond;
    report.ended = limitReached ? "limit" : surrendered ? "surrender" : loserHasTowers ? "rebirths" : "towers";
}

} // namespace soak
