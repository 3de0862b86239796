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
#include "roster/companion/CompanionFighters.h"

#include <cmath>
#include <filesystem>
#include <string>

// A frame list whose only record is a delay of entry / 100 s: an action built from it tells the entry by its length.
inline engine::Array* entryList(int entry)
{
    auto* list = engine::create<engine::Array>();
    auto* record = engine::create<engine::Dictionary>();
    record->setObject("setDelay", engine::create<engine::String>(std::to_string(entry)));
    list->add(record);
    return list;
}

// The unit-data entry an action was built from (its length in hundredths of a second); -1 for none.
inline int entryOf(engine::Action* action)
{
    if (auto* forever = dynamic_cast<engine::RepeatForever*>(action))
        action = forever->getInnerAction();
    auto* timed = dynamic_cast<engine::FiniteTimeAction*>(action);
    return timed ? static_cast<int>(std::lround(timed->getDuration() * 100)) : -1;
}

constexpr Decision attacks(ABType type) { return {Move::Attack, type}; }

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
    void SetUp() override
    {
        RosterTest::SetUp();
        savedPaths = engine::FileUtils::shared().getSearchPaths();
        // The unit files of the fighters under test, in the tests' shared data folder.
        const std::filesystem::path tests = std::filesystem::path(TAZMEL_TEST_DATA).parent_path().parent_path();
        engine::FileUtils::shared().setSearchPaths({(tests / "data" / "roster_companions").string()});
    }

    void TearDown() override
    {
        hud = nullptr;
        RosterTest::TearDown();
        engine::FileUtils::shared().setSearchPaths(savedPaths);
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

    static void seconds(float span)
    {
        const int frames = static_cast<int>(std::lround(span / engine::Director::kFrameSeconds));
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().stepLogic();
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
    std::vector<std::string> savedPaths;
};
