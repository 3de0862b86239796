-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Vestrowin: a kite-rider of the windy coasts in a saffron tunic and
-- billowing sky-blue trousers, goggles on a leather cap, and a hooked kite
-- spar for a weapon. She throws gusts down the lane, turns the wind into
-- blades, and flies her great kite over the fight.
local parts = require 'parts'
local moves = require 'moves'

local SAFFRON, SKY, CANVAS = 'f0a820', '58b8f0', 'f8ecd0'

local look = {
  bg = 'e8a030',
  skin = 'e0b088', top = SAFFRON, sleeve = 'e09818', pants = SKY, boot = '6a4a2a', cuff = SKY, glove = '6a4a2a',
  hair = 'a83a1a', iris = '40a0e0', lash = true, mouth = 'grin', glare = .3, bw = .88, aw = .88, leg = 1.06, baggy = 1.6,
  idle = { na = { -40, -40 }, w1 = -28, fa = { 36, 90 }, w2 = 20, lean = 4 },
}

-- A long red ponytail streaming in the wind.
function look.hairback(s)
  P(flow('-6,-14,0 -20,-12 -34,-4 -40,4,0 -30,0 -18,-4 -6,-6', -6, -6, 1), s.hair, 2.6)
end

function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 12,12,0 -12,12,4', 0, -4, .5), SAFFRON, 2.4, function() L('-10,4 10,4', 'c87808', .8) end)
  parts.belt('6a4a2a', GOLD, -5, 3.6)
end

function look.trim(s) F('-2,-27,0 8,-27,0 6,-6,0 0,-6,0', SKY, .5) end

-- A leather cap and goggles.
function look.hat(s)
  parts.locks(s, '-14,-14,0 18,-14,10 19,2,-8 12,-6,8 6,-1,-10 0,-7,10 -8,-1,0 -10,-6,8 -14,6,0', nil, -8)
  P('-18,-8,0 -18,-20 -6,-28 10,-27 20,-18 20,-8,0', '8a5a30', 2.6)
  for _, x in ipairs { 0, 12 } do P(O(x, -20, 3.4), '4a3a2a', 1.2, function() F(O(x - 1, -21, 1.6), 'bfe8ff') end) end
end

-- The kite spar: a light pole with a hook and a pennant.
function look.w1(s)
  rod('0,30 0,-40', 'c8a060', 2.4)
  L('0,-40 6,-46 10,-42', STEEL, 1.6)
  P('0,-36,0 -16,-32 0,-26,0', SKY, 1)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

-- Her flight: hung beneath her great kite of saffron and sky canvas.
local flight = parts.grown(look, 1.04, { top = 'ffc040', pants = '80d0ff', iris = '80d0ff' }, nil, function(s)
  P('-6,-60,0 -40,-40 -6,-16 28,-40', CANVAS, 1.6, function()
    F('-6,-60,0 -40,-40 -6,-38', SAFFRON, .9)
    F('-6,-38 28,-40 -6,-16,0', SKY, .9)
    L('-6,-60 -6,-16', '6a4a2a', .8)
    L('-40,-40 28,-40', '6a4a2a', .8)
  end, { cast = .4 })
end)

local function gust(i)
  return function()
    if i % 2 == 1 then smear(20, -48, 64, -30, 110, 16, 'e8f8ff', .7) else smear(0, -36, 60, 70, 240, 10, SKY, .5) end
  end
end
local function wind(x)
  return function()
    for k = -1, 1 do smear(x - 30, -40 + k * 10, 36, -30, 30, 4, 'ffffff', .7) end
    glow(x, -40, 26, SKY, .5)
  end
end
local function sound(what) return 'Audio/Vestrowin/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 430, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = gust, sound = sound('attack') }
-- Headwind: a gust of wind thrown down the lane knocks the foe back.
kit.skill1 = moves.cast { value = 1300, reach = { 160, 24 }, cd = 4, point = 1200, hit = 'c_hit', sound = sound('skill1'),
                          gather = function() glow(10, -60, 20, SKY, .6) end, burst = wind(70) }
-- Wind blades: for eight seconds every swing of the spar throws a blade of wind.
kit.skill2 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 12, point = 1300, sound = sound('skill2'),
                          aura = parts.aura(SKY, .8), gather = function() twinkle(-20, -60, 10, SKY) end,
                          burst = function() glow(0, -60, 40, 'ffffff', .5) end }
-- Updraft: a rush on the wind that ends with the foe swept into the air.
kit.skill3 = moves.dash { value = 1520, reach = { 64, 24 }, cd = 4, point = 1400, distance = 80, hit = 'f_hit', sound = sound('skill3'),
                          trail = function() smear(-60, 76, 86, -20, 20, 10, SKY, 1) end, smear = gust(1) }
-- Great kite: she flies her kite over the fight for ten seconds.
kit.skill4 = moves.buff { kind = 'cBuff', code = 18, length = 10, ultimate = true, cd = 30, point = 2800, sound = sound('ult'),
                          aura = parts.aura(SKY, 1.1), gather = function() glow(0, -90, 40, SAFFRON, .5) end,
                          burst = function() glow(0, -70, 80, SKY, .5); spark(0, -100, 22, 'ffffff', 8) end }
-- Cyclone: a whirl of spar strikes inside a spinning wind; the wind drops after.
kit.skill5 = moves.ultimate { value = 3800, reach = { 48, 24 }, cd = 40, point = 3800, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = gust, last = { moves.RESUME },
                              gather = function() glow(0, -90, 40, SKY, .7) end,
                              finish = function() smear(60, -30, 50, 0, 360, 16, 'ffffff', .8) end }
-- The wind blades' normal attack (17): a blade of wind that strikes a foe far off.
kit.special1 = moves.cast { value = 710, reach = { 120, 24 }, hit = 'n_hit', sound = sound('attack'), burst = wind(64) }

-- The flight's idle (18) and walk (19), under the kite.
moves.flight(kit, flight, parts.aura(SKY, .8))

fighter 'Vestrowin' { hp = 11400, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
