/*
 * Runs a DesktopBridge against a log sink that collects each line, then checks how many lines came
 * out, what they mention, and that the shared Director is not ending. The director and the sink
 * outlive a single test, so tearing down resets both.
 */
#include "desktop/DesktopBridge.h"

#include "core/Log.h"
#include "scene/Director.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BridgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it is taken away before the vector it writes to is
        // destroyed.
        engine::setLogSink(nullptr);
        engine::Director::shared().reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::vector<std::string> lines;
};

} // namespace

TEST_F(BridgeTest, AnEmptyNewsAddressIsOneLineAndNoAdvertisementIsShown)
{
    desktop::DesktopBridge bridge("");
    bridge.showAd();
    EXPECT_TRUE(lines.empty());
    bridge.openWeb();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("news address"), std::string::npos) << lines[0];
}

TEST_F(BridgeTest, WithNothingToAskOnTheExitQuestionKeepsTheGameGoing)
{
    desktop::DesktopBridge bridge("https://example.org/news");
    bridge.showDialog("Exit Game", "Do you really want to exit?");
    // A question that cannot be put counts as a no: its title goes to the log once.
    EXPECT_FALSE(engine::Director::shared().isEnding());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Exit Game"), std::string::npos) << lines[0];
}
