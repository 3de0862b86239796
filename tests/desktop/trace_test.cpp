// With --trace the host names each scene once it shows, so that a script driving the real window can tell which
// screen is up. The names come from the scene's class and its children's.

#include "desktop/Options.h"
#include "desktop/SceneTrace.h"

#include "core/Clock.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/Transition.h"

#include <gtest/gtest.h>

#include <vector>

namespace trace_test {

class TitleProbe : public engine::Layer
{};

class MenuProbe : public engine::Layer
{};

class PauseProbe : public engine::Layer
{};

} // namespace trace_test

namespace {

using engine::Director;

engine::Scene* sceneOf(engine::Node* layer, engine::Node* other = nullptr)
{
    engine::Scene* scene = engine::create<engine::Scene>();
    scene->addChild(layer);
    if (other)
        scene->addChild(other);
    return scene;
}

class SceneTraceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::clock::useSimulated(0);
        Director::shared().reset();
    }
    void TearDown() override { Director::shared().reset(); }

    // Steps `frames` frames and gathers the lines the trace gives after each, as the host's loop does.
    std::vector<std::string> run(int frames)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < frames; ++i) {
            Director::shared().stepLogic();
            if (std::string line = trace.next(); !line.empty())
                lines.push_back(line);
        }
        return lines;
    }

    desktop::SceneTrace trace;
};

TEST_F(SceneTraceTest, NamesEachSceneOnceWhenItShowsAndAgainWhenUncovered)
{
    EXPECT_EQ(trace.next(), "");
    Director& director = Director::shared();
    director.runWithScene(sceneOf(engine::create<trace_test::TitleProbe>()));
    EXPECT_EQ(run(3), std::vector<std::string>{"scene engine::Scene (trace_test::TitleProbe)"});

    // A fade names nothing while it runs, then the scene it led to, once.
    director.replaceScene(engine::create<engine::TransitionFade>(
        0.5f, sceneOf(engine::create<trace_test::MenuProbe>(), engine::create<engine::Sprite>())));
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(run(1), std::vector<std::string>{}) << frame;
        EXPECT_TRUE(director.isInTransition() || director.isSceneChanging()) << frame;
    }
    EXPECT_EQ(run(30), std::vector<std::string>{"scene engine::Scene (trace_test::MenuProbe, engine::Sprite)"});

    // A pushed scene is named, and the one under it again when it comes back.
    director.pushScene(sceneOf(engine::create<trace_test::PauseProbe>()));
    EXPECT_EQ(run(2), std::vector<std::string>{"scene engine::Scene (trace_test::PauseProbe)"});
    director.popScene();
    EXPECT_EQ(run(2), std::vector<std::string>{"scene engine::Scene (trace_test::MenuProbe, engine::Sprite)"});
}

TEST(HostOptionsTrace, TraceIsOffUnlessAskedAndListedInTheHelp)
{
    std::vector<const char*> none;
    EXPECT_FALSE(desktop::parseOptions(none).options.trace);
    std::vector<const char*> asked{"--window", "800x450", "--trace"};
    desktop::ParsedOptions parsed = desktop::parseOptions(asked);
    ASSERT_EQ(parsed.action, desktop::ParsedOptions::Action::Run) << parsed.message;
    EXPECT_TRUE(parsed.options.trace);
    EXPECT_NE(desktop::usageText("tazmel").find("--trace "), std::string::npos);
}

} // namespace
