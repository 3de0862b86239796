-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Drisvel: a snowfield outrider in a navy coat with a thick white fur
-- hood, ice-blue war paint across the eyes, a crescent glaive of blue ice
-- and a ring blade at the hip that she throws when she is hurt and short
-- of breath.
local parts = require 'parts'
local moves = require 'moves'

local NAVY, FUR, ICE = '1e2e5a', 'f4f4ee', '8ae8ff'

local look = {
  bg = '2a4a8a',
  skin = 'f0d0b8', top = NAVY, sleeve = '283a6a', pants = '1a2448', boot = 'e8e8e0', cuff = FUR, glove = '4a3a30',
  hair = 'c8d8e8', iris = '40d0ff', lash = true, mouth = 'flat', glare = .6, lid = .2, bw = .88, aw = .92, leg = 1.1, tall = 1.02,
  idle = { na = { -40, -40 }, w1 = 40, fa = { 40, 80 }, w2 = 10, lean = 6 },
}

-- The coat's long fur-trimmed tails.
function look.back(s)
  parts.edged(flow('-8,-4,0 6,-4,0 2,20,0 -10,26,0 -20,18', 0, -4, 1), NAVY, FUR, 2.4)
end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 13,12,8 -13,12,6', NAVY, FUR, 2.6, 1.6)
  parts.belt('4a3a30', ICE)
  -- The ring blade at the hip.
  L(O(-10, 6, 5), ICE, 1.6)
end

function look.trim(s) L('0,-27 0,-6', FUR, 2.2) end

-- The fur hood, thrown back in a thick ruff, and the war paint.
function look.hat(s)
  parts.locks(s, '-16,-14,0 18,-14,12 19,8,-10 14,-4,8 8,0,-10 4,-6,12 -4,0,-6 -8,-3,8 -12,10,10 -15,0,0', nil, -8)
  P('-24,12,0 -27,-6 -18,-24 0,-30 16,-26 24,-12,0 14,-18 -4,-20 -16,-8 -14,10', FUR, 4, function()
    for _, q in ipairs { { -20, -10 }, { -10, -24 }, { 6, -26 } } do L({ { q[1], q[2] }, { q[1] + 3, q[2] + 4 } }, 'c8c8c0', .8) end
  end)
  L('-2,-4 22,-4', ICE, 2.2, .8)
end

-- The crescent ice glaive.
function look.w1(s)
  rod('0,30 0,-30', '4a3a30', 2.6)
  P('0,-28,0 -12,-40 -10,-56 0,-64,0 -4,-52 -4,-40 4,-32', ICE, 1.4, function() L('-10,-56 0,-64', 'ffffff', 1) end, { lit = 1.3 })
  shine(-6, -50, 14, ICE, .5)
end

function look.w2(s) P(O(0, 0, 4.2), s.glove, 1.2) end

local function sound(what) return 'Audio/Drisvel/' .. what .. '.ogg' end
local function frost(i)
  return function()
    if i % 2 == 1 then smear(20, -54, 80, -40, 130, 18, ICE, .8) else smear(0, -40, 70, 70, 240, 12, 'ffffff', .5) end
  end
end
local function shards(x)
  return function()
    for k = 0, 3 do P(poly(string.format('%d,0 %d,-%d %d,0', x + k * 12, x + k * 12 + 4, 14 + k % 2 * 10, x + k * 12 + 8)), ICE, 1.2) end
    glow(x + 20, -10, 30, ICE, .5)
  end
end
local function ring(x)
  return function() L(O(x, -44, 8, 3), ICE, 2.4, .95); smear(x - 50, -44, 40, 0, 0, 6, ICE, .4); twinkle(x, -44, 6, 'ffffff') end
end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = frost, sound = sound('attack') }
-- Ring blade: she throws the ring blade straight down the lane, whichever way she faces.
kit.skill1 = moves.cast { value = 1100, reach = { 256, 24 }, cd = 3, point = 1200, hit = 'n_hit', sound = sound('skill1'), burst = ring(80) }
-- Hoarfrost rise: a rising cut of the glaive that hurls the foe up in a spray of ice.
kit.skill2 = moves.launcher { value = 1400, reach = { 48, 32 }, cd = 3, point = 1400, hit = 'f_hit', sound = sound('skill2'),
                              smear = function() smear(16, -30, 70, 110, -30, 20, ICE, .9); shards(20)() end }
-- Blizzard turn: she whirls the glaive three times round her.
kit.skill3 = moves.spin { value = 1300, reach = { 56, 32 }, cd = 4, point = 1300, turns = 3, hit = 'b_hit', sound = sound('skill3'), smear = frost }
-- Glacier charge: a rush through the foe, ice bursting up behind her.
kit.skill4 = moves.ultimate { value = 2800, reach = { 64, 24 }, cd = 30, point = 3000, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = frost, gather = function() glow(0, -80, 30, ICE, .7) end, finish = shards(20) }
-- White-out: a storm of glaive cuts inside a howling snow squall.
kit.skill5 = moves.ultimate { value = 3800, reach = { 72, 24 }, cd = 40, point = 3900, blows = 6, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = frost, gather = function() glow(0, -60, 60, 'ffffff', .6) end,
                              finish = function() shards(30)(); glow(50, -40, 60, ICE, .7); spark(50, -40, 28, 'ffffff') end }

fighter 'Drisvel' { hp = 10400, height = 64, speed = 224, look = look, kit = kit }
