-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Lobrenta: a lantern keeper of the hill shrines, in a vermilion jacket
-- over a pleated cream skirt, with twin buns pinned by paper charms, who
-- carries a tall pole from which a round paper lantern hangs. She throws
-- charms that burn and lantern-light that blinds.
local parts = require 'parts'
local moves = require 'moves'

local VERMILION, CREAM, FLAME, PAPER = 'e04a28', 'f4ecd8', 'ffb040', 'fff4d8'

local look = {
  bg = 'd8502a',
  skin = 'ffdfc6', top = VERMILION, sleeve = VERMILION, pants = CREAM, boot = '3a2420', cuff = GOLD, glove = 'ffdfc6',
  hair = '2c1c1c', iris = 'ff9030', lash = true, mouth = 'smirk', glare = .35, lid = .2, bw = .84, aw = .95, leg = 1.04, baggy = 1.3,
  idle = { na = { -36, -64 }, w1 = 10, fa = { 40, 90 }, w2 = 10, lean = 2, head = 4 },
}

-- The pleated skirt.
function look.outfit(s)
  P('-11,-4,0 11,-4,6 17,18,8 -17,18,6', CREAM, 1.6, function()
    for k = -2, 2 do L(string.format('%d,-2 %d,18', k * 4, k * 6), 'd8ccb0', .8) end
  end)
  parts.belt(VERMILION, GOLD, -6, 4.4)
end
function look.trim(s) L('-10,-27 0,-14 10,-27', GOLD, 1.6) end

-- Twin buns pinned with paper charms.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,8,-10 15,-4,6 8,2,-10 3,-6,10 -6,0,0 -8,-4,8 -14,12,12 -19,2,0', nil, -7)
  for _, x in ipairs { -14, 14 } do
    P(O(x, -26, 7, 6), s.hair, 2.4)
    T(x + (x < 0 and -4 or 4), -30, x < 0 and -40 or 40, function()
      P(B(-1.6, -4, 3.2, 7, .4), PAPER, .5, function() L('0,-3 0,2', VERMILION, .7) end)
    end)
  end
end

-- The lantern pole and its round paper lantern.
function look.w1(s)
  rod('0,20 0,-48', '4a2a1e', 2.4)
  -- The lantern hangs on the far side of the pole, clear of the face.
  L('0,-48 -12,-52', '4a2a1e', 2.4)
  L('-12,-52 -12,-46', '2a1a1a', .8)
  P(O(-12, -38, 8, 9), PAPER, 1.4, function()
    F(O(-12, -38, 5, 6), FLAME, .6)
    L('-20,-38 -4,-38', VERMILION, .8)
    F(B(-16, -48, 8, 2), VERMILION)
    F(B(-16, -29, 8, 2), VERMILION)
  end)
  shine(-12, -38, 18, FLAME, .6)
end
function look.w2(s) P(O(0, 0, 4), s.glove, 1.2) end

local function swing(i)
  return function()
    if i % 2 == 1 then smear(20, -50, 56, -40, 100, 14, FLAME, .75) else smear(10, -40, 52, 80, 230, 12, VERMILION, .6) end
  end
end
-- A paper charm flying and bursting into flame.
local function charm(x)
  return function()
    T(x, -42, 20, function() P(B(-3, -7, 6, 14, .5), PAPER, .6, function() L('0,-5 0,5', VERMILION, .8) end) end)
    glow(x + 8, -40, 18, FLAME, .7)
    spark(x + 8, -40, 12, 'fff0a0', 5)
  end
end
local function sound(what) return 'Audio/Lobrenta/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 300, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = swing, sound = sound('attack') }
-- Burning charm: a paper charm flicked down the lane bursts into flame on the foe.
kit.skill1 = moves.cast { value = 1000, reach = { 132, 24 }, cd = 31, point = 1200, hit = 'n_hit', sound = sound('skill1'),
                          strike = { fa = { 100, 90 } }, burst = charm(116) }
-- Lantern flare: the lantern blazes up and its light knocks the foe off its feet.
kit.skill2 = moves.cast { value = 1170, reach = { 132, 24 }, cd = 39, point = 1400, hit = 'b_hit', sound = sound('skill2'),
                          gather = function() glow(12, -80, 20, FLAME, .7) end,
                          burst = function() glow(90, -40, 50, FLAME, .7); smear(20, -40, 110, -8, 8, 20, 'fff0a0', .6) end }
-- Ward of lanterns: the pole swung round her, the lantern trailing fire.
kit.skill3 = moves.spin { value = 920, reach = { 52, 32 }, cd = 46, point = 1400, turns = 2, hit = 'c_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -40, 56, i * 180, i * 180 + 220, 14, FLAME, .7) end end }
-- Festival of lanterns: blow after blow of the pole, a lantern bursting with each.
kit.skill4 = moves.ultimate { value = 2330, reach = { 52, 32 }, cd = 30, point = 3000, blows = 5, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = swing, gather = function() glow(0, -80, 36, FLAME, .7) end,
                              finish = charm(50) }
-- Sky lantern: a great lantern rises, then falls burning on the foe.
kit.skill5 = moves.cast { value = 2660, reach = { 60, 40 }, cd = 40, point = 4000, hit = 'ob_hit', ultimate = true, sound = sound('ult2'),
                          windup = { na = { 175, 170 } }, gather = function() P(O(20, -100, 14, 16), PAPER, 1.6); glow(20, -100, 30, FLAME, .7) end,
                          burst = function() glow(50, -20, 60, FLAME, .8); spark(50, -20, 30, 'fff0a0', 10) end }

fighter 'Lobrenta' { hp = 5500, height = 62, speed = 224, look = look, kit = kit }
