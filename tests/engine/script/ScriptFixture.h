/*
 * Sets up the engine's shared objects for tests that run Lua, and gathers what the engine reports.
 * The shared objects outlive a test, so SetUp resets them before it points the file and script
 * paths at the test data. Problems and log lines arrive through the sinks, and failure() and
 * eval() turn a chunk's outcome into text to compare.
 */
#pragma once

#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/ReleasePool.h"
#include "input/BackKey.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"
#include "script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// A fresh script state over the test scripts, a fresh director on the simulated clock, and the problems reported.
class ScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Director::shared().reset();
        engine::TouchDispatcher::shared().reset();
        engine::BackKeyDispatcher::shared().reset();
        engine::clock::useSimulated(1'700'000'000);
        engine::FileUtils::shared().setAssetRoot(TAZMEL_TEST_DATA "/script");
        engine::FileUtils::shared().setSearchPaths({});
        engine::ScriptEngine::shared().reset();
        engine::ScriptEngine::shared().addSearchPath("lua");
        engine::setProblemSink(
            [this](engine::Problem kind, const std::string& text) { problems.emplace_back(kind, text); });
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }

    void TearDown() override
    {
        engine::ScriptEngine::shared().reset();
        engine::Director::shared().reset();
        // The sinks capture this fixture, so they must go before it does; the resets above can
        // still report to them.
        engine::setProblemSink(nullptr);
        engine::setLogSink(nullptr);
    }

    engine::ScriptEngine& script() { return engine::ScriptEngine::shared(); }
    lua_State* L() { return script().state(); }

    // Runs a chunk that should fail and returns the one script problem it reported.
    std::string failure(const std::string& code, const std::string& chunk = "test.lua")
    {
        // Leaves just this chunk's problems, so that the count is exact and callers can look at
        // the front one afterwards.
        problems.clear();
        EXPECT_FALSE(script().runString(code, chunk)) << code;
        EXPECT_EQ(problems.size(), 1u) << code;
        return problems.empty() ? std::string() : problems.front().second;
    }

    // A Lua expression's value as text, such as "true", "nil" or "#arrivals" -> "1".
    std::string eval(const std::string& expression)
    {
        // runString() reports just success, so the value travels through a global. If the
        // expression fails, the global keeps its earlier value, but the check here has already
        // failed the test.
        EXPECT_TRUE(script().runString("probe__ = tostring(" + expression + ")", "probe")) << expression;
        lua_getglobal(L(), "probe__");
        const char* text = lua_tostring(L(), -1);
        // Copied before the pop, because the buffer belongs to Lua.
        std::string value = text ? text : "";
        lua_pop(L(), 1);
        return value;
    }

    void stepFrames(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().stepLogic();
    }

    std::vector<std::pair<engine::Problem, std::string>> problems;
    std::vector<std::string> logLines;
};
