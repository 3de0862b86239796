/*
 * Runs attacks through acceptAttack, the step before the damage: it filters the target, tests
 * reach or box contact, asks the victim, and then applies reaction and damage. The attacker
 * carries the attack in its current fields, which arm() fills before each hit. Most checks compare
 * HP before and after, and then the traces left on both sides: attackHit and suppressHurt on the
 * attacker; state, position, knock, sticker and bleeding on the victim. One test sends the attack
 * through the notification centre, as a broadcast to several victims.
 */
#include "CombatFixture.h"

#include "core/NotificationCenter.h"

namespace {

// The two stand 40 points apart on the same lane, which equals the default horizontal reach of
// arm().
class Hits : public CombatTest
{
protected:
    Dummy* attacker = nullptr;
    Dummy* victim = nullptr;

    void SetUp() override
    {
        CombatTest::SetUp();
        attacker = unit("Striker", Role::Com, Group::Edrevan, {100, 80});
        victim = unit("Target", Role::Com, Group::Dunvorth, {140, 80});
        arm(*attacker, "a_hit", 500);
    }

    // True only if HP fell; a hit that holds its target without damage counts as false. It uses
    // the attacker member, so a test that wants another attacker assigns that first.
    bool struck(CharacterBase* target)
    {
        unsigned before = target->getHP();
        target->acceptAttack(attacker);
        return target->getHP() < before;
    }
};

TEST_F(Hits, EntryFiltersAndThePiercingUltimate)
{
    struct Case
    {
        const char* what;
        void (*prepare)(Dummy& attacker, Dummy& victim);
        bool hit;
    };
    // Reach is measured from the attacker at x 100 with 40 sideways and 20 up the lane. A victim
    // at x 60 is as near as one at 140 but behind, so only "aAttack" finds it; x 100 counts as not
    // in front. At y 120 the distance of 40 is over the lane reach of 20.
    const Case cases[] = {
        {"an enemy in reach", [](Dummy&, Dummy&) {}, true},
        {"a friend", [](Dummy&, Dummy& v) { v.group = Group::Edrevan; }, false},
        {"a hidden enemy", [](Dummy&, Dummy& v) { v.isVisible = false; }, false},
        {"an invincible enemy", [](Dummy&, Dummy& v) { v.isInvincible = true; }, false},
        {"a dead enemy", [](Dummy&, Dummy& v) { v.state = State::Dead; }, false},
        {"an invincible enemy and the piercer in its second ultimate",
         [](Dummy& a, Dummy& v) {
             v.isInvincible = true;
             // Name and state are both needed to pierce: the next row sets the name alone and the
             // blow fails.
             a.name = "Pramvold";
             a.state = State::OAttack2;
         },
         true},
        {"an invincible enemy and the piercer otherwise",
         [](Dummy& a, Dummy& v) {
             v.isInvincible = true;
             a.name = "Pramvold";
         },
         false},
        {"a dead attacker still hits", [](Dummy& a, Dummy&) { a.state = State::Dead; }, true},
        {"beyond the reach", [](Dummy&, Dummy& v) { v.setPositionX(300); }, false},
        {"behind a directional attack", [](Dummy&, Dummy& v) { v.setPositionX(60); }, false},
        {"too far up the lane", [](Dummy&, Dummy& v) { v.setPositionY(120); }, false},
        {"at the attacker's x", [](Dummy&, Dummy& v) { v.setPositionX(100); }, false},
        {"at the attacker's x, all round",
         [](Dummy& a, Dummy& v) {
             v.setPositionX(100);
             a.currentAttackType = "aAttack";
         },
         true},
        {"behind, all round",
         [](Dummy& a, Dummy& v) {
             v.setPositionX(60);
             a.currentAttackType = "aAttack";
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh pair for each row, because prepare() changes group, state, name and place, which
        // would carry over. Earlier pairs stay out of it, since acceptAttack is called on the new
        // victim alone.
        Dummy* a = unit("Striker", Role::Com, Group::Edrevan, {100, 80});
        Dummy* v = unit("Target", Role::Com, Group::Dunvorth, {140, 80});
        arm(*a, "a_hit", 500);
        c.prepare(*a, *v);
        attacker = a;
        EXPECT_EQ(struck(v), c.hit);
        EXPECT_EQ(a->attackHit, c.hit);
    }
}

TEST_F(Hits, RefusedHitHasNoReactionAndNoDamage)
{
    victim->accepts = false;
    arm(*attacker, "l_hit", 500);
    EXPECT_FALSE(struck(victim));
    // The question comes after the reach test and before the effects: it was asked once, yet
    // nothing was recorded or changed.
    EXPECT_EQ(victim->asked, 1);
    EXPECT_EQ(victim->state, State::Idle);
    EXPECT_EQ(victim->knockLength, 0);
    EXPECT_FALSE(attacker->attackHit);
    EXPECT_EQ(victim->lastAttacker.get(), nullptr);

    // Out of reach, nobody is asked.
    victim->setPositionX(400);
    struck(victim);
    EXPECT_EQ(victim->asked, 1);
}

TEST_F(Hits, PostedAttackReachesEveryObserverThatStillStands)
{
    Dummy* second = unit("Other", Role::Com, Group::Dunvorth, {150, 80});
    auto& centre = engine::NotificationCenter::shared();
    centre.addObserver<CharacterBase>(victim, &CharacterBase::acceptAttack, kAcceptAttackNotice);
    centre.addObserver<CharacterBase>(second, &CharacterBase::acceptAttack, kAcceptAttackNotice);
    victim->setHP(1); // this blow kills the first victim, which leaves the dispatch
    // The first observer drops out while the notice is still being delivered; the second one must
    // not be skipped because of it.
    centre.postNotification(kAcceptAttackNotice, attacker);
    EXPECT_EQ(victim->getHP(), 0u);
    EXPECT_LT(second->getHP(), 10000u);
    // The centre is shared beyond this test, so an observer left in it would still be called by
    // later notices.
    centre.removeObserver(victim, kAcceptAttackNotice);
    centre.removeObserver(second, kAcceptAttackNotice);
}

TEST_F(Hits, TowersTakeNormalAttacksAndReachFramesOnlyAndShakeOnceAtATime)
{
    Dummy* tower = unit("DunvorthTop", Role::Tower, Group::Dunvorth, {140, 80}, 50000);
    arm(*attacker, "a_hit", 500, "nAttack");
    EXPECT_TRUE(struck(tower)); // the front upper quarter touches the tower
    EXPECT_TRUE(tower->attackHit);
    // One running action is the shake. A second one started on top would begin from an already
    // displaced tower.
    EXPECT_EQ(tower->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(struck(tower)); // damaged again, no second shake
    EXPECT_EQ(tower->getNumberOfRunningActions(), 1u);
    // The shake ends within 0.7 s, clears the tower's attackHit and leaves it exactly where it
    // stood, so repeated hits cannot make it drift.
    seconds(0.7f);
    EXPECT_FALSE(tower->attackHit);
    EXPECT_EQ(tower->getPosition(), engine::Vec2(140, 80));

    // The victim stands on the attacker's own x here, and this skill does not touch the tower; the
    // "n_hit" skill below does at x 140.
    arm(*attacker, "f_hit", 500, "sAttack");
    tower->setPositionX(100); // point-blank
    EXPECT_FALSE(struck(tower));
    arm(*attacker, "n_hit", 500, "sAttack");
    tower->setPositionX(140);
    EXPECT_TRUE(struck(tower));
}

TEST_F(Hits, ProjectilesDamageByTheirBoxAndHoldByTheirReach)
{
    Dummy* shot = unit("Dart", Role::Bullet, Group::Edrevan, {140, 80});
    shot->setContentSize({10, 10});
    arm(*shot, "a_hit", 500, "sAttack", 0, 0);
    shot->setPositionY(100); // the boxes overlap, the vertical reach of 0 fails
    unsigned before = victim->getHP();
    victim->acceptAttack(shot);
    // Damage and attackHit come from separate tests: box contact takes the HP, while the flag
    // follows the reach, which fails here by 20 points up the lane.
    EXPECT_LT(victim->getHP(), before);
    EXPECT_FALSE(shot->attackHit);

    // In reach but with no box contact: an "ob_hit" still burns and holds, and deals nothing.
    arm(*shot, "ob_hit", 500, "sAttack", 200, 20);
    shot->setPosition(40, 80);
    before = victim->getHP();
    victim->acceptAttack(shot);
    EXPECT_EQ(victim->getHP(), before);
    EXPECT_TRUE(shot->attackHit);
    EXPECT_EQ(victim->lastAttacker.get(), shot);
    // Twice the attack of 500. The second contact adds the same again, so the values pile up
    // instead of being replaced.
    EXPECT_EQ(victim->dehealBuffValue, 1000);
    victim->acceptAttack(shot);
    EXPECT_EQ(victim->dehealBuffValue, 2000);
}

TEST_F(Hits, UltimateKeepsItsUserUnlessTheAttackerIsInOne)
{
    // The damage still lands; only the knock and the change of state are held off while the
    // attacker is in no ultimate itself.
    victim->state = State::OAttack1;
    arm(*attacker, "o_hit", 500);
    EXPECT_TRUE(struck(victim));
    EXPECT_EQ(victim->state, State::OAttack1);
    EXPECT_EQ(victim->knockLength, 0);

    attacker->state = State::OAttack2;
    EXPECT_TRUE(struck(victim));
    EXPECT_EQ(victim->knockLength, 48);
    EXPECT_EQ(victim->state, State::Hurt);
}

TEST_F(Hits, PuppetsAndSummonsTakeDamageWithoutReaction)
{
    arm(*attacker, "o_hit", 500);
    // The same kind of hit moves an ordinary fighter by 48 in the test above, so the role alone
    // stops the reaction.
    for (Role role : {Role::Feldrim, Role::Summon}) {
        Dummy* minion = unit("Minion", role, Group::Dunvorth, {140, 80});
        EXPECT_TRUE(struck(minion));
        EXPECT_EQ(minion->state, State::Idle);
        EXPECT_EQ(minion->knockLength, 0);
    }
}

TEST_F(Hits, SlowHitSlowsOnlyANormalWalker)
{
    arm(*attacker, "sl_hit", 100);
    victim->walkSpeed = kNormalWalkSpeed;
    struck(victim);
    EXPECT_EQ(victim->walkSpeed, kSlowWalkSpeed);

    Dummy* slowed = unit("Slowed", Role::Com, Group::Dunvorth, {140, 80});
    slowed->walkSpeed = kSlowWalkSpeed;
    struck(slowed);
    EXPECT_EQ(slowed->walkSpeed, kSlowWalkSpeed);
    // This hit changed no speed, so it must not schedule the end of a slowing either.
    EXPECT_FALSE(slowed->isScheduled(&CharacterBase::disableDebuff));
}

TEST_F(Hits, ACatchTakesOneVictimAnAttackExceptForTheOneThatTakesAll)
{
    Dummy* second = unit("Other", Role::Com, Group::Dunvorth, {150, 80});
    attacker->name = "Tesselm";
    arm(*attacker, "ct_hit", 100);
    struck(victim);
    // The flag on the attacker marks its catch as used, which is why the next victim goes free.
    EXPECT_TRUE(attacker->suppressHurt);
    EXPECT_EQ(victim->state, State::Hurt);
    struck(second);
    EXPECT_NE(second->state, State::Hurt);

    Dummy* taker = unit("Dalvorix", Role::Com, Group::Edrevan, {100, 80});
    arm(*taker, "ct_hit", 100);
    // Stands at x 150 like the second victim before, which shows that it was not the distance that
    // spared that one.
    Dummy* third = unit("Third", Role::Com, Group::Dunvorth, {150, 80});
    Dummy* fourth = unit("Fourth", Role::Com, Group::Dunvorth, {140, 80});
    third->acceptAttack(taker);
    fourth->acceptAttack(taker);
    EXPECT_EQ(third->state, State::Hurt);
    EXPECT_EQ(fourth->state, State::Hurt);
}

TEST_F(Hits, CatchesPlaceTheirVictimByAttackerAndMaster)
{
    struct Case
    {
        const char* attackerName;
        const char* masterName; // empty for none
        engine::Vec2 victimAt;
        bool held;
        bool caughtFlag;
    };
    // Attackers stand at {100, 80}, so each place is an offset from there: {128, 79} is 28 ahead
    // and 1 down. The master counts as much as the name: a Minion holds for Phendrox but not for
    // Stranger, and Threlmo loses its catch once it has a master. Vesk holds its victim where it
    // stands and leaves the flag unset.
    const Case cases[] = {
        {"Threlmo", "", {128, 79}, true, true},
        {"Minion", "Phendrox", {102, 78}, true, true},
        {"QuanRen", "Tedrovin", {100, 81}, true, true},
        {"TulvessaPath", "Brastien", {170, 70}, true, true},
        {"Minion", "Stranger", {140, 80}, false, false},
        {"Threlmo", "Stranger", {140, 80}, false, false},
        {"Vesk", "", {140, 80}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attackerName) + " of " + c.masterName);
        Dummy* a = unit(c.attackerName, Role::Com, Group::Edrevan, {100, 80});
        // The name pointer is set in each row, so the first character is tested, not the pointer.
        if (*c.masterName)
            a->setMaster(unit(c.masterName, Role::Com, Group::Edrevan, {20, 80}));
        Dummy* v = unit("Target", Role::Com, Group::Dunvorth, {140, 80});
        arm(*a, "ct_hit", 100);
        v->acceptAttack(a);
        EXPECT_EQ(v->getPosition(), c.victimAt);
        EXPECT_EQ(v->state == State::Hurt, c.held);
        EXPECT_EQ(a->suppressHurt, c.caughtFlag);
        if (std::string(c.attackerName) == "Threlmo" && c.held) {
            EXPECT_TRUE(v->charFlip); // turned to face its holder
        }
    }
}

TEST_F(Hits, ShadowHandHoldsAndBleedsItsVictimForItsMaster)
{
    DummyHero* owner = unit<DummyHero>("Tedrovin", Role::Com, Group::Edrevan, {40, 80});
    owner->charId = 5;
    // The owner has to be in the hero list with its charId, because the bleeding keeps that number
    // and not a pointer to the hand.
    battle->heroes.emplace_back(owner);
    Dummy* hand = unit("PemsaHand", Role::Mon, Group::Edrevan, {100, 80});
    hand->setMaster(owner);
    // The attack value is 0 and HP is read again after the catch, so the loss measured below comes
    // from the bleeding.
    arm(*hand, "ct_hit", 0);
    victim->acceptAttack(hand);
    EXPECT_EQ(victim->sticker.get(), hand);
    EXPECT_EQ(victim->getPosition(), engine::Vec2(100, 81));
    EXPECT_EQ(victim->bleedSourceId, 5);

    unsigned before = victim->getHP();
    seconds(1.05f);
    EXPECT_LT(victim->getHP(), before);
    // The tick is charged to the master, though the hand made the catch.
    EXPECT_EQ(victim->lastAttacker.get(), owner);
    seconds(5.5f);
    // -1 stands for no bleeding; about 6.5 s after the catch it is over, and the next 1.5 s take
    // no more HP.
    EXPECT_EQ(victim->bleedSourceId, -1);
    before = victim->getHP();
    seconds(1.5f);
    EXPECT_EQ(victim->getHP(), before);
}

TEST_F(Hits, AttackerRemovedDuringItsOwnHitStaysValidToTheEnd)
{
    // Removes the attacker from inside the hit, at a point where acceptAttack still has work to do
    // with it.
    class Remover : public Dummy
    {
    public:
        bool onHit(CharacterBase* attacker) override
        {
            attacker->removeFromParent(true);
            return true;
        }
    };
    Remover* target = unit<Remover>("Target", Role::Com, Group::Dunvorth, {140, 80});
    engine::Weak<CharacterBase> gone = attacker;
    arm(*attacker, "l_hit", 500);
    // Drops leftover pool references first. Otherwise one of them could keep the attacker alive
    // through the hit, and the test would prove nothing.
    engine::ReleasePool::shared().drain();
    target->acceptAttack(attacker);
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(gone.get(), nullptr);
    // The victim's link is weak, so it reads as null once the attacker is destroyed.
    EXPECT_EQ(target->lastAttacker.get(), nullptr);
    EXPECT_LT(target->getHP(), 10000u);
    // Lets whatever the hit has set going run on without the attacker.
    frames(30);
}

} // namespace
