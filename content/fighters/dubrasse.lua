-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Dubrasse: a hound-warden of the border marches in a russet hooded coat
-- with a wolf-pelt mantle, a bronze eye-disc over one eye and a hooked
-- warden's glaive. When the disc opens, his eye sees through every veil and
-- copies the tricks of his foes; his stone hound stands guard where he sets it.
local parts = require 'parts'
local moves = require 'moves'

local RUSSET, BRONZE, SEER = '9a4a26', 'd8943a', '3ac8e8'

local look = {
  bg = 'b86a30',
  skin = 'd89a70', top = RUSSET, sleeve = '7a3a1e', pants = '3a3024', boot = '4a3020', cuff = BRONZE, bracer = '6a5a48',
  glove = '4a3020', hair = '6a4a30', iris = 'e0a040', mouth = 'flat', glare = .7, bw = 1.08, aw = 1.04, leg = .98,
  idle = { na = { -40, -30 }, w1 = -20, fa = { 36, 74 }, w2 = 6, lean = 4 },
}

-- A wolf-pelt mantle.
function look.back(s)
  parts.edged(flow('-10,-30,0 10,-30,0 8,0,8 -6,6,-10 -20,2,8 -26,-10,0', 0, -28, .6), '8a8478', 'c8c0b0', 3.4)
end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 13,16,8 -13,16,6', RUSSET, BRONZE, 2.2, 1.6)
  parts.belt('3a2418', BRONZE)
end

function look.trim(s) L('-10,-14,-6 4,-12,-4 11,-15,0', '5a2a14', .9) end

-- The hood, and the bronze disc over the far eye.
function look.hat(s)
  parts.locks(s, '-12,-14,0 18,-14,10 19,0,-8 13,-6,8 7,-1,-10 2,-6,10 -4,-1,-6 -6,-6,8 -11,4,0')
  P('-22,14,0 -23,-8 -14,-24 2,-27 16,-20 20,-12,-6 -8,-10,-6 -10,10,10', '7a3a1e', 3.4, function()
    L('-14,-20 2,-24 14,-18', '5a2a14', .8)
  end)
  P(O(11, -1, 4.6), BRONZE, 1.4, function() F(O(11, -1, 2), '5a3a14') end)
  rod('7,-3 -10,-8', '3a2418', 1)
end

-- The warden's glaive: a long haft and a hooked blade.
function look.w1(s)
  rod('0,30 0,-36', WOOD, 3)
  P('-2,-36,0 -3,-58,0 4,-66,0 10,-58 6,-52 3,-40,0', 'e8eef8', 1.2, function() F(B(-4, -66, 6, 30), 'a8b4cc') end)
  P(O(0, -36, 3), BRONZE, 1)
end

function look.w2(s) P(O(0, 0, 4.4), s.glove, 1.4) end

-- The open eye: the disc's shutter drawn back and the seer's light pouring out.
local seeing = parts.grown(look, 1.04, { iris = '60e8ff', cuff = '60e8ff' }, function(s)
  F(O(11, -1, 2.4), SEER)
  glow(11, -1, 10, SEER, .7)
end)

local function cut(i)
  return function()
    if i % 2 == 1 then smear(24, -56, 84, -40, 120, 24, BRONZE, .75) else smear(0, -40, 80, 80, 250, 12, BRONZE, .5) end
  end
end
local function flare(x, colour)
  return function()
    smear(20, -44, 40, -20, 20, 10, colour, .8)
    glow(x, -40, 26, colour, .8)
    spark(x, -40, 16, colour, 6)
  end
end
local function hound()
  P('30,0,0 30,-26 36,-40 46,-44 52,-36 56,-20 60,0,0', '8a8a90', 2.4, function()
    F(O(44, -36, 1.6), 'ffd040')
    L('36,-14 56,-14', '5a5a60', 1)
  end)
  dust(44, 0, 1.4)
end
local function sound(what) return 'Audio/Dubrasse/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 420, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = cut, sound = sound('attack') }
-- Marcher's lunge: the glaive drives in on a long step.
kit.skill1 = moves.dash { value = 1300, reach = { 64, 32 }, cd = 8, point = 1100, distance = 96, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() dust(-40, 0, 1) end, smear = cut(1) }
-- Signal flare: a bronze flare shot down the lane.
kit.skill2 = moves.cast { value = 1200, reach = { 144, 24 }, cd = 10, point = 1200, hit = 'n_hit', sound = sound('skill2'),
                          gather = function() glow(10, -60, 20, BRONZE, .6) end, burst = flare(90, BRONZE) }
-- Seer's eye: for twelve seconds the disc opens, the hidden are seen and his foes' tricks are his.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 12, cd = 20, point = 1500, sound = sound('skill3'),
                          aura = parts.aura(SEER, .8), gather = function() glow(11, -70, 16, SEER, .8) end,
                          burst = function() glow(0, -60, 70, SEER, .5); twinkle(11, -70, 12, SEER) end }
-- Stone hound: a hound of stone rises before him and guards the spot for fifteen seconds.
kit.skill4 = moves.cast { value = 2200, reach = { 64, 32 }, cd = 30, point = 3000, hit = 'b_hit', clone = 15, ultimate = true,
                          sound = sound('ult'), gather = function() glow(0, -80, 30, BRONZE, .6) end, burst = hound }
-- March of the pack: a flurry of glaive cuts that ends with a hooking throw.
kit.skill5 = moves.ultimate { value = 3700, reach = { 64, 32 }, cd = 40, point = 4000, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = cut, gather = function() glow(0, -80, 40, BRONZE, .7) end,
                              finish = function() smear(30, -40, 90, -60, 150, 28, 'ffc060', .85); spark(70, -30, 24) end }

-- The copied skills: a whirl of the glaive (17, its value the copy's) and a
-- seer's bolt (18); and the idle with the eye open (19).
kit.special1 = moves.spin { value = 1500, reach = { 64, 32 }, cd = 8, point = 1100, turns = 3, hit = 'n_hit', sound = sound('skill1'),
                            smear = function(i) return function() smear(0, -40, 60, i * 120, i * 120 + 200, 14, SEER, .6) end end }
kit.special2 = moves.cast { value = 1400, reach = { 160, 24 }, cd = 10, point = 1200, hit = 'f_hit', sound = sound('skill2'),
                            gather = function() glow(10, -60, 20, SEER, .7) end, burst = flare(100, SEER) }
moves.form(kit, seeing, { idle = 'special3' }, {
  aura = parts.aura(SEER, .7),
  record = { type = 'n_hit', value = 0, reach = { 48, 24 } },
})
kit.special1.look = seeing
kit.special2.look = seeing

-- The hound lands beside him with a howl that strikes every foe on the field (2000); the strike needs the hound at
-- his side, which is where it lands.
table.insert(kit.skill4.beats[2].events, { 'setCommand', 'setCounter' })

fighter 'Dubrasse' { hp = 11900, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
