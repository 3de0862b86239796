-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Stelvorn: a masked duellist of the puppet theatres, in a crimson coat with
-- a high stiff collar, a white half-mask over one eye and a long silver
-- ponytail, fencing with a slender needle-sword. Its second ultimate casts
-- a marionette's thread along the ground; the foe it catches dances for it.
local parts = require 'parts'
local moves = require 'moves'
local capture = require 'capture'

local COAT, SILVER, THREAD = 'b01e3c', 'dfe6f0', 'ff4a7a'

local look = {
  bg = 'a01a38',
  skin = 'f0c8a8', top = COAT, sleeve = COAT, pants = '241a2a', boot = '1e1420', cuff = SILVER, glove = '1e1420',
  bracer = SILVER, hair = 'd8dce8', iris = 'e03050', mouth = 'flat', glare = .85, bw = .92, aw = 1.05, leg = 1.2, tall = 1.02,
  idle = { na = { 40, 60 }, w1 = 70, fa = { -20, 40 }, w2 = 0, lean = 6, head = -2, nl = { -24, -20 }, fl = { 30, 0 } },
}

-- A long ponytail streaming back.
function look.hairback(s)
  P(flow('-12,-16,0 -20,-14 -36,-4 -44,8,0 -34,0 -22,-6', 0, -16, .8), s.hair, 2.4)
end

-- Coat tails.
function look.back(s)
  P(flow('-8,-4,0 8,-4,0 6,14 -6,20 -20,18,0 -12,6', 0, -4, .6), COAT, 2.2, function() L('-18,16 -4,18', SILVER, 1.2) end)
end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 12,10,8 -12,10,6', COAT, SILVER, 1.6, 1.4)
  parts.belt('1e1420', SILVER)
end

-- Two rows of silver buttons.
function look.trim(s)
  for k = 0, 3 do F(O(-4, -24 + k * 5, 1.3), SILVER); F(O(5, -24 + k * 5, 1.3), SILVER) end
end

-- The high stiff collar.
function look.collar(s)
  P('-14,-24,0 -16,-40,0 -6,-30 6,-30 16,-40,0 14,-24,0', COAT, 2, function() L('-16,-40 -6,-30 6,-30 16,-40', SILVER, 1.2) end)
end

-- Swept-back silver hair; the white half-mask over one eye.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,2,-10 12,-8,6 4,-6,-8 -6,-4,0 -12,4,10 -19,0,0', nil, -9)
end

function look.facepaint(s)
  P('0,-21,0 16,-22,0 19,-13 15,-3,0 6,-2 1,-10', 'f8f4f0', .8, function() L('4,-20 17,-21', THREAD, .8) end)
  L('13,-3 12,3', THREAD, .9)
end

-- The needle-sword: a long thin blade and a cup guard.
function look.w1(s)
  rod('0,6 0,-4', '1e1420', 2.4)
  P(O(0, -5, 5, 3), SILVER, 1.4)
  P('-1.6,-6,0 -1.2,-58,0 0,-64,0 1.2,-58,0 1.6,-6,0', 'f4faff', 0, function() F(B(-3, -66, 3, 60), '93a9d0') end)
  L('0,-64 4,-70 2,-76', THREAD, .8, .8)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.2) end

local function cut(i)
  return function()
    -- The thrust: a long flat streak at the blade's height (a shallow arc of a wide circle).
    if i % 2 == 1 then smear(44, 54, 100, -20, 20, 6, SILVER, 1) else smear(10, -44, 64, 60, 200, 10, THREAD, .55) end
  end
end
local function needles(x)
  return function()
    for k = 0, 2 do L(string.format('%g,%g %g,%g', x - 30, -46 + k * 6, x, -44 + k * 6), SILVER, 1.4, .85) end
    spark(x + 4, -40, 10, THREAD, 5)
  end
end
local function sound(what) return 'Audio/Stelvorn/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 410, reach = { 52, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = cut, sound = sound('attack'),
                           strike = { na = { 84, 96 }, w1 = 92 } }
-- Pirouette: a turn on the heel with the blade held out.
kit.skill1 = moves.spin { value = 1200, reach = { 48, 24 }, cd = 6, point = 1200, turns = 3, hit = 'n_hit', sound = sound('skill1'),
                          smear = function(i) return function() smear(0, -40, 56, i * 120, i * 120 + 160, 8, SILVER, .7) end end }
-- Flèche: a running lunge that crosses the gap blade first.
kit.skill2 = moves.dash { value = 1400, reach = { 100, 24 }, cd = 7, point = 1300, distance = 120, hit = 'c_hit', sound = sound('skill2'),
                          trail = function() smear(-40, 60, 100, -20, 20, 5, THREAD, 1) end, smear = cut(1) }
-- Stage pins: a fan of silver pins flicked at the foe.
kit.skill3 = moves.cast { value = 1300, reach = { 108, 24 }, cd = 9, point = 1400, hit = 'l_hit', sound = sound('skill3'),
                          strike = { na = { 90, 80 }, w1 = 100 }, burst = needles(96) }
-- Curtain call: a storm of thrusts, then the bow and the last cut.
kit.skill4 = moves.ultimate { value = 2900, reach = { 52, 32 }, cd = 30, point = 3000, blows = 6, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = cut, gather = function() glow(0, -70, 30, THREAD, .6) end,
                              finish = function() smear(20, -40, 80, -60, 60, 14, SILVER, .9); spark(60, -40, 20, THREAD, 8) end }
-- Marionette: a thread runs along the ground and ties the foe it reaches to the blade.
kit.skill5 = capture.ultimate { value = 2600, reach = { 96, 16 }, cd = 40, point = 4000, hit = 'n_hit', sound = sound('ult2'),
                                gather = function() glow(0, -76, 26, THREAD, .7); twinkle(0, -76, 12, SILVER) end,
                                burst = needles(60), hold = capture.threads(THREAD, SILVER, 104) }
-- Working the strings (17): the blade raised like a conductor's baton.
kit.special1 = capture.pose { hold = capture.threads(THREAD, SILVER, 104), settle = { fa = { 160, 170 }, w2 = 40 } }

fighter 'Stelvorn' { hp = 10900, height = 64, speed = 224, look = look, kit = kit, entries = { 17 } }
