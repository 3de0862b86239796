#include "build/context.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace assetgen;

namespace {

// A scratch content folder: two fighters, a card that draws one of them and a picture of the whole cast.
struct Scratch
{
    fs::path root = fs::temp_directory_path() / ("assetgen-interface-" + std::to_string(::getpid()));
    fs::path out = root / "out";
    Scratch()
    {
        fs::create_directories(root / kLibraryFolder);
        write("fighters/alpha.lua", "fighter 'Alpha' { look = { top = '4466cc' } }\n");
        write("fighters/beta.lua", "fighter 'Beta' { look = { top = 'cc4466' } }\n");
        write("ui/card.lua", "picture 'Card.png' { w = 8, h = 8, draw = function()\n"
                             "  local look = look_of('Alpha')\n"
                             "  F(B(0, 0, 8, 8), look.top)\nend }\n");
        write("ui/cast.lua", "local names = fighter_names()\n"
                             "picture 'Cast.png' { w = 8, h = 8, draw = function()\n"
                             "  for i, name in ipairs(names) do F(B(i, 0, 1, 8), look_of(name).top) end\nend }\n");
    }
    ~Scratch() { fs::remove_all(root); }
    void write(const std::string& name, const std::string& text)
    {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    // The pictures remade by a run.
    std::set<std::string> run()
    {
        std::vector<Job> jobs;
        addInterfaceJobs(BuildContext{root, out}, jobs);
        RunOptions options;
        options.outDir = out;
        options.quiet = true;
        std::map<std::string, fs::file_time_type> before;
        for (const char* p : {"Card.png", "Cast.png"})
            if (fs::exists(out / p))
                before[p] = fs::last_write_time(out / p);
        std::set<std::string> made;
        const RunStats stats = runJobs(jobs, options);
        EXPECT_TRUE(stats.errors.empty()) << stats.errors.front();
        for (const Job& j : jobs)
            if (!before.count(j.name) || fs::last_write_time(out / j.name) != before[j.name])
                made.insert(j.name);
        return made;
    }
};

} // namespace

// A picture that draws units depends on the files of the units it draws, found by drawing it: changing one
// fighter remakes the pictures that draw it and leaves the others; the picture of the whole cast follows all.
TEST(Interface, PicturesOfTheCastFollowOnlyTheUnitsTheyDraw)
{
    Scratch s;
    EXPECT_EQ(s.run(), (std::set<std::string>{"Card.png", "Cast.png"}));
    EXPECT_EQ(s.run(), std::set<std::string>{});
    s.write("fighters/beta.lua", "fighter 'Beta' { look = { top = '44cc66' } }\n");
    EXPECT_EQ(s.run(), std::set<std::string>{"Cast.png"});
    s.write("fighters/alpha.lua", "fighter 'Alpha' { look = { top = '66cc44' } }\n");
    EXPECT_EQ(s.run(), (std::set<std::string>{"Card.png", "Cast.png"}));
    // A new fighter joins the cast.
    s.write("fighters/gamma.lua", "fighter 'Gamma' { look = { top = '888888' } }\n");
    EXPECT_EQ(s.run(), (std::set<std::string>{"Card.png", "Cast.png"}));
}
