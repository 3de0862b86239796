#include "ControlFixture.h"

#include "roster/control/MindControl.h"

// Mind control: the capture by the real hit test, every way it ends, and the controllers' shared routine.

namespace {

using enum ABType;

using namespace decisions;

struct End
{
    const char* what;
    // Ends the control of the captured fighter by its controller.
    std::function<void(CharacterBase& controller, CharacterBase& captured)> run;
    bool capturedDies;
};

const End kEnds[] = {
    {"15 s pass", [](CharacterBase&, CharacterBase&) { playSeconds(15.1f); }, false},
    {"the controller's frame event", [](CharacterBase& c, CharacterBase&) { c.setActionResume(); }, false},
    {"the controller dies", [](CharacterBase& c, CharacterBase&) { c.dead(); }, false},
    {"the captured fighter dies", [](CharacterBase&, CharacterBase& f) { f.dead(); }, true},
    {"the battle ends",
     [](CharacterBase&, CharacterBase&) {
         getGameLayer()->onGameOver(false);
         // Back from the result screen, so that the next battle's clock runs.
         engine::Director::shared().popScene();
         playSeconds(0.1f);
     },
     false},
};

} // namespace

// The player's controller takes an enemy: the player steers it on the player's side until the control ends.
TEST_F(ControlTest, ThePlayersCaptureEndsCleanlyInEveryWay)
{
    for (const bool stelvorn : {false, true})
        for (const End& end : kEnds) {
            SCOPED_TRACE(std::string(stelvorn ? "Stelvorn: " : "Urvo: ") + end.what);
            clearField();
            battle->gameOver = false;
            MindController* own = stelvorn ? static_cast<MindController*>(playerFighter<Stelvorn>("Stelvorn"))
                                           : playerFighter<Urvo>("Urvo");
            Dummy* enemy = hero<Dummy>("Enemy", Group::Dunvorth, kHome + engine::Vec2{60, 0});
            giveBar(*enemy);
            enemy->doAI();
            capture(*own, *enemy);

            ASSERT_TRUE(enemy->isControlled);
            EXPECT_TRUE(showsBar(*enemy, kFriendBar));
            EXPECT_EQ(enemy->getController(), own);
            EXPECT_EQ(enemy->getGroup(), Group::Edrevan);
            EXPECT_EQ(battle->getPlayer(), enemy);
            EXPECT_EQ(battle->controlledFighter.get(), enemy);
            EXPECT_FALSE(enemy->isScheduled(&CharacterBase::setAI));
            EXPECT_TRUE(own->isArmored);

            end.run(*own, *enemy);
            EXPECT_FALSE(enemy->isControlled);
            EXPECT_EQ(enemy->getController(), nullptr);
            EXPECT_EQ(enemy->getGroup(), Group::Dunvorth);
            EXPECT_EQ(battle->getPlayer(), own);
            EXPECT_EQ(battle->controlledFighter.get(), nullptr);
            EXPECT_FALSE(hud->isInputLocked);
            EXPECT_FALSE(own->isArmored);
            EXPECT_FALSE(own->isScheduled(&CharacterBase::resumeAction));
            if (!end.capturedDies) {
                EXPECT_TRUE(enemy->isAIDriven && enemy->isScheduled(&CharacterBase::setAI)) << "its own AI again";
                // The steering comes back before the side changes, so the bar is coloured from the player's view.
                EXPECT_TRUE(showsBar(*enemy, kFoeBar)) << "an enemy's bar again";
            }
        }
}

// An enemy controller takes the player's own fighter: it fights for the enemy under its own AI while the input
// is locked, and is the player's again when the control ends.
TEST_F(ControlTest, TheCaptureOfThePlayersFighterEndsCleanlyInEveryWay)
{
    for (const End& end : kEnds) {
        SCOPED_TRACE(end.what);
        clearField();
        battle->gameOver = false;
        Dummy* own = playerFighter<Dummy>("Own");
        Urvo* enemy = hero<Urvo>("Urvo", Group::Dunvorth, kHome + engine::Vec2{60, 0});
        capture(*enemy, *own);

        ASSERT_TRUE(own->isControlled);
        EXPECT_EQ(own->getGroup(), Group::Dunvorth);
        EXPECT_TRUE(own->isAIDriven && own->isScheduled(&CharacterBase::setAI));
        EXPECT_TRUE(hud->isInputLocked);
        EXPECT_EQ(battle->getPlayer(), own);

        end.run(*enemy, *own);
        EXPECT_FALSE(own->isControlled);
        EXPECT_EQ(own->getGroup(), Group::Edrevan);
        EXPECT_FALSE(own->isAIDriven);
        EXPECT_FALSE(own->isScheduled(&CharacterBase::setAI));
        EXPECT_FALSE(hud->isInputLocked);
        EXPECT_EQ(battle->getPlayer(), own);
        EXPECT_FALSE(enemy->isArmored);
    }
}

TEST_F(ControlTest, AnyControllersReleaseFreesEveryCaptureAndGivesThePlayerItsOwnFighter)
{
    Urvo* own = playerFighter<Urvo>("Urvo");
    Dummy* enemy = hero<Dummy>("Enemy", Group::Dunvorth, kHome + engine::Vec2{60, 0});
    Stelvorn* other = hero<Stelvorn>("BlackPlomvar", Group::Dunvorth, kHome + engine::Vec2{900, 0});
    capture(*own, *enemy);
    other->setActionResume();
    EXPECT_FALSE(enemy->isControlled);
    EXPECT_EQ(enemy->getGroup(), Group::Dunvorth);
    EXPECT_TRUE(enemy->isScheduled(&CharacterBase::setAI));
    EXPECT_EQ(battle->getPlayer(), own);

    // Its own timed end still comes, with nothing left to free, and ends its capture pose.
    ASSERT_EQ(own->state, State::OAttack2);
    play(15.1f);
    EXPECT_EQ(own->state, State::Idle);
    EXPECT_FALSE(own->isArmored);
}

TEST_F(ControlTest, EveryFighterThePlayerTookRunsItsOwnAIAgain)
{
    // Two shots took two enemies: the player steers the last, and the first stands without its AI meanwhile.
    Urvo* own = playerFighter<Urvo>("Urvo");
    Dummy* first = hero<Dummy>("First", Group::Dunvorth, kHome + engine::Vec2{60, 0});
    Dummy* second = hero<Dummy>("Second", Group::Dunvorth, kHome + engine::Vec2{90, 0});
    first->doAI();
    second->doAI();
    capture(*own, *first);
    capture(*own, *second);
    ASSERT_EQ(battle->getPlayer(), second);
    ASSERT_FALSE(first->isScheduled(&CharacterBase::setAI));

    play(15.1f);
    for (Dummy* freed : {first, second}) {
        SCOPED_TRACE(freed->name);
        EXPECT_FALSE(freed->isControlled);
        EXPECT_EQ(freed->getGroup(), Group::Dunvorth);
        EXPECT_TRUE(freed->isAIDriven && freed->isScheduled(&CharacterBase::setAI));
    }
    EXPECT_EQ(battle->getPlayer(), own);
}

TEST_F(ControlTest, AReleaserThatIsItselfCapturedIsFreedToo)
{
    // The player's Urvo steers an enemy it took, and an enemy Stelvorn has taken the Urvo in turn; the Urvo
    // comes after its own capture in the battle's list.
    Dummy* taken = hero<Dummy>("Taken", Group::Dunvorth, kHome + engine::Vec2{60, 0});
    Urvo* own = playerFighter<Urvo>("Urvo");
    Stelvorn* enemy = hero<Stelvorn>("Stelvorn", Group::Dunvorth, kHome + engine::Vec2{200, 0});
    capture(*own, *taken);
    capture(*enemy, *own, false);
    ASSERT_TRUE(own->isControlled);
    ASSERT_EQ(own->getGroup(), Group::Dunvorth);
    ASSERT_TRUE(hud->isInputLocked);

    play(15.1f); // the Urvo's own timed end
    for (CharacterBase* freed : {static_cast<CharacterBase*>(taken), static_cast<CharacterBase*>(own)}) {
        SCOPED_TRACE(freed->name);
        EXPECT_FALSE(freed->isControlled);
        EXPECT_EQ(freed->getController(), nullptr);
    }
    EXPECT_EQ(taken->getGroup(), Group::Dunvorth);
    EXPECT_EQ(own->getGroup(), Group::Edrevan);
    EXPECT_FALSE(own->isAIDriven);
    EXPECT_FALSE(own->isScheduled(&CharacterBase::setAI));
    EXPECT_FALSE(hud->isInputLocked);
    EXPECT_EQ(battle->getPlayer(), own);
}

TEST_F(ControlTest, UrvosDeathHandsThePlayerBackItsOwnFighter)
{
    // However the steering came to another fighter, the player's Urvo takes it back when it dies.
    Urvo* own = playerFighter<Urvo>("Urvo");
    Dummy* enemy = hero<Dummy>("Enemy", Group::Dunvorth, kHome + engine::Vec2{60, 0});
    battle->currentPlayer = enemy;
    own->dead();
    EXPECT_EQ(battle->getPlayer(), own);
    EXPECT_TRUE(enemy->isScheduled(&CharacterBase::setAI));
}

TEST_F(ControlTest, OnlyALivingControllersShotTakesAMind)
{
    Urvo* own = playerFighter<Urvo>("Urvo");
    Dummy* enemy = hero<Dummy>("Enemy", Group::Dunvorth, kHome + engine::Vec2{60, 0});
    own->state = State::Dead;
    capture(*own, *enemy, false);
    EXPECT_FALSE(enemy->isControlled);
    EXPECT_EQ(enemy->getGroup(), Group::Dunvorth);
    EXPECT_EQ(battle->getPlayer(), own);
}

TEST_F(ControlTest, ACaptureOutsideTheSecondUltimateHasNoTimedEnd)
{
    // Without the no-reaction flag the timed end does nothing at all, not even clearing the code.
    Urvo* controller = hero<Urvo>("Urvo", Group::Edrevan, kHome);
    Dummy* enemy = hero<Dummy>("Enemy", Group::Dunvorth, kHome + engine::Vec2{60, 0});
    controller->state = State::SAttack;
    capture(*controller, *enemy, false);
    ASSERT_TRUE(enemy->isControlled);
    EXPECT_FALSE(controller->isArmored);
    controller->specialState = 17;
    controller->resumeAction(0);
    EXPECT_TRUE(enemy->isControlled);
    EXPECT_EQ(controller->specialState, 17);
    // The frame event ends it, and leaves the code.
    controller->setActionResume();
    EXPECT_FALSE(enemy->isControlled);
    EXPECT_EQ(enemy->getGroup(), Group::Dunvorth);
    EXPECT_EQ(controller->specialState, 17);
}

TEST_F(ControlTest, ControllersRoutineRowsInTheirOrder)
{
    struct Case
    {
        const char* what;
        Situation s;
        Decision expected;
    };
    const Case cases[] = {
        {"ultimate 2 inside 96 x 16", {.dx = 96, .dy = 16, .u2 = true}, attacks(Skill5)},
        {"ultimate 2 from farther walks in", {.dx = 100, .u2 = true}, kApproach},
        {"ultimate 2 at any DEF", {.dx = 50, .u2 = true, .targetDEF = 9000}, attacks(Skill5)},
        {"skill 2 before skill 3", {.dx = 90, .s2 = true, .s3 = true}, attacks(Skill2)},
        {"skill 3", {.dx = 90, .s3 = true}, attacks(Skill3)},
        {"more than 16 up walks in", {.dx = 90, .dy = 20, .s2 = true}, kApproach},
        {"a hard target: no skill 2", {.dx = 30, .s2 = true, .targetDEF = 5000}, attacks(NAttack)},
        {"outmatched near: steps back", {.dx = 20, .enemyHP = 13001}, {Move::StepBack}},
        {"close: walks to 32", {.dx = 60, .u1 = true}, kApproach},
        {"close: ultimate 1", {.dx = 30, .s1 = true, .u1 = true}, attacks(Skill4)},
        {"close: skill 1 at any DEF", {.dx = 30, .s1 = true, .targetDEF = 9000}, attacks(Skill1)},
        {"close: the normal attack", {.dx = 30}, attacks(NAttack)},
        {"128 or more: the lane", {.dx = 128, .s1 = true}, kNoTarget},
    };
    for (const Case& c : cases)
        for (const bool stelvorn : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (stelvorn ? " (Stelvorn)" : " (Urvo)"));
            const Decision d = stelvorn ? decideBy<Stelvorn>(c.s, "Stelvorn") : decideBy<Urvo>(c.s, "Urvo");
            EXPECT_EQ(d, c.expected);
        }
}

TEST_F(ControlTest, ControllersLaneKeepsSkillsTwoAndThreeForFighters)
{
    struct Case
    {
        const char* what;
        Situation s;
        bool tower;
        Decision expected;
    };
    const Case cases[] = {
        {"skill 1 on a creep", {.s1 = true, .s2 = true, .noFoe = true}, false, attacks(Skill1)},
        {"skill 2 never, even defending", {.s2 = true, .s3 = true, .noFoe = true}, false, attacks(NAttack)},
        {"a tower takes the normal attack", {.s1 = true, .noFoe = true}, true, attacks(NAttack)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Decision d = decideBy<Urvo>(c.s, "Urvo", [&](Urvo& self) {
            self.isDefending = true;
            if (c.tower)
                tower(20);
            else
                creep(20);
        });
        EXPECT_EQ(d, c.expected);
    }
}

TEST_F(ControlTest, ControllerHoldsBackInASpecialStateAndDrinksWhileHolding)
{
    // A special-state code stops the tick right after the search.
    EXPECT_EQ(decideBy<Urvo>({.dx = 30, .s1 = true}, "Urvo", [](Urvo& self) { self.specialState = 17; }),
              Decision{Move::None});
    EXPECT_EQ(last->mainTarget.get(), foe.get());

    // Holding a capture it drinks when 3000 short and goes on; with its no-reaction flag clear it never does.
    for (const bool holding : {true, false}) {
        SCOPED_TRACE(holding ? "holding a capture" : "not holding one");
        const Decision d = decideBy<Urvo>({.dx = 30, .enemyHP = 7000, .hpShare = 0.7f}, "Urvo", [&](Urvo& self) {
            self.isArmored = holding;
            self.setCoin(50);
        });
        EXPECT_EQ(d, attacks(NAttack));
        EXPECT_EQ(last->isItem1Ready, !holding);
        EXPECT_EQ(last->getCoin(), holding ? 0u : 50u);
    }
}
