-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- BlackPlomvar: the fan dancer Plomvar on the dark side of the lamp, grown
-- taller and fiercer: her indigo robe gone black with a violet lining, the
-- hair knot burst into a mane of smoke, the crescent comb turned black and
-- her iron fans opened wide into two eclipses. Her second ultimate sends
-- her shadow creeping along the ground; the foe it touches moves as the
-- shadow moves.
local parts = require 'parts'
local moves = require 'moves'
local capture = require 'capture'

local SHADE, GLYPH, EMBER = '141228', 'f4f0ff', 'a070ff'

local look = {
  bg = '2a2260',
  skin = 'e8c0a0', top = SHADE, sleeve = '1e1a40', pants = '0c0a1c', boot = '08060f', cuff = EMBER, glove = 'e8c0a0',
  hair = '141018', iris = 'c080ff', lash = true, mouth = 'grin', glare = .75, lid = .25, bw = .92, aw = 1, leg = 1.14,
  baggy = 1.8, tall = 1.1,
  idle = { na = { -70, -30 }, w1 = -80, fa = { 80, 30 }, w2 = 90, lean = 6, head = 2 },
}

-- The sash, torn into a long black streamer.
function look.back(s)
  P(flow('-6,-6,0 4,-6,0 -12,14 -38,24,0 -28,12 -40,6,0 -16,0', 0, -6, 1.2), '2a2456', 1.6,
    function() L(flow('-12,14 -38,24', 0, -6, 1.2), EMBER, .8, .7) end)
end

function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 17,24,0 0,26,0 -17,24,4', 0, -4, .5), SHADE, 2.8, function()
    L(flow('-15,22 0,24 15,22', 0, -4, .5), EMBER, 1.6, .95)
    L('0,-2 0,24', '3a3470', .8, .6)
  end)
  parts.belt(EMBER, false, -6, 5)
end

function look.trim(s) L('-8,-27 2,-14 9,-27', EMBER, 1.6) end

-- The knot burst into a mane of smoke, the comb turned black.
function look.hairback(s)
  P(flow('-4,-28,0 12,-30 14,-12 0,2 -24,4,0 -14,-8 -16,-18', 0, -24, .6), s.hair, 3, function()
    F(leaf(-10, -20, 4, -26, 24), EMBER, .25)
  end)
end
function look.hat(s)
  parts.locks(s, '-17,-14,0 19,-14,12 20,10,-12 14,-4,8 8,2,-10 4,-6,12 -6,0,-6 -8,-3,8 -14,8,10 -16,0,0', nil, -8)
  P(flow('-10,-26,0 -4,-42 4,-50,0 6,-38 14,-44,0 10,-28', 0, -30, .4), s.hair, 3, function() F(leaf(-4, -36, 6, -42, 24), EMBER, .25) end)
  P('-14,-34,0 -6,-44 6,-40,0 -2,-40', '2a2456', 1.2, function() L('-12,-35 -6,-42', EMBER, .8) end)
end

-- The iron fans opened wide: two black eclipses rimmed with violet.
local function fan(size)
  return function(s)
    rod('0,4 0,-4', '2a2a3a', 2.2)
    P(string.format('0,-2,0 %g,%g %g,%g %g,%g %g,%g,0', -18 * size, -30 * size, -8 * size, -38 * size, 8 * size, -38 * size, 18 * size, -30 * size),
      '1e1a40', 1.2, function()
        for a = -15, 15, 6 do L({ { 0, -2 }, { a * size, -36 * size } }, EMBER, .7, .8) end
        L(string.format('%g,%g %g,%g %g,%g %g,%g', -18 * size, -30 * size, -8 * size, -38 * size, 8 * size, -38 * size, 18 * size, -30 * size), EMBER, 1.4, .9)
      end)
  end
end
look.w1 = fan(.9)
look.w2 = fan(.82)

local function blow(i)
  return function()
    if i % 2 == 1 then smear(20, -50, 66, -50, 100, 18, EMBER, .75) else smear(0, -30, 60, 80, 260, 14, '3a3470', .6) end
    spark(54, -40, 10, GLYPH, 4)
  end
end
-- A pool of shadow spreading on the ground.
local function pool(x, size)
  return function() F(O(x, 0, 30 * size, 7 * size), SHADE, .8); glow(x, -4, 24 * size, EMBER, .5) end
end
local function sound(what) return 'Audio/BlackPlomvar/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 430, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = blow, sound = sound('attack') }
-- Falling dusk: both fans snapped shut and brought down on the foe's head.
kit.skill1 = moves.launcher { value = 1300, reach = { 44, 32 }, cd = 8, point = 1200, hit = 'b_hit', sound = sound('skill1'),
                              windup = { na = { 170, 160 }, fa = { 170, 160 } }, strike = { na = { 60, 40 }, fa = { 60, 40 } },
                              smear = function() smear(20, -60, 50, -80, 40, 22, EMBER, .9) end }
-- Shadow step: she sinks into her shadow and rises under the foe, fans sweeping up.
kit.skill2 = moves.dash { value = 1400, reach = { 96, 32 }, cd = 10, point = 1300, distance = 110, hit = 'f_hit', sound = sound('skill2'),
                          trail = pool(-30, .8), smear = function() pool(30, 1)(); smear(20, -50, 50, 180, 320, 20, EMBER, .8) end }
-- Long shadow: her shadow's fan sweeps across the ground and knocks the foe down.
kit.skill3 = moves.cast { value = 1200, reach = { 104, 24 }, cd = 12, point = 1400, hit = 'c_hit', sound = sound('skill3'),
                          strike = { lean = 20, na = { 90, 90 } }, burst = function() pool(60, 1.2)(); P(O(96, -10, 9, 8), SHADE, 1.4) end }
-- Eclipse: a whirl of fan cuts, the last one as wide as the night.
kit.skill4 = moves.ultimate { value = 3000, reach = { 48, 32 }, cd = 30, point = 3000, blows = 6, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult'), smear = blow, gather = function() glow(0, -70, 40, EMBER, .7) end,
                              finish = function() glow(50, -40, 60, SHADE, .8); spark(60, -40, 24, GLYPH, 9) end }
-- Puppet shadow: her shadow creeps along the ground; the foe it touches moves as the shadow moves.
kit.skill5 = capture.ultimate { value = 2600, reach = { 96, 16 }, cd = 40, point = 4000, hit = 'n_hit', sound = sound('ult2'),
                                gather = function() glow(0, -80, 36, EMBER, .7) end, burst = pool(40, 1.2),
                                hold = function() pool(70, 1.4)(); capture.threads(EMBER, GLYPH, 96)() end }
-- Holding the shadow (17): one fan held out, the shadow pooled ahead.
kit.special1 = capture.pose { hold = function() pool(70, 1.4)(); capture.threads(EMBER, GLYPH, 96)() end,
                              settle = { lean = 6, fa = { 120, 140 } } }

-- A Plomvar that turns black in battle shows these frames from his own skill sheet.
fighter 'BlackPlomvar' { hp = 11100, height = 66, speed = 224, look = look, kit = kit, entries = { 17 },
                         copies_in = { 'Unit/Ninja/Plomvar/Plomvar_Skill.plist' } }
