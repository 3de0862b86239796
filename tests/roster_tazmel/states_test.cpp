#include "TazmelFixture.h"

// The three special states: what each entering sets, what each leaving gives back, by every end.

namespace {

// What a state shows of a fighter.
struct Look
{
    int def;
    unsigned attack;
    std::string type;
    int reachX, reachY;
    int walk;
    bool armored, formAttack, piercing;

    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& l)
{
    return out << "DEF " << l.def << " attack " << l.attack << " " << l.type << " reach " << l.reachX << "x" << l.reachY
               << " walk " << l.walk << " armored " << l.armored << " form " << l.formAttack << " piercing "
               << l.piercing;
}

Look lookOf(const CharacterBase& c)
{
    return {c.def,       c.getNAttackValue(), c.nAttackType,  c.nAttackRangeX, c.nAttackRangeY,
            c.walkSpeed, c.isArmored,         c.isFormActive, c.hasGear04};
}

constexpr int kFast = kFastWalkSpeed;
constexpr int kNormal = kNormalWalkSpeed;

} // namespace

class TazmelStateTest : public TazmelTest
{
protected:
    // A family fighter of the class that the name's factory row gives.
    TazmelFamily* named(const std::string& name, Role role = Role::Com)
    {
        if (name == "Dastenor" || name == "LiventhRogue" || name == "Liventh")
            return member<Liventh>(name, role);
        return member<Tazmel>(name, role);
    }

    // The fighter as loaded, with DEF 4000.
    Look plain(const std::string& name) const
    {
        return {4000, 300, ownType(name), 30, 20, kNormal, false, false, false};
    }
};

TEST_F(TazmelStateTest, EachVariantEntersAndLeavesByItsTable)
{
    using enum tazmel::Variant;
    struct Case
    {
        const char* name;
        tazmel::Variant variant;
        bool base; // lends special attack 3 and 960; else the sage (unchanged attack) or zelvane (560)
        unsigned attackIn;
        double fall; // how long it lies when the state ends alive (entry 16, entry 15); 0 for a fresh idle
    };
    const Case cases[] = {
        {"Tazmel", Base, true, 960, 2},
        {"Dastenor", Base, true, 960, 2},
        {"SageTazmel", Sage, false, 300, 1.5},
        {"Liventh", Sage, false, 300, 1.5},
        {"ZelvaneTazmel", Zelvane, false, 560, 0},
        {"LiventhRogue", Zelvane, false, 560, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TazmelFamily* self = named(c.name);
        self->def = 4000;
        const Look during = c.base ? Look{9000, 960, "s3_hit", 80, 40, kFast, true, true, false}
                                   : Look{9000, c.attackIn, ownType(c.name), 30, 20, kFast, true, true, true};
        Look after = plain(c.name);
        if (c.base)
            after.reachX = 16, after.reachY = 48;

        specialBuff(*self, 5);
        EXPECT_EQ(self->runningState(), c.variant);
        EXPECT_EQ(lookOf(*self), during);
        EXPECT_EQ(self->specialState, 17);
        play(4.95);
        EXPECT_EQ(self->runningState(), c.variant);
        play(0.05);
        EXPECT_EQ(self->runningState(), None);
        EXPECT_EQ(lookOf(*self), after);
        EXPECT_EQ(self->specialState, 0);
        EXPECT_EQ(self->getTempAttackValue1(), 0u);
        EXPECT_NEAR(fallLasts(*self), c.fall, 0.15);
        EXPECT_EQ(self->state, State::Idle);
        // Its own knock-down (entry 4) is back.
        self->knockDown();
        EXPECT_NEAR(fallLasts(*self), 1, 0.15);
    }
}

TEST_F(TazmelStateTest, YelmothAndTazmelNewEnterTheBaseState)
{
    for (const char* name : {"Yelmoth", "TazmelNew"}) {
        SCOPED_TRACE(name);
        TazmelFamily* self = std::string(name) == "Yelmoth" ? static_cast<TazmelFamily*>(member<Yelmoth>(name))
                                                            : static_cast<TazmelFamily*>(member<TazmelNew>(name));
        specialBuff(*self, 5);
        EXPECT_EQ(self->runningState(), tazmel::Variant::Base);
        EXPECT_EQ(self->getNAttackValue(), 960u);
        EXPECT_EQ(self->nAttackType, "s3_hit");
        play(5.1);
        EXPECT_EQ(self->getNAttackValue(), 300u);
        EXPECT_EQ(self->nAttackType, ownType(name));
        EXPECT_EQ(self->nAttackRangeX, 16);
        EXPECT_EQ(self->state, State::KnockDown);
    }
}

// DEF 0 on entry: 5000 during, 0 after.
TEST_F(TazmelStateTest, DefenceComesBackExactly)
{
    TazmelFamily* self = named("Tazmel");
    self->def = 0;
    specialBuff(*self, 5);
    EXPECT_EQ(self->def, 5000);
    play(5.1);
    EXPECT_EQ(self->def, 0);
}

// A second special-state buff while the state runs restarts its timer but takes nothing a second time.
TEST_F(TazmelStateTest, EnteringARunningStateTakesNothingTwice)
{
    TazmelFamily* self = named("Tazmel");
    self->def = 4000;
    specialBuff(*self, 5);
    play(3);
    specialBuff(*self, 5);
    EXPECT_EQ(self->def, 9000);
    EXPECT_EQ(self->getTempAttackValue1(), 300u);
    EXPECT_EQ(self->savedAttackType, "tazmel_hit");
    play(3);
    EXPECT_EQ(self->runningState(), tazmel::Variant::Base); // the second buff's timer
    play(2.1);
    Look after = plain("Tazmel");
    after.reachX = 16, after.reachY = 48;
    EXPECT_EQ(lookOf(*self), after);
}

// An end without a beginning takes nothing away: no DEF lost, no fall, no attack changed.
TEST_F(TazmelStateTest, AnEndWithoutABeginningTakesNothing)
{
    for (const char* name : {"Tazmel", "SageTazmel", "ZelvaneTazmel"}) {
        SCOPED_TRACE(name);
        TazmelFamily* self = named(name);
        self->def = 4000;
        self->specialState = 17;
        self->resumeAction(0);
        EXPECT_EQ(lookOf(*self), plain(name));
        EXPECT_EQ(self->state, State::Idle);
        EXPECT_EQ(self->specialState, 0);
    }
}

// A fighter that dies in its state stays dead when the timer ends it, and gets its values back.
TEST_F(TazmelStateTest, TheTimerEndsTheStateOfADeadFighterWithoutAFall)
{
    for (const char* name : {"Tazmel", "SageTazmel", "ZelvaneTazmel"}) {
        SCOPED_TRACE(name);
        TazmelFamily* self = named(name);
        self->def = 4000;
        specialBuff(*self, 5);
        self->state = State::Dead;
        play(5.1);
        EXPECT_EQ(self->state, State::Dead);
        EXPECT_EQ(self->def, 4000);
        EXPECT_EQ(self->getNAttackValue(), 300u);
        EXPECT_FALSE(self->isArmored);
        EXPECT_EQ(self->runningState(), tazmel::Variant::None);
    }
}

// A real death in the state: "setActionResume" (which every death calls) does not end it; the fighter is reborn
// and the timer still gives everything back.
TEST_F(TazmelStateTest, ADeathInTheStateLeavesItToItsTimer)
{
    TazmelFamily* self = named("Tazmel");
    self->def = 4000;
    self->rebornTime = 2;
    specialBuff(*self, 8);
    self->setHPValue(0, BarRefresh::No);
    self->dead();
    EXPECT_EQ(self->runningState(), tazmel::Variant::Base);
    EXPECT_EQ(self->getNAttackValue(), 960u);
    play(4);
    EXPECT_NE(self->state, State::Dead);
    play(4.1);
    EXPECT_EQ(self->runningState(), tazmel::Variant::None);
    EXPECT_EQ(self->def, 4000);
    EXPECT_EQ(self->getNAttackValue(), 300u);
    EXPECT_EQ(self->state, State::KnockDown);
}

// "MorlaskBaryon" has no state: nothing changes, and the special-state code stays as the buff set it.
TEST_F(TazmelStateTest, MorlaskBaryonHasNoState)
{
    TazmelFamily* self = named("MorlaskBaryon");
    self->def = 4000;
    specialBuff(*self, 5);
    EXPECT_EQ(self->runningState(), tazmel::Variant::None);
    play(5.1);
    EXPECT_EQ(self->specialState, 17);
    EXPECT_EQ(lookOf(*self), plain("MorlaskBaryon"));
}

// Every end clears the DEF-piercing flag, also when gear 4 set it; the gear's attack bonus stays, also when it is
// bought in the state.
TEST_F(TazmelStateTest, EveryEndClearsThePiercingAlsoGearFours)
{
    for (const char* name : {"Tazmel", "SageTazmel", "ZelvaneTazmel"}) {
        SCOPED_TRACE(name);
        TazmelFamily* plainOne = named(name);
        const unsigned ownAttack = plainOne->getNAttackValue();
        plainOne->coinValue = 5000u;
        ASSERT_TRUE(plainOne->setGear(GearType::Gear04));
        const unsigned withGear = plainOne->getNAttackValue();
        ASSERT_GT(withGear, ownAttack);

        TazmelFamily* owner = named(name);
        owner->coinValue = 5000u;
        ASSERT_TRUE(owner->setGear(GearType::Gear04));
        specialBuff(*owner, 5);
        EXPECT_TRUE(owner->hasGear04);
        play(5.1);
        EXPECT_FALSE(owner->hasGear04);
        EXPECT_EQ(owner->getNAttackValue(), withGear);

        TazmelFamily* buyer = named(name);
        buyer->coinValue = 5000u;
        specialBuff(*buyer, 5);
        ASSERT_TRUE(buyer->setGear(GearType::Gear04));
        play(5.1);
        EXPECT_FALSE(buyer->hasGear04);
        EXPECT_EQ(buyer->getNAttackValue(), withGear);
    }
}

// A transformation in the middle of the state: the end is the new form's, the new form keeps the type and reach
// its own load gave, and the value and the DEF that the state took come back.
TEST_F(TazmelStateTest, ATransformationInTheStateEndsWithTheNewFormsLeaving)
{
    struct Case
    {
        const char* from;
        const char* to;
        unsigned lent; // the normal attack's value in the state, carried over by the transformation
        double fall;   // the new form's end: entry 15 for the sage variant, a fresh idle for the zelvane one
    };
    const Case cases[] = {
        {"Tazmel", "SageTazmel", 960, 1.5},
        {"SageTazmel", "ZelvaneTazmel", 300, 0},
        {"Dastenor", "LiventhRogue", 960, 0},
        {"LiventhRogue", "Liventh", 560, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        TazmelFamily* self = named(c.from);
        self->def = 4000;
        specialBuff(*self, 5);
        self->setTransform();
        ASSERT_EQ(self->getName(), c.to);
        EXPECT_EQ(self->getNAttackValue(), c.lent);
        play(5.05);
        EXPECT_EQ(self->runningState(), tazmel::Variant::None);
        EXPECT_EQ(self->getNAttackValue(), 300u);
        EXPECT_EQ(self->getTempAttackValue1(), 0u);
        EXPECT_EQ(self->def, 4000);
        EXPECT_EQ(self->nAttackType, ownType(c.to));
        EXPECT_EQ(self->nAttackRangeX, 30);
        EXPECT_FALSE(self->isFormActive);
        EXPECT_FALSE(self->isArmored);
        EXPECT_FALSE(self->hasGear04);
        EXPECT_NEAR(fallLasts(*self), c.fall, 0.15);
    }
}

// The player's ultimate buttons stay locked for the whole state.
TEST_F(TazmelStateTest, ThePlayersUltimatesAreLockedWhileTheStateLasts)
{
    withHud();
    for (const char* name : {"Tazmel", "SageTazmel", "ZelvaneTazmel", "Dastenor"}) {
        SCOPED_TRACE(name);
        TazmelFamily* self = named(name, Role::Player);
        specialBuff(*self, 5);
        EXPECT_EQ(locks(), "45");
        play(5.1);
        EXPECT_EQ(locks(), "--");
    }
    // A computer fighter's state touches no button.
    specialBuff(*named("Tazmel"), 5);
    EXPECT_EQ(locks(), "--");
}

// A fighter that leaves the battle (game over, a replacement) while its state runs takes its timer with it.
TEST_F(TazmelStateTest, AFighterLeavingInTheStateLeavesNothingBehind)
{
    engine::Weak<TazmelFamily> self = named("ZelvaneTazmel");
    specialBuff(*self, 5);
    clearField();
    play(0.1);
    EXPECT_FALSE(self);
    play(5.1);
}
