-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Threlmo: a mask-carver of the night fair in a patched teal coat with a
-- great ruffled collar, a crooked hood of bells, a hooked carving knife in
-- one hand and a string of painted masks at his hip. He keeps stolen hearts
-- in a glass locket; each heart wakes one of his three masks, and a heart
-- spent at the last moment saves him from death.
local parts = require 'parts'
local moves = require 'moves'

local TEAL, PATCH, LOCKET = '1f6f78', 'c8a040', 'ff4870'

local look = {
  bg = '1f8f9c',
  skin = 'e8d0c0', top = TEAL, sleeve = '2a5058', pants = '3a2a48', boot = '2a1a30', cuff = PATCH, glove = 'e8e0d0',
  hair = '4a3a6a', iris = 'ff4870', mouth = 'grin', glare = .3, lid = .1, bw = .86, aw = 1.08, leg = 1.08, tall = 1.02,
  idle = { na = { -30, -60 }, w1 = 40, fa = { 30, 70 }, w2 = -10, lean = 8, head = -4 },
}

-- The patched coat with its tails, and the string of masks at the hip.
function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 14,14,0 4,12,0 -4,20,0 -14,16,4', 0, -4, .8), TEAL, 2.6, function()
    P(B(2, 0, 6, 6, 1), PATCH, .6)
    P(B(-8, 6, 5, 5, 1), 'b8506a', .6)
    L('2,0 8,6', INK, .5, .5)
  end)
  parts.belt('2a1a30', GOLD, -6, 3.6)
  for i, c in ipairs { 'f0f0e8', 'd8c040', '9a70e0' } do
    P(O(-12 + i * 5, 6 + i, 2.8, 3.4), c, .8, function() F(O(-13 + i * 5, 5 + i, .7), INK); F(O(-11 + i * 5, 5 + i, .7), INK) end)
  end
end

-- The locket of hearts on his chest.
function look.trim(s)
  L('-6,-28 0,-18 6,-28', GOLD, .8)
  P(O(0, -16, 3.4), 'd0f0ff', 1, function() F(O(0, -16, 2), LOCKET, .8) end, { lit = 1.2 })
end

-- The great ruffled collar.
function look.collar(s)
  for k = -3, 3 do P(leaf(0, -26, k * 7, -20 - (3 - math.abs(k)), 10), k % 2 == 0 and 'f0ece0' or PATCH, 1.2) end
end

-- A crooked hood with two drooping points, each ending in a bell.
function look.hat(s)
  parts.locks(s, '-16,-14,0 18,-14,12 19,8,-10 14,-4,8 8,0,-10 4,-6,12 -4,0,-6 -8,-3,8 -12,10,10 -15,0,0', nil, -8)
  P('-20,8,0 -22,-10 -12,-22 4,-26 18,-20 22,-6,0 10,-12 -6,-12 -14,0', '2a5058', 3, function()
    L('-20,-4 20,-6', PATCH, 1.2)
  end)
  P('-14,-18,0 -30,-16 -38,-2,0 -30,-10 -18,-12', TEAL, 1.6)
  P('10,-22,0 22,-34 36,-30,0 24,-28 14,-18', 'b8506a', 1.6)
  gem(-38, -1, 2.6, GOLD)
  gem(36, -30, 2.6, GOLD)
end

-- The hooked carving knife.
function look.w1(s)
  rod('0,6 0,-6', '4a3a2a', 2.4)
  P('-2,-6,0 -3,-26 2,-34 9,-32,0 4,-28 2,-20 3,-6,0', 'eef4ff', 0, function() L('2,-34 9,-32', STEEL, 1) end)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.2) end

local function sound(what) return 'Audio/Threlmo/' .. what .. '.ogg' end
local function carve(i)
  return function()
    if i % 2 == 1 then smear(18, -46, 60, -50, 100, 14, 'e0ffff', .75) else smear(4, -38, 56, 70, 250, 10, LOCKET, .55) end
  end
end
local function heart(x, y, r, a)
  return function()
    P(string.format('%g,%g,0 %g,%g,8 %g,%g,0 %g,%g,8 %g,%g,0', x, y + r, x - r, y - r * .2, x, y - r * .5, x + r, y - r * .2, x, y + r),
      LOCKET, 1, nil, { lit = 1.2 })
    glow(x, y, r * 2.4, LOCKET, a or .5)
  end
end

local kit = moves.standard { death = sound('death') }
-- Three quick cuts, the last a deep one that takes a heart.
kit.attack = moves.combo { value = 360, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = carve, sound = sound('attack') }
-- Heart thief: a lunge and a twist of the knife that tears a heart loose (he goes to the fallen for it, too).
kit.skill1 = moves.dash { value = 1100, reach = { 64, 32 }, distance = 40, cd = 18, point = 1200, hit = 'bc_hit', sound = sound('skill1'),
                          trail = function() smear(-50, 46, 86, -20, 20, 10, LOCKET, 1) end, smear = function() heart(46, -44, 7)() end }
-- Puppet string: a hooked line flung far, which yanks the foe off its feet.
kit.skill2 = moves.cast { value = 1300, reach = { 112, 32 }, cd = 15, point = 1300, hit = 'b_hit', sound = sound('skill2'),
                          burst = function()
                            L({ { 14, -44 }, { 60, -52 }, { 100, -40 } }, 'f0ece0', 1.2, .9)
                            P('96,-44,0 104,-40,0 98,-34,0', STEEL, .8)
                          end }
-- Glass heart: for eight seconds the locket's glass closes over him and blows on him lose a quarter of their force.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 20, point = 1300, sound = sound('skill3'),
                          aura = function() glow(0, -30, 44, 'd0f0ff', .45) end, gather = heart(0, -70, 6, .6),
                          burst = function() L(O(0, -34, 30, 40), 'd0f0ff', 1.6, .8); heart(0, -36, 8, .7)() end }
-- Masquerade: he spends a heart and one of his masks wakes beside him for 25 seconds.
kit.skill4 = moves.cast { value = 1600, reach = { 64, 32 }, ultimate = true, cd = 30, point = 2800, hit = 'c_hit', clone = 25, sound = sound('ult'),
                          gather = function() glow(0, -70, 34, LOCKET, .6) end,
                          burst = function() heart(40, -50, 9, .8)(); spark(40, -40, 20, 'f0ece0', 7) end }
-- Last heartbeat: the locket bursts, and a storm of cuts falls on all round him.
kit.skill5 = moves.ultimate { value = 3600, reach = { 96, 48 }, cd = 40, point = 3800, blows = 5, hit = 'bc_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = carve, gather = heart(0, -60, 10, .8),
                              finish = function() glow(40, -40, 60, LOCKET, .8); spark(40, -40, 26, 'ffd0e0') end }

fighter 'Threlmo' { hp = 9100, height = 64, speed = 224, look = look, kit = kit }

-- The three masks: a painted face floating over a body of ribbons and an
-- empty coat, each with a face of its own and a weapon that fits its way of
-- fighting. None follows Threlmo; each fights on its own.
local MASKS = {
  -- The laughing white mask clears the creeps with a pair of sickles.
  MaskGlemor = { face = 'f4f0e8', coat = 'c8c8d8', mark = LOCKET, mouth = 'grin', weapon = 'sickles', hp = 9000,
                 crest = function() -- two curled horns
                   P('-12,-26,0 -22,-40 -30,-38,0 -22,-34 -8,-28', 'f4f0e8', 1.6)
                   P('12,-28,0 22,-42 30,-40,0 22,-36 8,-30', 'f4f0e8', 1.6)
                 end },
  -- The golden sun mask hunts fighters with a long needle.
  MaskWislen = { face = 'e8c040', coat = 'b87a20', mark = 'ff7a3c', mouth = 'flat', weapon = 'needle', hp = 9500,
                 crest = function() -- a ring of sun rays
                   for k = -3, 3 do
                     local a = k * .42
                     P(poly(string.format('%g,%g %g,%g %g,%g', math.sin(a - .12) * 22, -8 - math.cos(a - .12) * 22,
                       math.sin(a) * 38, -8 - math.cos(a) * 38, math.sin(a + .12) * 22, -8 - math.cos(a + .12) * 22)), 'ffd040', 1)
                   end
                 end },
  -- The violet weeping mask throws a spinning ring.
  MaskVuldro = { face = '9a70e0', coat = '4a3a8a', mark = '40d0ff', mouth = 'flat', weapon = 'ring', hp = 9000,
                 crest = function() -- a long drooping point with a tear at its end
                   P('-10,-28,0 -6,-44 -20,-56 -34,-50,0 -22,-46 -18,-36 -16,-26', '4a3a8a', 2)
                   P(O(-35, -47, 3, 4), '40d0ff', 1, nil, { lit = 1.2 })
                 end },
}

local function maskOf(name, m)
  local l = {
    bg = m.coat, skin = m.face, top = m.coat, sleeve = mix(m.coat, INK, .25), pants = mix(m.coat, INK, .45), boot = mix(m.coat, INK, .6),
    cuff = m.mark, glove = m.face, hair = mix(m.coat, INK, .5), iris = m.mark, mouth = m.mouth, glare = .8, lid = .2,
    bw = .82, aw = .9, leg = .9, tall = .96,
    idle = { na = { -40, -30 }, w1 = 10, fa = { 40, 80 }, w2 = 10, lean = 4 },
  }
  -- Ribbons streaming down where the legs would end.
  function l.outfit(s)
    P(flow('-9,-4,0 9,-4,4 12,12,0 -12,12,4', 0, -4, .6), m.coat, 2.4, function() L('-8,4 8,4', m.mark, 1, .8) end)
    for k = -1, 1 do P(flow(string.format('%d,10,0 %d,24 %d,30,0 %d,22', k * 6, k * 6 + 2, k * 6 - 4, k * 6 - 2), 0, 10, .8), m.mark, 1) end
  end
  function l.trim(s) F('-2,-27,0 8,-27,0 6,-6,0 0,-6,0', m.mark, .6) end
  -- The painted mask over the face: a rim, cheek marks and a band over the brow.
  function l.hat(s)
    P('-18,-12,0 -20,-24 -8,-30 8,-30 20,-22 18,-10,0 0,-14', mix(m.coat, INK, .3), 2.4)
    L(O(2, -4, 17, 19), mix(m.face, INK, .4), 1.2, .9)
    F(O(-8, 2, 2.6, 1.4), m.mark, .8)
    F(O(12, 2, 2.6, 1.4), m.mark, .8)
    P('-16,-18,0 -4,-24 10,-24 20,-16,0 6,-20 -6,-20', m.mark, 1.2)
    m.crest()
  end
  function l.w1(s)
    if m.weapon == 'sickles' then
      rod('0,6 0,-6', '4a3a2a', 2.2)
      P('-2,-6,0 -6,-20 2,-30 12,-30,0 4,-26 0,-18 2,-6,0', 'eef4ff', 0)
    elseif m.weapon == 'needle' then
      rod('0,10 0,-6', GOLD, 2)
      P('-1.6,-6,0 0,-52,0 1.6,-6,0', 'fff8e0', 0, function() L('0,-8 0,-50', GOLD, .5) end)
    else
      P(O(0, -14, 10), m.mark, 1.2, function() F(O(0, -14, 6), mix(m.coat, INK, .3)) end, { lit = 1.2 })
      shine(0, -14, 16, m.mark, .5)
    end
  end
  function l.w2(s)
    if m.weapon == 'sickles' then
      rod('0,6 0,-6', '4a3a2a', 2.2)
      P('-2,-6,0 -6,-20 2,-30 12,-30,0 4,-26 0,-18 2,-6,0', 'eef4ff', 0)
    else
      P(O(0, 0, 4), m.face, 1.2)
    end
  end
  return l
end

for name, m in pairs(MASKS) do
  local l = maskOf(name, m)
  local function snd(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end
  local function cut(i) return function() smear(16, -46, 60, -40, 110, 14, m.mark, .7) end end
  local k = moves.standard { death = snd('death') }
  k.attack = moves.combo { value = 300, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit' }, smear = cut, sound = snd('attack') }
  if m.weapon == 'ring' then
    -- The ring thrown down the lane and caught again.
    k.skill1 = moves.cast { value = 900, reach = { 96, 16 }, cd = 8, point = 900, hit = 'n_hit', sound = snd('skill1'),
                            burst = function() L(O(70, -40, 12, 5), m.mark, 2.4, .9); shine(70, -40, 20, m.mark, .6) end }
  elseif m.weapon == 'needle' then
    -- A long thrust of the needle.
    k.skill1 = moves.dash { value = 1000, reach = { 96, 16 }, distance = 64, cd = 8, point = 900, hit = 'c_hit', sound = snd('skill1'),
                            smear = function() smear(20, -44, 90, -44, 0, 6, 'fff8e0', .8) end }
  else
    -- A whirl of both sickles as it rushes in.
    k.skill1 = moves.dash { value = 900, reach = { 96, 16 }, distance = 80, cd = 8, point = 900, hit = 'n_hit', sound = snd('skill1'),
                            trail = function() smear(-50, 46, 86, -20, 20, 10, m.mark, 1) end, smear = cut(1) }
  end
  k.skill2 = moves.launcher { value = 900, reach = { 56, 32 }, cd = 10, point = 900, hit = 'f_hit', sound = snd('skill2'), smear = cut(1) }
  k.skill3 = moves.spin { value = 900, reach = { 56, 32 }, cd = 12, point = 900, turns = 2, hit = 'n_hit', sound = snd('skill3'), smear = cut }
  k.skill4 = moves.ultimate { value = 2000, reach = { 64, 32 }, cd = 30, point = 2000, blows = 2, hit = 'o_hit', sound = snd('ult'), smear = cut }
  k.skill5 = moves.ultimate { value = 2400, reach = { 64, 32 }, cd = 40, point = 2400, blows = 3, hit = 'o_hit', sound = snd('ult2'), smear = cut }
  fighter(name) { hp = m.hp, height = 60, speed = 224, family = 'Feldrim', look = l, kit = k }
end
