#pragma once
// The one puppet that every character is built on: a jointed body whose build
// (torso width, arm and leg length, height, head and fist size) comes from a
// few multipliers, with a head that carries the character (eyes, brows,
// mouth, faces for shout, hurt, shock and knocked out). The look, a Lua table,
// gives the palette and build and may give drawing hooks, each a function of
// the look drawn in its own frame:
//   back hairback hat over facepaint trim outfit collar shoulder forearm w1 w2
// and may replace face, eye, brows or head (calling base_face etc. to extend).
// A creature's look replaces the whole figure with body(look, pose) and the
// bust with portrait(look, face).
// Proportions, of 100 units: head 38, torso 27, legs 34; feet stand on y = 0.
#include "rig/pose.h"

#include <lua.hpp>

namespace assetgen::rig {

// Draws the whole inked figure for the look at stack index look, in the
// current transform, feet on the origin, facing +x.
void drawFigure(lua_State* L, int look, const Pose& pose);
// Head and shoulders, for portraits; the head's centre is the origin.
void drawBust(lua_State* L, int look, const std::string& face = "");

// Registers base_face, base_eye, base_brows, base_head, and figure, bust and
// look_of for pictures that show the cast (menus, portraits).
void registerRig(lua_State* L);

} // namespace assetgen::rig
