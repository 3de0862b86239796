/*
 * Checks the fighter factory against a table of names: each row lists names, the roles it answers
 * for and a check for the expected class. The test walks the rows, turns the row's role setting
 * into concrete roles, and asks the factory for a fighter for every pairing of name and role. The
 * result must be non-null, pass the class check and report the role that was asked for. A name
 * whose class depends on the role needs two rows, one for the clone and one for the other roles.
 */
#include "RosterFixture.h"

#include "battle/DefaultAI.h"
#include "battle/Guardian.h"
#include "battle/Provider.h"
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

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The cast also succeeds for a class derived from T, so a row proves that the fighter is a T, not
// that T is its exact class. A null fighter gives false.
template<class T> bool is(Hero* fighter) { return dynamic_cast<T*>(fighter) != nullptr; }

// Which requested roles a row of the class table answers: five names stand for a clone class when a clone is
// asked for and for their own class otherwise.
enum Roles
{
    // Tried as both Com and Clone, so the row also shows that asking for a clone changes nothing
    // for these names.
    Any,
    // Tried as Clone alone; the same name has a NotClone row with another class.
    CloneOnly,
    // Tried as Com and Feldrim, the two roles here that stand for everything but a clone.
    NotClone,
};

// An aggregate filled in the order names, roles, check, so the fields must keep this order for the
// table's braces to fit.
struct ClassRow
{
    // Names that share one class; each is created and checked separately.
    std::vector<const char*> names;
    Roles roles;
    // A plain function pointer: every instance of the class check has the same signature, so rows
    // for different classes fit in one array.
    bool (*madeAs)(Hero*);
};

} // namespace

// The whole class table, in its order: every name gives its class for the roles its row answers. No unit files
// are on the search path, so the fighters come out empty, which is enough to see their class.
TEST_F(RosterTest, EveryNameGivesItsClass)
{
    // Swallows log messages while the table runs, since fighters are made here without their unit
    // files.
    engine::setLogSink([](const std::string&) {});
    // Rows are checked independently of each other. "Tazmel" shows a split name: its CloneOnly row
    // expects TazmelClone for Clone, and its NotClone row expects Tazmel for Com and Feldrim.
    const ClassRow rows[] = {
        {{"Bostrel"}, Any, is<Bostrel>},
        {{"WhitePlomvar"}, Any, is<WhitePlomvar>},
        {{"Gromdle"}, Any, is<Gromdle>},
        {{"Centipede"}, Any, is<Centipede>},
        {{"DremotClone"}, Any, is<DremotClone>},
        {{"Mirdra"}, Any, is<Mirdra>},
        {{"Balvur"}, Any, is<Balvur>},
        {{"Sorvanet", "Elvondra"}, Any, is<Sorvanet>},
        {{"DogWall"}, Any, is<DogWall>},
        {{"Tormid"}, Any, is<Tormid>},
        {{"Corbask"}, Any, is<Corbask>},
        {{"Olimbre", "Tambrid", "Tambrid2"}, Any, is<Olimbre>},
        {{"Pramvold", "Kulmest", "Prasweld", "Golvask"}, Any, is<Pramvold>},
        {{"Urvo"}, Any, is<Urvo>},
        {{"Phendrox", "Ondrapix", "Volmeth"}, Any, is<Phendrox>},
        {{"Strovane", "SageStrovane", "TazmelBaryon"}, Any, is<Strovane>},
        {{"Vemro", "Grelmund"}, Any, is<Vemro>},
        {{"Dubrasse"}, Any, is<Dubrasse>},
        {{"Threlmo"}, Any, is<Threlmo>},
        {{"Pellidor"}, Any, is<Pellidor>},
        {{"Wintrel"}, Any, is<Wintrel>},
        {{"ThirdVornsted"}, Any, is<ThirdVornsted>},
        {{"Lusmere"}, Any, is<Lusmere>},
        {{"Tolvey"}, Any, is<Tolvey>},
        {{"Orvendal", "GrelmundZolvane", "Lobrenta"}, Any, is<Orvendal>},
        {{"Dravenor", "GlostrumET"}, Any, is<Dravenor>},
        {{"Pelthira", "Pestrav"}, Any, is<Pelthira>},
        {{"Oslevant"}, Any, is<Oslevant>},
        {{"Ikro", "RockIkro"}, Any, is<Ikro>},
        {{"Parvenol2", "Glostrum", "AdultMildrev", "Helvisma", "Parvenol", "StelvornZelvane"}, Any, is<Helvisma>},
        {{"MaskWislen", "MaskVuldro", "MaskGlemor"}, Any, is<Mask>},
        {{"Delgrath", "Mildrev2", "JoninDelgrath"}, Any, is<Delgrath>},
        {{"Tazmel"}, CloneOnly, is<TazmelClone>},
        {{"MorlaskBaryon"}, Any, is<Tazmel>},
        {{"Tazmel", "ZelvaneTazmel", "SageTazmel"}, NotClone, is<Tazmel>},
        {{"ZelvaneTazmel"}, CloneOnly, is<ZelvaneTazmelClone>},
        {{"SageTazmel"}, CloneOnly, is<SageTazmelClone>},
        {{"Ovrel", "Dulk", "Wexamond"}, Any, is<Ovrel>},
        {{"Venthalor", "Mildrev", "Belstro", "JoninParvenol", "Palquen", "JoninPalquen", "Ezmo", "AGlodwyn", "Selvo",
          "Tolm", "Tolm2", "Trevik", "TrevikET", "Yorv", "Yorv2"},
         Any,
         is<Venthalor>},
        {{"Drulo", "Brastien", "Marvolen"}, Any, is<Drulo>},
        {{"AnimalPath"}, Any, is<AnimalPath>},
        {{"ObreltPath"}, Any, is<ObreltPath>},
        {{"TulvessaPath"}, Any, is<TulvessaPath>},
        {{"GlimsorPath"}, Any, is<GlimsorPath>},
        {{"HumanPath"}, Any, is<HumanPath>},
        {{"Frel", "Pelgrast", "Vestrowin"}, Any, is<Frel>},
        {{"Fiomeld", "Drisvel"}, Any, is<Fiomeld>},
        {{"Grivolt"}, Any, is<Grivolt>},
        {{"Quorv"}, Any, is<Quorv>},
        {{"PhendroxET"}, Any, is<PhendroxET>},
        {{"ThrelmoET"}, Any, is<ThrelmoET>},
        {{"StelvornET"}, Any, is<StelvornET>},
        {{"Kestrovan", "ImmortalKestrovan", "Ondrapix2"}, Any, is<Kestrovan>},
        {{"Tedrovin", "Bortheld"}, Any, is<Tedrovin>},
        {{"Wurmelt"}, Any, is<Wurmelt>},
        {{"Slug"}, Any, is<Slug>},
        {{"Bravolin"}, Any, is<Bravolin>},
        {{"Ruvelda", "Glaswen", "GlaswenWar"}, Any, is<Ruvelda>},
        {{"Vesk", "VeskMasked"}, Any, is<Vesk>},
        {{"Quendral", "Masked", "Tessomar", "Sylvore", "Sylvore2"}, Any, is<Quendral>},
        {{"Stelvorn", "BlackPlomvar", "VortselKestrovan"}, Any, is<Stelvorn>},
        {{"Moldevar", "SageMoldevar"}, Any, is<Moldevar>},
        {{"Krendal", "KrendalET"}, Any, is<Krendal>},
        {{"Plomvar"}, Any, is<Plomvar>},
        {{"Yelmoth"}, CloneOnly, is<YelmothClone>},
        {{"Yelmoth"}, NotClone, is<Yelmoth>},
        {{"TazmelNew"}, CloneOnly, is<TazmelNewClone>},
        {{"TazmelNew"}, NotClone, is<TazmelNew>},
        {{"Dremot", "Osve"}, Any, is<Dremot>},
        {{"Mendrel"}, Any, is<Mendrel>},
        {{"Pelk", "Pelk8Gates"}, Any, is<Pelk>},
        {{"Dastenor", "Liventh", "LiventhRogue"}, Any, is<Liventh>},

        {{"Trabelm", "Ubro", "Murzhelt", "Ostrag"}, Any, is<Guardian>},
        // Made only by its puppeteer: to the factory the name is unknown.
        {{"Parents"}, Any, is<DefaultAI>},
    };
    for (const ClassRow& row : rows)
        for (const char* name : row.names) {
            // The roles to try for each name of the row. A row with three names makes six fighters
            // under Any or NotClone, but three under CloneOnly.
            const std::vector<Role> roles = row.roles == CloneOnly  ? std::vector{Role::Clone}
                                            : row.roles == NotClone ? std::vector{Role::Com, Role::Feldrim}
                                                                    : std::vector{Role::Com, Role::Clone};
            // A null result ends the test at once, because the checks after it dereference the
            // fighter. A wrong class or role is only recorded and the loop goes on, so one run can
            // report several bad rows; the trace gives the name and role, and typeid the class
            // really made.
            for (Role role : roles) {
                SCOPED_TRACE(std::string(name) + " as role " + std::to_string(static_cast<int>(role)));
                Hero* made = Provider::create(name, role, Group::Edrevan);
                ASSERT_NE(made, nullptr);
                EXPECT_TRUE(row.madeAs(made)) << typeid(*made).name();
                EXPECT_EQ(made->getRole(), role);
            }
        }
    // Takes the discarding sink off again, so that it does not stay in place for tests that run
    // later in the same process.
    engine::setLogSink(nullptr);
}
