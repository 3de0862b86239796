-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Glaswen: a hill-country kite flyer, small and nimble, in a patched
-- sky-blue smock and yellow leggings, two short braids under a knitted cap,
-- a spool of line in one hand and her diamond kite riding the wind over
-- her shoulder. When she lets the kite climb, it dives on foes far down
-- the lane; in her last gust she goes to war as GlaswenWar: an iron cap
-- with a red crest, a quilted coat, and the kite edged with blades.
local parts = require 'parts'
local moves = require 'moves'

local SKY, LINEN, SUN, KITE, WIND = '4a9ad8', 'f0e8d0', 'f0c030', 'e84a5a', 'd8f4ff'
local IRON, CREST, STEELKITE = '7a8494', 'c82a2a', 'c8d0dc'

local look = {
  bg = '5aa8e0',
  skin = 'ffd8b8', top = SKY, sleeve = SKY, pants = SUN, boot = '6a4a2a', cuff = LINEN, glove = 'ffd8b8',
  hair = 'a8602a', iris = '3a8a5a', lash = true, mouth = 'grin', glare = .15, eh = 1.1, bw = .8, aw = .82, leg = .92, tall = .92,
  idle = { na = { -40, -70 }, w1 = 30, fa = { 40, 90 }, w2 = 20, lean = 4 },
}

-- The diamond kite riding over her shoulder, its tail of bows.
local function kite(colour, edge, blades)
  return function(s)
    L('-2,-20 -24,-60', LINEN, .6, .8)
    T(-28, -76, -14, 1.35, function()
      P('0,-16,0 12,0,0 0,16,0 -12,0,0', colour, 1.6, function()
        L('0,-16 0,16', mix(colour, INK, .3), .8)
        L('-12,0 12,0', mix(colour, INK, .3), .8)
        F('0,-16,0 12,0,0 0,0,0', 'ffffff', .25)
      end)
      if blades then for _, p in ipairs { { 0, -16 }, { 12, 0 }, { 0, 16 }, { -12, 0 } } do P(O(p[1], p[2], 2.6), edge, 1) end end
      L('0,16 -4,24 2,30 -2,38', edge, 1)
      for k = 1, 3 do F(O(k % 2 == 0 and 2 or -4, 22 + k * 6, 2, 1.2), edge) end
    end)
  end
end
look.back = kite(KITE, SUN)

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 12,8,8 -12,8,6', SKY, LINEN, 1.6, 1.4)
  parts.belt('6a4a2a', false, -5, 3)
  -- A patch.
  P(B(2, 0, 6, 5, 1), SUN, .8)
end
function look.trim(s) P(B(-4, -20, 6, 6, 1), 'e8d060', .8) end

-- A knitted cap over two short braids.
function look.hairback(s)
  for _, x in ipairs { -14, 12 } do P(flow(string.format('%g,-4,0 %g,10 %g,18,0 %g,10', x, x - 2, x + 2, x + 4), x, -4, .4), s.hair, 2) end
end
function look.hat(s)
  parts.locks(s, '-16,-12,0 18,-12,10 19,6,-10 12,-4,8 6,0,-10 0,-6,10 -8,0,0 -10,-4,8 -15,8,0', nil, -6)
  P('-18,-10,0 -16,-22 -4,-28 10,-26 19,-12,0', '3a7ab8', 2.6, function() for k = -2, 2 do L(string.format('%g,-12 %g,-24', k * 6, k * 5), '2a5a98', .8) end end)
  P(O(0, -30, 4), SUN, 1.2)
end

-- The spool of line.
function look.w1(s)
  P(O(0, -4, 4.4), WOOD, 1.4, function() L(O(0, -4, 2.4), LINEN, 1.2) end)
  L('0,-6 -8,-40', LINEN, .6, .8)
end
function look.w2(s) P(O(0, 0, 3.6), s.glove, 1.2) end

local function gust(i)
  return function()
    if i % 2 == 1 then smear(18, -44, 56, -40, 110, 12, WIND, .7) else smear(0, -34, 52, 70, 240, 8, 'ffffff', .5) end
  end
end
-- The kite's dive on a foe far off.
local function dive(x, colour)
  return function()
    L(string.format('10,-44 %g,-40', x - 8), LINEN, .6, .8)
    T(x, -36, 40, function() P('0,-12,0 9,0,0 0,12,0 -9,0,0', colour, 1.4) end)
    smear(x - 30, -70, 40, -40, 10, 8, WIND, .6)
  end
end
local function whirl(x) return function() for k = 0, 2 do L(O(x, -30 - k * 10, 14 - k * 3, 5), WIND, 1.6, .8) end end end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Glaswen')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 590, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = gust, sound = sound('attack') }
-- Let it climb: for eight seconds the kite rides high, and every pull of the line dives it on a foe far off.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 11, point = 1200, sound = sound('skill1'),
                          aura = parts.aura(WIND, .8), gather = function() glow(-28, -76, 28, WIND, .7) end,
                          burst = function() twinkle(-28, -96, 14, WIND) end }
-- Updraft: a gust under the foe's feet throws it into the air.
kit.skill2 = moves.launcher { value = 1970, reach = { 96, 16 }, cd = 3, point = 1200, hit = 'f_hit', sound = sound('skill2'),
                              smear = whirl(60) }
-- Crosswind: a sweep of the line that knocks the foe down the lane.
kit.skill3 = moves.cast { value = 2120, reach = { 96, 16 }, cd = 3, point = 1300, hit = 'c_hit', sound = sound('skill3'),
                          gather = function() glow(0, -50, 24, WIND, .6) end, burst = function() smear(56, -30, 90, -10, 10, 10, WIND, .8) end }
-- Kite storm: she spins the kite round the foe in a whirl of strikes.
kit.skill4 = moves.ultimate { value = 4400, reach = { 48, 16 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = gust, gather = function() glow(-18, -62, 30, WIND, .6) end, finish = dive(50, KITE) }
-- Last gust: a great wind tears at the foe, and she goes to war as GlaswenWar.
kit.skill5 = moves.cast { value = 5140, reach = { 48, 16 }, cd = 40, point = 3500, hit = 'ob_hit', ultimate = true, transform = true, sound = sound('ult2'),
                          gather = function() glow(0, -60, 40, WIND, .6) end, burst = function() whirl(40)(); whirl(70)() end }
-- The climbing kite's normal attack (17): the kite dives on a foe up to 128 away and its line pulls her in
-- after it (a normal attack strikes only as far as the combo's reach, so the pull carries her there; it stops at
-- the foe).
kit.special1 = moves.cast { value = 980, reach = { 128, 24 }, hit = 'n_hit', sound = sound('attack'), burst = dive(56, KITE) }
kit.special1.beats[1].events = { { 'setCharge', '220' } }
kit.special1.beats[1].pre = function() smear(-50, -30, 40, -10, 10, 8, WIND, .6) end

-- The updraft takes her too: after the gust the kite pulls her up and back, she hangs on the wind a moment, the
-- kite catches a second gust that carries her higher, and she drops back to the ground.
for _, e in ipairs { { 'setJump', 'false' } } do table.insert(kit.skill2.beats[2].events, e) end
kit.skill2.beats[3].events = { { 'setDelay', '30' }, { 'stopJump', '30' }, { 'setCommand', 'pauseJump' }, { 'setDelay', '80' } }

fighter 'Glaswen' { hp = 11400, height = 58, speed = 224, look = look, kit = kit, entries = { 17 } }

-- GlaswenWar: the kite flyer gone to war, grown taller and armoured, her kite edged with blades.
local war = parts.grown(look, 1.14, { top = '2a5a9a', sleeve = '2a5a9a', cuff = IRON, bracer = IRON, iris = '5ad08a', bg = '3a6ab0' }, function(s)
  P('-19,-8,0 -18,-22 -4,-30 12,-28 20,-10,0', IRON, 2.6, function() L('-18,-10 20,-10', mix(IRON, INK, .3), 1.4) end)
  parts.plume(0, -28, -16, -44, CREST, 14)
end)
war.back = kite(STEELKITE, CREST, true)
war.outfit = function(s)
  P('-11,-4,0 11,-4,6 13,14,8 -13,14,6', '2a5a9a', 2.6, function()
    for y = 0, 10, 5 do L(string.format('-12,%g 12,%g', y, y), '1a3a6a', .8) end
  end)
  parts.belt('4a3020', IRON)
end

sound = sounds('GlaswenWar')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 680, reach = { 44, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = gust, sound = sound('attack') }
-- War kite: for eight seconds the bladed kite dives on foes far off.
kit2.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 11, point = 1400, sound = sound('skill1'),
                           aura = parts.aura(CREST, .8), gather = function() glow(-18, -62, 24, CREST, .6) end,
                           burst = function() spark(-18, -70, 16, IRON, 6) end }
-- Charge of the wind: she runs the foe down behind a wall of wind.
kit2.skill2 = moves.dash { value = 2190, reach = { 96, 16 }, cd = 3, point = 1300, distance = 110, hit = 'c_hit', sound = sound('skill2'),
                           trail = function() smear(-60, -20, 50, -10, 10, 10, WIND, .7) end, smear = gust(1) }
-- Blade wheel: the kite whirls round her on a short line.
kit2.skill3 = moves.spin { value = 1660, reach = { 96, 16 }, cd = 3, point = 1400, turns = 3, hit = 'f_hit', sound = sound('skill3'),
                           smear = function(i) return function() smear(0, -40, 70, i * 120, i * 120 + 200, 14, CREST, .7) end end }
-- Falling hawk: the kite drops on the foe from the top of the sky.
kit2.skill4 = moves.cast { value = 4540, reach = { 48, 16 }, cd = 30, point = 3200, hit = 'ob_hit', ultimate = true, sound = sound('ult'),
                           gather = function() glow(-18, -90, 30, CREST, .6) end, burst = dive(50, STEELKITE) }
-- Storm banner: a flurry of blows in a gale, and the kite cuts last.
kit2.skill5 = moves.ultimate { value = 5750, reach = { 48, 16 }, cd = 40, point = 3900, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                               sound = sound('ult2'), smear = gust, gather = function() glow(0, -80, 40, WIND, .7) end,
                               finish = function() dive(50, STEELKITE)(); whirl(50)() end }
-- The war kite's normal attack (17): a bladed dive on a foe up to 128 away, its line pulling her in after it.
kit2.special1 = moves.cast { value = 1080, reach = { 128, 24 }, hit = 'c_hit', sound = sound('attack'), burst = dive(56, STEELKITE) }
kit2.special1.beats[1].events = { { 'setCharge', '220' } }
kit2.special1.beats[1].pre = function() smear(-50, -30, 40, -10, 10, 8, CREST, .6) end

fighter 'GlaswenWar' { hp = 13100, height = 64, speed = 224, look = war, kit = kit2, entries = { 17 } }
