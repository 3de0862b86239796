/*
 * Gives input tests a running scene and delegates that log the touches they hear. A touch goes
 * from tap() or the dispatcher to a Probe, which appends a line to the record, and tests compare
 * the whole record. Director, dispatchers and release pool are shared by the process, hence the
 * resets, and scene time moves only when a test calls stepLogic().
 */
#pragma once

#include "core/ReleasePool.h"
#include "input/BackKey.h"
#include "input/Touch.h"
#include "input/TouchDelegate.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"
#include "scene/Transition.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace input_test {

using Record = std::vector<std::string>;

// A delegate that writes "<name> <phase> <finger>" for each call and claims what `claims` accepts.
class Probe : public engine::Node, public engine::TouchDelegate
{
public:
    // Receives the arguments given to engine::create. The record is not owned and must outlive the
    // probe's last touch.
    bool init(std::string name, Record* record)
    {
        name_ = std::move(name);
        record_ = record;
        return true;
    }

    bool onTouchBegan(engine::Touch* touch) override
    {
        // Noted before the claim is decided, so a refused touch still leaves a "began" line but no
        // later phases.
        note("began", touch);
        if (onBegan)
            onBegan();
        return claims(touch);
    }
    void onTouchMoved(engine::Touch* touch) override { note("moved", touch); }
    void onTouchEnded(engine::Touch* touch) override { note("ended", touch); }
    void onTouchCancelled(engine::Touch* touch) override { note("cancelled", touch); }

    std::function<bool(engine::Touch*)> claims = [](engine::Touch*) { return true; };
    std::function<void()> onBegan;

private:
    void note(const char* phase, engine::Touch* touch)
    {
        record_->push_back(name_ + " " + phase + " " + std::to_string(touch->getId()));
    }

    std::string name_;
    Record* record_ = nullptr;
};

// A running scene on a fresh director and empty dispatchers; all is reset afterwards.
class InputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Director::shared().reset();
        scene = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
        // Brings the scene on the stage before the test body starts.
        engine::Director::shared().stepLogic();
    }
    void TearDown() override
    {
        engine::Director::shared().reset();
        dispatcher.reset();
        engine::BackKeyDispatcher::shared().reset();
        // Drained after the resets, so that objects still waiting in the pool go within this test
        // and not during the next.
        engine::ReleasePool::shared().drain();
    }

    engine::Ptr<Probe> probe(const std::string& name)
    {
        // The Ptr keeps the probe alive when a test drains the pool; dropping it can then destroy
        // the probe mid-touch.
        engine::Ptr<Probe> made = engine::create<Probe>(name, &record);
        return made;
    }
    // Starts a fade to a new scene; returns the scene it leads to.
    engine::Scene* fadeToNewScene()
    {
        engine::Scene* next = engine::create<engine::Scene>();
        // The fade itself comes on the stage at the next stepLogic().
        engine::Director::shared().replaceScene(engine::create<engine::TransitionFade>(kFadeSeconds, next));
        return next;
    }
    // Steps the director through a whole fade.
    void stepThroughFade()
    {
        // Runs a few steps more than the fade's own length, which leaves room for the step that
        // brings it on the stage.
        for (float t = 0; t <= kFadeSeconds + engine::Director::kFrameSeconds * 2; t += engine::Director::kFrameSeconds)
            engine::Director::shared().stepLogic();
    }

    void tap(int finger, engine::Vec2 at)
    {
        dispatcher.touchBegan(finger, at);
        dispatcher.touchEnded(finger, at);
    }

    static constexpr float kFadeSeconds = 0.25f;
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::shared();
    engine::Ptr<engine::Scene> scene;
    // Shared by the fixture's probes, so it also shows the order of calls between them.
    Record record;
};

} // namespace input_test
