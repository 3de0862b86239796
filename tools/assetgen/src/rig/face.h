#pragma once
// The head: face shape, eyes with gradient irises and two catch-lights under a
// heavy lid, brows, mouth, ears; and the faces for shout, hurt, shock and ko.
#include <lua.hpp>
#include <string>

namespace assetgen::rig {

void baseEye(lua_State* L, int look, double x, double w, double m, const std::string& ex);
void baseFace(lua_State* L, int look, const std::string& ex);
void baseBrows(lua_State* L, int look, const std::string& ex);
void baseHead(lua_State* L, int look, const std::string& ex);
// Dispatch to the look's own version when it has one.
void eye(lua_State* L, int look, double x, double w, double m, const std::string& ex);
void head(lua_State* L, int look, const std::string& ex);

} // namespace assetgen::rig
