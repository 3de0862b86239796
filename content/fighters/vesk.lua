-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Vesk: a lean veil-dancer in a close slate-teal suit, a long pale scarf
-- streaming behind, short silver hair, a hooked crescent blade in each hand.
-- Veil step thins her to a shimmer: blows pass through her while she moves,
-- and what hides near her is laid bare. Her moon rite puts on the white mask
-- with the red crack, and she fights on as VeskMasked (the suit gone
-- charcoal and crimson, the hair long and dark, the scarf blood-red, the
-- blades burning red).
local parts = require 'parts'
local moves = require 'moves'

local TEAL, SCARF, MOON = '2a5a6a', 'e8f0f4', '60e0ff'
local CHAR, CRIMSON, PORCELAIN = '2a2a34', 'e02a40', 'f4f0ec'

local look = {
  bg = '2a6a7a',
  skin = 'f0d4c0', top = TEAL, sleeve = '24505e', pants = '1e3a44', boot = '1a2a30', cuff = MOON, glove = '1a2a30', bracer = '3a7080',
  hair = 'd8e0e8', iris = '60e0ff', mouth = 'smirk', glare = .55, lash = true, bw = .9, aw = .9, leg = 1.14, tall = 1.04,
  idle = { na = { -70, -40 }, w1 = 130, fa = { 60, 20 }, w2 = -140, lean = 12 },
}

-- The long scarf, streaming behind.
function look.back(s)
  P(flow('-4,-30,0 6,-30,0 2,-24 -14,-18 -30,-20 -44,-12,0 -34,-14 -20,-12 -6,-20', 0, -28, 1.2), s.scarf or SCARF, 1.6)
end

function look.outfit(s)
  parts.edged('-10,-6,0 10,-6,6 12,12,8 -12,12,6', s.top, s.cuff, 1.2, 1.4)
  parts.belt(mix(s.top, INK, .4), false, -4, 3)
end

function look.trim(s) L('-6,-27 6,-14 -2,-6', s.cuff, 1) end
function look.collar(s) P('-8,-30,0 8,-30,0 6,-25,0 -6,-25,0', s.scarf or SCARF, 1.4) end

-- Short swept hair.
function look.hat(s)
  parts.locks(s, '-17,-12,0 19,-15,12 22,0,-10 14,-5,8 8,0,-10 4,-6,10 -6,-1,-6 -8,-6,8 -14,6,0 -20,-2,4')
end

-- The hooked crescent blades.
local function crescent(edge, glint)
  return function(s)
    rod('0,6 0,-4', '1a2a30', 2.2)
    P('-2,-4,0 -8,-18 -6,-34 2,-44,0 -1,-32 0,-18 4,-6,0', edge, .6, function() L('-5,-18 -3,-34', 'ffffff', .6, .6) end)
    if glint then glow(-3, -24, 12, glint, .45) end
  end
end
look.w1 = crescent('e0f4ff')
look.w2 = crescent('e0f4ff')

-- The veil step: the same dancer, her outline thinned into a shimmer.
local veiled = parts.grown(look, 1.02, { top = '3a7a8a', cuff = 'c0f8ff', iris = 'e0ffff' }, nil,
  function(s) glow(-24, -30, 40, MOON, .3) end)

-- VeskMasked: grown, charcoal and crimson, the porcelain mask over the face.
local masked = parts.grown(look, 1.1, { top = CHAR, sleeve = '22222a', pants = '1a1a20', boot = '141418', cuff = CRIMSON, glove = '141418',
                                        bracer = '4a1a24', hair = '2a1418', iris = 'ff4a5a', bg = '7a1a2a', scarf = 'c82236' },
  function(s)
    parts.locks(s, '-18,-12,0 20,-15,12 23,14,-12 16,-4,8 9,2,-10 5,-6,10 -6,0,-6 -8,-6,8 -16,22,14 -22,2,4', s.hair)
  end,
  function(s) P(flow('-8,-26,0 -2,-20 -18,8 -30,24,0 -24,4', 0, -26, 1), '2a1418', 2) end)
function masked.over(s)
  P('-10,-6,0 -6,-10 6,-11 18,-8 21,2,0 18,12 8,17 -4,16 -10,8', PORCELAIN, 1.2, function()
    F('-4,3 2,1.5 3,4 -3,5', '1a1020')
    F('10,1 16,0 17,3 11,4', '1a1020')
    L('6,-10 4,-2 7,4 5,12', CRIMSON, 1)
  end)
end
masked.w1 = crescent('ff8a96', CRIMSON)
masked.w2 = crescent('ff8a96', CRIMSON)
local maskedVeil = parts.grown(masked, 1.02, { cuff = 'ff8090' }, nil, function(s) glow(-24, -30, 40, CRIMSON, .3) end)

local function cuts(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -54, 70, -50, 100, 14, colour, .8) else smear(10, -30, 70, 60, 200, 10, colour, .55) end
    end
  end
end
-- Crescents spinning away down the lane.
local function thrown(colour, from, to)
  return function()
    for x = from, to, 28 do
      L({ { x - 8, -48 }, { x, -56 }, { x + 8, -48 } }, colour, 2, .9)
      L({ { x - 8, -36 }, { x, -28 }, { x + 8, -36 } }, colour, 2, .9)
    end
    glow(to, -42, 18, colour, .5)
  end
end
local function moonwave(colour)
  return function()
    -- Packed so the widest ring still ends inside the frame.
    for k = 1, 4 do L(O(22 + k * 15, -40, 5 + k * 3, 30 + k * 6), colour, 2.4 - k * .4, .9 - k * .15) end
    glow(56, -40, 44, colour, .4)
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

-- The fast walk of the veil step, in entry 17.
local function veilWalk(kit, body, colour)
  moves.form(kit, body, { walk = 'special1' }, { aura = function() glow(-20, -36, 36, colour, .3) end,
                                                 record = { type = 'n_hit', value = 0, reach = { 8, 8 } } })
end

local sound = sounds('Vesk')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 290, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = cuts('e0f4ff'), sound = sound('attack') }
-- Hook and turn: a gliding step; the crescents hook the foe and hold it a moment.
kit.skill1 = moves.dash { value = 810, reach = { 64, 32 }, distance = 48, cd = 14, point = 1100, hit = 'ct_hit', sound = sound('skill1'),
                          trail = function() smear(-60, 56, 86, -20, 20, 10, MOON, 1) end, smear = cuts(MOON)(1) }
-- Crescent throw: both blades spin out down the lane and come back.
kit.skill2 = moves.cast { value = 930, reach = { 96, 32 }, cd = 18, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          burst = thrown(MOON, 30, 90) }
-- Veil step: for eight seconds she thins to a shimmer, fast, untouchable on the move.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 27, point = 1400, sound = sound('skill3'),
                          aura = parts.aura(MOON, .8), gather = function() glow(0, -50, 30, MOON, .5) end,
                          burst = function() glow(0, -40, 70, SCARF, .45); twinkle(0, -60, 10, MOON) end }
-- The moon rite: pale moonlight rolls down the lane, and she puts on the mask.
kit.skill4 = moves.cast { value = 2270, reach = { 288, 40 }, ultimate = true, cd = 30, point = 3000, hit = 'o_hit', transform = true,
                          sound = sound('ult'), gather = function() P(O(0, -104, 9), PORCELAIN, 1.2); glow(0, -104, 30, MOON, .6) end, -- the moon above the head, not over the face
                          burst = moonwave(MOON) }
-- Hundred crescents: a dance of cuts too fast to follow, ending in a deep hook.
kit.skill5 = moves.ultimate { value = 2920, reach = { 48, 32 }, cd = 40, point = 3800, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = cuts(MOON), gather = function() glow(0, -70, 40, MOON, .6) end,
                              finish = function() smear(30, -50, 90, -60, 160, 24, SCARF, .85); spark(60, -40, 20, MOON, 8) end }
veilWalk(kit, veiled, MOON)

fighter 'Vesk' { hp = 7400, height = 64, speed = 224, look = look, kit = kit, entries = { 17 } }

sound = sounds('VeskMasked')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 330, reach = { 44, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = cuts('ff8a96'), sound = sound('attack') }
-- Red hook: the gliding step, the crescents burning.
kit2.skill1 = moves.dash { value = 980, reach = { 64, 32 }, distance = 56, cd = 18, point = 1300, hit = 'c_hit', sound = sound('skill1'),
                           trail = function() smear(-60, 56, 86, -20, 20, 10, CRIMSON, 1) end, smear = cuts(CRIMSON)(1) }
-- Blood crescents: red blades that slow what they cut.
kit2.skill2 = moves.cast { value = 1010, reach = { 96, 32 }, cd = 22, point = 1400, hit = 'sl_hit', sound = sound('skill2'),
                           burst = thrown(CRIMSON, 30, 90) }
-- Red veil: the veil step of the masked one, a moment longer.
kit2.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 9, cd = 33, point = 1500, sound = sound('skill3'),
                           aura = parts.aura(CRIMSON, .8), gather = function() glow(0, -50, 30, CRIMSON, .5) end,
                           burst = function() glow(0, -40, 70, CRIMSON, .45); twinkle(0, -60, 10, 'ff8a96') end }
-- Crimson moon: a red moon rises behind her and its light cuts down the lane.
kit2.skill4 = moves.cast { value = 2180, reach = { 288, 40 }, ultimate = true, cd = 30, point = 3300, hit = 'o_hit',
                           sound = sound('ult'), gather = function() P(O(0, -108, 10), CRIMSON, 1.2); glow(0, -108, 34, CRIMSON, .6) end,
                           burst = moonwave(CRIMSON) }
-- Thousand crescents: the red dance, longer, ending in a burning hook.
kit2.skill5 = moves.ultimate { value = 2730, reach = { 48, 32 }, cd = 40, point = 4000, blows = 6, hit = 'o_hit', finisher = 'ob_hit',
                               sound = sound('ult2'), smear = cuts(CRIMSON), gather = function() glow(0, -70, 44, CRIMSON, .6) end,
                               finish = function() smear(30, -50, 90, -60, 160, 24, 'ff8a96', .85); spark(60, -40, 20, CRIMSON, 8) end }
veilWalk(kit2, maskedVeil, CRIMSON)

-- A Vesk that puts on the mask in battle shows these frames from her own skill sheet.
fighter 'VeskMasked' { hp = 6700, height = 68, speed = 224, look = masked, kit = kit2, entries = { 17 },
                       copies_in = { 'Unit/Ninja/Vesk/Vesk_Skill.plist' } }
