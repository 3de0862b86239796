-- "Select.plist": the fighter-selection screen. Two framed boards side by
-- side under a title ribbon: on the left the portrait grid (five columns of
-- three, cells 56 points apart) with its page arrows and dots, on the right
-- the chosen fighter's half figure, name plate, skills, record, teammates
-- and the start, random and team buttons. The screen is loaded with the
-- selection and let go of when it is left.
local ui = require 'ui'
local list = require('sheetlist')()
local add = list.add

-- The two boards: a gold-edged panel with a darker inset where the content
-- sits, so the portraits and the figure stand on a quiet ground.
add('select_board_l.png', 296, 236, function(w, h)
  ui.panel(0, 0, w, h, 14, '3a3060')
  F(B(8, 8, w - 16, h - 50, 9), lin(0, 8, 0, h - 42, '2a2250', '1e1838'), .9)
  L(B(8, 8, w - 16, h - 50, 9), 'ffc23d', .8, .35, true)
end)
add('select_board_r.png', 236, 236, function(w, h)
  ui.panel(0, 0, w, h, 14, '3a3060')
  -- the stage behind the figure: a soft spotlight on a dark ground
  F(B(8, 8, 118, 176, 9), lin(0, 8, 0, 184, '2a2250', '1e1838'), .9)
  glow(67, 90, 70, 'fff0c0', .22)
  F(O(67, 172, 44, 7), '140c24', .45)
  L(B(8, 8, 118, 176, 9), 'ffc23d', .8, .35, true)
end)

-- The title ribbon and the small plates for the mode and the coins.
add('select_title.png', 250, 34, function(w, h) ui.banner(w, h, 'CHOOSE YOUR FIGHTER', '5a3a9a', 14) end)
add('select_plate.png', 104, 22, function(w, h) ui.panel(0, 0, w, h, 11, '30284e', false) end)
add('select_coins.png', 104, 22, function(w, h)
  ui.panel(6, 1, w - 6, h - 2, 10, '30284e', false)
  ui.coin(11, 11, 20)
end)
add('select_name.png', 100, 26, function(w, h) ui.panel(0, 0, w, h, 8, 'c8702a') end)
add('select_record.png', 100, 56, function(w, h)
  F(B(0, 0, w, h, 8), '140c24', .55)
  L(B(.5, .5, w - 1, h - 1, 8), 'ffc23d', .8, .4, true)
  for k = 1, 2 do L({ { 8, k * h / 3 }, { w - 8, k * h / 3 } }, 'ffffff', .6, .15) end
end)

-- A portrait cell: a bevelled square socket; lit gold when chosen, with a
-- green badge on a teammate.
add('select_cell.png', 48, 48, function(w, h)
  F(B(0, .8, w, h, 8), ui.EDGE, .5)
  F(B(0, 0, w, h, 8), ui.EDGE)
  F(B(1.1, 1.1, w - 2.2, h - 2.2, 7), lin(0, 0, 0, h, '9a90c0', '4a4278'))
  F(B(3, 3, w - 6, h - 6, 6), rad(w * .4, h * .3, w, '4a4a8a', '2a2a58', '1a1838'))
end)
add('select_cell_on.png', 58, 58, function(w, h)
  glow(w / 2, h / 2, 34, 'ffd860', .55)
  rod(B(3.5, 3.5, w - 7, h - 7, 10), 'ffc23d', 3)
  L(B(3.5, 3.5, w - 7, h - 7, 10), 'fff6d0', 1, .9, true)
end)
add('select_mate.png', 16, 16, function(w, h) ui.disc(8, 8, 7.5, '38b060', false); ui.tick(8, 8, 10) end)

-- The page arrows, each with a pressed twin that sinks and darkens like the
-- buttons below, and the page dots.
for _, a in ipairs { { 'select_prev', 180 }, { 'select_next', 0 } } do
  for _, pressed in ipairs { false, true } do
    local dy = pressed and 1 or 0
    add(a[1] .. (pressed and '2' or '') .. '.png', 30, 30, function(w, h)
      ui.disc(15, 15 + dy, 14.5 - dy, pressed and ui.darker('3a58c8') or '3a58c8')
      T(15, 15 + dy, a[2], function() ui.chevrons(1, 0, 16, 'ffffff') end)
    end)
  end
end
add('select_dot.png', 8, 8, function(w, h) F(O(4, 4, 3.5), ui.EDGE); F(O(4, 4, 2.4), '6a6498') end)
add('select_dot_on.png', 10, 10, function(w, h) F(O(5, 5, 4.8), ui.EDGE); F(O(5, 5, 3.6), lin(0, 1, 0, 9, 'fff0b0', 'e8a020')) end)

-- The buttons, each with a pressed twin that sinks and darkens.
local buttons = {
  { 'select_start', 110, 34, 'START', 'f07a28', 17 },
  { 'select_random', 84, 30, 'RANDOM', '5a3a9a', 12 },
  { 'select_team', 76, 26, '+ TEAM', '38a860', 11 },
}
for _, b in ipairs(buttons) do
  add(b[1] .. '.png', b[2], b[3], function(w, h) ui.button(w, h, b[4], b[5], false, b[6]) end)
  add(b[1] .. '2.png', b[2], b[3], function(w, h) ui.button(w, h, b[4], b[5], true, b[6]) end)
end

sheet 'Select.plist' { frames = list.frames }
