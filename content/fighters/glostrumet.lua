-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- GlostrumET: a huge mountain stonemason, bald, with a long braided red
-- beard, a scorched leather apron over a grey smock, iron bands on his
-- arms and a great two-handed stone maul. He splits the ground like a
-- quarry face; when he calls the mountain into himself his skin turns to
-- granite, his beard to copper wire, and he plods on, slow and unstoppable,
-- until the stone falls away again.
local parts = require 'parts'
local moves = require 'moves'

local SMOCK, APRON, IRON, GRANITE, EMBER = '7a7a80', '6a3a22', '4a4a52', '9a948a', 'ff8a3a'

local look = {
  bg = '6a6a70',
  skin = 'e0a880', top = SMOCK, sleeve = SMOCK, pants = '3a3430', boot = '3a2a20', cuff = IRON, bracer = IRON,
  glove = '4a3020', hair = 'c8502a', iris = '4a6a8a', mouth = 'flat', glare = .55, lid = .3, bw = 1.32, aw = 1.3, leg = .9,
  tall = 1.04, fist = 1.25, front2 = true,
  idle = { na = { -36, -14 }, w1 = 165, fa = { 30, 70 }, w2 = 10, lean = 8 },
}

-- The scorched leather apron over the smock.
function look.outfit(s)
  P('-11,-4,0 11,-4,6 13,18,8 -13,18,6', SMOCK, 2.4)
  P('-9,-6,0 9,-6,0 10,18,0 -10,18,0', APRON, 2, function()
    F(O(-3, 8, 3, 2), '2a1a10', .6)
    F(O(4, 13, 2, 1.4), '2a1a10', .6)
  end)
  parts.belt(APRON, IRON)
end
function look.trim(s) P('-8,-27,0 8,-27,0 8,-6,0 -8,-6,0', APRON, 1.6, function() L('-8,-26 8,-26', '3a2010', 1.2) end) end

-- Bald, with a long braided beard.
function look.hat(s)
  P(O(2, -18, 12, 5), mix(s.skin, 'ffffff', .1), .6)
  P('3,9,0 18,8,0 16,16 12,30 8,34,0 6,22 3,16', s.hair, 2.6, function()
    for _, y in ipairs { 14, 20, 26 } do L(string.format('7,%g 13,%g', y, y + 2), mix(s.hair, INK, .35), .9) end
  end)
  P('3,7,0 11,4 18,7,0 11,8', s.hair, 1.2)
end

-- The two-handed stone maul.
function look.w1(s)
  rod('0,30 0,-32', WOOD, 3.6)
  P(B(-12, -52, 24, 20, 4), GRANITE, 3, function()
    L('-10,-46 -2,-40 -6,-34', '6a665c', .9)
    L(B(-12, -52, 24, 20, 4), IRON, 1.4)
  end)
end
function look.w2(s) P(O(0, 0, 5), s.glove, 1.6) end

-- The mountain's skin: granite flesh and a beard of copper, built yet bigger.
local granite = parts.grown(look, 1.18, { skin = GRANITE, glove = '6a665c', hair = 'e08a3a', iris = EMBER, top = '5a5a60', sleeve = '5a5a60' }, nil, function(s)
  for k = 0, 2 do F(string.format('%g,%g,0 %g,%g,0 %g,%g,0', -10 + k * 8, -30, -6 + k * 8, -40, -2 + k * 8, -30), '8a847a', .9) end
end)

local function crush(i)
  return function()
    if i % 2 == 1 then smear(20, -60, 84, -50, 120, 24, GRANITE, .75) else smear(0, -44, 80, 80, 250, 14, 'c8c0b0', .5) end
  end
end
local function quarry(from, to)
  return function()
    for x = from, to, 16 do P(string.format('%g,0,0 %g,-18 %g,-24 %g,0,0', x, x + 3, x + 10, x + 14), GRANITE, 1.6) end
    dust((from + to) / 2, 0, 1.8, 'd8ccb8', .8)
  end
end
local function sound(what) return 'Audio/GlostrumET/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 450, reach = { 52, 24 }, hits = { 'n_hit', 'c_hit' }, smear = crush, sound = sound('attack') }
-- Maul swing: one great turn of the maul around him.
kit.skill1 = moves.spin { value = 1300, reach = { 64, 32 }, cd = 16, point = 1200, turns = 2, hit = 'c_hit', sound = sound('skill1'),
                          smear = function(i) return function() smear(0, -44, 70, i * 180, i * 180 + 220, 22, GRANITE, .7) end end }
-- Rockslide: he lowers his shoulder and comes down the lane like falling stone.
kit.skill2 = moves.dash { value = 1400, reach = { 96, 32 }, cd = 20, point = 1300, distance = 130, hit = 'b_hit', sound = sound('skill2'),
                          trail = function() dust(-40, 0, 1.6, 'd8ccb8') end, smear = crush(1) }
-- Mountain's skin: for twelve seconds he is granite: slow, heavy, and each blow hits wide.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 12, cd = 40, point = 1600, sound = sound('skill3'),
                          aura = parts.aura(EMBER, 1.1), gather = function() dust(0, 0, 1.4, 'd8ccb8') end,
                          burst = function() glow(0, -50, 80, GRANITE, .6); quarry(-30, 30)() end }
-- Quarry face: the maul splits the ground and a wall of rock bursts up under the foe.
kit.skill4 = moves.cast { value = 3000, reach = { 64, 32 }, cd = 30, point = 3000, hit = 'ob_hit', ultimate = true, sound = sound('ult'),
                          gather = function() glow(0, -80, 40, EMBER, .6) end, burst = quarry(24, 90) }
-- Landslide: blow after blow of the maul, and the mountain comes down on the foe.
kit.skill5 = moves.ultimate { value = 3800, reach = { 64, 32 }, cd = 40, point = 4000, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = crush, gather = function() glow(0, -90, 40, EMBER, .7) end,
                              finish = function() for k = 0, 3 do P(O(40 + k * 12, -70 + k * 14, 8 - k), GRANITE, 2) end; quarry(30, 90)() end }

-- The granite form's idle (17), its slow tread (18) and its wide blows (19); the form lasts its twelve seconds.
moves.form(kit, granite, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(EMBER, 1.1),
  attack = moves.combo { value = 660, reach = { 32, 48 }, hits = { 'c_hit', 'b_hit' }, smear = crush, sound = sound('attack') },
  record = { type = 'c_hit', value = 660, reach = { 32, 48 } },
})

fighter 'GlostrumET' { hp = 11100, height = 70, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
