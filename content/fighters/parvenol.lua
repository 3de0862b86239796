-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Parvenol: a stout old ice fisher of the northern floes in a fur-lined
-- sealskin parka with the hood up, a white beard spilling out of it and a
-- bone harpoon on a coil of rope. He breaks the ice under his foes, calls
-- the great whale up through it, and when the cold takes him his parka
-- crusts over with frost and he shoulders through anything.
local parts = require 'parts'
local moves = require 'moves'

local SEAL, FUR, ICE, ROPE = '6a4a3a', 'e8dcc8', 'a8e8ff', 'b89a68'

local look = {
  bg = '4a7a9a',
  skin = 'f0c0a0', top = SEAL, sleeve = SEAL, pants = '3a3a48', boot = '5a4030', cuff = FUR, glove = '4a3a30',
  hair = 'f4f4f0', iris = '3a6aa0', mouth = 'grin', glare = .2, lid = .35, bw = 1.24, aw = 1.14, leg = .86, tall = .94,
  baggy = 1.3, front2 = true,
  idle = { na = { -30, -50 }, w1 = 10, fa = { 30, 70 }, w2 = 10, lean = 6 },
}

-- The parka: thick, knee-long, a fur hem and a seam of stitches.
function look.outfit(s)
  P(flow('-12,-4,0 12,-4,6 16,18,0 -16,18,6', 0, -4, .3), SEAL, 3, function()
    L('0,-2 0,16', mix(SEAL, INK, .35), .8)
    for y = 0, 14, 4 do L(string.format('-1.6,%g 1.6,%g', y, y + 1), ROPE, .6) end
  end)
  P('-17,15,0 17,15,0 17,20 -17,20', FUR, 1.4)
  parts.belt(ROPE, false, -3, 3)
end
function look.trim(s) F('-10,-27,0 10,-27,0 8,-22,0 -8,-22,0', FUR, .9) end

-- The coil of rope on his back.
function look.back(s) P(O(-10, -12, 9, 11), ROPE, 2, function() L(O(-10, -12, 6, 8), mix(ROPE, INK, .3), .8) end) end

-- The fur-rimmed hood over a white beard.
function look.hat(s)
  P('-22,12,0 -24,-6 -16,-24 2,-28 18,-22 23,-4,0 16,-10 -4,-10 -12,4', SEAL, 3.4, function()
    L('-22,8 -20,-10 -10,-22 4,-24 16,-18 21,-4', FUR, 4.2)
  end)
  P('1,8,0 17,7,0 15,15 8,22,0 2,15', s.hair, 2.4, function() L('6,11 8,18', 'd8d8d0', .7) end)
  P('4,6,0 10,4 16,6,0 10,7', s.hair, 1.2)
end

-- The bone harpoon.
function look.w1(s)
  rod('0,34 0,-34', 'e8dcc0', 2.6)
  P('-4,-34,0 0,-52,0 4,-34,0 0,-38', 'f4f0e4', 1.2)
  P('-3,-38,0 -7,-44,0 -2,-41', 'f4f0e4', .8)
  L('0,30 -6,36 -2,42', ROPE, 1.2)
end
function look.w2(s) P(O(0, 0, 4.6), s.glove, 1.4) end

-- Frost hide: the parka crusted white with ice, the fisher swollen with cold.
local frost = parts.grown(look, 1.18, { top = 'c8e4f0', sleeve = 'b0d4e8', cuff = ICE, skin = 'd8e0f0', iris = ICE }, function(s)
  for k = -2, 2 do P(string.format('%g,-24,0 %g,-34,0 %g,-24,0', k * 7 - 2, k * 7, k * 7 + 2), ICE, .8) end
end)

local function jab(i)
  return function()
    if i % 2 == 1 then smear(24, -46, 70, -30, 70, 10, ICE, .7) else smear(10, -40, 60, 60, 200, 10, 'ffffff', .5) end
  end
end
local function spikes(x)
  return function()
    for k = -2, 2 do P(string.format('%g,0,0 %g,%g,0 %g,0,0', x + k * 8 - 4, x + k * 8, -20 - (2 - math.abs(k)) * 8, x + k * 8 + 4), ICE, 1, nil, { lit = 1.3 }) end
    glow(x, -16, 30, ICE, .5)
  end
end
local function sound(what) return 'Audio/Parvenol/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 370, reach = { 44, 24 }, hits = { 'n_hit', 'c_hit' }, smear = jab, sound = sound('attack') }
-- Harpoon lunge: a short rush, harpoon first.
kit.skill1 = moves.dash { value = 1090, reach = { 48, 32 }, cd = 13, point = 1100, distance = 64, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() smear(-50, 56, 86, -20, 20, 10, ICE, 1) end, smear = jab(1) }
-- Breaking floe: he stamps and the ice under the foe bursts up in spikes.
kit.skill2 = moves.cast { value = 1280, reach = { 48, 32 }, cd = 16, point = 1200, hit = 'f_hit', sound = sound('skill2'),
                          gather = function() dust(0, 0, 1, 'e8f4ff') end, burst = spikes(40) }
-- Frost hide: for ten seconds the cold crusts him over; he walks through blows.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 36, point = 1500, sound = sound('skill3'),
                          aura = parts.aura(ICE, 1), gather = function() twinkle(0, -60, 12, ICE) end,
                          burst = function() glow(0, -50, 70, ICE, .6); spark(0, -60, 20, 'ffffff', 8) end }
-- Whale's call: the ice splits and a great whale breaches under the foe.
kit.skill4 = moves.cast { value = 2640, reach = { 48, 32 }, cd = 30, point = 3000, hit = 'ob_hit', ultimate = true, sound = sound('ult'),
                          gather = function() glow(0, -70, 36, ICE, .6) end,
                          burst = function()
                            P('10,0,0 20,-40 46,-60 72,-50 80,-30 70,-36 60,0,0', '3a5a7a', 3, function() F(O(52, -30, 12, 8), 'c8d8e8') F(O(60, -50, 2), INK) end)
                            spikes(44)()
                          end }
-- Blizzard: a whirl of harpoon strokes in a storm of snow.
kit.skill5 = moves.ultimate { value = 3280, reach = { 72, 16 }, cd = 40, point = 3800, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = jab, gather = function() glow(0, -80, 40, ICE, .6) end,
                              finish = function() for k = 0, 6 do F(star(20 + k * 10, -70 + (k % 3) * 20, 3, 1.2, 6), 'ffffff', .9) end; glow(50, -40, 50, ICE, .6) end }

-- Frost hide's idle (17), walk (18) and heavier shove of the harpoon (19).
moves.form(kit, frost, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(ICE, .9),
  attack = moves.combo { type = 'c_hit', value = 580, reach = { 32, 48 }, hits = { 'c_hit', 'c_hit' }, smear = jab, sound = sound('attack') },
  record = { type = 'c_hit', value = 580, reach = { 32, 48 } },
})

fighter 'Parvenol' { hp = 9900, height = 62, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
