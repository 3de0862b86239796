-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Helvisma: a broad marsh wrestler in a moss-green wrap and reed leggings,
-- with a wide lily-pad hat and bare, heavy fists. Her great slug friend
-- oozes down the lane beside her; when she calls up the mire's skin she
-- swells, slick and shining, shrugs off every blow and heals as she fights.
local parts = require 'parts'
local moves = require 'moves'

local MOSS, SLIME, LILY = '4a7a2a', 'c8e048', 'e878b8'

local look = {
  bg = '5a8a30',
  skin = 'c89868', top = MOSS, sleeve = MOSS, pants = '3a4a22', boot = '6a5a30', cuff = SLIME, bracer = '8a7a40',
  glove = 'c89868', hair = '3a2a1a', iris = '90c030', mouth = 'grin', glare = .45, bw = 1.3, aw = 1.24, leg = .9, fist = 1.3,
  front2 = true,
  idle = { na = { -30, -64 }, w1 = 14, fa = { 36, 78 }, w2 = 10, lean = 5 },
}

-- A thick braid down the back.
function look.hairback(s)
  P(flow('-6,-10,0 -14,2 -16,20 -12,30,0 -8,20 -4,4', -6, -6, 1), s.hair, 3, function()
    for _, y in ipairs { 6, 14, 22 } do L({ { -16, y }, { -8, y + 3 } }, '1a120a', .8) end
  end)
end

-- The moss wrap, knotted at the hip, with reeds woven through.
function look.outfit(s)
  P(flow('-11,-4,0 11,-4,6 14,14,8 -14,14,6', 0, -4, .5), MOSS, 2.6, function()
    for k = -2, 2 do L({ { k * 5, -2 }, { k * 5 + 1, 12 } }, '6a9a3a', .8) end
  end)
  parts.belt('6a5a30', false, -5, 4)
  P(O(8, -2, 3), '6a5a30', 1.2)
end

function look.trim(s) F('-2,-27,0 8,-27,0 6,-8,0 0,-8,0', '3a5a1a', .6) end

-- The wide lily-pad hat with a pink flower.
function look.hat(s)
  parts.locks(s, '-14,-14,0 18,-14,10 19,2,-8 12,-5,8 6,-1,-10 0,-6,10 -7,-1,0 -9,-5,8 -13,6,0', nil, -8)
  P(O(2, -20, 26, 5), '5a9a30', 2.4, function()
    L('2,-20 20,-22', '3a6a1a', .8)
    L('2,-20 -18,-22', '3a6a1a', .8)
  end)
  P(star(-8, -26, 5, 2.4), LILY, 1.2)
  F(O(-8, -26, 1.6), 'ffe060')
end

function look.w1(s) P(O(0, 0, 5.4), s.glove, 1.6) end
function look.w2(s) P(O(0, 0, 5.4), s.glove, 1.6) end

-- The mire's skin: the same wrestler swollen bigger, her skin slick and
-- shining green, ooze dripping from her fists.
local mire = parts.grown(look, 1.22, { skin = 'a8c060', glove = 'a8c060', top = '3a6a1a', iris = 'e0ff60' }, nil, function(s)
  glow(0, -20, 40, SLIME, .45)
end)

local function shove(i)
  return function()
    if i % 2 == 1 then smear(20, -44, 56, -30, 90, 18, SLIME, .7) else smear(10, -30, 50, 60, 200, 12, SLIME, .5) end
  end
end
local function splash(x)
  return function() spark(x, -20, 18, SLIME, 7); glow(x, -20, 30, MOSS, .6); dust(x, 0, 1.2) end
end
local function slug()
  P('24,0,0 24,-12 32,-22 46,-20 56,-8 60,0,0', 'c8d060', 2.6, function()
    L('30,-22 26,-32', '7a8a30', 1.4)
    L('36,-22 36,-32', '7a8a30', 1.4)
    F(O(26, -32, 1.6), INK)
    F(O(36, -32, 1.6), INK)
  end)
  glow(40, -10, 24, SLIME, .5)
end
local function sound(what) return 'Audio/Helvisma/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 320, reach = { 32, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = shove, sound = sound('attack') }
-- Bog slap: a two-handed slap that knocks the foe down.
kit.skill1 = moves.dash { value = 1010, reach = { 40, 32 }, cd = 19, point = 1100, distance = 48, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() dust(-30, 0, 1) end, smear = shove(1) }
-- Mud geyser: she stamps and the marsh throws the foe into the air.
kit.skill2 = moves.launcher { value = 1170, reach = { 40, 32 }, cd = 23, point = 1300, hit = 'f_hit', sound = sound('skill2'),
                              smear = splash(30) }
-- Mire's skin: for twelve seconds she is slick, strong, fast and healing.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 12, cd = 94, point = 1600, sound = sound('skill3'),
                          aura = parts.aura(SLIME, 1.1), gather = function() glow(0, -40, 40, SLIME, .6) end,
                          burst = function() glow(0, -50, 80, SLIME, .6); spark(0, -90, 20, SLIME, 8) end }
-- Slug friend: her great slug oozes up and works the lane for twenty seconds.
kit.skill4 = moves.cast { value = 1400, reach = { 40, 32 }, cd = 30, point = 3000, hit = 'c_hit', clone = 15, ultimate = true,
                          sound = sound('ult'), gather = function() glow(0, -70, 30, SLIME, .6) end, burst = slug }
-- Marsh crush: a storm of blows and a body-slam into the mud.
kit.skill5 = moves.ultimate { value = 2960, reach = { 64, 24 }, cd = 40, point = 4000, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = shove, gather = function() glow(0, -80, 40, SLIME, .7) end,
                              finish = splash(50) }

-- The mire's skin: its idle (17), walk (18) and heavier, wider normal attack (19, whose type the buffed attack takes).
moves.form(kit, mire, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(SLIME, 1.1),
  attack = moves.combo { type = 'c_hit', value = 490, reach = { 32, 48 }, hits = { 'n_hit', 'c_hit' }, smear = shove, sound = sound('attack') },
  record = { type = 'c_hit', value = 490, reach = { 32, 48 } },
})

fighter 'Helvisma' { hp = 7600, height = 66, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
