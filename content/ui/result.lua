-- "Result.plist": the result screen's grades and panels, and the pause screen.
local ui = require 'ui'
local list = require('sheetlist')()
local add = list.add

add('result_title.png', 180, 36, function(w, h) ui.title(w, h, 'RESULT', '2a62dc') end)
add('gameover_bg.png', 400, 240, function(w, h) ui.panel(0, 0, w, h, 16, '3a3060'); F(B(12, 40, w - 24, h - 56, 8), '241c40', .8) end)
add('list_bg.png', 360, 32, function(w, h) F(B(0, 0, w, h, 8), 'f6ecd0', .92); L(B(0, 0, w, h, 8), 'd08a28', 1.2, 1, true) end)
add('upload_btn.png', 34, 34, function(w, h) ui.disc(17, 17, 16, '38a860'); ui.upload(17, 17, 20) end)
add('adExtra.png', 100, 30, function(w, h) ui.button(w, h, 'BONUS', 'e8a020', false, 13) end)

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

-- Pause screen and settings toggles.
add('pause_title.png', 160, 36, function(w, h) ui.title(w, h, 'PAUSED', '5a3a9a') end)
add('resume.png', 130, 36, function(w, h) ui.button(w, h, 'RESUME', '38a860', false, 15) end)
add('surrender_text.png', 130, 36, function(w, h) ui.button(w, h, 'SURRENDER', 'c83048', false, 14) end)
add('surrender_tips.png', 220, 40, function(w, h)
  text('Give up this battle?', w / 2, 16, 12, 'ffffff', { outline = 2 })
  text('It will count as a defeat.', w / 2, 34, 10, 'ffd0c0', { outline = 2 })
end)
add('bgm_on.png', 34, 34, function(w, h) ui.toggle(w, h, true, ui.note) end)
add('bgm_off.png', 34, 34, function(w, h) ui.toggle(w, h, false, ui.note) end)
add('voice_on.png', 34, 34, function(w, h) ui.toggle(w, h, true, ui.speaker) end)
add('voice_off.png', 34, 34, function(w, h) ui.toggle(w, h, false, ui.speaker) end)
add('preload_on.png', 34, 34, function(w, h) ui.toggle(w, h, true, ui.box) end)
add('preload_off.png', 34, 34, function(w, h) ui.toggle(w, h, false, ui.box) end)

-- Every fighter's result portraits: the half figure beside the score, and the
-- small icon in the team lists. A battle may end on any roster name or form,
-- so the plain kits count too: asking for the look of one of them brings the
-- whole roster in, and fighter_names() then lists it with the full kits.
look_of('AGlodwyn')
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
