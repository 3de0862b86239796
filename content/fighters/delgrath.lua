-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Delgrath: a sky courier in a violet scarf and a winged cap, a short
-- curved blade in one hand and a gold sigil-disc in the other. It lays gold
-- sigils ("QuelvastMark") on the ground and comes back to them in a flash.
local parts = require 'parts'
local moves = require 'moves'

local VIOLET, SIGIL, SKY = '7a5ad8', 'ffd040', 'c8e8ff'

local look = {
  bg = '7a5ad8',
  skin = 'ffdfc6', top = VIOLET, sleeve = '5a3aa8', pants = '2c2444', boot = '3a2a4a', cuff = SIGIL, glove = '2c2444',
  hair = 'f4f0ea', iris = 'ffb020', mouth = 'smirk', glare = .5, bw = .9, aw = .95, leg = 1.16,
  idle = { na = { -44, -24 }, w1 = -40, fa = { 50, 100 }, w2 = 30, lean = 8 },
}

-- A long scarf streaming behind.
function look.back(s)
  parts.edged(flow('-8,-30,0 6,-30,0 0,-24 -14,-20 -34,-26 -44,-18,0 -30,-14 -12,-14', 0, -28, 1.4), VIOLET, SIGIL, 2.4)
end

function look.hairback(s) P(flow('-10,-10,0 -24,-2 -30,10,0 -20,6 -12,14,0', -6, -6, .8), s.hair, 3) end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 13,10,8 -14,10,6', VIOLET, SIGIL, 2.2, 1.6)
  parts.belt('2c2444', SIGIL)
end

function look.trim(s) L('-10,-24 10,-6', SIGIL, 1.6) end

-- Spiky white hair under a cap with two small wings.
function look.hat(s)
  P('-18,2,0 -22,-10,0 -14,-12 -16,-24,0 -6,-16 -2,-30,0 4,-17 14,-26,0 13,-13 22,-14,0 19,-2,0 10,-8 -6,-6', s.hair, 3)
  P('-16,-10,0 -14,-20 0,-24 14,-20 17,-10,0 0,-13', VIOLET, 2.2, function() L('-16,-11 17,-11', SIGIL, 2.2) end)
  parts.plume(-14, -16, -30, -30, SKY, 12)
  parts.plume(-14, -14, -32, -20, 'ffffff', 10)
end

function look.w1(s)
  rod('0,6 0,-5', '2c2444', 2.6)
  P('-2.6,-5,0 -3,-24 -6,-36,0 2,-28 3,-5,0', 'f4faff', 0, function() F('-8,-38,0 -4,-34 1,-24 .4,0,0 -6,0,0', '93a9d0') end)
  P('-7,-6,-10 7,-6,10 5,-2,0 -5,-2,0', SIGIL, 1)
end

-- The sigil-disc, gold with a four-spoked star.
local function sigil(x, y, r, a)
  P(O(x, y, r), SIGIL, 1.4, function() F(star(x, y, r * .8, r * .3), 'fff4c0', a or 1) end, { lit = 1 })
end
function look.w2(s) sigil(0, -4, 6) end

local function flash(x)
  return function() glow(x, -50, 50, SIGIL, .7); twinkle(x, -60, 14, 'ffffff') end
end
local function cut(i)
  return function()
    if i % 2 == 1 then smear(20, -50, 80, -40, 120, 18, SKY, .8) else smear(0, -40, 70, 80, 250, 10, SKY, .5) end
  end
end
local function sound(what) return 'Audio/Delgrath/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
-- The normal attack stays light (at most 259): it closes in before it strikes.
kit.attack = moves.combo { value = 360, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = cut, sound = sound('attack') }
-- Sigil step: back to the sigil it stands on (when one lies), then a fresh one at its feet; a second press
-- (the skill's second stage) brings it back here.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 13, point = 1300, sound = sound('skill1'),
                          before = { moves.TRANSPORT }, events = { { 'setMon', 'QuelvastMark' } }, aura = function() sigil(0, -2, 14, .8) end,
                          gather = function() glow(0, -40, 30, SIGIL, .5) end, burst = flash(0) }
-- Gale star: a spinning blade of wind thrown far along the lane.
kit.skill2 = moves.cast { value = 1430, reach = { 288, 20 }, cd = 6, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          burst = function() P(star(78, -56, 10, 4), SKY, 1.4); smear(30, -56, 40, -8, 8, 8, SKY, .7) end }
-- Sky sigil: a blue sigil laid with a burst of light round the courier.
kit.skill3 = moves.cast { value = 1190, reach = { 64, 32 }, cd = 9, point = 1300, hit = 'f_hit', mon = 'QuelvastMark2', sound = sound('skill3'),
                          gather = function() sigil(0, -2, 14, .6) end, burst = function() glow(0, -40, 60, SKY, .6) end }
-- Courier's oath: for a while its blade carries it across the lane to every blow.
kit.skill4 = moves.buff { kind = 'cBuff', code = 18, length = 10, ultimate = true, cd = 30, point = 3000, sound = sound('ult'),
                          aura = parts.aura(SIGIL), gather = function() glow(0, -60, 40, SIGIL, .6) end, burst = flash(0) }
-- Thousand gates: it flickers round the foe from sigil to sigil, cutting.
kit.skill5 = moves.ultimate { value = 4420, reach = { 72, 24 }, cd = 40, point = 3800, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = cut, gather = function() sigil(0, -60, 20, .8) end, finish = flash(60) }

-- The second stage of skill 1 (17): a flash back to the sigil, which is then spent.
kit.special1 = moves.cast { value = 0, reach = { 0, 0 }, events = { moves.TRANSPORT }, sound = sound('skill1'),
                            gather = function() glow(0, -50, 40, SIGIL, .6) end, burst = flash(0),
                            last = { moves.RESUME } }
-- The oath's normal attack (19): a dash across the gap ending in a cut.
kit.special3 = moves.dash { value = 530, reach = { 40, 32 }, distance = 600, hit = 'c_hit', sound = sound('attack'),
                            trail = function() smear(-70, -40, 60, -10, 10, 14, SIGIL, .6) end, smear = cut(1) }

fighter 'Delgrath' { hp = 11400, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 19 } }
