#pragma once

#include "../roster/RosterFixture.h"
#include "../support/QuietMode.h"

#include "battle/BattleScreens.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "fighter/Bullet.h"
#include "fighter/HPBar.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "scene/SpriteFrameCache.h"

#include <cmath>
#include <functional>

// The simulated clock runs on at 60 frames a second.
inline void playSeconds(float seconds)
{
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i)
        engine::Director::shared().stepLogic();
}

// The roster's battle layer with a HUD whose two ultimate buttons exist, a quiet mode and silent logs; the
// clock runs at 60 frames a second.
class ControlTest : public RosterTest
{
protected:
    void SetUp() override
    {
        RosterTest::SetUp();
        engine::setLogSink([](const std::string&) {});
        savedMode = s_ModeHandlers[s_GameMode];
        s_ModeHandlers[s_GameMode] = &mode;
        battleScreens() = {};
        battleScreens().makeResult = [](engine::RenderTexture*, bool) { return engine::create<engine::Layer>(); };
        hud = HudLayer::create();
        scene->addChild(hud.get(), 2);
        battle->setHudLayer(hud.get());
        for (auto [button, frame] :
             {std::pair{&HudLayer::skill4Button, "skill4.png"}, {&HudLayer::skill5Button, "skill5.png"}}) {
            ActionButton* made = ActionButton::create(frame);
            hud->addChild(made);
            (hud.get()->*button) = made;
        }
        for (const char* frame : {kFriendBar, kFoeBar})
            addFrames(frame);
    }

    void TearDown() override
    {
        clearField();
        battleScreens() = {};
        s_ModeHandlers[s_GameMode] = savedMode;
        hud = nullptr;
        engine::NotificationCenter::shared().purge();
        RosterTest::TearDown();
        engine::setLogSink(nullptr);
    }

    static void play(float seconds) { playSeconds(seconds); }

    // The player's own fighter of class T, which the HUD shows and the input steers.
    template<class T> T* playerFighter(const std::string& name, engine::Vec2 at = kHome)
    {
        T* made = unit<T>(name, Role::Player, Group::Edrevan, at);
        battle->heroes.push_back(made);
        battle->currentPlayer = made;
        return made;
    }

    // The mind-taking shot of the controller lands on the victim through the real hit test; the controller is
    // in its second ultimate unless told otherwise.
    void capture(CharacterBase& controller, CharacterBase& victim, bool inSecondUltimate = true)
    {
        if (inSecondUltimate)
            controller.state = State::OAttack2;
        Bullet* shot = Bullet::create();
        shot->name = "Ardevolt";
        shot->role = Role::Bullet;
        shot->group = controller.group;
        shot->setContentSize({20, 20});
        shot->setPosition(victim.getPosition() + engine::Vec2{0, 10});
        shot->setMaster(&controller);
        battle->addChild(shot);
        victim.acceptAttack(shot);
    }

    // One tick of class T in the situation by the given routine; `extra` may change the fighter and add units.
    template<class T>
    Decision decideBy(const Situation& s, const std::string& name, const std::function<void(T&)>& extra = {},
                      const std::function<void(T&)>& routine = {})
    {
        clearField();
        T* self = place<T>(s, name);
        if (extra)
            extra(*self);
        if (routine)
            routine(*self);
        else
            self->perform();
        last = self;
        return self->lastDecision;
    }

    // A summoned body in the situation, serving a maker of its side that stands well away.
    template<class T> Decision bodyDecides(const Situation& s, const std::function<void(T&)>& extra = {})
    {
        return decideBy<T>(s, "Body", [&](T& self) {
            self.role = Role::Summon;
            self.master = hero<Dummy>("Maker", Group::Edrevan, kHome - engine::Vec2{600, 0});
            if (extra)
                extra(self);
        });
    }

    bool ult2Locked() const { return hud->skill5Button->isLocked; }

    // An HP bar on the fighter, whose fill tells its side as the player sees it.
    static void giveBar(CharacterBase& fighter)
    {
        HPBar* bar = HPBar::create(kFoeBar);
        ASSERT_NE(bar, nullptr);
        bar->setDelegate(&fighter);
        fighter.addChild(bar);
        fighter.hpBar = bar;
    }
    static bool showsBar(const CharacterBase& fighter, const char* frame)
    {
        return fighter.hpBar && fighter.hpBar->getHPBAR()->getSpriteFrame() ==
                                    engine::SpriteFrameCache::shared().spriteFrameByName(frame);
    }

    QuietMode mode;
    engine::Ptr<HudLayer> hud;

private:
    IGameModeHandler* savedMode = nullptr;
};
