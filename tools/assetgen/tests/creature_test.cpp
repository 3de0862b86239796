#include "build/fighters.h"
#include "build/portraits.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace assetgen;

namespace {

struct Scratch
{
    fs::path root = fs::temp_directory_path() / ("assetgen-creature-" + std::to_string(::getpid()));
    Scratch()
    {
        fs::create_directories(root / "fighters");
        fs::copy(fs::path(ASSETGEN_TEST_CONTENT) / kLibraryFolder, root / kLibraryFolder, fs::copy_options::recursive);
    }
    ~Scratch() { fs::remove_all(root); }
};

// A creature whose look would stop the run if the figure were drawn; its body and portrait note what they get
// (once a drawing: the ink pass draws them again).
const char* kCreature = R"(local moves = require 'moves'
seen = { poses = {}, faces = {} }
local look = { top = '4466cc', hat = function(s) error('the figure was drawn') end }
function look.body(s, p) if not inking() then seen.poses[#seen.poses + 1] = p end; F(B(-10, -20, 20, 20), 'ff0000') end
function look.portrait(s, face) if not inking() then seen.faces[#seen.faces + 1] = face end; F(O(0, 0, 8), 'ff0000') end
local kit = moves.standard()
kit.attack = moves.combo { value = 300, reach = { 48, 24 } }
for _, k in ipairs { 'skill1', 'skill2', 'skill3', 'skill4', 'skill5' } do kit[k] = moves.cast { value = 900, reach = { 48, 24 }, cd = 8 } end
fighter 'Crawler' { family = 'Brovanel', hp = 12000, look = look, kit = kit }
)";

} // namespace

// A creature's look draws its own body in place of the figure, in every frame and skill icon, given the pose the
// figure would take; and its own head in place of the bust in every portrait.
TEST(Creature, BodyAndPortraitReplaceTheFigure)
{
    Scratch s;
    const fs::path file = s.root / "fighters" / "crawler.lua";
    std::ofstream(file) << kCreature;
    LoadedKits l = loadFighterFile(s.root, file);
    ASSERT_EQ(l.kits.size(), 1u);
    const std::vector<TrimmedFrame> frames = drawKit(*l.lua, l.kits[0]);
    const std::vector<TrimmedFrame> portraits = drawPortraits(*l.lua, l.kits[0]);
    for (const TrimmedFrame& f : frames)
        EXPECT_GT(f.meta.w, 0) << f.name << " is empty";

    lua_State* L = l.lua->L();
    lua_getglobal(L, "seen");
    lua_getfield(L, -1, "poses");
    const int poses = lua_gettop(L);
    // Every frame, and the five skill icons.
    EXPECT_EQ(static_cast<size_t>(lua_objlen(L, poses)), frames.size() + 5);
    bool knockedOut = false, strode = false;
    for (int i = 1; i <= static_cast<int>(lua_objlen(L, poses)); ++i) {
        lua_rawgeti(L, poses, i);
        lua_getfield(L, -1, "ex");
        knockedOut = knockedOut || std::string(lua_tostring(L, -1)) == "ko";
        lua_getfield(L, -2, "ph");
        strode = strode || lua_tonumber(L, -1) > 0;
        lua_pop(L, 3);
    }
    EXPECT_TRUE(knockedOut) << "the fall's last pose reaches the body";
    EXPECT_TRUE(strode) << "the walk's stride reaches the body";
    lua_getfield(L, poses - 1, "faces");
    // The HUD ring, the kill report and the cut-in, which shouts.
    ASSERT_EQ(lua_objlen(L, -1), 3u);
    lua_rawgeti(L, -1, 3);
    EXPECT_STREQ(lua_tostring(L, -1), "shout");
    EXPECT_EQ(portraits.size(), 8u);
}
