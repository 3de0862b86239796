// Companions and forms: "setClone" (links, place, HP and stats, timed end), "removeAllClones", "setTransform"
// (the table, what it keeps and resets, gear 5, a name without a row), and fighters that leave in the middle of
// their own attack or before their companions end.

#include "SummonsStage.h"

#include "battle/IGameModeHandler.h"
#include "fighter/HPBar.h"
#include "foundation/GameGlobals.h"

#include "core/NotificationCenter.h"

namespace fighter_summons {
namespace {

// Helpers for finding what a maker made and for counting who listens for hits.
class CloneTest : public SummonsStage
{
protected:
    // The maker's one companion in the battle.
    Fighter* companionOf(const CharacterBase& maker)
    {
        // Goes through the layer's children and not the hero list, so a companion that was taken
        // off the list is still found. The count check does not stop the test, and with no
        // companion the result is null, so callers assert on it before use.
        Fighter* found = nullptr;
        int count = 0;
        for (Fighter* f : children<Fighter>())
            if (f->master.get() == &maker) {
                found = f;
                ++count;
            }
        EXPECT_EQ(count, 1);
        return found;
    }

    static std::size_t acceptAttackObservers()
    {
        // The notification center is shared by all fighters, so only the difference between two
        // readings means anything, not the number itself.
        return engine::NotificationCenter::shared().observerCount(kAcceptAttackNotice);
    }
};

TEST_F(CloneTest, CompanionStandsBesideItsMakerWithItsStats)
{
    Fighter* maker = fighter("Tazmel", Group::Dunvorth, {500, 100});
    maker->companionName = "Tazmel";
    maker->charFlip = true;
    maker->setHP(1200);
    maker->setEXP(77);
    maker->setNAttackValue(345);
    maker->setDEF(12);
    maker->setLV(5);
    maker->hasGear04 = true;

    // Everything the companion should copy has to be set before this call, because the values are
    // handed over when it is made.
    maker->setClone(0);
    Fighter* companion = companionOf(*maker);
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->role, Role::Clone);
    EXPECT_EQ(companion->getGroup(), Group::Dunvorth);
    // secMaster is filled only when the maker has a master of its own, and this one has none.
    EXPECT_EQ(companion->secMaster.get(), nullptr);
    // The companion stands 32 points to the left and 1 point lower. Its z-order is the negative of
    // its y, so it is drawn just in front of its maker.
    EXPECT_EQ(companion->getPosition(), engine::Vec2(468, 99));
    EXPECT_EQ(companion->getZOrder(), -99);
    EXPECT_TRUE(companion->charFlip);
    EXPECT_TRUE(companion->isFlippedX());
    EXPECT_EQ(companion->getHP(), 1200u) << "this maker gives its current HP";
    // The maximum comes from the companion's unit data. Only current HP is taken from the maker,
    // so the companion starts wounded at 1200 of 3000.
    EXPECT_EQ(companion->getMaxHP(), 3000u);
    EXPECT_FLOAT_EQ(companion->getEXP(), 77);
    EXPECT_EQ(companion->getNAttackValue(), 345u);
    EXPECT_EQ(companion->getDEF(), 12);
    EXPECT_EQ(companion->getLV(), 5u);
    EXPECT_TRUE(companion->hasGear04);
    EXPECT_FALSE(companion->hasGear08);
    ASSERT_NE(companion->hpBar.get(), nullptr);
    ASSERT_NE(companion->hpBar->getHPBAR(), nullptr);
    EXPECT_FLOAT_EQ(companion->hpBar->getHPBAR()->getScaleX(), 0.4f);
    EXPECT_TRUE(containsUnit(battle->heroes, companion));
    EXPECT_EQ(companion->getState(), State::Idle);
    EXPECT_TRUE(companion->isScheduled(&CharacterBase::setAI));

    seconds(20);
    EXPECT_EQ(companion->getParent(), battle.get()) << "with value 0 it stays until it dies";
}

TEST_F(CloneTest, MakerNameAndValueChooseTheCompanionsHpAndStrength)
{
    struct HpCase
    {
        const char* maker;
        int value;
        unsigned wantHp;
        unsigned wantAttack;
    };
    // SageTazmel with 3 passes on its current HP and attack, but Ikro with 3 passes on only the
    // attack and Dubrasse neither. For ZelvaneTazmel the value decides: 10 copies both, while 9
    // gives full HP and an attack of 1060.
    const HpCase cases[] = {
        {"Tazmel", 3, 1200, 345},         {"SageTazmel", 3, 1200, 345}, {"ZelvaneTazmel", 10, 1200, 345},
        {"ZelvaneTazmel", 9, 3000, 1060}, {"Dubrasse", 3, 3000, 1060},  {"Ikro", 3, 3000, 345},
    };
    for (const HpCase& c : cases) {
        SCOPED_TRACE(std::string(c.maker) + " with " + std::to_string(c.value));
        Fighter* maker = fighter("Tazmel", Group::Edrevan, {500, 100});
        // Only the name changes, after loading. The maker keeps Tazmel's data in each row, so
        // differences in the outcome come from the name and the value alone.
        maker->name = c.maker;
        maker->companionName = "Tazmel";
        maker->setHP(1200);
        maker->setNAttackValue(345);
        maker->setClone(c.value);
        Fighter* companion = companionOf(*maker);
        ASSERT_NE(companion, nullptr);
        EXPECT_EQ(companion->getHP(), c.wantHp);
        EXPECT_EQ(companion->getNAttackValue(), c.wantAttack);
        if (c.value == 9) {
            EXPECT_FLOAT_EQ(companion->hpBar->getPositionY(), 120);
        }
        companion->dealloc();
        // The list entry goes first, while the layer still holds the maker. After removeFromParent
        // the plain pointer may no longer be valid.
        removeUnit(battle->heroes, maker);
        maker->removeFromParent();
    }
}

TEST_F(CloneTest, TimedCompanionLeavesAfterItsSecondsWithSmoke)
{
    Fighter* maker = fighter("Tazmel", Group::Edrevan, {500, 100});
    maker->companionName = "Tazmel";
    maker->setClone(15);
    // A counted reference keeps the companion alive after it leaves the layer, so its parent can
    // still be read. The checks at 14.9 s and 15.1 s close in on the end at 15 s.
    engine::Ptr<Fighter> companion(companionOf(*maker));
    ASSERT_TRUE(companion);
    seconds(14.9f);
    EXPECT_EQ(companion->getParent(), battle.get());
    seconds(0.2f);
    EXPECT_EQ(companion->getParent(), nullptr);
    EXPECT_FALSE(containsUnit(battle->heroes, companion.get()));
    EXPECT_TRUE(containsUnit(battle->heroes, maker));
}

// A game mode that only counts deaths.
class DeathCount : public IGameModeHandler
{
public:
    void init() override {}
    void onInitHeros() override {}
    void onGameStart() override {}
    void onGameOver() override {}
    void onCharacterInit(CharacterBase*) override {}
    void onCharacterDead(CharacterBase*) override { ++deaths; }
    void onCharacterReborn(CharacterBase*) override {}
    int deaths = 0;
};

TEST_F(CloneTest, PuppetKilledJustBeforeItsTimeDiesOnce)
{
    DeathCount mode;
    IGameModeHandler* saved = s_ModeHandlers[s_GameMode];
    s_ModeHandlers[s_GameMode] = &mode;
    Fighter* maker = fighter("Tazmel", Group::Edrevan, {500, 100});
    maker->companionName = "Tazmel";
    maker->puppets = true;
    maker->setClone(2);
    engine::Ptr<Fighter> puppet(companionOf(*maker));
    ASSERT_TRUE(puppet);
    // The puppet dies at 1.8 s and its death plays until 2.3 s, so its time runs out at 2 s in the
    // middle of that. The timed end must not start a second death: by 2.8 s the mode has been told
    // of exactly one.
    seconds(1.8f);
    puppet->dead(); // its death plays for 0.5 s, past the end of its time
    seconds(1);
    EXPECT_EQ(mode.deaths, 1);
    EXPECT_EQ(puppet->getParent(), nullptr);
    s_ModeHandlers[s_GameMode] = saved;
}

TEST_F(CloneTest, CompanionOfACompanionLinksBothMasters)
{
    Fighter* maker = fighter("Tazmel", Group::Edrevan, {500, 100});
    maker->companionName = "Tazmel";
    maker->setClone(0);
    Fighter* first = companionOf(*maker);
    ASSERT_NE(first, nullptr);
    // The first companion becomes a maker itself. The new one's master is its direct maker, and
    // secMaster is that maker's own master, so the fighter at the head of the chain can still be
    // reached.
    first->companionName = "Tazmel";
    first->setClone(0);
    Fighter* second = companionOf(*first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->master.get(), first);
    EXPECT_EQ(second->secMaster.get(), maker);
}

TEST_F(CloneTest, MakerWithoutACompanionOnlyLogs)
{
    Fighter* maker = fighter("Tazmel", Group::Edrevan, {500, 100});
    const std::size_t heroes = battle->heroes.size();
    // With companionName empty, createClone returns null. setClone has to stop there, before it
    // links or lists anything, and leave only the log line.
    maker->setClone(5);
    EXPECT_TRUE(logged("Current character Tazmel can not create clone"));
    EXPECT_EQ(battle->heroes.size(), heroes);
}

TEST_F(CloneTest, RemoveAllClonesUnlistsNeighboursButLeavesThemStanding)
{
    Fighter* maker = fighter("Tazmel", Group::Edrevan, {500, 100});
    Fighter* other = fighter("Tazmel", Group::Edrevan, {900, 100});
    maker->companionName = "Tazmel";
    // The list now reads maker, other, and then the maker's two companions side by side, followed
    // by the other's one. Neighbours are the hard case: a loop that erases an entry and then steps
    // forward would pass over the second.
    maker->setClone(0);
    maker->setClone(0);
    other->companionName = "Tazmel";
    other->setClone(0);
    ASSERT_EQ(battle->heroes.size(), 5u);
    maker->removeAllClones();
    std::vector<Hero*> left = liveUnits(battle->heroes);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0], maker);
    EXPECT_EQ(left[1], other);
    // The companion that stays belongs to the other maker, so removal must go by the master link
    // and not by role or name.
    EXPECT_EQ(left[2]->master.get(), other);
    int standing = 0;
    for (Fighter* f : children<Fighter>())
        standing += f->master.get() == maker;
    // Removal touches only the hero list. Both companions are still children of the layer and must
    // not be taken for freed.
    EXPECT_EQ(standing, 2);
}

// A maker that leaves before its timed companion: the companion's link reads null, and its end touches nothing.
TEST_F(CloneTest, MakerLeavingBeforeItsCompanionEnds)
{
    Fighter* maker = fighter("Tazmel", Group::Edrevan, {500, 100});
    maker->companionName = "Tazmel";
    maker->setClone(3);
    engine::Ptr<Fighter> companion(companionOf(*maker));
    // A weak reference does not keep the maker alive, so it shows whether the maker was really
    // freed. That takes both removals, then a frame and a drain to let go of references still held
    // for a while.
    engine::Weak<Fighter> gone(maker);
    removeUnit(battle->heroes, maker);
    maker->removeFromParent();
    frames(1);
    drain();
    ASSERT_EQ(gone.get(), nullptr);
    EXPECT_EQ(companion->master.get(), nullptr);
    // The companion's 3 s run out with its maker already gone, so its end must cope with a master
    // link that reads null.
    seconds(3.1f);
    EXPECT_EQ(companion->getParent(), nullptr);
}

TEST_F(CloneTest, TransformationsFollowTheTableKeepingHpAndAttack)
{
    struct Chain
    {
        const char* from;
        std::vector<const char*> forms;
    };
    // Each step starts from the form the step before produced. The repeated ZelvaneTazmel checks
    // that a form without a next one stays as it is, and the second chain checks that the way back
    // works as well as the way out.
    const Chain chains[] = {
        {"Tazmel", {"SageTazmel", "ZelvaneTazmel", "ZelvaneTazmel"}}, // the last form has no next
        {"Ikro", {"RockIkro", "Ikro", "RockIkro"}},
    };
    for (const Chain& chain : chains) {
        Fighter* f = fighter(chain.from, Group::Edrevan, {500, 100});
        // The stage's fighter() does not make an HP bar, and the bar's height is read after each
        // change.
        f->setHPbar();
        f->setHP(1234);
        f->setNAttackValue(345);
        for (const char* form : chain.forms) {
            SCOPED_TRACE(std::string(f->getName()) + " to " + form);
            f->setCKR(500);
            f->killNum = 3u;
            const std::size_t observers = acceptAttackObservers();
            f->setTransform();
            EXPECT_EQ(f->getName(), form);
            EXPECT_EQ(f->getHP(), 1234u);
            EXPECT_EQ(f->getMaxHP(), 3000u);
            EXPECT_EQ(f->getNAttackValue(), 345u) << "the form's data does not replace it";
            // The count must be the same before and after. One fewer would leave the new form deaf
            // to hits, and one more would make it take each hit twice.
            EXPECT_EQ(acceptAttackObservers(), observers) << "still observing hits, once";
            EXPECT_FLOAT_EQ(f->hpBar->getPositionY(), static_cast<float>(f->getHeight()));
        }
        EXPECT_EQ(f->getPosition(), engine::Vec2(500, 100));
        removeUnit(battle->heroes, f);
        f->removeFromParent();
    }
}

TEST_F(CloneTest, TransformationResetsChakraAndKillsAndKeepsGearFivesCut)
{
    for (const bool gear05 : {false, true}) {
        SCOPED_TRACE(gear05 ? "with gear 5" : "without gear 5");
        Fighter* f = fighter("Tazmel", Group::Edrevan, {500, 100});
        // The flag is set without a purchase, so no cut has been made yet. The new form's data
        // overwrites the cool-downs, so setTransform has to apply the cut again after loading, or
        // the gear would be lost with the old form.
        f->hasGear05 = gear05;
        f->setCKR(500);
        f->setCKR2(700);
        f->killNum = 3u;
        f->setTransform();
        EXPECT_EQ(f->getName(), "SageTazmel");
        EXPECT_EQ(f->getHeight(), 70);
        EXPECT_EQ(f->getCKR(), 0u);
        EXPECT_EQ(f->getCKR2(), 0u);
        EXPECT_EQ(f->getKillNum(), 0u);
        // The form's data brings 4, 8 and 12 s; gear 5 takes 5 off each, stopping at 0.
        EXPECT_EQ(f->sAttackCD1, gear05 ? 0u : 4u);
        EXPECT_EQ(f->sAttackCD2, gear05 ? 3u : 8u);
        EXPECT_EQ(f->sAttackCD3, gear05 ? 7u : 12u);
        removeUnit(battle->heroes, f);
        f->removeFromParent();
    }
}

// A form change ends the damage over time for everyone, and a running skill buff for every name but the two that
// switch back and forth.
TEST_F(CloneTest, TransformationEndsBuffsByName)
{
    for (const char* name : {"Tazmel", "Ikro"}) {
        SCOPED_TRACE(name);
        const bool keepsBuffs = std::string(name) == "Ikro";
        Fighter* f = fighter(name, Group::Edrevan, {500, 100});
        // setBuff takes the kind of buff and its length from the current attack's fields, so both
        // must be set before the call.
        f->currentAttackType = "sBuff";
        f->currentAttackRangeY = 20; // seconds
        f->setBuff(300);
        ASSERT_EQ(f->skillBuffValue, 300);
        f->schedule(&CharacterBase::dehealBuff, 1);
        f->setTransform();
        EXPECT_FALSE(f->isScheduled(&CharacterBase::dehealBuff));
        // The buff's value and the timer that ends it must stay or go together. A value left
        // without its timer would never wear off, and a timer left without its value would later
        // end a buff that is not there.
        EXPECT_EQ(f->skillBuffValue, keepsBuffs ? 300 : 0);
        EXPECT_EQ(f->isScheduled(&CharacterBase::disableBuff), keepsBuffs);
        removeUnit(battle->heroes, f);
        f->removeFromParent();
    }
}

TEST_F(CloneTest, NameWithoutARowKeepsItsFormAndGoesOnObservingHits)
{
    Fighter* f = fighter("Thrower", Group::Edrevan, {500, 100});
    f->setHP(1234);
    const std::size_t observers = acceptAttackObservers();
    // At least one observer is needed, or the comparison at the end could pass with 0 on both
    // sides.
    ASSERT_GE(observers, 1u);
    f->setTransform();
    EXPECT_EQ(f->getName(), "Thrower");
    EXPECT_EQ(f->getHP(), 1234u);
    EXPECT_EQ(acceptAttackObservers(), observers);
}

TEST_F(CloneTest, StrovanesFormBringsACompanionAtItsSidesFarEnd)
{
    for (const Group side : {Group::Edrevan, Group::Dunvorth}) {
        SCOPED_TRACE(side == Group::Edrevan ? "left side" : "right side");
        Fighter* f = fighter("Strovane", side, {500, 100});
        const std::size_t before = battle->heroes.size();
        f->setTransform();
        EXPECT_EQ(f->getName(), "SageStrovane");
        ASSERT_EQ(battle->heroes.size(), before + 1);
        // The companion is added at the end of the hero list, so back() finds it.
        Hero* companion = battle->heroes.back().get();
        ASSERT_NE(companion, nullptr);
        EXPECT_EQ(companion->getName(), "Lobrenta");
        EXPECT_EQ(companion->role, Role::Com);
        EXPECT_EQ(companion->getGroup(), side);
        // Both places lie 272 points in from their own side's edge of the 3072-point map: 3072 -
        // 272 = 2800.
        EXPECT_EQ(companion->getPosition(), side == Group::Edrevan ? engine::Vec2(272, 80) : engine::Vec2(2800, 80));
        EXPECT_EQ(companion->getLV(), 4u);
        EXPECT_EQ(companion->walkSpeed, kNormalWalkSpeed);
        // The id continues from the size of the list. In the first pass the fighter is alone, so
        // its companion gets 2. Nothing is removed between the passes, so the second pass starts
        // with three fighters and its companion gets 4.
        EXPECT_EQ(companion->getCharId(), static_cast<int>(before) + 1);
        EXPECT_TRUE(companion->isScheduled(&CharacterBase::setAI));
    }
}

// The thrower's normal attack throws a knife and places a dragon 0.2 s in. Removed before that, it fires nothing;
// removed after, what it fired flies on and ends without it.
TEST_F(CloneTest, FighterRemovedInTheMiddleOfItsOwnAttack)
{
    for (const float removedAt : {0.1f, 0.3f}) {
        SCOPED_TRACE(removedAt);
        Fighter* thrower = fighter("Thrower", Group::Edrevan, {500, 100});
        thrower->attack(ABType::NAttack);
        ASSERT_EQ(thrower->getState(), State::NAttack);
        seconds(removedAt);
        // At 0.1 s the shot is still to come and nothing may be in the layer. At 0.3 s there must
        // be one knife and one dragon, so both sides of the 0.2 s mark are covered.
        const bool fired = removedAt > 0.2f;
        EXPECT_EQ(children<Bullet>().size(), fired ? 1u : 0u);
        EXPECT_EQ(named<Monster>("MagicDragon").size(), fired ? 1u : 0u);

        engine::Weak<Fighter> gone(thrower);
        removeUnit(battle->heroes, thrower);
        thrower->removeFromParent();
        frames(1);
        drain();
        // An attack that is still pending must not keep the thrower alive, or a fighter taken out
        // of battle could still fire.
        ASSERT_EQ(gone.get(), nullptr);
        // Long enough for the knife and the dragon to finish. Both go on after their owner was
        // freed, so nothing in their flight or their end may rely on it.
        seconds(3);
        EXPECT_TRUE(children<Bullet>().empty());
        EXPECT_TRUE(children<Monster>().empty());
    }
}

} // namespace
} // namespace fighter_summons
