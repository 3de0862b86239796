-- "Menu.plist": the title menu, the sign-in and notice dialogs, the avatars
-- and the credits.
local ui = require 'ui'
local list = require('sheetlist')()
local add = list.add

-- The title's three buttons stand on their bottom centres at x = window
-- width - 175 (395), y 190, 92 and -2: play, hard core (it asks first), exit.
add('menu01.png', 150, 40, function(w, h) ui.button(w, h, 'PLAY', 'f07a28', false, 18) end)
add('menu02.png', 150, 40, function(w, h) ui.button(w, h, 'HARD CORE', '5a3a6a', false, 16) end)
add('menu03.png', 150, 40, function(w, h) ui.button(w, h, 'EXIT', 'c83048', false, 16) end)
-- The credits page's bars, the full width of the window: the bottom one at
-- y 0, the top one under the staff title (180 x 36 at y 282).
add('menu_bar2.png', 570, 30, function(w, h)
  F(B(0, 0, w, h, 0), lin(0, 0, 0, h, { 0, '3a3060', .7 }, { 1, '1b1226', .95 }))
  F(B(0, 0, w, 2, 0), 'ffc23d')
end)
add('menu_bar3.png', 570, 40, function(w, h)
  F(B(0, 0, w, h, 0), lin(0, 0, 0, h, { 0, '1b1226', .95 }, { 1, '3a3060', .7 }))
  F(B(0, h - 2, w, 2, 0), 'ffc23d')
end)
-- The mode menu's way back: a round badge centred at (window width - 38, 65),
-- beside the hard-core card, whose picture leaves that place free.
-- The pause screen's surrender button, under its resume button.
add('btm.png', 130, 34, function(w, h) ui.button(w, h, 'SURRENDER', 'c83048', false, 14) end)
add('return_btn', 32, 32, function(w, h) ui.disc(w / 2, h / 2, w / 2 - .5, '5a5470'); ui.back(w / 2, h / 2, 20) end)

-- Sign-in.
add('login_btn.png', 90, 30, function(w, h) ui.button(w, h, 'SIGN IN', '38a860', false, 12) end)
add('login_btn1.png', 90, 30, function(w, h) ui.button(w, h, 'SIGN IN', '38a860', false, 12) end)
add('login_btn2.png', 90, 30, function(w, h) ui.button(w, h, 'SIGN IN', '38a860', true, 12) end)
add('news_btn.png', 34, 34, function(w, h) ui.disc(17, 17, 16, 'e8a020'); ui.scroll(17, 17, 20) end)
add('refresh_btn.png', 30, 30, function(w, h) ui.disc(15, 15, 14, '3a58c8'); ui.refresh(15, 15, 18) end)
-- The sign-in form, about the window's centre (cx, cy): the labels centred
-- at cx - 65, the boxes centred at cx + 15 around the typed text, which
-- starts at cx - 40; so a label is at most 50 wide and a box 110.
add('input_bg.png', 110, 26, function(w, h) F(B(0, 0, w, h, 8), ui.EDGE); F(B(2, 2, w - 4, h - 4, 6), 'f6f2ff') end)
add('input_bg2.png', 110, 26, function(w, h) F(B(0, 0, w, h, 8), 'ffc23d'); F(B(2, 2, w - 4, h - 4, 6), 'fffbe8') end)
add('nameInput_title.png', 48, 20, function(w, h) ui.shout(w, h, 'NAME', 'ffffff', 'c8d8ff', 11) end)
add('pwInput_title.png', 48, 20, function(w, h) ui.shout(w, h, 'PASSWORD', 'ffffff', 'c8d8ff', 8) end)

-- Dialogs.
-- The notice strip: its panel at (15, window height / 2 + 25), the scrolling
-- line seen through the mask from x 165, which ends before the play button
-- (its left edge at 320): a scroll and "NEWS" on the left, the line's window
-- on the right.
add('notice_bg.png', 300, 24, function(w, h)
  ui.panel(0, 0, w, h, 8, '3a3060')
  ui.scroll(13, h / 2, 14)
  text('NEWS', 52, h / 2 + 4, 11, 'fff8d0', { bottom = 'ffc23d' })
  F(B(148, 2, w - 150, h - 4, 5), 'f6ecd0', .95)
end)
add('notice_mask.png', 150, 22, function(w, h) F(B(0, 0, w, h, 5), 'ffffff') end)
add('confirm_bg.png', 260, 150, function(w, h) ui.panel(0, 0, w, h, 14, '3a3060') end)
add('confirm_title.png', 150, 28, function(w, h) ui.title(w, h, 'ARE YOU SURE?', 'c02c48') end)
add('hcmode_title.png', 150, 28, function(w, h) ui.title(w, h, 'HARD CORE', '5a3a6a') end)
add('hcmode_text.png', 220, 60, function(w, h)
  text('No potions. No second chances.', w / 2, 22, 11, 'ffffff', { outline = 2 })
  text('Only the bold should enter.', w / 2, 44, 11, 'ffe8a0', { outline = 2 })
end)
add('yes_btn1.png', 80, 30, function(w, h) ui.button(w, h, 'YES', '38a860', false, 14) end)
add('yes_btn2.png', 80, 30, function(w, h) ui.button(w, h, 'YES', '38a860', true, 14) end)
add('no_btn1.png', 80, 30, function(w, h) ui.button(w, h, 'NO', 'c83048', false, 14) end)
add('no_btn2.png', 80, 30, function(w, h) ui.button(w, h, 'NO', 'c83048', true, 14) end)

-- Player avatars: portraits of the cast in a gold ring.
for i, name in ipairs { 'Gromdle', 'Olimbre', 'Orvendal', 'Ovrel', 'Venthalor', 'Fiomeld', 'Quendral' } do
  add('avator' .. i .. '.png', 48, 48, function(w, h)
    local look = look_of(name)
    ui.disc(24, 24, 23.5, look and look.bg or '4466cc')
    if look then clip(O(24, 24, 21), function() T(24, 28, 0, .84, function() bust(look) end) end) end
    F(O(24, 14, 15, 8), 'ffffff', .16)
  end)
end

-- Credits.
add('staff_title.png', 180, 36, function(w, h) ui.title(w, h, 'CREDITS', '5a3a9a') end)
-- The two credit pictures are centred at (265, 240) and (300, 100), between
-- the bars (up to y 30 and from y 280): the first at most 80 high, the
-- second below it.
add('credits01.png', 300, 76, function(w, h)
  ui.panel(0, 0, w, h, 12, '3a3060')
  local lines = { 'TAZMEL', 'Game, art, sound and music', 'made by the Tazmel team' }
  for k, s in ipairs(lines) do text(s, w / 2, 26 + (k - 1) * 19, k == 1 and 20 or 12, k == 1 and 'fff8d0' or 'ffffff', { bottom = k == 1 and 'ffc23d' or nil, outline = k == 1 and 5 or 2 }) end
end)
add('credits02.png', 300, 126, function(w, h)
  ui.panel(0, 0, w, h, 12, '3a3060')
  local lines = { 'THANK YOU', 'for playing!', 'Drawn, played and composed', 'entirely by our own code', 'See you on the lane.' }
  for k, s in ipairs(lines) do text(s, w / 2, 28 + (k - 1) * 21, k == 1 and 20 or 12, k == 1 and 'fff8d0' or 'ffffff', { bottom = k == 1 and 'ffc23d' or nil, outline = k == 1 and 5 or 2 }) end
end)
-- The credits' drifting clouds: the page loads no sheet, and this one is
-- loaded by the title menu before it.
add('cloud.png', 120, 48, ui.cloud)

sheet 'Menu.plist' { frames = list.frames }
