#pragma once

#include "battle/Hero.h"
#include "battle/Provider.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// Tables of fighter names and the class the factory gives them.
namespace factory_rows {

struct Row
{
    std::vector<const char*> names;
    bool (*is)(Hero*);
};

template<class T> bool is(Hero* made) { return dynamic_cast<T*>(made) != nullptr; }

// The names that give a T.
template<class T> Row of(std::vector<const char*> names) { return {std::move(names), &is<T>}; }

// Every name of every row, made by the factory in each of the roles, gives an object of its row's class.
inline void expectClasses(std::initializer_list<Row> rows, std::initializer_list<Role> roles)
{
    for (const Row& row : rows)
        for (const char* name : row.names) {
            SCOPED_TRACE(name);
            for (Role role : roles) {
                Hero* made = Provider::create(name, role, Group::Edrevan);
                ASSERT_NE(made, nullptr);
                EXPECT_TRUE(row.is(made));
            }
        }
}

} // namespace factory_rows
