-- Hit sparks (the damage-effect batch): red bursts for blows, blue slashes for
-- cuts, and a ground shock for blows that knock down. Bottom-centred frames.
local list = require('sheetlist')()

list.seq('red_damge_', 3, 64, 64, function(w, h, i, t)
  spark(w / 2, h - 30, 12 + 10 * t, 'ffb52e', i + 1)
  if i > 1 then L(O(w / 2, h - 30, 14 + 14 * t), 'fff0c0', 2.4 - t * 1.6, .8 - t * .5) end
end)
list.seq('blue_damge_', 3, 72, 40, function(w, h, i, t)
  T(w / 2, h / 2, 0, 1, .7, function()
    smear(0, 30, 30, -60 - 10 * t, 60 + 20 * t, 8 + 6 * t, '38c8ff', 1)
    twinkle(18 * t, 0, 6 + 4 * t, 'ffffff')
  end)
end)
list.seq('bottom_damage_', 5, 96, 48, function(w, h, i, t)
  T(w / 2, h - 6, 0, 1, .35, function()
    L(O(0, 0, 12 + 30 * t), 'fff0c0', 4 - 3 * t, 1 - t * .7)
    glow(0, 0, 20 + 20 * t, 'ffb52e', .7 - .5 * t)
  end)
  dust(w / 2 - 14 - 10 * t, h - 4, .8 + .6 * t, 'f6e6c4', .9 - .5 * t)
  T(w, 0, 0, -1, 1, function() dust(w / 2 - 14 - 10 * t, h - 4, .8 + .6 * t, 'f6e6c4', .9 - .5 * t) end)
end)

sheet 'Effects/DamageEffect.plist' { frames = list.frames }

-- The ground shadow under every unit.
local shadows = require('sheetlist')()
shadows.add('shadows', 56, 16, function(w, h) shadow(w / 2, h / 2, 24, .5) end)
sheet 'Effects/Shadows.plist' { frames = shadows.frames }
