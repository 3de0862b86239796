-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Dremot: a dusk-glass sorcerer in a long teal coat and a tall pointed
-- collar, white-haired, with a round hand mirror on a silver stem. He steps
-- his double out of the glass to work the lane, throws mirror shards when
-- the glass is awake, and rides a floating mirror over the fight.
local parts = require 'parts'
local moves = require 'moves'

local TEAL, GLASS, DUSK = '1c6a74', 'c8f4ff', 'ffb35a'

local look = {
  bg = '2a7c88',
  skin = 'e8c8a8', top = TEAL, sleeve = '175a62', pants = '22303a', boot = '3a2a24', cuff = DUSK, glove = 'dcdce8',
  hair = 'eef2f8', iris = 'ffb35a', mouth = 'flat', glare = .5, lid = .25, bw = .92, aw = .9, leg = 1.12, tall = 1.06,
  baggy = 1.2,
  idle = { na = { -36, -44 }, w1 = -12, fa = { 36, 84 }, w2 = 14, lean = 1 },
}

-- Swept-back white hair.
function look.hairback(s)
  P(flow('-6,-10,0 -18,-4 -26,8 -20,14,0 -14,8 -8,12,0 -4,4', -6, -6, 1), s.hair, 3)
end

-- The long coat, split at the hem, with dusk-gold clasps.
function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 14,28,0 4,26,0 0,18,0 -4,26,0 -14,28,4', 0, -4, .5), TEAL, 3, function()
    L('0,-2 0,18', '0e3a40', 1)
    for _, y in ipairs { 2, 8, 14 } do F(O(3, y, 1.4), DUSK) end
  end)
  parts.belt('22303a', DUSK, -5, 3.6)
end

-- A tall pointed collar.
function look.collar(s) P('-12,-28,0 -16,-40,0 -6,-30,10 6,-30,10 16,-40,0 12,-28,0', '0e4a52', 1.8) end

function look.trim(s) F('-2,-27,0 8,-27,0 6,-6,0 0,-6,0', GLASS, .5) end

function look.hat(s)
  parts.locks(s, '-16,-16,0 18,-16,10 20,2,-10 12,-6,8 6,-2,-8 0,-8,10 -8,-2,0 -10,-6,8 -15,6,0', nil, -8)
end

-- The hand mirror on its silver stem.
function look.w1(s)
  rod('0,12 0,-16', 'c0c8d8', 2.4)
  P(O(0, -26, 9, 11), 'c0c8d8', 1.6, function()
    P(O(0, -26, 7, 9), GLASS, .8, function() F(leaf(-3, -32, 2, -20, 30), 'ffffff', .7) end, { lit = 1.3 })
  end)
  shine(0, -26, 12, GLASS, .5)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

-- His flight: the coat flared and the clasps aglow, riding a mirror disc.
local flight = parts.grown(look, 1.06, { top = '23808c', cuff = 'ffd080', iris = 'ffe0a0' }, function(s)
  gem(0, -24, 2.6, DUSK)
end)
local function disc()
  P(O(0, -6, 34, 7), 'c0c8d8', 1.6, function()
    P(O(0, -7, 30, 5), GLASS, .6, nil, { lit = 1.3 })
  end)
  glow(0, -2, 34, GLASS, .45)
end

local function shards(x)
  return function()
    for k = -1, 1 do
      P(string.format('%g,%g,0 %g,%g,0 %g,%g,0', x + k * 10, -40 + k * 6, x + k * 10 + 12, -38 + k * 6, x + k * 10 + 2, -34 + k * 6),
        GLASS, .6, nil, { lit = 1.3 })
    end
    spark(x + 10, -38, 12, GLASS, 5)
  end
end
local function glint(i)
  return function()
    if i % 2 == 1 then smear(20, -48, 64, -40, 110, 14, GLASS, .7) else smear(0, -36, 60, 70, 240, 10, DUSK, .5) end
  end
end
local function sound(what) return 'Audio/Dremot/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = glint, sound = sound('attack') }
-- Mirror double: his reflection steps out of the glass and works the lane for 18 seconds.
kit.skill1 = moves.cast { value = 0, reach = { 48, 24 }, cd = 16, point = 1200, clone = 18, sound = sound('skill1'),
                          gather = function() glow(0, -70, 26, GLASS, .7) end,
                          burst = function() glow(36, -36, 36, GLASS, .7); twinkle(36, -60, 12, GLASS) end }
-- Waking glass: for eight seconds his normal attack throws mirror shards.
kit.skill2 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 14, point = 1300, sound = sound('skill2'),
                          aura = parts.aura(GLASS, .8), gather = function() twinkle(-10, -70, 10, GLASS) end,
                          burst = function() glow(-10, -60, 40, DUSK, .5) end }
-- Glass whirl: he turns on his heel in a ring of cutting light.
kit.skill3 = moves.spin { value = 800, reach = { 64, 32 }, cd = 11, point = 1400, turns = 3, hit = 'n_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -40, 56, i * 120, i * 120 + 200, 14, GLASS, .6) end end }
-- Mirror ride: he steps on to a floating mirror and hovers over the fight for ten seconds.
kit.skill4 = moves.buff { kind = 'cBuff', code = 18, length = 10, ultimate = true, cd = 30, point = 2800, sound = sound('ult'),
                          aura = parts.aura(GLASS, 1.1), gather = function() glow(0, -10, 40, GLASS, .6) end,
                          burst = function() disc(); spark(0, -80, 22, DUSK, 8) end }
-- Shattering: the mirror bursts in the foe's face, and the glass falls asleep.
kit.skill5 = moves.ultimate { value = 3600, reach = { 48, 24 }, cd = 40, point = 3800, blows = 4, hit = 'o_hit',
                              finisher = 'ob_hit', sound = sound('ult2'), smear = glint, last = { moves.RESUME },
                              gather = function() glow(0, -80, 40, DUSK, .7) end,
                              finish = function() shards(50)(); glow(60, -36, 50, GLASS, .8) end }
-- The waking glass's normal attack (17): three shards flung at a foe far off.
kit.special1 = moves.cast { value = 700, reach = { 120, 24 }, hit = 'n_hit', sound = sound('attack'), burst = shards(56) }

-- The flight's idle (18) and walk (19), on the mirror disc.
moves.flight(kit, flight, disc)

fighter 'Dremot' { hp = 10400, height = 66, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
