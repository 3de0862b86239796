#pragma once

#include "roster/common/Tick.h"

// Vesk (and its masked form, which it takes by a transformation and which fights by the same routine). Its
// special state makes it fast, lets hits pass through it while it stands, walks or strikes normally, flickering
// half transparent for a moment, and unmasks the hidden enemy fighters near it. Meanwhile its routine keeps skills
// 1 and 2 for weakened targets, leaves skill 3 and never retreats. Sources: Vesk.cpp.
class Vesk : public RosterFighter
{
public:
    // The opacity it flickers to when a hit passes through, and how long that lasts.
    static constexpr std::uint8_t kPassedThroughOpacity = 150;
    static constexpr float kFlickerSeconds = 0.2f;

    void perform() override;
    // Enters the special state: the fast walk of entry 17 and the hidden enemies revealed.
    void changeAction() override;
    // The timed end: the usual walk, speed and opacity back, a walking Vesk idles to take the new walk.
    void resumeAction(float dt) override;
    // The end at once (frame event, death): the same without the idle.
    void setActionResume() override;
    // False (the hit passes through) in the special state while idle, walking or in a normal attack.
    bool onAcceptAttack(CharacterBase* attacker) override;
    // The flicker's end: full opacity again while the state runs and it is seen.
    void endFlicker(float dt);

private:
    // The walk of the state or the usual one; the speeds and opacity that go with leaving it.
    void leaveState();
};
