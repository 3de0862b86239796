#include "StanceFixture.h"

#include "../support/FactoryRows.h"
#include "roster/strovane/StanceFighters.h"

namespace stances_test {

// Every name of the stance fighters' rows gives its class, for any role.
TEST_F(StanceTest, StanceNamesGiveTheirClass)
{
    using factory_rows::of;
    factory_rows::expectClasses(
        {
            of<Kestrovan>({"Kestrovan", "ImmortalKestrovan", "Ondrapix2"}),
            of<Strovane>({"Strovane", "SageStrovane", "TazmelBaryon"}),
            of<Moldevar>({"Moldevar", "SageMoldevar"}),
            of<Krendal>({"Krendal", "KrendalET"}),
            of<Pelk>({"Pelk", "Pelk8Gates"}),
            of<Ikro>({"Ikro", "RockIkro"}),
        },
        {Role::Com, Role::Clone});
}

} // namespace stances_test
