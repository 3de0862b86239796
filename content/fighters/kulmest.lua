-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Kulmest: a ring wrestler of the hill festivals, huge in the belly, with a
-- wild black mane, a thick braided rope belt with paper tassels and bare
-- open hands. Its iron-skin form: the body grown heavier still and turned to
-- dark iron, rivets down the arms, steam rising; it lasts one bout of slaps.
local parts = require 'parts'
local moves = require 'moves'

local ROPE, TASSEL, IRONSKIN = 'f2e0b0', 'f4ecd8', '6a7488'

local look = {
  bg = '8a5a3a',
  skin = 'f0b488', top = 'f0b488', sleeve = 'f0b488', pants = '3a2a5a', boot = 'f0b488', cuff = ROPE, glove = 'f0b488',
  hair = '1e1420', iris = '7a4a28', mouth = 'flat', glare = .55, bw = 1.65, aw = 1.35, leg = .7, fist = 1.5, tall = .96, ear = 1,
  idle = { na = { -10, -100 }, w1 = 0, fa = { 20, 110 }, w2 = 0, lean = 12, head = 6, nl = { -20, -30 }, fl = { 30, 10 } },
}

-- The loincloth and the braided rope belt with its tassels.
function look.outfit(s)
  P('-14,2,0 14,2,6 12,16,0 -12,16,0', '3a2a5a', 1.6)
  P('-15,-6,0 15,-6,0 15,2,0 -15,2,0', ROPE, 1.6, function()
    for k = -3, 3 do L({ { k * 4 - 2, -6 }, { k * 4 + 2, 2 } }, 'b8a070', .8) end
  end)
  for _, x in ipairs { -8, 0, 8 } do P(string.format('%g,2,0 %g,9 %g,9 %g,2,0', x - 1.2, x - 1.6, x + 1.6, x + 1.2), TASSEL, .6) end
end

-- A wild mane tied in a short topknot.
function look.hat(s)
  P('-22,10,0 -26,-8 -18,-22 -4,-28 10,-26 20,-18 24,-4 22,8,0 16,-6 4,-10 -8,-8 -16,2', s.hair, 3.2, function()
    F(leaf(-6, -24, 10, -20, 20), 'ffffff', .12)
  end)
  P(O(0, -30, 6, 5), s.hair, 2, function() L('-5,-27 5,-27', ROPE, 2) end)
end

function look.w1(s) P(O(0, -1, 6.6, 5.4), s.glove, 1.6) end
function look.w2(s) P(O(0, -1, 6.2, 5), s.glove, 1.6) end

local iron = parts.grown(look, 1.15, { skin = IRONSKIN, top = IRONSKIN, sleeve = IRONSKIN, boot = IRONSKIN, glove = IRONSKIN, iris = 'ff8030' },
  function(s) for k = 0, 2 do glow(-8 + k * 8, -36 - k * 6, 10, 'ffffff', .35) end end,
  nil)
iron.shoulder = function(s) for k = 0, 2 do F(O(-4 + k * 4, 0, 1.2), 'c8d0e0') end end

local function slap(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(24, -44, 44, -30, 80, 16, colour, .8) else smear(14, -56, 52, 100, 190, 14, colour, .6) end
      spark(52, -40, 10, 'fff0c0', 5)
    end
  end
end
local function quake(x)
  return function() dust(x, 0, 1.6); smear(x - 30, -6, 50, -20, 20, 10, 'e8d0a0', .7) end
end
local function sound(what) return 'Audio/Kulmest/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 410, reach = { 36, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = slap('ffe0b0'), sound = sound('attack') }
-- Belly bump: a turn on the spot that bowls over whoever is close.
kit.skill1 = moves.spin { value = 1300, reach = { 40, 32 }, cd = 8, point = 1200, turns = 2, hit = 'b_hit', sound = sound('skill1'),
                          smear = function(i) return function() smear(0, -30, 46, i * 180, i * 180 + 180, 18, 'ffe0b0', .6) end end }
-- Ring stamp: a stamp that sends a wave of earth along the ground.
kit.skill2 = moves.cast { value = 1200, reach = { 128, 32 }, cd = 10, point = 1300, hit = 'f_hit', sound = sound('skill2'),
                          windup = { nl = { 60, -40 }, lean = -10 }, strike = { nl = { -20, -40 }, lean = 16 },
                          burst = function() quake(40)(); quake(80)() end }
-- Iron skin: the heavy form, until its bout of slaps is spent.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 20, point = 1500, sound = sound('skill3'),
                          aura = parts.aura('c8d0e0'), gather = function() glow(0, -50, 30, 'c8d0e0', .6) end,
                          burst = function() glow(0, -50, 70, 'ffffff', .5); spark(0, -60, 24, 'c8d0e0', 8) end }
-- Hundred slaps: a blur of open hands.
kit.skill4 = moves.ultimate { value = 2700, reach = { 56, 24 }, cd = 30, point = 3000, blows = 7, hit = 'o_hit', finisher = 'c_hit',
                              sound = sound('ult'), smear = slap('ffe0b0'), finish = function() spark(60, -40, 24, 'fff0c0', 9) end }
-- Mountain drop: it leaps and lands on the foe with all its weight.
kit.skill5 = moves.cast { value = 4000, reach = { 104, 40 }, cd = 40, point = 4000, hit = 'ob_hit', ultimate = true, sound = sound('ult2'),
                          windup = { lift = 30, air = true }, gather = function() glow(0, -90, 40, 'ffe0b0', .6) end,
                          burst = function() quake(20)(); quake(70)(); glow(40, -10, 50, 'ffd080', .6) end }

-- The iron skin's idle (17), walk (18) and normal attack (19): a bout of four great slaps, the last ending the form.
moves.form(kit, iron, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = function() glow(0, -30, 40, 'c8d0e0', .35) end,
  attack = moves.combo { value = 560, reach = { 36, 48 }, hits = { 'c_hit', 'c_hit', 'n_hit', 'b_hit' }, smear = slap('c8d0e0'),
                         sound = sound('attack'), last = { moves.RESUME } },
  record = { type = 'n_hit', value = 560, reach = { 36, 48 } },
})

-- The slaps drive forward: each one shoves the wrestler a step on into the foe.
for i = 2, #kit.attack.beats - 1, 2 do table.insert(kit.attack.beats[i].events, 1, { 'setMove', '6' }) end

fighter 'Kulmest' { hp = 12600, height = 62, speed = 208, look = look, kit = kit, entries = { 17, 18, 19 } }
