/*
 * Checks the summoned fighters from creation to removal: what a tick decides, what createClone()
 * and setClone() produce, when a summon leaves, and which class Provider builds for a name. Single
 * decisions are tested by calling perform() directly, while schedule and lifetime are tested with
 * doAI() and run(). summoned() clears the field before it places master and summon, so targets
 * have to be added after it.
 */
#include "SummonerFixture.h"

#include "battle/Provider.h"
#include "battle/UnitList.h"
#include "core/Log.h"
#include "roster/summon/SummonerFamily.h"

#include <functional>
#include <typeinfo>
#include <vector>

// The summons' routines, their making, and every name of the family giving its class.

using namespace summoners_test;

// Keeps hold of the master it places, so that a test can kill it or take it out of the battle
// while the summon is working.
class SummonTest : public SummonerTest
{
protected:
    // A summoned fighter of class T at the home point, made by a master standing behind it.
    template<class T> T* summoned(const std::string& name)
    {
        // Targets of the previous case would otherwise still be there and change the decision.
        clearField();
        maker = hero<Dummy>("Maker", Group::Edrevan, kHome - engine::Vec2{200, 0});
        T* made = unit<T>(name, Role::Summon, Group::Edrevan, kHome);
        // Entered in the hero list by hand, which gives the removal test an entry that has to
        // disappear.
        battle->heroes.push_back(made);
        made->master = maker.get();
        return made;
    }

    // Weak, so the fixture does not keep the master alive once it has left the battle.
    engine::Weak<Dummy> maker;
};

TEST_F(SummonTest, TheLaneSummonsWorkCreepsAndTowersOnly)
{
    struct Lane
    {
        const char* what;
        // Called after summoned(), whose clearField() would wipe out anything placed earlier.
        std::function<void()> field;
        Decision expected;
    };
    // A target at 20 is near enough to be struck and one at 100 is not. With a tower at 20 and a
    // creep at 200, kApproach therefore points to the creep having been chosen over the nearer
    // tower.
    const Lane cases[] = {
        {"a creep in reach: closes in", [this] { creep(100); }, kApproach},
        {"beside it: strikes", [this] { creep(-20); }, attacks(NAttack)},
        {"a tower when no creep", [this] { tower(200); }, kApproach},
        {"a creep before a nearer tower",
         [this] {
             tower(20);
             creep(200);
         },
         kApproach},
        {"an enemy fighter is no target: marches on",
         [this] {
             hero<Dummy>("Foe", Group::Dunvorth, kHome + engine::Vec2{20, 0});
         },
         kNoTarget},
        {"a lifted creep is measured where it is",
         [this] {
             Flog* lifted = creep(20, 60);
             // The origin is put on the summon's own line while the creep itself is lifted by 60.
             // Measured by its origin it would be 20 away and struck, so kApproach shows that the
             // actual position counts.
             lifted->originY = kHome.y;
         },
         kApproach},
    };
    for (const Lane& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"Centipede", "DremotClone"}) {
            // The two classes share the base LaneSummon; casting one branch is enough for the
            // conditional to take that type.
            auto* s = std::string(name) == "Centipede" ? static_cast<LaneSummon*>(summoned<Centipede>(name))
                                                       : summoned<DremotClone>(name);
            c.field();
            s->perform();
            EXPECT_EQ(s->lastDecision, c.expected) << name;
        }
    }
    // It turns to strike.
    auto* s = summoned<Centipede>("Centipede");
    // The creep is placed to the left, so a true charFlip can only come from the turn.
    creep(-20);
    s->perform();
    EXPECT_TRUE(s->charFlip);
}

TEST_F(SummonTest, SlugUsesItsSkillsWithoutTurning)
{
    struct Row
    {
        const char* what;
        bool s1, s2;
        Decision expected;
        bool turned;
    };
    // The creep stands behind the summon in all rows. Both skills go off with charFlip still
    // false, and the normal attack alone turns it. The first row has both skills ready and so also
    // fixes that skill 1 comes first.
    const Row rows[] = {
        {"skill 1", true, true, attacks(Skill1), false},
        {"skill 2", false, true, attacks(Skill2), false},
        {"the normal attack, turned", false, false, attacks(NAttack), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto* s = summoned<Slug>("Slug");
        s->isSkill1Ready = r.s1;
        s->isSkill2Ready = r.s2;
        creep(-20);
        s->perform();
        EXPECT_EQ(s->lastDecision, r.expected);
        EXPECT_EQ(s->charFlip, r.turned);
    }
    // Busy, it waits.
    auto* s = summoned<Slug>("Slug");
    // The creep is in reach, so kNothing comes from the Hurt state and not from a lack of targets.
    s->state = State::Hurt;
    creep(-20);
    s->perform();
    EXPECT_EQ(s->lastDecision, kNothing);
}

TEST_F(SummonTest, DogWallStrikesOnItsOwnTickWhateverIsNear)
{
    auto* wall = summoned<DogWall>("DogWall");
    // Starts the scheduled ticks instead of calling perform(), because the test is about the
    // wall's own timing; 0.15 seconds must be enough for the first strike. No target is on the
    // field.
    wall->doAI();
    run(0.15f);
    EXPECT_EQ(wall->lastDecision, attacks(NAttack));
    EXPECT_EQ(wall->getPosition(), kHome);
}

TEST_F(SummonTest, ASummonWithoutItsMasterStandsAndLeaves)
{
    struct Loss
    {
        const char* what;
        std::function<void(RosterFighter&)> lose;
    };
    // The link can be lost in two ways: it is empty, or it still names a master that is no longer
    // in the battle. Both must have the same result.
    const Loss losses[] = {
        {"never had one", [](RosterFighter& s) { s.master.reset(); }},
        {"the master has left the battle", [this](RosterFighter&) { maker->removeFromParent(); }},
    };
    const std::function<RosterFighter*()> makers[] = {
        [this] { return summoned<Centipede>("Centipede"); },
        [this] { return summoned<Slug>("Slug"); },
        [this] { return summoned<DogWall>("DogWall"); },
    };
    for (const Loss& loss : losses)
        for (const auto& make : makers) {
            SCOPED_TRACE(loss.what);
            RosterFighter* s = make();
            // The weak reference tells whether the summon still exists, which the plain pointer
            // cannot.
            engine::Weak<RosterFighter> watch = s;
            // A creep within striking distance makes the test stricter: kStand shows that the
            // missing master outweighs a target.
            creep(-20);
            // The tick is scheduled first, so that the later isScheduled() check has something
            // that must have been undone.
            s->doAI();
            loss.lose(*s);
            // Runs the tick by hand, so the moment between leaving and being freed can be examined
            // before any frame passes.
            s->setAI(0);
            // This has to be an ASSERT, because the checks after it read through the plain pointer
            // s.
            ASSERT_TRUE(watch) << "still there to the end of the frame";
            EXPECT_EQ(s->lastDecision, kStand);
            EXPECT_EQ(s->getParent(), nullptr);
            EXPECT_FALSE(containsUnit(battle->heroes, s));
            EXPECT_FALSE(s->isScheduled(&CharacterBase::setAI));
            // Once frames have passed, nothing may hold the summon any more, and the weak
            // reference must be empty.
            run(0.2f);
            EXPECT_FALSE(watch);
        }
    // A master that is only dead, waiting for its rebirth, still holds its summon.
    auto* s = summoned<Centipede>("Centipede");
    // The master is dead but still in the battle, unlike in the cases above, so the summon goes on
    // striking.
    maker->state = State::Dead;
    creep(-20);
    s->perform();
    EXPECT_EQ(s->lastDecision, attacks(NAttack));
}

TEST_F(SummonTest, TheSummonersMakeTheirSummonsWithoutHitReactions)
{
    // Replaces the log output with a function that drops every message.
    engine::setLogSink([](const std::string&) {});
    auto* sorvanet = hero<Sorvanet>("Sorvanet", Group::Edrevan, kHome);
    auto* dremot = hero<Dremot>("Dremot", Group::Edrevan, kHome);
    auto* dubrasse = hero<Dubrasse>("Dubrasse", Group::Edrevan, kHome);
    auto* helvisma = hero<Helvisma>("Helvisma", Group::Edrevan, kHome);
    struct Made
    {
        Hero* summon;
        const char* name;
        std::function<bool(Hero*)> is;
    };
    const Made made[] = {
        {sorvanet->createClone(5), "Centipede", [](Hero* h) { return dynamic_cast<Centipede*>(h) != nullptr; }},
        {dremot->createClone(5), "DremotClone", [](Hero* h) { return dynamic_cast<DremotClone*>(h) != nullptr; }},
        {dubrasse->createClone(5), "DogWall", [](Hero* h) { return dynamic_cast<DogWall*>(h) != nullptr; }},
        {helvisma->createClone(5), "Slug", [](Hero* h) { return dynamic_cast<Slug*>(h) != nullptr; }},
    };
    for (const Made& m : made) {
        SCOPED_TRACE(m.name);
        ASSERT_NE(m.summon, nullptr);
        EXPECT_TRUE(m.is(m.summon));
        EXPECT_EQ(m.summon->role, Role::Summon);
        EXPECT_EQ(m.summon->group, Group::Edrevan);
        EXPECT_TRUE(m.summon->isArmored);
    }
    // Index 2 is Dubrasse's DogWall, so this line depends on the order of the table above.
    EXPECT_EQ(made[2].summon->getAnchorPoint(), engine::Vec2(0.5f, 0.1f));
    EXPECT_EQ(hero<Frel>("Frel", Group::Edrevan, kHome)->createClone(5), nullptr);
    // None of them is listed among the maker's summons.
    EXPECT_TRUE(sorvanet->getMonsterArray().empty());
}

// Made by the frame event, each summon stands in front of its maker on the maker's side, works on its own tick
// and leaves when its time is out; none joins the maker's list.
TEST_F(SummonTest, TheFrameEventPutsEachSummonToWorkForItsTime)
{
    engine::setLogSink([](const std::string&) {});
    struct Row
    {
        const char* maker;
        std::function<Hero*()> make;
        std::function<bool(Hero*)> is;
        // The maker's own value is set to 700 below. Three summons are expected to have the same
        // 700, while DogWall has 1060 and so does not simply repeat its maker's.
        unsigned attack;
        // No target is placed, so the lane summons and Slug find nothing, while DogWall strikes
        // all the same.
        Decision firstTick;
    };
    // The pointer argument is there only to deduce T and is never dereferenced, which is why null
    // pointers are passed. The result is a predicate that also accepts classes derived from T.
    const auto of = []<class T>(T*) { return [](Hero* h) { return dynamic_cast<T*>(h) != nullptr; }; };
    const Row rows[] = {
        {"Sorvanet", [this] { return hero<Sorvanet>("Sorvanet", Group::Edrevan, kHome); },
         of(static_cast<Centipede*>(nullptr)), 700, kNoTarget},
        {"Dremot", [this] { return hero<Dremot>("Dremot", Group::Edrevan, kHome); },
         of(static_cast<DremotClone*>(nullptr)), 700, kNoTarget},
        {"Dubrasse", [this] { return hero<Dubrasse>("Dubrasse", Group::Edrevan, kHome); },
         of(static_cast<DogWall*>(nullptr)), 1060, attacks(NAttack)},
        {"Helvisma", [this] { return hero<Helvisma>("Helvisma", Group::Edrevan, kHome); },
         of(static_cast<Slug*>(nullptr)), 700, kNoTarget},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.maker);
        clearField();
        Hero* maker = row.make();
        maker->setNAttackValue(700);
        maker->setClone(2);
        // Maker and summon must be the only two entries. Otherwise back() on the next line might
        // be the maker or some other fighter.
        ASSERT_EQ(battle->heroes.size(), 2u);
        auto* made = dynamic_cast<RosterFighter*>(battle->heroes.back().get());
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(row.is(made));
        // Taken before time runs, since made may be freed during run() and must not be read
        // without asking this first.
        const engine::Weak<RosterFighter> watch = made;
        EXPECT_EQ(made->getMaster(), maker);
        EXPECT_EQ(made->role, Role::Summon);
        EXPECT_EQ(made->group, Group::Edrevan);
        EXPECT_TRUE(made->isArmored);
        EXPECT_EQ(made->getNAttackValue(), row.attack);
        // 32 in front of the maker and 1 lower, so the two do not share a position.
        EXPECT_EQ(made->getPosition(), kHome + engine::Vec2(32, -1));
        EXPECT_TRUE(maker->getMonsterArray().empty());

        run(0.15f);
        ASSERT_TRUE(watch) << "a summon with its master does not leave early";
        EXPECT_EQ(made->lastDecision, row.firstTick);
        // Together with the 0.15 above this makes 2.15 seconds, just past the 2 given to
        // setClone().
        run(2);
        EXPECT_FALSE(watch);
    }
}

TEST_F(SummonTest, EveryNameOfTheFamilyGivesItsClass)
{
    engine::setLogSink([](const std::string&) {});
    struct Row
    {
        std::vector<const char*> names;
        std::function<bool(Hero*)> is;
    };
    const auto of = []<class T>(T*) { return [](Hero* h) { return dynamic_cast<T*>(h) != nullptr; }; };
    // Stricter than the predicate above: typeid compares the object's actual class, so a derived
    // class fails. On a null pointer typeid would throw, hence the ASSERT_NE before the predicate
    // is called.
    const auto exactly = []<class T>(T*) { return [](Hero* h) { return typeid(*h) == typeid(T); }; };
    // Rows with exactly() demand the class itself; those with of() would also accept a subclass
    // under that name.
    const Row rows[] = {
        {{"Sorvanet", "Elvondra"}, exactly(static_cast<Sorvanet*>(nullptr))},
        {{"Dremot", "Osve"}, exactly(static_cast<Dremot*>(nullptr))},
        {{"Frel", "Pelgrast", "Vestrowin"}, exactly(static_cast<Frel*>(nullptr))},
        {{"Centipede"}, exactly(static_cast<Centipede*>(nullptr))},
        {{"DremotClone"}, exactly(static_cast<DremotClone*>(nullptr))},
        {{"Dubrasse"}, of(static_cast<Dubrasse*>(nullptr))},
        {{"DogWall"}, of(static_cast<DogWall*>(nullptr))},
        {{"Parvenol2", "Glostrum", "AdultMildrev", "Helvisma", "Parvenol", "StelvornZelvane"},
         of(static_cast<Helvisma*>(nullptr))},
        {{"Slug"}, of(static_cast<Slug*>(nullptr))},
        {{"Wurmelt"}, exactly(static_cast<Wurmelt*>(nullptr))},
        {{"Ruvelda", "Glaswen", "GlaswenWar"}, exactly(static_cast<Ruvelda*>(nullptr))},
        {{"Vemro", "Grelmund"}, exactly(static_cast<Vemro*>(nullptr))},
        {{"Dravenor", "GlostrumET"}, exactly(static_cast<Dravenor*>(nullptr))},
    };
    for (const Row& row : rows)
        for (const char* name : row.names) {
            SCOPED_TRACE(name);
            // The class must follow from the name alone, so each name is tried in three roles.
            for (Role role : {Role::Com, Role::Clone, Role::Summon}) {
                Hero* made = Provider::create(name, role, Group::Edrevan);
                ASSERT_NE(made, nullptr);
                EXPECT_TRUE(row.is(made));
            }
        }
}
