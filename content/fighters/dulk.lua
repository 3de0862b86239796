-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Dulk: the war-cook of the mercenary camps, stout and red-faced under a
-- towering white toque, a striped apron over his whites, a broad cleaver
-- in one fist and an iron frying pan in the other. He throws carving knives
-- from any distance, flips foes into the air with the pan, whirls the
-- cleaver, and ends a fight with a flambé that rolls fire over his foes.
local parts = require 'parts'
local moves = require 'moves'

local WHITES, STRIPE, SCARF, FLAME, FIRECORE = 'f4f0e8', '3a5ab8', 'd8303c', 'ff6a20', 'fff0a0'

local look = {
  bg = 'c8503c',
  skin = 'f0a888', top = WHITES, sleeve = WHITES, pants = '3a3440', boot = '2a2228', cuff = WHITES,
  hair = '5a3020', iris = '4a8ad8', mouth = 'grin', glare = .55, bw = 1.5, aw = 1.3, leg = .84, tall = .98, fist = 1.3, ear = 1,
  idle = { na = { -24, -6 }, w1 = 150, fa = { 40, 90 }, w2 = 70, lean = 4, head = -4, nl = { -14, -8 }, fl = { 22, 4 } },
}

-- The striped apron and the knotted neckerchief.
function look.outfit(s)
  P('-8,-18,0 8,-18,0 10,-4 12,15,0 -12,15,0 -10,-4', WHITES, 1.8, function()
    for x = -6, 6, 4 do L({ { x, -18 }, { x * 1.2, 15 } }, STRIPE, 1.2) end
  end)
  parts.belt(STRIPE, false, -7, 3)
end
function look.trim(s)
  for _, y in ipairs { -22, -15, -8 } do F(O(-4, y, 1.2), GOLD); F(O(4, y, 1.2), GOLD) end
end
function look.collar(s)
  P('-11,-30,0 11,-30,0 8,-24,0 -8,-24,0', SCARF, 1.2)
  P('-1,-26,0 -5,-18,0 1,-19,0 3,-25,0', SCARF, 1)
end

-- A round face with a curled moustache, under the toque.
function look.facepaint(s)
  P('4,9,0 10,7 16,9,0 20,6,0 21,10 16,12 10,10 4,13 0,10,0', s.hair, .8)
end
function look.hat(s)
  parts.locks(s, '-18,-12,0 20,-12,12 21,4,-12 15,-4,8 8,-1,-10 4,-6,14 -6,-1,-6 -8,-4,8 -13,6,10 -16,0,0', nil, -6)
  T(0, -12, -4, function()
    P('-16,0,0 16,0,0 15,-8,0 -15,-8,0', WHITES, 1.6, function() L('-15,-4 15,-4', 'd8d0c8', .8) end)
    P('-15,-7,0 -22,-22 -18,-36 -8,-44 4,-46 16,-40 22,-26 15,-7,0', WHITES, 3.6, function()
      for _, x in ipairs { -8, 2, 11 } do L({ { x, -9 }, { x * 1.2, -40 } }, 'd8d0c8', .8) end
      F(leaf(-14, -34, 0, -42, 20), WHITE, .4)
    end)
  end)
end

-- The cleaver: a broad square blade on a short grip.
function look.w1(s)
  rod('0,8 0,-8', '4a2c24', 3.2)
  P('-3,-8,0 -3,-36,0 16,-38,0 18,-10,0 3,-8,0', 'e8f0ff', 1.6, function()
    L('16,-38 18,-10', 'a0b0d0', 2.4)
    F(O(-0.2, -32, 1.6), '4a4a5a')
  end)
end
-- The frying pan, held by its long handle.
function look.w2(s)
  rod('0,6 0,-16', '3a2a24', 3)
  P(O(0, -28, 12, 11), '3a3440', 2, function() F(O(0, -28, 9, 8), '24202c'); F(leaf(-6, -34, 2, -36, 16), WHITE, .3) end)
end

local function chop(i)
  return function()
    if i % 2 == 1 then smear(24, -46, 70, -50, 80, 16, 'd8e8ff', .8) else smear(6, -40, 66, 60, 220, 12, 'd8e8ff', .5) end
  end
end
local function fire(x, y, r)
  return function()
    glow(x, y, r * 1.6, FLAME, .7)
    F(puff(x, y, r, r * 1.3, 7, 40, 2), FLAME, .8)
    F(puff(x, y + r * .3, r * .6, r * .8, 6, 40, 5), FIRECORE, .9)
  end
end
local function sound(what) return 'Audio/Dulk/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 420, reach = { 52, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = chop, sound = sound('attack') }
-- Carving knife: a knife thrown flat down the lane (the projectile carries the blow).
kit.skill1 = moves.cast { value = 900, reach = { 224, 24 }, cd = 6, point = 1100, bullet = 'FlyKnife', sound = sound('skill1'),
                          strike = { na = { 110, 100 }, w1 = 90 }, burst = function() T(46, -50, 90, function() P('-2.4,6,0 -2.6,-12,0 0,-18,0 3,-12,0 2.4,6,0', 'e8f0ff', .8); rod('0,6 0,13', '4a2c24', 2.4) end); smear(26, -50, 24, -8, 8, 6, 'd8e8ff', .6) end }
-- Pan flip: the frying pan comes up under the foe and tosses him like a pancake.
kit.skill2 = moves.launcher { value = 1300, reach = { 48, 32 }, cd = 7, point = 1200, hit = 'f_hit', sound = sound('skill2'),
                              strike = { fa = { 150, 170 }, w2 = 20 }, smear = function() smear(10, -40, 60, 110, -20, 18, 'c8c0d0', .8) end }
-- Cleaver whirl: three turns with the cleaver held out.
kit.skill3 = moves.spin { value = 500, reach = { 64, 32 }, cd = 8, point = 1300, turns = 3, hit = 'c_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -36, 60, i * 110, i * 110 + 210, 16, 'd8e8ff', .55) end end }
-- Chop chop chop: five quick chops as on the block, and a last one that sends the foe flying.
kit.skill4 = moves.ultimate { value = 2800, reach = { 64, 32 }, cd = 30, point = 3000, blows = 5, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = chop, gather = function() glow(0, -60, 30, 'd8e8ff', .7) end,
                              finish = function() spark(60, -30, 24, 'ffffff') end }
-- Flambé: the pan bursts into a tower of fire that rolls over the foes ahead.
kit.skill5 = moves.cast { value = 3400, reach = { 112, 32 }, ultimate = true, cd = 40, point = 3600, hit = 'o_hit',
                          sound = sound('ult2'), strike = { fa = { 120, 130 }, w2 = 60 }, gather = function() glow(0, -60, 40, FLAME, .7) end,
                          burst = function() fire(40, -50, 16)(); fire(70, -24, 16)(); fire(100, -14, 12)() end }

-- The cook tastes his flambé as it rolls out: he is whole again, every wound healed.
table.insert(kit.skill5.beats[2].events, { 'setCommand', 'addHP' })

fighter 'Dulk' { hp = 13100, height = 62, speed = 224, look = look, kit = kit }
