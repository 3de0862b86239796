/*
 * Creates effects by name for one owner and follows them on the simulated clock until they leave
 * the battle layer. The frames an effect plays are registered before it is created. The tests
 * check its look and place, how long it lasts, and that its end lowers the owner's
 * damageEffectCount, even when the owner has gone first. Where an effect is examined after its
 * end, an engine::Ptr keeps it alive for that.
 */
#include "CombatFixture.h"

#include "core/Log.h"
#include "fighter/Effect.h"

namespace {

class Effects : public CombatTest
{
protected:
    Dummy* owner = nullptr;

    void SetUp() override
    {
        CombatTest::SetUp();
        owner = unit("Owner", Role::Com, Group::Edrevan, {200, 80});
    }

    // The effect made and added to the battle layer, as a caller does.
    Effect* show(const std::string& name)
    {
        // Null for an unknown name; then nothing is added and the caller gets the null back.
        Effect* effect = Effect::create(name, owner);
        if (effect)
            battle->addChild(effect);
        return effect;
    }
};

TEST_F(Effects, SmallRedSparkPlaysItsThreeFramesThenGoesAndLowersTheCount)
{
    addFrames("red_damge_", 3);
    // Set by hand, because show() creates the effect directly and does not go through
    // setDamgeEffect, which does the counting.
    owner->damageEffectCount = 1;
    engine::Ptr<Effect> spark = show("b_hit");
    ASSERT_NE(spark, nullptr);
    EXPECT_FLOAT_EQ(spark->getScale(), 0.6f);
    EXPECT_EQ(spark->getAnchorPoint(), engine::Vec2(0.5f, 0));
    engine::Vec2 offset = spark->getPosition() - owner->getPosition();
    EXPECT_GE(offset.x, 0);
    EXPECT_LE(offset.x, 3);
    EXPECT_GE(offset.y, 0);
    EXPECT_LE(offset.y, 15);

    // Frame i is i points high: 01 shows first, each for 1/14 s.
    std::vector<float> heights;
    // Three frames of 1/14 s last about 0.21 s. The bound ends the loop even if the spark stays,
    // and the parent check below then fails.
    for (int i = 0; i < 14 && spark->getParent(); ++i) {
        // Read before time moves on, so the first entry is the frame shown at creation.
        heights.push_back(spark->getContentSize().height);
        frames(1);
    }
    EXPECT_EQ(heights.front(), 1);
    EXPECT_NE(std::find(heights.begin(), heights.end(), 2.0f), heights.end());
    EXPECT_NE(std::find(heights.begin(), heights.end(), 3.0f), heights.end());
    EXPECT_EQ(spark->getParent(), nullptr);
    EXPECT_EQ(owner->damageEffectCount, 0u);
}

TEST_F(Effects, LooksByName)
{
    addFrames("blue_damge_", 3);
    addFrames("kazi");
    Effect* tilted = show("bl_hit");
    ASSERT_NE(tilted, nullptr);
    EXPECT_GE(tilted->getRotation(), 10);
    EXPECT_LE(tilted->getRotation(), 39);
    EXPECT_EQ(tilted->getPosition(), engine::Vec2(200, 80 + kUnitSize.height / 2));

    // A flipped owner mirrors the sideways offset: 200 - 32 = 168.
    owner->charFlip = true;
    Effect* pulse = show("kazi");
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->getPositionX(), 200 - 32);
}

TEST_F(Effects, TimedEffectsEndOnTheirClock)
{
    struct Case
    {
        const char* name;
        const char* prefix;
        int count;
        float lasts;
    };
    const Case cases[] = {
        {"DarkFlame", "DarkFlame_Effect_", 4, 2.8f},
        {"Bagua", "Bagua_", 23, 2.3f},
        {"kurae", "kurae", 0, 1.0f},
        {"stun", "stun_", 4, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addFrames(c.prefix, c.count);
        engine::Ptr<Effect> effect = show(c.name);
        ASSERT_NE(effect, nullptr);
        // Looks 0.1 s before and 0.1 s after the expected end: the stun effect is still there at
        // 0.7 s and gone at 0.9 s.
        seconds(c.lasts - 0.1f);
        EXPECT_NE(effect->getParent(), nullptr);
        seconds(0.2f);
        EXPECT_EQ(effect->getParent(), nullptr);
    }
}

TEST_F(Effects, AnyEffectEndingLowersTheOwnersCountNeverBelowZero)
{
    addFrames("stun_", 4);
    addFrames("smk_", 4);
    // The count drops for this effect too, though it is no damage spark.
    owner->damageEffectCount = 2;
    show("stun");
    seconds(1);
    EXPECT_EQ(owner->damageEffectCount, 1u);

    // The count is unsigned, so lowering it from 0 would wrap and leave it far above the limit on
    // sparks.
    owner->damageEffectCount = 0;
    show("smk");
    seconds(1);
    EXPECT_EQ(owner->damageEffectCount, 0u);
}

TEST_F(Effects, BurnShowsThreeFlamesUntilItsOwnerRemovesIt)
{
    addFrames("FireEffect_", 4);
    engine::Ptr<Effect> burn = show("dhBuff");
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->getChildrenCount(), 3u);
    EXPECT_EQ(burn->getContentSize().height, 1); // the still first flame
    // Longer than the longest timed effect above, 2.8 s, so this one has no clock of its own.
    seconds(5);
    EXPECT_NE(burn->getParent(), nullptr);
}

TEST_F(Effects, UnknownNameLogsAndMakesNothing)
{
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(Effect::create("xyz", owner), nullptr);
    // The sink holds a reference to the local vector, so it is taken off before that dies, and
    // before the ASSERT, which may leave the test early.
    engine::setLogSink(nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Create effect failed by name xyz"), std::string::npos);
}

TEST_F(Effects, OwnerGoneBeforeItsEffectEnds)
{
    addFrames("smk_", 4);
    engine::Ptr<Effect> smoke = show("smk");
    owner->removeFromParent(true);
    // Draining the pool drops the deferred references, so the owner is destroyed here and not
    // merely taken off the layer. The effect then ends with no owner whose count it could lower.
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(smoke->getOwner(), nullptr);
    seconds(1);
    EXPECT_EQ(smoke->getParent(), nullptr);
}

} // namespace
