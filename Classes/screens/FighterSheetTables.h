/*
 * Maps a fighter's name to the further sheets and sound groups to load or release with it. Both
 * tables are built at compile time from the same row type, and find scans the one it is given from
 * the top. The result is only a list of steps: nothing here loads, releases or counts, so the
 * caller carries the steps out. Since two rows may list the same sheet, as those of "Liventh" and
 * "Dastenor" do when loading, a caller can meet one path twice in a battle.
 */
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

// The sheets and sound groups that a fighter name brings beyond its own: its forms, the creatures it summons and
// the puppets it controls. One table for loading before a battle and one for releasing after it; they are not
// mirror images (a summon sheet may stay loaded, a transformed form releases the sheet it started from). A row
// matches when the name equals one of its names; the first matching row wins.
namespace fighter_sheets {

// One thing to load or release: a sprite sheet by path or a sound group by key of the sound list.
struct Step
{
    enum class Kind
    {
        Sheet,
        Sounds
    };
    Kind kind;
    // A view, not a copy: the text must outlive the step. The tables use string literals, which
    // last as long as the program; a step made from a temporary string would be left pointing at
    // freed memory.
    std::string_view what;
};

// These two keep the kind and the text together in the rows, where a bare string would not tell a
// path from a sound key.
constexpr Step sheet(std::string_view path) { return {Step::Kind::Sheet, path}; }
constexpr Step sounds(std::string_view group) { return {Step::Kind::Sounds, group}; }

// The most names and steps a row has.
constexpr std::size_t kMostNames = 3;
// Both limits are reached: the load row of "Dastenor" has seven steps, and the release row that
// begins with "Liventh" has three names. A longer row needs the limit raised first; in these
// constexpr tables, writing past the array does not compile.
constexpr std::size_t kMostSteps = 7;

// A fixed-size record, so that whole tables can be constants without allocation. Shorter rows
// leave the rest of both arrays empty, and the two are told apart differently: an unused name is
// an empty string, while the used steps are counted.
struct Row
{
    std::array<std::string_view, kMostNames> names;
    std::array<Step, kMostSteps> steps;
    // Loops over the steps must stop here and not at the array's size. An unused step looks like a
    // real one, a sheet with an empty path: the load row of "Mirdra" has a count of 1 and six such
    // steps behind it.
    std::size_t stepCount;

    // Copies both lists in the order written, so the steps keep the sequence of the table. The
    // count comes from the list itself and cannot disagree with it.
    constexpr Row(std::initializer_list<std::string_view> rowNames, std::initializer_list<Step> rowSteps)
        : names{}, steps{}, stepCount(rowSteps.size())
    {
        std::size_t i = 0;
        for (std::string_view name : rowNames)
            names[i++] = name;
        i = 0;
        for (const Step& step : rowSteps)
            steps[i++] = step;
    }
    // Compares whole names, case included: "Pelk" does not match "Pelk8Gates", nor does "Mildrev"
    // match the row of "Mildrev2". A form is therefore found only where a row names it.
    constexpr bool matches(std::string_view name) const
    {
        // The empty slots have to be skipped. Otherwise an empty name would equal the padding of
        // the very first row and bring in the sheets of "Strovane".
        for (std::string_view own : names)
            if (!own.empty() && own == name)
                return true;
        return false;
    }
};

// Tested top to bottom when a fighter is loaded.
inline constexpr Row kLoadRows[] = {
    {{"Strovane"},
     {sheet("Unit/Ninja/SageStrovane/SageStrovane.plist"), sheet("Unit/Ninja/Lobrenta/Lobrenta.plist"),
      sounds("SageStrovane")}},
    {{"Moldevar"},
     {sheet("Unit/Ninja/SageMoldevar/SageMoldevar_Skill.plist"), sheet("Unit/Ninja/SageMoldevar/SageMoldevar.plist"),
      sounds("SageMoldevar")}},
    {{"Pelk"},
     {sheet("Unit/Ninja/Pelk8Gates/Pelk8Gates_Skill.plist"), sheet("Unit/Ninja/Pelk8Gates/Pelk8Gates.plist"),
      sounds("Pelk8Gates")}},
    {{"Pellidor"},
     {sheet("Unit/Feldrim/Wintrel/Wintrel.plist"), sheet("Unit/Feldrim/Grivolt/Grivolt.plist"),
      sheet("Unit/Feldrim/Quorv/Quorv.plist")}},
    {{"Liventh", "LiventhRogue"}, {sheet("Unit/Feldrim/ThirdVornsted/ThirdVornsted.plist")}},
    {{"Mendrel"},
     {sheet("Unit/Feldrim/PhendroxET/PhendroxET.plist"), sheet("Unit/Feldrim/ThrelmoET/ThrelmoET.plist"),
      sheet("Unit/Feldrim/StelvornET/StelvornET.plist")}},
    {{"Mirdra"}, {sheet("Unit/Feldrim/Parents/Parents.plist")}},
    {{"Masked"}, {sheet("Unit/Ninja/Masked/Masked_Skill2.plist")}},
    {{"StelvornZelvane"}, {sheet("Unit/Ninja/StelvornZelvane/StelvornZelvane_Skill2.plist")}},
    {{"Palquen"}, {sheet("Unit/Ninja/Palquen/Palquen_Skill2.plist")}},
    {{"Threlmo"},
     {sheet("Unit/Feldrim/MaskGlemor/MaskGlemor.plist"), sheet("Unit/Feldrim/MaskWislen/MaskWislen.plist"),
      sheet("Unit/Feldrim/MaskVuldro/MaskVuldro.plist")}},
    {{"Tazmel"},
     {sheet("Unit/Ninja/ZelvaneTazmel/ZelvaneTazmel.plist"), sheet("Unit/Ninja/SageTazmel/SageTazmel.plist"),
      sheet("Unit/Brovanel/Oslevant/Oslevant.plist"), sounds("SageTazmel"), sounds("ZelvaneTazmel")}},
    {{"Ikro"}, {sheet("Unit/Ninja/RockIkro/RockIkro.plist")}},
    {{"Helvisma"}, {sheet("Unit/Brovanel/Slug/Slug.plist")}},
    {{"Dubrasse"}, {sheet("Unit/Brovanel/DogWall/DogWall.plist")}},
    {{"Sorvanet"}, {sheet("Unit/Brovanel/Centipede/Centipede.plist")}},
    {{"Drulo"},
     {sheet("Unit/Ninja/AnimalPath/AnimalPath.plist"), sheet("Unit/Ninja/ObreltPath/ObreltPath.plist"),
      sheet("Unit/Ninja/TulvessaPath/TulvessaPath.plist"), sheet("Unit/Ninja/Brastien/Brastien.plist"),
      sounds("Brastien")}},
    {{"Kestrovan"}, {sheet("Unit/Ninja/ImmortalKestrovan/ImmortalKestrovan.plist"), sounds("ImmortalKestrovan")}},
    {{"VortselKestrovan"}, {sheet("Unit/Ninja/VortselKestrovan/VortselKestrovan_Skill2.plist")}},
    {{"Tolvey"}, {sheet("Unit/Brovanel/Bostrel/Bostrel.plist")}},
    {{"Plomvar"}, {sheet("Unit/Brovanel/WhitePlomvar/WhitePlomvar.plist")}},
    {{"Sylvore"},
     {sheet("Unit/Ninja/Sylvore2/Sylvore2_Skill.plist"), sheet("Unit/Ninja/Sylvore2/Sylvore2.plist"),
      sounds("Sylvore2")}},
    {{"Ezmo"}, {sheet("Unit/Ninja/AGlodwyn/AGlodwyn.plist"), sounds("AGlodwyn")}},
    {{"Tolm"}, {sheet("Unit/Ninja/Tolm2/Tolm2_Skill.plist"), sheet("Unit/Ninja/Tolm2/Tolm2.plist"), sounds("Tolm2")}},
    {{"Trevik"}, {sheet("Unit/Ninja/TrevikET/TrevikET.plist"), sounds("TrevikET")}},
    {{"Dastenor"},
     {sheet("Unit/Feldrim/ThirdVornsted/ThirdVornsted.plist"),
      sheet("Unit/Ninja/LiventhRogue/LiventhRogue_Skill.plist"), sheet("Unit/Ninja/Liventh/Liventh_Skill.plist"),
      sheet("Unit/Ninja/LiventhRogue/LiventhRogue.plist"), sounds("LiventhRogue"),
      sheet("Unit/Ninja/Liventh/Liventh.plist"), sounds("Liventh")}},
    {{"Yorv"}, {sheet("Unit/Ninja/Yorv2/Yorv2.plist"), sounds("Yorv2")}},
    {{"Glaswen"},
     {sheet("Unit/Ninja/GlaswenWar/GlaswenWar_Skill.plist"), sheet("Unit/Ninja/GlaswenWar/GlaswenWar.plist"),
      sounds("GlaswenWar")}},
    {{"Krendal"},
     {sheet("Unit/Ninja/KrendalET/KrendalET_Skill.plist"), sheet("Unit/Ninja/KrendalET/KrendalET.plist"),
      sounds("KrendalET")}},
    {{"Grelmund"}, {sheet("Unit/Ninja/GrelmundZelvane/GrelmundZelvane.plist"), sounds("GrelmundZelvane")}},
    {{"Tambrid"}, {sheet("Unit/Ninja/Tambrid2/Tambrid2.plist"), sounds("Tambrid2")}},
    {{"TazmelBaryon"}, {sheet("Unit/Ninja/TazmelBaryon/TazmelBaryon_Skill2.plist")}},
    {{"Marvolen"}, {sheet("Unit/Ninja/Marvolen/Marvolen_Skill2.plist")}},
    {{"Ondrapix"},
     {sheet("Unit/Ninja/Ondrapix2/Ondrapix2_Skill.plist"), sheet("Unit/Ninja/Ondrapix2/Ondrapix2.plist"),
      sounds("Ondrapix2")}},
    {{"Mildrev2"}, {sheet("Unit/Ninja/AdultMildrev/AdultMildrev.plist"), sounds("AdultMildrev")}},
    {{"JoninDelgrath"}, {sheet("Unit/Ninja/Delgrath2/Delgrath2.plist"), sounds("Delgrath2")}},
};

// Tested top to bottom against a leaving fighter's current name, after its own sheet and sound group. The forms
// a "Dastenor" loads stay loaded, as summon sheets do: another fighter of the battle may be one of them.
inline constexpr Row kReleaseRows[] = {
    {{"Strovane"}, {sheet("Unit/Ninja/SageStrovane/SageStrovane.plist"), sounds("SageStrovane")}},
    {{"Moldevar"}, {sheet("Unit/Ninja/SageMoldevar/SageMoldevar.plist"), sounds("SageMoldevar")}},
    {{"Pelk"}, {sheet("Unit/Ninja/Pelk8Gates/Pelk8Gates.plist"), sounds("Pelk8Gates")}},
    {{"Pellidor"},
     {sheet("Unit/Feldrim/Wintrel/Wintrel.plist"), sheet("Unit/Feldrim/Grivolt/Grivolt.plist"),
      sheet("Unit/Feldrim/Quorv/Quorv.plist")}},
    {{"Liventh", "LiventhRogue", "Dastenor"}, {sheet("Unit/Feldrim/ThirdVornsted/ThirdVornsted.plist")}},
    {{"Mendrel"},
     {sheet("Unit/Feldrim/PhendroxET/PhendroxET.plist"), sheet("Unit/Feldrim/ThrelmoET/ThrelmoET.plist"),
      sheet("Unit/Feldrim/StelvornET/StelvornET.plist")}},
    {{"Threlmo"},
     {sheet("Unit/Feldrim/MaskWislen/MaskWislen.plist"), sheet("Unit/Feldrim/MaskGlemor/MaskGlemor.plist"),
      sheet("Unit/Feldrim/MaskVuldro/MaskVuldro.plist")}},
    {{"Tazmel"},
     {sheet("Unit/Ninja/SageTazmel/SageTazmel.plist"), sheet("Unit/Ninja/ZelvaneTazmel/ZelvaneTazmel.plist"),
      sounds("SageTazmel"), sounds("ZelvaneTazmel")}},
    {{"RockIkro"}, {sheet("Unit/Ninja/Ikro/Ikro.plist")}},
    {{"Ikro"}, {sheet("Unit/Ninja/RockIkro/RockIkro.plist")}},
    {{"Kestrovan"}, {sounds("ImmortalKestrovan"), sheet("Unit/Ninja/ImmortalKestrovan/ImmortalKestrovan.plist")}},
    {{"Drulo"},
     {sounds("Brastien"), sheet("Unit/Ninja/AnimalPath/AnimalPath.plist"),
      sheet("Unit/Ninja/ObreltPath/ObreltPath.plist"), sheet("Unit/Ninja/TulvessaPath/TulvessaPath.plist"),
      sheet("Unit/Ninja/Brastien/Brastien.plist")}},
    {{"Brastien"},
     {sheet("Unit/Ninja/AnimalPath/AnimalPath.plist"), sheet("Unit/Ninja/ObreltPath/ObreltPath.plist"),
      sheet("Unit/Ninja/TulvessaPath/TulvessaPath.plist")}},
    {{"Plomvar"}, {sheet("Unit/Brovanel/WhitePlomvar/WhitePlomvar.plist")}},
    {{"Sylvore"},
     {sheet("Unit/Ninja/Sylvore2/Sylvore2_Skill.plist"), sheet("Unit/Ninja/Sylvore2/Sylvore2.plist"),
      sounds("Sylvore2")}},
    {{"Ezmo"}, {sheet("Unit/Ninja/AGlodwyn/AGlodwyn.plist"), sounds("AGlodwyn")}},
    {{"Tolm"}, {sheet("Unit/Ninja/Tolm2/Tolm2_Skill.plist"), sheet("Unit/Ninja/Tolm2/Tolm2.plist"), sounds("Tolm2")}},
    {{"Trevik"}, {sheet("Unit/Ninja/TrevikET/TrevikET.plist"), sounds("TrevikET")}},
    {{"Yorv"}, {sheet("Unit/Ninja/Yorv2/Yorv2.plist"), sounds("Yorv2")}},
    {{"Glaswen"},
     {sheet("Unit/Ninja/GlaswenWar/GlaswenWar_Skill.plist"), sheet("Unit/Ninja/GlaswenWar/GlaswenWar.plist"),
      sounds("GlaswenWar")}},
    {{"Krendal"},
     {sheet("Unit/Ninja/KrendalET/KrendalET_Skill.plist"), sheet("Unit/Ninja/KrendalET/KrendalET.plist"),
      sounds("KrendalET")}},
};

// The first row that matches the name, or null.
template<std::size_t N> constexpr const Row* find(const Row (&rows)[N], std::string_view name)
{
    // The table's length is deduced from the argument, so one function serves both tables. The
    // scan ends at the first hit, and a later row with the same name would never be reached.
    // "Dastenor" shows how the tables differ: loading finds its own row of seven steps, releasing
    // finds the row it shares with "Liventh" and gets one sheet. A hit is not followed further:
    // the forms a row brings are not looked up in turn, so a row must list everything itself.
    for (const Row& row : rows)
        if (row.matches(name))
            return &row;
    // Null is an ordinary answer, meaning that the name brings nothing more, and has to be checked
    // before use. "Mirdra" has a load row but no release row, so her summon's sheet is not listed
    // for release; "RockIkro" is the reverse, with a release row only. A pointer that is not null
    // leads into the table itself and stays valid for the whole run.
    return nullptr;
}

} // namespace fighter_sheets
