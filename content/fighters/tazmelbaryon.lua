-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- TazmelBaryon: a foundry brawler with a copper boiler strapped to his back,
-- its tall chimney puffing steam, goggles on a leather cap, and two huge
-- piston gauntlets that hiss and punch. He fires rivets down the lane,
-- charges on a jet of steam and at the last opens every valve at once.
local parts = require 'parts'
local moves = require 'moves'

local COPPER, BRASS, STEAM, SOOT, HEAT = 'c8703a', 'e8b848', 'f0f4ff', '3a3438', 'ff7a3a'

local look = {
  bg = 'a86a3a',
  skin = 'e0a880', top = '5a4a48', sleeve = 'e0a880', pants = '3a3a4a', boot = SOOT, cuff = BRASS, glove = COPPER,
  bracer = BRASS, hair = '2a2028', iris = 'ffb020', mouth = 'grin', glare = .6, bw = 1.3, aw = 1.3, leg = .9, fist = 1.6,
  idle = { na = { -30, -60 }, w1 = 0, fa = { 40, 80 }, w2 = 0, lean = 8 },
}

-- The boiler on the back, with its chimney and a gauge.
function look.back(s)
  P(B(-30, -36, 24, 38, 8), COPPER, 3, function()
    for _, y in ipairs { -28, -14 } do L(string.format('-30,%d -6,%d', y, y), '8a4a28', 1.2) end
    for _, p in ipairs { { -26, -32 }, { -10, -32 }, { -26, -2 }, { -10, -2 } } do F(O(p[1], p[2], 1), BRASS) end
  end)
  P(B(-24, -62, 7, 28, 2), SOOT, 1.6, function() F(B(-24, -62, 7, 3, 1), BRASS) end)
  P(O(-18, -20, 4), 'f4f0e0', 1, function() L('-18,-20 -16,-23', INK, .6) end)
end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 14,12,8 -15,12,6', s.top, s.cuff, 2, 1.6)
  parts.belt('3a2418', BRASS)
end

-- A leather apron bib and the boiler's straps.
function look.trim(s)
  P('-8,-22,0 8,-22,0 9,-4,0 -9,-4,0', '6a4a30', 1.2)
  L('-10,-27 -4,-4', '3a2418', 2.2); L('10,-27 4,-4', '3a2418', 2.2)
end

-- A leather cap with goggles pushed up.
function look.hat(s)
  P('-20,0,0 -21,-10 -12,-22 2,-25 16,-20 21,-8,0 4,-10', '6a4a30', 2.6, function() L('-20,-6 21,-8', '3a2418', 1.4) end)
  L('-20,-12 20,-14', SOOT, 2.2)
  for _, x in ipairs { -2, 10 } do P(O(x, -14, 4.4), BRASS, 1.2, function() F(O(x, -14, 2.8), '80d0ff'); F(O(x - 1, -15, 1), 'ffffff') end) end
end

-- The piston gauntlets.
local function gauntlet(s)
  P(B(-7, -6, 14, 14, 4), s.glove, 2, function() for x = -4, 4, 4 do L(string.format('%d,-5 %d,6', x, x), '8a4a28', .8) end end)
  P(B(-3, 6, 6, 10, 1.5), STEEL, 1.2)
end
look.w1 = gauntlet
look.w2 = gauntlet

local function puff(x, y, r, a)
  return function() for k = 0, 2 do F(O(x + k * r * .8, y - k * r * .5, r * (1 - k * .2)), STEAM, a or .7) end end
end
local function punch(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(24, -40, 52, -30, 90, 18, colour, .8) else smear(10, -56, 58, 110, 200, 16, colour, .6) end
      puff(-34, -64, 6, .6)()
    end
  end
end
local function sound(what) return 'Audio/TazmelBaryon/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = punch(STEAM), sound = sound('attack') }
-- Steam charge: a jet of steam hurls him along the lane, fist first.
kit.skill1 = moves.dash { value = 1200, reach = { 88, 32 }, distance = 96, cd = 6, point = 1100, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() puff(-60, -40, 10)(); puff(-40, -20, 8)() end, smear = punch(HEAT)(1) }
-- Rivet shot: a red-hot rivet fired from the gauntlet far down the lane.
kit.skill2 = moves.cast { value = 1100, reach = { 240, 20 }, cd = 6, point = 1200, hit = 'c_hit', sound = sound('skill2'),
                          burst = function()
                            P(B(70, -46, 14, 6, 2), HEAT, 1, nil, { lit = 1.3 })
                            smear(40, 43, 86, -20, 20, 6, STEAM, 1)
                            puff(20, -50, 6)()
                          end }
-- Piston uppercut: the piston drives his fist up under the chin.
kit.skill3 = moves.launcher { value = 1300, reach = { 48, 32 }, cd = 8, point = 1300, hit = 'f_hit', sound = sound('skill3'),
                              smear = function() smear(20, -50, 56, 180, 320, 24, HEAT, .9); puff(30, -80, 8)() end }
-- Overpressure: a hammering of piston punches, the gauge in the red, and one that blows the foe off its feet.
kit.skill4 = moves.ultimate { value = 2800, reach = { 48, 32 }, cd = 30, point = 3000, blows = 5, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = punch(HEAT), gather = function() glow(-18, -40, 30, HEAT, .7) end,
                              finish = function() glow(60, -40, 40, HEAT, .7); puff(50, -40, 12)() end }
-- Boiler burst: every valve opened at once, a scalding blast down the whole lane.
kit.skill5 = moves.cast { value = 3400, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3800, hit = 'ob_hit', sound = sound('ult2'),
                          gather = function() glow(-18, -40, 40, HEAT, .7); puff(-30, -70, 8)() end,
                          burst = function() for x = 20, 110, 30 do puff(x, -30, 12, .8)() end; glow(40, -30, 60, HEAT, .5) end }

fighter 'TazmelBaryon' { hp = 13500, height = 64, speed = 224, look = look, kit = kit }
