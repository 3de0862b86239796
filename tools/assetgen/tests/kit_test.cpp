#include "build/check.h"
#include "build/context.h"
#include "build/fighters.h"
#include "formats/plist.h"
#include "formats/unitxml.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace assetgen;

namespace {

// A scratch content folder holding the real content library and one fighter file.
struct Scratch
{
    fs::path root = fs::temp_directory_path() / ("assetgen-kit-" + std::to_string(::getpid()));
    Scratch()
    {
        fs::create_directories(root);
        fs::copy(fs::path(ASSETGEN_TEST_CONTENT) / kLibraryFolder, root / kLibraryFolder, fs::copy_options::recursive);
    }
    ~Scratch() { fs::remove_all(root); }
    fs::path fighter(const std::string& text)
    {
        const fs::path p = root / "fighters" / "test.lua";
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p;
    }
};

// A small but complete fighter; {KIT} is replaced by extra lines.
const char* kFighter = R"(local moves = require 'moves'
local look = { top = '4466cc', w1 = function(s) rod('0,6 0,-30', WOOD, 3) end }
local kit = moves.standard()
kit.attack = moves.combo { value = 300, reach = { 48, 24 } }
kit.skill1 = moves.dash { value = 900, reach = { 96, 24 }, cd = 8 }
kit.skill2 = moves.launcher { value = 900, reach = { 64, 32 }, cd = 9 }
kit.skill3 = moves.cast { value = 900, reach = { 160, 24 }, cd = 10, hit = 'n_hit' }
kit.skill4 = moves.ultimate { value = 2000, reach = { 96, 32 }, cd = 30 }
kit.skill5 = moves.ultimate { value = 3000, reach = { 128, 32 }, cd = 40 }
{KIT}
fighter 'Tester' { hp = 12000, look = look, kit = kit }
)";

std::string withKit(const std::string& extra)
{
    std::string s = kFighter;
    s.replace(s.find("{KIT}"), 5, extra);
    return s;
}

std::string errorOf(const fs::path& content, const fs::path& file)
{
    try {
        loadFighterFile(content, file);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "<no error>";
}

} // namespace

// Each mistake stops the tool with the file, the line where it was written and what was expected.
TEST(Kit, MistakesNameFileLineAndExpectation)
{
    struct Case
    {
        const char* extra;
        const char* where;
        const char* what;
    };
    const Case cases[] = {
        {"kit.skill3 = moves.cast { value = 1, hit = 'zz_hit' }", "test.lua:10:", "unknown hit kind \"zz_hit\""},
        {"kit.skill2 = { beats = { { pose = 'moonwalk' } }, data = {} }", "test.lua:10:", "unknown pose \"moonwalk\""},
        {"kit.skill1 = { beats = { { pose = 'strike', events = { { 'setTeleport', '1' } } } }, data = {} }",
         "test.lua:10:", "unknown event \"setTeleport\""},
        {"kit.attack = moves.dash { value = 1, sound = 'boom.wav' }", "test.lua:10:", "expected a sound path"},
        {"kit.walk = { beats = { { pose = 'stand', frames = 2 } } }", "test.lua:11:", "exactly 6 frames"},
        {"kit.skill5 = nil", "test.lua:11:", "no \"skill5\" animation"},
        {"kit.skill4 = { beats = { { pose = 'strike', set = { ex = 'sleepy' } } }, data = {} }",
         "test.lua:10:", "unknown face \"sleepy\""},
        // A buff's record names its kind, and a timed one its length.
        {"kit.skill2 = { beats = { { pose = 'raise', events = { { 'setBuff', '17' } } } }, data = { type = 'n_hit' } }",
         "test.lua:11:", "its attack type must be a buff kind"},
        {"kit.skill2 = moves.buff { kind = 'cBuff', code = 17 }", "test.lua:10:", "expected a length above 0"},
        {"kit.skill3 = { beats = { { pose = 'raise' } }, data = { type = 'zBuff' } }",
         "test.lua:11:", "unknown attack type \"zBuff\""},
        // Named commands and effects are the game's own.
        {"kit.skill1 = moves.cast { value = 1, command = 'setTeleport' }",
         "test.lua:10:", "unknown command \"setTeleport\""},
        {"kit.skill1 = { beats = { { pose = 'strike', events = { { 'setSkillEffect', 'sparkle' } } } }, data = {} }",
         "test.lua:10:", "unknown skill effect \"sparkle\""},
        {"kit.skill1 = { beats = { { pose = 'strike', events = { { 'setFont', 'bam' } } } }, data = {} }",
         "test.lua:10:", "unknown word effect \"bam\""},
        // In an animation written over several lines, the line of the beat or event itself, not of its end.
        {"kit.extra2 = { beats = {\n  { pose = 'stand' },\n  { pose = 'hurtt' },\n  { pose = 'stand' },\n} }",
         "test.lua:12:", "unknown pose \"hurtt\""},
        {"kit.extra2 = { beats = {\n  { pose = 'stand' },\n  { pose = 'stand', events = { { 'setSoundd', '' } } },\n"
         "  { pose = 'stand' },\n} }",
         "test.lua:12:", "unknown event \"setSoundd\""},
        {"kit.skill1 = moves.cast {\n  value = 1,\n  hit = 'zz_hit',\n  cd = 3,\n}",
         "test.lua:12:", "unknown hit kind \"zz_hit\""},
        // A misspelt name of the library's pose table stops where it is read.
        {"local poses = require 'poses'\nkit.skill2.beats[2].pose = poses.upprcut",
         "test.lua:11:", "unknown pose \"upprcut\""},
        {"kit.skill2 = moves.launcher { value = 1, last = { moves.RESUEM } }",
         "test.lua:10:", "unknown name moves.RESUEM"},
    };
    Scratch s;
    for (const Case& c : cases) {
        const std::string e = errorOf(s.root, s.fighter(withKit(c.extra)));
        EXPECT_NE(e.find(c.where), std::string::npos) << c.extra << "\n -> " << e;
        EXPECT_NE(e.find(c.what), std::string::npos) << c.extra << "\n -> " << e;
    }
    EXPECT_EQ(errorOf(s.root, s.fighter(withKit(""))), "<no error>");
}

// A fighter names the entries beyond the ultimates that its class plays; a missing one stops the run at the
// fighter, and a form drawn with the library fills them with the form's look.
TEST(Kit, FormEntriesMustBeThere)
{
    Scratch s;
    const std::string needs = "kit.skill4 = moves.buff { kind = 'cBuff', code = 17, length = 10, ultimate = true }\n";
    std::string missing = withKit(needs);
    missing.replace(missing.find("kit = kit }"), 11, "kit = kit, entries = { 17, 18, 19 } }");
    const std::string e = errorOf(s.root, s.fighter(missing));
    EXPECT_NE(e.find("test.lua:12:"), std::string::npos) << e;
    EXPECT_NE(e.find("needs entry 17: expected an animation \"special1\""), std::string::npos) << e;

    std::string formed = withKit(needs + "moves.form(kit, require('parts').grown(look, 1.2, { top = 'cc4444' }), "
                                         "{ idle = 'special1', walk = 'special2', attack = 'special3' }, "
                                         "{ attack = moves.combo { value = 500, reach = { 16, 48 } }, "
                                         "record = { type = 'n_hit', value = 500 } })");
    formed.replace(formed.find("kit = kit }"), 11, "kit = kit, entries = { 17, 18, 19 } }");
    LoadedKits l = loadFighterFile(s.root, s.fighter(formed));
    const std::vector<UnitEntry> entries = kitEntries(l.kits[0], 21);
    EXPECT_EQ(entries[11].data.type, "cBuff");
    EXPECT_EQ(entries[11].data.reachY, 10); // the buff's length
    for (int entry : {17, 18, 19}) {
        ASSERT_FALSE(entries[static_cast<size_t>(entry)].frames.empty()) << entry;
        EXPECT_TRUE(entries[static_cast<size_t>(entry)].hasData) << entry;
    }
    EXPECT_EQ(entries[17].frames.front().value, "Tester_Special1_01");
    EXPECT_EQ(entries[19].data.value, 500);
}

// A kit's sheet holds every frame its unit file names, and drawing it twice gives the same bytes.
TEST(Kit, SheetCoversUnitFileAndIsDeterministic)
{
    Scratch s;
    const fs::path file = s.fighter(withKit(""));
    std::string first;
    for (int run = 0; run < 2; ++run) {
        LoadedKits l = loadFighterFile(s.root, file);
        ASSERT_EQ(l.kits.size(), 1u);
        std::vector<TrimmedFrame> frames = drawKit(*l.lua, l.kits[0]);
        const fs::path out = s.root / ("out" + std::to_string(run));
        writeSheet(out, l.kits[0].sheetPath(), frames);
        const PlistValue sheet = parsePlist(readFile(out / l.kits[0].sheetPath()));
        for (const UnitEntry& e : kitEntries(l.kits[0], 21)) {
            for (const Event& f : e.frames) {
                if (f.key == "f") {
                    EXPECT_TRUE(sheet.at("frames")->dict()->count(f.value)) << f.value;
                }
            }
        }
        const std::string png = readFile(out / "Unit/Ninja/Tester/Tester.png");
        if (run == 0)
            first = png;
        else
            EXPECT_TRUE(png == first) << "the texture differs between two runs";
    }
}

// A summon's frames count as the fighter's own: they must lie in a sheet that
// the loading table gives the fighter, else the run stops at the fighter.
TEST(Kit, SummonFramesMustBeInALoadedSheet)
{
    Scratch s;
    const fs::path file = s.fighter(withKit("kit.skill3 = moves.cast { value = 1, hit = 'n_hit', effect = 'smk' }\n"
                                            "table.insert(kit.skill3.beats[2].events, { 'setMon', 'Wisp' })"));
    const fs::path out = s.root / "out";
    LoadedKits l = loadFighterFile(s.root, file);
    std::vector<TrimmedFrame> frames = drawKit(*l.lua, l.kits[0]);
    writeSheet(out, l.kits[0].sheetPath(), frames);
    writeFileAtomic(out / l.kits[0].unitPath(), unitXml("Tester", kitEntries(l.kits[0], 21)));
    UnitEntry wisp;
    wisp.frames = {{"f", "Wisp_Idle_01"}};
    writeFileAtomic(out / "Unit/Mon/Wisp.xml", unitXml("Wisp", {wisp}));
    BuildContext ctx{s.root, out};
    try {
        checkLoadedFrames(ctx);
        ADD_FAILURE() << "a frame outside every loaded sheet passed";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("test.lua:12:"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Wisp_Idle_01"), std::string::npos) << e.what();
    }
    // Once the fighter's row loads the summon's sheet, the check passes.
    std::vector<SheetFrame> one = {{"Wisp_Idle_01", 0, 0, 4, 4, false, 0, 0, 4, 4, 0, 0}};
    writeFileAtomic(out / "Unit/Mon/Wisp.plist", sheetPlist(one, "Wisp.png", 4, 4));
    fs::create_directories(s.root / "units");
    std::ofstream(s.root / "units" / "loading.lua") << "loads 'Tester' { 'Unit/Mon/Wisp.plist' }\n";
    EXPECT_NO_THROW(checkLoadedFrames(ctx));
}

// Every sound a kit names must be one that the sound descriptions make; the
// run stops before any job with the kit's file and line and the missing path.
TEST(Kit, SoundsMustBeMadeBySoundDescriptions)
{
    Scratch s;
    fs::copy(fs::path(ASSETGEN_TEST_CONTENT) / "sound", s.root / "sound", fs::copy_options::recursive);
    s.fighter(withKit(""));
    const BuildContext ctx{s.root, s.root / "out"};
    auto soundError = [&] {
        std::vector<Job> jobs;
        try {
            addSoundJobs(ctx, jobs);
            checkKitNames(ctx, jobs);
        } catch (const ContentError& e) {
            return std::string(e.what());
        }
        EXPECT_FALSE(jobs.empty());
        return std::string("<no error>");
    };
    // The plain standard kit dies with the shared cry, which no description makes.
    const std::string missing = soundError();
    EXPECT_NE(missing.find("test.lua:"), std::string::npos) << missing;
    EXPECT_NE(missing.find("Audio/Effect/death.ogg"), std::string::npos) << missing;

    std::ofstream(s.root / "sound" / "zz_test.lua") << "effect 'Audio/Effect/death.ogg' { 'death' }\n";
    EXPECT_EQ(soundError(), "<no error>");
}

// A summon, projectile or trap that a kit calls up must be a unit file that a job makes; every miss is named
// with the kit's file and line, and a unit file that calls up another is held to the same.
TEST(Kit, CalledUpUnitsMustBeMade)
{
    Scratch s;
    const fs::path file = s.fighter(withKit("kit.skill1.beats[1].events = { { 'setMon', 'Wisp' } }\n"
                                            "kit.skill2.beats[1].events = { { 'setBullet', 'Dart' } }\n"
                                            "kit.skill3.beats[1].events = { { 'setTrap', 'Snare' } }"));
    const BuildContext ctx{s.root, s.root / "out"};
    // The kit's sounds are made, so that only the units are missing.
    const std::vector<std::string> sounds = soundsOf(loadFighterFile(s.root, file).kits.at(0));
    auto callError = [&](const std::vector<std::string>& units) {
        std::vector<Job> jobs(2);
        jobs[0].outputs = sounds;
        jobs[1].outputs = units;
        try {
            checkKitNames(ctx, jobs);
        } catch (const ContentError& e) {
            return std::string(e.what());
        }
        return std::string("<no error>");
    };
    const std::string none = callError({});
    for (const char* what : {"test.lua:", "\"setMon\" calls up \"Wisp\"", "expected Unit/Mon/Wisp.xml",
                             "\"setBullet\" calls up \"Dart\"", "\"setTrap\" calls up \"Snare\""})
        EXPECT_NE(none.find(what), std::string::npos) << what << "\n -> " << none;
    EXPECT_EQ(
        callError({"Audio/Effect/death.ogg", "Unit/Mon/Wisp.xml", "Unit/Projectile/Dart.xml", "Unit/Mon/Snare.xml"}),
        "<no error>");

    fs::create_directories(s.root / "units");
    std::ofstream(s.root / "units" / "wisp.lua") << "unitfile 'Unit/Mon/Wisp.xml' {\n"
                                                    "  record = { value = 1, reach = { 0, 24 }, cd = 0 },\n"
                                                    "  idle = { 'Wisp_Idle_01', { 'setBullet', 'Dart' } },\n"
                                                    "}\n";
    std::vector<Job> jobs;
    try {
        addUnitFileJobs(ctx, jobs);
        ADD_FAILURE() << "a unit file calling up a unit that none makes was let through";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("wisp.lua:1: Unit/Mon/Wisp.xml: \"setBullet\" calls up \"Dart\""),
                  std::string::npos)
            << e.what();
    }
}

// A form shown from the sheet of the fighter it grows out of: its frames go into that sheet as well as its
// own, and a path that is no unit's sheet stops the run at the fighter.
TEST(Kit, FormFramesCopiedIntoTheSheetsNamed)
{
    Scratch s;
    std::string text = withKit("");
    const std::string plain = "fighter 'Tester' { hp = 12000, look = look, kit = kit }";
    text.replace(
        text.find(plain), plain.size(),
        "fighter 'Tester' { hp = 12000, look = look, kit = kit, copies_in = { 'Unit/Ninja/Base/Base_Skill.plist' } }");
    s.fighter(text);
    const BuildContext ctx{s.root, s.root / "out"};
    std::vector<Job> jobs;
    addFighterJobs(ctx, jobs);
    RunOptions run;
    run.outDir = ctx.out;
    run.quiet = true;
    const RunStats stats = runJobs(jobs, run);
    ASSERT_TRUE(stats.errors.empty()) << stats.errors.front();
    const PlistValue own = parsePlist(readFile(ctx.out / "Unit/Ninja/Tester/Tester.plist"));
    const PlistValue copy = parsePlist(readFile(ctx.out / "Unit/Ninja/Base/Base_Skill.plist"));
    EXPECT_EQ(own.at("frames")->dict()->size(), copy.at("frames")->dict()->size());
    EXPECT_TRUE(copy.at("frames")->dict()->count("Tester_Walk_01"));
    EXPECT_TRUE(copy.at("frames")->dict()->count("Tester_skill1.png"));

    text.replace(text.find("Unit/Ninja/Base/Base_Skill.plist"), 32, "Base.plist");
    const fs::path bad = s.fighter(text);
    EXPECT_NE(errorOf(s.root, bad).find("\"copies_in\" lists the sheets of other units"), std::string::npos)
        << errorOf(s.root, bad);
}

// Nothing a frame draws is cut off by its canvas: a fighter with a long
// staff, in every pose (the falling ones swing head and staff below the feet).
TEST(Kit, NoFrameReachesTheCanvasEdge)
{
    Scratch s;
    std::string text = withKit("");
    text.replace(text.find("rod('0,6 0,-30', WOOD, 3)"), 25, "rod('0,40 0,-100', WOOD, 3)");
    LoadedKits l = loadFighterFile(s.root, s.fighter(text));
    for (const TrimmedFrame& t : drawKit(*l.lua, l.kits[0])) {
        const SheetFrame& m = t.meta;
        const int x = static_cast<int>(kFrameCanvas.feetX) - m.sourceW / 2 + m.colorX,
                  y = static_cast<int>(kFrameCanvas.feetY) - m.sourceH + m.colorY;
        EXPECT_TRUE(x > 0 && y > 0 && x + m.w < kFrameCanvas.w && y + m.h < kFrameCanvas.h)
            << t.name << " spans " << x << ".." << x + m.w << " x " << y << ".." << y + m.h;
    }
}
