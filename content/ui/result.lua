-- "Result.plist": the result screen's grades and panels, and the pause screen.
local ui = require 'ui'
local list = require('sheetlist')()
local add = list.add

add('result_title.png', 180, 36, function(w, h) ui.title(w, h, 'RESULT', '2a62dc') end)
-- The result panel, 500 x 240 about (285, 154): the two teams' lists stand
-- at its left and right edges (their rows from x 37 and 337, five rows 25
-- apart from y 186 down), the player's half figure between them with its
-- right edge at x 365, the battle time boxed over the figure's foot, the
-- coins and the bonus in the lower right corner, the grade stamped on its
-- top edge.
add('gameover_bg.png', 500, 240, function(w, h)
  ui.panel(0, 0, w, h, 16, '3a3060')
  F(B(10, 30, w - 20, h - 40, 9), lin(0, 30, 0, h - 10, '2a2250', '1e1838'), .85)
end)
-- A team's list: a quiet band under its five rows, lighter on every other
-- row; the right one lies over the edge of the half figure, which shows
-- through it.
add('list_bg.png', 198, 150, function(w, h)
  F(B(0, 0, w, h, 8), '140c24', .38)
  for row = 0, 4 do
    F(B(3, 1.5 + row * 25, w - 6, 23, 6), 'ffffff', row % 2 == 0 and .07 or .03)
  end
  L(B(.5, .5, w - 1, h - 1, 8), 'ffc23d', .8, .3, true)
end)
add('upload_btn.png', 34, 34, function(w, h) ui.disc(17, 17, 16, '38a860'); ui.upload(17, 17, 20) end)
add('adExtra.png', 76, 24, function(w, h) ui.button(w, h, 'BONUS', 'e8a020', false, 11) end)

-- Grades, from C to the rarest: the better, the brighter and more ornate.
local grades = {
  { 'result_C.png', 'C', '8a94b0' }, { 'result_B.png', 'B', '3aa860' }, { 'result_A.png', 'A', '3c8ad8' },
  { 'result_S.png', 'S', 'e8a020' }, { 'result_SR.png', 'SR', 'e87424' }, { 'result_SS.png', 'SS', 'd83848' },
  { 'result_SSR.png', 'SSR', 'b02c74' }, { 'result_SSS.png', 'SSS', '8a3ad8' }, { 'result_SSSR.png', 'SSSR', 'ffc23d' },
}
for rank, g in ipairs(grades) do
  add(g[1], 96, 64, function(w, h)
    if rank >= 4 then
      for k = 0, 7 do T(w / 2, h / 2, k * 45, function() F(leaf(0, 0, 0, -h * .55, 14), 'fff4c8', .25) end) end
    end
    glow(w / 2, h / 2, 40, g[3], .5)
    ui.shout(w, h, g[2], 'ffffff', g[3], #g[2] > 2 and 30 or 44)
  end)
end
add('result_Defeat.png', 140, 50, function(w, h) ui.shout(w, h, 'DEFEAT', 'd8d0e8', '6a6480', 32) end)

-- Pause screen and settings toggles. The resume button stands over the
-- surrender button ("btm.png", in the menu sheet), both centred on x = window
-- width / 2 and 26 apart about y 190; a one-line warning just under the
-- surrender button at y 137, the two switches at y 110 and the preload switch
-- at y 76. Surrendering asks first: the question's title at y 198 and its
-- text at y 168 on a panel centred at y 160, the yes and no buttons at y 130.
add('pause_title.png', 160, 36, function(w, h) ui.title(w, h, 'PAUSED', '5a3a9a') end)
add('resume.png', 130, 36, function(w, h) ui.button(w, h, 'RESUME', '38a860', false, 15) end)
add('surrender_tips.png', 200, 10, function(w, h)
  text('Surrendering counts as a defeat.', w / 2, 8, 8, 'ffd0c0', { outline = 1.6 })
end)
add('surrender_text.png', 220, 30, function(w, h)
  text('Give up this battle?', w / 2, 12, 12, 'ffffff', { outline = 2 })
  text('It will count as a defeat.', w / 2, 27, 10, 'ffd0c0', { outline = 2 })
end)
add('bgm_on.png', 34, 34, function(w, h) ui.toggle(w, h, true, ui.note) end)
add('bgm_off.png', 34, 34, function(w, h) ui.toggle(w, h, false, ui.note) end)
add('voice_on.png', 34, 34, function(w, h) ui.toggle(w, h, true, ui.speaker) end)
add('voice_off.png', 34, 34, function(w, h) ui.toggle(w, h, false, ui.speaker) end)
add('preload_on.png', 34, 34, function(w, h) ui.toggle(w, h, true, ui.box) end)
add('preload_off.png', 34, 34, function(w, h) ui.toggle(w, h, false, ui.box) end)

-- Every fighter's result portraits: the half figure beside the score, and the
-- small icon in the team lists. A battle may end on any roster name or form,
-- so fighter_names() lists every fighter description.
for _, name in ipairs(fighter_names()) do
  local look = look_of(name)
  add(name .. '_half.png', 110, 150, function(w, h)
    clip(B(0, 0, w, h, 10), function()
      F(B(0, 0, w, h, 10), lin(0, 0, 0, h, mix(look.bg or '4466cc', 'ffffff', .35), look.bg or '4466cc'))
      T(w / 2, h + 34, 0, 1.45, function() figure(look, { head = -4 }) end)
    end)
    L(B(0, 0, w, h, 10), 'ffc23d', 2, 1, true)
  end)
  add(name .. '_small.png', 22, 22, function(w, h)
    ui.disc(11, 11, 10.8, look.bg or '4466cc', false)
    clip(O(11, 11, 9.6), function() T(11, 13, 0, .42, function() bust(look) end) end)
  end)
end

sheet 'Result.plist' { frames = list.frames }
