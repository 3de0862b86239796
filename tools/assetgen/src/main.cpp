// assetgen: makes the game's assets from the descriptions in content/.
//
//   assetgen --content content --out build/assets [--jobs N] [--force] [--quiet]
//   assetgen --content content --contact-sheet UNIT [--sheet-out FILE.png]
//
// A run reads and checks every description first; a mistake stops it with
// "file:line: what was expected" and nothing is written. Then the jobs run in
// parallel, each skipped when its inputs and the tool are unchanged (stamps
// in <out>/.stamps), and last every unit's frames are checked against the
// sheets the game loads for it.
//
// What content/ holds, and what each part makes:
//   lib/        the tool's library that every description requires: the part
//               shapes (parts), poses and moves, the interface recipe (ui),
//               scenery, towers, lanes, sheet lists
//   fighters/   one fighter a file: look and kit -> Unit/Ninja/<name>/<name>.plist,
//               .png and .xml, with its HUD and cut-in pictures
//   guardians/  the same under Unit/Guardian/, with their second form
//   creeps/     the lane creeps -> Unit/Flog/<name>.plist, .png, .xml
//   units/      unit files listing shared frames (the gear trap, the summoned
//               objects and projectiles, whose frames they draw into the
//               effect sheets), and the table of sheets loaded for each
//               fighter (loading.lua)
//   maps/       landscapes and the numbered maps -> Maps/<n>.tmx, map_bg<n>.png,
//               tile sets, and the tower sheets and data files under Unit/Tower/
//   ui/         interface sheets (UI.plist, Map.plist, Menu.plist, Result.plist,
//               UI/hpBar/*) and loose pictures (backgrounds, mode cards)
//   effects/    Effects/*.plist: hit sparks, words, skill effects, the shadow
//   fonts/      bitmap fonts -> Fonts/*.fnt and their pages
//   sound/      effects, fighter sounds and tunes, made by the sound library
//               (sound/include/assetgen/sound/Sound.h) -> Audio/**, Audio/list.xml
//   strings/    string tables -> Config/strings-<lang>.xml
//   script/     the game's own start-up scripts, copied as they are -> lua/**
//
// Pictures are drawn at 2 pixels to a point (image/image.h). The drawing
// vocabulary the descriptions use is listed in lua/bindings.h and
// rig/puppet.h.
#include "build/check.h"
#include "build/context.h"
#include "core/error.h"
#include "core/hash.h"

#include <cairo.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <string>

using namespace assetgen;

namespace {

void usage()
{
    std::fprintf(stderr, "usage: assetgen --content DIR --out DIR [--jobs N] [--force] [--quiet]\n"
                         "       assetgen --content DIR --contact-sheet UNIT [--sheet-out FILE.png]\n");
}

// Identifies this build of the tool: a rebuilt tool remakes everything.
std::string toolStamp()
{
    try {
        return Hasher().add(readFile("/proc/self/exe")).hex();
    } catch (const std::exception&) {
        return "unknown";
    }
}

} // namespace

int run(int argc, char** argv);

int main(int argc, char** argv)
{
    const int rc = run(argc, argv);
    // Give back the font caches, so that a leak check sees only our own memory.
    cairo_debug_reset_static_data();
    FcFini();
    return rc;
}

int run(int argc, char** argv)
{
    BuildContext ctx;
    RunOptions run;
    std::string contact, contactOut;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--content")
            ctx.content = value();
        else if (a == "--out")
            ctx.out = value();
        else if (a == "--jobs")
            run.threads = std::stoi(value());
        else if (a == "--force")
            run.force = true;
        else if (a == "--quiet")
            run.quiet = true;
        else if (a == "--contact-sheet")
            contact = value();
        else if (a == "--sheet-out")
            contactOut = value();
        else {
            usage();
            return 2;
        }
    }
    if (ctx.content.empty() || (ctx.out.empty() && contact.empty())) {
        usage();
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    try {
        if (!contact.empty()) {
            const fs::path png = contactOut.empty() ? fs::path(contact + "-contact.png") : fs::path(contactOut);
            drawContactSheet(ctx, contact, png);
            std::fprintf(stderr, "wrote %s\n", png.string().c_str());
            return 0;
        }
        std::vector<Job> jobs;
        addFighterJobs(ctx, jobs);
        addInterfaceJobs(ctx, jobs);
        addFontJobs(ctx, jobs);
        addMapJobs(ctx, jobs);
        addSoundJobs(ctx, jobs);
        addStringJobs(ctx, jobs);
        addUnitFileJobs(ctx, jobs);
        addScriptJobs(ctx, jobs);
        checkKitNames(ctx, jobs);
        run.outDir = ctx.out;
        run.toolStamp = toolStamp();
        const RunStats stats = runJobs(jobs, run);
        for (const auto& e : stats.errors)
            std::fprintf(stderr, "error: %s\n", e.c_str());
        if (stats.errors.empty())
            checkLoadedFrames(ctx);
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!run.quiet)
            std::fprintf(stderr, "assetgen: %d made, %d up to date, %zu failed in %.2f s\n", stats.made, stats.skipped,
                         stats.errors.size(), secs);
        return stats.errors.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
