-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- JoninPalquen: the lighthouse girl grown up and made beacon-master of the
-- sky couriers, who keeps the signal towers their riders steer by: tall
-- now, the violet curls grown long under a brass circlet of lamp rays, in
-- the captains' long-tailed coat with the high collar, navy with a gold
-- hem. She carries the tower's great signal mirror on a long brass handle.
-- Her light has turned from the lamp's red to noon gold: a flash step, a
-- thrown glint, the mirror wheeled round, and the noon sun itself caught in
-- the mirror and cast along the lane.
local moves = require 'moves'

local NAVY, SUN, NOON, DEEP = '243a78', 'ffc040', 'fff0b0', '162450'

local look = {
  bg = '2a4a90',
  skin = 'ffdfc6', top = NAVY, sleeve = NAVY, pants = DEEP, boot = '1e1e34', cuff = SUN, glove = 'f0e8d8',
  bracer = GOLD, hair = '9a70e8', iris = 'ff6a9a', mouth = 'smirk', glare = .45, lid = .15, lash = true, bw = .98, aw = .96,
  leg = 1.16, tall = 1.1,
  idle = { na = { -46, -30 }, w1 = -24, fa = { 44, 96 }, w2 = 20, lean = 3 },
}

-- The captains' coat tails, navy with the gold hem.
function look.back(s)
  P(flow('-10,-28,0 10,-28,0 12,26,0 2,32,0 -8,26 -20,32,0 -18,8', 0, -28, .8), NAVY, 2.4, function()
    L(flow('12,26,0 2,32,0 -8,26 -20,32,0', 0, -28, .8), SUN, 2.2)
  end)
end

-- Long curls down the back.
function look.hairback(s)
  P(flow('-14,-10,0 -24,4 -28,22 -22,36,0 -16,30 -12,40,0 -6,26 -4,8', -8, -8, .9), s.hair, 3, function()
    F(leaf(-22, 6, -18, 26, 10), 'ffffff', .2)
  end)
end

function look.outfit(s)
  P('-10,-4,0 10,-4,6 14,16,8 -15,16,6', NAVY, 1.6, function() L('-15,16 14,16', SUN, 2.2) end)
  P('-11,-6,0 11,-6,0 11,-1,0 -11,-1,0', '3a2a1a', 1, function() F(star(0, -3.5, 3.2, 1.2, 8), SUN) end)
end

function look.trim(s)
  for k = 0, 3 do F(O(3, -24 + k * 5, 1.2), GOLD) end
  L('-10,-25 -4,-10', 'fff0c0', 1.2)
end

function look.collar(s) P('-13,-36,0 -10,-24 10,-24 13,-36,0 8,-29 -8,-29', NAVY, 2, function() L('-12,-35 -9,-25', SUN, 1.2) end) end

-- Curls over the brow under a brass sun crown.
function look.hat(s)
  P('-20,8,0 -22,-10 -14,-22 0,-26 14,-22 21,-10 20,-2,0 14,-10 6,-6 -2,-12 -8,-6 -14,-8 -16,6', s.hair, 3, function()
    for _, q in ipairs { { -12, -16 }, { 0, -20 }, { 12, -14 } } do F(O(q[1], q[2], 3, 2), 'ffffff', .2) end
  end)
  for k = -3, 3 do
    local x = k * 6
    P(string.format('%g,-19,0 %g,%g,0 %g,-19,0', x - 2.4, x, -28 - (3 - math.abs(k)) * 2.4, x + 2.4), GOLD, .8)
  end
  P('-18,-12,0 -10,-20 4,-22 16,-16 16,-13,0 4,-18 -10,-16 -18,-9,0', GOLD, 1.2, function() F(O(4, -19.6, 2.2), SUN) end)
end

-- The great signal mirror on its long brass handle.
function look.w1(s)
  P(B(-2.4, -4, 4.8, 26, 1.4), '6a4a2a', 1.4)
  P(B(-3, -16, 6, 14, 1.4), GOLD, 1.6, function() L('-3,-9 3,-9', 'a06a20', 1) end)
  glow(0, -29, 20, SUN, .4)
  P(O(0, -29, 13), GOLD, 2.6, function()
    F(O(0, -29, 10.4), lin(-7, -38, 7, -20, { 0, 'ffffff', 1 }, { .45, 'fff0b0', 1 }, { 1, 'ffb830', 1 }))
    F(leaf(-6, -34, 2.6, -36, 12), 'ffffff', .8)
    F(star(0, -29, 6, 1.8, 4), 'ffffff', .7)
  end, { lit = 1.1 })
  for k = 0, 7 do
    local a = k * math.pi / 4
    F(O(math.sin(a) * 12, -29 - math.cos(a) * 12, 1.1), 'fff0b0')
  end
end
function look.w2(s) P(O(0, -1, 4.4, 3.8), 'f0e8d8', 1.2) end

local function sound(what) return 'Audio/JoninPalquen/' .. what .. '.ogg' end
local function thrust(i)
  return function()
    if i % 2 == 1 then smear(20, -46, 70, -20, 40, 10, NOON, .8) else smear(6, -36, 66, 80, 230, 10, SUN, .5) end
  end
end
local function sun(x, y, r)
  return function()
    glow(x, y, r * 2.2, SUN, .6)
    F(star(x, y, r, r * .55, 8), NOON)
    F(O(x, y, r * .45), 'ffffff')
  end
end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 320, reach = { 52, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = thrust, sound = sound('attack') }
-- Flash step: a rush low along the lane in a streak of light.
kit.skill1 = moves.dash { value = 1200, reach = { 96, 16 }, cd = 10, point = 1200, distance = 112, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() smear(-76, -34, 64, -8, 8, 14, NOON, .7); twinkle(-40, -40, 8, SUN) end, smear = thrust(1) }
-- Glint: a great four-pointed flash of the mirror hurled far down the lane.
kit.skill2 = moves.cast { value = 1300, reach = { 240, 32 }, cd = 12, point = 1300, bullet = 'HugeSRK', sound = sound('skill2'),
                          gather = sun(0, -84, 7), burst = sun(40, -44, 8) }
-- Mirror wheel: the mirror swung round in rings of gold that knock foes back.
kit.skill3 = moves.spin { value = 1200, reach = { 96, 32 }, cd = 14, point = 1300, turns = 3, hit = 'l_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -40, 72, i * 110, i * 110 + 210, 14, SUN, .7) end end }
-- Beacon-master's reckoning: a flurry of blows with the mirror's edge and a last one that flings the foe.
kit.skill4 = moves.ultimate { value = 3000, reach = { 64, 32 }, cd = 32, point = 3200, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = thrust, gather = sun(0, -86, 12),
                              finish = function() sun(60, -40, 12)(); spark(60, -40, 20, 'ffffff', 6) end }
-- Noon beacon: the noon sun caught in the great mirror and cast along the lane as a beam.
kit.skill5 = moves.cast { value = 3600, reach = { 196, 20 }, ultimate = true, cd = 40, point = 3800, mon = 'Ostrevin', sound = sound('ult2'),
                          gather = sun(0, -86, 16), burst = function() sun(30, -44, 10)(); smear(30, -44, 60, -4, 4, 12, NOON, .8) end }

fighter 'JoninPalquen' { hp = 11100, height = 70, speed = 224, look = look, kit = kit }
