#pragma once
// A unit's kit as read from its description: the look, and the animations
// that its unit file lists by entry (0 idle ... 12 the second ultimate), each
// a list of beats that become frames and animation events.
#include "lua/state.h"
#include "rig/pose.h"

#include <string>
#include <vector>

namespace assetgen {

// One attack record of the unit file (see formats/unitxml.h).
struct AttackRecord
{
    std::string type;
    long value = 0;
    int reachX = 0, reachY = 0;
    long cd = 0;
    int point = 0;
};

struct Event
{
    std::string key, value;
};

struct Beat
{
    rig::Pose pose;
    int frames = 1;
    int pre = LUA_NOREF, post = LUA_NOREF; // effect drawers, registry references
    std::vector<Event> events;             // fired after the beat's last frame
    std::string reuse;                     // shows this frame of another animation instead of drawing
};

struct Anim
{
    std::string key;      // idle, walk, ... skill5
    int entry = 0;        // index in the unit file
    std::string frameTag; // Idle, Walk, ... : frames are <unit>_<tag>_<nn>
    std::vector<Beat> beats;
    AttackRecord data;
    bool hasData = false;
    Where where;
    int look = LUA_NOREF; // a look of its own (a form), else the unit's

    int frameCount() const;
};

struct Kit
{
    std::string name;
    std::string family; // folder under Unit/: Ninja, Guardian, Brovanel, ...
    Where where;
    AttackRecord record; // the unit record: value = max HP, reachY = height, cd = walk speed
    std::vector<Anim> anims;
    int look = LUA_NOREF;  // registry reference to the look table
    double scale = 1;      // drawing size against a fighter's (creeps are smaller)
    bool portraits = true; // HUD and cut-in pictures (fighters only)
    // Sheets of other units that hold a copy of this unit's frames: a form that a
    // fighter takes in battle, shown from a sheet loaded with that fighter.
    std::vector<std::string> copiesIn;

    // Creeps keep their files flat under Unit/Flog/; everyone else has a folder.
    std::string base() const
    {
        return family == "Flog" ? "Unit/Flog/" + name : "Unit/" + family + "/" + name + "/" + name;
    }
    std::string sheetPath() const { return base() + ".plist"; }
    std::string unitPath() const { return base() + ".xml"; }
    std::string frameName(const Anim& a, int i) const;
};

// The animation slots of a fighter's unit file.
struct Slot
{
    const char* key;
    int entry;
    const char* tag;
    bool attack;           // has an attack record
    bool optional = false; // only some units have it (forms, special attacks)
};
const std::vector<Slot>& fighterSlots();

// The attack record of the table at t (type, value, reach = {x, y}, cd, point; absent ones 0 or ""), unchecked.
AttackRecord readAttackRecord(lua_State* L, int t);
// Reads and checks the fighter declared by the table at t.
Kit readFighter(lua_State* L, int t);
// A creep: the slots up to the normal attack, drawn smaller, no portraits.
Kit readCreep(lua_State* L, int t);
// A guardian: a fighter under Unit/Guardian/ whose second form plays special attacks 1 to 3.
Kit readGuardian(lua_State* L, int t);
// Stops at where with what a frame-list event must look like, if e is not one.
void checkEvent(const Where& where, const Event& e);
// Every sound path that the kit's events name.
std::vector<std::string> soundsOf(const Kit& kit);

} // namespace assetgen
