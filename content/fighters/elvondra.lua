-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Elvondra: a hive-keeper of the amber woods in a honey-striped smock and a
-- broad veiled hat, carrying a smoking hive lantern on a crook. Her stingers
-- fly when the hive is roused, a centipede of the leaf litter answers her
-- call, and on dragonfly wings she hums over the fight.
local parts = require 'parts'
local moves = require 'moves'

local HONEY, BAND, VEIL = 'f0b020', '3a2a1a', 'f4f0e0'

local look = {
  bg = 'd89a20',
  skin = 'e8c098', top = HONEY, sleeve = 'e0a018', pants = BAND, boot = '5a3a1a', cuff = BAND, glove = 'f4e8c8',
  hair = '8a4a1a', iris = 'a06a10', lash = true, mouth = 'smirk', glare = .2, bw = .9, aw = .9, leg = 1, baggy = 1.4,
  idle = { na = { -34, -50 }, w1 = -6, fa = { 40, 86 }, w2 = 18, lean = 2 },
}

-- The striped smock.
function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 14,18,0 -14,18,4', 0, -4, .5), HONEY, 2.6, function()
    for _, y in ipairs { 2, 9, 16 } do L({ { -13, y }, { 13, y } }, BAND, 2.2) end
  end)
end

function look.trim(s) F('-2,-27,0 8,-27,0 6,-6,0 0,-6,0', BAND, .4) end

-- The broad hat with its veil thrown back.
function look.hat(s)
  parts.locks(s, '-14,-14,0 18,-14,10 19,2,-8 12,-6,8 6,-1,-10 0,-7,10 -8,-1,0 -10,-6,8 -14,6,0', nil, -8)
  P(O(2, -18, 24, 4.6), 'e8d8a8', 2.2)
  P('-10,-22,0 -8,-32 12,-32 14,-22', 'e8d8a8', 2)
  P(flow('-20,-18,0 -30,-4 -26,10,0 -22,-2 -14,-16', 0, -18, .6), VEIL, 1, nil, { cast = .3 })
end

-- The crook with a smoking hive lantern.
function look.w1(s)
  rod('0,30 0,-36', WOOD, 2.4)
  L('0,-36 6,-42 10,-38', WOOD, 2.4)
  P(O(10, -28, 5, 6), HONEY, 1.4, function()
    for _, y in ipairs { -30, -26 } do L({ { 6, y }, { 14, y } }, BAND, 1) end
  end)
  F(puff(12, -42, 6, 4, 7, 20, 3), 'e8e0d0', .6)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

-- Her flight: two pairs of glassy dragonfly wings, the stripes aglow.
local function wings(s)
  for _, w in ipairs { { -46, -40, 18 }, { -44, -16, 16 } } do
    P(leaf(-4, -22, w[1], w[2], w[3]), 'c8f0ff', 1, function() L({ { -4, -22 }, { w[1], w[2] } }, '80a8c0', .6) end, { cast = .3 })
  end
end
local flight = parts.grown(look, 1.05, { top = 'ffc830', iris = 'ffd040' }, nil, wings)

local function sting(i)
  return function()
    if i % 2 == 1 then smear(20, -48, 60, -40, 110, 14, HONEY, .7) else smear(0, -36, 56, 70, 240, 10, HONEY, .5) end
  end
end
local function swarm(x)
  return function()
    for k = 0, 5 do
      local bx, by = x + math.cos(k * 1.1) * 12, -40 + math.sin(k * 1.9) * 8
      P(O(bx, by, 2.6, 1.8), HONEY, .6, function() L({ { bx, by - 1.8 }, { bx, by + 1.8 } }, BAND, .8) end)
    end
    glow(x, -40, 24, HONEY, .5)
  end
end
local function sound(what) return 'Audio/Elvondra/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 380, reach = { 44, 24 }, hits = { 'n_hit', 'c_hit' }, smear = sting, sound = sound('attack') }
-- Roused hive: for eight seconds every swing of the crook sends stinging bees down the lane.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 15, point = 1200, sound = sound('skill1'),
                          aura = parts.aura(HONEY, .8), gather = function() swarm(10)() end,
                          burst = function() glow(10, -40, 36, HONEY, .6) end }
-- Leaf-litter call: a centipede answers her and works the lane for twenty seconds.
kit.skill2 = moves.cast { value = 0, reach = { 48, 24 }, cd = 19, point = 1300, clone = 20, sound = sound('skill2'),
                          gather = function() glow(0, -70, 24, HONEY, .6) end,
                          burst = function() dust(40, 0, 1.3); spark(40, -8, 14, HONEY, 6) end }
-- Smoke ring: the lantern swung round her in a ring of choking smoke.
kit.skill3 = moves.spin { value = 850, reach = { 64, 24 }, cd = 13, point = 1400, turns = 3, hit = 'n_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -40, 56, i * 120, i * 120 + 200, 16, 'e8e0d0', .6) end end }
-- Dragonfly wings: she hums over the fight for ten seconds.
kit.skill4 = moves.buff { kind = 'cBuff', code = 18, length = 10, ultimate = true, cd = 30, point = 2800, sound = sound('ult'),
                          aura = parts.aura('c8f0ff', 1.1), gather = function() glow(0, -40, 50, 'c8f0ff', .6) end,
                          burst = function() glow(-20, -50, 80, 'c8f0ff', .6); spark(0, -90, 22, HONEY, 8) end }
-- Queen's wrath: the whole hive pours out on the foe; the bees go home after.
kit.skill5 = moves.ultimate { value = 3500, reach = { 48, 24 }, cd = 40, point = 3800, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = sting, last = { moves.RESUME },
                              gather = function() glow(0, -80, 40, HONEY, .7) end, finish = swarm(60) }
-- The roused hive's normal attack (17): a knot of bees that stings a foe far off.
kit.special1 = moves.cast { value = 650, reach = { 120, 24 }, hit = 'n_hit', sound = sound('attack'), burst = swarm(60) }

-- The flight's idle (18) and walk (19), on dragonfly wings.
moves.flight(kit, flight, parts.aura(HONEY, .7))

fighter 'Elvondra' { hp = 8400, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
