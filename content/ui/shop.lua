-- The item shop, in "UI.plist": the panel, the price cards, the twelve gear
-- icons, the owned mark, the buy and close buttons and the list's mask and bar.
local ui = require 'ui'
local list = require('sheetlist')()
local add = list.add

add('gears_bg', 260, 190, function(w, h)
  ui.panel(0, 0, w, h, 12, '3a3060')
  F(B(8, 30, 146, 146, 6), '241c40', .8)
  -- the description's card, down to just above the buy button
  F(B(162, 30, 90, 132, 6), 'f6ecd0', .95)
  -- the name plate in the top strip, clear of the close button in the corner
  T(75, 3, 0, function() ui.title(110, 24, 'SHOP', 'c02c48') end)
end)
add('screwMask', 150, 128, function(w, h) F(B(0, 0, w, h, 4), 'ffffff') end)
add('screwBar', 6, 40, function(w, h) ui.fill(0, 0, w, h, 'c8c0ff') end)
for _, v in ipairs { { 'value_500', '500' }, { 'value_1000', '1000' } } do
  add(v[1], 40, 56, function(w, h)
    ui.panel(0, 0, w, h, 6, '4a3c7a')
    F(B(3, h - 15, w - 6, 12, 5), '241c40')
    ui.coin(10, h - 9, 9)
    text(v[2], 26, h - 5.5, 8, 'fff4c0', { outline = 1.6 })
  end)
end
add('gear_so', 38, 16, function(w, h) ui.banner(w, h, 'OWNED', '3aa860', 8) end)
add('gearBuy_btn', 72, 26, function(w, h) ui.button(w, h, 'BUY', '38a860', false, 12) end)
add('gearBuy_btn2', 72, 26, function(w, h) ui.button(w, h, 'BUY', '38a860', true, 12) end)
add('close_btn1.png', 28, 28, function(w, h) ui.disc(14, 14, 13, 'c83048'); ui.cross(14, 14, 14) end)
add('close_btn2.png', 28, 28, function(w, h) ui.disc(14, 15, 13, '8a2030'); ui.cross(14, 15, 14, 'e0d0d0') end)

-- The twelve gears: what each does, drawn as a thing you could hold.
local icons = {
  function(c) ui.boot(0, 0, 30, 'a0643c'); twinkle(10, -10, 5) end,                 -- 0 swift boots
  function(c) P(O(0, 2, 9, 11), '52ffd0', 2); rod('0,-10 0,-15', GOLD, 2); glow(0, 2, 16, '30ffc0', .5) end, -- 1 spirit charm
  function(c) P('-9,-12,0 9,-12,0 11,6 0,12 -11,6', '5a3a6a', 2); F(O(0, 0, 4), 'ff4870') end,  -- 2 thief gloves
  function(c) rod(O(0, 0, 10), '8a94b0', 2.4); for k = 0, 5 do T(0, 0, k * 60, function() P('-2,-10,0 0,-15,0 2,-10,0', STEEL, .6) end) end end, -- 3 snare
  function(c) ui.sword(0, 0, 30, 'f0f8ff'); glow(0, -6, 12, 'ffffff', .5) end,       -- 4 keen edge
  function(c) ui.scroll(0, 0, 28) end,                                              -- 5 wise scroll
  function(c) P(B(-12, -5, 24, 10, 5), 'a0643c', 2, function() F(O(9, 0, 3, 4), 'e8c090') end); dust(4, 8, .6, 'f4f0ff') end, -- 6 log double
  function(c) ui.potion(0, 0, 28, '58ff80') end,                                    -- 7 healer satchel
  function(c) P('-11,-12,0 11,-12,0 10,4 0,13 -10,4', STEEL, 2.4, function() L('0,-12 0,13', '8a94b0', 1.2) end) end, -- 8 iron mail
  function(c) P(star(0, 0, 12, 5, 5), 'c080ff', 2); glow(0, 0, 14, 'c080ff', .5) end, -- 9 secret art
  function(c) P(O(0, 0, 10), 'ffb020', 2, function() L(O(0, 0, 6), 'b07010', 1.4) end) end,      -- 10 relic
  function(c) P('-10,6,0 -12,-8,0 -5,-2,0 0,-12,0 5,-2,0 12,-8,0 10,6,0', GOLD, 2) end,         -- 11 champion's crown
}
local bg = { '3a58c8', '28a890', '8a3ad8', '6a6480', 'e8a020', '3c8ad8', 'a0643c', '3aa860', '5a6a8a', '8a3ad8', 'c86020', 'c8a020' }
for i, draw in ipairs(icons) do
  add(string.format('gear_%02d', i - 1), 32, 32, function(w, h)
    ui.disc(16, 16, 15.5, bg[i])
    T(16, 16, 0, .9, function() draw() end)
  end)
end

sheet 'UI.plist' { frames = list.frames }
