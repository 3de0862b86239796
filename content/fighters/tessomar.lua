-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Tessomar: a stocky alchemist in an ochre work-coat and a leather apron,
-- brass goggles pushed up on a shock of copper hair, a bandolier of bright
-- flasks and a bubbling brass still strapped to the back, a long ladle in
-- one hand and a flask in the other. Frost flasks thrown from afar, acid,
-- fumes, a still that bursts, and a rain of fire over the lane.
local parts = require 'parts'
local moves = require 'moves'

local OCHRE, APRON, BRASS, BREW, ACID = 'd8a030', '7a4a2a', 'e0b050', '40e0c0', '9ae040'

local look = {
  bg = 'c88a28',
  skin = 'f0b488', top = OCHRE, sleeve = OCHRE, pants = '4a3a30', boot = '3a2a20', cuff = BRASS, glove = '5a3a24',
  hair = 'd85a20', iris = '40d0ff', mouth = 'grin', glare = .35, bw = 1.2, aw = 1.08, leg = .9, tall = .98,
  idle = { na = { -20, -70 }, w1 = -30, fa = { 50, 110 }, w2 = 0, lean = 4, head = 2 },
}

-- The brass still on the back, a coil of pipe and a bubble of brew.
function look.back(s)
  T(-16, -20, -8, function()
    P(B(-10, -26, 18, 30, 7), BRASS, 2.4, function()
      F(B(-6, -16, 10, 12, 4), BREW)
      L('-10,-12 8,-12', mix(BRASS, INK, .3), 1.4)
    end)
    P(O(-1, -30, 6), BRASS, 1.6)
    rod('4,-32 14,-42 20,-36', mix(BRASS, INK, .2), 2)
    later(function() F(O(20, -44, 3), BREW, .8); F(O(24, -52, 2), BREW, .6) end)
  end)
end
function look.outfit(s)
  P('-9,-22,0 9,-22,0 12,14,0 -12,14,0', APRON, 2, function() L('-9,-22 -12,-28', APRON, 1.6); F(B(-5, -6, 10, 6, 1), mix(APRON, INK, .3)) end)
  parts.belt('3a2a20', BRASS)
end
-- The bandolier of flasks.
function look.trim(s)
  L('-10,-26 10,-6', '5a3a24', 3)
  for k, c in ipairs { BREW, ACID, 'ff6040', BREW } do P(B(-8 + k * 4 - 2, -24 + k * 4 - 2, 3.4, 5, 1.2), c, .8) end
end
-- Goggles pushed up over a shock of copper hair.
function look.hat(s)
  P('-19,2,0 -22,-10,0 -14,-14,0 -16,-24,0 -6,-18,0 0,-28,0 6,-18,0 16,-24,0 14,-12,0 22,-12,0 20,0,0 10,-8 -6,-8', s.hair, 3)
  L('-20,-8 22,-10', '5a3a24', 2.4)
  for _, x in ipairs { -2, 12 } do P(O(x, -10, 4.6), BRASS, 1.4, function() F(O(x, -10, 3), '90e0ff') end) end
end

-- The long ladle and a bright flask.
function look.w1(s)
  rod('0,10 0,-34', '6a4a2a', 2.6)
  P(O(0, -38, 6, 4), BRASS, 1.8, function() F(O(0, -39, 4, 2), BREW) end)
end
function look.w2(s)
  P('-3,-4,0 3,-4,0 6,4 0,8 -6,4', 'e8f8ff', 1.2, function() F('-5,2 0,7 5,2', ACID) end)
  P(B(-2, -8, 4, 4, 1), '8a5a3a', .8)
end

local function sound(what) return 'Audio/Tessomar/' .. what .. '.ogg' end
local function swing(i)
  return function()
    if i % 2 == 1 then smear(20, -50, 66, -40, 110, 16, BREW, .8) else smear(8, -40, 64, 70, 210, 10, BRASS, .6) end
  end
end
local function splash(x, c) return function() glow(x, -30, 34, c, .7); spark(x, -30, 16, 'ffffff', 7) end end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 440, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'b_hit' }, smear = swing, sound = sound('attack') }
-- Frost flask: a flask of cold brew lobbed far down the lane.
kit.skill1 = moves.cast { value = 1090, reach = { 200, 24 }, cd = 6, point = 1200, mon = 'WaterBom', sound = sound('skill1'),
                          burst = function() P(O(36, -50, 4), 'e8f8ff', 1, function() F(O(36, -49, 2.6), '90d0ff') end) end }
-- Acid splash: a flask smashed at close quarters; the acid slows who it touches.
kit.skill2 = moves.cast { value = 1420, reach = { 72, 16 }, cd = 6, point = 1300, hit = 'sl_hit', sound = sound('skill2'),
                          burst = splash(50, ACID) }
-- Fume burst: the still vents a scalding cloud that throws the foe up.
kit.skill3 = moves.cast { value = 1310, reach = { 56, 32 }, cd = 8, point = 1300, hit = 'f_hit', mon = 'Steam', sound = sound('skill3'),
                          gather = function() glow(-16, -50, 24, BREW, .5) end,
                          -- A scalding cloud of steam billowing up before him (not a splash, so it reads apart from the acid).
                          burst = function()
                            glow(36, -30, 34, 'e0e8f0', .5)
                            for _, q in ipairs { { 26, -10, 9 }, { 40, -14, 10 }, { 30, -28, 10 }, { 46, -32, 8 }, { 38, -46, 7 } } do
                              F(O(q[1], q[2], q[3]), 'e8eef4', .75)
                              F(O(q[1] - q[3] * .25, q[2] - q[3] * .3, q[3] * .5), 'ffffff', .7)
                            end
                          end }
-- Overload: the still is pumped until it bursts over the foe at arm's length.
kit.skill4 = moves.ultimate { value = 3280, reach = { 64, 32 }, cd = 30, point = 3200, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = swing, gather = function() glow(-16, -50, 40, BREW, .7) end,
                              finish = function() glow(60, -40, 50, ACID, .8); spark(60, -40, 30, 'ffffff', 10) end }
-- Rain of fire: a volley of burning flasks over the whole lane.
kit.skill5 = moves.cast { value = 4040, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3800, hit = 'ob_hit', mon = 'FireRain',
                          sound = sound('ult2'), gather = function() glow(0, -70, 50, 'ff8040', .7) end,
                          burst = function()
                            for k = 0, 3 do
                              local x, y = 22 + k * 14, -78 + (k % 2) * 18
                              glow(x, y, 12, 'ff6020', .7)
                              T(x, y, 0, function() P('-3,-4,0 3,-4,0 5,3 0,7 -5,3', 'e8f8ff', .8, function() F('-4,1 0,6 4,1', 'ff7020') end) end)
                            end
                          end }

fighter 'Tessomar' { hp = 12700, height = 62, speed = 216, look = look, kit = kit }
