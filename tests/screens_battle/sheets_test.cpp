#include "BattleScreensFixture.h"

#include "screens/LoadLayer.h"

#include "battle/BattleScreens.h"
#include "battle/Hero.h"

namespace screens_battle_test {
namespace {

// A fighter with no routine of its own.
class Fighter : public Hero
{
public:
    void perform() override {}
};

// Every sheet a case below may load, written before each case.
const std::vector<std::string> kSheets = {
    "Unit/Ninja/Pelk/Pelk_Skill.plist",
    "Unit/Ninja/Pelk/Pelk.plist",
    "Unit/Ninja/Pelk8Gates/Pelk8Gates_Skill.plist",
    "Unit/Ninja/Pelk8Gates/Pelk8Gates.plist",
    "Unit/Ninja/LiventhRogue/LiventhRogue.plist",
    "Unit/Ninja/LiventhRogue/LiventhRogue_Skill.plist",
    "Unit/Ninja/Liventh/Liventh.plist",
    "Unit/Ninja/Liventh/Liventh_Skill.plist",
    "Unit/Ninja/Dastenor/Dastenor.plist",
    "Unit/Feldrim/ThirdVornsted/ThirdVornsted.plist",
    "Unit/Ninja/Ikro/Ikro.plist",
    "Unit/Ninja/RockIkro/RockIkro.plist",
    "Unit/Ninja/Tazmel/Tazmel.plist",
    "Unit/Brovanel/Oslevant/Oslevant.plist",
    "Unit/Ninja/SageTazmel/SageTazmel.plist",
};

class FighterSheets : public BattleScreensTest
{
protected:
    void SetUp() override
    {
        BattleScreensTest::SetUp();
        // The frame is named after the sheet's path, so no two sheets share a frame name.
        for (const std::string& sheet : kSheets)
            writeSheet(sheet, {sheet + "#frame"});
    }
    // The sheets of kSheets that are loaded now.
    static std::vector<std::string> loadedSheets()
    {
        // The result follows the order of kSheets, and a sheet that is not in that list goes
        // unnoticed.
        std::vector<std::string> found;
        for (const std::string& sheet : kSheets)
            if (loaded(sheet))
                found.push_back(sheet);
        return found;
    }
    static void loadAll()
    {
        for (const std::string& sheet : kSheets)
            engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    }
    static Hero* fighter(const std::string& name, Role role)
    {
        // The raw pointer holds no reference. The list test keeps its fighters in engine::Ptr,
        // since it uses them over several calls.
        Hero* hero = engine::create<Fighter>();
        hero->name = name;
        hero->role = role;
        return hero;
    }
};

TEST_F(FighterSheets, LoadingTakesTheFightersOwnSheetsAndTheFirstMatchingRow)
{
    struct Case
    {
        const char* name;
        // The full set, not a sample: a sheet that gets loaded but is not listed here fails the
        // case too.
        std::vector<std::string> sheets;
    };
    const Case cases[] = {
        {"Pelk",
         {"Unit/Ninja/Pelk/Pelk_Skill.plist", "Unit/Ninja/Pelk/Pelk.plist",
          "Unit/Ninja/Pelk8Gates/Pelk8Gates_Skill.plist", "Unit/Ninja/Pelk8Gates/Pelk8Gates.plist"}},
        // The puppet sheet only: the forms come with the fighter who changes into them.
        {"LiventhRogue",
         {"Unit/Ninja/LiventhRogue/LiventhRogue.plist", "Unit/Ninja/LiventhRogue/LiventhRogue_Skill.plist",
          "Unit/Feldrim/ThirdVornsted/ThirdVornsted.plist"}},
        {"Dastenor",
         {"Unit/Ninja/LiventhRogue/LiventhRogue.plist", "Unit/Ninja/LiventhRogue/LiventhRogue_Skill.plist",
          "Unit/Ninja/Liventh/Liventh.plist", "Unit/Ninja/Liventh/Liventh_Skill.plist",
          "Unit/Ninja/Dastenor/Dastenor.plist", "Unit/Feldrim/ThirdVornsted/ThirdVornsted.plist"}},
        // Sheets that do not exist (its form's) are skipped in silence.
        {"Tazmel",
         {"Unit/Ninja/Tazmel/Tazmel.plist", "Unit/Brovanel/Oslevant/Oslevant.plist",
          "Unit/Ninja/SageTazmel/SageTazmel.plist"}},
        {"Nobody", {}},
    };
    for (const Case& c : cases) {
        // Without this the sheets of the case before would still count as loaded, and Pelk's four
        // would turn up under LiventhRogue.
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        problems.clear();
        LoadLayer::perloadCharIMG(c.name);
        std::vector<std::string> expected = c.sheets;
        std::vector<std::string> found = loadedSheets();
        // Both sides are sorted, so a case may list its sheets in whatever order it likes. The
        // order of loading is not tested.
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << c.name;
        // Holds for a name without sheets as well: Nobody loads nothing and reports nothing.
        EXPECT_EQ(problems, std::vector<std::string>{}) << c.name;
    }
}

TEST_F(FighterSheets, ReleaseGoesByTheCurrentNameAndSkipsClonesSummonsAndGuardians)
{
    struct Case
    {
        const char* name;
        Role role;
        std::vector<std::string> released;
    };
    // The clone and the summon share the name Ikro, which releases two sheets as Role::Com, so
    // only the role can account for their empty lists.
    const Case cases[] = {
        // A transformed fighter lets go of the sheet it started from too.
        {"RockIkro", Role::Player, {"Unit/Ninja/RockIkro/RockIkro.plist", "Unit/Ninja/Ikro/Ikro.plist"}},
        {"Ikro", Role::Com, {"Unit/Ninja/Ikro/Ikro.plist", "Unit/Ninja/RockIkro/RockIkro.plist"}},
        // The skill sheet stays, and so does the summon sheet, which has no release row.
        {"Pelk", Role::Com, {"Unit/Ninja/Pelk/Pelk.plist", "Unit/Ninja/Pelk8Gates/Pelk8Gates.plist"}},
        {"Tazmel", Role::Player, {"Unit/Ninja/Tazmel/Tazmel.plist", "Unit/Ninja/SageTazmel/SageTazmel.plist"}},
        {"Ikro", Role::Clone, {}},
        {"Ikro", Role::Summon, {}},
    };
    for (const Case& c : cases) {
        // Loaded afresh for each case, because the case before has released some sheets, and a
        // sheet that must stay has to be there to begin with.
        loadAll();
        logLines.clear();
        LoadLayer::unloadCharIMG(fighter(c.name, c.role));
        // Tests both directions: the listed sheets must be gone and the others still there. For
        // Pelk the two plain sheets go, while Pelk_Skill.plist and Pelk8Gates_Skill.plist stay.
        for (const std::string& sheet : kSheets) {
            const bool released = std::find(c.released.begin(), c.released.end(), sheet) != c.released.end();
            EXPECT_EQ(loaded(sheet), !released) << c.name << " " << sheet;
        }
        // Only the line for the fighter's own sheet is looked for. For RockIkro that is
        // Unit/Ninja/RockIkro/RockIkro.plist; the Ikro sheet released with it is checked in the
        // cache alone.
        if (c.released.empty())
            EXPECT_EQ(logLines, std::vector<std::string>{}) << "a clone or summon logs nothing";
        else
            EXPECT_TRUE(logged("LoadLayer::unloadCharIMG: + removeSprites Unit/Ninja/" + std::string(c.name) + "/" +
                               c.name + ".plist"));
    }

    // A guardian keeps its sheet elsewhere: named, not found, nothing released.
    loadAll();
    logLines.clear();
    LoadLayer::unloadCharIMG(fighter("Ubro", Role::Com));
    // No sorting is needed, since with everything loaded loadedSheets gives kSheets back in its
    // own order.
    EXPECT_EQ(loadedSheets(), kSheets);
    // Fatal on failure, because the next lines index both entries.
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_EQ(logLines[0], "LoadLayer::unloadCharIMG: Ubro");
    EXPECT_TRUE(logLines[1].starts_with("Not found file ")) << logLines[1];
    // Nothing is checked afterwards: the call with null only has to return.
    LoadLayer::unloadCharIMG(nullptr);
}

TEST_F(FighterSheets, AListReleasesEachNameOnceThroughItsFirstFighter)
{
    loadAll();
    engine::Ptr<Hero> clone = fighter("Ikro", Role::Clone);
    engine::Ptr<Hero> player = fighter("Ikro", Role::Player);
    engine::Ptr<Hero> other = fighter("Pelk", Role::Com);
    engine::Ptr<Hero> again = fighter("Pelk", Role::Com);
    // The first Ikro is a clone, so that name releases nothing; Pelk goes once.
    LoadLayer::unloadAllCharsIMG({clone.get(), player.get(), other.get(), again.get()});
    // The player in second place could have released this sheet, so its staying shows that the
    // clone ahead of him used up the name.
    EXPECT_TRUE(loaded("Unit/Ninja/Ikro/Ikro.plist"));
    EXPECT_FALSE(loaded("Unit/Ninja/Pelk/Pelk.plist"));
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "LoadLayer::unloadCharIMG: Pelk"), 1);

    // The battle reaches these through its hooks.
    loadAll();
    // Each hook is asserted to be set before it is called, so a missing one ends the test here.
    ASSERT_TRUE(battleScreens().unloadFighters);
    // With no clone ahead of him in the list, the same player now does release the sheet.
    battleScreens().unloadFighters({player.get()});
    EXPECT_FALSE(loaded("Unit/Ninja/Ikro/Ikro.plist"));
    ASSERT_TRUE(battleScreens().loadFighter);
    // Loading by the name Ikro brings the RockIkro sheet in as well, which gives the single
    // release below something to let go.
    battleScreens().loadFighter("Ikro");
    EXPECT_TRUE(loaded("Unit/Ninja/RockIkro/RockIkro.plist"));
    ASSERT_TRUE(battleScreens().unloadFighter);
    battleScreens().unloadFighter(player.get());
    EXPECT_FALSE(loaded("Unit/Ninja/RockIkro/RockIkro.plist"));
}

} // namespace
} // namespace screens_battle_test
