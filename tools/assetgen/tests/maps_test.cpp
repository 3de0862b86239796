/*
 * Builds the map assets into a scratch directory, then reads the written files back from disk and
 * checks them. The jobs run once. The loop then walks the numbered maps, checking each map's size,
 * tileset, background and objects, and gathers tileset names and a map count for the checks after
 * it.
 */
#include "build/context.h"

#include <gtest/gtest.h>
#include <set>
#include <tinyxml2.h>

using namespace assetgen;

// The shipped maps follow the lane rules: numbered from 1 without gaps, 96 x 10
// tiles of 32 points (64 pixels), six spawn points, six towers with the two
// centre towers at indices 1 and 4 of "meta", in at least five landscapes.
TEST(Maps, ShippedMapsFollowTheLaneRules)
{
    // The process id in the name keeps test processes running at the same time out of each other's
    // output.
    const fs::path out = fs::temp_directory_path() / ("assetgen-maps-" + std::to_string(::getpid()));
    BuildContext ctx{ASSETGEN_TEST_CONTENT, out};
    std::vector<Job> jobs;
    addMapJobs(ctx, jobs);
    RunOptions o;
    o.outDir = out;
    o.quiet = true;
    ASSERT_TRUE(runJobs(jobs, o).errors.empty());

    std::set<std::string> landscapes;
    int maps = 0;
    // Stops at the first missing number, so a gap shows up as a low count: with 5.tmx absent, maps
    // ends at 4 and the check for 11 fails.
    for (int n = 1; fs::exists(out / "Maps" / (std::to_string(n) + ".tmx")); ++n, ++maps) {
        SCOPED_TRACE("map " + std::to_string(n));
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((out / "Maps" / (std::to_string(n) + ".tmx")).string().c_str()), tinyxml2::XML_SUCCESS);
        const auto* map = doc.RootElement();
        EXPECT_EQ(map->IntAttribute("width"), 96);
        EXPECT_EQ(map->IntAttribute("height"), 10);
        EXPECT_EQ(map->IntAttribute("tilewidth"), 64);
        const auto* tileset = map->FirstChildElement("tileset");
        ASSERT_TRUE(tileset);
        landscapes.insert(tileset->Attribute("name"));
        // The image source is resolved against Maps, the directory of the .tmx itself.
        EXPECT_TRUE(fs::exists(out / "Maps" / tileset->FirstChildElement("image")->Attribute("source")));
        EXPECT_TRUE(fs::exists(out / "Maps" / ("map_bg" + std::to_string(n) + ".png")));
        std::vector<const tinyxml2::XMLElement*> spawns, towers;
        // Objects of the group named "object" are spawn points; those of other groups count as
        // towers. Document order is kept, which gives the tower indices below their meaning.
        for (const auto* g = map->FirstChildElement("objectgroup"); g; g = g->NextSiblingElement("objectgroup"))
            for (const auto* o = g->FirstChildElement("object"); o; o = o->NextSiblingElement("object"))
                (std::string(g->Attribute("name")) == "object" ? spawns : towers).push_back(o);
        EXPECT_EQ(spawns.size(), 6u);
        // Fatal, because towers[1] and towers[4] are read next.
        ASSERT_EQ(towers.size(), 6u);
        EXPECT_STREQ(towers[1]->Attribute("name"), "EdrevanCenter");
        EXPECT_STREQ(towers[4]->Attribute("name"), "DunvorthCenter");
        for (const auto* t : towers) {
            // Every tower stands on the ground (the lower 192 points = 384 pixels of 640).
            EXPECT_GE(t->DoubleAttribute("y") + t->DoubleAttribute("height"), 640 - 384) << t->Attribute("name");
            EXPECT_LE(t->DoubleAttribute("y") + t->DoubleAttribute("height"), 640) << t->Attribute("name");
        }
    }
    EXPECT_EQ(maps, 11);
    EXPECT_GE(landscapes.size(), 5u);
    for (const char* f :
         {"TowerData.xml", "CenterData.xml", "TowerData2.xml", "CenterData3.xml", "Tower6.plist", "Tower8.plist"})
        EXPECT_TRUE(fs::exists(out / "Unit/Tower" / f)) << f;
    fs::remove_all(out);
}
