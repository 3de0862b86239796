-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Frel: an ink painter in a paper-white smock splashed with indigo, a high
-- topknot pinned with a brush, and a calligraphy brush as tall as he is.
-- What he paints comes alive: an ink dragon, an ink bird, and a cloud of ink
-- that carries him over the fight while painted mice drop from it.
local parts = require 'parts'
local moves = require 'moves'

local PAPER, INDIGO, WASH = 'f2eee4', '2a34a8', '6a7aff'

local look = {
  bg = '4a58c8',
  skin = 'f0cca4', top = PAPER, sleeve = 'e6e0d2', pants = '1c1c2c', boot = '1c1c2c', cuff = INDIGO, glove = 'f0cca4',
  hair = '1c1c2c', iris = '3a4aff', mouth = 'grin', glare = .3, lid = .1, bw = .9, aw = .9, leg = 1.02, baggy = 1.3,
  idle = { na = { -30, -54 }, w1 = 20, fa = { 38, 86 }, w2 = 16, lean = 4 },
}

-- The smock, splashed with ink.
function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 13,18,0 -13,18,4', 0, -4, .5), PAPER, 2.6, function()
    F(O(-4, 6, 4, 3), INDIGO, .8)
    F(O(5, 12, 2.4), INDIGO, .8)
    F(O(-7, 14, 1.6), WASH, .8)
  end)
  parts.belt(INDIGO, false, -5, 3.2)
end

function look.trim(s) L('-2,-27 2,-6', INDIGO, 1.2) end

-- A high topknot pinned with a small brush.
function look.hat(s)
  parts.locks(s, '-16,-14,0 18,-14,10 20,4,-10 13,-5,8 7,-1,-10 2,-7,10 -6,-1,0 -8,-6,8 -14,8,0', nil, -7)
  P(O(-2, -30, 6, 5), s.hair, 2)
  rod('-12,-36 8,-24', WOOD, 1.6)
  P('8,-24,0 12,-22 13,-20,0', INDIGO, .8)
end

-- The great brush: a bamboo haft and a dripping tip of ink.
function look.w1(s)
  rod('0,30 0,-34', 'c8a860', 2.8)
  for _, y in ipairs { 18, 2, -14 } do L({ { -2.8, y }, { 2.8, y } }, '8a6a30', 1) end
  P('-3,-34,0 3,-34,0 5,-44 0,-56,0 -5,-44', INDIGO, 1.6, function() F(leaf(-1, -36, 0, -52, 30), WASH, .6) end)
  F(O(1, -58, 1.6, 2.4), INDIGO, .9)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

-- His flight: the smock drenched in indigo, carried on a cloud of wet ink.
local flight = parts.grown(look, 1.05, { top = 'd8dcff', sleeve = 'c8ccf0', iris = '8090ff' }, function(s)
  F(O(-10, -30, 3), INDIGO, .9)
end)
local function cloud()
  for k = -2, 2 do P(O(k * 12, -4 + math.abs(k) * 2, 12 - math.abs(k) * 2, 7), '1c1c2c', 1.2, nil, { cast = .3 }) end
  glow(0, -2, 36, WASH, .4)
end

local function stroke(i)
  return function()
    if i % 2 == 1 then smear(20, -52, 70, -40, 120, 18, INDIGO, .8) else smear(0, -36, 64, 70, 250, 12, WASH, .6) end
  end
end
local function splat(x)
  return function()
    L({ { 12, -44 }, { x, -30 } }, INDIGO, 2.4, .9)
    for k = 0, 4 do F(O(x + math.cos(k * 1.3) * 8, -30 + math.sin(k * 1.3) * 6, 3), INDIGO, .9) end
    F(O(x, -30, 6), '1c1c2c', .9)
  end
end
local function sound(what) return 'Audio/Frel/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 440, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = stroke, sound = sound('attack') }
-- Wet brush: for eight seconds his normal attack flings ink at a foe far off.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 11, point = 1200, sound = sound('skill1'),
                          aura = parts.aura(WASH, .8), gather = function() twinkle(10, -90, 10, WASH) end,
                          burst = function() glow(10, -80, 36, INDIGO, .6) end }
-- Ink dragon: a painted dragon swims out along the lane.
kit.skill2 = moves.cast { value = 0, reach = { 160, 32 }, cd = 6, point = 1400, mon = 'InkDragon', sound = sound('skill2'),
                          gather = function() glow(20, -80, 30, WASH, .6) end,
                          burst = function() smear(30, -50, 60, -60, 120, 20, INDIGO, .8) end }
-- Upstroke: the brush sweeps up and throws the foe into the air.
kit.skill3 = moves.launcher { value = 1630, reach = { 64, 32 }, cd = 5, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                              smear = function() smear(20, -50, 64, 120, -20, 20, INDIGO, .9) end }
-- Ink cloud: he rides a painted cloud for ten seconds while mice drop from it.
kit.skill4 = moves.buff { kind = 'cBuff', code = 18, length = 10, ultimate = true, cd = 30, point = 2800, sound = sound('ult'),
                          aura = parts.aura(WASH, 1.1), gather = function() glow(0, -10, 40, INDIGO, .5) end,
                          burst = function() cloud(); spark(0, -80, 22, WASH, 8) end }
-- Masterpiece: a flurry of strokes, and an ink bird flies off the page; the brush is wiped dry.
kit.skill5 = moves.ultimate { value = 3800, reach = { 48, 24 }, cd = 40, point = 3800, blows = 4, hit = 'o_hit',
                              finisher = 'ob_hit', sound = sound('ult2'), smear = stroke,
                              events = { { 'setMon', 'InkBird' } }, last = { moves.RESUME },
                              gather = function() glow(0, -90, 40, WASH, .7) end,
                              finish = function() splat(70)(); glow(70, -30, 40, INDIGO, .6) end }
-- The wet brush's normal attack (17): a fling of ink.
kit.special1 = moves.cast { value = 710, reach = { 112, 24 }, hit = 'n_hit', sound = sound('attack'), burst = splat(60) }

-- The flight's idle (18) and walk (19), on the ink cloud.
moves.flight(kit, flight, cloud)

fighter 'Frel' { hp = 11400, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
