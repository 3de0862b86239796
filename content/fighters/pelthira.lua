-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Pelthira: a wind-dancer with a plumed circlet, folded swallow wings on her
-- back and a crescent glaive. Its flight stance: the wings spread wide and
-- gleaming, she hangs in the air over her foe and cuts down at it.
local parts = require 'parts'
local moves = require 'moves'

local TEAL, WING, GALE = '1f9f8c', 'b8ece0', '7affd8'

local look = {
  bg = '2aa890',
  skin = 'ffdfc6', top = TEAL, sleeve = 'e8f4ff', pants = '1a5a5a', boot = 'e8d8c0', cuff = GOLD, glove = 'e8f4ff',
  hair = '2c1c44', iris = '2fcf8a', lash = true, mouth = 'smirk', glare = .4, bw = .82, aw = .88, leg = 1.2, tall = 1.02,
  idle = { na = { -40, -30 }, w1 = -20, fa = { 40, 90 }, w2 = 10, lean = 6 },
}

local function wings(spread, colour)
  return function(s)
    for k, w in ipairs { { -10, -30, -44 - spread, -54 - spread * .4 }, { -8, -24, -48 - spread, -30 }, { -8, -18, -40 - spread, -6 + spread * .2 } } do
      P(leaf(w[1], w[2], w[3], w[4], 34 - k * 4), colour, 2, function() F(leaf(w[1], w[2], w[3], w[4], 12), 'ffffff', .6) end)
    end
  end
end
look.back = wings(0, WING)

function look.hairback(s)
  P(flow('-8,-8,0 -20,0 -28,20 -22,34,0 -16,20 -10,12', -6, -6, .9), s.hair, 3)
end

function look.outfit(s)
  parts.edged(flow('-10,-4,0 10,-4,6 16,14,0 4,10,0 -4,16,0 -14,10,0', 0, -4, .7), TEAL, GOLD, 2.4, 1.6)
  parts.belt('2a1c24', GOLD, -5, 3.4)
end

function look.trim(s) F('-2,-27,0 8,-27,0 6,-6,0 0,-6,0', 'e8f4ff') end

-- A gold circlet with two tall plumes.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,9,-12 16,-5,8 9,-1,-10 6,-7,14 -4,-1,-6 -6,-5,8 -11,12,10 -13,0,0 -19,2,4', nil, -7)
  P('-20,-8,0 20,-10,0 20,-5,0 -20,-3,0', GOLD, 1.2, function() gem(0, -7, 2, GALE) end)
  parts.plume(-14, -8, -22, -38, WING, 16)
  parts.plume(-12, -8, -32, -30, GALE, 14)
end

-- The crescent glaive.
function look.w1(s)
  rod('0,24 0,-30', '4a3040', 2.6)
  P('0,-30,0 14,-40 16,-58,0 8,-46 -2,-40,0', 'f4faff', 0, function() F('10,-44 14,-56,0 8,-46', '93a9d0') end)
  P(B(-3, -32, 6, 4, 1), GOLD, 1)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

local soaring = parts.grown(look, 1.06, { top = '2ac8b0', cuff = GALE, iris = GALE }, nil, nil)
soaring.back = wings(20, 'fff8e0')

local function cut(i)
  return function()
    if i % 2 == 1 then smear(20, -56, 86, -50, 120, 22, GALE, .8) else smear(0, -40, 80, 70, 250, 10, GALE, .55) end
  end
end
local function gust(x)
  return function()
    smear(x, -50, 60, -30, 30, 12, GALE, .7)
    smear(x + 20, -40, 50, -20, 40, 8, 'ffffff', .6)
  end
end
local function sound(what) return 'Audio/Pelthira/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 520, reach = { 52, 32 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = cut, sound = sound('attack') }
-- Fade on the wind: she turns half-seen for a few seconds.
kit.skill1 = moves.buff { kind = 'stBuff', code = 0, length = 6, cd = 9, point = 1000, sound = sound('skill1'),
                          aura = function() glow(0, -50, 50, GALE, .3) end, gather = function() twinkle(-20, -80, 10, GALE) end }
-- Feather darts: a fan of steel feathers thrown along the lane.
kit.skill2 = moves.cast { value = 1520, reach = { 136, 24 }, cd = 3, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          burst = function()
                            for k = 0, 2 do parts.plume(36 + k * 18, -70 + k * 8, 52 + k * 18, -64 + k * 8, 'f4faff', 6) end
                          end }
-- Crosswind: a blade of wind that cuts and throws.
kit.skill3 = moves.cast { value = 1790, reach = { 136, 24 }, cd = 3, point = 1300, hit = 'f_hit', sound = sound('skill3'),
                          gather = function() glow(10, -60, 20, GALE, .6) end, burst = gust(50) }
-- Take wing: the flight stance.
kit.skill4 = moves.buff { kind = 'cBuff', code = 17, length = 8, ultimate = true, cd = 30, point = 3000, sound = sound('ult'),
                          aura = parts.aura(GALE), gather = function() glow(-20, -60, 40, GALE, .6) end,
                          burst = function() glow(0, -60, 80, 'ffffff', .6); gust(-60)() end }
-- Swallow's dance: a whirl of cuts that ends in a dive.
kit.skill5 = moves.ultimate { value = 5110, reach = { 56, 24 }, cd = 40, point = 4000, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = cut, finish = function() gust(20)(); spark(70, -30, 22, GALE, 8) end }

-- The stance: hovering (17) and gliding (18), both high in the air; the
-- glaive cuts down at whatever lies below (18's record is the stance's attack).
local hover = { air = true, lift = 34, lean = 18, head = -10, nl = { 20, 60 }, fl = { -10, 40 }, na = { 60, 80 }, w1 = 120, wind = 30 }
local glide = { air = true, lift = 30, lean = 34, head = -20, nl = { 40, 70 }, fl = { 10, 60 }, na = { 90, 100 }, w1 = 140, wind = 40 }
local strike = { 'setAttackBox', 'n_hit' }
local swish = { 'setSound', sound('attack') }
local aura = parts.aura(GALE)
kit.special1 = { look = soaring, data = { type = 'n_hit', value = 700, reach = { 48, 48 } },
                 beats = { { pose = hover, frames = 2, pre = aura }, { pose = glide, frames = 1, pre = function() aura(); cut(1)() end, events = { swish, strike } },
                           { pose = hover, frames = 2, pre = aura } } }
kit.special2 = { look = soaring, data = { type = 'n_hit', value = 700, reach = { 48, 48 } },
                 beats = { { pose = glide, frames = 2, pre = aura }, { pose = hover, frames = 1, pre = function() aura(); cut(2)() end, events = { swish, strike } },
                           { pose = glide, frames = 2, pre = aura } } }

fighter 'Pelthira' { hp = 11400, height = 62, speed = 224, look = look, kit = kit, entries = { 17, 18 } }
