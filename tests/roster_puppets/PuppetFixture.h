#pragma once

#include "../roster/RosterFixture.h"

#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "roster/puppet/PuppetFighters.h"

#include "core/Log.h"

#include <cmath>

// The roster's headless battle with the player's skill and ultimate buttons, and helpers that set up a master with
// its puppets by hand or through the "setClone" event.
class PuppetTest : public RosterTest
{
protected:
    void SetUp() override
    {
        RosterTest::SetUp();
        // Fighters made by their makers find no unit files here; the loader's complaints are not the subject.
        engine::setLogSink([](const std::string&) {});
    }

    void TearDown() override
    {
        hud = nullptr;
        RosterTest::TearDown();
        engine::setLogSink(nullptr);
    }

    // The HUD with the five skill buttons, as the loading screen hands it to the battle.
    void withHud()
    {
        hud = HudLayer::create();
        ASSERT_NE(hud.get(), nullptr);
        scene->addChild(hud.get(), 2);
        battle->setHudLayer(hud.get());
        const auto button = [this](const char* frame, engine::Weak<ActionButton>& slot) {
            ActionButton* made = ActionButton::create(frame);
            ASSERT_NE(made, nullptr);
            hud->addChild(made);
            slot = made;
        };
        button("skill1.png", hud->skill1Button);
        button("skill2.png", hud->skill2Button);
        button("skill3.png", hud->skill3Button);
        button("skill4.png", hud->skill4Button);
        button("skill5.png", hud->skill5Button);
    }

    // Which of the buttons skill 1 to 3 and the two ultimates are locked, as "12345" with '-' for unlocked.
    std::string locks() const
    {
        std::string shown;
        int n = 1;
        for (auto* slot :
             {&hud->skill1Button, &hud->skill2Button, &hud->skill3Button, &hud->skill4Button, &hud->skill5Button}) {
            shown += slot->get() && slot->get()->isLocked ? static_cast<char>('0' + n) : '-';
            ++n;
        }
        return shown;
    }

    // A master of class T at home, of the given role; the player is also the battle's player fighter.
    template<class T> T* master(const std::string& name, Role role = Role::Com)
    {
        T* made = hero<T>(name, Group::Edrevan, kHome);
        made->role = role;
        if (role == Role::Player)
            battle->currentPlayer = made;
        return made;
    }

    // A hand-made puppet of class P at an offset from its master, armoured and in its master's summon list.
    template<class P> P* puppetOf(CharacterBase* owner, const std::string& name, engine::Vec2 offset = {})
    {
        P* made = unit<P>(name, Role::Feldrim, Group::Edrevan, kHome + offset);
        battle->heroes.push_back(made);
        made->master = owner;
        made->isArmored = true;
        owner->getMonsterArray().emplace_back(made);
        return made;
    }

    // A fighter of class T made as the battle makes the player's, with the HUD built afterwards: its queued locks run.
    template<class T> T* playerFighter(const std::string& name)
    {
        withHud();
        T* made = Hero::create<T>(name, Role::Player, Group::Edrevan);
        made->setPosition(kHome);
        battle->addChild(made);
        battle->heroes.push_back(made);
        battle->currentPlayer = made;
        battle->invokeAllCallbacks();
        return made;
    }

    // An enemy fighter at an offset from home.
    Dummy* enemy(engine::Vec2 offset, int def = 0)
    {
        Dummy* made = hero<Dummy>("Foe", Group::Dunvorth, kHome + offset);
        made->def = def;
        return made;
    }

    // The simulated clock and every node's timers and actions, in frames of 1/60 s.
    static void play(double seconds)
    {
        for (long i = std::lround(seconds * 60); i > 0; --i)
            engine::Director::shared().stepLogic();
    }

    // The minion of class P in the fighter's summon list (without unit files the made puppets have no name).
    template<class P> static P* minion(CharacterBase* owner)
    {
        for (const auto& entry : owner->getMonsterArray())
            if (auto* found = dynamic_cast<P*>(entry.get()))
                return found;
        return nullptr;
    }

    static bool listed(CharacterBase* owner, const CharacterBase* member)
    {
        for (const auto& entry : owner->getMonsterArray())
            if (entry.get() == member)
                return true;
        return false;
    }

    engine::Ptr<HudLayer> hud;
};

inline bool operator==(const MinionDecision& a, const MinionDecision& b)
{
    const bool attacks = a.step == Step::Attack || a.step == Step::MastersSkill;
    return a.step == b.step && (!attacks || a.attack == b.attack);
}

inline std::ostream& operator<<(std::ostream& out, const MinionDecision& d)
{
    return out << "step " << static_cast<int>(d.step) << " attack " << static_cast<int>(d.attack);
}
