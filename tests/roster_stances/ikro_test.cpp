#include "StanceFixture.h"

#include "roster/ikro/Ikro.h"

// Ikro: the two forms' routines by gate, the five gates opened and closed with their lasting raises, the HP
// drain, and the player's button locks.

namespace stances_test {
namespace {

using Routine = void (Ikro::*)();
constexpr Routine kFirst = &Ikro::perform;
constexpr Routine kSecond = &Ikro::perform_RockIkro;

struct GateCase
{
    const char* what;
    Routine routine;
    std::uint8_t gate;
    Situation s;
    Decision expected;
};

} // namespace

TEST_F(StanceTest, IkroRowsByFormAndGate)
{
    const GateCase cases[] = {
        {"skill 1 from where it stands", kFirst, 0, {.dx = 100, .s1 = true}, attacks(Skill1)},
        {"a fighter 128 away: the lane", kFirst, 0, {.dx = 130, .s1 = true}, kNoTarget},
        {"no skill 1 with the fifth gate", kFirst, 5, {.dx = 20, .s1 = true}, attacks(NAttack)},
        {"outmatched: steps back", kFirst, 0, {.dx = 100, .enemyHP = 20000}, kStepBack},
        {"closes in to 48", kFirst, 1, {.dx = 60, .u1 = true}, kApproach},
        {"ultimate 1 needs the first gate", kFirst, 0, {.dx = 40, .u1 = true}, attacks(NAttack)},
        {"ultimate 1 with it", kFirst, 1, {.dx = 40, .u1 = true}, attacks(Skill4)},
        {"ultimate 1 not on a knocked-down target",
         kFirst,
         1,
         {.dx = 40, .u1 = true, .targetState = State::KnockDown},
         attacks(NAttack)},
        {"ultimate 1 not on super armour", kFirst, 1, {.dx = 40, .u1 = true, .targetArmored = true}, attacks(NAttack)},
        {"skill 2 whatever the DEF", kFirst, 0, {.dx = 40, .s2 = true, .targetDEF = 9000}, attacks(Skill2)},
        {"never skill 3 or ultimate 2", kFirst, 5, {.dx = 40, .s3 = true, .u2 = true}, attacks(NAttack)},
        {"second form: skill 1 at any distance", kSecond, 3, {.dx = 250, .s1 = true}, attacks(Skill1)},
        {"ultimate 2 from the third gate", kSecond, 3, {.dx = 250, .u2 = true}, attacks(Skill5)},
        {"not below it", kSecond, 2, {.dx = 250, .u2 = true}, kNoTarget},
        {"the fifth gate chases at any distance", kSecond, 5, {.dx = 250, .s1 = true}, kApproach},
        {"the fourth does not", kSecond, 4, {.dx = 250}, kNoTarget},
        {"skill 3 from the third gate", kSecond, 3, {.dx = 40, .s3 = true}, attacks(Skill3)},
        {"no skill 3 below it", kSecond, 2, {.dx = 40, .s3 = true}, attacks(NAttack)},
        {"second form: closes in to 46", kSecond, 3, {.dx = 47}, kApproach},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        Ikro* ikro = place<Ikro>(c.s, "Ikro");
        ikro->gateLevel = c.gate;
        (ikro->*c.routine)();
        EXPECT_EQ(ikro->lastDecision, c.expected);
    }
}

TEST_F(StanceTest, IkroLaneRows)
{
    struct LaneCase
    {
        const char* what;
        Routine routine;
        std::uint8_t gate;
        Situation s;
        bool defending;
        Decision expected;
    };
    const LaneCase cases[] = {
        {"skill 2 on a creep, defending or not", kFirst, 0, {.s2 = true}, false, attacks(Skill2)},
        {"first form: no skill 3", kFirst, 5, {.s3 = true}, true, attacks(NAttack)},
        {"second form: skill 3 while defending", kSecond, 3, {.s3 = true}, true, attacks(Skill3)},
        {"not without defending", kSecond, 3, {.s3 = true}, false, attacks(NAttack)},
        {"not below the third gate", kSecond, 2, {.s3 = true}, true, attacks(NAttack)},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        clearField();
        Situation s = c.s;
        s.noFoe = true;
        Ikro* ikro = place<Ikro>(s, "Ikro");
        ikro->gateLevel = c.gate;
        ikro->isDefending = c.defending;
        creep(20);
        (ikro->*c.routine)();
        EXPECT_EQ(ikro->lastDecision, c.expected);
    }
}

TEST_F(StanceTest, IkroFormsBindTheirRoutinesUntilTheAIStartsAgain)
{
    // Skill 1 at 250 points: only the second form's routine uses it there.
    Ikro* ikro = place<Ikro>({.dx = 250, .s1 = true}, "Ikro");
    ikro->setID("RockIkro", Role::Com, Group::Edrevan);
    ikro->aiCallback();
    EXPECT_EQ(ikro->lastDecision, attacks(Skill1));
    ikro->state = State::Idle;
    ikro->isSkill1Ready = true;
    ikro->doAI();
    ikro->aiCallback();
    EXPECT_EQ(ikro->lastDecision, kNoTarget);
}

TEST_F(StanceTest, IkroGatesRaiseAndGiveBackAcrossTheForms)
{
    // The units' data: "Ikro" has skills 2 and 3 of 600 and 700, "RockIkro" 800 and 900; normal attack 100.
    Ikro* ikro = hero<Ikro>("Ikro", Group::Edrevan, kHome);
    ikro->setID("Ikro", Role::Com, Group::Edrevan);
    ASSERT_EQ(ikro->getSAttackValue2(), 600u);

    struct Step
    {
        std::uint8_t gate;
        unsigned attack, skill2, skill3;
        const char* name;
        int walk;
    };
    // The third gate's change of form loads RockIkro's skills: the second gate's raise of skill 2 is replaced, the
    // first gate's raise of the normal attack stays.
    const Step opening[] = {
        {1, 130, 600, 700, "Ikro", kNormalWalkSpeed},     {2, 130, 700, 700, "Ikro", kNormalWalkSpeed},
        {3, 130, 800, 900, "RockIkro", kNormalWalkSpeed}, {4, 130, 900, 1000, "RockIkro", kNormalWalkSpeed},
        {5, 190, 1000, 1100, "RockIkro", kFastWalkSpeed}, {5, 190, 1000, 1100, "RockIkro", kFastWalkSpeed},
    };
    const auto expect = [&](const Step& step) {
        SCOPED_TRACE(testing::Message() << "gate " << int(step.gate));
        EXPECT_EQ(ikro->gateLevel, step.gate);
        EXPECT_EQ(ikro->getNAttackValue(), step.attack);
        EXPECT_EQ(ikro->getSAttackValue2(), step.skill2);
        EXPECT_EQ(ikro->getSAttackValue3(), step.skill3);
        EXPECT_EQ(ikro->name, step.name);
        EXPECT_EQ(ikro->walkSpeed, step.walk);
        EXPECT_EQ(ikro->originalWalkSpeed, step.walk);
        EXPECT_TRUE(ikro->gateSprite);
    };
    for (const Step& step : opening) {
        specialBuff(*ikro, 17);
        expect(step);
    }

    // Each death closes one gate; the closing of the third changes the form back with the second gate's raise, so
    // that closing the second gives Ikro's own skill 2 back, not 100 below it.
    const Step closing[] = {
        {4, 130, 900, 1000, "RockIkro", kNormalWalkSpeed},
        {3, 130, 800, 900, "RockIkro", kNormalWalkSpeed},
        {2, 130, 700, 700, "Ikro", kNormalWalkSpeed},
        {1, 130, 600, 700, "Ikro", kNormalWalkSpeed},
    };
    const std::size_t observing = engine::NotificationCenter::shared().observerCount(kAcceptAttackNotice);
    for (const Step& step : closing) {
        ikro->dead();
        ikro->dead(); // the same death again closes nothing more
        expect(step);
        EXPECT_EQ(engine::NotificationCenter::shared().observerCount(kAcceptAttackNotice), observing - 1)
            << "the dead observe no hits, also after a change of form";
        ikro->state = State::Idle; // as a rebirth leaves it
        engine::NotificationCenter::shared().addObserver<CharacterBase>(ikro, &CharacterBase::acceptAttack,
                                                                        kAcceptAttackNotice);
    }
    ikro->dead();
    EXPECT_EQ(ikro->gateLevel, 0);
    EXPECT_EQ(ikro->getNAttackValue(), 100u);
    EXPECT_FALSE(ikro->gateSprite);
    ikro->state = State::Idle;
    ikro->dead();
    EXPECT_EQ(ikro->gateLevel, 0) << "a death at gate 0 changes nothing";
    EXPECT_EQ(ikro->getNAttackValue(), 100u);

    // Made as the second form, the third gate takes it to the first: the change goes by name.
    clearField();
    Ikro* rock = hero<Ikro>("RockIkro", Group::Edrevan, kHome);
    rock->setID("RockIkro", Role::Com, Group::Edrevan);
    for (int i = 0; i < 3; ++i)
        specialBuff(*rock, 17);
    EXPECT_EQ(rock->name, "Ikro");
}

TEST_F(StanceTest, IkroDrainsHPFromTheThirdGateNeverBelow100)
{
    struct Drain
    {
        std::uint8_t gate;
        unsigned hp;
        unsigned after;
    };
    const Drain rows[] = {
        {5, 1000, 800}, {5, 150, 100}, {4, 1000, 850}, {4, 120, 100}, {4, 80, 100},
        {3, 250, 150},  {3, 100, 100}, {2, 500, 500},  {0, 50, 50},
    };
    for (const Drain& row : rows) {
        SCOPED_TRACE(testing::Message() << "gate " << int(row.gate) << ", HP " << row.hp);
        clearField();
        Ikro* ikro = hero<Ikro>("Ikro", Group::Edrevan, kHome);
        ikro->state = State::Walk;
        ikro->gateLevel = row.gate;
        ikro->setHP(row.hp);
        ikro->setRestore2(1);
        EXPECT_EQ(ikro->getHP(), row.after);
    }
    // The dead wait at 0 HP.
    clearField();
    Ikro* dead = hero<Ikro>("Ikro", Group::Edrevan, kHome);
    dead->gateLevel = 4;
    dead->state = State::Dead;
    dead->setHP(0);
    dead->setRestore2(1);
    EXPECT_EQ(dead->getHP(), 0u);
}

TEST_F(StanceTest, IkroPlayerButtonsFollowTheGates)
{
    Ikro* ikro = hero<Ikro>("Ikro", Group::Edrevan, kHome);
    ikro->role = Role::Player;
    giveHud(ikro);

    // Before the HUD is built the lock waits for it.
    ikro->setID("Ikro", Role::Player, Group::Edrevan);
    EXPECT_FALSE(locked(&HudLayer::skill3Button));
    battle->invokeAllCallbacks();
    EXPECT_TRUE(locked(&HudLayer::skill3Button));

    // Level 2 without a gate: ultimate 1 locked until the first gate.
    ikro->exp = 500;
    ikro->changeHPbar();
    EXPECT_EQ(ikro->lv, 2u);
    EXPECT_TRUE(locked(&HudLayer::skill4Button));
    specialBuff(*ikro, 17);
    EXPECT_FALSE(locked(&HudLayer::skill4Button));

    // Level 4 below the third gate: ultimate 2 locked until it opens, with skill 3.
    ikro->exp = 1500;
    ikro->lv = 4;
    specialBuff(*ikro, 17);
    ikro->changeHPbar();
    EXPECT_TRUE(locked(&HudLayer::skill5Button));
    EXPECT_FALSE(ikro->isEnableSkill05());
    specialBuff(*ikro, 17);
    EXPECT_EQ(ikro->name, "RockIkro");
    EXPECT_FALSE(locked(&HudLayer::skill5Button));
    EXPECT_FALSE(locked(&HudLayer::skill3Button));
    EXPECT_TRUE(ikro->isEnableSkill05());

    // Closing the third gate locks skill 3 again.
    ikro->dead();
    EXPECT_EQ(ikro->name, "Ikro");
    EXPECT_TRUE(locked(&HudLayer::skill3Button));
    EXPECT_FALSE(ikro->isEnableSkill05());
}

} // namespace stances_test
