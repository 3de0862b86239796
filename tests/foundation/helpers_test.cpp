/*
 * Checks the helpers for callback actions, shakes, random floats and sprite frames. The fixture
 * puts one node at (100, 50) into a running scene, and its tests advance time only by stepping the
 * director, so each result is read after a known number of frames. The random-float test needs no
 * scene and feeds fixed draws into the mapping instead. The log sink and the sprite frame cache
 * outlive a single test, so the test that uses them clears both at its end.
 */
#include "foundation/ActionHelpers.h"
#include "foundation/CCShake.h"
#include "foundation/CallFunc.h"
#include "foundation/Random.h"

#include "action/Composite.h"
#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Actions run only on nodes of the running scene, so every test gets one.
class Helpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene_ = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene_);
        node_ = engine::create<engine::Node>();
        node_->setPosition(100, 50);
        scene_->addChild(node_);
        step();
    }
    void TearDown() override { engine::Director::shared().reset(); }

    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().stepLogic();
    }

    engine::Scene* scene_ = nullptr;
    engine::Node* node_ = nullptr;
};

TEST_F(Helpers, CallFuncStepsRunInOrderAndCopiesShareTheFunction)
{
    std::vector<int> calls;
    CallFunc* first = CallFunc::create([&] { calls.push_back(1); });
    // The step with a null function passes without calling anything. The copy of `first` calls the
    // same lambda, so 1 is recorded twice before 2, and a single frame is enough for all four
    // steps.
    node_->runAction(
        createSequence(first, CallFunc::create(nullptr), first->copy(), CallFunc::create([&] { calls.push_back(2); })));
    step();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
}

TEST_F(Helpers, ShakeStaysWithinItsGrowingStrengthAndEndsWhereItStarted)
{
    // A fixed seed repeats the same offsets on every run, so the check that the node moved does
    // not depend on chance.
    engine::srand(7);
    const struct
    {
        float x, y;
    } strengths[] = {{0, 0}, {2, 0}, {3, 3}};
    for (const auto& s : strengths) {
        node_->runAction(CCShake::createWithStrength(0.5f, s.x, s.y));
        bool movedX = false;
        // The shake lasts 30 frames and only 20 are stepped, so it is still running when it is
        // stopped below.
        for (int frame = 1; frame <= 20; ++frame) {
            step();
            const float t = frame / 30.0f; // 60 frames a second over half a second
            // The allowed offset grows with time: at frame 15, t is 0.5, so a strength of 3 may
            // move the node by 1.5 at most, plus a little for rounding.
            EXPECT_LE(std::fabs(node_->getPositionX() - 100), s.x * t + 1e-4f);
            EXPECT_LE(std::fabs(node_->getPositionY() - 50), s.y * t + 1e-4f);
            movedX = movedX || node_->getPositionX() != 100;
        }
        EXPECT_EQ(movedX, s.x > 0);
        // Stopped part-way (all of the node's actions at once), the node goes back.
        node_->stopAllActions();
        EXPECT_EQ(node_->getPosition(), engine::Vec2(100, 50));
    }

    node_->runAction(CCShake::create(0.25f, 4));
    // A quarter of a second is 15 frames, so 20 frames carry the shake past its end.
    step(20);
    EXPECT_EQ(node_->getPosition(), engine::Vec2(100, 50)) << "a shake that runs out puts the node back";
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST(RandomFloat, StaysInRangeUpToTheLargestDraw)
{
    EXPECT_EQ(randomFloatFromDraw(0, -2, 2), -2.0f);
    EXPECT_LT(randomFloatFromDraw(engine::kRandMax, -2, 2), 2.0f);
    EXPECT_LT(randomFloatFromDraw(engine::kRandMax - 64, -2, 2), 2.0f);
    EXPECT_LT(randomFloatFromDraw(engine::kRandMax, 0, 1), 1.0f);
    // The width of a wide range rounds up, which would carry the largest draw past max.
    EXPECT_LT(randomFloatFromDraw(engine::kRandMax, -1e8f, 5), 5.0f);
    EXPECT_GT(randomFloatFromDraw(engine::kRandMax, 2, -2), -2.0f) << "a range given high to low stays above max";
    EXPECT_EQ(randomFloatFromDraw(engine::kRandMax, 3, 3), 3.0f);
    EXPECT_EQ(getRandomFloat(1.5f, 1.5f), 1.5f);
    // This draw is about half of the largest one, so it lands in the middle of the range, at 0.
    EXPECT_NEAR(randomFloatFromDraw(1 << 30, -2, 2), 0.0f, 1e-6f);
}

// Sheets are loaded only when present; frames are found by plain or formatted name and go with their sheet.
TEST_F(Helpers, SpriteFramesComeAndGoWithTheirSheet)
{
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    const std::string sheet = TAZMEL_TEST_DATA "/foundation/runner.plist";
    addSpriteFramesIfExists(TAZMEL_TEST_DATA "/foundation/missing.plist");
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_EQ(getSpriteFrameFormatted("{}_Walk_{:02d}", "Runner", 1), nullptr);

    addSpriteFramesIfExists(sheet);
    EXPECT_NE(getSpriteFrame("Runner_Walk_01"), nullptr);
    // Number 2 is padded to "02". Two null results would compare equal as well, so the next line
    // checks that the frame is really found.
    EXPECT_EQ(getSpriteFrameFormatted("{}_Walk_{:02d}", std::string("Runner"), 2u), getSpriteFrame("Runner_Walk_02"));
    EXPECT_NE(getSpriteFrameFormatted("{}_Walk_{:02d}", "Runner", 2), nullptr);
    EXPECT_EQ(getSpriteFrameFormatted("{}_Walk_{:02d}", "Runner", 3), nullptr);

    removeSpriteFrames(sheet);
    EXPECT_EQ(getSpriteFrame("Runner_Walk_01"), nullptr);
    engine::setLogSink(nullptr);
    engine::SpriteFrameCache::shared().removeSpriteFrames();
}

} // namespace
