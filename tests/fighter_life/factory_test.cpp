#include "FighterStage.h"

#include "battle/DefaultAI.h"
#include "battle/Guardian.h"

#include <typeinfo>

namespace fighter_life {
namespace {

using FactoryTest = FighterStage;

// The class a name and role stand for. Only the guardians' class is written so far; every other name, known to
// the table or not, is a fighter without AI.
TEST_F(FactoryTest, NamesChooseTheirClassExactly)
{
    struct Case
    {
        const char* name;
        Role role;
        bool guardian;
    };
    const Case cases[] = {
        {"Ubro", Role::Com, true},      {"Ostrag", Role::Clone, true}, {"Trabelm", Role::Player, true},
        {"ubro", Role::Com, false},     {" Ubro", Role::Com, false},   {"Ubro ", Role::Com, false},
        {"Tazmel", Role::Clone, false}, {"Tazmel", Role::Com, false},  {"NoSuchFighter", Role::Com, false},
        {"", Role::Com, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\"");
        Hero* fighter = Provider::create(c.name, c.role, Group::Dunvorth);
        ASSERT_NE(fighter, nullptr);
        EXPECT_EQ(dynamic_cast<Guardian*>(fighter) != nullptr, c.guardian);
        EXPECT_EQ(dynamic_cast<DefaultAI*>(fighter) != nullptr, !c.guardian);
        EXPECT_EQ(fighter->getRole(), c.role);
        EXPECT_EQ(fighter->getGroup(), Group::Dunvorth);
    }
}

// A name without a unit file is still handed out, after one line naming the last path tried.
TEST_F(FactoryTest, AFighterWithoutUnitFileIsHandedOutEmpty)
{
    Hero* fighter = Provider::create("Ghost", Role::Com, Group::Edrevan);
    ASSERT_NE(fighter, nullptr);
    EXPECT_TRUE(logged("Not found file")) << "no line for the missing unit";
    EXPECT_TRUE(logged("Unit/Guardian/Ghost/Ghost.xml"));
    EXPECT_EQ(fighter->getName(), "");
    EXPECT_EQ(fighter->getMaxHP(), 0u);
    EXPECT_EQ(fighter->getHpPercent(), 0.0f);
}

// Companions take their maker's side, whatever the maker's role.
TEST_F(FactoryTest, CreationTemplatesTakeTheMakersSide)
{
    Hero* maker = place("Runner", Role::Player, Group::Dunvorth);
    ASSERT_NE(maker, nullptr);
    const struct
    {
        Hero* made;
        Role role;
    } made[] = {
        {maker->createCloneHero<DefaultAI>("Runner"), Role::Clone},
        {maker->createFeldrimHero<DefaultAI>("Runner"), Role::Feldrim},
        {maker->createSummonHero<DefaultAI>("Runner"), Role::Summon},
    };
    for (const auto& entry : made) {
        ASSERT_NE(entry.made, nullptr);
        EXPECT_EQ(entry.made->getRole(), entry.role);
        EXPECT_EQ(entry.made->getGroup(), Group::Dunvorth);
        EXPECT_EQ(entry.made->getName(), "Runner");
    }
}

} // namespace
} // namespace fighter_life
