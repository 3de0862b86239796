/*
 * Runs a fighter whose timed copy mode lends it other skill frames, another skill 1 value and
 * other button pictures, and drives its AI tick. The saved skill 1 value doubles as the mark that
 * the mode is on: changeAction stores it, and resumeAction undoes the mode only if it finds it.
 * The AI tick tries the opening first, then an enemy fighter, then the lane, and stops at the
 * first step that acts.
 */
#include "roster/special/Swap.h"
#include "roster/summon/Summoners.h"

#include "foundation/ActionHelpers.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "roster/common/SkillLocks.h"

namespace {

using namespace entries;
using namespace swap;
using enum ABType;
using enum GearType;

constexpr Opening kDubrasse{};

// What the player's skill 1 and skill 2 buttons show in and out of the copy mode.
struct SkillFrames
{
    const char* skill1;
    const char* skill2;
};
constexpr SkillFrames kCopyFrames{"Dubrasse_skill1_1.png", "Dubrasse_skill2_1.png"};
constexpr SkillFrames kPlainFrames{"Dubrasse_skill1.png", "Dubrasse_skill2.png"};

// DogWall stands on a point a tenth of its height up from its feet.
constexpr engine::Vec2 kDogWallAnchor{0.5f, 0.1f};

void showSkillFrames(const CharacterBase& self, const SkillFrames& frames)
{
    // Each slot is handled alone: without a button or a loaded frame it keeps its picture, and the
    // other slot still changes.
    const auto show = [&self](SkillButton slot, const char* frameName) {
        ActionButton* button = playersButton(self, slot);
        engine::SpriteFrame* frame = getSpriteFrame(frameName);
        if (button && frame)
            button->setSpriteFrame(frame);
    };
    show(SkillButton::Skill1, frames.skill1);
    show(SkillButton::Skill2, frames.skill2);
}

} // namespace

void Dubrasse::changeAction()
{
    rebuild(*this, {skill1From(kEntry17), skill2From(kEntry18), idleFrom(kEntry19)});
    // The save has to come before the next line overwrites the value; the other way round,
    // resumeAction would hand back the special value as if it were the fighter's own.
    saveOnce(*this, getSAttackValue1());
    setSAttackValue1(getSpcAttackValue1());
    revealHiddenEnemies();
    showSkillFrames(*this, kCopyFrames);
}

void Dubrasse::resumeAction(float dt)
{
    // Only a copy mode that began is undone.
    if (hasSaved(*this)) {
        rebuild(*this, {idleFrom(kEntry0), skill1From(kEntry8), skill2From(kEntry9)});
        setSAttackValue1(takeSaved(*this, getSAttackValue1()));
        showSkillFrames(*this, kPlainFrames);
    }
    RosterFighter::resumeAction(dt);
}

Hero* Dubrasse::createClone(int)
{
    DogWall* wall = summon::make<DogWall>(*this, "DogWall");
    if (wall)
        wall->setAnchorPoint(kDogWallAnchor);
    return wall;
}

void Dubrasse::perform()
{
    Tick t(*this);
    if (t.open(kDubrasse))
        return;
    if (t.facingFighter() &&
        (t.when(t.s3()).use(Skill3) || t.when(t.s2() && t.targetSoft()).use(Skill2) || t.retreatIfOutmatched() ||
         (t.close() && (t.always().within(64, 32).approach() ||
                        t.when(t.u2() && t.targetSoft() && t.targetUnarmored() && t.targetSteady()).use(Skill5) ||
                        t.when(t.u1() && t.targetSoft()).use(Skill4) || t.when(t.s1() && t.targetSoft()).use(Skill1) ||
                        t.always().use(NAttack)))))
        return;
    // Reached only when no fighter step took the tick; here skills 3 and 1 go on creeps, and
    // everything else gets the normal attack.
    t.lane([](Tick& lane) {
        return lane.when(lane.s3() && lane.targetIsCreep()).use(Skill3) ||
               lane.when(lane.s1() && lane.targetIsCreep()).use(Skill1) || lane.always().use(NAttack);
    });
}
