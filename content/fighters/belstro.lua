-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Belstro: the bell-warden of the cathedral tower, tall and broad as a
-- door, in a long wine-red belfry cassock with a gold-stitched hem and a
-- bell-rope knotted round the waist, his head under a bronze bell worn as a
-- helm (green with age along its rim), a bushy grey beard below it. He
-- fights with the tower's great iron clapper, swung on its leather grip.
-- His blows ring: tolls that shake the lane, a deep knell that numbs the
-- legs, and the great bell dropped out of the sky.
local moves = require 'moves'

local BRONZE, PATINA, WINE, IRON = 'c88a3a', '58b8a0', '8a2a3a', '6a6a82'

local look = {
  bg = 'a8742e',
  skin = 'e8a878', top = WINE, sleeve = WINE, pants = WINE, boot = '3a2a24', cuff = GOLD, glove = '5a3a28',
  bracer = BRONZE, hair = 'c8c4c0', iris = '58b8a0', mouth = 'flat', glare = .7, lid = .3, bw = 1.34, aw = 1.3, leg = .92,
  tall = 1.06, fist = 1.4, hs = .96, baggy = 1.5,
  idle = { na = { -30, -60 }, w1 = -10, fa = { 40, 90 }, w2 = 10, lean = 6, head = 2, nl = { -14, -16 }, fl = { 22, 6 } },
}

-- The cassock's long skirt behind the legs.
function look.back(s)
  P(flow('-12,-6,0 12,-6,0 16,26,0 4,30 -8,28 -20,30,0 -16,8', 0, -6, .5), WINE, 2.4, function()
    L(flow('16,26,0 4,30 -8,28 -20,30,0', 0, -6, .5), GOLD, 2.2)
  end)
end

-- The cassock's front, its gold hem, and the knotted bell-rope round the waist.
function look.outfit(s)
  P('-11,-4,0 11,-4,6 16,22,8 -17,22,6', WINE, 1.8, function()
    L('-17,22 16,22', GOLD, 2.4)
    L('0,-4 0,22', '6a1a2a', .8)
  end)
  P('-12,-6,0 12,-6,0 12,-1,0 -12,-1,0', 'e8dcb0', 1.2, function()
    for k = -3, 3 do L({ { k * 3.4 - 1.4, -6 }, { k * 3.4 + 1.4, -1 } }, 'b8a880', .7) end
  end)
  P('4,-1,0 6,14 4,20,0 2,14', 'e8dcb0', .8, function() F(O(4, 20, 2.4, 1.8), 'c83a3a') end)
end

-- A gold-stitched yoke over the chest.
function look.trim(s)
  L('-9,-26 0,-18 9,-26', GOLD, 1.8)
  F(O(0, -16, 2), GOLD)
end

-- Bronze pauldrons, riveted.
function look.shoulder(s)
  P('-7,3,0 -5,-4 1,-5.6 5.6,-1 5,3,10', BRONZE, 1.6, function()
    L('-6,2 5,2', PATINA, 1.2)
    for _, x in ipairs { -3, 1 } do F(O(x, -1.4, .8), 'fff0c0') end
  end)
end

-- The bell helm: a bronze bell down to the brows, a patina rim, a ring on top.
function look.hat(s)
  P('-26,2,0 -21,-8 -17,-24 -6,-31 8,-31 19,-24 23,-8 28,2,0 0,-1', BRONZE, 3.2, function()
    F(leaf(-8, -28, 4, -10, 16), 'fff0c0', .35)
    L('-24,-2 26,-2', PATINA, 3.2)
    L('-19,-14 21,-14', '8a5a24', 1)
    F(O(12, -20, 1.4), PATINA, .7)
  end)
  P(O(1, -35, 4.2, 3.4), BRONZE, 1.4, function() F(O(1, -35, 2, 1.6), '5a3a1a') end)
end

-- A bushy grey beard and moustache over the chin.
function look.over(s)
  P('-12,8,0 -4,9 6,8 14,8 19,8,0 17,16 12,24,0 6,20 2,26,0 -3,19 -10,20,0 -10,14', s.hair, 1.8, function()
    L('2,12 2,22', '9a968e', .7)
    L('9,12 11,20', '9a968e', .7)
  end)
  P('0,9.5,0 6,8 13,9.6,0 10,12 6,11 2,12', 'e8e4e0', .8)
end

-- The great iron clapper: a leather grip, a ring, and the heavy teardrop head.
function look.w1(s)
  P(B(-2.6, -6, 5.2, 16, 1.6), '6a4028', 1.4, function() for k = 0, 2 do L({ { -2.6, -3 + k * 4 }, { 2.6, -1 + k * 4 } }, '4a2a18', .7) end end)
  L(O(0, -10, 4, 3.4), IRON, 2.2)
  P(B(-2.6, -26, 5.2, 14, 1), IRON, 1.2)
  P(O(0, -35, 10, 10.5), IRON, 3, function()
    F(O(-3.6, -39, 3.6, 3), 'e0e8f8', .45)
    L('-10,-33 10,-33', BRONZE, 2.2)
  end, { lit = 1.1 })
  P(O(0, -46, 2.8, 2.2), BRONZE, 1)
end
function look.w2(s) P(O(0, -1, 5.6, 4.6), '5a3a28', 1.4) end

local function sound(what) return 'Audio/Belstro/' .. what .. '.ogg' end
local function swing(i)
  return function()
    if i % 2 == 1 then smear(14, -56, 80, -60, 100, 20, 'ffd890', .8) else smear(10, -40, 74, 80, 230, 14, 'ffd890', .6) end
  end
end
-- Rings of sound rolling out from a point.
local function rings(x, y, n, colour)
  return function()
    for k = 1, n do L(O(x + k * 8, y, 8 + k * 7, 12 + k * 9), colour, 3.2 - k * .4, .8 - k * .12) end
  end
end
local function bell(x, size)
  return function()
    glow(x, -40 * size, 50 * size, 'ffe0a0', .6)
    T(x, 0, 0, size, size, function()
      P('-30,-6,0 -24,-22 -19,-52 -8,-64 8,-64 19,-52 24,-22 30,-6,0 0,-8', BRONZE, 3, function()
        F(leaf(-12, -58, -4, -18, 14), 'fff0c0', .4)
        L('-28,-10 28,-10', PATINA, 4)
      end)
      P(O(0, -68, 6, 5), BRONZE, 1.4)
    end)
  end
end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 420, reach = { 44, 28 }, hits = { 'n_hit', 'n_hit', 'b_hit' }, smear = swing, sound = sound('attack') }
-- Toll charge: a head-down rush that rings the helm against whoever is in the way.
kit.skill1 = moves.dash { value = 1300, reach = { 96, 24 }, cd = 14, point = 1300, distance = 96, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() dust(-40, 0, 1.4) end, smear = rings(10, -50, 2, 'ffe0a0') }
-- Vesper toll: the sledge rung on the helm, a shout of rings down the lane.
kit.skill2 = moves.cast { value = 1200, reach = { 96, 32 }, cd = 18, point = 1300, mon = 'Roar', sound = sound('skill2'),
                          burst = rings(20, -48, 4, 'fff0c0') }
-- Dull knell: the clapper struck on the ground; the deep knell runs along it and numbs the legs of whoever stands there.
kit.skill3 = moves.cast { value = 1200, reach = { 100, 32 }, cd = 21, point = 1300, hit = 'sl_hit', sound = sound('skill3'),
                          strike = { na = { 60, 90 }, w1 = 150 },
                          burst = function()
                            for k = 1, 3 do L(O(20 + k * 20, -2, 8 + k * 4, 3 + k), 'fff0c0', 3 - k * .6, .8 - k * .15) end
                            dust(60, 0, 1.6)
                          end }
-- A hundred tolls: a peal of sledge blows and a last one that flings the foe.
kit.skill4 = moves.ultimate { value = 3000, reach = { 64, 32 }, cd = 32, point = 3200, blows = 5, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = swing, gather = function() glow(0, -80, 40, 'ffe0a0', .7) end,
                              finish = function() rings(30, -44, 3, 'fff0c0')(); dust(50, 0, 2) end }
-- The great bell: the cathedral's bell dropped out of the sky on the lane ahead.
kit.skill5 = moves.cast { value = 3600, reach = { 144, 24 }, ultimate = true, cd = 40, point = 3800, hit = 'o_hit', sound = sound('ult2'),
                          gather = function() glow(0, -70, 44, 'ffe0a0', .7); rings(-10, -80, 2, 'fff0c0')() end,
                          burst = function() bell(50, .72)(); dust(50, 0, 2.2); dust(14, 0, 1.4) end }

fighter 'Belstro' { hp = 10800, height = 64, speed = 208, look = look, kit = kit }
