-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Lusmere: a tide priestess in a shell crown and a sea-green robe, with a
-- coral staff. She sends three tide spirits ("Velmorix") drifting down the
-- lane, and her healing tide washes over her friends.
local parts = require 'parts'
local moves = require 'moves'

local SEA, FOAM, CORAL = '1f8f9c', 'b8fff4', 'ff7a6a'

local look = {
  bg = '28a0b0',
  skin = 'c98552', top = SEA, sleeve = SEA, pants = '16606a', boot = 'e8d8c0', cuff = CORAL, glove = 'c98552',
  hair = '1a2a5a', iris = '40d0ff', lash = true, mouth = 'smirk', glare = .25, lid = .2, bw = .86, aw = .86, leg = 1.1,
  baggy = 1.4, tall = 1.03,
  idle = { na = { -34, -40 }, w1 = 0, fa = { 40, 96 }, w2 = 20, lean = 3 },
}

function look.hairback(s)
  P(flow('-8,-8,0 -22,4 -30,26 -24,40,0 -18,30 -14,40,0 -10,22 -4,8', -6, -6, 1), s.hair, 3, function()
    L(flow('-16,6 -22,22 -20,34', -6, -6, 1), '3a5aa0', 1)
  end)
end

function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 16,22,0 8,18,0 2,24,0 -6,18,0 -16,22,4', 0, -4, .6), SEA, 3, function()
    L('-14,18 -6,14 2,20 8,14 14,18', FOAM, 1.6)
  end)
  parts.belt(CORAL, false, -5, 3.4)
end

function look.trim(s) F('-2,-27,0 8,-27,0 6,-6,0 0,-6,0', FOAM, .8) end

-- A crown of scallop shells and pearls.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,9,-12 16,-5,8 9,-1,-10 6,-7,14 -4,-1,-6 -6,-5,8 -11,12,10 -13,0,0 -19,2,4', nil, -7)
  for k = -2, 2 do
    local x, y = k * 8, -18 - (2 - math.abs(k)) * 3
    P(O(x, y, 5, 6), 'ffe8d8', 1.4, function()
      for r = -1, 1 do L({ { x, y + 5 }, { x + r * 3, y - 4 } }, 'e8a898', .6) end
    end)
  end
  F(O(0, -24, 2), 'ffffff')
end

-- The coral staff with a pearl.
function look.w1(s)
  rod('0,40 0,-30', 'e8d8c0', 2.8)
  P('0,-30,0 -10,-44 -8,-52,0 -4,-42 0,-56,0 4,-42 9,-50,0 8,-42', CORAL, 1.8)
  P(O(0, -38, 3.6), 'f8f4ff', 1.2, nil, { lit = 1.2 })
  shine(0, -38, 14, FOAM, .6)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

-- A tide spirit: a glassy bell trailing wavy threads.
local function jelly(i, x)
  return function()
    local bob = math.sin(i * 1.6) * 3
    x = x or 0
    glow(x, -34 + bob, 26, FOAM, .55)
    for k = -2, 2 do L({ { x + k * 4, -30 + bob }, { x + k * 5 + math.sin(i + k) * 3, -14 + bob } }, '80e8ff', 1.2, .8) end
    P(string.format('%g,%g,0 %g,%g %g,%g %g,%g,0', x - 11, -30 + bob, x - 9, -44 + bob, x + 9, -44 + bob, x + 11, -30 + bob),
      '9af4ff', 1.6, function() F(O(x - 3, -40 + bob, 3, 2), 'ffffff', .8) end, { lit = 1.2 })
  end
end
local function splash(x)
  return function() spark(x, -34, 18, FOAM, 7); glow(x, -34, 30, SEA, .6) end
end
local function sound(what) return 'Audio/Lusmere/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 420, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, sound = sound('attack'),
                           smear = function(i) return function() smear(20, -50, 70, -40, 120, 16, FOAM, .7) end end }
-- Undertow: a rush on a wave that knocks the foe over.
kit.skill1 = moves.dash { value = 1350, reach = { 104, 28 }, cd = 4, point = 1100, distance = 140, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() smear(-60, -6, 50, -20, 20, 12, FOAM, .7) end,
                          smear = function() smear(20, -40, 70, -40, 120, 20, FOAM, .8) end }
-- Tide lash: a whip of water cracked across the lane.
kit.skill2 = moves.cast { value = 1470, reach = { 104, 32 }, cd = 6, point = 1200, hit = 'f_hit', sound = sound('skill2'),
                          burst = function() smear(30, -40, 56, -30, 40, 14, FOAM, .8); splash(80)() end }
-- Velmorix: three tide spirits sent drifting down the lane.
kit.skill3 = moves.cast { value = 0, reach = { 136, 24 }, cd = 7, point = 1300, trap = 'Velmorix', sound = sound('skill3'),
                          gather = function() glow(0, -80, 30, FOAM, .6) end, burst = jelly(1, 50) }
-- Healing tide: she and every friend near her heal for ten seconds; a second tide while one runs swells it.
kit.skill4 = moves.buff { kind = 'GroupHeal', code = 450, length = 10, ultimate = true, cd = 30, point = 2500, sound = sound('ult'),
                          aura = parts.aura(FOAM), gather = function() glow(0, -60, 40, FOAM, .6) end,
                          burst = function() glow(0, -40, 90, SEA, .5); spark(0, -90, 24, FOAM, 8) end }
-- Maelstrom: a whirlpool that drags and batters the foe.
kit.skill5 = moves.ultimate { value = 3960, reach = { 104, 24 }, cd = 40, point = 3800, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'),
                              smear = function(i) return function() smear(60, -30, 50, i * 90, i * 90 + 260, 16, FOAM, .7) end end,
                              gather = function() glow(0, -90, 40, FOAM, .7) end, finish = splash(80) }

fighter 'Lusmere' { hp = 11900, height = 64, speed = 224, look = look, kit = kit }
