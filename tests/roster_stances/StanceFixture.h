#pragma once

#include "../roster/RosterFixture.h"

#include "action/Composite.h"
#include "core/Array.h"
#include "core/Dictionary.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/String.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "roster/common/FrameEntries.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace stances_test {

using enum ABType;

using namespace decisions;

struct Case
{
    const char* what;
    Situation s;
    Decision expected;
};

// The unit-data entries whose frame lists the forms build actions from.
constexpr std::pair<entries::Frames, int> kTaggedEntries[] = {
    {entries::kEntry0, 0},   {entries::kEntry1, 1},   {entries::kEntry2, 2},   {entries::kEntry4, 4},
    {entries::kEntry7, 7},   {entries::kEntry15, 15}, {entries::kEntry16, 16}, {entries::kEntry17, 17},
    {entries::kEntry18, 18}, {entries::kEntry19, 19},
};

// Battles with the stance fighters: the roster's headless battle layer, frame lists that tell which unit-data
// entry an action was built from, the special buff of an attack, the clock, and a HUD with the skill and
// ultimate buttons for a player fighter.
class StanceTest : public RosterTest
{
protected:
    StanceTest() : RosterTest({.searchPath = TAZMEL_TEST_DATA "/roster_stances/"}) {}

    void SetUp() override
    {
        RosterTest::SetUp();
        engine::setLogSink([](const std::string&) {});
    }

    void TearDown() override
    {
        hud = nullptr;
        engine::setLogSink(nullptr);
        RosterTest::TearDown();
        engine::NotificationCenter::shared().purge();
    }

    // Every tagged entry gets a frame list that is one pause of `entry` hundredths of a second.
    static void tagEntries(CharacterBase& c)
    {
        for (const auto& [frames, entry] : kTaggedEntries)
            c.*frames = entryList(entry);
    }

    // Whole frames of the simulated clock.
    static void play(float span) { seconds(span); }

    // A HUD with the skill-3 and both ultimate buttons, built, for the battle's player fighter `player`.
    void giveHud(CharacterBase* player)
    {
        hud = HudLayer::create();
        scene->addChild(hud.get());
        battle->setHudLayer(hud.get());
        battle->currentPlayer = player;
        const std::pair<engine::Weak<ActionButton> HudLayer::*, ABType> buttons[] = {
            {&HudLayer::skill3Button, Skill3}, {&HudLayer::skill4Button, Skill4}, {&HudLayer::skill5Button, Skill5}};
        for (auto [slot, type] : buttons) {
            ActionButton* button = engine::create<ActionButton>();
            button->setABType(type);
            hud->addChild(button);
            hud.get()->*slot = button;
        }
    }

    bool locked(engine::Weak<ActionButton> HudLayer::*slot) const { return (hud.get()->*slot)->isLocked; }

    // One tick of the routine of class T in the situation.
    template<class T> Decision decideBy(void (T::*routine)(), const Situation& s, const std::string& name)
    {
        clearField();
        T* self = place<T>(s, name);
        (self->*routine)();
        last = self;
        return self->lastDecision;
    }

    engine::Ptr<HudLayer> hud;
};

} // namespace stances_test
