#pragma once

struct lua_State;

namespace engine::bindings {

// The engine's own bindings, one topic a source file; the script engine runs them in this order. What a script
// sees:
//   core        Engine (log, messageBox, rand, srand, nowMs, language), FileUtils, UserDefaults, and the geometry
//               makers vec2, size, rect, color3, color4
//   scene       Node, Scene, Layer, LayerColor, Director
//   action      Action and its kinds: MoveBy/To, JumpBy/To, ScaleTo/By, RotateTo/By, FadeTo/In/Out, DelayTime,
//               Sequence, Spawn, Repeat, RepeatForever, EaseIn/Out, CallFunc (a Lua call-back step)
//   transition  TransitionFade
//   sprite      Sprite, SpriteFrameCache
//   input       Touch, ScriptLayer (touches and the back key to Lua)
//   menu        Menu, MenuItem, MenuItemSprite, MenuItemImage, MenuItemToggle
//   label       BitmapFontLabel, SystemFontLabel
//   audio       Audio
void bindCore(lua_State* L);
void bindScene(lua_State* L);
void bindAction(lua_State* L);
void bindTransition(lua_State* L);
void bindSprite(lua_State* L);
void bindInput(lua_State* L);
void bindMenu(lua_State* L);
void bindLabel(lua_State* L);
void bindAudio(lua_State* L);

} // namespace engine::bindings
