-- Meadow: spring hills below snowy peaks, a ruined aqueduct and a floating keep.
local S = require 'scenery'

landscape 'meadow' {
  backdrop = function(w, h)
    math.randomseed(7)
    S.sky(w, h, { { 0, '3f86dc' }, { .42, '8ccdf0' }, { .75, 'ffeccc' }, { 1, 'ffd8a8' } })
    S.sun(392, 34)
    for i, c in ipairs { { 176, 52, 1.15 }, { 318, 30, .6 }, { 500, 78, 1.1 }, { 30, 70, 1 }, { 330, 76, .8 } } do S.cloud(c[1], c[2], c[3], i) end
    for _, p in ipairs { { 120, 48, 85 }, { 452, 58, 80 }, { 246, 36, 100 }, { 540, 50, 85 }, { 20, 56, 80 }, { 345, 66, 70 } } do
      S.peak(p[1], p[2], p[3], h, '8496d4', 'b4bcec', 'e0e0ec', true)
    end
    T(306, 52, 0, .8, function()
      S.flat(poly('-27,0 27,0 21,9 14,11 9,23 3,19 -2,33 -9,17 -15,16 -20,7'), 'a4a4d4', 7)
      for _, s in ipairs { { -14, 6, 12 }, { 11, 6, 15 }, { -2, 8, 23 }, { 4, 5, 9 } } do S.spire(s[1], 0, s[2], s[3], 'a8b0dc', 'f0e8ec', '7480c8') end
      S.flat(puff(0, 0, 29, 3, 14, 20), '94ccb4', 1)
    end)
    local fn = S.hill(w, 94, 6, .02, 1, '8cb8cc', 'c4dcd4', h)
    for i = 1, 70 do local x = S.U(0, w); S.pine(x, fn(x) + 3, S.U(7, 12), '88b4c8') end
    for _, s in ipairs { { 384, 9, 26 }, { 420, 9, 30 }, { 402, 13, 42 }, { 393, 7, 20 }, { 411, 20, 14 } } do
      S.spire(s[1], 108, s[2], s[3] * .8, '9ca8cc', 'ecdcd8', 'a880b0')
    end
    fn = S.hill(w, 109, 4, .026, 3, '6cac9c', '9ccca8', h)
    for i = 1, 60 do local x = S.U(0, w); S.pine(x, fn(x) + 4, S.U(10, 19), i % 2 == 0 and '5c9c98' or '68a89c') end
    for x = -5, w + 10, 15 do S.flat(puff(x, 123 + S.U(-3, 2), S.U(11, 16), S.U(8, 11), 9, 26, x), '58a478', 3, .7) end
  end,
  ground = { seed = 3, field = { '94c45c', '68a850', '40884c' }, patch = { 'c0e070', '3c8c54' }, road = { 'c8a878', 'a07c68' },
             roadTop = 40, roadBottom = 150, stones = { 'd4bc98', 'ccb494', 'd8c49c', 'c4b49c' }, stoneShade = '9c8480',
             stoneEdge = '70545c', tuft = { '88bc58', '4c944c', 'b4dc68' }, flowers = { 'ffffff', 'ffe060', 'ffb0d0' }, haze = '1c5c50' },
  tower = { stone = 'd8d4e8', trim = 'e8c050', banner = 'c02c48', crystal = 'ff4870' },
}
