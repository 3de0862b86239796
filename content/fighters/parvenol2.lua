-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Parvenol2: a broad war drummer of the steppe, bare-chested under a
-- leather harness, a red crest of hair and red bars of war paint, a great
-- hide drum slung on his back and two knotted bone drumsticks that he
-- fights with. When he beats the war rhythm his paint burns and the drum
-- booms with every step.
local parts = require 'parts'
local moves = require 'moves'

local HIDE, LEATHER, PAINT, BOOM = 'e8d0a0', '7a4a2a', 'd8302a', 'ffb040'

local look = {
  bg = 'a8482a',
  skin = 'c88a5a', top = 'c88a5a', sleeve = nil, pants = '4a3a2a', boot = '6a4a2a', cuff = PAINT, bracer = LEATHER,
  glove = 'c88a5a', hair = PAINT, iris = '5a3a1a', mouth = 'grin', glare = .6, bw = 1.3, aw = 1.26, leg = .92, fist = 1.2,
  front2 = true,
  idle = { na = { -44, -70 }, w1 = 30, fa = { 40, 90 }, w2 = 40, lean = 6 },
}

-- The great drum on his back, and its strap.
function look.back(s)
  P(O(-14, -20, 13, 16), HIDE, 2.6, function()
    L(O(-14, -20, 13, 16), PAINT, 2.4)
    for k = 0, 5 do L(string.format('%g,%g %g,%g', -26 + k * 4.6, -34, -25 + k * 4.6, -6), LEATHER, .6) end
  end)
end

-- Bare chest, leather harness crossed over it.
function look.trim(s)
  L('-10,-26 10,-6', LEATHER, 3)
  L('10,-26 -10,-6', LEATHER, 3)
  P(O(0, -16, 3), BOOM, 1)
  L('-6,-22 6,-22', mix(s.skin, INK, .3), .6)
end
function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 13,12,8 -13,12,6', '4a3a2a', LEATHER, 2, 1.4)
  parts.belt(LEATHER, BOOM)
end

-- A red crest of hair and bars of war paint.
function look.hat(s)
  P('-10,-18,0 -16,-26,0 -8,-28,0 -10,-38,0 -2,-32,0 2,-42,0 6,-32,0 14,-36,0 10,-26,0 16,-22,0 8,-18,0', s.hair, 2.6)
  for _, y in ipairs { -4, 0 } do L(string.format('4,%g 16,%g', y, y), PAINT, 1.6) end
end

-- The knotted bone drumsticks.
local function stick(s)
  rod('0,8 0,-26', 'efe4cc', 2.4)
  P(O(0, -28, 4), 'efe4cc', 1.4)
  L('-2,-4 2,-4', LEATHER, 1.2)
end
look.w1 = stick
look.w2 = stick

-- The war rhythm: the drummer swollen with it, his paint alight, the drum glowing.
local rhythm = parts.grown(look, 1.18, { skin = 'd89a60', top = 'd89a60', glove = 'd89a60', hair = 'ff6a30', iris = BOOM }, nil, function(s)
  glow(-14, -20, 22, BOOM, .5)
end)

local function beat(i)
  return function()
    if i % 2 == 1 then smear(20, -46, 54, -30, 90, 14, BOOM, .7) else smear(6, -34, 50, 70, 220, 10, PAINT, .5) end
  end
end
local function boom(x, r)
  return function() for k = 0, 2 do L(O(x, -30, r + k * 8, (r + k * 8) * .5), BOOM, 2 - k * .5, .8 - k * .2) end; dust(x, 0, 1.2) end
end
local function sound(what) return 'Audio/Parvenol2/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 340, reach = { 36, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = beat, sound = sound('attack') }
-- Drum roll: both sticks whirl in a rattle of blows.
kit.skill1 = moves.spin { value = 1100, reach = { 40, 32 }, cd = 13, point = 1100, turns = 4, hit = 'n_hit', sound = sound('skill1'),
                          smear = function(i) return function() smear(0, -40, 46, i * 90, i * 90 + 200, 12, BOOM, .7) end end }
-- War stamp: he stamps, and the ground throws the foe up.
kit.skill2 = moves.launcher { value = 1400, reach = { 40, 32 }, cd = 15, point = 1300, hit = 'f_hit', sound = sound('skill2'),
                              smear = boom(30, 8) }
-- War rhythm: ten seconds of his drum's beat in his blood.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 33, point = 1500, sound = sound('skill3'),
                          aura = parts.aura(BOOM, 1), gather = boom(-14, 6), burst = function() glow(0, -50, 70, PAINT, .5); boom(0, 14)() end }
-- Battle beat: a flurry of drumstick blows, and a double stroke to finish.
kit.skill4 = moves.ultimate { value = 2900, reach = { 40, 24 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = beat, gather = function() glow(0, -80, 36, BOOM, .6) end, finish = boom(50, 10) }
-- Thunder drum: he swings the drum round and beats it once; the boom rolls over the foe.
kit.skill5 = moves.cast { value = 3700, reach = { 80, 24 }, cd = 40, point = 3800, hit = 'b_hit', ultimate = true, sound = sound('ult2'),
                          gather = function() glow(0, -60, 40, PAINT, .6) end,
                          burst = function() P(O(30, -34, 14, 16), HIDE, 2, function() L(O(30, -34, 14, 16), PAINT, 2.4) end); boom(56, 14)() end }

-- The war rhythm's idle (17), walk (18) and booming blows (19).
moves.form(kit, rhythm, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(BOOM, .9),
  attack = moves.combo { type = 'b_hit', value = 600, reach = { 32, 48 }, hits = { 'n_hit', 'c_hit', 'b_hit' }, smear = beat, sound = sound('attack') },
  record = { type = 'b_hit', value = 600, reach = { 32, 48 } },
})

fighter 'Parvenol2' { hp = 10800, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
