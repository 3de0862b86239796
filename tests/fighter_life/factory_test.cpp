#include "FighterStage.h"

#include "battle/DefaultAI.h"
#include "battle/Guardian.h"
#include "roster/tazmel/TazmelFamily.h"
#include "roster/tazmel/TazmelMinions.h"

#include <typeinfo>

namespace fighter_life {
namespace {

using FactoryTest = FighterStage;

template<class T> bool is(Hero* fighter) { return dynamic_cast<T*>(fighter) != nullptr; }

// The class a name and role stand for: the match is exact and case-sensitive, a name can stand for one class as a
// clone and another otherwise, and a name the table does not know is a fighter without a routine of its own.
TEST_F(FactoryTest, NamesChooseTheirClassExactly)
{
    struct Case
    {
        const char* name;
        Role role;
        bool (*madeAs)(Hero*);
    };
    const Case cases[] = {
        {"Ubro", Role::Com, is<Guardian>},        {"Ostrag", Role::Clone, is<Guardian>},
        {"Trabelm", Role::Player, is<Guardian>},  {"ubro", Role::Com, is<DefaultAI>},
        {" Ubro", Role::Com, is<DefaultAI>},      {"Ubro ", Role::Com, is<DefaultAI>},
        {"Tazmel", Role::Clone, is<TazmelClone>}, {"Tazmel", Role::Com, is<Tazmel>},
        {"Tazmel", Role::Player, is<Tazmel>},     {"NoSuchFighter", Role::Com, is<DefaultAI>},
        {"", Role::Com, is<DefaultAI>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\" as role " + std::to_string(static_cast<int>(c.role)));
        Hero* fighter = Provider::create(c.name, c.role, Group::Dunvorth);
        ASSERT_NE(fighter, nullptr);
        EXPECT_TRUE(c.madeAs(fighter)) << typeid(*fighter).name();
        EXPECT_EQ(fighter->getRole(), c.role);
        EXPECT_EQ(fighter->getGroup(), Group::Dunvorth);
    }
}

// A name without a unit file is still handed out, after one line naming the last path tried and an asset fault
// naming the file.
TEST_F(FactoryTest, AFighterWithoutUnitFileIsHandedOutEmpty)
{
    std::vector<std::string> faults;
    engine::setProblemSink([&](engine::Problem kind, const std::string& text) {
        if (kind == engine::Problem::MissingAsset)
            faults.push_back(text);
    });
    Hero* fighter = Provider::create("Ghost", Role::Com, Group::Edrevan);
    engine::setProblemSink(nullptr);
    ASSERT_NE(fighter, nullptr);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].starts_with("Ghost.xml: ")) << faults[0];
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
