/*
 * Checks the credits page by stepping the director by hand: where its pictures stand and drift,
 * when it hears the back key, and whether it starts music. The fixture supplies a fresh game for
 * each test, and probe.lua is loaded on top so that the page's call to the script shows up in
 * events(). Time moves only when a test steps the director, so a fade or a drift can be checked at
 * a chosen frame.
 */
#include "ScreensFixture.h"

#include "screens/CreditsLayer.h"
#include "screens/GameModeLayer.h"

#include "scene/Sprite.h"

namespace screens_test {
namespace {

class Credits : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        ASSERT_TRUE(runScriptFile("probe.lua"));
    }
    // Fades into the credits page as the title menu does.
    CreditsLayer* fadeIn()
    {
        CreditsLayer* layer = CreditsLayer::create();
        engine::Scene* scene = engine::create<engine::Scene>();
        scene->addChild(layer);
        engine::Director::shared().replaceScene(engine::create<engine::TransitionFade>(1.25f, scene));
        return layer;
    }
};

TEST_F(Credits, PlacesItsPictures)
{
    // Set before create(), because the positions expected below hold for 960 x 640; TearDown()
    // puts 570 x 320 back.
    engine::Director::shared().setWinSize({960, 640});
    CreditsLayer* layer = show(CreditsLayer::create());
    std::vector<engine::Vec2> names;
    std::vector<engine::Node*> clouds;
    // The z order tells the pictures apart: 0 for the names, 1 for the clouds.
    for (const auto& child : layer->getChildren()) {
        if (child->getZOrder() == 0)
            names.push_back(child->getPosition());
        if (child->getZOrder() == 1)
            clouds.push_back(child.get());
    }
    EXPECT_EQ(names, (std::vector<engine::Vec2>{{460, 400}, {495, 260}}));
    ASSERT_EQ(clouds.size(), 2u);
    EXPECT_EQ(clouds[0]->getPosition(), engine::Vec2(0, 15));
    const float highX = clouds[1]->getPositionX();
    step(60);
    EXPECT_NEAR(clouds[0]->getPositionX(), -15, 0.5f) << "the lower cloud drifts left";
    EXPECT_NEAR(clouds[1]->getPositionX(), highX + 15, 0.5f) << "the upper one right";
    step(60);
    EXPECT_NEAR(clouds[0]->getPositionX(), 0, 0.5f) << "and back";
}

// The back key is heard from the end of the fade in, and once only.
TEST_F(Credits, BackKeyHandsOverOnceAfterTheFade)
{
    fadeIn();
    step();
    backKey();
    EXPECT_TRUE(events().empty()) << "not during the fade";
    // stepSeconds() adds two frames to the 1.25 s, so the fade is over before the next key.
    stepSeconds(1.25f);
    backKey();
    backKey();
    EXPECT_EQ(events(), (std::vector<std::string>{"CreditsLayer_BackToStartMenu"}));
}

// The credits' music and the mode menu's intro keep quiet while the player has music switched off.
TEST_F(Credits, MenuMusicOnlyWhenSwitchedOn)
{
    const struct
    {
        const char* name;
        engine::Layer* (*make)();
    } screens[] = {
        {"credits", [] { return static_cast<engine::Layer*>(CreditsLayer::create()); }},
        {"mode menu", [] { return static_cast<engine::Layer*>(GameModeLayer::create()); }},
    };
    for (const auto& screen : screens) {
        for (bool music : {false, true}) {
            SCOPED_TRACE(std::string(screen.name) + (music ? " with music" : " without"));
            engine::UserDefaults::shared().setBoolForKey("isBGM", music);
            // Without this stop, music started in the "credits" round with music on could still be
            // playing in the "mode menu" round without it, and the check for silence would fail.
            engine::AudioEngine::shared().stopBackgroundMusic(true);
            show(screen.make());
            EXPECT_EQ(engine::AudioEngine::shared().isBackgroundMusicPlaying(), music);
        }
    }
}

} // namespace
} // namespace screens_test
