#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

// A short fixed list of unit names, as the rule tables write them: {"Tuji", "Tuji2", "Suiji"}. Most of the fighter
// core's rules are chosen by the exact, case-sensitive name of a character (or of its master); a table row holds
// the names it applies to, and the first row that holds a name wins. Rows are built at compile time, so a list
// longer than kMax does not build.
class Names
{
public:
    static constexpr std::size_t kMax = 20;

    constexpr Names() = default;
    constexpr Names(std::initializer_list<std::string_view> names)
    {
        for (std::string_view name : names)
            items_[count_++] = name;
    }

    constexpr bool contains(std::string_view name) const { return std::find(begin(), end(), name) != end(); }
    constexpr bool empty() const { return count_ == 0; }
    constexpr std::size_t size() const { return count_; }
    constexpr const std::string_view* begin() const { return items_.data(); }
    constexpr const std::string_view* end() const { return items_.data() + count_; }

private:
    std::array<std::string_view, kMax> items_{};
    std::size_t count_ = 0;
};

// True when name is one of the names: isOneOf(getName(), {"Ikro", "RockIkro"}).
constexpr bool isOneOf(std::string_view name, Names names) { return names.contains(name); }

// The first row whose `names` hold the name, or null: the rule of a table for that name. A table whose last row
// has empty `names` gives that row as the default to every name the others do not list.
template<class Row, std::size_t N> constexpr const Row* findRow(const Row (&rows)[N], std::string_view name)
{
    for (const Row& row : rows)
        if (row.names.empty() || row.names.contains(name))
            return &row;
    return nullptr;
}
