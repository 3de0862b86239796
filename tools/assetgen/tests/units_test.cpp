#include "build/check.h"
#include "build/context.h"
#include "core/error.h"
#include "formats/plist.h"
#include "lua/state.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace assetgen;

namespace {

// A scratch content folder with the real library, a loading table whose shared row is the skill-effect
// sheet, and one unit description under units/.
struct Scratch
{
    fs::path root = fs::temp_directory_path() / ("assetgen-units-" + std::to_string(::getpid()));
    fs::path out = root / "out";
    Scratch()
    {
        fs::create_directories(root / "units");
        fs::copy(fs::path(ASSETGEN_TEST_CONTENT) / kLibraryFolder, root / kLibraryFolder, fs::copy_options::recursive);
        std::ofstream(root / "units" / "loading.lua") << "loads '*' { 'Effects/SkillEffect.plist' }\n";
    }
    ~Scratch() { fs::remove_all(root); }

    // Runs the sheet and unit-file jobs and the check of the frames.
    void make(const std::string& description)
    {
        std::ofstream(root / "units" / "wisp.lua") << description;
        BuildContext ctx{root, out};
        std::vector<Job> jobs;
        addInterfaceJobs(ctx, jobs);
        addUnitFileJobs(ctx, jobs);
        RunOptions run;
        run.outDir = out;
        run.quiet = true;
        const RunStats stats = runJobs(jobs, run);
        ASSERT_TRUE(stats.errors.empty()) << stats.errors.front();
        checkLoadedFrames(ctx);
    }
};

// A wisp that a fighter can call up: it draws its frames into the shared sheet and lists them.
const char* kWisp = R"(local list = require('sheetlist')()
list.seq('Wisp_Idle_', 2, 24, 24, function(w, h, i, t) glow(w / 2, h / 2, 8, 'a0e0ff') end)
sheet 'Effects/SkillEffect.plist' { frames = list.frames }
unitfile 'Unit/Mon/Wisp.xml' {
  record = { value = 1, reach = { 0, 24 }, cd = 0 },
  idle = { 'Wisp_Idle_01', 'Wisp_Idle_02', { 'setDetonation' } },
  attack = { frames = { 'Wisp_Idle_{LAST}', { 'setAttackBox', 'n_hit' }, { 'setDetonation' } },
             data = { type = 'n_hit', value = 100, reach = { 16, 16 } } },
}
)";

std::string wisp(const std::string& last)
{
    std::string s = kWisp;
    s.replace(s.find("{LAST}"), 6, last);
    return s;
}

} // namespace

// The objects described under units/ draw their frames into a sheet that every battle loads; a frame
// that no such sheet holds stops the run at the unit file's declaration.
TEST(Units, ObjectsDrawIntoTheSharedSheets)
{
    Scratch s;
    EXPECT_NO_THROW(s.make(wisp("02")));
    const PlistValue sheet = parsePlist(readFile(s.out / "Effects/SkillEffect.plist"));
    EXPECT_TRUE(sheet.at("frames")->dict()->count("Wisp_Idle_02"));
    EXPECT_TRUE(fs::exists(s.out / "Unit/Mon/Wisp.xml"));
    try {
        s.make(wisp("03"));
        ADD_FAILURE() << "a frame that no shared sheet holds passed";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("wisp.lua:4:"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Wisp_Idle_03"), std::string::npos) << e.what();
    }
}

// The contact sheet draws a unit file's frames from the sheet that draws them; a name that nothing
// declares is reported with every place searched.
TEST(Units, ContactSheetOfAUnitFile)
{
    Scratch s;
    std::ofstream(s.root / "units" / "wisp.lua") << wisp("02");
    const BuildContext ctx{s.root, s.out};
    const fs::path png = s.root / "wisp-contact.png";
    drawContactSheet(ctx, "Wisp", png);
    ASSERT_TRUE(fs::exists(png));
    try {
        drawContactSheet(ctx, "Nobody", png);
        ADD_FAILURE() << "an unknown unit drew a sheet";
    } catch (const ContentError& e) {
        const std::string what = e.what();
        for (const char* place : {"fighters", "guardians", "creeps", "units"})
            EXPECT_NE(what.find(place), std::string::npos) << place << ": " << what;
    }
}
