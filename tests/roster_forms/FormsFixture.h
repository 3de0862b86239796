#pragma once

#include "../roster/RosterFixture.h"
#include "../support/QuietMode.h"

#include "action/Composite.h"
#include "core/Array.h"
#include "core/Dictionary.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/String.h"
#include "fighter/HPBar.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "render/Texture.h"
#include "scene/SpriteFrameCache.h"

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

// Which frame list an action was built from and at how many frames a second.
struct Built
{
    int entry = 0;
    int fps = 0;
    bool operator==(const Built&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Built& b)
{
    return out << "entry " << b.entry << " at " << b.fps << " fps";
}

// The roster's battle layer with a HUD holding the skill-1 and ultimate buttons, a quiet game mode, the test units
// on the search path, and frame lists that tell apart the action built from them: the list of entry e is one
// frame and a pause of 0.2 (e + 1) s, so an action lasts 1 / fps + 0.2 (e + 1) s.
class FormsTest : public RosterTest
{
protected:
    static constexpr const char* kFrame = "form_frame.png";
    static constexpr float kFrameSeconds = engine::Director::kFrameSeconds;

    FormsTest() : RosterTest({.searchPath = TAZMEL_TEST_DATA "/roster_forms"}) {}

    void SetUp() override
    {
        RosterTest::SetUp();
        savedMode = s_ModeHandlers[s_GameMode];
        s_ModeHandlers[s_GameMode] = &mode;
        addFrame(kFrame);
        hud = HudLayer::create();
        battle->setHudLayer(hud.get());
        scene->addChild(hud.get(), 2);
        for (auto [slot, type] :
             {std::pair{&HudLayer::skill1Button, ABType::Skill1}, std::pair{&HudLayer::skill4Button, ABType::Skill4},
              std::pair{&HudLayer::skill5Button, ABType::Skill5}}) {
            ActionButton* button = ActionButton::create("button.png");
            button->setABType(type);
            hud->addChild(button);
            (hud.get()->*slot) = button;
        }
    }

    void TearDown() override
    {
        hud = nullptr;
        s_ModeHandlers[s_GameMode] = savedMode;
        RosterTest::TearDown();
    }

    // An 8 x 8 frame of the name, gone after the test.
    void addFrame(const std::string& name) { addFrames(name); }

    static engine::Array* frameList(int entry)
    {
        auto* list = engine::create<engine::Array>();
        auto* frame = engine::create<engine::Dictionary>();
        frame->setText("f", kFrame);
        auto* pause = engine::create<engine::Dictionary>();
        pause->setText("setDelay", std::to_string(20 * (entry + 1)));
        list->add(frame);
        list->add(pause);
        return list;
    }

    // Every frame list a form reads, each telling its entry.
    static void giveFrames(CharacterBase& c)
    {
        const std::pair<engine::Ptr<engine::Array> CharacterBase::*, int> lists[] = {
            {&CharacterBase::idleArray, 0},        {&CharacterBase::walkArray, 1},
            {&CharacterBase::knockDownArray, 4},   {&CharacterBase::nAttackArray, 7},
            {&CharacterBase::skill1Array, 8},      {&CharacterBase::extraArray2, 16},
            {&CharacterBase::spcAttack1Array, 17}, {&CharacterBase::spcAttack2Array, 18},
            {&CharacterBase::spcAttack3Array, 19},
        };
        for (auto [list, entry] : lists)
            c.*list = frameList(entry);
    }

    // Which list and rate the action was built from, read off its length; {-1, 0} when it matches none.
    static Built built(engine::Action* action)
    {
        float length = -1;
        if (auto* forever = dynamic_cast<engine::RepeatForever*>(action))
            length = forever->getInnerAction()->getDuration();
        else if (auto* once = dynamic_cast<engine::FiniteTimeAction*>(action))
            length = once->getDuration();
        for (int fps : {5, 10})
            for (int entry = 0; entry <= 20; ++entry)
                if (std::abs(length - (1.0f / static_cast<float>(fps) + 0.2f * static_cast<float>(entry + 1))) < 1e-4f)
                    return {entry, fps};
        return {-1, 0};
    }

    // A hand-made fighter of class T as the player: frame lists, a normal attack of 1000 ("n_hit", 40 x 20), a
    // special attack 3 of the type "giant_hit", a special attack 2 of 900 ("fly_hit", 50 x 20), 300 DEF, 60
    // points high with its HP bar, idle.
    template<class T> T* former(const std::string& name, Role role = Role::Player)
    {
        T* self = hero<T>(name, Group::Edrevan, kHome);
        self->role = role;
        giveFrames(*self);
        self->setNAttackValue(1000);
        self->nAttackType = "n_hit";
        self->nAttackRangeX = 40;
        self->nAttackRangeY = 20;
        self->spcAttackType3 = "giant_hit";
        self->setSpcAttackValue2(900);
        self->spcAttackType2 = "fly_hit";
        self->spcAttackRangeX2 = 50;
        self->spcAttackRangeY2 = 20;
        self->def = 300;
        self->height = 60;
        self->setSpawnPoint(kHome);
        self->setHPbar();
        self->initAction();
        return self;
    }

    static void run(float span) { seconds(span); }

    // Tick of class T in the situation, after `tweak` has set up what the Situation does not say.
    template<class T, class Tweak>
    Decision tickWith(const Situation& s, Tweak tweak, const std::string& name = "Fighter")
    {
        clearField();
        T* self = place<T>(s, name);
        tweak(*self);
        self->perform();
        last = self;
        return self->lastDecision;
    }

    ActionButton* button(engine::Weak<ActionButton> HudLayer::*slot) const { return (hud.get()->*slot).get(); }
    void unlockButtons() const
    {
        for (auto slot : {&HudLayer::skill1Button, &HudLayer::skill4Button, &HudLayer::skill5Button})
            button(slot)->unLock();
    }
    bool ultimatesLocked() const
    {
        return button(&HudLayer::skill4Button)->isLocked && button(&HudLayer::skill5Button)->isLocked;
    }

    QuietMode mode;
    IGameModeHandler* savedMode = nullptr;
    engine::Ptr<HudLayer> hud;
};

using namespace decisions;

// One row of a routine's table of cases.
struct Case
{
    const char* what;
    Situation s;
    Decision expected;
};
