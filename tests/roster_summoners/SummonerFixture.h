#pragma once

#include "../roster/RosterFixture.h"

#include "action/Composite.h"
#include "core/Array.h"
#include "core/Dictionary.h"
#include "core/String.h"

#include <cmath>
#include <functional>
#include <string>

// The roster fixture with what the special states need: frame lists that tell which unit-data entry an action
// was built from, a fighter set up past the Situation, buffs started as a frame event starts them, and time.
class SummonerTest : public RosterTest
{
protected:
    using Frames = engine::Ptr<engine::Array> CharacterBase::*;

    // A frame list whose action lasts (entry + 1) hundredths of a second, so that `entryOf` can read it back.
    static engine::Array* entryList(int entry)
    {
        auto* list = engine::create<engine::Array>();
        auto* record = engine::create<engine::Dictionary>();
        record->setObject("setDelay", engine::create<engine::String>(std::to_string(entry + 1)));
        list->add(record);
        return list;
    }

    // Gives the fighter a telling frame list for every entry the roster rebuilds from, and actions built from
    // the usual ones.
    static void giveFrames(CharacterBase& c)
    {
        const std::pair<Frames, int> lists[] = {
            {&CharacterBase::idleArray, 0},        {&CharacterBase::walkArray, 1},
            {&CharacterBase::nAttackArray, 7},     {&CharacterBase::skill1Array, 8},
            {&CharacterBase::skill2Array, 9},      {&CharacterBase::spcAttack1Array, 17},
            {&CharacterBase::spcAttack2Array, 18}, {&CharacterBase::spcAttack3Array, 19},
        };
        for (const auto& [frames, entry] : lists)
            c.*frames = entryList(entry);
        c.idleAction = c.createAnimation(c.idleArray.get(), 5, Playback::Forever);
        c.walkAction = c.createAnimation(c.walkArray.get(), 10, Playback::Forever);
        c.nAttackAction = c.createAnimation(c.nAttackArray.get(), 10, Playback::OnceThenIdle);
        c.skill1Action = c.createAnimation(c.skill1Array.get(), 10, Playback::OnceThenIdle);
        c.skill2Action = c.createAnimation(c.skill2Array.get(), 10, Playback::OnceThenIdle);
    }

    // The entry an action was built from (see `entryList`); -1 for none.
    static int entryOf(const engine::Action* action)
    {
        const auto* timed = dynamic_cast<const engine::FiniteTimeAction*>(action);
        if (const auto* loop = dynamic_cast<const engine::RepeatForever*>(action))
            timed = loop->getInnerAction();
        if (!timed)
            return -1;
        return static_cast<int>(std::lround(timed->getDuration() * 100)) - 1;
    }

    // A fighter of class T with its frames, alone on the field at the home point.
    template<class T> T* alone(const std::string& name, Role role = Role::Com)
    {
        clearField();
        T* made = unit<T>(name, role, Group::Edrevan, kHome);
        battle->heroes.push_back(made);
        giveFrames(*made);
        return made;
    }

    // The special buff "cBuff" with that code and duration in seconds, as its frame event starts it.
    static void buff(CharacterBase& c, int code, int seconds = 3, const std::string& kind = "cBuff")
    {
        c.currentAttackType = kind;
        c.currentAttackRangeY = seconds;
        c.setBuff(code);
    }

    // Whole frames for a span of seconds.
    static void run(float span)
    {
        const int frames = static_cast<int>(std::lround(span / engine::Director::kFrameSeconds));
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().stepLogic();
    }

    // One tick of class T in the situation, with `setup` run on it first.
    template<class T>
    Decision decideWith(const Situation& s, const std::function<void(T&)>& setup, const std::string& name)
    {
        clearField();
        T* self = place<T>(s, name);
        if (setup)
            setup(*self);
        self->perform();
        last = self;
        return self->lastDecision;
    }
};

namespace summoners_test {

using enum ABType;

using namespace decisions;

// One row of a routine's table of cases: the situation, what else holds, and the decision.
template<class T> struct Case
{
    const char* what;
    Situation s;
    std::function<void(T&)> setup;
    Decision expected;
};

} // namespace summoners_test
