-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- GrelmundZolvane: a thunder drummer of the mountain temples, bare-chested
-- under a yellow sash, with a bristling grey mane bound by a rope band, a
-- great round war drum strapped to his back and two heavy drumsticks for
-- clubs. Each beat he strikes rolls down the lane as thunder.
local parts = require 'parts'
local moves = require 'moves'

local SASH, DRUM, SKIN, BOLT = 'f0c020', 'a83a2a', 'f4e8c8', 'a0e0ff'

local look = {
  bg = 'b89020',
  skin = 'c98552', top = 'c98552', sleeve = 'c98552', pants = '3a3a6a', boot = '2a1e1e', cuff = SASH, glove = '2a1e1e',
  bracer = SASH, hair = 'c8c8d0', brow = 'e8e8f0', iris = 'f0c020', mouth = 'grin', glare = .9, bw = 1.45, aw = 1.35, leg = .96,
  tall = 1.04, fist = 1.5,
  idle = { na = { -40, -70 }, w1 = 30, fa = { 50, 90 }, w2 = 40, lean = 8, head = 2 },
}

-- The war drum on the back, its skin towards the lane.
function look.back(s)
  P(O(-10, -38, 20, 22), DRUM, 2.4, function()
    F(O(-4, -38, 15, 18), SKIN, .95)
    F(star(-4, -38, 8, 3, 3), DRUM, .8)
    L(O(-10, -38, 20, 22), GOLD, 1.4)
  end)
end

function look.outfit(s)
  P('-13,-4,0 13,-4,6 14,14,8 -14,14,6', '3a3a6a', 1.6)
  parts.belt(SASH, GOLD, -6, 5)
  P(flow('-8,-2,0 -4,14 -10,22,0 -2,12 0,-2', 0, 0, .6), SASH, 1.4)
end

-- The drum's strap across the chest.
function look.trim(s) L('-10,-28 12,-4', '6a3a1e', 3.6) end

-- A bristling grey mane bound by a rope band.
function look.hat(s)
  P('-22,6,0 -26,-10 -20,-26 -8,-32 8,-32 20,-26 26,-12 22,4,0 14,-8 0,-12 -12,-10', s.hair, 3, function()
    F(leaf(-8, -26, 8, -26, 20), 'ffffff', .3)
  end)
  L('-20,-10 22,-12', 'e8d8a0', 2.4)
end

-- The drumsticks, heavy as clubs, with bound grips.
local function stick(len)
  return function(s)
    rod(string.format('0,8 0,%d', -len), '8a5a30', 3.4)
    P(O(0, -len - 2, 5, 5), 'e8d8b8', 1.4)
    L('-2,2 2,4', SASH, 1.4)
  end
end
look.w1 = stick(32)
look.w2 = stick(28)

local function beat(i)
  return function()
    if i % 2 == 1 then smear(20, -56, 50, -60, 60, 16, BOLT, .75) else smear(10, -44, 52, 90, 230, 12, SASH, .6) end
    spark(50, -40, 10, 'ffffff', 5)
  end
end
-- Thunder rolling along the ground: rings of sound and a forked bolt.
local function thunder(x, size)
  return function()
    for k = 1, 3 do L(O(x, -30, 6 * k * size, 10 * k * size), BOLT, 1.6, .85 - k * .2) end
    L(string.format('%g,-70 %g,-48 %g,-44 %g,-10', x - 4, x + 6, x - 4, x + 4), 'ffffff', 2, .9)
    glow(x, -30, 26 * size, BOLT, .5)
  end
end
local function sound(what) return 'Audio/GrelmundZolvane/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 430, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = beat, sound = sound('attack') }
-- Thunderclap: both sticks struck together; the crack rolls down the lane.
kit.skill1 = moves.cast { value = 1300, reach = { 136, 24 }, cd = 8, point = 1200, hit = 'c_hit', sound = sound('skill1'),
                          strike = { na = { 90, 80 }, fa = { 90, 80 }, w1 = 30, w2 = -30 }, burst = thunder(110, 1) }
-- Rolling beat: a drum roll whose wave of sound bowls the foe over.
kit.skill2 = moves.cast { value = 1500, reach = { 132, 24 }, cd = 10, point = 1400, hit = 'b_hit', sound = sound('skill2'),
                          windup = { lean = -16 }, burst = function() for k = 0, 2 do L(O(60 + k * 24, -30, 8, 24), BOLT, 2, .8 - k * .2) end end }
-- Temple stamp: he stamps to the beat and the ground throws the foe up.
kit.skill3 = moves.launcher { value = 1200, reach = { 52, 32 }, cd = 12, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                              smear = function() dust(30, 0, 1.6); smear(20, -30, 50, 200, 330, 18, SASH, .8) end }
-- War drum: the drum swung round and beaten on the foe, blow after blow.
kit.skill4 = moves.ultimate { value = 2900, reach = { 52, 32 }, cd = 30, point = 3000, blows = 6, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = beat, gather = function() glow(0, -70, 36, BOLT, .7) end,
                              finish = thunder(56, 1.2) }
-- Storm cantata: the last great beat calls the storm down on the foe.
kit.skill5 = moves.cast { value = 3900, reach = { 60, 40 }, cd = 40, point = 4000, hit = 'ob_hit', ultimate = true, sound = sound('ult2'),
                          windup = { na = { 175, 170 }, fa = { 175, 170 } }, gather = function() glow(0, -90, 44, BOLT, .7) end,
                          burst = function() thunder(50, 1.6)(); thunder(20, 1)() end }

fighter 'GrelmundZolvane' { hp = 12200, height = 64, speed = 224, look = look, kit = kit }
