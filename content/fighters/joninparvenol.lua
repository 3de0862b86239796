-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- JoninParvenol: the night-watch captain of the sky couriers: tall and
-- narrow, in the captains' long-tailed coat with its high collar, but in
-- midnight blue with a moon-silver hem, under a deep hood that rises into a
-- silver crescent. A long glaive with a crescent blade at each end. The
-- night watch fights with the moon: lunges by moonlight, a thrown crescent
-- that comes back, a slowing wheel, and an eclipse that stuns.
local moves = require 'moves'

local NIGHT, MOON, DUSK, GLOW = '32428e', 'e0e6ff', '1e2448', 'b0a0ff'

local look = {
  bg = '5a4a9a',
  skin = 'f0c8a8', top = NIGHT, sleeve = NIGHT, pants = DUSK, boot = '181a2c', cuff = MOON, glove = '181a2c',
  bracer = STEEL, hair = '2a2040', iris = 'b0a0ff', mouth = 'flat', glare = .8, lid = .35, bw = .9, aw = .9, leg = 1.24,
  tall = 1.1, baggy = 1.1,
  idle = { na = { -50, -40 }, w1 = -14, fa = { 40, 84 }, w2 = 20, lean = 2 },
}

-- The captains' long coat tails, split, with the silver hem.
function look.back(s)
  P(flow('-10,-28,0 10,-28,0 12,28,0 4,34,0 -4,26 -14,36,0 -20,12', 0, -28, .8), NIGHT, 2.4, function()
    L(flow('12,28,0 4,34,0 -4,26 -14,36,0', 0, -28, .8), MOON, 2.2)
  end)
end

function look.outfit(s)
  P('-10,-4,0 10,-4,6 14,16,8 -15,16,6', NIGHT, 1.6, function() L('-15,16 14,16', MOON, 2.2) end)
  P('-11,-6,0 11,-6,0 11,-1,0 -11,-1,0', DUSK, 1, function() F(star(0, -3.5, 3, 1.1), MOON) end)
end

-- A row of silver clasps down the coat.
function look.trim(s)
  L('-10,-25 11,-6', 'c8c0f0', 3)
  for k = 0, 3 do F(O(3, -24 + k * 5, 1.2, .8), MOON) end
end

-- The high collar of the captains, lined in silver.
function look.collar(s) P('-13,-36,0 -10,-24 10,-24 13,-36,0 8,-29 -8,-29', NIGHT, 2, function() L('-12,-35 -9,-25', MOON, 1.2) end) end

-- The deep hood, rising at the crown into a silver crescent.
function look.hat(s)
  P('-23,16,0 -24,-4 -16,-22 2,-27 18,-20 23,-2 22,6,0 14,-6 2,-10 -8,-8 -14,4 -15,16,0', NIGHT, 3.2, function()
    F(leaf(-14, -18, 2, -22, 14), 'ffffff', .14)
    L('-15,16 -14,4 -8,-8 2,-10 14,-6 22,6', MOON, 1.4)
  end)
  P('-2,-23,0 -11,-31 -11,-40 -4,-46,0 -5,-39 -3,-32 6,-26,0', MOON, 1.6, function() F(O(-8, -36, 1.2), 'ffffff') end, { lit = 1 })
end

-- The glaive: a long shaft with a crescent blade at each end.
local function crescent(y, flip)
  local d = flip and -1 or 1
  P(string.format('0,%g,0 %g,%g %g,%g,0 %g,%g', y, 10, y - 8 * d, 2, y - 20 * d, 4, y - 10 * d), 'f0f4ff', 1.2, function()
    L(string.format('0,%g %g,%g %g,%g', y, 10, y - 8 * d, 2, y - 20 * d), 'ffffff', 1.4)
  end)
end
function look.w1(s)
  rod('0,28 0,-30', '3a3a5a', 2.6)
  crescent(-28, false)
  crescent(26, true)
  P(B(-2.4, -4, 4.8, 8, 1), STEEL, 1)
end
function look.w2(s) P(O(0, -1, 4.4, 3.8), '181a2c', 1.2) end

local function sound(what) return 'Audio/JoninParvenol/' .. what .. '.ogg' end
local function cut(i)
  return function()
    if i % 2 == 1 then smear(16, -50, 76, -50, 100, 16, MOON, .8) else smear(4, -36, 70, 90, 260, 12, GLOW, .6) end
  end
end
local function moon(x, y, r)
  return function()
    glow(x, y, r * 2, GLOW, .6)
    P(string.format('%g,%g,0 %g,%g %g,%g,0 %g,%g', x, y - r, x + r, y, x, y + r, x + r * .4, y), MOON, 1.2, nil, { lit = 1.2 })
  end
end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 300, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = cut, sound = sound('attack') }
-- Moonlit lunge: a long low rush, the glaive first.
kit.skill1 = moves.dash { value = 1100, reach = { 96, 16 }, cd = 11, point = 1100, distance = 112, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() smear(-70, -30, 60, -10, 10, 12, GLOW, .6) end, smear = cut(1) }
-- Crescent throw: one blade of the glaive flies out along the lane and comes back, dragging the foe a step.
kit.skill2 = moves.cast { value = 1200, reach = { 128, 32 }, cd = 15, point = 1300, mon = 'Kubi', sound = sound('skill2'),
                          burst = moon(40, -44, 10) }
-- Night wheel: the glaive spun in a wheel of moonlight; whoever it touches is slowed.
kit.skill3 = moves.spin { value = 1200, reach = { 96, 32 }, cd = 18, point = 1300, turns = 4, hit = 'sl_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -40, 70, i * 90, i * 90 + 220, 16, GLOW, .7) end end }
-- The watch's end: a flurry of glaive cuts and a rising blow that throws the foe up.
kit.skill4 = moves.ultimate { value = 2900, reach = { 64, 32 }, cd = 32, point = 3100, blows = 4, hit = 'o_hit', finisher = 'f_hit',
                              sound = sound('ult'), smear = cut, gather = function() moon(0, -84, 14)() end,
                              finish = function() smear(10, -60, 80, 110, -20, 24, MOON, 1) end }
-- Eclipse: the moon goes dark over the lane ahead; whoever stands under it is stunned.
kit.skill5 = moves.cast { value = 3500, reach = { 150, 16 }, ultimate = true, cd = 40, point = 3600, hit = 'o2_hit', sound = sound('ult2'),
                          gather = function() moon(0, -80, 16)() end,
                          burst = function()
                            glow(56, -60, 60, GLOW, .7)
                            P(O(56, -60, 20), DUSK, 2, function() L(O(56, -60, 20), MOON, 2.4, 1, true) end)
                            smear(56, -60, 90, -8, 8, 10, GLOW, .6)
                          end }

fighter 'JoninParvenol' { hp = 9700, height = 70, speed = 232, look = look, kit = kit }
