-- The battle HUD sheet "UI.plist": status ring, buttons, joystick, counters,
-- coin purse, clock. Positions come from the HUD layout (570 x 320 window).
local ui = require 'ui'

local frames = {}
local function add(name, w, h, draw) frames[#frames + 1] = at({ name = name, w = w, h = h, draw = draw }) end

-- The status corner. The ring is centred where the HP and EXP gauges turn,
-- 54 points in and 54 down; the portrait fills its middle, the HP label
-- overlaps its left rim, the EXP label its right one, and the coins sit in
-- a pill beside it, their label starting at x 121.
local RING = { x = 54, y = 54, inner = 22.2, band = 27.8, bevel = 29.2, edge = 30.4 }
local TRACK = '2a2248'

-- A band of the ring from angle a0 to a1 (degrees clockwise from twelve
-- o'clock) between radii r0 and r1, around (cx, cy).
local function arc(cx, cy, r0, r1, a0, a1)
  local outer, inner, steps = {}, {}, 24
  for i = 0, steps do
    local a = math.rad(a0 + (a1 - a0) * i / steps)
    outer[#outer + 1] = { cx + r1 * math.sin(a), cy - r1 * math.cos(a), 0 }
    inner[#inner + 1] = { cx + r0 * math.sin(a), cy - r0 * math.cos(a), 0 }
  end
  for i = #inner, 1, -1 do outer[#outer + 1] = inner[i] end
  return outer
end

add('status_bar_bg.png', 164, 92, function(w, h)
  -- the coin pill, low enough to leave the EXP label its place above its left end
  ui.panel(104, 46, 58, 19, 9.5, '30284e', false)
  ui.coin(113.5, 55.5, 13)
  -- the ring: a soft shadow, the dark edge, the gold bevel, the dark track
  F(O(RING.x, RING.y + 1, RING.edge + .8), ui.EDGE, .45)
  F(O(RING.x, RING.y, RING.edge), ui.EDGE)
  F(O(RING.x, RING.y, RING.bevel), lin(0, RING.y - RING.bevel, 0, RING.y + RING.bevel, ui.BEVEL[1], ui.BEVEL[2]))
  F(O(RING.x, RING.y, RING.band + .4), TRACK)
  F(O(RING.x, RING.y, RING.inner), rad(RING.x - 8, RING.y - 8, 30, '6a80d0', '3c4a90', '262a58'))
  L(O(RING.x, RING.y, RING.inner), ui.EDGE, 1)
end)
-- The HP half-gauge: the left half of the band at full HP. It turns
-- counter-clockwise as HP goes, and the part that turns past six o'clock
-- goes under the mask of the right half, so what is left shrinks towards
-- the bottom (the gear slots leave the bottom of the band clear).
add('status_hpbar.png', 58, 58, function(w, h)
  local band = arc(29, 29, RING.inner + .4, RING.band - .6, 180, 360)
  F(band, lin(0, 1, 0, 57, '9cff7a', '3cc83c', '1e8a3a'))
  F(arc(29, 29, RING.band - 2.4, RING.band - 1.2, 200, 340), 'ffffff', .35)
end)
-- The EXP gauge: the right half of the band. Its timer shows a level's
-- progress from 50 to 100 per cent, so only this half is ever uncovered,
-- rising from six o'clock to twelve.
add('status_ckrbar.png', 64, 64, function(w, h)
  F(arc(32, 32, RING.inner + .4, RING.band, 0, 180), lin(0, 4, 0, 60, 'e0b0ff', 'a060f0', '6a2cc0'))
  F(arc(32, 32, RING.band - 1.8, RING.band - .6, 20, 160), 'ffffff', .3)
end)
-- The mask over the HP gauge: the right half of the dark track, its lower
-- left corner at (54, 105 down); it hides the HP band where it has turned
-- into the EXP side, and the EXP gauge is drawn over it.
add('status_hpMark.png', 34, 82, function(w, h)
  F(arc(0, RING.y - 23, RING.inner + .1, RING.band + .6, 0, 180), TRACK)
end)
-- The mini-map (the pause button too), in the top right corner: the lane
-- seen from above in its upper 42 points, and under it the dark strip that
-- holds the kill and death counters and the two sides' kills (46 to 62 down).
add('minimap_bg.png', 124, 64, function(w, h)
  ui.panel(0, 0, w, 42, 6, '2f7a48')
  F(B(4, 4, w - 8, 34, 3), lin(0, 4, 0, 38, '5cb86a', '3a8a50'))
  for i = 0, 5 do F(O(10 + i * 21, 8, 6, 4), '2c6a3c', .6) end
  F(B(4, 31, w - 8, 7, 2), 'c8b48a', .8)
  F(B(6, 44.5, w - 8, 19, 9.5), ui.EDGE, .35)
  F(B(6, 43.5, w - 8, 19, 9.5), '1b1226', .62)
  L(B(6.5, 44, w - 9, 18, 9), 'ffffff', .6, .12, true)
end)
add('kill_icon.png', 14, 14, function(w, h) ui.swords(7, 7, 13) end)
add('dead_icon.png', 14, 14, function(w, h) ui.skull(7, 7, 13) end)
-- The result screen's battle time box: "00:00:00" at a half scale of the number font.
add('time_bg.png', 74, 20, function(w, h) ui.panel(0, 0, w, h, 9, '30284e', false) end)
add('coin_bg.png', 66, 18, function(w, h)
  ui.panel(6, 1, w - 6, h - 2, 8, '30284e', false)
  ui.coin(9, 9, 17)
end)

-- Buttons.
add('n_attack.png', 52, 52, function(w, h) ui.disc(26, 26, 25, 'f07a28'); ui.sword(26, 26, 34) end)
add('skill_freeze.png', 40, 40, function(w, h) F(O(20, 20, 18.6), '140c24', .62) end)
-- The potion and the three gear items are as big as the skill buttons, whose
-- cool-down cover ("skill_freeze.png") they share.
add('item1.png', 40, 40, function(w, h) ui.disc(20, 20, 18.6, 'c83048'); ui.potion(20, 20, 26) end)
for i = 2, 4 do
  add('item' .. i .. '.png', 40, 40, function(w, h) ui.disc(20, 20, 18.6, '4a3c7a'); ui.star(20, 20, 18, 'ffe890') end)
end
-- A gear slot: 36 x 36, the gear's icon and the shop sign at its middle;
-- the disc is kept small so that the status ring above it stays readable.
add('gearbg.png', 36, 36, function(w, h)
  ui.disc(18, 18, 13, '3a3060')
  F(O(18, 18, 8.5), '1b1226', .35)
end)
add('gear_freeze.png', 36, 36, function(w, h) F(O(18, 18, 12), '140c24', .6) end)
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
