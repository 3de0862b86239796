-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Ruvelda: an ember dancer in a crimson wrap-dress and a sash of flame
-- colours, her copper hair up in two loops, a great folding war fan in her
-- hand. When she lights the fan, every wave of it sends embers far down the lane.
local parts = require 'parts'
local moves = require 'moves'

local CRIMSON, EMBER, ASH = 'b8203a', 'ffae3a', '3a2a30'

local look = {
  bg = 'c83848',
  skin = 'f0c8a0', top = CRIMSON, sleeve = CRIMSON, pants = '5a1a28', boot = ASH, cuff = EMBER, glove = 'f0c8a0',
  hair = 'd8602a', iris = 'ffa030', lash = true, mouth = 'smirk', glare = .4, lid = .2, bw = .84, aw = .84, leg = 1.1,
  baggy = 1.2, tall = 1.02,
  idle = { na = { -26, -70 }, w1 = 30, fa = { 44, 100 }, w2 = 30, lean = 2 },
}

function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 14,18,0 0,14,0 -14,18,4', 0, -4, .5), CRIMSON, 2.6, function()
    L('-8,-2 6,12', '8a1028', 1)
  end)
  parts.belt(EMBER, false, -5, 3.6)
  P(flow('8,-3,0 18,4 14,14,0 10,4', 0, -3, .8), EMBER, 1.4)
end

function look.trim(s) F('-2,-27,0 8,-27,0 6,-6,0 0,-6,0', EMBER, .5) end

-- Copper hair up in two loops, with ember pins.
function look.hat(s)
  parts.locks(s, '-16,-14,0 18,-14,10 20,4,-10 13,-5,8 7,-1,-10 2,-7,10 -6,-1,0 -8,-6,8 -14,8,0', nil, -7)
  for _, x in ipairs { -12, 12 } do
    P(O(x, -26, 6), s.hair, 2, function() F(O(x, -26, 2.4), mix(s.hair, INK, .3)) end)
    F(O(x, -32, 1.6), EMBER)
  end
end

-- The war fan: ribs of dark wood and a crimson leaf edged in gold.
function look.w1(s)
  P('0,6,0 -26,-26 -14,-36 0,-40 14,-36 26,-26', CRIMSON, 1.6, function()
    for k = -2, 2 do L({ { 0, 6 }, { k * 12, -36 + math.abs(k) * 4 } }, ASH, .7) end
    L('-26,-26 -14,-36 0,-40 14,-36 26,-26', GOLD, 1.8)
  end)
  P(O(0, 6, 2.2), GOLD, 1)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

local function wave(i)
  return function()
    if i % 2 == 1 then smear(20, -52, 64, -40, 120, 20, EMBER, .7) else smear(0, -36, 60, 70, 250, 12, CRIMSON, .6) end
  end
end
local function embers(x)
  return function()
    for k = 0, 4 do F(O(x - 20 + k * 10, -36 + math.sin(k * 1.7) * 8, 2.4), EMBER, .9) end
    glow(x, -36, 30, EMBER, .7)
  end
end
local function sound(what) return 'Audio/Ruvelda/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = wave, sound = sound('attack') }
-- Kindled fan: for eight seconds each wave of the fan throws embers far down the lane.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 11, point = 1200, sound = sound('skill1'),
                          aura = parts.aura(EMBER, .8), gather = function() glow(10, -70, 24, EMBER, .7) end,
                          burst = function() spark(10, -70, 20, EMBER, 8) end }
-- Flame step: a dancing rush that ends in a cut of the fan's edge.
kit.skill2 = moves.dash { value = 1340, reach = { 96, 16 }, cd = 3, point = 1200, distance = 110, hit = 'c_hit', sound = sound('skill2'),
                          trail = function() smear(-60, 78, 86, -20, 20, 10, EMBER, 1) end, smear = wave(1) }
-- Gust of cinders: one great sweep that blows a wall of fire at the foe.
kit.skill3 = moves.cast { value = 1550, reach = { 96, 16 }, cd = 4, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                          gather = function() glow(0, -60, 24, EMBER, .6) end, burst = embers(70) }
-- Whirling pyre: she spins like a flame and cuts all round.
kit.skill4 = moves.spin { value = 1030, reach = { 48, 16 }, cd = 30, point = 3000, turns = 5, hit = 'o_hit', sound = sound('ult'),
                          smear = function(i) return function() smear(0, -40, 60, i * 72, i * 72 + 220, 18, EMBER, .7) end end }
kit.skill4.beats[1].events = { { 'setOugis', '' } }
-- Phoenix dance: a flurry of fan strikes, then a burst of wings of flame.
kit.skill5 = moves.ultimate { value = 3720, reach = { 48, 16 }, cd = 40, point = 3800, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = wave, gather = function() glow(0, -90, 40, EMBER, .7) end,
                              finish = function() glow(60, -50, 70, EMBER, .8); spark(60, -50, 26, 'ffe080', 9) end }
-- The kindled fan's normal attack (17): a star of embers flung at a foe far off.
kit.special1 = moves.cast { value = 670, reach = { 128, 24 }, bullet = 'RuveldaSRK', sound = sound('attack'), burst = embers(40) }

-- The flame step: her shadow-cloak sweeps out behind her as she sets off, and the rush leaves ghosts of her.
kit.skill2.beats[1].events = { { 'setCommand', 'addExtern' } }
-- (an after-image copies the frame just drawn, so it leads its beat's events)
table.insert(kit.skill2.beats[2].events, 1, { 'setShadow', '' })
table.insert(kit.skill2.beats[3].events, 1, { 'setShadow', '' })

fighter 'Ruvelda' { hp = 11900, height = 64, speed = 224, look = look, kit = kit, entries = { 17 } }
