#pragma once

#include "core/Clock.h"
#include "core/Ptr.h"
#include "core/ReleasePool.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

// A running scene on the simulated clock, stepped by whole frames the way the game is.
class StageTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = engine::Director::kFrameSeconds;

    void SetUp() override
    {
        engine::clock::useSimulated(0);
        director().reset();
        stage = engine::create<engine::Scene>();
        director().runWithScene(stage);
        director().stepLogic();
    }

    void TearDown() override
    {
        stage = nullptr;
        director().reset();
    }

    static engine::Director& director() { return engine::Director::shared(); }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            director().stepLogic();
    }

    // Whole frames for a span of seconds, rounded to the nearest frame.
    static void seconds(float span) { frames(static_cast<int>(std::lround(span / kFrame))); }

    engine::Ptr<engine::Scene> stage;
};
