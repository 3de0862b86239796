#pragma once

#include "../roster/RosterFixture.h"

#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "roster/tazmel/TazmelFamily.h"
#include "roster/tazmel/TazmelMinions.h"

#include "core/Log.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

// The roster's headless battle, with the player's ultimate buttons when a test asks for them, the simulated clock
// run by frames, and the log kept: fighters made by the family's hooks find no unit files here.
class TazmelTest : public RosterTest
{
protected:
    TazmelTest() : RosterTest({.searchPath = TAZMEL_TEST_DATA "/roster_tazmel", .captureLog = true}) {}

    void TearDown() override
    {
        hud = nullptr;
        RosterTest::TearDown();
    }

    // The HUD with both ultimate buttons, as the loading screen hands it to the battle.
    void withHud()
    {
        hud = HudLayer::create();
        ASSERT_NE(hud.get(), nullptr);
        scene->addChild(hud.get(), 2);
        battle->setHudLayer(hud.get());
        for (auto [frame, slot] : {std::pair{"skill4.png", &hud->skill4Button}, {"skill5.png", &hud->skill5Button}}) {
            ActionButton* made = ActionButton::create(frame);
            ASSERT_NE(made, nullptr);
            hud->addChild(made);
            *slot = made;
        }
    }

    // The two ultimate buttons' locks as "45", with '-' for an unlocked one.
    std::string locks() const
    {
        std::string shown;
        shown += hud->skill4Button->isLocked ? '4' : '-';
        shown += hud->skill5Button->isLocked ? '5' : '-';
        return shown;
    }

    // The simulated clock and every node's timers and actions, in frames of 1/60 s.
    static void play(double seconds)
    {
        for (long i = std::lround(seconds * 60); i > 0; --i)
            engine::Director::shared().stepLogic();
    }

    // How much longer the running knock-down goes on, in seconds (to a frame); 0 when none runs.
    static double fallLasts(const CharacterBase& c)
    {
        constexpr int kAtMost = 600;
        int frames = 0;
        for (; c.state == State::KnockDown && frames < kAtMost; ++frames)
            engine::Director::shared().stepLogic();
        return frames / 60.0;
    }

    // A family fighter loaded from its small unit file, standing idle at home, alone on the field. Every unit
    // file here gives HP 10000, a normal attack of 300 ("<name>_hit" with a lower-case first letter, 30 x 20),
    // special attack 1 "sp1_hit" (cool-down 12 s) and special attack 3 "s3_hit" (80 x 40); its knock-down lasts 1 s,
    // the frames of entry 15 1.5 s and those of entry 16 2 s.
    template<class T> T* member(const std::string& name, Role role = Role::Com)
    {
        clearField();
        T* made = engine::create<T>();
        made->setID(name, role, Group::Edrevan);
        made->unscheduleUpdate();
        made->setPosition(kHome);
        made->setSpawnPoint(kHome);
        battle->addChild(made);
        battle->heroes.push_back(made);
        if (role == Role::Player)
            battle->currentPlayer = made;
        made->idle();
        return made;
    }

    // The normal attack's type in the unit file of the name.
    static std::string ownType(std::string name)
    {
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        return name + "_hit";
    }

    // The "setBuff" event of a special-state buff (type "cBuff") lasting the given seconds.
    static void specialBuff(CharacterBase& c, int seconds, int code = 17)
    {
        c.currentAttackType = "cBuff";
        c.currentAttackRangeY = seconds;
        c.setBuff(code);
    }

    engine::Ptr<HudLayer> hud;
};
