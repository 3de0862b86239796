-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Tolm: a short, broad forge apprentice in a scorched leather apron, big
-- round goggles pushed up on a shock of soot-black hair, and a smith's
-- hammer nearly as long as he is. He rushes in behind the hammer, whirls it
-- and knocks foes skyward; at white heat he is tempered into Tolm2, the
-- forge-lord: grown huge, a horned iron helm, glowing seams in his skin and
-- a hammer of molten gold, who pours a wave of slag along the lane.
local parts = require 'parts'
local moves = require 'moves'

local LEATHER, SCORCH, BRASS, EMBER, HEAT = '9a5a30', '5a3020', 'e0a83c', 'ff7a20', 'fff0a0'

local look = {
  bg = 'b8602c',
  skin = 'e8a878', top = 'c8c0b0', sleeve = 'e8a878', pants = '4a3c48', boot = '3a2a24', cuff = LEATHER, glove = '5a3a28',
  hair = '2a2030', iris = 'ff9a30', mouth = 'grin', glare = .45, bw = 1.34, aw = 1.3, leg = .8, tall = .92, hs = 1.02, fist = 1.3,
  idle = { na = { 10, 150 }, w1 = -62, fa = { 30, 100 }, w2 = 10, lean = 6, head = -4, nl = { -16, -10 }, fl = { 24, 4 } },
}

-- The leather apron over a rolled-up work shirt.
function look.outfit(s)
  parts.edged('-9,-22,0 9,-22,0 11,-4 12,14,0 -12,14,0 -11,-4', LEATHER, SCORCH, 2, 2)
  F(O(-3, 6, 2.4, 1.6), SCORCH, .6)
  F(O(5, -2, 1.8, 1.2), SCORCH, .5)
  parts.belt('3a2418', BRASS, -6, 3.6)
end

function look.trim(s) L('-7,-27 -8,-21', LEATHER, 1.6); L('7,-27 8,-21', LEATHER, 1.6) end
function look.forearm(s) P('-4,2,0 4,2,0 4.4,8,0 -4.4,8,0', LEATHER, 1.2) end

-- A shock of hair and the goggles pushed up on it.
local function goggles(lens)
  P('-20,-8,0 21,-10,0 21,-5,0 -20,-3,0', '3a2418', 1.2)
  for _, x in ipairs { -2, 12 } do
    P(O(x, -9, 6.4), BRASS, 1.6, function() F(O(x, -9, 4.2), lens); F(O(x - 1.6, -10.6, 1.4), WHITE, .7) end)
  end
end
function look.hat(s)
  P('-21,6,0 -24,-10 -18,-20 -22,-26,0 -10,-24 -6,-33,0 2,-25 10,-32,0 12,-23 22,-24,0 21,-12 23,-2,0 12,-9 -2,-7 -12,-4', s.hair, 3)
  goggles('7ad0ff')
end

-- The smith's hammer: a long haft and a heavy square head.
function look.w1(s)
  rod('0,14 0,-40', '7a4a28', 3.4)
  P(B(-13, -53, 26, 14, 2), '6a6a80', 2.6, function()
    L('-12,-53 -12,-39', 'c8d0e0', 1.4)
    F(B(10.6, -53, 2.4, 14), mix(STEEL, INK, .3))
  end)
  rod('-3,-38 3,-38', BRASS, 2.2)
end

local function blows(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -30, 70, -70, 40, 18, colour, .8) else smear(10, -40, 66, 50, 160, 14, colour, .55) end
      spark(60, -14, 10, HEAT, 5)
    end
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Tolm')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 450, reach = { 52, 24 }, hits = { 'n_hit', 'c_hit' }, smear = blows(EMBER), sound = sound('attack') }
-- Anvil rush: head down behind the hammer, straight through.
kit.skill1 = moves.dash { value = 1200, reach = { 96, 16 }, cd = 13, point = 1200, distance = 112, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() dust(-40, 0, 1.2) end, smear = blows(EMBER)(1) }
-- Hammer whirl: three turns of the hammer round the apprentice.
kit.skill2 = moves.spin { value = 500, reach = { 96, 32 }, cd = 16, point = 1300, turns = 3, hit = 'c_hit', sound = sound('skill2'),
                          smear = function(i) return function() smear(0, -34, 58, i * 110, i * 110 + 200, 16, EMBER, .55) end end }
-- Upswing: the hammer comes up from the ground and throws the foe in the air.
kit.skill3 = moves.launcher { value = 1400, reach = { 96, 32 }, cd = 17, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                              smear = function() smear(10, -40, 70, 110, -30, 22, EMBER, .9); spark(40, -10, 14, HEAT, 6) end }
-- Forge flurry: blow after blow as on the anvil, the last one flattening.
kit.skill4 = moves.ultimate { value = 2800, reach = { 64, 32 }, cd = 30, point = 3000, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = blows(EMBER), gather = function() glow(0, -60, 34, EMBER, .7) end,
                              finish = function() dust(50, 0, 1.6); spark(56, -10, 24, HEAT) end }
-- White heat: the hammer glows white, a blast of sparks runs down the lane and the apprentice is tempered into Tolm2.
kit.skill5 = moves.cast { value = 3200, reach = { 144, 32 }, ultimate = true, cd = 40, point = 3500, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -60, 44, HEAT, .8) end,
                          burst = function() glow(70, -30, 50, EMBER, .8); spark(40, -30, 24, HEAT, 8); spark(100, -20, 20, EMBER, 9) end }

fighter 'Tolm' { hp = 9200, height = 58, speed = 224, look = look, kit = kit }

-- Tolm2: the forge-lord. Grown tall and heavy, skin seamed with glowing
-- cracks, a horned iron helm over the goggles and a mantle of smoke; the
-- hammer's head is molten gold.
local lord = parts.grown(look, 1.16, { skin = 'c8805a', top = '3a3440', sleeve = 'c8805a', glove = '2a2228', cuff = '3a3440', iris = HEAT,
                                       boot = '2a2228', bg = '8a3018' },
  function(s)
    P('-20,-6,0 -22,-18 -14,-26 0,-29 14,-26 22,-16 22,-4,0', '4a4454', 3, function()
      L('-21,-8 21,-7', BRASS, 2)
      F(leaf(-6, -26, 8, -24, 20), WHITE, .25)
    end)
    P('-14,-22,0 -30,-30 -34,-44,0 -24,-34 -12,-28', 'e8dcc8', 1.6)
    P('14,-22,0 30,-30 34,-44,0 24,-34 12,-28', 'e8dcc8', 1.6)
    goggles(EMBER)
  end,
  function(s) P(flow('-8,-28,0 6,-28,0 4,10 -6,22,0 -18,14 -26,18,0 -20,-6', 0, -28, 1.2), '4a3c44', 2.4) end)
function lord.outfit(s)
  parts.edged('-9,-22,0 9,-22,0 11,-4 12,14,0 -12,14,0 -11,-4', '2a2228', EMBER, 2, 2)
  L('-6,-16 -2,-8 -5,2', EMBER, 1.2)
  L('6,-12 3,-4 6,6', EMBER, 1.2)
  parts.belt('2a2228', EMBER, -6, 3.6)
end
function lord.forearm(s)
  P('-4,2,0 4,2,0 4.4,8,0 -4.4,8,0', '2a2228', 1.2)
  L('-2,10 1,14 -1,18', EMBER, 1)
end
function lord.w1(s)
  rod('0,14 0,-44', '3a2a24', 3.8)
  glow(0, -52, 26, EMBER, .55)
  P(B(-15, -60, 30, 16, 2), 'ffb030', 2.6, function()
    F(B(-10, -56, 20, 8, 2), HEAT, .9)
    L('-14,-60 -14,-44', WHITE, 1.2)
  end, { lit = 1.4 })
  rod('-3,-42 3,-42', EMBER, 2.4)
end

-- Molten blows: drips of slag fly from the hammer.
local function molten(i)
  return function()
    blows('ffb030')(i)()
    for k = 0, 2 do F(O(40 + k * 10, -6 - k * 8, 2.2), EMBER) end
  end
end

sound = sounds('Tolm2')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 480, reach = { 56, 28 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'b_hit' }, smear = molten, sound = sound('attack') }
-- Molten charge: a longer rush that leaves a trail of embers.
kit2.skill1 = moves.dash { value = 1400, reach = { 96, 16 }, cd = 13, point = 1400, distance = 128, hit = 'c_hit', sound = sound('skill1'),
                           trail = function() smear(-60, 56, 86, -20, 20, 12, EMBER, 1); dust(-40, 0, 1.2, '5a4a48') end, smear = molten(1) }
-- Slag pour: the hammer strikes the ground and a wave of molten slag rolls down the lane, knocking foes off their feet.
kit2.skill2 = moves.cast { value = 1300, reach = { 112, 32 }, cd = 17, point = 1400, hit = 'b_hit', sound = sound('skill2'),
                           strike = { lean = 30, na = { 60, 70 }, w1 = 150 },
                           burst = function()
                             P(flow('20,0,0 40,-10 70,-14 96,-8 112,0,0', 66, 0), 'ff9a30', 1.6, function() F(flow('40,-4 70,-9 96,-4 100,0,0 30,0,0', 66, 0), HEAT, .8) end)
                             glow(70, -6, 40, EMBER, .8); dust(30, 0, 1.4, '5a4a48')
                           end }
-- Tempering: for ten seconds every skill hits 400 harder.
kit2.skill3 = moves.buff { kind = 'sBuff', code = 400, length = 10, cd = 22, point = 1300, sound = sound('skill3'),
                           aura = parts.aura(EMBER), gather = function() glow(0, -50, 24, HEAT, .6) end,
                           burst = function() spark(0, -50, 22, HEAT, 8) end }
-- Hammer of the mountain: four molten blows and a stunning crash.
kit2.skill4 = moves.ultimate { value = 3200, reach = { 72, 32 }, cd = 30, point = 3300, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                               sound = sound('ult'), smear = molten, gather = function() glow(0, -70, 40, EMBER, .8) end,
                               finish = function() dust(50, 0, 2, '5a4a48'); glow(56, -10, 40, HEAT, .8) end }
-- Eruption: the ground splits down the lane and fire bursts from it.
kit2.skill5 = moves.cast { value = 3800, reach = { 160, 40 }, ultimate = true, cd = 40, point = 4000, hit = 'ob_hit', sound = sound('ult2'),
                           strike = { lean = 30, na = { 60, 70 }, w1 = 150 }, gather = function() glow(0, -70, 50, EMBER, .8) end,
                           burst = function()
                             for x = 30, 130, 33 do glow(x, -20, 26, EMBER, .8); P(poly(x - 8 .. ',0 ' .. x .. ',-30 ' .. x + 8 .. ',0'), 'ffb030', 1.2) end
                           end }

fighter 'Tolm2' { hp = 10500, height = 68, speed = 224, look = lord, kit = kit2 }
