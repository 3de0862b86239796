#include "roster/mark/Delgrath.h"

#include "fighter/Names.h"
#include "foundation/ActionHelpers.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "roster/common/SkillLocks.h"

#include <cstdint>
#include <limits>

namespace {

using enum ABType;
using enum GearType;
using namespace entries;

constexpr Names kMarkNames = {"QuelvastMark", "QuelvastMark2"};
// At less HP than this share it flees to a mark behind it.
constexpr float kFleeBelow = 0.3f;
// A normal attack of at most this value closes in to 32 points first; a stronger one hits from afar.
constexpr unsigned kShortAttackUpTo = 259;
constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
// The skill-1 button's face while the second stage is armed.
constexpr const char* kSecondStageFrame = "Delgrath_skill1_1.png";
// The second stage is armed while the button counts at most this many presses.
constexpr int kArmsUpToPresses = 1;

// The normal attack's reach in the code-18 mode and after every timed end.
constexpr int kReachX = 16;
constexpr int kReachY = 48;
// The code-18 mode: a normal attack 200 stronger from entry 19, at the usual reach. The timed end gives the own
// attack action and the usual reach back whatever ran; only the +200 is taken back, and only when it was given.
constexpr ActionBuildRow kStrongMoves[] = {attackFrom(kEntry19)};
constexpr FormTable kStrongAttack{
    .attack = FormAttack::Raised,
    .attackValue = 200,
    .formReach = {kReachX, kReachY},
    .formActions = kStrongMoves,
    .ownActions = {}, // the timed end rebuilds the own attack itself
};

// Where a mark lies along the lane, seen from the fighter.
enum class MarkAt : std::uint8_t
{
    Anywhere,
    Behind, // nearer the own base
    Ahead,  // strictly nearer the enemy base
};

bool hasMark(const CharacterBase& self, MarkAt at)
{
    for (const auto& entry : self.monsterArray) {
        const CharacterBase* mark = entry.get();
        if (!mark || !kMarkNames.contains(mark->name))
            continue;
        const float dx = mark->getPositionX() - self.getPositionX();
        const float homeward = self.isEdrevanGroup() ? -dx : dx;
        if (at == MarkAt::Anywhere || (at == MarkAt::Behind && homeward > 0) || (at == MarkAt::Ahead && homeward < 0))
            return true;
    }
    return false;
}

// The opening's own step: at low HP, skill 1 back to a mark behind it.
bool fleesToMarkBehind(Tick& t)
{
    return t.when(t.hpBelow(kFleeBelow) && t.s1() && hasMark(t.self, MarkAt::Behind) && t.self.isFreeState())
        .useFacingAsIs(Skill1);
}

constexpr Opening kDelgrath{.escape = true, .buys = {Gear06, Gear05, Gear02}, .beforeRetreat = fleesToMarkBehind};

// The player's skill-1 button takes a second press: its second-stage face, and one more press allowed.
void armSecondPress(const CharacterBase& self)
{
    ActionButton* button = playersButton(self, SkillButton::Skill1);
    if (!button)
        return;
    if (engine::SpriteFrame* face = getSpriteFrame(kSecondStageFrame))
        button->setSpriteFrame(face);
    if (button->pressCount <= kArmsUpToPresses)
        ++button->pressCount;
}

// Skill 3 on a creep, else the normal attack.
bool laneRows(Tick& t) { return t.when(t.s3() && t.targetIsCreep()).use(Skill3) || t.always().use(NAttack); }

} // namespace

Delgrath::Delgrath() : strongAttack(kStrongAttack) {}

void Delgrath::perform()
{
    Tick t(*this);
    if (t.open(kDelgrath))
        return;
    if (t.facingFighter() &&
        (t.when(t.s1() && !hasMark(*this, MarkAt::Anywhere)).use(Skill1) ||
         t.when(t.u2() && t.targetSoft()).within(64, 16).use(Skill5) ||
         t.when(t.u1() && t.targetSoft()).within(64, 16).use(Skill4) ||
         t.when(t.s2() && t.targetSoft()).within(kAnyDistance, 16).use(Skill2) ||
         (t.noStateCode() && t.retreatIfOutmatched()) || t.when(t.s3()).use(Skill3) ||
         t.always().within(352, 128).approach() ||
         t.when(getNAttackValue() <= kShortAttackUpTo).within(32, 32).approach() || t.always().use(NAttack)))
        return;

    // The lane: creeps, then towers; with neither in reach, a mark ahead or the march on.
    mainTarget = nullptr;
    if (t.searchLane()) {
        t.inLaneWindow(laneRows);
        return;
    }
    lastDecision = {Move::NoTarget};
    if (isHealing && getHP() < getMaxHP()) {
        if (isFreeState())
            idle();
        return;
    }
    if (t.when(t.s1() && hasMark(*this, MarkAt::Ahead) && isFreeState()).useFacingAsIs(Skill1))
        return;
    stepOn();
}

void Delgrath::changeAction()
{
    switch (specialState) {
    case kSecondStageCode:
        rebuild(*this, skill1From(kEntry17));
        armSecondPress(*this);
        break;
    case kStrongAttackCode:
        strongAttack.enter(*this);
        break;
    default:
        break;
    }
}

void Delgrath::resumeAction(float dt)
{
    // The timer also runs after a code-17 mode for two of its names: only a +200 that was given is taken off.
    strongAttack.leave(*this);
    rebuild(*this, attackFrom(kEntry7));
    nAttackRangeX = kReachX;
    nAttackRangeY = kReachY;
    markPoint = engine::Vec2();
    returnPoint = engine::Vec2();
    CharacterBase::resumeAction(dt);
}

void Delgrath::setActionResume()
{
    rebuild(*this, skill1From(kEntry8));
    specialState = 0;
}
