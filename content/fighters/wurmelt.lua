-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Wurmelt: a dune-worm hunter in sand-coloured wraps and a cloth mask,
-- with goggles pushed up on a shaven head and a barbed harpoon on a coiled
-- line. When he pays out the line his every thrust reaches far down the lane.
local parts = require 'parts'
local moves = require 'moves'

local SAND, RUST, LINE = 'd8b878', 'b85a28', 'e8e0c8'

local look = {
  bg = 'c89a50',
  skin = 'a8704a', top = SAND, sleeve = 'c8a868', pants = '8a6a40', boot = '5a4028', cuff = RUST, bracer = '8a6a40',
  glove = '5a4028', hair = '3a2818', iris = '40a8c0', mouth = 'flat', glare = .65, bw = 1.02, aw = 1, leg = 1.04,
  idle = { na = { -44, -26 }, w1 = -30, fa = { 34, 70 }, w2 = 4, lean = 5 },
}

-- A long tail of wrap cloth blown back.
function look.back(s)
  P(flow('-4,-28,0 6,-28,0 -8,-8 -30,-2,0 -26,-12 -12,-20', 0, -27, .8), 'c8a868', 2)
end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 12,14,8 -12,14,6', SAND, RUST, 2, 1.4)
  parts.belt('5a4028', GOLD)
  -- The coiled line at the hip.
  P(O(-8, 4, 5), LINE, 1, function() L(O(-8, 4, 3), 'b8b098', .6) end)
end

function look.trim(s) L('-10,-14,-6 4,-12,-4 11,-15,0', '8a6a40', .9) end

-- The cloth mask over the mouth and the goggles on the brow.
function look.hat(s)
  P('-14,-8,0 -16,-20 -6,-27 8,-26 17,-18 18,-10,0 -8,-12,0', s.hair, 2)
  for _, x in ipairs { 2, 12 } do P(O(x, -14, 3.6), '4a5a6a', 1.2, function() F(O(x - 1, -15, 1.6), '9adcf0') end) end
  L('-12,-14 16,-14', '3a2818', 1.2)
  -- The cloth mask: wrapped round the jaw with folds and a loose tail, not a flat patch.
  P('-8,6,0 -15,9 -13,15,0 -9,11', 'b89858', 1)
  P('-6,3,0 8,2.5 19,3 20,7 17,12 6,14 -5,11,0', 'c8a868', 1.4, function()
    L('-2,6.5 8,6 18,6.5', '9a7a48', .7)
    L('0,10.5 9,10.5 16,10', '9a7a48', .6)
  end)
end

-- The barbed harpoon.
function look.w1(s)
  rod('0,28 0,-42', WOOD, 2.8)
  P('-3,-42,0 0,-58,0 3,-42,0', 'dfe6f0', 1, function() L('-3,-46 -6,-40', 'dfe6f0', 1.4); L('3,-46 6,-40', 'dfe6f0', 1.4) end)
  L('0,-36 -4,-30 0,-24', LINE, 1)
end

function look.w2(s) P(O(0, 0, 4.4), s.glove, 1.4) end

local function thrust(i)
  return function()
    -- The thrust: a long flat streak along the spear (a shallow arc of a wide circle), not an arc over the head.
    if i % 2 == 1 then smear(44, 52, 100, -20, 20, 8, LINE, 1) else smear(0, -40, 70, 60, 240, 12, RUST, .5) end
  end
end
local function line(x)
  return function()
    L({ { 16, -40 }, { x, -38 } }, LINE, 1.4, .9)
    P(string.format('%g,%g,0 %g,%g,0 %g,%g,0', x - 6, -42, x + 8, -38, x - 6, -34), 'dfe6f0', .8)
    spark(x + 6, -38, 12, LINE, 5)
  end
end
local function sound(what) return 'Audio/Wurmelt/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 460, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = thrust, sound = sound('attack') }
-- Harpoon throw: the harpoon flies down the lane on its line and is hauled back.
kit.skill1 = moves.cast { value = 1430, reach = { 152, 24 }, cd = 4, point = 1200, hit = 'c_hit', sound = sound('skill1'),
                          gather = function() glow(0, -60, 20, LINE, .5) end, burst = line(120) }
-- Paid-out line: for eight seconds his thrusts reach far down the lane.
kit.skill2 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 11, point = 1300, sound = sound('skill2'),
                          aura = parts.aura(LINE, .8), gather = function() twinkle(-8, -40, 10, LINE) end,
                          burst = function() glow(-8, -40, 40, SAND, .6) end }
-- Worm's coil: the harpoon swung round on its line.
kit.skill3 = moves.spin { value = 990, reach = { 64, 24 }, cd = 6, point = 1400, turns = 3, hit = 'n_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -36, 64, i * 120, i * 120 + 200, 12, LINE, .55) end end }
-- Breach: he dives under the sand and bursts up beneath the foe.
kit.skill4 = moves.launcher { value = 2860, reach = { 64, 24 }, cd = 30, point = 3000, hit = 'b_hit', ultimate = true, sound = sound('ult'),
                              windup = { lift = -16 }, smear = function() dust(40, 0, 2); smear(20, -60, 70, 120, -20, 26, SAND, .9) end }
kit.skill4.beats[1].events = { { 'setOugis', '' } }
-- Dune's maw: a storm of harpoon thrusts that drags the foe in.
kit.skill5 = moves.ultimate { value = 4070, reach = { 64, 24 }, cd = 40, point = 4000, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = thrust, gather = function() glow(0, -80, 40, SAND, .7) end,
                              finish = function() dust(60, 0, 2.2); spark(70, -30, 24, RUST) end }
-- The paid-out line's normal attack (17): a harpoon thrust that strikes a foe far off.
kit.special1 = moves.cast { value = 770, reach = { 128, 24 }, hit = 'n_hit', sound = sound('attack'), burst = line(100) }

fighter 'Wurmelt' { hp = 13100, height = 64, speed = 224, look = look, kit = kit, entries = { 17 } }
