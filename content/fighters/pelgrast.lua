-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Pelgrast: a frost falconer of the high passes in a white fur parka with a
-- pale blue hem, a round fur hood and an ice-tipped short bow. With rime on
-- his string his every shot is an icicle; on a floe of ice he rides the wind
-- over the fight.
local parts = require 'parts'
local moves = require 'moves'

local FUR, ICE, DEEP = 'eef2f6', 'a8e8ff', '3a6a9a'

local look = {
  bg = '6aa8d8',
  skin = 'f0d0b8', top = FUR, sleeve = 'e0e6ee', pants = '5a6a7a', boot = '8a7a6a', cuff = ICE, glove = '8a7a6a',
  hair = 'c8b090', iris = '60c8ff', mouth = 'smirk', glare = .35, bw = 1, aw = .96, leg = .98, baggy = 1.3,
  idle = { na = { -36, -48 }, w1 = -8, fa = { 40, 80 }, w2 = 18, lean = 3 },
}

function look.outfit(s)
  P(flow('-11,-4,0 11,-4,6 14,16,8 -14,16,6', 0, -4, .5), FUR, 2.8, function()
    L('-14,14 14,14', ICE, 2.4)
    L('0,-2 0,12', 'c8d0dc', .8)
  end)
  parts.belt(DEEP, false, -5, 3.4)
end

function look.trim(s) F('-2,-27,0 8,-27,0 6,-6,0 0,-6,0', ICE, .4) end

-- The round fur hood framing the face.
function look.hat(s)
  parts.locks(s, '-14,-14,0 18,-14,10 19,0,-8 12,-6,8 6,-1,-10 0,-7,10 -8,-1,0 -10,-6,8 -14,4,0', nil, -8)
  P('-24,16,0 -26,-6 -16,-26 2,-30 18,-24 24,-10 22,2,-6 16,-18 2,-22 -12,-18 -16,0 -14,16,8', FUR, 3.4, function()
    L('-22,10 -24,-6 -14,-24 2,-28 18,-22', 'c8d0dc', 1.2)
  end)
end

-- The short bow with ice-tipped limbs.
function look.w1(s)
  P('0,-30,0 6,-20 8,0 6,20 0,30,0 3,20 4,0 3,-20', WOOD, 1.6)
  L('0,-30 -2,0 0,30', 'f0f0f0', .7)
  for _, y in ipairs { -32, 32 } do P(O(0, y, 2.4), ICE, 1) end
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

-- His flight: rime over the fur, borne on a floe of ice.
local flight = parts.grown(look, 1.05, { top = 'f4faff', cuff = 'd0f4ff', iris = 'c8f0ff' }, function(s)
  twinkle(10, -30, 8, ICE)
end)
local function floe()
  P('-30,-2,0 -20,-10 12,-12 32,-4 24,4 -22,4', ICE, 1.8, function() L('-20,-8 10,-10', 'ffffff', 1) end, { lit = 1.2 })
  glow(0, -2, 36, ICE, .45)
end

local function frost(i)
  return function()
    if i % 2 == 1 then smear(20, -46, 60, -30, 100, 14, ICE, .7) else smear(0, -34, 56, 70, 240, 10, ICE, .5) end
  end
end
local function icicle(x)
  return function()
    P(string.format('%g,-42,0 %g,-38,0 %g,-34,0', x - 14, x + 10, x - 14), 'e8f8ff', 1, nil, { lit = 1.3 })
    spark(x + 10, -38, 12, ICE, 5)
  end
end
local function sound(what) return 'Audio/Pelgrast/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
-- The second blow of the bow's limb leaves a splash of blue rime on the foe.
kit.attack = moves.combo { value = 520, reach = { 40, 24 }, hits = { 'n_hit', 'bl_hit', 'c_hit' }, smear = frost, sound = sound('attack') }
-- Rimed string: for eight seconds every shot is an icicle that flies far.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 11, point = 1200, sound = sound('skill1'),
                          aura = parts.aura(ICE, .8), gather = function() twinkle(0, -70, 10, ICE) end,
                          burst = function() glow(0, -60, 40, ICE, .6) end }
-- Ice lance: one long shot that pins the foe in place.
kit.skill2 = moves.cast { value = 1840, reach = { 160, 24 }, cd = 5, point = 1300, hit = 'c_hit', sound = sound('skill2'),
                          gather = function() glow(10, -50, 20, ICE, .7) end, burst = icicle(76) }
-- Blizzard turn: a spinning flurry of frozen shards close by.
kit.skill3 = moves.spin { value = 1120, reach = { 64, 24 }, cd = 5, point = 1400, turns = 3, hit = 'n_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -40, 56, i * 120, i * 120 + 200, 14, ICE, .6) end end }
-- Ice floe: he rides a floe of ice on the wind for ten seconds.
kit.skill4 = moves.buff { kind = 'cBuff', code = 18, length = 10, ultimate = true, cd = 30, point = 2800, sound = sound('ult'),
                          aura = parts.aura(ICE, 1.1), gather = function() glow(0, -10, 40, ICE, .6) end,
                          burst = function() floe(); spark(0, -80, 22, ICE, 8) end }
-- Whiteout: a storm of close shots that ends in a burst of frost; the string thaws.
kit.skill5 = moves.ultimate { value = 4590, reach = { 48, 24 }, cd = 40, point = 3800, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = frost, last = { moves.RESUME },
                              gather = function() glow(0, -90, 40, ICE, .7) end,
                              finish = function() glow(60, -36, 60, 'ffffff', .8); spark(60, -36, 26, ICE, 9) end }
-- The rimed string's normal attack (17): an icicle shot at a foe far off.
kit.special1 = moves.cast { value = 850, reach = { 120, 24 }, hit = 'n_hit', sound = sound('attack'), burst = icicle(70) }

-- The flight's idle (18) and walk (19), on the ice floe.
moves.flight(kit, flight, floe)

fighter 'Pelgrast' { hp = 13700, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
