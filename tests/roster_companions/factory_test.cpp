/*
 * Asks Provider::create() for each listed name in three roles and checks the class of the unit
 * that comes back, so that the name alone, and not the role, is seen to pick the class.
 */
#include "CompanionsFixture.h"

#include "battle/Provider.h"
#include "core/Log.h"

#include <functional>
#include <vector>

// Every name of the family's rows gives its class, for any role.
TEST_F(CompanionsTest, FamilyNamesGiveTheirClass)
{
    engine::setLogSink([](const std::string&) {});
    struct Row
    {
        std::vector<const char*> names;
        std::function<bool(Hero*)> is;
    };
    // The pointer argument is null and never read; it only carries T into the lambda, so that one
    // list can hold checks for different classes. dynamic_cast would also accept a class derived
    // from T.
    const auto of = []<class T>(T*) { return [](Hero* h) { return dynamic_cast<T*>(h) != nullptr; }; };
    const Row rows[] = {
        {{"Corbask"}, of(static_cast<Corbask*>(nullptr))},
        {{"Threlmo"}, of(static_cast<Threlmo*>(nullptr))},
        {{"MaskWislen", "MaskVuldro", "MaskGlemor"}, of(static_cast<Mask*>(nullptr))},
        {{"Tolvey"}, of(static_cast<Tolvey*>(nullptr))},
        {{"Plomvar"}, of(static_cast<Plomvar*>(nullptr))},
        {{"Bostrel"}, of(static_cast<Bostrel*>(nullptr))},
        {{"WhitePlomvar"}, of(static_cast<WhitePlomvar*>(nullptr))},
    };
    for (const Row& row : rows)
        for (const char* name : row.names) {
            SCOPED_TRACE(name);
            for (Role role : {Role::Com, Role::Clone, Role::Feldrim}) {
                Hero* made = Provider::create(name, role, Group::Edrevan);
                ASSERT_NE(made, nullptr);
                EXPECT_TRUE(row.is(made));
            }
        }
    engine::setLogSink(nullptr);
}
