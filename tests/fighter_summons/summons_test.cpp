// Summoned objects: where each name is placed and what follows, master links, the slug limit, the AI's decisions,
// the marks' removal, the shadow chain, the casters' orders, and casters that leave before their summons do.

#include "SummonsStage.h"

namespace fighter_summons {
namespace {

// Places summons on the shared stage through setMon and finds them again by name. An earlier
// object has to be gone before only can return the next one of its name, which is why the loops
// end their objects with dealloc.
class SummonTest : public SummonsStage
{
protected:
    // The one summoned object of the name in the battle.
    Monster* only(const std::string& name)
    {
        const std::vector<Monster*> found = named<Monster>(name);
        EXPECT_EQ(found.size(), 1u) << name;
        return found.empty() ? nullptr : found.front();
    }
};

// Where one name must appear and what must follow straight after setMon: whether the placer lists
// the object and whether it attacks at once.
struct PlacementCase
{
    const char* name;
    bool facingLeft;
    engine::Vec2 casterAt;
    float originY;
    engine::Vec2 at;
    bool listed;
    bool attacks;
    bool thinks; // its AI tick runs
};

// A caster 40 points wide at its position; "ground" is its originY while airborne.
TEST_F(SummonTest, EachNameIsPlacedByItsRow)
{
    // Offsets run forwards: "Bull" facing left stands at 400 - 32 = 368, "Mouse" facing right at
    // 400 + 32 = 432. For an airborne caster the ground counts: at y 150 with originY 80, "Bull"
    // is put at 80. "TrumvelRed" and "Ostrevin" stand 32 lower than their caster, at 68.
    const PlacementCase cases[] = {
        {"Laser", true, {400, 100}, 0, {300, 100}, true, true, false},
        {"FakeSorvanet", false, {400, 150}, 80, {400, 80}, true, true, false},
        {"Tenmu", false, {400, 100}, 0, {400, 0}, false, true, false}, // its originY even when it is 0
        {"TrumvelRed", true, {400, 100}, 0, {160, 68}, false, true, false},
        {"Ostrevin", false, {400, 100}, 0, {456, 68}, true, true, false},
        {"Bull", true, {400, 150}, 80, {368, 80}, true, true, false},
        {"Mouse", false, {400, 100}, 0, {432, 100}, true, false, true},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Caster* placer = caster("Placer", Group::Edrevan, c.casterAt, c.facingLeft);
        placer->originY = c.originY;
        placer->setMon(c.name);
        Monster* object = only(c.name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->role, Role::Mon);
        EXPECT_EQ(object->getGroup(), Group::Edrevan);
        EXPECT_EQ(object->master.get(), placer);
        EXPECT_EQ(object->charFlip, c.facingLeft);
        EXPECT_EQ(object->isFlippedX(), c.facingLeft);
        EXPECT_EQ(object->getPosition(), c.at);
        EXPECT_EQ(object->getZOrder(), -static_cast<int>(c.at.y));
        EXPECT_EQ(listed(*placer, object), c.listed);
        EXPECT_EQ(object->getState() == State::NAttack, c.attacks);
        EXPECT_EQ(object->isScheduled(&CharacterBase::setAI), c.thinks);
        EXPECT_EQ(object->getMaxHP(), 500u);
        EXPECT_EQ(object->getHeight(), 40);
        EXPECT_EQ(object->getCoin(), 50u);
        EXPECT_EQ(object->hasGear04, std::string(c.name) == "Ostrevin");
        // Ends the object through its own removal, which must also take it out of the placer's
        // list. This also leaves the name free for the second "Tenmu" below, where only accepts a
        // single one.
        object->dealloc();
        EXPECT_FALSE(listed(*placer, object));
        placer->removeFromParent();
    }
    // "Tenmu" is anchored a little below its feet.
    Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
    placer->setMon("Tenmu");
    EXPECT_EQ(only("Tenmu")->getAnchorPoint(), engine::Vec2(0.5f, -0.1f));
}

TEST_F(SummonTest, FlyingObjectLeavesItsCastersListAtTheEnd)
{
    Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
    placer->setMon("MagicDragon");
    engine::Ptr<Monster> dragon(only("MagicDragon"));
    EXPECT_TRUE(dragon->hasGear04);
    EXPECT_TRUE(listed(*placer, dragon.get()));
    seconds(1.9f);
    EXPECT_EQ(dragon->getParent(), battle.get());
    seconds(0.15f);
    EXPECT_EQ(dragon->getParent(), nullptr);
    EXPECT_NEAR(dragon->getPositionX(), 432 + 156, 0.01f);
    EXPECT_FALSE(listed(*placer, dragon.get()));
    EXPECT_EQ(dragon->getState(), State::Dead);
}

TEST_F(SummonTest, MasterLinksFollowTheCastersOwn)
{
    Caster* top = caster("Top", Group::Edrevan, {100, 100});
    Caster* middle = caster("Middle", Group::Edrevan, {200, 100});
    struct LinkCase
    {
        const char* what;
        CharacterBase* master;
        CharacterBase* secMaster;
        CharacterBase* wantMaster; // null: the caster itself
        CharacterBase* wantSecMaster;
    };
    // Null in the last two columns can stand for the placer, because a row's placer is made inside
    // the loop. Second row: the placer has a master but no secMaster, so the mouse's master is top
    // and its secMaster the placer. Third row: the placer has both links, so the mouse's master is
    // the placer itself and its secMaster is top.
    const LinkCase cases[] = {
        {"no master", nullptr, nullptr, nullptr, nullptr},
        {"a clone (master, no secMaster)", top, nullptr, top, nullptr /* the caster */},
        {"a companion's companion", middle, top, nullptr, top},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
        placer->master = c.master;
        placer->secMaster = c.secMaster;
        placer->setMon("Mouse");
        Monster* mouse = only("Mouse");
        ASSERT_NE(mouse, nullptr);
        EXPECT_EQ(mouse->master.get(), c.wantMaster ? c.wantMaster : placer);
        // Turns the table's null into the real expectation: the placer when it has a master but no
        // secMaster, otherwise no secMaster at all.
        const CharacterBase* wantSec =
            c.wantSecMaster ? c.wantSecMaster : (c.master && !c.secMaster ? placer : nullptr);
        EXPECT_EQ(mouse->secMaster.get(), wantSec);
        EXPECT_TRUE(listed(*placer, mouse)) << "the placing character lists it";
        mouse->dealloc();
        EXPECT_FALSE(listed(*placer, mouse)) << "and lets go of it at its end, whoever its master is";
        placer->removeFromParent();
    }
}

TEST_F(SummonTest, SmallSlugIsPlacedOnlyWhileTheListHoldsAtMostTwo)
{
    for (const std::size_t already : {2u, 3u}) {
        SCOPED_TRACE(already);
        Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
        std::vector<Caster*> others;
        for (std::size_t i = 0; i < already; ++i) {
            others.push_back(caster("Other", Group::Edrevan, {0, 0}));
            // The entries are other characters, not slugs: the limit counts the whole list,
            // whoever is in it.
            placer->monsterArray.emplace_back(others.back());
        }
        placer->setMon("SmallSlug");
        const std::vector<Monster*> slugs = named<Monster>("SmallSlug");
        // With two entries the slug is placed and becomes the third; with three, setMon places
        // nothing and the list stays at three.
        if (already == 2) {
            ASSERT_EQ(slugs.size(), 1u);
            EXPECT_EQ(placer->monsterArray.size(), 3u);
            EXPECT_TRUE(slugs[0]->isScheduled(&CharacterBase::setAI));
            slugs[0]->dealloc();
        } else {
            EXPECT_TRUE(slugs.empty());
            EXPECT_EQ(placer->monsterArray.size(), 3u);
        }
        placer->removeFromParent();
        for (Caster* other : others)
            other->removeFromParent();
    }
}

TEST_F(SummonTest, MineHidesFromThePlayersFoesStandsAndStrikesFightersOnce)
{
    // The player's side decides whether a mine can be seen: one of the player's own group shows,
    // one of the other group is hidden.
    battle->modeFlags.playerGroup = Group::Edrevan;
    for (const Group side : {Group::Edrevan, Group::Dunvorth}) {
        SCOPED_TRACE(side == Group::Edrevan ? "the player's side" : "the other side");
        Caster* placer = caster("Placer", side, {400, 100});
        placer->setMon("Mine");
        Monster* mine = only("Mine");
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(static_cast<engine::Node*>(mine)->isVisible(), side == Group::Edrevan);
        mine->dealloc();
        placer->removeFromParent();
    }

    Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
    Fighter* foe = fighter("Tazmel", Group::Dunvorth, {532, 100});
    placer->setMon("Mine"); // at (432, 100), 100 points from the foe
    Monster* mine = only("Mine");
    seconds(1);
    EXPECT_EQ(mine->getPosition(), engine::Vec2(432, 100)) << "a mine never moves";
    EXPECT_EQ(mine->mainTarget.get(), foe);
    EXPECT_NE(mine->getState(), State::NAttack);
    // Having a target 100 points away is not enough to strike, so the mine goes on thinking until
    // one comes within reach.
    EXPECT_TRUE(mine->isScheduled(&CharacterBase::setAI));

    foe->setPosition(450, 110); // within 32 by 16
    // The mine notices the move on an AI tick rather than at once; seven frames, about 0.12 s,
    // leave time for one.
    frames(7);
    EXPECT_EQ(mine->getState(), State::NAttack);
    EXPECT_FALSE(mine->isScheduled(&CharacterBase::setAI)) << "it strikes once";
}

TEST_F(SummonTest, TrapStandsAndKeepsStrikingWhileItsTargetIsNear)
{
    Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
    placer->setMon("Traps");
    Monster* trap = only("Traps");
    Fighter* foe = fighter("Tazmel", Group::Dunvorth, {460, 128}); // 28 by 28 from the trap
    int strikes = 0;
    State before = trap->getState();
    for (int i = 0; i < 120; ++i) { // 2 s; each strike lasts 0.3 s and then idles
        frames(1);
        // Counts the change into NAttack, not the frames spent in it: a strike of 0.3 s spans
        // about 18 frames but adds one.
        if (trap->getState() == State::NAttack && before != State::NAttack)
            ++strikes;
        before = trap->getState();
    }
    EXPECT_GE(strikes, 3);
    EXPECT_TRUE(trap->isScheduled(&CharacterBase::setAI));
    EXPECT_EQ(trap->getPosition(), engine::Vec2(432, 100));

    foe->setPosition(470, 100); // 38 across: out of reach
    seconds(0.5f);
    EXPECT_EQ(trap->getState(), State::Idle);
}

TEST_F(SummonTest, WithoutATargetAMouseIdlesAndASpiderAdvances)
{
    Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
    fighter("Tazmel", Group::Dunvorth, {1000, 100}); // beyond 288
    placer->setMon("Mouse");
    placer->setMon("Spider");
    Monster* mouse = only("Mouse");
    Monster* spider = only("Spider");
    seconds(1);
    EXPECT_EQ(mouse->mainTarget.get(), nullptr);
    EXPECT_EQ(mouse->getState(), State::Idle);
    EXPECT_EQ(mouse->getPositionX(), 432);
    EXPECT_EQ(spider->getState(), State::Walk);
    EXPECT_GT(spider->getPositionX(), 432) << "towards the enemy base on the right";
}

TEST_F(SummonTest, MouseWalksToItsTargetTurnsStrikesAndStops)
{
    Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
    Fighter* foe = fighter("Tazmel", Group::Dunvorth, {380, 100}); // behind the mouse
    placer->setMon("Mouse");
    Monster* mouse = only("Mouse");
    // Stops as soon as the mouse gives up its AI tick, or after 2 s, so a mouse that does not
    // strike fails the check below instead of hanging the test.
    for (int i = 0; i < 120 && mouse->isScheduled(&CharacterBase::setAI); ++i)
        frames(1);
    EXPECT_FALSE(mouse->isScheduled(&CharacterBase::setAI)) << "it strikes once and stops";
    EXPECT_EQ(mouse->mainTarget.get(), foe);
    EXPECT_EQ(mouse->getState(), State::NAttack);
    EXPECT_TRUE(mouse->charFlip) << "it turned to face its target";
    // The mouse started 52 points away, at 432; within 32 of the foe at 380 means that it came to
    // 412 or nearer.
    EXPECT_LE(mouse->getPositionX() - foe->getPositionX(), 32);
    EXPECT_LT(mouse->getPositionX(), 432) << "it walked to its target";
}

TEST_F(SummonTest, HomingBladeFollowsATargetInFrontElseFliesStraightOn)
{
    for (const bool inFront : {true, false}) {
        SCOPED_TRACE(inFront ? "target in front" : "target behind");
        Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
        Fighter* foe = fighter("Tazmel", Group::Dunvorth, {inFront ? 600.f : 300.f, 130});
        // Set before setMon, because the blade takes its target from its caster as it is placed,
        // and only if the target lies in front: at 600 it does, at 300 it is behind.
        placer->mainTarget = foe;
        placer->setMon("WislenSRK");
        engine::Ptr<Monster> blade(only("WislenSRK"));
        ASSERT_TRUE(blade);
        EXPECT_EQ(blade->getPosition(), engine::Vec2(448, 100));
        EXPECT_EQ(blade->mainTarget.get(), inFront ? foe : nullptr);
        EXPECT_EQ(blade->isScheduled(&CharacterBase::setAI), inFront);
        if (inFront) {
            seconds(5);
            EXPECT_EQ(blade->getParent(), nullptr) << "removed on reaching the fighter";
            EXPECT_LE(std::abs(blade->getPositionX() - 600), 48);
            EXPECT_LE(std::abs(blade->getPositionY() - 130), 32);
        } else {
            EXPECT_EQ(blade->getState(), State::Walk);
            seconds(1);
            EXPECT_GT(blade->getPositionX(), 448);
            // The foe is at y 130, so an unchanged 100 shows that the blade did not turn towards
            // it.
            EXPECT_EQ(blade->getPositionY(), 100);
            blade->dealloc();
        }
        placer->mainTarget = nullptr;
        removeUnit(battle->heroes, foe);
        foe->removeFromParent();
        placer->removeFromParent();
    }
}

TEST_F(SummonTest, RemovingAMarkTakesEveryMarkOfItsNameAndGivesTheSkillBack)
{
    Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
    placer->sAttackCD1 = 2;
    placer->setMon("QuelvastMark");
    // The mouse between the two marks shows that the removal goes by name and not by place in the
    // list.
    placer->setMon("Mouse");
    placer->setMon("QuelvastMark");
    EXPECT_TRUE(placer->isSkill1Ready);
    const std::vector<Monster*> marks = named<Monster>("QuelvastMark");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(placer->monsterArray.size(), 3u);

    // Ending one mark ends the other too, takes both out of the list and makes skill 1 unready for
    // the 2 s of sAttackCD1. The pointers in marks are not to be used after this.
    marks[1]->dealloc();
    EXPECT_TRUE(named<Monster>("QuelvastMark").empty());
    ASSERT_EQ(placer->monsterArray.size(), 1u);
    EXPECT_EQ(placer->monsterArray[0]->getName(), "Mouse");
    EXPECT_FALSE(placer->isSkill1Ready);
    seconds(1.9f);
    EXPECT_FALSE(placer->isSkill1Ready);
    seconds(0.2f);
    EXPECT_TRUE(placer->isSkill1Ready) << "after the skill-1 cool-down";
}

// The shadow holds its caster, reaches an enemy at its far end, places its hand there; the hand's removal ends the
// shadow, and the shadow's end frees its caster.
TEST_F(SummonTest, ShadowChainFromSeizeToRelease)
{
    Caster* caster_ = caster("Tedrovin", Group::Edrevan, {400, 100});
    caster_->state = State::SAttack;
    caster_->setMon("Pemsa");
    engine::Ptr<Monster> shadow(only("Pemsa"));
    ASSERT_TRUE(shadow);
    EXPECT_TRUE(caster_->suppressHurt);
    EXPECT_EQ(shadow->getPosition(), engine::Vec2(416, 100));
    EXPECT_EQ(shadow->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_TRUE(listed(*caster_, shadow.get()));

    seconds(0.5f);
    EXPECT_TRUE(named<Monster>("PemsaHand").empty()) << "nobody within reach";
    Fighter* foe = fighter("Tazmel", Group::Dunvorth, {430, 120});
    frames(7);
    engine::Ptr<Monster> hand(only("PemsaHand"));
    ASSERT_TRUE(hand);
    // The shadow stops its AI tick once its hand is placed, so it does not go on to place another.
    EXPECT_FALSE(shadow->isScheduled(&CharacterBase::setAI));
    EXPECT_EQ(hand->master.get(), caster_);
    // The shadow is just the hand's secMaster: the master and the list are the caster's, although
    // it was the shadow that placed the hand.
    EXPECT_EQ(hand->secMaster.get(), shadow.get());
    EXPECT_TRUE(listed(*caster_, hand.get())) << "the hand joins the caster's list";
    EXPECT_FALSE(listed(*shadow, hand.get()));
    (void)foe;

    hand->dealloc();
    // Only the hand was ended; within this second the shadow follows it, and the shadow's own end
    // empties the caster's list, puts the caster back to Idle and clears suppressHurt.
    seconds(1);
    EXPECT_EQ(hand->getParent(), nullptr);
    EXPECT_EQ(shadow->getParent(), nullptr);
    EXPECT_EQ(shadow->getState(), State::Dead);
    EXPECT_TRUE(caster_->monsterArray.empty());
    EXPECT_EQ(caster_->getState(), State::Idle);
    EXPECT_FALSE(caster_->suppressHurt);
}

TEST_F(SummonTest, CastersOrderTheirSummonsByName)
{
    // Each summon's attack values tell which attack it was asked for: 40 normal, 41 skill 1, 42 skill 2.
    struct OrderCase
    {
        const char* caster;
        State casterState;
        int order;
        const char* summon;
        int specialState;
        int wantValue; // 0: not ordered
    };
    // The order number is not the skill number: "Tolvey" gives order 2 and "Bull" uses skill 1.
    // "Parents" with specialState 1 ignores order 1 but still takes order 2. "Phendrox" gets a
    // normal attack out of "Bull" while itself in NAttack, and nothing while idle.
    const OrderCase cases[] = {
        {"Tolvey", State::Idle, 2, "Bull", 0, 41},
        {"Plomvar", State::Idle, 1, "Bull", 0, 41},
        {"Tolvey", State::Idle, 1, "Traps", 0, 0},
        {"Pellidor", State::Idle, 1, "Wintrel", 0, 41},
        {"Mendrel", State::Idle, 2, "PhendroxET", 0, 42},
        {"Pellidor", State::Idle, 1, "Bull", 0, 0},
        {"Mirdra", State::Idle, 1, "Parents", 0, 41},
        {"Mirdra", State::Idle, 1, "Parents", 1, 0},
        {"Mirdra", State::Idle, 2, "Parents", 1, 42},
        {"Phendrox", State::NAttack, 2, "Bull", 0, 40},
        {"VortselKestrovan", State::NAttack, 1, "Bull", 0, 40},
        {"Phendrox", State::Idle, 1, "Bull", 0, 0},
        {"Ezmo", State::Idle, 1, "Bull", 0, 0},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.caster) + " orders " + c.summon + " with " + std::to_string(c.order));
        Caster* placer = caster(c.caster, Group::Edrevan, {400, 100});
        placer->state = c.casterState;
        // A plain Caster under the summon's name is enough, since orders go by name. It is listed
        // by hand because setMon would start things of its own: "Bull" attacks as soon as it is
        // placed, which would blur currentAttackValue.
        Caster* summon = caster(c.summon, Group::Edrevan, {432, 100});
        summon->setNAttackValue(40);
        summon->sAttackValue1 = 41u;
        summon->sAttackValue2 = 42u;
        summon->specialState = c.specialState;
        placer->monsterArray.emplace_back(summon);
        placer->setMonAttack(c.order);
        EXPECT_EQ(summon->currentAttackValue, c.wantValue);
        placer->removeFromParent();
        summon->removeFromParent();
    }
}

// Summons and their flights hold their caster weakly: a caster that leaves first leaves them to end on their own.
TEST_F(SummonTest, CasterLeavingBeforeItsSummonsEnd)
{
    Caster* placer = caster("Placer", Group::Edrevan, {400, 100});
    fighter("Tazmel", Group::Dunvorth, {600, 100});
    // The four summons end in different ways: a flight that runs out, an object that thinks and
    // strikes, a mark that clears its caster's list, and a shadow that holds its caster.
    placer->setMon("MagicDragon");
    placer->setMon("Mouse");
    placer->setMon("QuelvastMark");
    placer->setMon("Pemsa");
    engine::Weak<CharacterBase> gone(placer);
    placer->removeFromParent();
    frames(1);
    drain();
    // If something still held the placer, the rest would show nothing about a missing master, so
    // the test stops here.
    ASSERT_EQ(gone.get(), nullptr);
    seconds(2.5f);
    EXPECT_TRUE(named<Monster>("MagicDragon").empty());
    for (Monster* left : children<Monster>()) {
        EXPECT_EQ(left->master.get(), nullptr);
        left->dealloc(); // a mark or shadow without its master still goes
    }
    // Gives summons that do not leave the battle at once the time to go before it is checked.
    seconds(1);
    EXPECT_TRUE(children<Monster>().empty());
}

} // namespace
} // namespace fighter_summons
