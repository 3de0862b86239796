#include "RosterFixture.h"

#include "battle/Provider.h"
#include "core/Log.h"
#include "roster/pattern/PatternFighters.h"

#include <functional>
#include <vector>

// Every name of a pattern fighter's row gives that class; no unit files are on the search path, so the fighters
// come out empty, which is enough to see their class.
TEST_F(RosterTest, PatternNamesGiveTheirClass)
{
    engine::setLogSink([](const std::string&) {});
    struct Row
    {
        std::vector<const char*> names;
        std::function<bool(Hero*)> is;
    };
    const auto of = []<class T>(T*) { return [](Hero* h) { return dynamic_cast<T*>(h) != nullptr; }; };
    const Row rows[] = {
        {{"Gromdle"}, of(static_cast<Gromdle*>(nullptr))},
        {{"Olimbre", "Tambrid", "Tambrid2"}, of(static_cast<Olimbre*>(nullptr))},
        {{"Orvendal", "GrelmundZolvane", "Lobrenta"}, of(static_cast<Orvendal*>(nullptr))},
        {{"Ovrel", "Dulk", "Wexamond"}, of(static_cast<Ovrel*>(nullptr))},
        {{"Venthalor", "Mildrev", "Belstro", "JoninParvenol", "Palquen", "JoninPalquen", "Ezmo", "AGlodwyn", "Selvo",
          "Tolm", "Tolm2", "Trevik", "TrevikET", "Yorv", "Yorv2"},
         of(static_cast<Venthalor*>(nullptr))},
        {{"Fiomeld", "Drisvel"}, of(static_cast<Fiomeld*>(nullptr))},
        {{"Quendral", "Masked", "Tessomar", "Sylvore", "Sylvore2"}, of(static_cast<Quendral*>(nullptr))},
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
    engine::setLogSink(nullptr);
}
