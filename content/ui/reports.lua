-- Battle pictures beside the HUD, in "UI.plist": kill reports and streak
-- banners, the ultimate cut-in, the opening count and the loading caption.
local ui = require 'ui'
local list = require('sheetlist')()
local add, seq = list.add, list.seq

-- Streak banners: the higher the streak, the hotter the colour.
local streaks = {
  { 'DoubleKill_rpf.png', 'DOUBLE KILL', '3c8ad8' }, { 'TripeKill_rpf.png', 'TRIPLE KILL', '2ca870' },
  { 'KillingSpree_rpf.png', 'KILLING SPREE', 'e8a020' }, { 'Rampage_rpf.png', 'RAMPAGE', 'e87424' },
  { 'Unstoppable_rpf.png', 'UNSTOPPABLE', 'd83848' }, { 'Domination_rpf.png', 'DOMINATING', 'b02c74' },
  { 'MonsterKill_rpf.png', 'MONSTER KILL', '8a3ad8' }, { 'Godlike_rpf.png', 'GODLIKE', 'c8a020' },
  { 'Holyshit_rpf.png', 'BEYOND LEGEND', 'ff4830' },
}
for _, s in ipairs(streaks) do
  add(s[1], 180, 34, function(w, h) ui.banner(w, h, s[2], s[3], 15) end)
end
add('slain.png', 56, 20, function(w, h) ui.shout(w, h, 'SLAIN', 'ffffff', 'ff8a80', 13) end)
add('destroy.png', 84, 20, function(w, h) ui.shout(w, h, 'DESTROYED', 'ffffff', 'ffc23d', 12) end)
-- The strike over the victim's portrait: it starts 3 points into the
-- portrait (32 x 32) and crosses it with three claw marks, white-hot cores
-- over a red glow, with no dark outline.
add('ray.png', 28, 32, function(w, h)
  glow(w / 2, h / 2, 16, 'ff5a3a', .35)
  for k = -1, 1 do
    local x = w / 2 + k * 7
    F(leaf(x + 7, 3, x - 7, h - 3, 3.4), 'ff4a3a', .85)
    F(leaf(x + 6, 5, x - 6, h - 5, 1.5), 'fff6e0', .95)
  end
end)

-- The kill report's portrait when the victim is a tower: the same square
-- frame as a fighter's, the tower standing in it.
add('Tower_select.png', 32, 32, function(w, h)
  F(B(0, 0, w, h, 5), INK)
  F(B(1.5, 1.5, w - 3, h - 3, 4), lin(0, 0, 0, h, 'c8d0e8', '6a7498'))
  clip(B(1.5, 1.5, w - 3, h - 3, 4), function()
    glow(w / 2, h * .45, 14, 'fff0b0', .35)
    ui.tower(w / 2, h / 2 + 1, 24, 'ff5858')
  end)
end)

-- The skill buttons that some fighters show between the first and the second
-- press of a move: the button lit, with two strokes and a pip for the follow-up.
for _, b in ipairs { { 'Delgrath_skill1_1.png', '7a5ad8' }, { 'Dubrasse_skill1_1.png', 'd8843a' }, { 'Dubrasse_skill2_1.png', '3aa8c8' } } do
  add(b[1], 40, 40, function(w, h)
    glow(w / 2, h / 2, 22, b[2], .55)
    ui.disc(w / 2, h / 2, 19.5, b[2])
    for k = -1, 1, 2 do
      F({ { w / 2 - 10, h / 2 + 8 + 3 * k, 0 }, { w / 2 + 9, h / 2 - 9 + 3 * k, 0 }, { w / 2 + 11, h / 2 - 6 + 3 * k, 0 } }, 'fffbe0', .9)
    end
    P(O(w - 9, 9, 6), 'ffc23d', 1.2)
    for k = -1, 1, 2 do F(O(w - 9 + 2.2 * k, 9, 1.4), 'fffbe0') end
  end)
end

-- The ultimate cut-in: a band across the screen, streaked with speed lines.
for _, c in ipairs { { 'CutBg.png', '2a62dc', '80c8ff' }, { 'CutBg2.png', 'c8283c', 'ff9080' } } do
  add(c[1], 570, 120, function(w, h)
    F(B(0, 0, w, h, 0), lin(0, 0, 0, h, ui.darker(c[2]), c[2], ui.darker(c[2])))
    glow(w * .62, h / 2, h * 1.2, c[3], .5)
  end)
end
seq('CutLine_', 8, 570, 120, function(w, h, i, t)
  math.randomseed(i)
  for k = 1, 26 do
    local y = math.random() * h
    local x = ((math.random() * w) + t * w * .7) % (w + 80) - 40
    local len = 40 + math.random() * 140
    F({ { x, y - .8, 0 }, { x + len, y, 0 }, { x, y + .8, 0 } }, 'ffffff', .35 + .4 * math.random())
  end
end, '.png')
for _, e in ipairs { { 'CutLineUP.png', 0 }, { 'CutLineDown.png', 1 } } do
  add(e[1], 570, 10, function(w, h)
    F(B(0, 0, w, h, 0), ui.EDGE)
    F(B(0, e[2] == 0 and h - 3 or 0, w, 3, 0), lin(0, 0, w, 0, ui.BEVEL[2], ui.BEVEL[1], ui.BEVEL[2]))
  end)
end

-- The opening count: 3, 2, 1, fight.
for i, word in ipairs { '3', '2', '1', 'FIGHT!' } do
  add(string.format('gameStart_%03d.png', i), 180, 80, function(w, h)
    glow(w / 2, h / 2, 60, i == 4 and 'ff8030' or '80c8ff', .6)
    ui.shout(w, h, word, 'fffbe0', i == 4 and 'ff6030' or 'ffc23d', i == 4 and 42 or 56)
  end)
end

-- Loading screen.
add('cloud.png', 120, 48, ui.cloud)
add('loading_font.png', 150, 30, function(w, h) ui.shout(w, h, 'LOADING...', 'ffffff', 'c8d8ff', 20) end)

sheet 'UI.plist' { frames = list.frames }
