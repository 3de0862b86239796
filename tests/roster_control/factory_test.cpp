#include "ControlFixture.h"

#include "battle/Provider.h"
#include "roster/control/ControlFamily.h"

#include <vector>

// Every name of the family's rows gives its class; without unit files the fighters come out empty, which is
// enough to see their class.
TEST_F(ControlTest, ControlNamesGiveTheirClass)
{
    struct Row
    {
        std::vector<const char*> names;
        std::function<bool(Hero*)> is;
    };
    const auto of = []<class T>(T*) { return [](Hero* h) { return dynamic_cast<T*>(h) != nullptr; }; };
    const Row rows[] = {
        {{"Drulo", "Brastien", "Marvolen"}, of(static_cast<Drulo*>(nullptr))},
        {{"TulvessaPath"}, of(static_cast<TulvessaPath*>(nullptr))},
        {{"AnimalPath"}, of(static_cast<AnimalPath*>(nullptr))},
        {{"ObreltPath"}, of(static_cast<ObreltPath*>(nullptr))},
        {{"HumanPath"}, of(static_cast<HumanPath*>(nullptr))},
        {{"GlimsorPath"}, of(static_cast<GlimsorPath*>(nullptr))},
        {{"Urvo"}, of(static_cast<Urvo*>(nullptr))},
        {{"Stelvorn", "BlackPlomvar", "VortselKestrovan"}, of(static_cast<Stelvorn*>(nullptr))},
        {{"Vesk", "VeskMasked"}, of(static_cast<Vesk*>(nullptr))},
    };
    for (const Row& row : rows)
        for (const char* name : row.names) {
            SCOPED_TRACE(name);
            for (Role role : {Role::Com, Role::Clone}) {
                Hero* made = Provider::create(name, role, Group::Edrevan);
                ASSERT_NE(made, nullptr);
                EXPECT_TRUE(row.is(made));
            }
        }
}
