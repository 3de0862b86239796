// The fighter factory's name table and its one operation.

#include "battle/Provider.h"

#include "battle/DefaultAI.h"
#include "battle/Guardian.h"
#include "core/Log.h"
#include "roster/pattern/PatternFighters.h"

namespace {

// Every fighter name by the class it stands for, in search order; the match is exact and case-sensitive. Five
// names stand for a clone class when a clone is asked for and for their own class otherwise. A row whose maker
// is null names a class that is not written yet: its names get a DefaultAI until the class's maker goes in.
constexpr ProviderRow kFighterClasses[] = {
    {.names = {"Bostrel"}},      // Not yet: Bostrel
    {.names = {"WhitePlomvar"}}, // Not yet: WhitePlomvar
    {.names = {"Gromdle"}, .make = makeFighter<Gromdle>},
    {.names = {"Centipede"}},            // Not yet: Centipede
    {.names = {"DremotClone"}},          // Not yet: DremotClone
    {.names = {"Mirdra"}},               // Not yet: Mirdra
    {.names = {"Balvur"}},               // Not yet: Balvur
    {.names = {"Sorvanet", "Elvondra"}}, // Not yet: Sorvanet
    {.names = {"DogWall"}},              // Not yet: DogWall
    {.names = {"Tormid"}},               // Not yet: Tormid
    {.names = {"Corbask"}},              // Not yet: Corbask
    {.names = {"Olimbre", "Tambrid", "Tambrid2"}, .make = makeFighter<Olimbre>},
    {.names = {"Pramvold", "Kulmest", "Prasweld", "Golvask"}}, // Not yet: Pramvold
    {.names = {"Urvo"}},                                       // Not yet: Urvo
    {.names = {"Phendrox", "Ondrapix", "Volmeth"}},            // Not yet: Phendrox
    {.names = {"Strovane", "SageStrovane", "TazmelBaryon"}},   // Not yet: Strovane
    {.names = {"Vemro", "Grelmund"}},                          // Not yet: Vemro
    {.names = {"Dubrasse"}},                                   // Not yet: Dubrasse
    {.names = {"Threlmo"}},                                    // Not yet: Threlmo
    {.names = {"Pellidor"}},                                   // Not yet: Pellidor
    {.names = {"Wintrel"}},                                    // Not yet: Wintrel
    {.names = {"ThirdVornsted"}},                              // Not yet: ThirdVornsted
    {.names = {"Lusmere"}},                                    // Not yet: Lusmere
    {.names = {"Tolvey"}},                                     // Not yet: Tolvey
    {.names = {"Orvendal", "GrelmundZolvane", "Lobrenta"}, .make = makeFighter<Orvendal>},
    {.names = {"Dravenor", "GlostrumET"}}, // Not yet: Dravenor
    {.names = {"Pelthira", "Pestrav"}},    // Not yet: Pelthira
    {.names = {"Oslevant"}},               // Not yet: Oslevant
    {.names = {"Ikro", "RockIkro"}},       // Not yet: Ikro
    {.names = {"Parvenol2", "Glostrum", "AdultMildrev", "Helvisma", "Parvenol",
               "StelvornZelvane"}},                              // Not yet: Helvisma
    {.names = {"MaskWislen", "MaskVuldro", "MaskGlemor"}},       // Not yet: Mask
    {.names = {"Delgrath", "Mildrev2", "JoninDelgrath"}},        // Not yet: Delgrath
    {.names = {"Tazmel"}, .roles = RoleMatch::CloneOnly},        // Not yet: TazmelClone
    {.names = {"ZelvaneTazmel"}, .roles = RoleMatch::CloneOnly}, // Not yet: ZelvaneTazmelClone
    {.names = {"SageTazmel"}, .roles = RoleMatch::CloneOnly},    // Not yet: SageTazmelClone
    {.names = {"Ovrel", "Dulk", "Wexamond"}, .make = makeFighter<Ovrel>},
    {.names = {"MorlaskBaryon"}},                                                       // Not yet: Tazmel
    {.names = {"Tazmel", "ZelvaneTazmel", "SageTazmel"}, .roles = RoleMatch::NotClone}, // Not yet: Tazmel
    {.names = {"Venthalor", "Mildrev", "Belstro", "JoninParvenol", "Palquen", "JoninPalquen", "Ezmo", "AGlodwyn",
               "Selvo", "Tolm", "Tolm2", "Trevik", "TrevikET", "Yorv", "Yorv2"},
     .make = makeFighter<Venthalor>},
    {.names = {"Drulo", "Brastien", "Marvolen"}}, // Not yet: Drulo
    {.names = {"AnimalPath"}},                    // Not yet: AnimalPath
    {.names = {"ObreltPath"}},                    // Not yet: ObreltPath
    {.names = {"TulvessaPath"}},                  // Not yet: TulvessaPath
    {.names = {"GlimsorPath"}},                   // Not yet: GlimsorPath
    {.names = {"HumanPath"}},                     // Not yet: HumanPath
    {.names = {"Frel", "Pelgrast", "Vestrowin"}}, // Not yet: Frel
    {.names = {"Fiomeld", "Drisvel"}, .make = makeFighter<Fiomeld>},
    {.names = {"Grivolt"}},                                     // Not yet: Grivolt
    {.names = {"Quorv"}},                                       // Not yet: Quorv
    {.names = {"PhendroxET"}},                                  // Not yet: PhendroxET
    {.names = {"ThrelmoET"}},                                   // Not yet: ThrelmoET
    {.names = {"StelvornET"}},                                  // Not yet: StelvornET
    {.names = {"Kestrovan", "ImmortalKestrovan", "Ondrapix2"}}, // Not yet: Kestrovan
    {.names = {"Tedrovin", "Bortheld"}},                        // Not yet: Tedrovin
    {.names = {"Wurmelt"}},                                     // Not yet: Wurmelt
    {.names = {"Slug"}},                                        // Not yet: Slug
    {.names = {"Bravolin"}},                                    // Not yet: Bravolin
    {.names = {"Ruvelda", "Glaswen", "GlaswenWar"}},            // Not yet: Ruvelda
    {.names = {"Vesk", "VeskMasked"}},                          // Not yet: Vesk
    {.names = {"Quendral", "Masked", "Tessomar", "Sylvore", "Sylvore2"}, .make = makeFighter<Quendral>},
    {.names = {"Stelvorn", "BlackPlomvar", "VortselKestrovan"}}, // Not yet: Stelvorn
    {.names = {"Moldevar", "SageMoldevar"}},                     // Not yet: Moldevar
    {.names = {"Krendal", "KrendalET"}},                         // Not yet: Krendal
    {.names = {"Plomvar"}},                                      // Not yet: Plomvar
    {.names = {"Yelmoth"}, .roles = RoleMatch::CloneOnly},       // Not yet: YelmothClone
    {.names = {"Yelmoth"}, .roles = RoleMatch::NotClone},        // Not yet: Yelmoth
    {.names = {"TazmelNew"}, .roles = RoleMatch::CloneOnly},     // Not yet: TazmelNewClone
    {.names = {"TazmelNew"}, .roles = RoleMatch::NotClone},      // Not yet: TazmelNew
    {.names = {"Dremot", "Osve"}},                               // Not yet: Dremot
    {.names = {"Mendrel"}},                                      // Not yet: Mendrel
    {.names = {"Pelk", "Pelk8Gates"}},                           // Not yet: Pelk
    {.names = {"Dastenor", "Liventh", "LiventhRogue"}},          // Not yet: Liventh
    {.names = {"Trabelm", "Ubro", "Murzhelt", "Ostrag"}, .make = makeFighter<Guardian>},
};

bool answers(const ProviderRow& row, const std::string& name, Role role)
{
    if (!row.names.contains(name))
        return false;
    switch (row.roles) {
    case RoleMatch::CloneOnly:
        return role == Role::Clone;
    case RoleMatch::NotClone:
        return role != Role::Clone;
    case RoleMatch::Any:
        break;
    }
    return true;
}

} // namespace

Hero* Provider::create(const std::string& name, Role role, Group group)
{
    auto make = &makeFighter<DefaultAI>;
    for (const ProviderRow& row : kFighterClasses) {
        if (answers(row, name, role)) {
            if (row.make)
                make = row.make;
            break;
        }
    }
    Hero* fighter = make(name, role, group);
    if (!fighter)
        engine::log("Set character %s not found", name.c_str());
    return fighter;
}
