#include "core/NotificationCenter.h"
#include "fighter/CharacterBase.h"
#include "fighter/CommandTables.h"
#include "fighter/Names.h"

#include <cmath>

// The commands that mark a place and move there: a target and the mark beside it, the jump to the mark and back,
// the way down from a raised teleport, and the jump to one's own mark objects.

namespace {

// Where "findTarget" puts the mark beside its target, by the marker's name; the last row is every other name.
struct MarkRow
{
    Names names;
    float behind = 0;            // points behind the target, against the way it faces
    float up = 0;                // points added to the target's ground y
    bool upOnGroundOnly = false; // `up` only for a target on the ground
};

constexpr MarkRow kMarks[] = {
    {.names = {"Dogs", "Grelvasse", "SandBall", "Tolvarek", "Pendrovel", "Ikro", "RockIkro"}},
    {.names = {"Morvessa"}, .up = 2, .upOnGroundOnly = true},
    {.names = {"PemsaFeng"}, .up = -6},
    {.names = {}, .behind = 32},
};

// These search for fighters only: a creep found does not stay their target.
constexpr Names kFightersOnly = {"ZelvaneTazmel", "SageTazmel"};
// Lifted by "setTransport" in place of a jump to the mark.
constexpr const char* kLifter = "Fiomeld";
constexpr float kLift = 64;
// The ground y kept for a lift from y 0, which 0 cannot stand for.
constexpr float kGroundAtZero = 0.1f;
constexpr const char* kNotReordered = "Grelvasse";
constexpr Names kMarkObjects = {"QuelvastMark", "QuelvastMark2"};

engine::Vec2 whole(engine::Vec2 point) { return {std::trunc(point.x), std::trunc(point.y)}; }

void arrive(CharacterBase& c, engine::Vec2 at, bool reorder)
{
    c.setPosition(at);
    engine::NotificationCenter::shared().postNotification(kUpdateMapNotice, &c);
    if (reorder)
        c.reorderInBattle();
}

} // namespace

namespace commands {

void findTarget(CharacterBase* c)
{
    if (!c)
        return;
    if (c->notFindHero(0, MeasureFrom::Self) &&
        (c->notFindFlog(0, MeasureFrom::Self) || kFightersOnly.contains(c->name)))
        c->mainTarget = nullptr;
    CharacterBase* target = c->mainTarget.get();
    if (!target)
        return;
    const bool airborne = target->originY != 0;
    const float groundY = airborne ? target->originY : target->getPositionY();
    const MarkRow* row = findRow(kMarks, c->name);
    const float behind = target->charFlip ? row->behind : -row->behind;
    const float up = row->upOnGroundOnly && airborne ? 0 : row->up;
    c->markPoint = {target->getPositionX() + behind, groundY + up};
}

void setTransport(CharacterBase* c)
{
    if (!c)
        return;
    const engine::Vec2 here = whole(c->getPosition());
    if (CharacterBase* target = c->mainTarget.get()) {
        c->setFlippedX(target->isFlippedX());
        c->charFlip = target->charFlip;
    }
    if (c->name == kLifter) {
        if (c->originY == 0)
            c->originY = c->getPositionY() == 0 ? kGroundAtZero : c->getPositionY();
        c->setPositionY(c->getPositionY() + kLift);
        return;
    }
    engine::Vec2 destination = here;
    if (c->markPoint.x != 0) {
        c->returnPoint = here;
        destination = c->markPoint;
        c->markPoint = {};
    } else if (c->returnPoint.x != 0) {
        destination = c->returnPoint;
        c->returnPoint = {};
    }
    arrive(*c, whole(destination), c->name != kNotReordered);
}

void reTransport(CharacterBase* c)
{
    // Without a ground kept, there is nothing to come down to: the character stays where it is.
    if (!c || c->originY == 0)
        return;
    c->setPosition({c->getPositionX(), c->originY});
    c->originY = 0;
}

void setTransport2(CharacterBase* c)
{
    if (!c)
        return;
    engine::Vec2 destination = c->getPosition();
    if (c->state != State::NAttack) {
        const SummonList summons = c->monsterArray;
        for (const auto& entry : summons)
            if (CharacterBase* mark = entry.get(); mark && kMarkObjects.contains(mark->name)) {
                destination = mark->getPosition();
                mark->attack(ABType::NAttack);
            }
    }
    arrive(*c, destination, true);
}

} // namespace commands
