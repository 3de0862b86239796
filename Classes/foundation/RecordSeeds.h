#pragma once

#include <string_view>

// The rows a new save file starts with: one a fighter of the full roster, in roster order, with the state of its
// two extra skills (which the start-up script unlocks by them).
namespace records {

enum class Skills : bool
{
    Off,
    On,
};

struct Seed
{
    std::string_view name;
    Skills skills;
};

constexpr Skills Off = Skills::Off;
constexpr Skills On = Skills::On;

constexpr Seed kSeeds[] = {
    {"Gromdle", Off},  {"Ezmo", Off},          {"Tolm", Off},         {"BlackPlomvar", Off},  {"Wexamond", Off},
    {"Dremot", Off},   {"Mirdra", Off},        {"Balvur", On},        {"Tessomar", On},       {"Kulmest", Off},
    {"Sorvanet", On},  {"Tormid", On},         {"Pelk", Off},         {"Selvo", Off},         {"Trevik", Off},
    {"Moldevar", Off}, {"Corbask", On},        {"Olimbre", On},       {"Dastenor", Off},      {"Pramvold", On},
    {"Volmeth", Off},  {"Urvo", On},           {"Belstro", On},       {"Marvolen", Off},      {"Phendrox", On},
    {"Strovane", On},  {"JoninParvenol", Off}, {"JoninPalquen", Off}, {"JoninDelgrath", Off}, {"Vemro", On},
    {"Mendrel", Off},  {"Sylvore", Off},       {"Dubrasse", On},      {"Threlmo", On},        {"Pellidor", On},
    {"Lusmere", On},   {"Bortheld", Off},      {"Yelmoth", Off},      {"Tolvey", On},         {"Orvendal", On},
    {"Glostrum", Off}, {"GlostrumET", Off},    {"Dravenor", On},      {"Vestrowin", Off},     {"Pelthira", On},
    {"Tambrid", Off},  {"Elvondra", Off},      {"Ikro", On},          {"Stelvorn", Off},      {"Masked", Off},
    {"Yorv", Off},     {"Delgrath", On},       {"Parvenol", Off},     {"Parvenol2", Off},     {"Dulk", Off},
    {"Tazmel", On},    {"TazmelBaryon", Off},  {"Ovrel", On},         {"Grelmund", Off},      {"Pestrav", Off},
    {"Venthalor", On}, {"Drulo", On},          {"Osve", On},          {"Frel", On},           {"Fiomeld", On},
    {"Mildrev", Off},  {"Mildrev2", Off},      {"Kestrovan", On},     {"Tedrovin", On},       {"VortselKestrovan", Off},
    {"Wurmelt", On},   {"Palquen", Off},       {"Bravolin", On},      {"Glaswen", Off},       {"Ruvelda", On},
    {"Vesk", On},      {"VeskMasked", Off},    {"Quendral", On},      {"Pelgrast", Off},      {"Helvisma", On},
    {"Drisvel", Off},  {"Krendal", Off},       {"Plomvar", On},
};

// The coin total a new player starts with.
constexpr std::string_view kStartingCoins = "30000";

} // namespace records
