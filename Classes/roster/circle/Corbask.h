#pragma once

#include "roster/common/Tick.h"

// A fighter of the ritual circle: his skill lays a "CircleMark" on the ground and he walks onto it. In his special
// state, standing on the circle, a blow on him does him no harm: the one who struck (or that one's master) takes it
// in full, and every living enemy fighter takes half of it. His routine is built around the circle: with one on
// the field he goes to it, and in the ritual he stands on it and strikes only while some enemy is nearly beaten.
// The state's end always clears the circle away. Sources: Corbask.cpp.
class Corbask : public RosterFighter
{
public:
    // Within this of a member of his summon list (less than, both ways) he stands on the circle.
    static constexpr float kOnCircleX = 40;
    static constexpr float kOnCircleY = 15;

    void changeAction() override;
    void resumeAction(float dt) override;
    void setActionResume() override;
    // Hero's removal, then the player's skill-1 button is free again.
    void dealloc() override;
    bool onHit(CharacterBase* attacker) override;
    bool onBulletHit(CharacterBase* projectile) override;
    void perform() override;

    // Some member of the summon list is under him.
    bool isOnCircle() const;

private:
    // The full blow onto the one named, then half of it onto every living enemy fighter.
    void turnBack(CharacterBase* fullTaker, CharacterBase& striker);
};
