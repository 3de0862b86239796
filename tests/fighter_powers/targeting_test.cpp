/*
 * Places fighters and towers at chosen points, runs a search from one of them, and reads the find
 * from its mainTarget and the sums from friendCombatPoint and enemyCombatPoint. A search returns
 * whether it found something, and findEnemy leaves mainTarget alone on a miss, so the tests clear
 * it where an old target could hide a failure. Positions and the order of creation both matter,
 * because some searches rank by distance and others go by place in the list. Later steps in a test
 * build on the fighters and states left by earlier ones.
 */
#include "PowersFixture.h"

#include "battle/Tower.h"

// The target searches: reach, ranking, the marker shortcut, the ultimate's real-fighter rule, the combat-power
// sums and the guardian's and the base's searches.

TEST_F(PowersTest, SearchReachIsMeasuredOnXAndCandidatesRankByFullDistance)
{
    Fighter* seeker = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    // A reach of 0 asks for the default, which ends just short of 288 points: 287 is found and 288
    // is not. An explicit reach of 300 brings 288 back in.
    Fighter* justIn = fighter("Aldren", Role::Com, Group::Dunvorth, {1287, 100});
    EXPECT_TRUE(seeker->findEnemy(Role::Hero, 0, MeasureFrom::Self));
    EXPECT_EQ(seeker->mainTarget.get(), justIn);

    justIn->setPositionX(1288);
    seeker->mainTarget = nullptr;
    EXPECT_FALSE(seeker->findEnemy(Role::Hero, 0, MeasureFrom::Self));
    EXPECT_EQ(seeker->mainTarget.get(), nullptr);
    EXPECT_TRUE(seeker->findEnemy(Role::Hero, 300, MeasureFrom::Self));

    // Straight above is within reach, and its 300 points of distance lose to 250 along the lane.
    Fighter* above = fighter("Aldren", Role::Com, Group::Dunvorth, {1000, 400});
    seeker->mainTarget = nullptr;
    EXPECT_TRUE(seeker->findEnemy(Role::Hero, 0, MeasureFrom::Self));
    EXPECT_EQ(seeker->mainTarget.get(), above);
    // The fighter at 1288 is still out of the default reach, so this one competes only with the
    // fighter above: 250 against 300.
    Fighter* nearer = fighter("Aldren", Role::Com, Group::Dunvorth, {750, 100});
    EXPECT_TRUE(seeker->findEnemy(Role::Hero, 0, MeasureFrom::Self));
    EXPECT_EQ(seeker->mainTarget.get(), nearer);

    // A search with nothing to find leaves the target in place.
    EXPECT_FALSE(seeker->findEnemy(Role::Flog, 0, MeasureFrom::Self));
    EXPECT_FALSE(seeker->findEnemy(Role::Bullet, 0, MeasureFrom::Self));
    EXPECT_EQ(seeker->mainTarget.get(), nearer);
}

TEST_F(PowersTest, SearchSkipsTheUntargetableTakesTheMarkedAtOnceAndKeepsUltimatesForRealFighters)
{
    Fighter* seeker = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    // The four nearest candidates are each ruled out for a different reason: dead, invincible, a
    // role this search passes over, and the seeker's own group. That leaves the clone at 10 points
    // and the fighter at 200.
    Fighter* dead = fighter("Aldren", Role::Com, Group::Dunvorth, {1001, 100});
    dead->state = State::Dead;
    fighter("Aldren", Role::Com, Group::Dunvorth, {1002, 100})->isInvincible = true;
    fighter("Aldren", Role::Feldrim, Group::Dunvorth, {1003, 100});
    fighter("Aldren", Role::Com, Group::Edrevan, {1004, 100});
    Fighter* clone = fighter("Aldren", Role::Clone, Group::Dunvorth, {1010, 100});
    Fighter* far = fighter("Aldren", Role::Com, Group::Dunvorth, {1200, 100});

    EXPECT_TRUE(seeker->findEnemy(Role::Hero, 0, MeasureFrom::Self));
    EXPECT_EQ(seeker->mainTarget.get(), clone);
    // During an ultimate the clone no longer counts, so the search goes on to the fighter at 200
    // points although the clone is nearer.
    seeker->state = State::OAttack1;
    EXPECT_TRUE(seeker->findEnemy(Role::Hero, 0, MeasureFrom::Self));
    EXPECT_EQ(seeker->mainTarget.get(), far);

    // A summon whose master is in an ultimate seeks the same way, measured from the master when asked.
    Unit* summon = unit("Aldren", Role::Mon, Group::Edrevan, {400, 100});
    summon->setMaster(seeker);
    summon->mainTarget = nullptr;
    // From x 400 the nearest enemy is 610 points away, out of reach. Measured from the master at
    // 1000, the far fighter is only 200 away. The clone is skipped because of the master's state,
    // not the summon's own.
    EXPECT_FALSE(summon->findEnemy(Role::Hero, 0, MeasureFrom::Self));
    EXPECT_TRUE(summon->findEnemy(Role::Hero, 0, MeasureFrom::Master));
    EXPECT_EQ(summon->mainTarget.get(), far);

    // Back to idle, so that clones count again and the marker has to win against them too.
    seeker->state = State::Idle;
    Fighter* marked = fighter("Aldren", Role::Com, Group::Dunvorth, {1250, 100});
    // The marked fighter wins at 250 points although the clone made before it is 10 away and the
    // fighter made after it only 5. Distance is not compared once a marker is met.
    marked->formMarker = true;
    fighter("Aldren", Role::Com, Group::Dunvorth, {1005, 100});
    EXPECT_TRUE(seeker->findEnemy(Role::Hero, 0, MeasureFrom::Self));
    EXPECT_EQ(seeker->mainTarget.get(), marked);
}

TEST_F(PowersTest, CandidateAtDistanceZeroIsReplacedByTheNextInReach)
{
    Fighter* seeker = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    // This candidate stands on the seeker's own spot, at distance 0, and the search still names
    // the one 200 points away. A plain smallest-distance comparison would change the result.
    fighter("Aldren", Role::Com, Group::Dunvorth, {1000, 100});
    Fighter* second = fighter("Aldren", Role::Com, Group::Dunvorth, {1200, 100});
    EXPECT_TRUE(seeker->findEnemy(Role::Hero, 0, MeasureFrom::Self));
    EXPECT_EQ(seeker->mainTarget.get(), second);
}

TEST_F(PowersTest, CombatPowerCountsHPReadySkillsAndPaidUltimates)
{
    Unit* c = unit("Aldren", Role::Com, Group::Dunvorth, {1000, 100}, 12000);
    c->setCKR(30000);
    c->setCKR2(25000);
    c->sAttackCombatPoint1 = 100;
    c->sAttackCombatPoint2 = 200;
    c->sAttackCombatPoint3 = 300;
    c->sAttackCombatPoint4 = 1000;
    c->sAttackCombatPoint5 = 5000;
    c->isSkill2Ready = false;
    // Skill 2 is not ready, so its 200 are left out. The chakra of 30000 counts the fourth skill
    // twice and the 25000 counts the fifth once: 12000 + 100 + 300 + 2000 + 5000 = 19400.
    EXPECT_EQ(CharacterBase::combatPower(*c), 12000 + 100 + 300 + 2 * 1000 + 5000);
}

TEST_F(PowersTest, HalfSearchSumsBothSidesAndKeepsTargetsAwayFromTheMapEdges)
{
    // Tiles are 32 points: the friendly band is 96 points, and targets stand between 96 and 2976.
    Unit* seeker = unit("Aldren", Role::Com, Group::Edrevan, {100, 100}, 1000);
    // Puts the tower on the battle's tower list as well as creating it, since the half search is
    // about listed towers.
    auto tower = [this](Group side, float x, unsigned hp) {
        Tower* made = unit<Tower>("Tower", Role::Tower, side, {x, 100}, hp);
        battle->towers.push_back(made);
        return made;
    };
    tower(Group::Edrevan, 164, 7000);
    tower(Group::Edrevan, 300, 9000);
    tower(Group::Dunvorth, 90, 3000);
    // From x 100 the friendly tower at 164 is 64 points away and counts, while the one at 300 is
    // 200 away and does not. The enemy at 90 adds its 3000 to the sum but stands below 96, so it
    // cannot become the target. The seeker's own 1000 HP is not in the friendly sum.
    EXPECT_FALSE(seeker->findTowerHalf());
    EXPECT_EQ(seeker->friendCombatPoint, 7000);
    EXPECT_EQ(seeker->enemyCombatPoint, 3000);
    EXPECT_EQ(seeker->mainTarget.get(), nullptr);
    Tower* reachable = tower(Group::Dunvorth, 200, 500);
    // At x 200 the new tower is 100 points away, past the friendly band, yet it counts: enemies
    // are summed over a wider stretch than friends. The sums start afresh with each search, giving
    // 3000 + 500.
    EXPECT_TRUE(seeker->findTowerHalf());
    EXPECT_EQ(seeker->mainTarget.get(), reachable);
    EXPECT_EQ(seeker->enemyCombatPoint, 3500);

    // Fighters: the searcher counts itself; guardians, clones and summons count on neither side.
    Fighter* hero = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100}, 4000);
    fighter("Ubro", Role::Com, Group::Dunvorth, {1050, 100}, 90000);
    fighter("Aldren", Role::Summon, Group::Dunvorth, {1050, 100}, 90000);
    Fighter* foe = fighter("Aldren", Role::Com, Group::Dunvorth, {1100, 100}, 6000);
    EXPECT_TRUE(hero->findHeroHalf());
    EXPECT_EQ(hero->friendCombatPoint, 4000);
    EXPECT_EQ(hero->enemyCombatPoint, 6000);
    EXPECT_NE(hero->mainTarget.get(), foe); // the guardian is nearer and may be fought
    // This one reports the absence of a find, so true means that no such unit is near.
    EXPECT_TRUE(hero->notFindFlogHalf());
}

TEST_F(PowersTest, GuardianSearchTakesTheLastInItsZoneAndBaseCheckTheFirstIntruder)
{
    Unit* guardian = unit("Ubro", Role::Com, Group::Edrevan, {272, 80});
    Fighter* first = fighter("Aldren", Role::Com, Group::Dunvorth, {400, 100});
    fighter("Aldren", Role::Com, Group::Dunvorth, {440, 100});
    Fighter* last = fighter("Aldren", Role::Com, Group::Dunvorth, {300, 100});
    // Made last but outside the guardian's zone, so the fighter made just before it, at 300, is
    // the last one that qualifies.
    fighter("Aldren", Role::Com, Group::Dunvorth, {460, 100});

    EXPECT_FALSE(guardian->findTargetEnemy(Role::Hero, true));
    EXPECT_EQ(guardian->mainTarget.get(), nullptr);
    EXPECT_FALSE(guardian->findTargetEnemy(Role::Tower, false));
    EXPECT_TRUE(guardian->findTargetEnemy(Role::Hero, false));
    EXPECT_EQ(guardian->mainTarget.get(), last);

    EXPECT_TRUE(guardian->checkBase());
    EXPECT_EQ(guardian->mainTarget.get(), last);
    // With the fighter at 300 dead, the one at 400 is too far out to count as an intruder. Moved
    // to 352 it does, so the base's zone is narrower than its distance from 400.
    last->state = State::Dead;
    EXPECT_FALSE(guardian->checkBase());
    first->setPositionX(352);
    EXPECT_TRUE(guardian->checkBase());
    EXPECT_EQ(guardian->mainTarget.get(), first);
}
