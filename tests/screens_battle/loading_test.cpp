/*
 * Checks the loading screen between selection and battle: which walking figures it shows, which
 * sheets it loads, when the music starts and how it builds the battle scene. Tests of the pictures
 * alone call preloadIMG on a layer that is never shown; the others run the layer in a scene and
 * let simulated time pass. The fighter list and the flags come from the fixture's probing mode and
 * must be set before the layer loads. What a failed assembly leads to is read from the calls the
 * probe script notes.
 */
#include "BattleScreensFixture.h"

#include "screens/LoadLayer.h"

#include "battle/BGLayer.h"
#include "battle/GameLayer.h"
#include "hud/HudLayer.h"

#include "scene/Sprite.h"

namespace screens_battle_test {
namespace {

// Figure i stands at the window's right edge - 240 + 23 * i, at height 30. The same height also
// serves to pick the figures out among the layer's children.
constexpr float kFiguresFromRight = 240;
constexpr float kFigureStep = 23;
constexpr float kFiguresY = 30;

class LoadingScreen : public BattleScreensTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since it makes the scratch folder the sheets are written to
        // and the search path they are found by.
        BattleScreensTest::SetUp();
        writeSheet("UI.plist", {"cloud.png", "loading_font.png"});
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile("UI.plist");
        // These sheets are only written, not loaded: loading them is the work of the layer under
        // test.
        for (const char* name : {"Walker", "Pelthira"})
            writeFighter(name);
    }

    // The walking figures of the layer: the sprites showing a walk frame, in the order they were added.
    static std::vector<engine::Sprite*> figures(const LoadLayer& layer)
    {
        // The layer keeps the sprites, so the pointers last only as long as it does. Sprites at
        // another height or without a frame are passed over.
        std::vector<engine::Sprite*> found;
        for (const auto& child : layer.getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get()))
                if (sprite->getPosition().y == kFiguresY && sprite->getSpriteFrame())
                    found.push_back(sprite);
        return found;
    }
    // A loading screen for the mode's list as it stands, shown as the running scene.
    LoadLayer* showLoading()
    {
        LoadLayer* layer = LoadLayer::create();
        // Only the audio is asked for by hand here; the tests that use this find the figures
        // without calling preloadIMG themselves.
        layer->preloadAudio();
        engine::Scene* scene = engine::create<engine::Scene>();
        scene->addChild(layer);
        engine::Director::shared().replaceScene(scene);
        step();
        return layer;
    }
};

TEST_F(LoadingScreen, ShowsAsManyWalkersAsTheListSizeAllowsInARowFromTheRight)
{
    struct Case
    {
        std::size_t entries;
        bool gearAllowed;
        std::size_t figures;
    };
    // The number does not simply grow with the list: five entries give four figures, but seven or
    // twelve give only two.
    const Case cases[] = {
        {2, true, 1},
        {4, true, 2},
        {5, true, 4},
        {6, true, 3},
        {7, true, 2},
        {8, true, 4},
        {9, true, 4},
        {10, true, 5},
        {11, true, 5},
        {12, true, 2},
        // The hard-core mode shows the player's own figure only.
        {10, false, 1},
    };
    const float right = engine::Director::shared().getWinSize().width;
    for (const Case& c : cases) {
        // Each case starts from an empty list, so that its number of entries is exact.
        mode.clearHeroArray();
        // The same fighter again and again, as the Clone mode lists it: loaded once, a figure each.
        mode.addHeros(static_cast<unsigned>(c.entries), "Walker", Role::Com, Group::Edrevan);
        mode.flags().gearAllowed = c.gearAllowed;
        LoadLayer* layer = LoadLayer::create();
        layer->preloadIMG();
        const std::vector<engine::Sprite*> row = figures(*layer);
        ASSERT_EQ(row.size(), c.figures) << c.entries << " entries";
        // With four entries there are two figures, at right - 240 and right - 217.
        for (std::size_t i = 0; i < row.size(); ++i)
            EXPECT_FLOAT_EQ(row[i]->getPosition().x, right - kFiguresFromRight + kFigureStep * static_cast<float>(i));
    }
}

TEST_F(LoadingScreen, FiguresWalkExceptTheStillOnesAndAMissingWalkLeavesItsPlaceEmpty)
{
    // Six entries make room for three figures: Walker, Pelthira and Ghost. No sheet was written
    // for Ghost, so two remain.
    mode.list({"Walker", "Pelthira", "Ghost", "Walker", "Walker", "Walker"});
    LoadLayer* layer = showLoading();
    std::vector<engine::Sprite*> row = figures(*layer);
    ASSERT_EQ(row.size(), 2u) << "the figure without walk frames is left out";
    EXPECT_EQ(row[0]->getPosition().x, row[1]->getPosition().x - kFigureStep);
    engine::SpriteFrame* walker = engine::SpriteFrameCache::shared().findSpriteFrame("Walker_Walk_01");
    engine::SpriteFrame* still = engine::SpriteFrameCache::shared().findSpriteFrame("Pelthira_Walk_01");
    // Long enough for Walker to leave its first frame. Pelthira has six frames as well but must
    // still show the first.
    stepSeconds(0.25f);
    EXPECT_FALSE(row[0]->isFrameDisplayed(walker));
    EXPECT_TRUE(row[1]->isFrameDisplayed(still));
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& text) { return text.find("Ghost_Walk_01") != std::string::npos; }),
              1);
}

TEST_F(LoadingScreen, GuardianSheetsComeOnlyWithTheRewardVariant)
{
    const char* guardian = "Unit/Guardian/Ubro/Ubro.plist";
    const char* creep = "Unit/Flog/GrubmelFlog.plist";
    writeSheet(guardian, {"Ubro_Walk_01"});
    writeSheet(creep, {"GrubmelFlog_Walk_01"});
    mode.list({"Walker", "Walker"});
    for (bool variant : {false, true}) {
        // The frame cache is shared between the rounds, so the sheet is dropped first and a loaded
        // one can only come from this round's layer.
        engine::SpriteFrameCache::shared().removeSpriteFramesFromFile(guardian);
        mode.flags().rewardVariant = variant;
        LoadLayer::create()->preloadIMG();
        EXPECT_EQ(loaded(guardian), variant);
        EXPECT_TRUE(loaded(creep));
    }
}

TEST_F(LoadingScreen, MusicAfterOneSecondAndALeftBattleWithoutAMap)
{
    // Only the scratch assets: there is no map to fight on.
    engine::FileUtils::shared().setSearchPaths({scratchAssets()});
    // The narrowed search path holds no music, so a track is put where the layer looks for it.
    copyAsset(TAZMEL_TEST_DATA "/screens/assets/Audio/Music/intro_music.ogg", LoadLayer::kMusic);
    mode.list({"Walker", "Walker"});
    LoadLayer* layer = showLoading();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // 0.9 s and then 0.2 s more enclose the one-second mark from both sides.
    stepSeconds(0.9f);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    stepSeconds(0.2f);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // About three seconds in, assembly has been tried. Without a map the layer keeps neither
    // battle nor HUD and calls the script's onGameOver once.
    stepSeconds(2.0f);
    EXPECT_EQ(scriptCalls(), std::vector<std::string>{"onGameOver"});
    EXPECT_EQ(layer->getGameLayer(), nullptr);
    EXPECT_EQ(layer->getHudLayer(), nullptr);
    EXPECT_FALSE(engine::Director::shared().getRunningScene()->isTransition()) << "no battle to fade into";
}

TEST_F(LoadingScreen, BuildsTheBattleSceneInLayersWithTheHudReady)
{
    mode.list({"Dummy", "Dummy"});
    LoadLayer* layer = showLoading();
    engine::Scene* loadingScene = engine::Director::shared().getRunningScene();
    stepSeconds(LoadLayer::kAssemblyDelay + 0.05f);
    // The log is gathered into the failure message, as a null battle layer alone would not tell
    // why assembly stopped.
    std::string said;
    for (const std::string& line : logLines)
        said += line + "\n";
    ASSERT_NE(layer->getGameLayer(), nullptr) << said;
    // Held by owning pointers, because the loading scene gives way during the fade. From here on
    // the test uses these and no longer the loading layer.
    const engine::Ptr<GameLayer> battle = layer->getGameLayer();
    const engine::Ptr<HudLayer> hud = layer->getHudLayer();
    const engine::Ptr<BGLayer> background = layer->getBGLayer();
    EXPECT_TRUE(battle->isHUDInit());
    stepSeconds(LoadLayer::kBattleFade + 0.05f);
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    // A scene other than the loading one, and not a transition, means that the fade is over and
    // its target is running.
    ASSERT_NE(scene, loadingScene);
    ASSERT_FALSE(scene->isTransition());
    ASSERT_EQ(scene->getChildrenCount(), 3u);
    EXPECT_EQ(background->getParent(), scene);
    EXPECT_EQ(background->getZOrder(), LoadLayer::kBackgroundZ);
    EXPECT_EQ(battle->getParent(), scene);
    EXPECT_EQ(battle->getZOrder(), LoadLayer::kBattleZ);
    EXPECT_EQ(hud->getParent(), scene);
    EXPECT_EQ(hud->getZOrder(), LoadLayer::kHudZ);
}

} // namespace
} // namespace screens_battle_test
