-- The battle HUD sheet "UI.plist": status ring, buttons, joystick, counters,
-- coin purse, clock. Positions come from the HUD layout (570 x 320 window).
local ui = require 'ui'

local frames = {}
local function add(name, w, h, draw) frames[#frames + 1] = at({ name = name, w = w, h = h, draw = draw }) end

-- The status corner: the portrait sits in a ring of HP (green) over EXP (violet).
add('status_bar_bg.png', 150, 74, function(w, h)
  F(B(60, 24, 88, 20, 10), ui.EDGE, .55)
  F(B(62, 26, 84, 16, 8), lin(0, 26, 0, 42, '3c3462', '241c40'), .9)
  F(O(54, 37, 36), ui.EDGE)
  F(O(54, 37, 34), lin(0, 3, 0, 71, ui.BEVEL[1], ui.BEVEL[2]))
  F(O(54, 37, 31), '2a2248')
  F(O(54, 37, 22), rad(48, 30, 30, '6a80d0', '3c4a90', '262a58'))
end)
add('status_hpbar.png', 58, 58, function(w, h)
  -- a half ring (the HP half-gauge): the lower half stays clear so low HP reads above the gear slots
  local outer, inner = {}, {}
  for i = 0, 24 do
    local a = math.rad(-100 + i * 200 / 24)
    outer[#outer + 1] = { 29 + 28 * math.sin(a), 29 - 28 * math.cos(a), 0 }
    inner[#inner + 1] = { 29 + 22 * math.sin(-a), 29 - 22 * math.cos(-a), 0 }
  end
  for _, p in ipairs(inner) do outer[#outer + 1] = p end
  F(outer, lin(0, 1, 0, 40, '9cff7a', '3cc83c', '1e8a3a'))
  L(outer, ui.EDGE, .8, .6, true)
end)
add('status_ckrbar.png', 64, 64, function(w, h)
  rod(O(32, 32, 29.5), 'b06cf0', 3)
  L(O(32, 32, 29.5), 'e0c0ff', 1, .7)
end)
add('status_hpMark.png', 24, 12, function(w, h)
  ui.panel(0, 0, w, h, 5, 'c02c48')
  text('HP', w / 2, h - 3, 8, 'ffffff', { outline = 1.6 })
end)
add('minimap_bg.png', 124, 42, function(w, h)
  ui.panel(0, 0, w, h, 6, '2f7a48')
  F(B(4, 4, w - 8, h - 8, 3), lin(0, 4, 0, h - 4, '5cb86a', '3a8a50'))
  for i = 0, 5 do F(O(10 + i * 21, 8, 6, 4), '2c6a3c', .6) end
  F(B(4, h - 11, w - 8, 7, 2), 'c8b48a', .8)
end)
add('kill_icon.png', 14, 14, function(w, h) ui.swords(7, 7, 13) end)
add('dead_icon.png', 14, 14, function(w, h) ui.skull(7, 7, 13) end)
add('time_bg.png', 54, 16, function(w, h) ui.panel(0, 0, w, h, 7, '30284e', false) end)
add('coin_bg.png', 66, 18, function(w, h)
  ui.panel(6, 1, w - 6, h - 2, 8, '30284e', false)
  ui.coin(9, 9, 17)
end)

-- Buttons.
add('n_attack.png', 52, 52, function(w, h) ui.disc(26, 26, 25, 'f07a28'); ui.sword(26, 26, 34) end)
add('skill_freeze.png', 40, 40, function(w, h) F(O(20, 20, 18.6), '140c24', .62) end)
add('item1.png', 30, 30, function(w, h) ui.disc(15, 15, 14, 'c83048'); ui.potion(15, 15, 20) end)
for i = 2, 4 do
  add('item' .. i .. '.png', 30, 30, function(w, h) ui.disc(15, 15, 14, '4a3c7a'); ui.star(15, 15, 14, 'ffe890') end)
end
add('gearbg.png', 32, 32, function(w, h) ui.disc(16, 16, 15, '3a3060'); ui.plus(16, 16, 16) end)
add('gear_freeze.png', 32, 32, function(w, h) F(O(16, 16, 13.5), '140c24', .6) end)
add('gearsign.png', 12, 12, function(w, h) ui.disc(6, 6, 5.6, '38b060', false); ui.plus(6, 6, 8) end)

-- The joystick.
add('JoyStickBg.png', 86, 86, function(w, h)
  F(O(43, 43, 42), ui.EDGE, .45)
  F(O(43, 43, 40), rad(36, 34, 56, '6a6498', '3c3666', '221c40'), .85)
  L(O(43, 43, 39), 'c8c0ff', 1.2, .5)
  for i = 0, 3 do T(43, 43, i * 90, function() P('-4,-30,0 0,-35,0 4,-30,0', 'e8e4ff', .6, nil, { line = .4, cast = 0 }) end) end
end)
add('JoyStick.png', 38, 38, function(w, h)
  ui.disc(19, 19, 18, '3a58c8')
  ui.star(19, 19, 16, 'e8f0ff')
end)

-- The chakra display of the ultimate buttons: a stencil, the rising fill, its
-- blinking surface line, the rings of the two buttons and the ready sign.
add('icon_bg1.png', 44, 44, function(w, h) F(O(22, 22, 19.5), 'ffffff') end)
add('icon_bg2.png', 60, 60, function(w, h) F(B(0, 0, w, h, 0), lin(0, 0, 0, h, '9ae8ff', '3c8ad8', '2a3a98'), .55) end)
add('icon_bg3.png', 60, 4, function(w, h) F(B(0, 0, w, h, 2), 'e8fbff', .9) end)
add('icon_bg4.png', 44, 44, function(w, h) rod(O(22, 22, 20.5), 'ffc23d', 2.2) end)
add('icon_bg5.png', 44, 44, function(w, h) rod(O(22, 22, 20.5), 'c080ff', 2.2) end)
add('icon_bg6.png', 44, 44, function(w, h)
  glow(22, 22, 24, 'fff0a0', .8)
  L(O(22, 22, 20.5), 'fffbe0', 2.4, .9)
end)

-- The reborn countdown's skull.
add('skull.png', 12, 12, function(w, h) ui.skull(6, 6, 11) end)

sheet 'UI.plist' { frames = frames }

-- HP bars over units (loaded before every battle).
local bars = {}
local function bar(name, w, h, draw) bars[#bars + 1] = at({ name = name, w = w, h = h, draw = draw }) end
bar('hp_bottom.png', 56, 7, function(w, h)
  F(B(13, .5, 43, 6, 3), ui.EDGE, .9)
  F(B(14, 1.5, 41, 4, 2), '2a2040')
end)
for lv = 1, 6 do
  bar('hp_bottom' .. lv .. '.png', 56, 7, function(w, h)
    F(B(13, .5, 43, 6, 3), ui.EDGE, .9)
    F(B(14, 1.5, 41, 4, 2), '2a2040')
    F(star(6.5, 3.5, 6.4, 5.4, 6, 0, 0), ui.EDGE)
    F(star(6.5, 3.5, 5.4, 4.5, 6, 0, 0), lv >= 4 and 'f0a020' or '3c8ad8')
    text(tostring(lv), 6.5, 5.8, 6.5, 'ffffff', { outline = 1.2 })
  end)
end
bar('hp_bar.png', 40, 4, function(w, h) ui.fill(0, 0, w, h, '3cd04a') end)
bar('hp_bar_b.png', 40, 4, function(w, h) ui.fill(0, 0, w, h, '3c8ef0') end)
bar('hp_bar_r.png', 40, 4, function(w, h) ui.fill(0, 0, w, h, 'e83a40') end)
sheet 'UI/hpBar/hpBar.plist' { frames = bars }

local creeps = {}
local function cbar(name, w, h, draw) creeps[#creeps + 1] = at({ name = name, w = w, h = h, draw = draw }) end
cbar('flog_bar_buttom.png', 30, 5, function(w, h) F(B(0, 0, w, h, 2.5), ui.EDGE, .9) end)
cbar('flog_bar.png', 28, 3, function(w, h) ui.fill(0, 0, w, h, '48a8f0') end)
cbar('flog_bar_r.png', 28, 3, function(w, h) ui.fill(0, 0, w, h, 'f04848') end)
sheet 'UI/hpBar/flogBar.plist' { frames = creeps }

-- Mini-map icons.
local icons = {}
local function icon(name, w, h, draw) icons[#icons + 1] = at({ name = name, w = w, h = h, draw = draw }) end
local function pin(colour) return function(w, h) F(O(w / 2, h / 2, w / 2), ui.EDGE); F(O(w / 2, h / 2, w / 2 - 1), rad(w * .4, h * .35, w, ui.lighter(colour), colour)) end end
icon('player_icon.png', 7, 7, pin('58e858'))
icon('com_icon.png', 6, 6, pin('48a0ff'))
icon('enemy_icon.png', 6, 6, pin('ff4848'))
icon('guardian_icon.png', 8, 8, pin('ffc23d'))
icon('tower_icon.png', 10, 12, function(w, h) ui.tower(5, 6, 11, '58a8ff') end)
icon('tower_icon1.png', 8, 10, function(w, h) ui.tower(4, 5, 9, '58a8ff') end)
icon('tower_icon2.png', 8, 10, function(w, h) ui.tower(4, 5, 9, 'ff5858') end)
icon('tower_icon3.png', 8, 10, function(w, h) ui.tower(4, 5, 9, '6a6480') end)
icon('tower_icon4.png', 10, 12, function(w, h) ui.tower(5, 6, 11, 'ff5858') end)
sheet 'Map.plist' { frames = icons }
