#include "StanceFixture.h"

#include "battle/Provider.h"
#include "roster/strovane/StanceFighters.h"

#include <functional>
#include <vector>

namespace stances_test {

// Every name of the stance fighters' rows gives its class, for any role.
TEST_F(StanceTest, StanceNamesGiveTheirClass)
{
    struct Row
    {
        std::vector<const char*> names;
        std::function<bool(Hero*)> is;
    };
    const auto of = []<class T>(T*) { return [](Hero* h) { return dynamic_cast<T*>(h) != nullptr; }; };
    const Row rows[] = {
        {{"Kestrovan", "ImmortalKestrovan", "Ondrapix2"}, of(static_cast<Kestrovan*>(nullptr))},
        {{"Strovane", "SageStrovane", "TazmelBaryon"}, of(static_cast<Strovane*>(nullptr))},
        {{"Moldevar", "SageMoldevar"}, of(static_cast<Moldevar*>(nullptr))},
        {{"Krendal", "KrendalET"}, of(static_cast<Krendal*>(nullptr))},
        {{"Pelk", "Pelk8Gates"}, of(static_cast<Pelk*>(nullptr))},
        {{"Ikro", "RockIkro"}, of(static_cast<Ikro*>(nullptr))},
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

} // namespace stances_test
