#pragma once

#include "../support/BattleStage.h"

#include "action/Composite.h"
#include "battle/Flog.h"
#include "battle/Tower.h"
#include "core/Array.h"
#include "core/Dictionary.h"
#include "core/String.h"
#include "roster/common/Tick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

// What a tick's decision is asked about: the fighter's readiness and standing, and an enemy fighter at (dx, dy).
struct Situation
{
    float dx = 0;
    float dy = 0;
    bool s1 = false, s2 = false, s3 = false, u1 = false, u2 = false, speedUp = false;
    int targetDEF = 0;
    bool targetArmored = false;
    State targetState = State::Idle;
    unsigned enemyHP = 10000; // the own fighter has 10000: the difference is the power deficit
    float hpShare = 1;
    bool healing = false;
    bool armored = false;
    bool skillBuffed = false;
    int towerDiff = 0;
    bool noFoe = false; // no enemy fighter at all
};

// A fighter that never decides anything: the enemy in the tests.
class Dummy : public RosterFighter
{
public:
    void perform() override {}
};

// The shared battle stage (a 96 x 10 map of 32-point tiles, 3072 points across, on the simulated clock) with the
// roster's field: the fighter under test stands at (1000, 100) on the left side, against fighters, creeps and
// towers of the right.
class RosterTest : public BattleStage<Dummy>
{
protected:
    static constexpr engine::Vec2 kHome{1000, 100};
    static constexpr unsigned kHP = 10000;
    static constexpr std::int64_t kClockStartMs = 1'000'000;

    // A family's fixture names its own unit files' folder or log handling here; the clock start stays.
    explicit RosterTest(StageSetting setting = {}) : BattleStage(started(std::move(setting))) {}

    void TearDown() override
    {
        clearField();
        BattleStage::TearDown();
    }

    // Takes every unit off the field, so that a table's next case starts alone.
    void clearField()
    {
        for (auto& entry : battle->heroes)
            if (entry)
                entry->removeFromParent();
        for (auto& entry : battle->rightFlogs)
            if (entry)
                entry->removeFromParent();
        for (auto& entry : battle->towers)
            if (entry)
                entry->removeFromParent();
        battle->heroes.clear();
        battle->rightFlogs.clear();
        battle->towers.clear();
    }

    template<class T> T* hero(const std::string& name, Group group, engine::Vec2 at, unsigned hp = kHP)
    {
        T* made = unit<T>(name, Role::Com, group, at, hp);
        battle->heroes.push_back(made);
        return made;
    }

    Flog* creep(float dx, float dy = 0)
    {
        Flog* made = unit<Flog>("Grubmel", Role::Flog, Group::Dunvorth, kHome + engine::Vec2{dx, dy}, 1000);
        battle->rightFlogs.push_back(made);
        return made;
    }

    Tower* tower(float dx)
    {
        Tower* made = unit<Tower>("Tower", Role::Tower, Group::Dunvorth, kHome + engine::Vec2{dx, 0}, 5000);
        battle->towers.push_back(made);
        return made;
    }

    // The fighter of class T in the situation, before its tick.
    template<class T> T* place(const Situation& s, const std::string& name)
    {
        T* self = hero<T>(name, Group::Edrevan, kHome);
        self->isSkill1Ready = s.s1;
        self->isSkill2Ready = s.s2;
        self->isSkill3Ready = s.s3;
        self->isSkill4Ready = s.u1;
        self->isSkill5Ready = s.u2;
        self->isGear00Ready = s.speedUp;
        self->isHealing = s.healing;
        self->isArmored = s.armored;
        self->skillBuffValue = s.skillBuffed ? 100 : 0;
        self->towerDiff = s.towerDiff;
        self->setHP(static_cast<unsigned>(static_cast<float>(kHP) * s.hpShare));
        if (!s.noFoe) {
            foe = hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{s.dx, s.dy}, s.enemyHP);
            foe->def = s.targetDEF;
            foe->isArmored = s.targetArmored;
            foe->state = s.targetState;
        }
        return self;
    }

    // One tick of class T in the situation; `extra` adds creeps and towers first.
    template<class T, class Extra> Decision decide(const Situation& s, Extra extra, const std::string& name = "Fighter")
    {
        clearField();
        T* self = place<T>(s, name);
        extra();
        self->perform();
        last = self;
        return self->lastDecision;
    }
    template<class T> Decision decide(const Situation& s, const std::string& name = "Fighter")
    {
        return decide<T>(
            s, [] {}, name);
    }

    // The special buff of a fighter's frames ("setBuff" of type "cBuff"): the code, lasting `seconds`.
    static void specialBuff(CharacterBase& c, int code, int seconds = 5)
    {
        c.currentAttackType = "cBuff";
        c.currentAttackRangeY = seconds;
        c.setBuff(code);
    }

    engine::Weak<RosterFighter> last;
    engine::Weak<Dummy> foe;

private:
    static StageSetting started(StageSetting setting)
    {
        setting.clockStartMs = kClockStartMs;
        return setting;
    }
};

// A frame list whose only record is a pause of `entry` hundredths of a second: an action built from it tells the
// entry by its length.
inline engine::Array* entryList(int entry)
{
    auto* list = engine::create<engine::Array>();
    auto* record = engine::create<engine::Dictionary>();
    record->setObject("setDelay", engine::create<engine::String>(std::to_string(entry)));
    list->add(record);
    return list;
}

// The unit-data entry an action was built from by `entryList` (its length in hundredths of a second); -1 for none.
inline int entryOf(const engine::Action* action)
{
    if (const auto* forever = dynamic_cast<const engine::RepeatForever*>(action))
        action = forever->getInnerAction();
    const auto* timed = dynamic_cast<const engine::FiniteTimeAction*>(action);
    return timed ? static_cast<int>(std::lround(timed->getDuration() * 100)) : -1;
}

// The decisions that the tables of cases expect; a test file takes them with `using namespace decisions`.
namespace decisions {

constexpr Decision attacks(ABType type) { return {Move::Attack, type}; }
constexpr Decision kApproach{Move::Approach};
constexpr Decision kNoTarget{Move::NoTarget};
constexpr Decision kStepAside{Move::StepAside};
constexpr Decision kStepBack{Move::StepBack};
constexpr Decision kStand{Move::Stand};
constexpr Decision kNothing{Move::None};

// One row of a routine's table of cases: what it shows, the situation and the decision expected.
struct DecisionCase
{
    const char* what;
    Situation s;
    Decision expected;
};

} // namespace decisions

inline bool operator==(const Decision& a, const Decision& b)
{
    return a.move == b.move && (a.move != Move::Attack || a.attack == b.attack);
}

inline std::ostream& operator<<(std::ostream& out, const Decision& d)
{
    return out << "move " << static_cast<int>(d.move) << " attack " << static_cast<int>(d.attack);
}
