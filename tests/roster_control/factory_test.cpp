#include "ControlFixture.h"

#include "../support/FactoryRows.h"
#include "roster/control/ControlFamily.h"

// Every name of the family's rows gives its class; without unit files the fighters come out empty, which is
// enough to see their class.
TEST_F(ControlTest, ControlNamesGiveTheirClass)
{
    using factory_rows::of;
    factory_rows::expectClasses(
        {
            of<Drulo>({"Drulo", "Brastien", "Marvolen"}),
            of<TulvessaPath>({"TulvessaPath"}),
            of<AnimalPath>({"AnimalPath"}),
            of<ObreltPath>({"ObreltPath"}),
            of<HumanPath>({"HumanPath"}),
            of<GlimsorPath>({"GlimsorPath"}),
            of<Urvo>({"Urvo"}),
            of<Stelvorn>({"Stelvorn", "BlackPlomvar", "VortselKestrovan"}),
            of<Vesk>({"Vesk", "VeskMasked"}),
        },
        {Role::Com, Role::Clone});
}
