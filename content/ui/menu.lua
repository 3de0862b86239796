-- "Menu.plist": the title menu, the sign-in and notice dialogs, the avatars
-- and the credits.
local ui = require 'ui'
local list = require('sheetlist')()
local add = list.add

add('menu01.png', 150, 40, function(w, h) ui.button(w, h, 'PLAY', 'f07a28', false, 18) end)
add('menu02.png', 150, 40, function(w, h) ui.button(w, h, 'SETTINGS', '3a58c8', false, 16) end)
add('menu03.png', 150, 40, function(w, h) ui.button(w, h, 'CREDITS', '8a3ad8', false, 16) end)
add('menu_bar2.png', 120, 32, function(w, h) ui.button(w, h, 'BACK', '5a5470', false, 14) end)
add('menu_bar3.png', 120, 32, function(w, h) ui.button(w, h, 'BACK', '5a5470', true, 14) end)
add('return_btn', 64, 30, function(w, h) ui.button(w, h, 'BACK', '5a5470', false, 13) end)
add('btm.png', 570, 40, function(w, h) F(B(0, 0, w, h, 0), lin(0, 0, 0, h, { 0, '1b1226', 0 }, { 1, '1b1226', .8 })) end)

-- Sign-in.
add('login_btn.png', 90, 30, function(w, h) ui.button(w, h, 'SIGN IN', '38a860', false, 12) end)
add('login_btn1.png', 90, 30, function(w, h) ui.button(w, h, 'SIGN IN', '38a860', false, 12) end)
add('login_btn2.png', 90, 30, function(w, h) ui.button(w, h, 'SIGN IN', '38a860', true, 12) end)
add('news_btn.png', 34, 34, function(w, h) ui.disc(17, 17, 16, 'e8a020'); ui.scroll(17, 17, 20) end)
add('refresh_btn.png', 30, 30, function(w, h) ui.disc(15, 15, 14, '3a58c8'); ui.refresh(15, 15, 18) end)
add('input_bg.png', 180, 28, function(w, h) F(B(0, 0, w, h, 8), ui.EDGE); F(B(2, 2, w - 4, h - 4, 6), 'f6f2ff') end)
add('input_bg2.png', 180, 28, function(w, h) F(B(0, 0, w, h, 8), 'ffc23d'); F(B(2, 2, w - 4, h - 4, 6), 'fffbe8') end)
add('nameInput_title.png', 110, 22, function(w, h) ui.shout(w, h, 'YOUR NAME', 'ffffff', 'c8d8ff', 13) end)
add('pwInput_title.png', 110, 22, function(w, h) ui.shout(w, h, 'PASSWORD', 'ffffff', 'c8d8ff', 13) end)

-- Dialogs.
add('notice_bg.png', 320, 200, function(w, h) ui.panel(0, 0, w, h, 14, '3a3060'); F(B(12, 36, w - 24, h - 50, 8), 'f6ecd0', .95) end)
add('notice_mask.png', 296, 150, function(w, h) F(B(0, 0, w, h, 8), 'ffffff') end)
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
add('credits01.png', 300, 180, function(w, h)
  ui.panel(0, 0, w, h, 12, '3a3060')
  local lines = { 'TAZMEL', '', 'Game, art, sound and music', 'made by the Tazmel team', '', 'Drawn, played and composed', 'entirely by our own code' }
  for k, s in ipairs(lines) do text(s, w / 2, 34 + (k - 1) * 20, k == 1 and 22 or 12, k == 1 and 'fff8d0' or 'ffffff', { bottom = k == 1 and 'ffc23d' or nil, outline = k == 1 and 5 or 2 }) end
end)
add('credits02.png', 300, 180, function(w, h)
  ui.panel(0, 0, w, h, 12, '3a3060')
  local lines = { 'THANK YOU', '', 'for playing!', '', 'See you on the lane.' }
  for k, s in ipairs(lines) do text(s, w / 2, 40 + (k - 1) * 22, k == 1 and 22 or 13, k == 1 and 'fff8d0' or 'ffffff', { bottom = k == 1 and 'ffc23d' or nil, outline = k == 1 and 5 or 2 }) end
end)

sheet 'Menu.plist' { frames = list.frames }
