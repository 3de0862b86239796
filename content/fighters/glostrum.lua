-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Glostrum: a tall, gaunt bell-ringer of a mountain temple in a saffron
-- robe over grey, bald but for a long topknot, a string of prayer beads
-- round his neck and a great bronze bell swung on a chain. Every blow
-- rings; when he strikes his own chest the bronze spreads over his skin and
-- he wades in ringing like the bell itself.
local parts = require 'parts'
local moves = require 'moves'

local SAFFRON, BRONZE, SLATE, PEAL = 'e89a2a', 'c88a3a', '5a5a68', 'ffe8a0'

local look = {
  bg = 'c87a2a',
  skin = 'd8a878', top = SAFFRON, sleeve = SLATE, pants = SLATE, boot = '3a3028', cuff = BRONZE, glove = 'd8a878',
  hair = '2a2420', iris = '8a5a2a', mouth = 'flat', glare = .3, lid = .45, bw = .86, aw = .9, leg = 1.16, tall = 1.12,
  front2 = true,
  idle = { na = { -30, -20 }, w1 = 170, fa = { 40, 96 }, w2 = 10, lean = 1 },
}

-- The saffron robe wrapped over one shoulder, falling to the shins.
function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 13,26,0 -13,26,4', 0, -4, .4), SAFFRON, 2.8, function()
    L('-10,-2 8,22', mix(SAFFRON, INK, .3), 1)
    L('-12,20 12,20', BRONZE, 1.4)
  end)
  parts.belt(SLATE, false, -5, 3)
end
function look.trim(s) F('-10,-27,0 8,-27,0 -6,-4,0 -10,-4,0', mix(SAFFRON, INK, .2), .8) end

-- Prayer beads.
function look.collar(s)
  for k = 0, 8 do
    local a = math.pi * (.1 + k * .1)
    F(O(math.cos(a) * 11, -24 + math.sin(a) * 8, 1.6), k == 4 and BRONZE or '5a3a24')
  end
end

-- Bald, with a long topknot tied in a bronze ring.
function look.hat(s)
  P(flow('-4,-24,0 2,-30 -2,-38 -10,-44 -16,-36,0 -8,-34', 0, -26, .6), s.hair, 2.4)
  P(O(-1, -27, 3, 2), BRONZE, 1)
end

-- The great bell on its chain.
function look.w1(s)
  for k = 0, 4 do L(O(0, -4 - k * 5, 1.6, 2.6), '8a8a98', 1.1) end
  P('-4,-26,0 -10,-32 -12,-48 -6,-54 6,-54 12,-48 10,-32 4,-26,0', BRONZE, 2.4, function()
    L('-11,-34 11,-34', mix(BRONZE, INK, .35), 1.2)
    F(leaf(-6, -50, -4, -34, 20), 'ffffff', .3)
  end)
  -- The mouth of the bell and its clapper.
  P(O(0, -54, 13, 3.4), mix(BRONZE, INK, .2), 1.2, function() F(O(0, -54, 10, 2.2), '2a1a10') end)
  P(O(0, -57, 2.6), '6a5a48', 1)
  P(O(0, -24, 2.4), mix(BRONZE, INK, .3), 1)
end
function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

-- Bronze skin: the same monk built heavier, his skin and robe gone to
-- ringing bronze, a halo of sound round his head.
local bronze = parts.grown(look, 1.16, { skin = 'c89048', glove = 'c89048', top = 'f0b040', sleeve = '6a5a48', iris = PEAL }, function(s)
  L(O(0, -20, 22, 6), PEAL, 1.4, .7)
end)

local function ring(x, y, r)
  return function() for k = 0, 2 do L(O(x, y, r + k * 8, (r + k * 8) * .6), PEAL, 1.6 - k * .4, .8 - k * .2) end end
end
local function swing(i)
  return function()
    if i % 2 == 1 then smear(18, -52, 66, -40, 130, 18, BRONZE, .75) else smear(0, -40, 60, 70, 240, 12, PEAL, .5) end
  end
end
local function sound(what) return 'Audio/Glostrum/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 380, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = swing, sound = sound('attack') }
-- Toll: the bell swung up from below throws the foe into the air.
kit.skill1 = moves.launcher { value = 1300, reach = { 40, 32 }, cd = 16, point = 1100, hit = 'f_hit', sound = sound('skill1'),
                              smear = function() smear(10, -30, 60, 150, -10, 20, BRONZE, .9); ring(30, -60, 8)() end }
-- Ringing chain: he whirls the bell round him on its chain.
kit.skill2 = moves.spin { value = 1100, reach = { 48, 32 }, cd = 20, point = 1200, turns = 3, hit = 'n_hit', sound = sound('skill2'),
                          smear = function(i) return function() smear(0, -44, 52, i * 120, i * 120 + 220, 16, BRONZE, .7) end end }
-- Bronze skin: ten seconds of ringing bronze, slow to stop and hard to hurt.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 40, point = 1500, sound = sound('skill3'),
                          aura = parts.aura(PEAL, 1), gather = ring(0, -50, 10), burst = function() glow(0, -50, 70, BRONZE, .6); ring(0, -50, 20)() end }
-- Great bell: the bell swells over him and he brings it down on the foe.
kit.skill4 = moves.cast { value = 2900, reach = { 48, 32 }, cd = 30, point = 3000, hit = 'ob_hit', ultimate = true, sound = sound('ult'),
                          gather = function() glow(0, -80, 40, PEAL, .6) end,
                          burst = function()
                            P('30,-4,0 22,-10 18,-54 30,-66 54,-66 66,-54 62,-10 54,-4,0', BRONZE, 2.4, function() L('22,-18 62,-18', mix(BRONZE, INK, .35), 1.6) end)
                            dust(42, 0, 1.6)
                          end }
-- Temple peal: three strokes of the bell, and its peal rolls down the lane.
kit.skill5 = moves.ultimate { value = 3600, reach = { 96, 24 }, cd = 40, point = 3800, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult2'), smear = swing, gather = ring(0, -70, 10), finish = ring(60, -40, 14) }

-- Bronze skin's idle (17), walk (18) and ringing normal attack (19).
moves.form(kit, bronze, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(PEAL, .9),
  attack = moves.combo { type = 'c_hit', value = 640, reach = { 32, 48 }, hits = { 'c_hit', 'n_hit', 'c_hit' }, smear = swing, sound = sound('attack') },
  record = { type = 'c_hit', value = 640, reach = { 32, 48 } },
})

fighter 'Glostrum' { hp = 8600, height = 70, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
