-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Masked: a masquerade duellist in plum velvet and gold, a gilt half-mask
-- over a sly smile, a broad hat with a sweeping white plume, a short cape
-- lined in gold, a curved sabre in one hand and a fan of gilded knives in
-- the other. Tricks and smoke: knives from afar, a lunge, a cloud of smoke,
-- and at last a curtain of cards over the whole lane.
local parts = require 'parts'
local moves = require 'moves'

local PLUM, VELVET, PLUME = '4a1a5a', '6a2a7a', 'f8f4ff'

local look = {
  bg = '6a2a7a',
  skin = 'f0c8a0', top = VELVET, sleeve = VELVET, pants = '2a1430', boot = '1e1024', cuff = GOLD, glove = '2a1430',
  hair = 'f2b648', iris = 'ffb020', mouth = 'smirk', glare = .7, bw = .96, aw = .96, leg = 1.16, tall = 1.04,
  idle = { na = { -30, -40 }, w1 = -60, fa = { 70, 120 }, w2 = 30, lean = 6, head = -4 },
}

function look.back(s) parts.cape(PLUM, GOLD, '-6,-28,0 8,-26,0 6,4,12 -9,8,-14 -20,6,-14 -30,2,0 -24,-10 -16,-22') end
function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 13,10,8 -14,10,6', VELVET, GOLD, 2, 1.6)
  parts.belt('2a1430', GOLD)
end
function look.trim(s)
  L('-9,-27 -2,-6', GOLD, 1.4)
  L('9,-27 2,-6', GOLD, 1.4)
end
function look.collar(s) P(puff(1, -27, 12, 3.6, 8, 28), 'ffffff', 1.2) end

-- The gilt half-mask, drawn on the face under the eyes, with a curl at each side.
function look.facepaint(s)
  P('-10,-2,0 -4,-5 7,-3 18,-5 22,-1,0 20,8 14,10 7,6 0,10 -8,8', GOLD, 1, function()
    L('-10,-2 -16,-8', GOLD, 1.4)
    L('22,-1 26,-6', GOLD, 1.4)
  end)
end
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,8,-10 15,-5,6 8,3,-10 3,-7,10 -8,0,0 -9,-3,8 -14,14,14', nil, -8)
  T(-1, -14, -8, function()
    P('-36,4,0 -20,-4 2,-7 24,-4 36,2,0 18,4 0,3 -18,6', PLUM, 2.4)
    P('-14,-3,0 -12,-16 0,-20 12,-16 14,-3,10', VELVET, 3, function() L('-15,-6,-6 15,-7,0', GOLD, 2.4) end)
    parts.plume(-10, -12, -40, -20, PLUME, 20)
    gem(-10, -10, 2.4, GOLD)
  end)
end

-- The curved sabre and the fan of gilded knives.
function look.w1(s)
  rod('0,6 0,-6', '2a1430', 2.8)
  P('-3,-7,0 -6,-30 -2,-48,0 4,-30 3,-7,0', 'f0f7ff', 0, function() F(B(-8, -50, 8, 46), '93a9d0') end)
  P('-9,-8,-12 9,-8,16 6,-4,0 -6,-4,10', GOLD, 1.2)
end
function look.w2(s)
  for k = -2, 2 do T(0, 0, k * 16, function() P('-1.2,-2,0 0,-16,0 1.2,-2,0', 'ffd060', .6) end) end
end

local function sound(what) return 'Audio/Masked/' .. what .. '.ogg' end
local function cuts(i)
  return function()
    if i % 2 == 1 then smear(22, -52, 76, -40, 110, 14, GOLD, .85) else smear(8, -42, 70, 70, 220, 10, 'f0e0ff', .6) end
  end
end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 52, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = cuts, sound = sound('attack') }
-- Gilded knives: a flick of the fan, and the knives fly down the lane.
kit.skill1 = moves.cast { value = 1010, reach = { 200, 16 }, cd = 5, point = 1200, bullet = 'FlyKnife2', sound = sound('skill1'),
                          burst = function()
                            for k = -1, 1 do
                              T(44 + k * 4, -46 + k * 9, 90 + k * 8, function()
                                P('-1.6,4,0 0,-12,0 1.6,4,0', 'fff4c0', .8)
                                F(B(-2.4, 4, 4.8, 5, 1), '3a2a6a')
                              end)
                              L((20 + k * 4) .. ',' .. (-46 + k * 9) .. ' ' .. (36 + k * 4) .. ',' .. (-46 + k * 9), 'ffd060', 1, .5)
                            end
                          end }
-- Masquerade lunge: a long lunge, the sabre first.
kit.skill2 = moves.dash { value = 1320, reach = { 64, 16 }, distance = 110, cd = 6, point = 1300, hit = 'c_hit', sound = sound('skill2'),
                          trail = function() smear(-60, -40, 60, -10, 10, 12, VELVET, .5) end, smear = cuts(1) }
-- Smoke and mirrors: a whirl of the cape in a burst of smoke that slows who stands in it.
kit.skill3 = moves.spin { value = 1010, reach = { 56, 32 }, cd = 7, point = 1300, turns = 2, hit = 'sl_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -40, 60, i * 150, i * 150 + 210, 16, PLUM, .6); glow(0, -20, 40, 'a090b0', .35) end end }
-- Unmasking: five cuts too quick to see, and the last leaves the foe reeling.
kit.skill4 = moves.ultimate { value = 3040, reach = { 64, 32 }, cd = 30, point = 3200, blows = 5, hit = 'o_hit', finisher = 'o2_hit',
                              sound = sound('ult'), smear = cuts, gather = function() glow(0, -70, 36, GOLD, .7) end,
                              finish = function() spark(64, -40, 26, 'ffe090', 9) end }
-- Curtain of cards: a rain of gilded cards falls the length of the lane.
kit.skill5 = moves.cast { value = 3640, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3800, hit = 'ob_hit', mon = 'PaperRain',
                          sound = sound('ult2'), gather = function() glow(0, -70, 50, GOLD, .7) end,
                          burst = function() for k = 0, 5 do P(B(30 + k * 18, -90 + (k % 3) * 14, 8, 11, 1.5), k % 2 == 0 and 'fff4e0' or GOLD, .8) end end }

fighter 'Masked' { hp = 12300, height = 66, speed = 224, look = look, kit = kit }
