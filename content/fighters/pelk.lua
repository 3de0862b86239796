-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Pelk: a young beast-tamer of the steppe who wears a striped tiger's
-- head as a hood, its fur over his shoulders, and fights with a long
-- iron-shod staff, pouncing and sweeping like a cat. Its tiger's blood
-- wakes him as Pelk8Gates: grown broad and wild, the stripes burning
-- orange, the hood's eyes alight, a mane of heat round him; his last
-- call brings a great fire-striped tiger bounding out to maul the foe.
local parts = require 'parts'
local moves = require 'moves'

local TIGER, STRIPE, FUR, IRON = 'f08a2a', '3a1a10', 'fff0d0', '6a6a7a'
local HEAT, EMBERS = 'ff5a20', 'ffd060'

local look = {
  bg = 'e07a2a',
  skin = 'e8b080', top = '7a5a3a', sleeve = 'e8b080', pants = '4a3a2a', boot = '5a3a24', cuff = FUR, glove = '5a3a24',
  bracer = '7a5a3a', hair = '3a2418', iris = '7ad028', mouth = 'grin', glare = .55, bw = 1, aw = 1.05, leg = 1.04,
  hood = TIGER, stripe = STRIPE, eyes = 'f4f0ea',
  idle = { na = { -44, -30 }, w1 = -24, fa = { 44, 96 }, w2 = 10, lean = 12 },
}

-- The pelt over the back, its tail hanging.
function look.back(s)
  P(flow('-8,-30,0 8,-30,0 6,-8 -6,0 -20,-4,0 -16,-16', 0, -28, .6), s.hood, 2.4, function()
    for k = 0, 2 do L(string.format('%d,-24 %d,-12', -4 - k * 5, -8 - k * 5), s.stripe, 1.6) end
  end)
  P(flow('-6,-2,0 -18,8 -28,20 -24,26,0 -14,14 -2,4', 0, 0, 1.2), s.hood, 1.6, function() L('-20,14 -16,20', s.stripe, 1.4) end)
end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 13,12,8 -14,12,6', s.top, s.cuff, 2.2, 1.6)
  parts.belt('3a2418', GOLD)
end

-- A hide vest with a fur collar.
function look.collar(s)
  P(flow('-14,-30,0 -6,-24 0,-28 6,-24 14,-30,0 12,-20 4,-22 -4,-20 -12,-22', 0, -26, .3), FUR, 2.2)
end

function look.trim(s) P('-9,-26,0 -2,-26,0 -4,-6,0 -9,-6,0', s.top, 1.2, function() L('-7,-22 -5,-10', s.stripe, 1) end) end

-- The tiger's-head hood: round ears, a striped brow and the beast's eyes over his own.
function look.hat(s)
  parts.locks(s, '-18,-12,0 19,-12,10 20,6,-10 14,-4,6 6,0,-10 2,-6,12 -6,0,0 -8,-4,8 -14,10,10 -19,2,0', nil, -7)
  P('-23,14,0 -24,-8 -16,-24 2,-30 18,-24 25,-8 24,0,0 14,-10 -6,-10 -14,4', s.hood, 3.2, function()
    for _, x in ipairs { -10, -2, 6, 14 } do L(string.format('%d,-26 %d,-16', x, x - 2), s.stripe, 1.8) end
    L('-24,-2 -14,4', s.stripe, 1.6)
    for _, x in ipairs { -2, 12 } do P(leaf(x - 5, -16, x + 5, -16, 7), s.eyes, .6, function() F(O(x, -16, 1.8), STRIPE) end) end
  end)
  P('-20,-20,0 -24,-34 -12,-28,0', s.hood, 1.6, function() F('-19,-24 -21,-30 -15,-27', FUR, .9) end)
  P('12,-28,0 18,-36 22,-22,0', s.hood, 1.6, function() F('15,-27 18,-32 20,-24', FUR, .9) end)
  F('2,-4 16,-4 14,-1 4,-1', FUR, .9)
end

-- The long staff, shod with iron at both ends.
function look.w1(s)
  rod('0,48 0,-50', WOOD, 2.8)
  for _, y in ipairs { -50, 48 } do P(B(-2.4, y - 4, 4.8, 8, 1.4), IRON, 1) end
  L('-2,-30 2,-30', s.stripe, 1.4); L('-2,-34 2,-34', s.stripe, 1.4)
end
function look.w2(s) P(O(0, 0, 4.6), s.glove, 1.4) end

local function swipe(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(24, -50, 84, -50, 120, 18, colour, .8) else smear(0, -40, 80, 80, 260, 12, colour, .55) end
    end
  end
end
local function claws(x, colour)
  return function()
    for k = -1, 1 do L({ { x - 16, -60 + k * 10 }, { x + 16, -30 + k * 10 } }, colour, 2.6, .9) end
    glow(x, -44, 30, colour, .5)
  end
end
local function roarWave(colour)
  return function() for r = 16, 64, 16 do L(O(30 + r, -40, r * .35, r * .6), colour, 2.2, .8) end end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Pelk')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 450, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = swipe(FUR), sound = sound('attack') }
-- Pounce: a low spring across the gap, staff first.
kit.skill1 = moves.dash { value = 1320, reach = { 88, 32 }, distance = 104, cd = 5, point = 1100, hit = 'c_hit', sound = sound('skill1'),
                          windup = { lift = -6 }, trail = function() dust(-40, 0, 1) end, smear = claws(60, FUR) }
-- Roaring palm: a roar rolls far along the lane and throws back all it meets.
kit.skill2 = moves.cast { value = 1210, reach = { 240, 24 }, cd = 6, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          burst = roarWave(FUR) }
-- Tail sweep: the staff whirled low round him like a lashing tail.
kit.skill3 = moves.spin { value = 1210, reach = { 72, 24 }, cd = 7, point = 1300, turns = 3, hit = 'n_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -14, 72, i * 120, i * 120 + 210, 12, TIGER, .6) end end }
-- Claw storm: he rakes the foe with the staff's ends like claws, and the last blow bowls it over.
kit.skill4 = moves.ultimate { value = 3070, reach = { 48, 32 }, cd = 30, point = 3000, blows = 5, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = swipe(TIGER), gather = function() glow(0, -70, 36, TIGER, .7) end,
                              finish = claws(60, TIGER) }
-- Tiger's blood: a roar that shakes the whole lane, and he wakes as Pelk8Gates.
kit.skill5 = moves.cast { value = 3510, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3600, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -50, 40, HEAT, .7) end,
                          burst = function()
                            roarWave(EMBERS)(); glow(0, -40, 60, HEAT, .5)
                            -- The tiger's blood wakes: tongues of fire rise round him.
                            for k = -2, 2 do
                              F(leaf(k * 10, 0, k * 14, -44 + math.abs(k) * 8, 10), HEAT, .7)
                              F(leaf(k * 10, 0, k * 13, -30 + math.abs(k) * 6, 5), EMBERS, .8)
                            end
                          end }

fighter 'Pelk' { hp = 12800, height = 64, speed = 224, look = look, kit = kit }

-- Pelk8Gates: the tamer with the tiger's blood awake.
local wild = parts.grown(look, 1.18, { hood = 'e0501a', stripe = EMBERS, eyes = 'ffffff', iris = EMBERS, skin = 'f09868', sleeve = 'f09868',
                                       top = '8a3a1a', cuff = EMBERS, bg = 'e04a1a', bw = 1.2, aw = 1.25 },
  -- A lick of flame at each ear's tip.
  function(s)
    for _, e in ipairs { { -23, -34 }, { 18, -37 } } do
      P(string.format('%d,%d,0 %d,%d %d,%d,0', e[1] - 4, e[2] + 4, e[1] - 2, e[2] - 10, e[1] + 4, e[2] + 3), HEAT, 1,
        function() F(O(e[1], e[2], 2), EMBERS, .9) end, { lit = 1.2 })
    end
  end,
  function(s) glow(0, -30, 40, HEAT, .45); for k = 0, 3 do twinkle(-10 + k * 8, -50 - (k % 2) * 10, 3, EMBERS) end end)
-- The staff's iron ends glow red-hot.
function wild.w1(s)
  look.w1(s)
  for _, y in ipairs { -50, 48 } do glow(0, y, 10, HEAT, .7) end
end

sound = sounds('Pelk8Gates')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 520, reach = { 52, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = swipe(EMBERS), sound = sound('attack') }
-- Burning pounce: he springs across the gap in a streak of heat.
kit2.skill1 = moves.dash { value = 1530, reach = { 96, 32 }, distance = 128, cd = 5, point = 1300, hit = 'c_hit', sound = sound('skill1'),
                           trail = function() smear(-70, 56, 86, -20, 20, 16, HEAT, 1) end, smear = claws(60, EMBERS) }
-- Tiger's roar: a wave of heat that rolls the whole length of the lane.
kit2.skill2 = moves.cast { value = 1530, reach = { 288, 24 }, cd = 5, point = 1400, hit = 'b_hit', sound = sound('skill2'),
                           burst = function() roarWave(EMBERS)(); glow(60, -40, 40, HEAT, .5) end }
-- Lashing tail: the burning staff whirled round him four times.
kit2.skill3 = moves.spin { value = 1420, reach = { 72, 32 }, cd = 7, point = 1400, turns = 4, hit = 'n_hit', sound = sound('skill3'),
                           smear = function(i) return function() smear(0, -20, 72, i * 100, i * 100 + 220, 14, HEAT, .65) end end }
-- Thousand claws: a storm of burning blows that ends in a rake of fire.
kit2.skill4 = moves.ultimate { value = 3280, reach = { 48, 32 }, cd = 30, point = 3200, blows = 6, hit = 'o_hit', finisher = 'b_hit',
                               sound = sound('ult'), smear = swipe(HEAT), gather = function() glow(0, -80, 40, HEAT, .7) end,
                               finish = claws(60, EMBERS) }
-- The evening tiger: his last roar calls a great tiger of fire out of the heat, and it mauls the foe before him.
kit2.skill5 = moves.cast { value = 3950, reach = { 112, 40 }, ultimate = true, cd = 40, point = 4000, hit = 'ob_hit', mon = 'Tiger8Gates',
                           sound = sound('ult2'), gather = function() glow(0, -70, 50, HEAT, .7) end,
                           burst = function() glow(60, -30, 60, HEAT, .6); claws(70, EMBERS)() end }

fighter 'Pelk8Gates' { hp = 13600, height = 70, speed = 224, look = wild, kit = kit2 }
