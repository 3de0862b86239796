/*
 * Runs the named commands through CommandSystem and reads what they did to the character, its
 * neighbours and the battle layer. The commands take nothing but the character, so each test
 * prepares what a command looks up: the target, the mark, the owned summons or the hero list. Some
 * commands work in sequence, as findTarget sets the mark that the next setTransport jumps to, and
 * a further setTransport goes back. The registry is shared by all the tests and is therefore reset
 * before each one.
 */
#include "PowersFixture.h"

#include "core/NotificationCenter.h"
#include "fighter/CommandSystem.h"

// The named commands, run as a frame's "setCommand" runs them: through the registry.

namespace {

// Counts "updateMap" posts.
class MapWatcher : public engine::Object
{
public:
    bool init() { return true; }
    // The posted object does not matter; the number of posts does.
    void seen(engine::Object* object)
    {
        (void)object;
        ++posts;
    }
    int posts = 0;
};

} // namespace

class CommandsTest : public PowersTest
{
protected:
    void SetUp() override
    {
        PowersTest::SetUp();
        // One of the tests tries to add a command of its own. The reset gives the next test the
        // built-in set again.
        CommandSystem::reset();
    }
    static void run(const std::string& name, CharacterBase* c) { CommandSystem::invoke(name, c); }
};

TEST_F(CommandsTest, RegistryHoldsTheSixteenCommandsAndKeepsAFirstRegistration)
{
    // Sixteen entries together with the sixteen names found below leave no room for an unknown
    // one.
    EXPECT_EQ(CommandSystem::cmdMap.size(), 16u);
    for (const char* name : {"addExtern", "addHP", "findTarget", "pauseJump", "setDead", "setGainCKR", "setInvincible",
                             "reInvincible", "setInvisible", "reInvisible", "setTransport", "reTransport", "setCounter",
                             "setRevive", "setTrade", "setTransport2"})
        EXPECT_EQ(CommandSystem::cmdMap.count(name), 1u) << name;

    int calls = 0;
    // The name is already taken, so this handler is dropped: calls stays 0 and the built-in
    // command still runs.
    CommandSystem::on("setInvincible", [&calls](CharacterBase*) { ++calls; });
    Unit* u = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    run("setInvincible", u);
    EXPECT_TRUE(u->isInvincible);
    EXPECT_EQ(calls, 0);
    // An unknown name must be passed over quietly.
    run("noSuchCommand", u);
    run("reInvincible", u);
    EXPECT_FALSE(u->isInvincible);
    run("setInvisible", u);
    EXPECT_FALSE(u->isVisible);
    EXPECT_FALSE(u->Node::isVisible());
    run("reInvisible", u);
    EXPECT_TRUE(u->isVisible && u->Node::isVisible());
}

TEST_F(CommandsTest, TeleportJumpsBehindTheTargetAndTheSecondReturnsToWholeNumbers)
{
    Fighter* jumper = fighter("Aldren", Role::Com, Group::Edrevan, {1000.6f, 100.4f});
    Fighter* target = fighter("Aldren", Role::Com, Group::Dunvorth, {1200, 90});
    // The flipped target faces left, so the place behind it is on its right: 1200 + 32 = 1232.
    target->charFlip = true;
    target->setFlippedX(true);
    auto* watcher = engine::create<MapWatcher>();
    engine::NotificationCenter::shared().addObserver(watcher, &MapWatcher::seen, kUpdateMapNotice);

    run("findTarget", jumper);
    EXPECT_EQ(jumper->mainTarget.get(), target);
    EXPECT_EQ(jumper->markPoint, engine::Vec2(1232, 90));
    run("setTransport", jumper);
    EXPECT_EQ(jumper->getPosition(), engine::Vec2(1232, 90));
    EXPECT_TRUE(jumper->charFlip);
    // The drawing order is the negated y, which must follow the jump.
    EXPECT_EQ(jumper->getZOrder(), -90);
    // The mark has been used up, so this call goes back to the starting point with its fractions
    // cut off: 1000.6 becomes 1000, where rounding would give 1001.
    run("setTransport", jumper);
    EXPECT_EQ(jumper->getPosition(), engine::Vec2(1000, 100));
    // Neither a mark nor a way back: it stays, and the map still hears of it.
    run("setTransport", jumper);
    EXPECT_EQ(jumper->getPosition(), engine::Vec2(1000, 100));
    // One post for each of the three setTransport calls; findTarget posts nothing.
    EXPECT_EQ(watcher->posts, 3);
    // The notification centre outlives this test, so the watcher has to be taken out of it.
    engine::NotificationCenter::shared().removeAllObservers(watcher);

    // An airborne target is marked at its ground; the named markers stand on it.
    target->originY = 70;
    target->setPositionY(150);
    Fighter* dog = fighter("Dogs", Role::Com, Group::Edrevan, {1100, 100});
    run("findTarget", dog);
    EXPECT_EQ(dog->markPoint, engine::Vec2(1200, 70));
    // With nobody in reach the target is dropped and the mark kept.
    Fighter* alone = fighter("Aldren", Role::Com, Group::Edrevan, {2500, 100});
    alone->markPoint = {5, 5};
    alone->mainTarget = target;
    run("findTarget", alone);
    EXPECT_EQ(alone->mainTarget.get(), nullptr);
    EXPECT_EQ(alone->markPoint, engine::Vec2(5, 5));

    Unit* lifter = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    // The unit is set down at y 40 and originY goes back to 0. That 0 means it is not in the air,
    // so a second call leaves it at 40 instead of dropping it to 0.
    lifter->originY = 40;
    run("reTransport", lifter);
    EXPECT_EQ(lifter->getPosition(), engine::Vec2(1000, 40));
    EXPECT_EQ(lifter->originY, 0);
    run("reTransport", lifter);
    EXPECT_EQ(lifter->getPosition(), engine::Vec2(1000, 40));
}

TEST_F(CommandsTest, GainedChakraSkipsTheSecondGaugeOfAControlledFighter)
{
    for (bool controlled : {false, true}) {
        Unit* u = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
        u->lv = 4;
        u->isControlled = controlled;
        // At level 4 the gain is 1500. Both gauges receive it unless the unit is controlled, whose
        // second gauge stays at 0.
        run("setGainCKR", u);
        EXPECT_EQ(u->getCKR(), 1500u);
        EXPECT_EQ(u->getCKR2(), controlled ? 0u : 1500u);
    }
}

TEST_F(CommandsTest, TradeTakesOneBountyFromEachFallenFighterNearby)
{
    battle->modeFlags.rewardVariant = true;
    Fighter* trader = fighter("Aldren", Role::Player, Group::Edrevan, {1000, 100}, 10000);
    trader->setNAttackValue(100);
    auto fallen = [this](Group side, float x, const char* name = "Aldren") {
        Fighter* f = fighter(name, Role::Com, side, {x, 100});
        f->state = State::Dead;
        f->lv = 3;
        // The one bounty this fighter can give; a trade brings the count to 0.
        f->specialStateCount = 1;
        auto* skull = engine::create<engine::Sprite>();
        f->addChild(skull);
        f->rebornSprite = skull;
        return f;
    };
    Fighter* ally = fallen(Group::Edrevan, 1040);
    // A fallen ally yields 70 coins and no increase in maximum HP.
    run("setTrade", trader);
    EXPECT_EQ(trader->getCoin(), 70u);
    EXPECT_EQ(trader->getMaxHP(), 10000u);
    EXPECT_EQ(ally->specialStateCount, 0);

    fallen(Group::Dunvorth, 960);
    fallen(Group::Dunvorth, 900);
    fallen(Group::Dunvorth, 1000, "Threlmo");
    // Only the foe at 960 pays: 70 coins, 100 maximum HP and 5 attack. The ally's bounty is spent,
    // the foe at 900 is 100 points away and out of reach, and Threlmo pays nothing even on the
    // same spot.
    run("setTrade", trader);
    EXPECT_EQ(trader->getCoin(), 140u);
    EXPECT_EQ(trader->getMaxHP(), 10100u);
    EXPECT_EQ(trader->getNAttackValue(), 105u);
    run("setTrade", trader);
    EXPECT_EQ(trader->getCoin(), 140u);
}

TEST_F(CommandsTest, CounterStrikesTheEnemySideWhenArmedAndItselfOtherwise)
{
    Fighter* c = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100}, 10000);
    Fighter* foe = fighter("Aldren", Role::Com, Group::Dunvorth, {2000, 100}, 10000);
    Fighter* weakFoe = fighter("Aldren", Role::Com, Group::Dunvorth, {2100, 100}, 1500);
    // Without a summon the blow falls on the caster itself: 2000 plus a bonus below 50.
    run("setCounter", c);
    const unsigned lost = 10000 - c->getHP();
    EXPECT_GE(lost, 2000u);
    EXPECT_LT(lost, 2050u);
    EXPECT_EQ(foe->getHP(), 10000u);

    Unit* summon = unit("Aldren", Role::Mon, Group::Edrevan, {1030, 110});
    // A summon close by arms the command. The blow then strikes the other side even 1000 and 1100
    // points away, and the foe with 1500 HP ends at 0.
    c->monsterArray.push_back(summon);
    run("setCounter", c);
    EXPECT_LT(foe->getHP(), 8001u);
    EXPECT_EQ(weakFoe->getHP(), 0u);
}

TEST_F(CommandsTest, TeleportToMarkObjectsTakesTheLastMark)
{
    Unit* c = unit("Quelvast", Role::Com, Group::Edrevan, {1000, 100});
    Unit* first = unit("QuelvastMark", Role::Mon, Group::Edrevan, {1200, 80});
    Unit* last = unit("QuelvastMark2", Role::Mon, Group::Edrevan, {1300, 70});
    Unit* other = unit("Rock", Role::Mon, Group::Edrevan, {1400, 60});
    for (Unit* u : {first, last, other})
        c->monsterArray.push_back(u);
    // Of the two marks the later in the array wins. The rock comes after both but is no mark, so
    // its place is ignored.
    run("setTransport2", c);
    EXPECT_EQ(c->getPosition(), engine::Vec2(1300, 70));
    c->state = State::NAttack;
    run("setTransport2", c);
    EXPECT_EQ(c->getPosition(), engine::Vec2(1300, 70));
}

TEST_F(CommandsTest, ReviveRaisesOnlyTheFallenAlliesThatWaitForRebirth)
{
    Fighter* healer = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    auto fallen = [this](Group side, bool waiting) {
        Fighter* f = fighter("Aldren", Role::Com, side, {500, 100});
        f->state = State::Dead;
        if (waiting) {
            // The skull in rebornSprite is what tells a fighter that waits for rebirth from one
            // that is leaving.
            auto* skull = engine::create<engine::Sprite>();
            f->addChild(skull);
            f->rebornSprite = skull;
        }
        // reborn is virtual, so the callback reaches the Fighter's own version, which counts the
        // calls.
        f->scheduleOnce(&CharacterBase::reborn, 5);
        return f;
    };
    Fighter* ally = fallen(Group::Edrevan, true);
    Fighter* leaving = fallen(Group::Edrevan, false);
    Fighter* foe = fallen(Group::Dunvorth, true);
    run("setRevive", healer);
    EXPECT_EQ(ally->reborns, 1);
    EXPECT_EQ(leaving->reborns, 0);
    EXPECT_EQ(foe->reborns, 0);
    // The pending rebirth was dropped: it does not come a second time.
    seconds(5.1f);
    EXPECT_EQ(ally->reborns, 1);
    // The foe was not revived by the command; this one comes from its own timer, which must have
    // been left running.
    EXPECT_EQ(foe->reborns, 1);
}

TEST_F(CommandsTest, AttachedAnimationPlaysOnTheBattleLayerAndGoesEvenWhenItsOwnerHasLeft)
{
    addFrames("Ruvelda_Extern_", 9);
    addFrames("Ruvelda_Extern_010");
    const std::size_t before = battle->getChildren().size();
    Unit* plain = unit("Aldren", Role::Com, Group::Edrevan, {1000, 100});
    run("addExtern", plain);
    // The one new child is the unit itself: this character has no animation to attach.
    EXPECT_EQ(battle->getChildren().size(), before + 1);

    Unit* c = unit("Ruvelda", Role::Com, Group::Edrevan, {1000, 100});
    c->originY = 60;
    run("addExtern", c);
    // Three more than at the start: the plain unit, Ruvelda and the animation.
    ASSERT_EQ(battle->getChildren().size(), before + 3);
    engine::Node* shown = nullptr;
    // Finds the animation as the child that is no character and has the negated ground height as
    // its order: -60, although its owner stands at y 100.
    for (const auto& child : battle->getChildren())
        if (!dynamic_cast<CharacterBase*>(child.get()) && child->getZOrder() == -60)
            shown = child.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getZOrder(), -60);
    EXPECT_EQ(shown->getPosition(), c->getPosition());
    seconds(0.5f);
    EXPECT_EQ(battle->getChildren().size(), before + 3);
    // The owner leaves while the animation is playing. At 1.2 seconds the animation must be gone
    // too, which leaves just the plain unit.
    c->removeFromParent();
    seconds(0.7f);
    EXPECT_EQ(battle->getChildren().size(), before + 1);
}

TEST_F(CommandsTest, FullHealthPutsTheBarBackAtTheHeight)
{
    Fighter* c = fighter("Aldren", Role::Com, Group::Edrevan, {1000, 100}, 8000);
    c->setHP(100);
    // Set after the bar was made, so the command has to move the bar to 72 as well as fill the HP.
    c->height = 72;
    run("addHP", c);
    EXPECT_EQ(c->getHP(), 8000u);
    EXPECT_EQ(c->hpBar->getPositionY(), 72);
}
