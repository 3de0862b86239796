#pragma once
// A pose of the puppet. Limb angles are degrees, 0 = hanging down and
// positive = forward (toward the way the figure faces); each limb has an upper
// and a lower angle. Weapon angles are degrees, 0 = up, positive = forward.
#include "lua/state.h"

#include <lua.hpp>
#include <string>

namespace assetgen::rig {

struct Pose
{
    double lean = 2, head = -2; // body and head tilt
    double na[2] = {-38, -8};   // near arm (in front of the body)
    double fa[2] = {38, 80};    // far arm
    double nl[2] = {-14, -17};  // near leg
    double fl[2] = {24, 4};     // far leg
    double w1 = -30, w2 = 10;   // weapon in the near and far hand
    double nf = 0, ff = 0;      // foot tilts
    double wind = 0, phase = 0; // cloth and hair
    double rot = 0;             // whole-figure rotation (air poses)
    double tw = 0;              // twist: the far shoulder comes round (0..1)
    double flash = 0;           // white hit flash
    double lift = 0;            // height above the ground, in figure units
    double dx = 0;              // shift along the ground, in figure units
    bool air = false;           // feet need not touch the ground
    bool behind = false;        // near arm drawn behind the head
    std::string ex;             // face: "", shout, hurt, ko, shock
};

// Fields present in the Lua table at index t override those of base. A
// mistake is reported where the table was stamped, else at fallback.
Pose poseFrom(lua_State* L, int t, Pose base, const Where& fallback = {});
// Linear blend (angles, tilts); flags and face come from whichever is nearer.
Pose blend(const Pose& a, const Pose& b, double t);

} // namespace assetgen::rig
