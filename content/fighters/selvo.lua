-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Selvo: a lanky harpooner of the northern whaling grounds in a yellow
-- oilskin coat and a sou'wester whose brim runs long down his neck, a coil
-- of rope over one shoulder and a long barbed harpoon. He throws barbed
-- darts, hauls foes in on the harpoon's rope, whirls its anchor and calls the
-- breaching whale up through the ground.
local parts = require 'parts'
local moves = require 'moves'

local OIL, OILDARK, SEA, FOAM, ROPE = 'f0c030', 'b88a18', '2c8aa0', 'c8f4ff', 'd8c090'

local look = {
  bg = '2c8aa0',
  skin = 'f0b488', top = OIL, sleeve = OIL, pants = '2c3a5a', boot = '3a2a34', cuff = 'e8e0d0', glove = '6a4a30',
  hair = 'c85a28', iris = '3aa0e8', mouth = 'flat', glare = .5, bw = .98, aw = .94, leg = 1.24, tall = 1.06, hs = .94,
  idle = { na = { -36, -8 }, w1 = -26, fa = { 40, 90 }, w2 = 20, lean = 2, head = -3 },
}

-- The rope coil slung across the back.
function look.back(s)
  for k = 0, 2 do L(O(-9 + k * 1.2, -14 + k * .8, 8 - k, 10 - k), ROPE, 2.4) end
  L('-14,-24 -4,-27', mix(ROPE, INK, .3), 1.2)
end

-- The coat falls in a long skirt with a dark hem.
function look.outfit(s)
  parts.edged(flow('-10,-4,0 10,-4,6 13,16,8 4,18 -6,18 -15,16,6', 0, -4, .6), OIL, OILDARK, 2.6, 2)
  parts.belt('4a2c24', STEEL, -6)
end

function look.trim(s)
  L('2,-27 3,-4', OILDARK, 1.4)
  for _, y in ipairs { -22, -16, -10 } do F(O(5.4, y, 1.3), '4a2c24') end
end

-- A thick wool turtleneck under the coat.
function look.collar(s) P('-11,-31,0 10,-31,0 11,-24,0 -11,-24,0', 'e8e0d0', 1.2, function() L('-10,-27 10,-27', 'b8b0a0', .6) end) end

-- The sou'wester: a round crown and a brim that runs long down the back.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,6,-12 15,-5,8 8,-1,-10 4,-7,14 -6,-1,-6 -8,-5,8 -13,8,10 -16,0,0', nil, -8)
  T(0, -12, -8, function()
    P('-38,16,0 -34,2 -20,-6 0,-9 20,-7 32,-1,0 20,0 2,-1 -14,2 -28,14', OILDARK, 2.4, function()
      L('-38,16,0 -34,2 -20,-6 0,-9 20,-7 32,-1,0', mix(OIL, WHITE, .3), 2, .8)
    end)
    P('-17,-4,0 -15,-20 -2,-27 12,-22 17,-5,0', OIL, 3.4, function()
      L('-16,-8,-6 16,-9,0', OILDARK, 2.2)
      F(leaf(-6, -22, 8, -20, 20), WHITE, .3)
    end)
  end)
end

-- The harpoon: a long ash shaft, an iron barbed head and the rope's end.
function look.w1(s)
  rod('0,40 0,-56', 'c09868', 2.8)
  P('-4.6,-55,0 0,-76,0 4.6,-55,0 0,-58', 'e8f0ff', 1.2, function()
    L('0,-76 0,-58', 'a0b0d0', .8)
  end)
  P('-3,-60,0 -8,-54,0 -3,-57,0', 'c8d4f0', .8)
  P('3,-60,0 8,-54,0 3,-57,0', 'c8d4f0', .8)
  rod('-3,-50 3,-50', STEEL, 2.2)
  L(flow('0,-48 -8,-40 -12,-28 -10,-16', 0, -48, .8), ROPE, 1.6)
end

local function thrust(i)
  return function()
    if i % 2 == 1 then smear(44, 50, 100, -20, 20, 8, FOAM, 1) else smear(10, -40, 70, 60, 140, 14, FOAM, .55) end
  end
end
-- A wave of sea water rolling along the ground.
local function wave(x, h)
  return function()
    P(flow(string.format('%g,0,0 %g,%g %g,%g %g,%g %g,0,0', x - 30, x - 16, -h, x, -h * 1.3, x + 14, -h * .6, x + 28), x, 0), SEA, 1.6,
      function() L(flow(string.format('%g,%g %g,%g %g,%g', x - 16, -h, x, -h * 1.3, x + 14, -h * .6), x, 0), FOAM, 2.4) end)
    spark(x, -h, 12, FOAM, 6)
  end
end
local function sound(what) return 'Audio/Selvo/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 60, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = thrust, sound = sound('attack') }
-- Harpoon dart: a barbed dart from his belt flies hard down the lane (the projectile carries the blow).
kit.skill1 = moves.cast { value = 1000, reach = { 96, 16 }, cd = 6, point = 1100, bullet = 'SpcKunai', sound = sound('skill1'),
                          strike = { na = { 120, 110 }, w1 = 90 }, burst = function() T(50, -52, 90, function() rod('0,16 0,-10', 'c09868', 2.4); P('-4,-10,0 0,-24,0 4,-10,0', 'e8f0ff', 1) end); smear(34, 34, 86, -20, 20, 6, FOAM, 1) end }
-- Rope haul: the rope snaps out and drags the foe in to his feet.
kit.skill2 = moves.cast { value = 1200, reach = { 112, 32 }, cd = 8, point = 1300, hit = 'ab_hit', sound = sound('skill2'),
                          burst = function() L('10,-40 60,-34 104,-30', ROPE, 2.4); spark(104, -30, 12, FOAM, 4) end }
-- Anchor whirl: the harpoon swung round on its rope, three times.
kit.skill3 = moves.spin { value = 500, reach = { 96, 32 }, cd = 9, point = 1400, turns = 3, hit = 'c_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -40, 64, i * 100, i * 100 + 220, 14, FOAM, .55) end end }
-- Whaler's fury: thrust after thrust, and the last one lifts.
kit.skill4 = moves.ultimate { value = 2800, reach = { 80, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = thrust, gather = function() glow(0, -70, 34, FOAM, .7) end,
                              finish = function() spark(70, -40, 26, FOAM) end }
-- The breaching whale: the sea heaves up under the lane and throws foes high.
kit.skill5 = moves.cast { value = 3600, reach = { 160, 40 }, ultimate = true, cd = 40, point = 3800, hit = 'f_hit', sound = sound('ult2'),
                          gather = function() glow(0, -60, 46, SEA, .7) end,
                          burst = function() wave(50, 30)(); wave(110, 22)(); glow(80, -30, 50, FOAM, .5) end }

fighter 'Selvo' { hp = 10700, height = 66, speed = 224, look = look, kit = kit }
