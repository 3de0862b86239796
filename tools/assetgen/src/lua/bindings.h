#pragma once
// The drawing vocabulary that looks are written in, as Lua globals:
//   shapes   O(x,y,r[,ry])  B(x,y,w,h[,r])  "x,y x,y,k ..."  poly  leaf  star  puff  flow
//   paint    F(shape,colour[,alpha])  L(shape,colour[,width,alpha,close])
//            P(shape,colour[,shade,sub,{lit=,line=,skin=,cast=}])  rod(shape,colour,width[,close])
//            gem  glow  shine  later  T(x,y,deg,s,sy,fn)  clip(shape,fn)  ink(fn[,outline])  lin  rad  mix  inking()
//   text     text(s,x,y,size[,colour,{align=,outline=,bottom=,ink=,thin=}])  text_width(s,size)
//   the cast figure(look,pose)  bust(look[,face])  look_of(name)  (see rig/puppet.h)
//   effects  smear  spark  twinkle  dust  shadow
// A colour is six hex digits; lin/rad give a gradient usable wherever a colour is.
#include "draw/colour.h"
#include "draw/shape.h"

#include <lua.hpp>

namespace assetgen {

void registerBindings(lua_State* L);
// The effects, text, clip and ink part of the vocabulary (bindings_fx.cpp).
void registerEffectBindings(lua_State* L);

// A shape argument: a point string, a point table, or a table made by O or B.
draw::Shape shapeArg(lua_State* L, int index);
draw::Rgb colourArg(lua_State* L, int index);
double numberField(lua_State* L, int t, const char* key, double fallback);
// Pushes a point list as a Lua table of {x, y[, k]}.
void pushPoints(lua_State* L, const draw::Pts& p);

} // namespace assetgen
