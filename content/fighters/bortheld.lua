-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Bortheld: a burly potter-monk in a saffron robe, bald with a long grey
-- moustache, a great clay jar strapped to the back and a wooden mallet. Its
-- clay bombs ("PemsaBom") settle on every foe near it and burst; the jar
-- pours out the rest.
local parts = require 'parts'
local moves = require 'moves'

local ROBE, CLAY, GLAZE = 'e8a020', 'b85a30', '3aa8a0'

local look = {
  bg = 'c8902a',
  skin = 'e8b080', top = ROBE, sleeve = ROBE, pants = '6a3a24', boot = '4a2a20', cuff = GLAZE, glove = 'e8b080',
  hair = 'b8b8c0', iris = '6a4a2a', mouth = 'flat', glare = .4, lid = .4, bw = 1.3, aw = 1.2, leg = .9, fist = 1.25, baggy = 1.3,
  idle = { na = { -30, -50 }, w1 = 10, fa = { 40, 90 }, w2 = 20, lean = 6 },
}

-- The glazed jar on its rope.
function look.back(s)
  P('-30,-24,0 -16,-28,0 -12,-20 -10,4 -16,12,0 -32,12,0 -38,4 -36,-20', CLAY, 2.6, function()
    L('-36,-8 -10,-8', GLAZE, 3)
    F(O(-23, -28, 7, 2.4), mix(CLAY, INK, .4))
  end)
end

function look.outfit(s)
  P(flow('-11,-4,0 11,-4,4 15,18,0 -15,18,0', 0, -4, .4), ROBE, 2.6, function() L('-12,16 12,16', 'c87a10', 1.2) end)
  parts.belt('6a3a24', false, -5, 4)
end

function look.trim(s) L('-10,-26 10,-4', '6a3a24', 3) end

-- A bald head with a long drooping moustache.
function look.hat(s)
  F(O(-6, -20, 4, 1.4), 'ffffff', .35)
end
function look.face(s, ex)
  base_face(s, ex)
  P('0,9,0 4,7 8,9,0 14,24,0 10,14 4,11 -2,14 -8,22,0 -4,12', s.hair, 1.4)
end

-- The mallet.
function look.w1(s)
  rod('0,10 0,-30', WOOD, 3)
  P(B(-10, -44, 20, 14, 3), '8a5a30', 2, function() F(B(-10, -44, 20, 4, 2), 'ffffff', .2) end)
end

function look.w2(s) P(O(0, 0, 5), s.glove, 1.4) end

local function pot(x, y, r)
  P(O(x, y, r, r * .9), CLAY, 1.6, function() L({ { x - r, y }, { x + r, y } }, GLAZE, 1.4) end)
end
local function shatter(x)
  return function() glow(x, -20, 36, 'ffb040', .7); spark(x, -20, 22, 'fff0c0', 9); dust(x, 0, 1.4) end
end
local function thump(i)
  return function()
    if i % 2 == 1 then smear(20, -50, 70, -50, 110, 22, 'ffe0b0', .8) else smear(0, -36, 66, 80, 250, 12, 'ffe0b0', .5) end
  end
end
local function sound(what) return 'Audio/Bortheld/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 450, reach = { 40, 24 }, hits = { 'n_hit', 'c_hit' }, smear = thump, sound = sound('attack') }
-- Rolling jar: a pot bowled far along the ground.
kit.skill1 = moves.cast { value = 1290, reach = { 256, 28 }, cd = 6, point = 1200, hit = 'c_hit', sound = sound('skill1'),
                          burst = function() pot(60, -10, 9); dust(40, 0, .8) end }
-- Clay seeds: a bomb settles on every foe near, and bursts.
kit.skill2 = moves.cast { value = 0, reach = { 288, 32 }, cd = 8, point = 1400, trap = 'PemsaBom', sound = sound('skill2'),
                          gather = function() for k = 0, 2 do pot(-16 + k * 16, -96, 4) end end,
                          burst = function() for k = 0, 3 do pot(30 + k * 16, -70 + (k % 2) * 10, 4) end end }
-- Kiln breath: the jar tipped forward, a gust of kiln heat across the lane.
kit.skill3 = moves.cast { value = 1560, reach = { 164, 32 }, cd = 7, point = 1400, hit = 'b_hit', sound = sound('skill3'),
                          burst = function() smear(30, -40, 60, -20, 20, 22, 'ffb040', .7); glow(80, -40, 30, 'ff8030', .6) end }
-- Hundred pots: the mallet smashes pot after pot on the foe.
kit.skill4 = moves.ultimate { value = 2900, reach = { 56, 32 }, cd = 30, point = 2800, blows = 4, hit = 'o_hit', finisher = 'f_hit',
                              sound = sound('ult'), smear = thump, gather = function() pot(0, -100, 8) end, finish = shatter(50) }
-- The great jar: the jar itself flung high, bursting over the whole lane.
kit.skill5 = moves.cast { value = 3920, reach = { 288, 64 }, cd = 40, point = 3800, hit = 'ob_hit', ultimate = true, sound = sound('ult2'),
                          gather = function() pot(0, -110, 16) end, burst = function() pot(60, -90, 18); shatter(70)() end }

fighter 'Bortheld' { hp = 12800, height = 62, speed = 216, look = look, kit = kit }
