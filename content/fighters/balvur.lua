-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Balvur: a mountain-clan warrior in a horned helm, with a rune-cut stone maul
-- on a long haft. Its giant form: the same warrior grown huge, the skin
-- flushed, the runes aflame and a crown of stone spikes on the helm.
local parts = require 'parts'
local moves = require 'moves'

local EARTH, RUNE, EMBER = 'b8692a', '3ce0c8', 'ff9a30'

local look = {
  bg = 'c07a34',
  skin = 'e8a878', top = '7a4a2c', sleeve = '7a4a2c', pants = '4a3a30', boot = '5a3424', cuff = RUNE, bracer = STEEL,
  glove = '8a5a3a', hair = 'c8481e', iris = '30c0b0', mouth = 'grin', glare = .7, bw = 1.4, aw = 1.3, leg = .86,
  fist = 1.2, front2 = true,
  idle = { na = { -30, -60 }, w1 = 10, fa = { 40, 80 }, w2 = 10, lean = 6 },
}

-- A fur mantle over the shoulders.
function look.back(s)
  parts.edged(flow('-12,-30,0 12,-30,0 10,4,8 -4,10,-10 -18,6,8 -26,-4,0', 0, -28, .6), '6a5a48', 'd8c8a8', 3.6)
end

function look.hairback(s)
  P(flow('-6,-6,0 -22,2 -28,16,0 -20,10 -16,22,0 -10,10 -2,8', -4, -4, .8), s.hair, 3)
end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 14,12,8 -15,12,6', EARTH, GOLD, 2.4, 1.6)
  parts.belt('3a2418')
  P(O(0, -16, 4), GOLD, 1, function() F(O(0, -16, 2), RUNE) end)
end

function look.trim(s)
  L('-10,-22 10,-8', '3a2418', 3.4)
  F(B(-3, -18, 5, 5, 1), STEEL)
end

function look.shoulder(s)
  P('-9,4,0 -8,-5 0,-8 7,-4 7,4,10', STEEL, 2, function() L('-9,4,-10 7,4,0', RUNE, 2.4) end)
end

-- The horned helm over a red braid.
function look.hat(s)
  parts.locks(s, '-18,-12,0 19,-12,10 20,6,-8 14,-4,8 6,0,-8 2,-6,10 -6,0,0 -9,-4,8 -14,10,0', nil, -7)
  P('-20,8,0 -21,-8 -13,-21 2,-24 16,-19 21,-6,-6 -8,-7,-6 -8,8,10', STEEL, 3.4, function()
    F(leaf(0, -21, 14, -15, 20), 'ffffff', .5)
    L('-20,-4,0 21,-6,0', GOLD, 3)
  end)
  P('-12,-17,0 -24,-30 -30,-44,0 -20,-34 -8,-22', 'f2e6d0', 2.2)
  P('12,-18,0 22,-30 26,-45,0 16,-32 6,-22', 'f2e6d0', 2.2)
end

-- The maul: a long haft and a rune-cut block of stone.
function look.w1(s)
  rod('0,14 0,-44', WOOD, 3.4)
  P(B(-13, -66, 26, 22, 4), '8a8a98', 2.6, function()
    F(B(-13, -66, 26, 6, 3), 'ffffff', .25)
    L('-6,-60 0,-52 6,-60', RUNE, 2.2)
    L('-8,-50 8,-50', RUNE, 1.6)
  end)
  P(B(-4, -46, 8, 5, 1), GOLD, 1)
end

function look.w2(s) P(O(0, 0, 5), s.skin, 1.6) end

-- The giant form.
local giant = parts.grown(look, 1.28, { skin = 'f0906a', top = '8a3a1c', sleeve = '8a3a1c', cuff = EMBER, iris = 'ffb030' },
  function(s)
    for _, q in ipairs { { -14, -30 }, { -4, -36 }, { 6, -36 }, { 16, -30 } } do
      P(poly(string.format('%d,%d %d,%d %d,%d', q[1] - 4, q[2] + 10, q[1], q[2] - 6, q[1] + 4, q[2] + 10)), '9a8a80', 1.6,
        function() F(O(q[1], q[2] + 4, 1.4), EMBER) end)
    end
  end,
  function(s) glow(0, -20, 36, EMBER, .4) end)

local function slam(i)
  return function()
    if i % 2 == 1 then smear(20, -60, 90, -50, 120, 30, RUNE, .8) else smear(0, -40, 80, 70, 250, 14, RUNE, .55) end
  end
end
local function sound(what) return 'Audio/Balvur/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 430, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = slam, sound = sound('attack') }
-- War chant: the skills hit harder for a while (and the quake is only used then).
kit.skill1 = moves.buff { kind = 'sBuff', code = 350, length = 8, cd = 14, point = 1200, sound = sound('skill1'),
                          aura = parts.aura(RUNE), gather = function() twinkle(-20, -96, 10, RUNE) end,
                          burst = function() glow(0, -70, 60, RUNE, .5) end }
-- Quake: the maul comes down and throws the foe into the air.
kit.skill2 = moves.launcher { value = 1500, reach = { 44, 32 }, cd = 9, point = 1300, hit = 'f_hit', sound = sound('skill2'),
                              smear = function() smear(30, -20, 60, 200, 330, 24, EMBER, .9); dust(50, 0, 1.2) end }
-- Ram: a shoulder-first rush.
kit.skill3 = moves.dash { value = 1300, reach = { 112, 24 }, cd = 11, point = 1400, distance = 150, hit = 'c_hit',
                          sound = sound('skill3'), trail = function() dust(-40, 0, 1.3) end, smear = slam(1) }
-- Mountain's blood: the giant form.
kit.skill4 = moves.buff { kind = 'cBuff', code = 17, length = 12, ultimate = true, cd = 30, point = 3000, sound = sound('ult'),
                          aura = parts.aura(EMBER, 1.2), gather = function() glow(0, -40, 50, EMBER, .6) end,
                          burst = function() glow(0, -60, 80, EMBER, .7); spark(0, -100, 24, EMBER, 9) end }
-- Avalanche: a flurry that ends with the ground split open.
kit.skill5 = moves.ultimate { value = 3700, reach = { 72, 40 }, cd = 40, point = 4000, blows = 4, hit = 'o_hit',
                              finisher = 'ob_hit', sound = sound('ult2'), smear = slam,
                              gather = function() glow(0, -80, 40, RUNE, .6) end,
                              finish = function() smear(20, -10, 100, 180, 360, 30, EMBER, .9); dust(60, 0, 2) end }

-- The giant's own idle (16), walk (18) and normal attack (19, whose type the form's normal attack takes).
moves.form(kit, giant, { idle = 'extra2', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(EMBER, 1.2),
  attack = moves.combo { type = 'b_hit', value = 600, reach = { 32, 48 }, hits = { 'c_hit', 'b_hit' }, smear = slam, sound = sound('attack') },
  record = { type = 'c_hit', value = 600, reach = { 32, 48 } },
})

fighter 'Balvur' { hp = 13000, height = 66, speed = 208, look = look, kit = kit, entries = { 16, 18, 19 } }
