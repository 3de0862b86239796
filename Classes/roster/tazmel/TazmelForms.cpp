// The family's three special states, entered by a special-state buff (`changeAction`) and left when its timer
// runs out (`resumeAction`). One table row a variant; one entering and one leaving serve all four classes.

#include "roster/tazmel/TazmelFamily.h"

#include "core/Array.h"
#include "roster/common/FrameEntries.h"

namespace {

using namespace entries;
using tazmel::Variant;

// How a state ends while the fighter lives.
enum class Ending : std::uint8_t
{
    Fall,            // knocked down with the state's own knock-down frames, then up into idle
    FallWithEntry15, // knocked down with the frames of entry 15, then up into idle
    FreshIdle,       // straight into a fresh idle
};

// When the leaving gives the lent normal-attack value back: before the fighter's values are reset, or last.
enum class AttackBack : std::uint8_t
{
    First,
    Last,
};

struct StateRow
{
    Variant variant;
    Frames idle, walk, attack;    // the moves in the state
    Frames knockDown = nullptr;   // the knock-down in the state; null leaves it
    unsigned attackValue = 0;     // the normal attack's value in the state; 0 leaves it
    bool lendsSpecial3 = false;   // the normal attack takes special attack 3's type and reach
    bool pierces = false;         // the DEF-piercing flag is set
    Ending ending = Ending::Fall; // how it ends while the fighter lives
    AttackBack attackBack = AttackBack::Last;
};

constexpr StateRow kStates[] = {
    {.variant = Variant::Base,
     .idle = kEntry17,
     .walk = kEntry18,
     .attack = kEntry19,
     .knockDown = kEntry16,
     .attackValue = 960,
     .lendsSpecial3 = true,
     .ending = Ending::Fall,
     .attackBack = AttackBack::First},
    {.variant = Variant::Sage,
     .idle = kEntry16,
     .walk = kEntry18,
     .attack = kEntry19,
     .pierces = true,
     .ending = Ending::FallWithEntry15},
    {.variant = Variant::Zelvane,
     .idle = kEntry16,
     .walk = kEntry18,
     .attack = kEntry19,
     .attackValue = 560,
     .pierces = true,
     .ending = Ending::FreshIdle},
};

const StateRow* rowOf(Variant variant)
{
    for (const StateRow& row : kStates)
        if (row.variant == variant)
            return &row;
    return nullptr;
}

constexpr int kStateDEF = 5000;
constexpr int kReachAfterX = 16; // the normal attack's reach after the base state, whatever the unit gave
constexpr int kReachAfterY = 48;
// The idle, walk and normal attack built from three frame lists.
void buildMoves(CharacterBase& c, Frames idle, Frames walk, Frames attack)
{
    rebuild(c, {idleFrom(idle), walkFrom(walk), attackFrom(attack)});
}

} // namespace

namespace tazmel {

Variant variantOf(const std::string& name)
{
    struct Form
    {
        const char* name;
        Variant variant;
    };
    constexpr Form kForms[] = {
        {"Tazmel", Variant::Base},  {"Dastenor", Variant::Base},         {"SageTazmel", Variant::Sage},
        {"Liventh", Variant::Sage}, {"ZelvaneTazmel", Variant::Zelvane}, {"LiventhRogue", Variant::Zelvane},
    };
    for (const Form& form : kForms)
        if (name == form.name)
            return form.variant;
    return Variant::None;
}

} // namespace tazmel

void TazmelFamily::changeAction()
{
    if (stateVariant() != Variant::None)
        enterState(stateVariant());
}

// The leaving is the current name's, also when a transformation came in the middle of the state.
void TazmelFamily::resumeAction(float dt)
{
    // A name without a form has no state: the special-state code stays as the buff set it.
    const Variant variant = stateVariant();
    if (variant == Variant::None)
        return;
    if (running != Variant::None)
        leaveState(variant);
    CharacterBase::resumeAction(dt);
}

void TazmelFamily::enterState(Variant variant)
{
    const StateRow& row = *rowOf(variant);
    // What a state takes is taken once, however often it is entered while it runs.
    const bool begins = running == Variant::None;
    buildMoves(*this, row.idle, row.walk, row.attack);
    if (row.knockDown)
        rebuild(*this, knockDownFrom(row.knockDown));
    setFormWalk(*this, kFastWalkSpeed);
    isFormActive = true;

    if (row.attackValue != 0) {
        if (!lentAttack) {
            setTempAttackValue1(getNAttackValue());
            lentAttack = true;
        }
        setNAttackValue(row.attackValue);
    }
    if (row.lendsSpecial3) {
        nAttackRangeX = spcAttackRangeX3;
        nAttackRangeY = spcAttackRangeY3;
        if (!lentType) {
            savedAttackType = nAttackType;
            lentType = true;
        }
        nAttackType = spcAttackType3;
    }
    if (row.pierces)
        hasGear04 = true;
    if (begins)
        def += kStateDEF;
    isArmored = true;
    lockOugisButtons();
    running = variant;
}

void TazmelFamily::giveBackAttack()
{
    if (lentAttack && hasTempAttackValue1()) {
        setNAttackValue(getTempAttackValue1());
        setTempAttackValue1(0);
    }
}

void TazmelFamily::leaveState(Variant variant)
{
    const StateRow& row = *rowOf(variant);
    rebuild(*this, kOwnMoves);
    isFormActive = false;
    unlockOugisButtons();
    setFormWalk(*this, kNormalWalkSpeed);

    if (row.attackBack == AttackBack::First)
        giveBackAttack();
    // Every end clears the piercing, also the one that gear 4 gave.
    hasGear04 = false;
    if (row.lendsSpecial3) {
        nAttackRangeX = kReachAfterX;
        nAttackRangeY = kReachAfterY;
        if (lentType)
            nAttackType = savedAttackType;
    }
    resetDefenseValue(kStateDEF);
    isArmored = false;

    if (upright(*this)) {
        state = State::Walk;
        switch (row.ending) {
        case Ending::Fall:
            knockDown();
            break;
        case Ending::FallWithEntry15:
            rebuild(*this, knockDownFrom(kEntry15));
            knockDown();
            rebuild(*this, knockDownFrom(kEntry4));
            break;
        case Ending::FreshIdle:
            idle();
            break;
        }
    }
    // The state's own knock-down frames go, alive or dead.
    if (row.ending == Ending::Fall)
        rebuild(*this, knockDownFrom(kEntry4));
    // The sage state lends no value of its own, but a state begun in an earlier form may have.
    if (row.attackBack == AttackBack::Last)
        giveBackAttack();

    running = Variant::None;
    lentAttack = false;
    lentType = false;
}
