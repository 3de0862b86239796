#pragma once

#include "../roster/RosterFixture.h"

#include "action/Composite.h"
#include "core/Array.h"
#include "core/Dictionary.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/String.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace stances_test {

using enum ABType;

constexpr Decision attacks(ABType type) { return {Move::Attack, type}; }
constexpr Decision kApproach{Move::Approach};
constexpr Decision kNoTarget{Move::NoTarget};
constexpr Decision kStepBack{Move::StepBack};
constexpr Decision kStand{Move::Stand};

struct Case
{
    const char* what;
    Situation s;
    Decision expected;
};

// The unit-data entries whose frame lists the forms build actions from.
constexpr int kTaggedEntries[] = {0, 1, 2, 4, 7, 15, 16, 17, 18, 19};

// Battles with the stance fighters: the roster's headless battle layer, frame lists that tell which unit-data
// entry an action was built from, the special buff of an attack, the clock, and a HUD with the skill and
// ultimate buttons for a player fighter.
class StanceTest : public RosterTest
{
protected:
    void SetUp() override
    {
        RosterTest::SetUp();
        engine::setLogSink([](const std::string&) {});
        savedPaths = engine::FileUtils::shared().getSearchPaths();
        // The program's own data folder is tests/roster_stances/data; the units live with the rest in tests/data.
        const std::filesystem::path tests = std::filesystem::path(TAZMEL_TEST_DATA).parent_path().parent_path();
        engine::FileUtils::shared().setSearchPaths({(tests / "data" / "roster_stances").string() + "/"});
    }

    void TearDown() override
    {
        hud = nullptr;
        engine::FileUtils::shared().setSearchPaths(savedPaths);
        engine::setLogSink(nullptr);
        RosterTest::TearDown();
        engine::NotificationCenter::shared().purge();
    }

    // Every tagged entry gets a frame list that is one pause of `entry` hundredths of a second.
    static void tagEntries(CharacterBase& c)
    {
        for (int entry : kTaggedEntries)
            c.*framesOf(entry) = pause(entry);
    }

    // The entry an action was built from by tagEntries; -1 for none.
    static int entryOf(const engine::Action* action)
    {
        if (const auto* forever = dynamic_cast<const engine::RepeatForever*>(action))
            action = forever->getInnerAction();
        const auto* timed = dynamic_cast<const engine::FiniteTimeAction*>(action);
        return timed ? static_cast<int>(std::lround(timed->getDuration() * 100)) : -1;
    }

    // The special buff of the fighter's current attack: code and duration in seconds, as a "setBuff" frame gives.
    static void specialBuff(CharacterBase& c, int code, int seconds = 5)
    {
        c.currentAttackType = "cBuff";
        c.currentAttackRangeY = seconds;
        c.setBuff(code);
    }

    // Whole frames of the simulated clock.
    static void play(float seconds)
    {
        const int frames = static_cast<int>(std::lround(seconds / engine::Director::kFrameSeconds));
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().stepLogic();
    }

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

private:
    std::vector<std::string> savedPaths;

    static engine::Ptr<engine::Array> CharacterBase::*framesOf(int entry)
    {
        switch (entry) {
        case 0:
            return &CharacterBase::idleArray;
        case 1:
            return &CharacterBase::walkArray;
        case 2:
            return &CharacterBase::hurtArray;
        case 4:
            return &CharacterBase::knockDownArray;
        case 7:
            return &CharacterBase::nAttackArray;
        case 15:
            return &CharacterBase::extraArray1;
        case 16:
            return &CharacterBase::extraArray2;
        case 17:
            return &CharacterBase::spcAttack1Array;
        case 18:
            return &CharacterBase::spcAttack2Array;
        default:
            return &CharacterBase::spcAttack3Array;
        }
    }

    static engine::Array* pause(int hundredths)
    {
        auto* list = engine::create<engine::Array>();
        auto* record = engine::create<engine::Dictionary>();
        record->setObject("setDelay", engine::create<engine::String>(std::to_string(hundredths)));
        list->add(record);
        return list;
    }
};

} // namespace stances_test
