-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Ezmo: a squire of the Order of the Firebird, lean and quick, in a
-- vermilion tabard with a gold firebird on the chest over cream sleeves, a
-- shock of upswept red hair under a gold circlet with two long tail
-- feathers of the firebird tucked in it, a feathered bracer, and a slim
-- curved sabre whose guard is a gold feather. When his oath burns through
-- him he rises as AGlodwyn, the firebird knight: the same figure grown
-- huge, the tabard turned to flame-gold, the hair to living fire, two great
-- wings of flame at his back and the sabre burning.
local parts = require 'parts'
local moves = require 'moves'

local VERMILION, CREAM, EMBER, FLAME, HOT = 'c8402a', 'f0e4cc', 'ff7a28', 'ffb030', 'fff0a0'

local look = {
  bg = 'c8502a',
  skin = 'f0b488', top = VERMILION, sleeve = CREAM, pants = '3a2a3a', boot = '4a2a24', cuff = GOLD, glove = '4a2a24',
  hair = 'e8402a', iris = 'ffc040', mouth = 'grin', glare = .5, bw = .94, aw = .92, leg = 1.04, tall = 1,
  idle = { na = { -36, -40 }, w1 = -30, fa = { 46, 100 }, w2 = 20, lean = 6 },
}

-- The two long tail feathers of the firebird, streaming back from the circlet.
function look.hairback(s)
  parts.plume(-12, -14, -44, -10, FLAME, 12, 6)
  parts.plume(-12, -10, -40, 4, EMBER, 11, 4)
end

function look.outfit(s)
  P('-10,-4,0 10,-4,6 13,12,8 -14,12,6', VERMILION, 1.6, function() L('-14,12 13,12', GOLD, 2) end)
  parts.belt('4a2a24', GOLD)
end

-- The gold firebird on the tabard.
function look.trim(s)
  L('-10,-26 -10,-4', GOLD, 1.4)
  L('10,-26 10,-4', GOLD, 1.4)
  F('0,-22,0 6,-18 10,-22,0 6,-14 1,-10,0 -4,-14 -8,-22,0 -4,-18', GOLD)
end

-- A bracer of overlapping gold feathers.
function look.forearm(s)
  P('-5.6,0,-10 5.6,0,0 4.8,10,10 -4.8,10,0', GOLD, 1.6, function()
    for k = 0, 2 do L({ { -4, 2 + k * 3 }, { 0, 4 + k * 3 }, { 4, 2 + k * 3 } }, 'a06a20', .7) end
  end)
end

-- The shock of upswept hair under the gold circlet.
function look.hat(s)
  P('-20,6,0 -23,-8 -22,-20,0 -14,-16 -12,-34,0 -4,-20 4,-38,0 8,-20 18,-32,0 16,-14 24,-18,0 20,-4 22,4,0 12,-8 0,-10 -10,-6 -16,4',
    s.hair, 3, function()
      F(leaf(-2, -30, 2, -14, 10), 'ffd0a0', .35)
      F(leaf(12, -26, 12, -12, 10), 'ffd0a0', .3)
    end)
  P('-22,-6,0 21,-8,0 21,-4,0 -22,-2,0', GOLD, 1.2, function() gem(6, -6, 2.2, 'ff5a30') end)
end

-- The slim curved sabre with its feather guard.
function look.w1(s)
  rod('0,8 0,-6', '4a2a24', 3)
  P('-3,-8,0 -4,-26 -1,-40 4,-46,0 3,-36 4,-24 3.4,-8,0', 'e8eef8', 1.2, function()
    F('1,-10,0 1.6,-26 3,-36 4,-46,0 3,-36 4,-24 3.4,-8,0', 'a8b4c8')
  end)
  P(leaf(-10, -4, 10, -10, 14, 4), GOLD, 1.2)
end
function look.w2(s) P(O(0, -1, 4.4, 3.8), '4a2a24', 1.2) end

-- AGlodwyn: the squire risen as the firebird knight.
-- His two great wings of flame, spread up from the shoulders (k scales them).
local function wings(k)
  local function q(text)
    return (text:gsub('(-?[%d.]+),(-?[%d.]+)', function(x, y) return string.format('%g,%g', x * k, -24 + (y + 24) * k) end))
  end
  local far = q('2,-24,0 10,-42 18,-60,0 20,-46 30,-54,0 28,-38 36,-34,0 26,-24 10,-12,0')
  local near = q('-2,-24,0 -14,-44 -28,-64,0 -30,-50 -44,-60,0 -42,-44 -56,-44,0 -46,-30 -54,-20,0 -38,-16 -20,-8,0')
  return function(s)
    glow(-16 * k, -24 - 16 * k, 40 * k, FLAME, .45)
    for _, w in ipairs { far, near } do
      P(flow(w, 0, -24, .8), 'ff7a20', 2.6, function()
        F(flow(w, 0, -24, .8), lin(0, -10, -30 * k, -24 - 36 * k, { 0, 'ff5a20', 0 }, { 1, HOT, .9 }))
      end, { lit = 1.2 })
    end
  end
end
local burning = parts.grown(look, 1.3, { top = 'b02830', sleeve = 'ffd080', pants = '5a2a20', cuff = HOT, glove = '6a2a20',
                                         hair = FLAME, iris = HOT, skin = 'e8a070', bg = 'b03a1a' }, nil, wings(1))
-- The hair turned to living flame under the circlet.
function burning.hat(s)
  glow(0, -20, 30, FLAME, .5)
  P('-20,6,0 -23,-8 -20,-18,0 -13,-14 -10,-28,0 -3,-17 4,-31,0 8,-17 17,-26,0 15,-12 23,-14,0 20,-4 22,4,0 12,-8 0,-10 -10,-6 -16,4',
    FLAME, 3, function()
      F('-8,-12,0 -3,-24,0 1,-12 6,-24,0 9,-10', HOT, .9)
      F(leaf(-16, -10, -10, -22, 10), HOT, .6)
    end, { lit = 1.2 })
  P('-22,-6,0 21,-8,0 21,-4,0 -22,-2,0', GOLD, 1.2, function() gem(6, -6, 2.4, 'ff5a30') end)
end
function burning.hairback(s)
  parts.plume(-12, -14, -46, -14, HOT, 13, 6)
  parts.plume(-12, -10, -42, 2, FLAME, 12, 4)
end
burning.forearm = function(s) P('-5.6,0,-10 5.6,0,0 4.8,10,10 -4.8,10,0', HOT, 1.6) end
burning.mouth = 'flat'
burning.glare = .8
function burning.outfit(s)
  P('-11,-4,0 11,-4,6 14,12,8 -15,12,6', 'b02830', 1.8, function()
    for _, x in ipairs { -7, 0, 7 } do L({ { x, -3 }, { x + 1, 11 } }, HOT, 1.2, .8) end
    L('-15,12 14,12', GOLD, 2)
  end)
  parts.belt('5a2a20', HOT)
end
function burning.trim(s)
  L('-10,-26 -10,-4', HOT, 1.4)
  L('10,-26 10,-4', HOT, 1.4)
  F('0,-22,0 6,-18 10,-22,0 6,-14 1,-10,0 -4,-14 -8,-22,0 -4,-18', HOT)
  glow(1, -16, 10, 'ffffff', .4)
end
function burning.shoulder(s)
  P('-7,3,0 -5,-4 1,-5.6 5.6,-1 5,3,10', GOLD, 1.6, function() L('-6,1 5,1', HOT, 1.4) end)
end
-- The sabre grown into a burning greatsword.
function burning.w1(s)
  rod('0,12 0,-6', '3a2020', 3.4)
  glow(0, -26, 22, FLAME, .45)
  P('-6.4,-8,0 -7,-36 0,-45,0 8,-38 7.6,-8,0', 'ffe0a0', 1.6, function()
    F('1,-10,0 1,-40,0 8,-38 7.6,-10', FLAME)
    L('0,-14 2,-20 -1,-26 2,-32 -1,-36', 'ffffff', 1.2)
  end, { lit = 1.2 })
  P('-12,-10,-14 12,-10,20 9,-4,0 -9,-4,20', '5a2a20', 1.4, function() F(O(0, -7, 2), HOT) end)
end
function burning.w2(s) P(O(0, -1, 5, 4.2), '5a2a20', 1.4, function() F(O(0, -1, 2.4), FLAME, .6) end) end

-- Struck down, the flames of his wings gutter low.
local fallen = parts.form(burning, { back = wings(.42) })

local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end
local function cut(colour, core)
  return function(i)
    return function()
      if i % 2 == 1 then smear(18, -50, 74, -50, 100, 16, colour, .8) else smear(4, -38, 66, 80, 240, 12, core, .6) end
    end
  end
end
local function sparks(x, y, r)
  return function() glow(x, y, r * 2, FLAME, .6); spark(x, y, r, HOT, 7) end
end
local function featherBurst(x)
  return function()
    glow(x, -34, 34, FLAME, .6)
    for k = 0, 5 do
      local ang = k * math.pi / 3
      local X, Y = x + math.cos(ang) * 22, -34 + math.sin(ang) * 18
      parts.plume(x + math.cos(ang) * 6, -34 + math.sin(ang) * 5, X, Y, k % 2 == 0 and FLAME or HOT, 8)
    end
  end
end

local sound = sounds('Ezmo')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 210, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = cut('fff4e0', FLAME),
                           sound = sound('attack') }
-- Cinder lunge: a rush in a spray of cinders, the sabre first.
kit.skill1 = moves.dash { value = 870, reach = { 96, 16 }, cd = 20, point = 1100, distance = 104, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() spark(-40, -20, 14, FLAME, 5) end, smear = cut('fff4e0', FLAME)(1) }
-- Feather burst: a burst of burning feathers flung ahead of him knocks foes away.
kit.skill2 = moves.cast { value = 940, reach = { 96, 32 }, cd = 27, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          gather = function() glow(0, -90, 20, FLAME, .6) end, burst = featherBurst(50) }
-- Ember wheel: a spinning slash that leaves whoever it cuts burning.
kit.skill3 = moves.spin { value = 870, reach = { 96, 32 }, cd = 32, point = 1200, turns = 3, hit = 'ob_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -40, 66, i * 120, i * 120 + 200, 14, FLAME, .7) end end }
-- Talon flurry: cuts as quick as a bird's talons, the last one burning.
kit.skill4 = moves.ultimate { value = 2200, reach = { 64, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult'), smear = cut('e8f4ff', FLAME), gather = function() glow(0, -80, 30, FLAME, .7) end,
                              finish = sparks(56, -40, 18) }
-- The oath burns: a blaze runs along the lane, and the squire rises from it as AGlodwyn.
kit.skill5 = moves.cast { value = 2360, reach = { 150, 16 }, ultimate = true, cd = 40, point = 3300, hit = 'l_hit', sound = sound('ult2'),
                          gather = function() glow(0, -60, 44, FLAME, .7) end,
                          burst = function() for x = 24, 84, 20 do glow(x, -12, 16, FLAME, .7) end; spark(50, -20, 24, HOT, 9) end,
                          last = { moves.TRANSFORM } }

fighter 'Ezmo' { hp = 6200, height = 64, speed = 232, look = look, kit = kit }

sound = sounds('AGlodwyn')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 320, reach = { 56, 28 }, hits = { 'n_hit', 'c_hit', 'b_hit' }, smear = cut(FLAME, HOT), sound = sound('attack') }
-- Firebird's dive: a burning rush that leaves the ground scorched.
kit2.skill1 = moves.dash { value = 1100, reach = { 96, 16 }, cd = 22, point = 1400, distance = 128, hit = 'c_hit', sound = sound('skill1'),
                           trail = function() smear(-80, -40, 70, -10, 10, 18, FLAME, .7); dust(-40, 0, 1.4, 'ffc080') end,
                           smear = cut(FLAME, HOT)(1) }
-- Wave of fire: a wall of flame beaten down the lane by his wings.
kit2.skill2 = moves.cast { value = 1100, reach = { 224, 32 }, cd = 27, point = 1400, mon = 'Hasan', sound = sound('skill2'),
                           burst = sparks(40, -20, 14) }
-- Rising flame: the greatsword swept up from the ground, throwing the foe into the air.
kit2.skill3 = moves.launcher { value = 1100, reach = { 96, 32 }, cd = 30, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                               smear = function() smear(10, -54, 76, 110, -20, 26, FLAME, 1) end }
-- Talons of the sun: blow after burning blow, the last one setting the foe alight.
kit2.skill4 = moves.ultimate { value = 2680, reach = { 64, 32 }, cd = 30, point = 3600, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                               sound = sound('ult'), smear = cut(FLAME, HOT), gather = function() glow(0, -90, 40, FLAME, .7) end,
                               finish = sparks(56, -40, 22) }
-- Pyre: a pillar of flame bursts up where he stands and fire rolls out along the lane.
kit2.skill5 = moves.cast { value = 2990, reach = { 160, 20 }, ultimate = true, cd = 40, point = 4000, hit = 'ob_hit', mon = 'Shoryu',
                           sound = sound('ult2'), gather = function() glow(0, -70, 50, FLAME, .7) end,
                           burst = function() for x = 20, 80, 20 do glow(x, -16, 18, FLAME, .7) end; spark(40, -30, 26, HOT, 10) end }

kit2.knockdown.look = fallen
kit2.dead.look = fallen

fighter 'AGlodwyn' { hp = 6800, height = 78, speed = 224, look = burning, kit = kit2 }
