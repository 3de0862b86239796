-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Yorv: a round little mushroom forager of the deep woods under a huge
-- red, white-spotted toadstool cap, a forage basket on his back and a
-- crooked hazel crook. He puffs slowing spores, bounces in cap first and
-- bursts puffballs under his foes; when the deep wood blooms he grows into
-- Yorv2, the toadstool lord: tall, his cap a vast glowing violet dome with
-- a frill beneath it, moss hanging from his shoulders.
local parts = require 'parts'
local moves = require 'moves'

local CAP, SPOT, MOSS, SPORE, GILL = 'd83038', 'fff4e0', '5a8a3a', 'e0ff90', 'f0dcb8'
local BLOOM, GLOWCAP = 'a040e0', 'e0a0ff'

local look = {
  bg = '6a8a3a',
  skin = 'ffd2ad', top = '7a9a48', sleeve = '7a9a48', pants = '6a4a30', boot = '4a3024', cuff = GILL, glove = '8a5a34',
  hair = '8a5a30', iris = '7ad028', mouth = 'grin', glare = .1, bw = 1.2, aw = 1.0, leg = .78, tall = .9, hs = 1.06,
  idle = { na = { -24, 10 }, w1 = -34, fa = { 40, 100 }, w2 = 20, lean = 2, head = -4 },
}

-- The forage basket, a few mushrooms peeking out.
function look.back(s)
  P(B(-19, -21, 14, 18, 2), 'c8904a', 2, function()
    for y = -18, -6, 4 do L({ { -19, y }, { -5, y } }, '8a5a28', .7) end
  end)
  P(O(-15, -23, 4, 3), CAP, 1, function() F(O(-16, -24, 1), SPOT) end)
  P(O(-9, -22, 3, 2.4), 'e0a040', 1)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 13,12,8 -14,12,6', '7a9a48', MOSS, 2.2, 1.6)
  parts.belt('5a3a24', false, -6)
  P(O(8, 4, 3.4, 3), '8a5a34', 1)
end

function look.trim(s) L('-10,-26 9,-6', '5a3a24', 1.8) end

-- The toadstool cap: a wide dome with white spots and pale gills beneath.
local function cap(colour, spots, gills, scale, dy)
  T(0, dy or -10, -6, scale, function()
    P('-36,6,0 -30,-4 -24,-2 -14,0 0,1 14,0 24,-2 32,-4 36,6,0 20,9 0,10 -20,9', gills, 1.6, function()
      for x = -24, 24, 8 do L({ { x, 1 }, { x * 1.1, 8 } }, mix(gills, INK, .25), .6) end
    end)
    P('-38,2,0 -34,-14 -20,-28 0,-34 20,-28 34,-14 38,2,0 20,0 0,-1 -20,0', colour, 3.6, function()
      for _, q in ipairs(spots) do F(O(q[1], q[2], q[3], q[3] * .8), SPOT) end
      F(leaf(-16, -24, 8, -30, 18), WHITE, .25)
    end)
  end)
end
local SPOTS = { { -22, -12, 4.4 }, { -4, -24, 5 }, { 16, -16, 4 }, { 28, -6, 2.6 }, { -32, -2, 2.4 }, { 4, -8, 2.6 } }
function look.hat(s)
  parts.locks(s, '-18,-12,0 20,-12,12 21,4,-12 15,-4,8 8,0,-10 4,-6,14 -6,0,-6 -8,-4,8 -13,6,10 -16,0,0', nil, -6)
  cap(CAP, SPOTS, GILL, 1)
end

-- The crooked hazel crook with a tiny mushroom growing on its hook.
function look.w1(s)
  rod('0,36 1,6 -1,-24 2,-38 10,-44 16,-38 14,-32', 'a07848', 2.8)
  P(O(10, -47, 3.6, 2.6), CAP, 1, function() F(O(9, -48, 1), SPOT) end)
end

local function sweep(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(22, -40, 64, -40, 110, 14, colour, .8) else smear(6, -34, 60, 70, 230, 10, colour, .5) end
    end
  end
end
-- A cloud of spores: soft puffs and a few motes.
local function spores(x, y, r, colour)
  return function()
    F(puff(x, y, r, r * .7, 8, 30, 3), colour, .55)
    for k = 0, 4 do F(O(x - r + k * r / 2, y - r * .6 + (k % 2) * r * .8, 1.6), WHITE, .8) end
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Yorv')
local kit = moves.standard { death = sound('death') }
-- The crook's middle sweep dusts the foe with spores that burst from the ground under it, creeps too.
kit.attack = moves.combo { value = 350, reach = { 52, 24 }, hits = { 'n_hit', 'a_hit', 'c_hit' }, smear = sweep(SPORE), sound = sound('attack') }
-- Spore puff: a cloud of heavy spores; the foe it catches walks at half speed.
kit.skill1 = moves.cast { value = 920, reach = { 96, 16 }, cd = 8, point = 1100, hit = 'sl_hit', sound = sound('skill1'),
                          burst = spores(46, -34, 22, SPORE) }
-- Cap bounce: a hop forward, cap first, that knocks the foe off his feet.
kit.skill2 = moves.dash { value = 1190, reach = { 96, 32 }, cd = 10, point = 1200, distance = 96, hit = 'b_hit', sound = sound('skill2'),
                          strike = { lift = 18 }, trail = function() dust(-30, 0, 1, 'd8e8a0') end, smear = sweep(CAP)(1) }
-- Puffball burst: a giant puffball swells under the foe and bursts, throwing him up.
kit.skill3 = moves.cast { value = 1280, reach = { 96, 32 }, cd = 12, point = 1300, hit = 'f_hit', sound = sound('skill3'),
                          burst = function() P(O(48, -14, 16, 13), 'f0e8c8', 1.8); spores(48, -30, 26, 'f0e8c8')() end }
-- Thicket beating: four whacks of the crook and a blow that flattens.
kit.skill4 = moves.ultimate { value = 2560, reach = { 64, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = sweep(SPORE), gather = function() glow(0, -60, 34, SPORE, .7) end,
                              finish = spores(60, -20, 28, SPORE) }
-- Deep bloom: a ring of mushrooms bursts up along the lane, and the forager grows into Yorv2.
kit.skill5 = moves.cast { value = 2750, reach = { 144, 32 }, ultimate = true, cd = 40, point = 3500, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -60, 44, GLOWCAP, .7) end,
                          burst = function()
                            for x = 40, 140, 33 do P(O(x, -10, 12, 7), BLOOM, 1.4, function() F(O(x - 3, -12, 2), SPOT) end) end
                            spores(90, -40, 40, GLOWCAP)()
                          end }

fighter 'Yorv' { hp = 9500, height = 60, speed = 224, look = look, kit = kit }

-- Yorv2: the toadstool lord.
local lord = parts.grown(look, 1.14, { top = '4a6a2a', sleeve = '4a6a2a', cuff = GLOWCAP, iris = 'e0a0ff', bg = '5a3a8a', leg = .96, tall = 1.12 },
  nil, function(s) P(flow('-8,-28,0 8,-28,0 6,0 0,12,0 -6,4 -12,16,0 -18,2 -22,10,0 -18,-14', 0, -28, 1), MOSS, 2.4) end)
function lord.hat(s)
  parts.locks(s, '-18,-12,0 20,-12,12 21,4,-12 15,-4,8 8,0,-10 4,-6,14 -6,0,-6 -8,-4,8 -13,6,10 -16,0,0', nil, -6)
  glow(0, -30, 46, GLOWCAP, .35)
  cap(BLOOM, { { -24, -12, 4.6 }, { -4, -26, 5.4 }, { 18, -16, 4.4 }, { 30, -6, 2.8 }, { -34, -2, 2.4 }, { 6, -10, 3 }, { -14, -26, 2.4 } }, GLOWCAP, 1.2, -15)
  for k = -3, 3 do L({ { k * 10, -2 }, { k * 10 + 1, 4 } }, GLOWCAP, 1.2) end
  later(function() for _, q in ipairs { { -40, -30 }, { 38, -40 }, { -30, -58 }, { 30, -62 }, { 46, -14 } } do twinkle(q[1], q[2], 3.4, SPORE) end end)
end
function lord.w1(s)
  rod('0,40 1,6 -1,-26 2,-42 12,-48 18,-40 16,-34', '6a5030', 3.2)
  glow(12, -52, 16, GLOWCAP, .7)
  P(O(12, -52, 5, 3.4), BLOOM, 1.2, function() F(O(11, -53, 1.4), SPOT) end)
end

sound = sounds('Yorv2')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 400, reach = { 56, 28 }, hits = { 'n_hit', 'c_hit', 'n_hit' }, smear = sweep(GLOWCAP), sound = sound('attack') }
-- Spore whirl: the lord turns on the spot in a cloud of slowing spores.
kit2.skill1 = moves.spin { value = 440, reach = { 96, 16 }, cd = 9, point = 1300, turns = 3, hit = 'sl_hit', sound = sound('skill1'),
                           smear = function(i) return function() smear(0, -40, 60, i * 100, i * 100 + 220, 14, GLOWCAP, .55); spores(40, -40, 14, GLOWCAP)() end end }
-- Sleep cap: a puff of drowsy spores; the foe sways and floats in a daze.
kit2.skill2 = moves.cast { value = 1190, reach = { 96, 32 }, cd = 12, point = 1400, hit = 'bf_hit', sound = sound('skill2'),
                           burst = spores(46, -40, 26, 'c0a0ff') }
-- Toadstool eruption: a great toadstool bursts from the ground under the foe.
kit2.skill3 = moves.launcher { value = 1280, reach = { 96, 32 }, cd = 12, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                               smear = function() P(O(60, -20, 20, 10), BLOOM, 1.6, function() F(O(54, -22, 3), SPOT) end); rod('60,0 60,-14', GILL, 8) end }
-- Rot and ruin: three blows and a last one that leaves the foe poisoned.
kit2.skill4 = moves.ultimate { value = 2750, reach = { 72, 32 }, cd = 30, point = 3200, blows = 3, hit = 'o_hit', finisher = 'ob_hit',
                               sound = sound('ult'), smear = sweep(GLOWCAP), gather = function() glow(0, -70, 40, GLOWCAP, .7) end,
                               finish = spores(60, -24, 34, '90ff60') }
-- Fairy ring: a ring of glowing mushrooms bursts up along the lane and throws everything in it.
kit2.skill5 = moves.cast { value = 3480, reach = { 160, 40 }, ultimate = true, cd = 40, point = 4000, hit = 'f_hit', sound = sound('ult2'),
                           gather = function() glow(0, -70, 50, GLOWCAP, .8) end,
                           burst = function()
                             for x = 24, 84, 15 do P(O(x, -8, 9, 6), BLOOM, 1.2, function() F(O(x - 2, -10, 1.6), SPOT) end); glow(x, -10, 14, GLOWCAP, .6) end
                           end }

fighter 'Yorv2' { hp = 10500, height = 72, speed = 224, look = lord, kit = kit2 }
