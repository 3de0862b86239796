#pragma once

#include "battle/ActionRows.h"
#include "fighter/CharacterBase.h"
#include "roster/common/FrameEntries.h"

#include <cstdint>
#include <span>
#include <string>

// A reach of the normal attack in points; 0 x 0 leaves the reach as it is.
struct Reach
{
    int x = 0;
    int y = 0;
};

// The four fields of one attack record, so that a form can name the record it borrows from.
struct AttackRecord
{
    engine::Value CharacterBase::*value;
    std::string CharacterBase::*type;
    int CharacterBase::*rangeX;
    int CharacterBase::*rangeY;
};

inline constexpr AttackRecord kSpecialAttack2{&CharacterBase::spcAttackValue2, &CharacterBase::spcAttackType2,
                                              &CharacterBase::spcAttackRangeX2, &CharacterBase::spcAttackRangeY2};

// How a form changes the normal attack's value.
enum class FormAttack : std::uint8_t
{
    Unchanged,
    Raised,   // raised by the form's value; the end takes the same amount off, never below 0
    Replaced, // the own value kept in the temporary attack value, the form's value in its place; the end gives it back
};

// What a timed form changes while it runs, in the order of its table. Every change but `afterReach` is undone by
// the form's end; a field left at its default changes nothing.
struct FormTable
{
    bool armored = false;    // the no-reaction flag: no hit reactions
    bool formAttack = false; // the form-attack flag: normal attacks in a stance, without waiting for the HUD
    bool stance = false;     // the stance flag: normal attacks refused
    FormAttack attack = FormAttack::Unchanged;
    unsigned attackValue = 0;
    Reach formReach{};  // the normal attack's reach in the form
    Reach afterReach{}; // the normal attack's reach once the form is over; it stays
    // The normal attack's type in the form, taken from this field; the own type is kept and given back.
    std::string CharacterBase::*attackType = nullptr;
    // The current attack becomes this record when the form starts.
    const AttackRecord* currentAttack = nullptr;
    int defBonus = 0;            // DEF raised by this; the end lowers it by as much, not below 0
    int walkSpeed = 0;           // walk speed and base walk speed in the form; the end gives both kNormalWalkSpeed
    int hpBarY = 0;              // the HP bar's height in the form; the end puts it back at the fighter's height
    bool locksUltimates = false; // the player's two ultimate buttons, locked while the form runs
    std::span<const ActionBuildRow> formActions; // prepared actions rebuilt when the form starts
    std::span<const ActionBuildRow> ownActions;  // and rebuilt again when it ends
};

// A timed form of one fighter: a special state that the hook `changeAction` starts and that ends with the
// buff's timer (`resumeAction`) or the frame event "setActionResume" (`setActionResume`, which every death also
// calls), whichever comes first. Each fighter class with a form holds one as a member and calls it from its hooks;
// the table of the form is a constexpr FormTable.
//
// It gives back exactly what it took: starting a form that already runs changes nothing (no second bonus, the
// saved type and value kept), and an end while no form runs takes nothing away. Sources: TimedForm.cpp.
class TimedForm
{
public:
    explicit TimedForm(const FormTable& table) : table_(&table) {}

    // Starts the form; false, changing nothing, when it already runs.
    bool enter(CharacterBase& self);
    // Undoes the form, leaving the running action alone; false, changing nothing, when none runs.
    bool leave(CharacterBase& self);
    // The timer's end: `leave`, then a living fighter whose form ran stands afresh (walk state, `idle()`, so that
    // the new idle action runs), and last the base `resumeAction`, which clears the special-state code.
    bool endOnTimer(CharacterBase& self, float dt);
    // The frame event's end: the pending timer dropped, `leave`, the special-state code cleared.
    bool endOnFrameEvent(CharacterBase& self);

    bool running() const { return running_; }

private:
    const FormTable* table_;
    bool running_ = false;
    std::string savedType_; // the own normal-attack type while the form's type stands in for it
};
