#include "FormsFixture.h"

#include "roster/mark/Delgrath.h"

// The mark fighter: its routine around its marks, and its two special modes.

namespace {

using enum ABType;

} // namespace

class DelgrathTest : public FormsTest
{
protected:
    // A mark of the fighter's summon list, dx from where it stands.
    void markAt(CharacterBase& self, float dx, const char* name = "QuelvastMark")
    {
        Dummy* mark = unit<Dummy>(name, Role::Mon, self.group, self.getPosition() + engine::Vec2{dx, 0});
        self.monsterArray.emplace_back(mark);
    }

    auto markedAt(float dx, const char* name = "QuelvastMark")
    {
        return [this, dx, name](Delgrath& d) { markAt(d, dx, name); };
    }
};

TEST_F(DelgrathTest, FightsAroundItsMarks)
{
    const Case unmarked[] = {
        {"with no mark, skill 1 first at any distance", {.dx = 250, .s1 = true, .u1 = true}, attacks(Skill1)},
    };
    for (const Case& c : unmarked) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decide<Delgrath>(c.s, std::string("Delgrath")), c.expected);
    }
    const Case marked[] = {
        {"a mark planted: skill 1 waits", {.dx = 250, .s1 = true}, kApproach},
        {"ultimate 2 in (64, 16)", {.dx = 60, .dy = 10, .u2 = true}, attacks(Skill5)},
        {"skill 2 levels up first", {.dx = 250, .dy = 20, .s2 = true}, kApproach},
        {"skill 2 from any distance once level", {.dx = 250, .dy = 10, .s2 = true}, attacks(Skill2)},
        {"skill 3 ignores DEF", {.dx = 250, .s3 = true, .targetDEF = 9000}, attacks(Skill3)},
        {"outmatched: retreats", {.dx = 40, .enemyHP = 20000}, kStepBack},
        {"a weak normal attack closes in to 32", {.dx = 40}, kApproach},
        {"inside 32 it hits", {.dx = 20}, attacks(NAttack)},
    };
    for (const Case& c : marked) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tickWith<Delgrath>(c.s, markedAt(100), "Delgrath"), c.expected);
    }
    // The retreat waits while a mode's code runs.
    EXPECT_EQ(tickWith<Delgrath>({.dx = 40, .enemyHP = 20000},
                                 [this](Delgrath& d) {
                                     markAt(d, 100);
                                     d.specialState = 18;
                                 }),
              kApproach);
    // A normal attack above 259 hits from up to 352 x 128; one of 259 closes in.
    for (unsigned value : {260u, 259u}) {
        SCOPED_TRACE(value);
        const Decision d = tickWith<Delgrath>({.dx = 280, .dy = 100}, [this, value](Delgrath& self) {
            markAt(self, 100);
            self.setNAttackValue(value);
        });
        EXPECT_EQ(d, value > 259 ? attacks(NAttack) : kApproach);
    }
}

// At 29 % HP with skill 1 ready it flees to a mark behind it, without turning, even with an enemy in reach; a mark
// ahead does not draw it; at 30 % it stays.
TEST_F(DelgrathTest, FleesToAMarkBehindAtLowHP)
{
    struct Flight
    {
        const char* what;
        float hpShare;
        float markDx;
        const char* mark;
        bool flees;
    };
    const Flight flights[] = {
        {"29 %, mark behind", 0.29f, -100, "QuelvastMark", true},
        {"29 %, the other mark behind", 0.29f, -100, "QuelvastMark2", true},
        {"29 %, mark ahead", 0.29f, 100, "QuelvastMark", false},
        {"30 %, mark behind", 0.3f, -100, "QuelvastMark", false},
    };
    for (const Flight& f : flights) {
        SCOPED_TRACE(f.what);
        const Decision d =
            tickWith<Delgrath>({.dx = 60, .s1 = true, .enemyHP = 2000, .hpShare = f.hpShare}, [&](Delgrath& self) {
                markAt(self, f.markDx, f.mark);
                self.charFlip = true; // facing away from the enemy on its right
            });
        EXPECT_EQ(d, f.flees ? attacks(Skill1) : kApproach);
        if (f.flees) {
            EXPECT_TRUE(last->charFlip) << "it does not turn";
        }
    }
    // The right side's home is to the right.
    clearField();
    Delgrath* right = hero<Delgrath>("Delgrath", Group::Dunvorth, kHome, kHP);
    right->setHP(kHP / 4);
    markAt(*right, 100);
    right->perform();
    EXPECT_EQ(right->lastDecision, attacks(Skill1));
}

// With nothing in reach: a mark ahead draws it on with skill 1 (without turning), else it marches on; while it
// heals below full HP it stands. Creeps get skill 3.
TEST_F(DelgrathTest, Lane)
{
    EXPECT_EQ(tickWith<Delgrath>({.s1 = true, .noFoe = true},
                                 [this](Delgrath& d) {
                                     markAt(d, 100);
                                     d.charFlip = true;
                                 }),
              attacks(Skill1));
    EXPECT_TRUE(last->charFlip);
    EXPECT_EQ(tickWith<Delgrath>({.s1 = true, .noFoe = true}, markedAt(-100)), kNoTarget);
    EXPECT_EQ(last->state, State::Walk);
    EXPECT_EQ(tickWith<Delgrath>({.s1 = true, .hpShare = 0.5f, .noFoe = true},
                                 [this](Delgrath& d) {
                                     markAt(d, 100);
                                     d.isHealing = true;
                                     d.state = State::Walk;
                                 }),
              kNoTarget);
    EXPECT_EQ(last->state, State::Idle);
    EXPECT_EQ(decide<Delgrath>({.s3 = true, .noFoe = true}, [this] { creep(20); }), attacks(Skill3));
    EXPECT_EQ(decide<Delgrath>({.s3 = true, .noFoe = true}, [this] { tower(20); }), attacks(NAttack));
}

// Code 17: skill 1 gets its second stage, and the player's button its second-stage face and one more press.
TEST_F(DelgrathTest, SecondStageOfSkill1)
{
    addFrame("Delgrath_skill1_1.png");
    Delgrath* delgrath = former<Delgrath>("Delgrath");
    ActionButton* skill1 = button(&HudLayer::skill1Button);
    for (int expected : {1, 2, 2}) {
        specialBuff(*delgrath, Delgrath::kSecondStageCode);
        EXPECT_EQ(skill1->pressCount, expected);
    }
    EXPECT_EQ(skill1->getSpriteFrame(), engine::SpriteFrameCache::shared().findSpriteFrame("Delgrath_skill1_1.png"));
    EXPECT_EQ(built(delgrath->skill1Action.get()), (Built{17, 10}));
    EXPECT_EQ(delgrath->getNAttackValue(), 1000u);

    // No timer for "Delgrath": the frame event ends it.
    run(5.2f);
    EXPECT_EQ(delgrath->specialState, Delgrath::kSecondStageCode);
    delgrath->setActionResume();
    EXPECT_EQ(built(delgrath->skill1Action.get()), (Built{8, 10}));
    EXPECT_EQ(delgrath->specialState, 0);
}

// Code 18: +200 once however often it starts, at 16 x 48, until its timer gives the 200 back and clears the marks'
// teleport points. The timer that two of its names also run after a code-17 mode takes nothing off.
TEST_F(DelgrathTest, StrongNormalAttack)
{
    Delgrath* delgrath = former<Delgrath>("Delgrath");
    specialBuff(*delgrath, Delgrath::kStrongAttackCode);
    specialBuff(*delgrath, Delgrath::kStrongAttackCode);
    EXPECT_EQ(delgrath->getNAttackValue(), 1200u);
    EXPECT_EQ(delgrath->nAttackRangeX, 16);
    EXPECT_EQ(delgrath->nAttackRangeY, 48);
    EXPECT_EQ(built(delgrath->nAttackAction.get()), (Built{19, 10}));
    // The frame event of skill 1's second stage leaves the strong attack running.
    delgrath->setActionResume();
    EXPECT_EQ(delgrath->getNAttackValue(), 1200u);

    delgrath->markPoint = {500, 80};
    delgrath->returnPoint = {400, 80};
    run(5.2f);
    EXPECT_EQ(delgrath->getNAttackValue(), 1000u);
    EXPECT_EQ(built(delgrath->nAttackAction.get()), (Built{7, 10}));
    EXPECT_EQ(delgrath->markPoint, engine::Vec2());
    EXPECT_EQ(delgrath->returnPoint, engine::Vec2());
    EXPECT_EQ(delgrath->specialState, 0);

    for (const char* name : {"Mildrev2", "JoninDelgrath"}) {
        SCOPED_TRACE(name);
        clearField();
        Delgrath* other = former<Delgrath>(name);
        specialBuff(*other, Delgrath::kSecondStageCode);
        run(5.2f);
        EXPECT_EQ(other->specialState, 0);
        EXPECT_EQ(other->getNAttackValue(), 1000u);
        // The usual reach and the own attack action come back all the same.
        EXPECT_EQ(other->nAttackRangeX, 16);
        EXPECT_EQ(other->nAttackRangeY, 48);
        EXPECT_EQ(built(other->nAttackAction.get()), (Built{7, 10}));
        // Both modes, one after the other: the value is the unit's own once both are over.
        specialBuff(*other, Delgrath::kSecondStageCode);
        specialBuff(*other, Delgrath::kStrongAttackCode);
        run(5.2f);
        EXPECT_EQ(other->getNAttackValue(), 1000u);
    }
}
