-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- StelvornZelvane: a lean night reaper in a hooded violet cloak torn to
-- ribbons at the hem, long silver hair, a thin horned circlet and a long
-- crescent scythe. Shadows rise at her call; when she wraps herself in the
-- dusk her cloak spreads like wings and her eyes burn violet.
local parts = require 'parts'
local moves = require 'moves'

local VIOLET, NIGHT, MOON, BLOOM = '5a2a8a', '24182e', 'e0e8ff', 'c070ff'

local look = {
  bg = '5a3a9a',
  skin = 'e8d8e0', top = NIGHT, sleeve = VIOLET, pants = NIGHT, boot = '1a1420', cuff = BLOOM, glove = NIGHT,
  hair = 'e4e8f4', iris = BLOOM, lash = true, mouth = 'flat', glare = .7, lid = .35, bw = .84, aw = .86, leg = 1.16, tall = 1.06,
  idle = { na = { -46, -30 }, w1 = -20, fa = { 40, 88 }, w2 = 10, lean = 5 },
}

-- The cloak, torn into ribbons at the hem.
function look.back(s)
  P(flow('-8,-30,0 8,-28,0 6,24,0 0,18,0 -6,30,0 -12,20,0 -18,32,0 -24,18,0 -20,-10', 0, -28, 1.1), VIOLET, 3, function()
    L(flow('-6,-20 -10,20', 0, -28, 1.1), mix(VIOLET, INK, .3), 1)
  end)
end
function look.hairback(s) P(flow('-6,-10,0 -16,4 -20,28 -12,40,0 -8,24 -2,6', -6, -6, 1), s.hair, 3) end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 12,14,8 -12,14,6', NIGHT, VIOLET, 1.8, 1.4)
  parts.belt(VIOLET, MOON, -5, 3)
end
function look.trim(s) L('-8,-27 0,-6 8,-27', BLOOM, 1) end

-- The hood thrown back over silver hair, and the horned circlet.
function look.hat(s)
  parts.locks(s, '-16,-14,0 18,-14,10 19,6,-10 12,-6,8 6,-1,-10 0,-7,10 -8,-1,0 -10,-6,8 -15,10,0', nil, -8)
  L('-16,-12 0,-16 18,-12', MOON, 1.4)
  for _, x in ipairs { -12, 14 } do P(string.format('%g,-14,0 %g,-26,0 %g,-14,0', x - 2, x + (x > 0 and 4 or -4), x + 2), MOON, 1) end
  gem(1, -16, 2, BLOOM)
end

-- The long crescent scythe.
function look.w1(s)
  rod('0,40 0,-46', '3a2a3a', 2.6)
  P('0,-46,0 14,-50 34,-40 42,-26,0 28,-36 12,-40 0,-40,0', MOON, 1.2, function() L('6,-44 30,-38', 'b8c0e0', .8) end, { lit = 1.2 })
end
function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

-- Wrapped in dusk: taller, the cloak spread like wings, eyes burning.
local dusk = parts.grown(look, 1.14, { sleeve = '7a3aba', cuff = 'ffffff', iris = 'f0c0ff', hair = 'f8f0ff' }, function(s)
  glow(1, -16, 10, BLOOM, .6)
end, function(s)
  for _, w in ipairs { { -40, -60, 30 }, { -44, -20, 26 } } do P(leaf(-4, -24, w[1], w[2], w[3]), '3a1a5a', 1.6, nil, { cast = .4 }) end
end)

local function reap(i)
  return function()
    if i % 2 == 1 then smear(24, -56, 80, -50, 130, 18, BLOOM, .75) else smear(0, -40, 76, 80, 260, 10, MOON, .5) end
  end
end
local function hands(x)
  return function()
    for k = -1, 1 do F(string.format('%g,0,0 %g,-24 %g,-34,0 %g,-26 %g,0,0', x + k * 12 - 4, x + k * 12 - 5, x + k * 12, x + k * 12 + 5, x + k * 12 + 4), NIGHT, .9) end
    glow(x, -14, 30, BLOOM, .4)
  end
end
local function sound(what) return 'Audio/StelvornZelvane/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 410, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = reap, sound = sound('attack') }
-- Night lunge: she glides in and hooks the foe with the scythe.
kit.skill1 = moves.dash { value = 1300, reach = { 44, 32 }, cd = 8, point = 1100, distance = 80, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() smear(-60, 56, 86, -20, 20, 12, VIOLET, 1) end, smear = reap(1) }
-- Reaping circle: a full turn of the scythe around her.
kit.skill2 = moves.spin { value = 1200, reach = { 48, 32 }, cd = 10, point = 1200, turns = 2, hit = 'f_hit', sound = sound('skill2'),
                          smear = function(i) return function() smear(0, -44, 60, i * 180, i * 180 + 240, 16, BLOOM, .7) end end }
-- Mantle of dusk: for ten seconds the night wraps her.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 22, point = 1500, sound = sound('skill3'),
                          aura = parts.aura(BLOOM, 1), gather = function() glow(0, -40, 40, NIGHT, .6) end,
                          burst = function() glow(0, -50, 70, BLOOM, .5); twinkle(0, -80, 14, MOON) end }
-- Grasping dark: hands of shadow rise under the foe and drag it down.
kit.skill4 = moves.cast { value = 2900, reach = { 48, 32 }, cd = 30, point = 3000, hit = 'ob_hit', ultimate = true, sound = sound('ult'),
                          gather = function() glow(0, -70, 36, BLOOM, .6) end, burst = hands(40) }
-- Eclipse: a storm of scythe strokes under a black moon.
kit.skill5 = moves.ultimate { value = 3800, reach = { 72, 24 }, cd = 40, point = 3900, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = reap, gather = function() P(O(0, -100, 12), NIGHT, 1, function() L(O(0, -100, 12), BLOOM, 1.6) end) end,
                              finish = function() smear(20, -50, 90, -60, 200, 26, BLOOM, .9); glow(60, -40, 40, MOON, .6) end }

-- The mantle's idle (17), gliding walk (18) and wide reaping stroke (19).
moves.form(kit, dusk, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(BLOOM, .9),
  attack = moves.combo { type = 'f_hit', value = 640, reach = { 32, 48 }, hits = { 'c_hit', 'f_hit' }, smear = reap, sound = sound('attack') },
  record = { type = 'f_hit', value = 640, reach = { 32, 48 } },
})

fighter 'StelvornZelvane' { hp = 11100, height = 68, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
