-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Marvolen: a storm-glass alchemist in a long moss-green coat with a leather
-- apron, brass goggles pushed up on a mop of copper hair, a bandolier of
-- glowing vials across the chest and a tall glass retort on a brass rod. He
-- drinks his own quicksilver to sharpen his brews, throws flasks that burst
-- and burn, and uncorks a bottled storm down the lane.
local parts = require 'parts'
local moves = require 'moves'

local MOSS, BRASS, VIAL = '3e5a3a', 'd8a848', '8aff6a'
local ACID, STORM = 'c8ff40', '9ad8ff'

local look = {
  bg = '4a7a3a',
  skin = 'f0c8a0', top = MOSS, sleeve = '34502e', pants = '4a3a2a', boot = '3a2a1c', cuff = BRASS, glove = '6a4a2a', bracer = '6a4a2a',
  hair = 'c86a2a', iris = '4a8a3a', mouth = 'grin', glare = .25, bw = 1, aw = .96, leg = 1.04, tall = 1.02,
  idle = { na = { -30, -40 }, w1 = -6, fa = { 70, 110 }, w2 = 20, lean = 4 },
}

-- The coat's long tails.
function look.back(s) P(flow('-10,-28,0 10,-28,0 10,26,0 -4,30 -16,26,0', 0, -28, .5), '34502e', 2.2) end

-- The leather apron and the bandolier of vials.
function look.outfit(s)
  parts.edged('-11,-6,0 11,-6,6 13,22,8 -14,22,6', '7a5a3a', '5a3a22', 1.4, 1.4)
  parts.belt('3a2a1c', BRASS)
end
function look.trim(s)
  L('-10,-27 9,-6', '5a3a22', 2.4)
  for k = 0, 3 do P(O(-7 + k * 5, -22 + k * 5, 1.8, 2.6), ({ VIAL, ACID, STORM, VIAL })[k + 1], .8, nil, { lit = 1.3 }) end
end

-- A mop of copper hair, the goggles pushed up on it.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,9,-12 16,-5,8 9,-1,-10 6,-7,14 -4,-1,-6 -6,-5,8 -11,12,10 -13,0,0 -19,2,4')
  P('-14,-14,0 18,-15,0 18,-11,0 -14,-10,0', '5a3a22', 1)
  P(O(-2, -16, 4.4), BRASS, 1.4, function() F(O(-2, -16, 2.6), STORM, .8) end)
  P(O(10, -16, 4.4), BRASS, 1.4, function() F(O(10, -16, 2.6), STORM, .8) end)
end

-- The retort on its brass rod.
function look.w1(s)
  rod('0,40 0,-30', BRASS, 2.6)
  P('-1,-30,0 -8,-36 -8,-46 0,-52 8,-46 8,-36 1,-30,0', 'e8fff0', 1.2, function() F(O(0, -42, 5), VIAL, .7) end, { lit = 1.2 })
  shine(0, -42, 14, VIAL, .5)
end
function look.w2(s)
  P(O(0, 0, 4.2), s.glove, 1.4)
  P('-2,-4,0 -3,-12 0,-14 3,-12 2,-4,0', 'e8fff0', .8, function() F(O(0, -7, 2), ACID) end)
end

local function swing(i)
  return function()
    if i % 2 == 1 then smear(20, -58, 84, -48, 110, 18, VIAL, .7) else smear(0, -40, 80, 80, 240, 10, VIAL, .45) end
  end
end
local function splash(x, colour)
  return function()
    for k = 0, 5 do P(O(x + math.cos(k) * 14, -30 + math.sin(k * 2) * 10, 3), colour, .6, nil, { lit = 1.2 }) end
    glow(x, -30, 30, colour, .6)
  end
end
local function bolt(from, to)
  return function()
    for x = from, to, 40 do L({ { x, -110 }, { x + 10, -70 }, { x - 4, -50 }, { x + 8, -10 } }, STORM, 2.4, .9) end
    glow((from + to) / 2, -40, 60, STORM, .5)
  end
end
local function sound(what) return 'Audio/Marvolen/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = swing, sound = sound('attack') }
-- Quicksilver draught: he drinks a vial; for ten seconds his brews bite harder (+280).
kit.skill1 = moves.buff { kind = 'sBuff', code = 280, length = 10, cd = 14, point = 1100, sound = sound('skill1'),
                          aura = parts.aura(VIAL, .8), gather = function() glow(8, -56, 14, VIAL, .7) end,
                          burst = function() glow(0, -40, 60, 'e8ffe0', .5); twinkle(0, -60, 10, VIAL) end }
-- Firebrand flask: a flask thrown in an arc bursts and throws the foe up.
kit.skill2 = moves.cast { value = 1150, reach = { 128, 32 }, cd = 10, point = 1200, hit = 'f_hit', sound = sound('skill2'),
                          burst = splash(100, 'ff8a3a') }
-- Caustic spill: a jar of green acid splashed over the ground slows all it wets.
kit.skill3 = moves.cast { value = 1200, reach = { 128, 32 }, cd = 12, point = 1300, hit = 'sl_hit', sound = sound('skill3'),
                          burst = function() for x = 30, 110, 16 do P(O(x, -2, 7, 2.4), ACID, .6) end; splash(70, ACID)() end }
-- Glass tempest: a handful of vials flung at once, bursting one after another.
kit.skill4 = moves.ultimate { value = 2900, reach = { 196, 64 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = function(i) return splash(40 + i * 30, ({ VIAL, ACID, 'ff8a3a', STORM })[i] or VIAL) end,
                              gather = function() glow(0, -70, 30, VIAL, .6) end, finish = splash(160, 'ffffff') }
-- Bottled storm: he uncorks a black bottle and the storm in it breaks down the whole lane.
kit.skill5 = moves.cast { value = 3500, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3600, hit = 'ob_hit',
                          sound = sound('ult2'), gather = function() P(O(10, -60, 6), '2a2a3a', 1.2); glow(10, -60, 26, STORM, .6) end,
                          burst = bolt(20, 140) }

fighter 'Marvolen' { hp = 10400, height = 64, speed = 224, look = look, kit = kit }
