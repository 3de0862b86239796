-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Sorvanet: a brood-mother of the deep caves in a violet silk gown, with a
-- crown of eight crooked spider legs and a hooked spindle. She calls up a
-- centipede to gnaw down the lane, spits silk when her fangs are out, and
-- rises on gauzy silk wings to rain spiders on her foes.
local parts = require 'parts'
local moves = require 'moves'

local SILK, VENOM, BROOD = 'f0e0ff', 'ff3a9a', '3a2256'

local look = {
  bg = '5a3080',
  skin = 'd8b8c8', top = BROOD, sleeve = '4a2c6a', pants = '2a1a3c', boot = '1e1428', cuff = VENOM, glove = '2a1a3c',
  hair = '1a1024', iris = 'ff4ab0', lash = true, mouth = 'smirk', glare = .55, lid = .3, bw = .84, aw = .84, leg = 1.08,
  baggy = 1.5, tall = 1.04,
  idle = { na = { -40, -36 }, w1 = 8, fa = { 40, 90 }, w2 = 20, lean = 2 },
}

-- Long black hair falling to the waist.
function look.hairback(s)
  P(flow('-8,-8,0 -20,6 -26,30 -20,44,0 -14,32 -10,42,0 -6,24 -2,8', -6, -6, 1), s.hair, 3, function()
    L(flow('-14,8 -18,24 -16,36', -6, -6, 1), '4a2c6a', 1)
  end)
end

-- The silk gown with a web spun down its front.
function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 18,24,0 8,20,0 0,26,0 -8,20,0 -18,24,4', 0, -4, .6), BROOD, 3, function()
    for k = -2, 2 do L({ { 0, -2 }, { k * 8, 22 } }, SILK, .7, .6) end
    L('-10,8 -4,10 4,10 10,8', SILK, .7, .6)
    L('-14,16 -6,19 6,19 14,16', SILK, .7, .6)
  end)
  parts.belt(VENOM, false, -5, 3)
end

function look.trim(s) F('-2,-27,0 8,-27,0 6,-6,0 0,-6,0', VENOM, .7) end

-- A crown of crooked spider legs.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,9,-12 16,-5,8 9,-1,-10 6,-7,14 -4,-1,-6 -6,-5,8 -11,12,10 -13,0,0 -19,2,4', nil, -7)
  for k = -3, 3 do
    local x = k * 5
    local y = -20 - (3 - math.abs(k)) * 1.5
    L({ { x, y }, { x + k * 2.4, y - 9 }, { x + k * 4, y - 4 } }, '1a1024', 2.4)
    L({ { x, y }, { x + k * 2.4, y - 9 }, { x + k * 4, y - 4 } }, '6a4a8a', 1)
  end
  gem(0, -20, 2.4, VENOM)
end

-- The hooked spindle wound with silk.
function look.w1(s)
  rod('0,36 0,-30', '2a1a3c', 2.6)
  P('-1,-30,0 -8,-40 -4,-50 4,-48 1,-42 -3,-40 1,-32', '6a4a8a', 1.6)
  P(O(0, -10, 4, 7), SILK, 1.4, function()
    for k = -2, 2 do L({ { -4, -10 + k * 2.5 }, { 4, -10 + k * 2.5 } }, 'b8a0d8', .6) end
  end)
  shine(-4, -46, 10, VENOM, .5)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

-- Her flight: the same figure borne on two pairs of gauzy silk wings, the
-- venom in her eyes and on her gown aglow.
local function wings(s)
  for _, w in ipairs { { -52, -56, 44 }, { -48, 4, 34 } } do
    P(leaf(-4, -20, w[1], w[2], w[3]), 'd8c8f8', 1.2, function()
      L({ { -4, -20 }, { w[1], w[2] } }, 'b8a0d8', .8)
      L({ { -12, -16 }, { w[1] + 10, w[2] + 4 } }, 'b8a0d8', .5)
    end, { cast = .4 })
  end
  glow(-24, -20, 30, SILK, .35)
end
local flight = parts.grown(look, 1.06, { top = '4a2a70', cuff = 'ff70c0', iris = 'ff90d0' }, nil, wings)

local function web(x)
  return function()
    L({ { 10, -40 }, { x, -34 } }, SILK, 1.6, .9)
    for k = 0, 5 do
      local a = k * math.pi / 3
      L({ { x, -34 }, { x + math.cos(a) * 12, -34 + math.sin(a) * 12 } }, SILK, .8, .9)
    end
    P(O(x, -34, 6), 'ffffff', .6, nil, { lit = 1.2 })
  end
end
local function bite(i)
  return function()
    if i % 2 == 1 then smear(20, -48, 64, -40, 110, 16, VENOM, .7) else smear(0, -36, 60, 70, 240, 10, VENOM, .5) end
  end
end
local function sound(what) return 'Audio/Sorvanet/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 380, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = bite, sound = sound('attack') }
-- Brood call: a centipede crawls out of the ground and works the lane for 20 seconds.
kit.skill1 = moves.cast { value = 0, reach = { 48, 24 }, cd = 31, point = 1200, clone = 20, sound = sound('skill1'),
                          gather = function() glow(0, -80, 26, VENOM, .6) end,
                          burst = function() dust(40, 0, 1.3); spark(40, -10, 16, VENOM, 6) end }
-- Bared fangs: for eight seconds her normal attack is a strand of silk spat down the lane.
kit.skill2 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 27, point = 1300, sound = sound('skill2'),
                          aura = parts.aura(VENOM, .8), gather = function() twinkle(14, -60, 10, VENOM) end,
                          burst = function() glow(10, -56, 40, VENOM, .6) end }
-- Silk reel: a lash of thread that yanks the foe into the air.
kit.skill3 = moves.launcher { value = 1500, reach = { 64, 32 }, cd = 19, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                              smear = function() smear(20, -50, 60, 120, -20, 18, SILK, .9) end }
-- Silk wings: she takes to the air for ten seconds and spiders drop from her.
kit.skill4 = moves.buff { kind = 'cBuff', code = 18, length = 10, ultimate = true, cd = 30, point = 2800, sound = sound('ult'),
                          aura = parts.aura(SILK, 1.1), gather = function() glow(0, -40, 50, SILK, .6) end,
                          burst = function() glow(-20, -50, 80, SILK, .6); spark(0, -90, 22, VENOM, 8) end }
-- Brood frenzy: a storm of bites that ends with her fangs put away.
kit.skill5 = moves.ultimate { value = 3600, reach = { 48, 24 }, cd = 40, point = 3800, blows = 5, hit = 'o_hit',
                              finisher = 'ob_hit', sound = sound('ult2'), smear = bite, last = { moves.RESUME },
                              gather = function() glow(0, -80, 40, VENOM, .7) end,
                              finish = function() smear(20, -40, 80, -60, 160, 26, VENOM, .9); spark(60, -30, 24, VENOM) end }
-- The fangs' normal attack (17): a strand of silk that strikes a foe far off.
kit.special1 = moves.cast { value = 700, reach = { 128, 24 }, hit = 'n_hit', sound = sound('attack'), burst = web(64) }

-- The flight's idle (18) and walk (19), high over the lane.
moves.flight(kit, flight, parts.aura(SILK, .9), 34)

fighter 'Sorvanet' { hp = 7600, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
