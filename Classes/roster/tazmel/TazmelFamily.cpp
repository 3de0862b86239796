// The family's classes: the routine each name binds, and the clone hooks that make the minions and the puppet.

#include "roster/tazmel/TazmelFamily.h"

#include "roster/common/FrameEntries.h"
#include "roster/common/Minions.h"
#include "roster/puppet/PuppetFighters.h"
#include "roster/tazmel/TazmelMinions.h"

namespace {

constexpr const char* kBeast = "Oslevant";
constexpr const char* kPuppet = "ThirdVornsted";

} // namespace

// T has to be the object's real class, because the cast below is unchecked. The callbacks keep a
// bare pointer to this fighter, so they must not be called after it is gone.
template<class T> void TazmelFamily::bindRoutine(void (T::*sage)(), void (T::*zelvane)())
{
    T* self = static_cast<T*>(this);
    switch (tazmel::variantOf(getName())) {
    case tazmel::Variant::Base:
        aiCallback = [self] { self->perform(); };
        break;
    case tazmel::Variant::Sage:
        aiCallback = [self, sage] { (self->*sage)(); };
        break;
    case tazmel::Variant::Zelvane:
        aiCallback = [self, zelvane] { (self->*zelvane)(); };
        break;
    // A name outside the table, such as "MorlaskBaryon", keeps whatever callback is already set.
    case tazmel::Variant::None:
        break;
    }
}

void Tazmel::setID(const std::string& newName, Role newRole, Group newGroup)
{
    // This goes first because bindRoutine picks the routine by getName(), which must already give
    // the new name: "SageTazmel" then yields Variant::Sage and perform_SageTazmel.
    Hero::setID(newName, newRole, newGroup);
    bindRoutine(&Tazmel::perform_SageTazmel, &Tazmel::perform_ZelvaneTazmel);
}

Hero* Tazmel::createClone(int)
{
    switch (tazmel::variantOf(getName())) {
    case tazmel::Variant::Base:
        return createClone_Tazmel();
    case tazmel::Variant::Sage:
        return createClone_SageTazmel();
    case tazmel::Variant::Zelvane:
        return createClone_ZelvaneTazmel();
    case tazmel::Variant::None:
        break;
    }
    // A name without a variant makes no clone, so callers must expect null here as well as from a
    // failed creation.
    return nullptr;
}

Hero* Tazmel::createClone_Tazmel() { return createCloneHero<TazmelClone>(getName()); }

Hero* Tazmel::createClone_SageTazmel()
{
    SageTazmelClone* clone = createCloneHero<SageTazmelClone>(getName());
    if (!clone)
        return nullptr;
    entries::rebuild(*clone, entries::skill1From(entries::kEntry17));
    clone->setSAttackValue1(getSAttackValue1());
    clone->setSAttackType1(spcAttackType1);
    clone->sAttackCD1 = spcAttackCD1;
    return clone;
}

Hero* Tazmel::createClone_ZelvaneTazmel()
{
    Oslevant* beast = createCloneHero<Oslevant>(kBeast);
    if (!beast)
        return nullptr;
    // These are set straight on the beast and not through a special state, so no timed end is
    // started here that would take them back.
    beast->isArmored = true;
    beast->hasGear04 = true;
    entries::setFormWalk(*beast, kFastWalkSpeed);
    return beast;
}

void Liventh::setID(const std::string& newName, Role newRole, Group newGroup)
{
    Hero::setID(newName, newRole, newGroup);
    // The sage routine comes first in the arguments although "LiventhRogue", the zelvane form, is
    // the earlier one in the chain.
    bindRoutine(&Liventh::perform_Liventh, &Liventh::perform_LiventhRogue);
}

// The name is not consulted, so each form gets the same puppet.
Hero* Liventh::createClone(int) { return enlisted(*this, createFeldrimHero<ThirdVornsted>(kPuppet)); }

Hero* Yelmoth::createClone(int) { return createCloneHero<YelmothClone>(getName()); }

Hero* TazmelNew::createClone(int) { return createCloneHero<TazmelNewClone>(getName()); }
