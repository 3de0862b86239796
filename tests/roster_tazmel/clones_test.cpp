#include "TazmelFixture.h"

#include "battle/Provider.h"
#include "roster/puppet/PuppetFighters.h"

#include <functional>

// The clone hooks of each form, what "setClone" hands the minion, and how long the minion lives.

namespace {

template<class T> bool is(const CharacterBase* c) { return dynamic_cast<const T*>(c) != nullptr; }

} // namespace

TEST_F(TazmelTest, EachFormMakesItsOwnMinion)
{
    struct Case
    {
        const char* maker;
        std::function<Hero*(const char*)> make;
        const char* carries;
        bool (*isClass)(const CharacterBase*);
    };
    const auto tazmel = [this](const char* n) -> Hero* { return member<Tazmel>(n)->createClone(0); };
    const auto yelmoth = [this](const char* n) -> Hero* { return member<Yelmoth>(n)->createClone(0); };
    const auto fresh = [this](const char* n) -> Hero* { return member<TazmelNew>(n)->createClone(0); };
    const Case cases[] = {
        {"Tazmel", tazmel, "Tazmel", is<TazmelClone>},
        {"SageTazmel", tazmel, "SageTazmel", is<SageTazmelClone>},
        {"ZelvaneTazmel", tazmel, "Oslevant", is<Oslevant>},
        {"Yelmoth", yelmoth, "Yelmoth", is<YelmothClone>},
        {"TazmelNew", fresh, "TazmelNew", is<TazmelNewClone>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maker);
        Hero* minion = c.make(c.maker);
        ASSERT_NE(minion, nullptr);
        EXPECT_TRUE(c.isClass(minion));
        EXPECT_EQ(minion->getName(), c.carries);
        EXPECT_EQ(minion->getRole(), Role::Clone);
        EXPECT_EQ(minion->getGroup(), Group::Edrevan);
    }
    EXPECT_EQ(member<Tazmel>("MorlaskBaryon")->createClone(0), nullptr);
}

// The sage clone's skill 1 is its maker's special attack 1; the beast is armoured, piercing and fast.
TEST_F(TazmelTest, TheSageCloneAndTheBeastAreEquippedByTheHook)
{
    Tazmel* sage = member<Tazmel>("SageTazmel");
    sage->sAttackValue1 = 700u;
    sage->spcAttackType1 = "sp1_hit";
    sage->spcAttackCD1 = 12;
    Hero* clone = sage->createClone(0);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getSAttackValue1(), 700u);
    EXPECT_EQ(clone->sAttackType1, "sp1_hit");
    EXPECT_EQ(clone->sAttackCD1, 12u);

    Hero* beast = member<Tazmel>("ZelvaneTazmel")->createClone(0);
    ASSERT_NE(beast, nullptr);
    EXPECT_TRUE(beast->isArmored);
    EXPECT_TRUE(beast->hasGear04);
    EXPECT_EQ(beast->walkSpeed, kFastWalkSpeed);
    EXPECT_EQ(beast->originalWalkSpeed, kFastWalkSpeed);
}

// Every Liventh form answers with a ThirdVornsted, an armoured puppet in its summon list.
TEST_F(TazmelTest, EveryLiventhFormMakesThePuppet)
{
    for (const char* name : {"Dastenor", "LiventhRogue", "Liventh"}) {
        for (int value : {0, 5, 20}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(value));
            Liventh* self = member<Liventh>(name);
            Hero* puppet = self->createClone(value);
            ASSERT_NE(puppet, nullptr);
            EXPECT_EQ(puppet->getName(), "ThirdVornsted");
            EXPECT_EQ(puppet->getRole(), Role::Feldrim);
            EXPECT_EQ(puppet->getGroup(), Group::Edrevan);
            EXPECT_TRUE(puppet->isArmored);
            ASSERT_EQ(self->getMonsterArray().size(), 1u);
            EXPECT_EQ(self->getMonsterArray().front().get(), puppet);
            EXPECT_TRUE(is<ThirdVornsted>(puppet));
        }
    }
}

// Through the "setClone" event: the maker's current HP for "Tazmel" and "SageTazmel", full HP for the others; the
// value is the minion's life in seconds, 0 for a life until it is killed.
TEST_F(TazmelTest, TheEventPlacesTheMinionForItsLife)
{
    struct Case
    {
        const char* maker;
        int value;
        unsigned hp;
    };
    const Case cases[] = {
        {"Tazmel", 3, 3000},
        {"SageTazmel", 3, 3000},
        {"ZelvaneTazmel", 10, 3000}, // the beast with the value 10 takes the current HP too
        {"ZelvaneTazmel", 3, kHP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.maker) + " " + std::to_string(c.value));
        Tazmel* maker = member<Tazmel>(c.maker);
        maker->setHP(3000);
        maker->setClone(c.value);
        ASSERT_EQ(battle->heroes.size(), 2u);
        engine::Weak<Hero> minion = battle->heroes.back().get();
        EXPECT_EQ(minion->getHP(), c.hp);
        EXPECT_EQ(minion->getMaxHP(), kHP);
        EXPECT_EQ(minion->getMaster(), maker);
        EXPECT_EQ(minion->getPositionX(), kHome.x + 32);
        EXPECT_TRUE(minion->isAIDriven);
        play(c.value - 0.1);
        EXPECT_NE(minion->getState(), State::Dead);
        play(0.2);
        EXPECT_TRUE(!minion || minion->getState() == State::Dead);
    }

    Yelmoth* yelmoth = member<Yelmoth>("Yelmoth");
    yelmoth->setHP(3000);
    yelmoth->setClone(0);
    engine::Weak<Hero> forever = battle->heroes.back().get();
    EXPECT_EQ(forever->getHP(), kHP);
    play(30);
    ASSERT_TRUE(forever);
    EXPECT_NE(forever->getState(), State::Dead);
}

TEST_F(TazmelTest, MorlaskBaryonsCloneEventOnlyLogs)
{
    Tazmel* self = member<Tazmel>("MorlaskBaryon");
    self->setClone(5);
    EXPECT_EQ(battle->heroes.size(), 1u);
    EXPECT_TRUE(logged("Current character MorlaskBaryon can not create clone"));
}

// The factory gives the clone classes only for a clone's role, and the family's classes otherwise.
TEST_F(TazmelTest, TheFactoryGivesEachNameItsClass)
{
    struct Case
    {
        const char* name;
        Role role;
        bool (*isClass)(const CharacterBase*);
    };
    const Case cases[] = {
        {"Tazmel", Role::Clone, is<TazmelClone>},
        {"SageTazmel", Role::Clone, is<SageTazmelClone>},
        {"ZelvaneTazmel", Role::Clone, is<ZelvaneTazmelClone>},
        {"Yelmoth", Role::Clone, is<YelmothClone>},
        {"TazmelNew", Role::Clone, is<TazmelNewClone>},
        {"Oslevant", Role::Clone, is<Oslevant>},
        {"Oslevant", Role::Com, is<Oslevant>},
        {"Tazmel", Role::Com, is<Tazmel>},
        {"SageTazmel", Role::Player, is<Tazmel>},
        {"ZelvaneTazmel", Role::Summon, is<Tazmel>},
        {"MorlaskBaryon", Role::Com, is<Tazmel>},
        {"MorlaskBaryon", Role::Clone, is<Tazmel>},
        {"Yelmoth", Role::Com, is<Yelmoth>},
        {"TazmelNew", Role::Player, is<TazmelNew>},
        {"Dastenor", Role::Com, is<Liventh>},
        {"LiventhRogue", Role::Clone, is<Liventh>},
        {"Liventh", Role::Player, is<Liventh>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.role)));
        Hero* made = Provider::create(c.name, c.role, Group::Edrevan);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(c.isClass(made));
    }
}

// A player's Liventh in its state has both ultimates locked; the puppet's removal frees the first at once, the
// second stays locked until the state ends.
TEST_F(TazmelTest, ThePuppetsRemovalFreesTheFirstUltimateInTheState)
{
    withHud();
    Liventh* self = member<Liventh>("Liventh", Role::Player);
    specialBuff(*self, 10);
    self->setClone(0);
    ASSERT_EQ(battle->heroes.size(), 2u);
    engine::Weak<Hero> puppet = battle->heroes.back().get();
    EXPECT_EQ(locks(), "45");
    puppet->dead();
    play(1);
    EXPECT_FALSE(puppet && puppet->getState() != State::Dead);
    EXPECT_EQ(locks(), "-5");
    play(9.1);
    EXPECT_EQ(locks(), "--");
}
