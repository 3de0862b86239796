#include "SummonerFixture.h"

#include "roster/special/SpecialAttackers.h"

// The special attack of Wurmelt and Ruvelda and the form of Vemro and Dravenor, entered and left by every end.

TEST_F(SummonerTest, TheSpecialAttackEndsOnlyByTheBuffsTimer)
{
    struct Start
    {
        const char* name;
        int code;
    };
    const Start starts[] = {{"Wurmelt", 17}, {"Wurmelt", 18}, {"Ruvelda", 5}, {"Glaswen", 17}, {"GlaswenWar", 18}};
    for (const Start& s : starts) {
        SCOPED_TRACE(std::string(s.name) + " " + std::to_string(s.code));
        auto* f = alone<Ruvelda>(s.name);
        buff(*f, s.code, 2);
        EXPECT_EQ(entryOf(f->nAttackAction.get()), 17);
        f->setActionResume();
        EXPECT_EQ(entryOf(f->nAttackAction.get()), 17) << "the frame event does not end it";
        run(2.1f);
        EXPECT_EQ(entryOf(f->nAttackAction.get()), 7);
        EXPECT_EQ(f->specialState, 0);
    }
    // Nor does a death: the timer still ends it.
    auto* w = alone<Wurmelt>("Wurmelt");
    buff(*w, 17, 2);
    w->dead();
    EXPECT_EQ(entryOf(w->nAttackAction.get()), 17);
    run(2.1f);
    EXPECT_EQ(entryOf(w->nAttackAction.get()), 7);
}

namespace {

struct FormCase
{
    const char* name;
    unsigned attack;
    int reachX;
    int walkSpeed;
};

constexpr FormCase kForms[] = {
    {"Vemro", 1960, 16, kFastWalkSpeed},
    {"Dravenor", 660, 32, kSlowWalkSpeed},
};

} // namespace

class SwapFormTest : public SummonerTest
{
protected:
    // A fighter of the form's class with a normal attack of 700 reaching 10 x 10.
    SwapFormFighter* fighter(const std::string& name)
    {
        SwapFormFighter* f = name == "Dravenor" || name == "GlostrumET"
                                 ? static_cast<SwapFormFighter*>(alone<Dravenor>(name))
                                 : static_cast<SwapFormFighter*>(alone<Vemro>(name));
        f->setNAttackValue(700);
        f->nAttackRangeX = 10;
        f->nAttackRangeY = 10;
        return f;
    }

    static void expectForm(const SwapFormFighter& f, const FormCase& form)
    {
        EXPECT_EQ(f.getNAttackValue(), form.attack);
        EXPECT_EQ(f.nAttackRangeX, form.reachX);
        EXPECT_EQ(f.nAttackRangeY, 48);
        EXPECT_TRUE(f.isFormActive);
        EXPECT_EQ(f.walkSpeed, form.walkSpeed);
        EXPECT_EQ(f.originalWalkSpeed, form.walkSpeed);
        EXPECT_EQ(entryOf(f.idleAction.get()), 17);
        EXPECT_EQ(entryOf(f.walkAction.get()), 18);
        EXPECT_EQ(entryOf(f.nAttackAction.get()), 19);
    }

    static void expectPlain(const SwapFormFighter& f)
    {
        EXPECT_EQ(f.getNAttackValue(), 700u);
        EXPECT_EQ(f.nAttackRangeX, 16);
        EXPECT_EQ(f.nAttackRangeY, 48);
        EXPECT_FALSE(f.isFormActive);
        EXPECT_EQ(f.walkSpeed, kNormalWalkSpeed);
        EXPECT_EQ(f.originalWalkSpeed, kNormalWalkSpeed);
        EXPECT_EQ(entryOf(f.idleAction.get()), 0);
        EXPECT_EQ(entryOf(f.walkAction.get()), 1);
        EXPECT_EQ(entryOf(f.nAttackAction.get()), 7);
        EXPECT_EQ(f.specialState, 0);
        EXPECT_FALSE(f.hasTempAttackValue1());
    }
};

TEST_F(SwapFormTest, TheFormLastsUntilTheFrameEventAndGivesBackTheValueFromBeforeIt)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.name);
        SwapFormFighter* f = fighter(form.name);
        buff(*f, 18, 2);
        expectForm(*f, form);
        // Entered again while it runs: the value from before it stays saved.
        buff(*f, 18, 2);
        run(2.1f);
        expectForm(*f, form);
        f->state = State::NAttack;
        f->setActionResume();
        expectPlain(*f);
        EXPECT_EQ(f->state, State::NAttack);
        // Without a code the frame event changes nothing.
        f->setNAttackValue(555);
        f->setActionResume();
        EXPECT_EQ(f->getNAttackValue(), 555u);
    }
}

TEST_F(SwapFormTest, DeathEndsTheForm)
{
    SwapFormFighter* f = fighter("Vemro");
    buff(*f, 17, 2);
    f->dead();
    expectPlain(*f);
}

// The form's other names get the buff's timer; it ends the form as the frame event would, with a fresh idle.
TEST_F(SwapFormTest, TheTimerOfGrelmundAndGlostrumETEndsTheForm)
{
    for (const char* name : {"Grelmund", "GlostrumET"}) {
        SCOPED_TRACE(name);
        SwapFormFighter* f = fighter(name);
        buff(*f, 18, 2);
        f->state = State::NAttack;
        run(2.1f);
        expectPlain(*f);
        EXPECT_EQ(f->state, State::Idle);
        f->setActionResume();
        expectPlain(*f);
    }
}
