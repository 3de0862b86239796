// The running battle: entering and leaving the scene, the camera, the opening, the start, the clock, the music
// rotation and the queue of calls that wait for the HUD.
#include "battle/GameLayer.h"

#include "battle/GameLayerTables.h"
#include "battle/Hero.h"
#include "battle/IGameModeHandler.h"
#include "foundation/GameGlobals.h"
#include "hud/HudLayer.h"

#include "audio/AudioEngine.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "text/BitmapFontLabel.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Three tracks a map, taken in the order +2, +3, +1 from a random first one.
constexpr MusicStepRow kMusicSteps[] = {
    {.variant = 0, .trackOffset = 2, .logPattern = "BGM1:  %s", .nextVariant = 1},
    {.variant = 1, .trackOffset = 3, .logPattern = "BGM3:  %s", .nextVariant = 2},
    {.variant = 2, .trackOffset = 1, .logPattern = "BGM4:  %s", .nextVariant = 0},
};

constexpr const char* kPlainBattleTrack = "Audio/Music/Battle1.ogg";
constexpr const char* kStartSoundEven = "Audio/Menu/battle_start1.ogg";
constexpr const char* kStartSoundOdd = "Audio/Menu/battle_start.ogg";
// Maps beyond the first five reuse their music: 11 and up fold by 9, then 6 and up by 5.
constexpr int kFirstFold = 10, kFirstFoldStep = 9;
constexpr int kSecondFold = 5, kSecondFoldStep = 5;
constexpr int kHighestMusicIndex = 4;
constexpr int kTracksPerMap = 3;
constexpr int kSecondsPerMinute = 60;

// The track of the map for the variant's step, 1 upward.
int musicTrackFor(int mapNumber, int variant)
{
    int folded = mapNumber;
    if (folded > kFirstFold)
        folded -= kFirstFoldStep;
    if (folded > kSecondFold)
        folded -= kSecondFoldStep;
    const int index = std::min(folded - 1, kHighestMusicIndex);
    for (const MusicStepRow& step : kMusicSteps)
        if (step.variant == variant)
            return kTracksPerMap * index + step.trackOffset;
    return kTracksPerMap * index + kMusicSteps[0].trackOffset;
}

} // namespace

void GameLayer::onEnter()
{
    if (leaving) {
        onLeft();
        return;
    }
    CharacterBase* player = getPlayer();
    if (player && !ougisUser && player->getState() == State::Walk)
        player->idle();
    engine::Layer::onEnter();
    if (gameOverPending)
        onGameOver(false);
}

void GameLayer::onExit()
{
    engine::Layer::onExit();
    leaving = false;
}

void GameLayer::updateViewPoint(float)
{
    const CharacterBase* player = getPlayer();
    if (!player)
        return;
    const CharacterBase* followed = ougisUser ? ougisUser.get() : controlledFighter ? controlledFighter.get() : player;
    const engine::Size window = engine::Director::shared().getWinSize();
    const engine::Size map = getMapSizeInPoints();
    const float halfWidth = window.width / 2;
    // The lower bound first, so that a map narrower than the window pins x at the upper one. The camera scrolls
    // horizontally only.
    float x = static_cast<float>(static_cast<int>(std::max(followed->getPositionX(), halfWidth)));
    if (x > map.width - halfWidth)
        x = static_cast<float>(static_cast<int>(map.width - halfWidth));
    setPosition(halfWidth - x, 0);
}

void GameLayer::playGameOpeningAnimation(float)
{
    if (HudLayer* hud = getHudLayer())
        hud->playGameOpeningAnimation();
    engine::srand(static_cast<unsigned>(engine::clock::timeOfDay()));
    engine::AudioEngine::shared().playEffect(engine::rand() % 2 == 0 ? kStartSoundEven : kStartSoundOdd);
    scheduleOnce(&GameLayer::onGameStart, kGameStartDelay);
}

void GameLayer::onGameStart(float)
{
    if (HudLayer* hud = getHudLayer()) {
        if (engine::Sprite* banner = hud->openingSprite.get())
            banner->removeFromParent();
        hud->openingSprite = nullptr;
    }
    schedule(&GameLayer::updateGameTime, kClockInterval);
    schedule(&GameLayer::checkBackgroundMusic, kMusicCheckInterval);
    IGameModeHandler* mode = getGameModeHandler();
    if (mode && !mode->isNoCreeps()) {
        schedule(&GameLayer::addFlog, mode->getCreepInterval());
        initFlogs();
        addFlog(0);
    }
    setKeyEventHandler();
    for (Hero* fighter : liveUnits(heroes)) {
        fighter->setWalkSpeed(fighter->originalWalkSpeed);
        if (fighter->isCom())
            fighter->doAI();
    }
    if (mode)
        mode->onGameStart();
}

void GameLayer::updateGameTime(float)
{
    if (++second >= kSecondsPerMinute) {
        ++minute;
        second = 0;
    }
    if (HudLayer* hud = getHudLayer())
        if (engine::BitmapFontLabel* label = hud->gameTimeLabel.get())
            label->setString(fmt::format("{:02d}:{:02d}", minute, second));
    totalTime = totalTime.asUnsigned() + 1;
}

void GameLayer::checkBackgroundMusic(float)
{
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (!engine::UserDefaults::shared().getBoolForKey("isBGM") || audio.isBackgroundMusicPlaying())
        return;
    if (!modeFlags.rewardVariant) {
        engine::log("BGM2:  %s", kPlainBattleTrack);
        audio.playBackgroundMusic(kPlainBattleTrack);
        return;
    }
    for (const MusicStepRow& step : kMusicSteps) {
        if (step.variant != musicVariant)
            continue;
        const std::string track = fmt::format("Audio/Music/Battle{}.ogg", musicTrackFor(mapNumber, musicVariant));
        engine::log(step.logPattern, track.c_str());
        audio.playBackgroundMusic(track, false);
        musicVariant = step.nextVariant;
        return;
    }
}

void GameLayer::onHUDInitialized(std::function<void()> callback) { hudCallbacks.push_back(std::move(callback)); }

void GameLayer::invokeAllCallbacks()
{
    hudInitialised = true;
    // A call may queue another; those stay queued and never run, as for any call queued after this point.
    std::vector<std::function<void()>> queued = std::move(hudCallbacks);
    hudCallbacks.clear();
    for (const std::function<void()>& callback : queued)
        if (callback)
            callback();
}
