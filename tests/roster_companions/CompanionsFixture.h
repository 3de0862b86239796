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
#include "roster/companion/CompanionFighters.h"

#include <cmath>
#include <string>

using namespace decisions;

// Quiet while fighters load from unit files that are not there.
struct QuietLog
{
    QuietLog()
    {
        engine::setLogSink([](const std::string&) {});
    }
    ~QuietLog() { engine::setLogSink(nullptr); }
};

// The HUD's skill buttons 1 to 5, locked or not; the moves' entries (idle, walk, normal attack) of the usual form
// and of the special attacks.
using Locks = std::array<bool, 5>;
inline constexpr std::array<int, 3> kNormalMoves{0, 1, 7};
inline constexpr std::array<int, 3> kSpecialMoves{17, 18, 19};

// The roster fixture with frame lists that name their entries, the player's HUD and its skill buttons, and the
// simulated clock stepped by frames.
class CompanionsTest : public RosterTest
{
protected:
    // The unit files of the fighters under test.
    CompanionsTest() : RosterTest({.searchPath = TAZMEL_TEST_DATA "/roster_companions"}) {}

    void TearDown() override
    {
        hud = nullptr;
        RosterTest::TearDown();
    }

    // Prepared attacks of a second each, so that a started attack shows in the state until it ends.
    static void giveAttacks(CharacterBase& c)
    {
        for (auto slot : {&CharacterBase::nAttackAction, &CharacterBase::skill1Action, &CharacterBase::skill2Action,
                          &CharacterBase::skill3Action, &CharacterBase::skill4Action, &CharacterBase::skill5Action})
            c.*slot = engine::create<engine::DelayTime>(1.0f);
    }

    // Entries 0, 1, 7, 16, 17, 18 and 19: what the forms rebuild their moves from.
    static void giveFrames(CharacterBase& c)
    {
        c.idleArray = entryList(0);
        c.walkArray = entryList(1);
        c.nAttackArray = entryList(7);
        c.extraArray2 = entryList(16);
        c.spcAttack1Array = entryList(17);
        c.spcAttack2Array = entryList(18);
        c.spcAttack3Array = entryList(19);
    }

    // The moves' entries: idle, walk, normal attack.
    static std::array<int, 3> moves(const CharacterBase& c)
    {
        return {entryOf(c.idleAction.get()), entryOf(c.walkAction.get()), entryOf(c.nAttackAction.get())};
    }

    // The battle's HUD with skill buttons 1 to 5, all unlocked, and the fighter as the player's.
    void makePlayer(CharacterBase& fighter)
    {
        hud = HudLayer::create();
        ASSERT_NE(hud, nullptr);
        for (auto slot : kSkillButtons) {
            ActionButton* button = ActionButton::create("skill.png");
            ASSERT_NE(button, nullptr);
            hud->addChild(button);
            hud.get()->*slot = button;
        }
        battle->setHudLayer(hud.get());
        fighter.role = Role::Player;
        battle->currentPlayer = &fighter;
    }

    // Which of the skill buttons 1 to 5 are locked.
    std::array<bool, 5> locks() const
    {
        std::array<bool, 5> locked{};
        for (std::size_t i = 0; i < kSkillButtons.size(); ++i)
            locked[i] = (hud.get()->*kSkillButtons[i])->isLocked;
        return locked;
    }

    // A minion of the master's side, in the battle's fighter list and the master's summon list.
    template<class T> T* minion(CharacterBase& master, const std::string& name, Role role, engine::Vec2 at)
    {
        T* made = unit<T>(name, role, master.group, at);
        giveAttacks(*made);
        made->master = &master;
        battle->heroes.push_back(made);
        master.monsterArray.emplace_back(made);
        return made;
    }

    static constexpr std::array<engine::Weak<ActionButton> HudLayer::*, 5> kSkillButtons{
        &HudLayer::skill1Button, &HudLayer::skill2Button, &HudLayer::skill3Button, &HudLayer::skill4Button,
        &HudLayer::skill5Button};

    engine::Ptr<HudLayer> hud;
};
