// The fighter factory's name table and its one operation.

#include "battle/Provider.h"

#include "battle/DefaultAI.h"
#include "battle/Guardian.h"
#include "core/Log.h"
#include "roster/companion/CompanionFighters.h"
#include "roster/control/ControlFamily.h"
#include "roster/form/FormFamily.h"
#include "roster/pattern/PatternFighters.h"
#include "roster/puppet/PuppetFighters.h"
#include "roster/strovane/StanceFighters.h"
#include "roster/summon/SummonerFamily.h"
#include "roster/tazmel/TazmelFamily.h"
#include "roster/tazmel/TazmelMinions.h"

namespace {

// Every fighter name by the class it stands for, in search order; the match is exact and case-sensitive. Five
// names stand for a clone class when a clone is asked for and for their own class otherwise. A name that no row
// knows gets a DefaultAI.
constexpr ProviderRow kFighterClasses[] = {
    {.names = {"Bostrel"}, .make = makeFighter<Bostrel>},
    {.names = {"WhitePlomvar"}, .make = makeFighter<WhitePlomvar>},
    {.names = {"Gromdle"}, .make = makeFighter<Gromdle>},
    {.names = {"Centipede"}, .make = makeFighter<Centipede>},
    {.names = {"DremotClone"}, .make = makeFighter<DremotClone>},
    {.names = {"Mirdra"}, .make = makeFighter<Mirdra>},
    {.names = {"Balvur"}, .make = makeFighter<Balvur>},
    {.names = {"Sorvanet", "Elvondra"}, .make = makeFighter<Sorvanet>},
    {.names = {"DogWall"}, .make = makeFighter<DogWall>},
    {.names = {"Tormid"}, .make = makeFighter<Tormid>},
    {.names = {"Corbask"}, .make = makeFighter<Corbask>},
    {.names = {"Olimbre", "Tambrid", "Tambrid2"}, .make = makeFighter<Olimbre>},
    {.names = {"Pramvold", "Kulmest", "Prasweld", "Golvask"}, .make = makeFighter<Pramvold>},
    {.names = {"Urvo"}, .make = makeFighter<Urvo>},
    {.names = {"Phendrox", "Ondrapix", "Volmeth"}, .make = makeFighter<Phendrox>},
    {.names = {"Strovane", "SageStrovane", "TazmelBaryon"}, .make = makeFighter<Strovane>},
    {.names = {"Vemro", "Grelmund"}, .make = makeFighter<Vemro>},
    {.names = {"Dubrasse"}, .make = makeFighter<Dubrasse>},
    {.names = {"Threlmo"}, .make = makeFighter<Threlmo>},
    {.names = {"Pellidor"}, .make = makeFighter<Pellidor>},
    {.names = {"Wintrel"}, .make = makeFighter<Wintrel>},
    {.names = {"ThirdVornsted"}, .make = makeFighter<ThirdVornsted>},
    {.names = {"Lusmere"}, .make = makeFighter<Lusmere>},
    {.names = {"Tolvey"}, .make = makeFighter<Tolvey>},
    {.names = {"Orvendal", "GrelmundZolvane", "Lobrenta"}, .make = makeFighter<Orvendal>},
    {.names = {"Dravenor", "GlostrumET"}, .make = makeFighter<Dravenor>},
    {.names = {"Pelthira", "Pestrav"}, .make = makeFighter<Pelthira>},
    {.names = {"Oslevant"}, .make = makeFighter<Oslevant>},
    {.names = {"Ikro", "RockIkro"}, .make = makeFighter<Ikro>},
    {.names = {"Parvenol2", "Glostrum", "AdultMildrev", "Helvisma", "Parvenol", "StelvornZelvane"},
     .make = makeFighter<Helvisma>},
    {.names = {"MaskWislen", "MaskVuldro", "MaskGlemor"}, .make = makeFighter<Mask>},
    {.names = {"Delgrath", "Mildrev2", "JoninDelgrath"}, .make = makeFighter<Delgrath>},
    {.names = {"Tazmel"}, .roles = RoleMatch::CloneOnly, .make = makeFighter<TazmelClone>},
    {.names = {"Tazmel", "ZelvaneTazmel", "SageTazmel"}, .roles = RoleMatch::NotClone, .make = makeFighter<Tazmel>},
    {.names = {"MorlaskBaryon"}, .make = makeFighter<Tazmel>},
    {.names = {"ZelvaneTazmel"}, .roles = RoleMatch::CloneOnly, .make = makeFighter<ZelvaneTazmelClone>},
    {.names = {"SageTazmel"}, .roles = RoleMatch::CloneOnly, .make = makeFighter<SageTazmelClone>},
    {.names = {"Ovrel", "Dulk", "Wexamond"}, .make = makeFighter<Ovrel>},
    {.names = {"Venthalor", "Mildrev", "Belstro", "JoninParvenol", "Palquen", "JoninPalquen", "Ezmo", "AGlodwyn",
               "Selvo", "Tolm", "Tolm2", "Trevik", "TrevikET", "Yorv", "Yorv2"},
     .make = makeFighter<Venthalor>},
    {.names = {"Drulo", "Brastien", "Marvolen"}, .make = makeFighter<Drulo>},
    {.names = {"AnimalPath"}, .make = makeFighter<AnimalPath>},
    {.names = {"ObreltPath"}, .make = makeFighter<ObreltPath>},
    {.names = {"TulvessaPath"}, .make = makeFighter<TulvessaPath>},
    {.names = {"GlimsorPath"}, .make = makeFighter<GlimsorPath>},
    {.names = {"HumanPath"}, .make = makeFighter<HumanPath>},
    {.names = {"Frel", "Pelgrast", "Vestrowin"}, .make = makeFighter<Frel>},
    {.names = {"Fiomeld", "Drisvel"}, .make = makeFighter<Fiomeld>},
    {.names = {"Grivolt"}, .make = makeFighter<Grivolt>},
    {.names = {"Quorv"}, .make = makeFighter<Quorv>},
    {.names = {"PhendroxET"}, .make = makeFighter<PhendroxET>},
    {.names = {"ThrelmoET"}, .make = makeFighter<ThrelmoET>},
    {.names = {"StelvornET"}, .make = makeFighter<StelvornET>},
    {.names = {"Kestrovan", "ImmortalKestrovan", "Ondrapix2"}, .make = makeFighter<Kestrovan>},
    {.names = {"Tedrovin", "Bortheld"}, .make = makeFighter<Tedrovin>},
    {.names = {"Wurmelt"}, .make = makeFighter<Wurmelt>},
    {.names = {"Slug"}, .make = makeFighter<Slug>},
    {.names = {"Bravolin"}, .make = makeFighter<Bravolin>},
    {.names = {"Ruvelda", "Glaswen", "GlaswenWar"}, .make = makeFighter<Ruvelda>},
    {.names = {"Vesk", "VeskMasked"}, .make = makeFighter<Vesk>},
    {.names = {"Quendral", "Masked", "Tessomar", "Sylvore", "Sylvore2"}, .make = makeFighter<Quendral>},
    {.names = {"Stelvorn", "BlackPlomvar", "VortselKestrovan"}, .make = makeFighter<Stelvorn>},
    {.names = {"Moldevar", "SageMoldevar"}, .make = makeFighter<Moldevar>},
    {.names = {"Krendal", "KrendalET"}, .make = makeFighter<Krendal>},
    {.names = {"Plomvar"}, .make = makeFighter<Plomvar>},
    {.names = {"Yelmoth"}, .roles = RoleMatch::CloneOnly, .make = makeFighter<YelmothClone>},
    {.names = {"Yelmoth"}, .roles = RoleMatch::NotClone, .make = makeFighter<Yelmoth>},
    {.names = {"TazmelNew"}, .roles = RoleMatch::CloneOnly, .make = makeFighter<TazmelNewClone>},
    {.names = {"TazmelNew"}, .roles = RoleMatch::NotClone, .make = makeFighter<TazmelNew>},
    {.names = {"Dremot", "Osve"}, .make = makeFighter<Dremot>},
    {.names = {"Mendrel"}, .make = makeFighter<Mendrel>},
    {.names = {"Pelk", "Pelk8Gates"}, .make = makeFighter<Pelk>},
    {.names = {"Dastenor", "Liventh", "LiventhRogue"}, .make = makeFighter<Liventh>},
    {.names = {"Trabelm", "Ubro", "Murzhelt", "Ostrag"}, .make = makeFighter<Guardian>},
};

// A row answers when the name is one of its names and the requested role passes its filter.
// Provider::create takes the first row that answers, so a false here only sends the search on.
// "Tazmel" asked for as Role::Clone is answered by the TazmelClone row; with another role that row
// refuses and the next one gives Tazmel.
bool answers(const ProviderRow& row, const std::string& name, Role role)
{
    // The name is tested before the role, so the filter below only decides between rows that share
    // a name.
    if (!row.names.contains(name))
        return false;
    // The switch has no default label, so a compiler that checks enum switches can point out a
    // RoleMatch value added later without a case here.
    switch (row.roles) {
    case RoleMatch::CloneOnly:
        return role == Role::Clone;
    // This filter matters where the ordinary row stands above the clone row. A clone of
    // "SageTazmel" meets the Tazmel row first; that row must refuse it, or the search would stop
    // there and never reach SageTazmelClone three rows further down.
    case RoleMatch::NotClone:
        return role != Role::Clone;
    // The role plays no part in the choice of class here: "Plomvar" gives a Plomvar even for
    // Role::Clone. The role still reaches the fighter through setID.
    case RoleMatch::Any:
        break;
    }
    // Reached through RoleMatch::Any, the filter a row has when it names none, so the name alone
    // has settled the match.
    return true;
}

} // namespace

// The search only chooses a maker; nothing is built until the single call after the loop, so a
// matched name and the fallback share one path for making and for reporting failure. A new class
// needs a row in kFighterClasses and no change here.
Hero* Provider::create(const std::string& name, Role role, Group group)
{
    // The fallback is set before the search and stays if no row answers. Each makeFighter instance
    // returns Hero*, whatever its class, so this pointer has the same type as the one a row holds
    // and can be replaced by it.
    auto make = &makeFighter<DefaultAI>;
    // Rows are tried from the top, so their order decides whenever two of them would answer the
    // same name and role.
    for (const ProviderRow& row : kFighterClasses) {
        if (answers(row, name, role)) {
            // ProviderRow::make starts as null. A row that leaves it so still ends the search, but
            // the fighter is then a DefaultAI instead of a call through a null pointer.
            if (row.make)
                make = row.make;
            // The first answering row wins. Without the break, a later row for the same name and
            // role would replace the maker already chosen.
            break;
        }
    }
    // The maker creates the object and runs setID on it, so a fighter that comes back already has
    // its name, role and side. A name without a row takes the same path: its DefaultAI gets the
    // requested name.
    Hero* fighter = make(name, role, group);
    if (!fighter)
        engine::log("Set character %s not found", name.c_str());
    // Null goes on to the caller after the log line, so the result has to be checked before the
    // fighter is placed or equipped.
    return fighter;
}
