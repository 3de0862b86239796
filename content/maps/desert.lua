-- Desert: golden dunes, sandstone arches and a palace of domes on the horizon.
local S = require 'scenery'

landscape 'desert' {
  backdrop = function(w, h)
    math.randomseed(13)
    S.sky(w, h, { { 0, '3c8ad8' }, { .45, '9cd0f0' }, { .8, 'ffe0b0' }, { 1, 'ffc890' } })
    S.sun(460, 40, 'fffef0', 'fff0a0')
    S.cloud(140, 40, .8, 21)
    S.cloud(330, 56, .6, 22)
    for _, p in ipairs { { 90, 60, 110 }, { 300, 70, 130 }, { 520, 64, 100 } } do S.peak(p[1], p[2], p[3], h, 'd8a888', 'f0c8a0', 'ffe8c8') end
    for _, d in ipairs { { 250, 12, 40 }, { 276, 9, 28 }, { 230, 7, 22 } } do
      F(B(d[1] - d[2] / 2, 108 - d[3], d[2], d[3], 0), 'e8c8a8')
      F(O(d[1], 108 - d[3], d[2] * .7, d[2] * .7), 'f0d0b0')
      F({ { d[1], 108 - d[3] - d[2] * 1.6, 0 }, { d[1] - 1, 108 - d[3] - d[2] * .6, 0 }, { d[1] + 1, 108 - d[3] - d[2] * .6, 0 } }, 'e0b090')
    end
    local fn = S.dune(w, 104, 7, .015, 2, 'f0c888', 'f8dcb0', h)
    for i = 1, 10 do local x = S.U(0, w); S.roundTree(x, fn(x) + 3, S.U(10, 14), '78a858') end
    fn = S.dune(w, 116, 5, .022, 4, 'e8b878', 'f4d0a0', h)
    for x = 40, w, 140 do
      T(x, fn(x) + 2, function()
        S.flat('-14,0,0 -12,-22 0,-30 12,-22 14,0,0 8,0,0 8,-14 0,-20 -8,-14 -8,0,0', 'e0a878', 2)
      end)
    end
  end,
  ground = { seed = 7, field = { 'f4d49c', 'e8bc80', 'd4a06c' }, patch = { 'fff0c0', 'c89060' }, road = { 'd8b088', 'b48c70' },
             roadTop = 42, roadBottom = 150, stones = { 'e8ccA0', 'dcc098', 'f0d4a8' }, stoneShade = 'a8806c',
             stoneEdge = '7c5848', tuft = { 'a8b860', '889c48' }, haze = '8a5838' },
  tower = { stone = 'f0d8b0', trim = 'ffc23d', banner = '28a890', crystal = 'ffb020' },
}
