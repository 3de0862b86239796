-- The gear trap's frames, in the skill-effect sheet: a steel snare that
-- lies open, snaps shut and breaks apart. Bottom-centred.
local list = require('sheetlist')()

local function jaws(w, h, open, broken)
  T(w / 2, h - 6, 0, 1, .45, function()
    P(O(0, 0, 16, 16), '6a6480', 2, function() L(O(0, 0, 11), '8a94b0', 1.6) end)
  end)
  for _, m in ipairs { -1, 1 } do
    T(w / 2, h - 8, m * (90 - 80 * open) + (broken and m * 40 or 0), function()
      P('-2,0,0 2,0,0 3,-14,0 0,-18,0 -3,-14,0', STEEL, 1.4, function()
        for k = 0, 3 do F(star(0, -4 - k * 3.5, 1.6, .7, 3), 'ffffff') end
      end)
    end)
  end
  P(O(w / 2, h - 7, 3, 2), GOLD, 1)
end

list.seq('Traps_Idle_', 2, 48, 32, function(w, h, i, t) jaws(w, h, 1); if i == 2 then twinkle(w / 2 + 8, h - 18, 3) end end)
list.seq('Traps_Attack_', 3, 48, 40, function(w, h, i, t)
  jaws(w, h, 1 - t)
  if i == 3 then spark(w / 2, h - 16, 10) end
end)
list.seq('Traps_Dead_', 3, 48, 32, function(w, h, i, t)
  jaws(w, h, .4, true)
  dust(w / 2 + 10, h - 2, .6 + .6 * t, 'e8e0f0', .9 - .5 * t)
end)

sheet 'Effects/SkillEffect.plist' { frames = list.frames }
