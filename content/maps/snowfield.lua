-- Snowfield: a frozen pass under a pale sky, ice spires and dark firs.
local S = require 'scenery'

landscape 'snowfield' {
  backdrop = function(w, h)
    math.randomseed(11)
    S.sky(w, h, { { 0, '6a8ed8' }, { .5, 'b8d4f4' }, { 1, 'eef4ff' } })
    S.sun(120, 30, 'ffffff', 'e8f4ff')
    for i, c in ipairs { { 60, 40, .9 }, { 260, 26, .7 }, { 470, 50, 1 } } do S.cloud(c[1], c[2], c[3], i + 10) end
    for _, p in ipairs { { 80, 30, 90 }, { 210, 20, 110 }, { 360, 34, 95 }, { 500, 24, 100 } } do
      S.peak(p[1], p[2], p[3], h, '9aa8dc', 'e4ecff', 'f4f8ff', true)
    end
    for _, s in ipairs { { 150, 10, 30 }, { 166, 7, 18 }, { 430, 12, 36 }, { 446, 8, 20 } } do S.spire(s[1], 104, s[2], s[3], 'b8d8f0', 'ffffff', '78a8e0') end
    local fn = S.hill(w, 100, 5, .018, 2, 'c8d8f0', 'e8f0fc', h)
    for i = 1, 60 do local x = S.U(0, w); S.pine(x, fn(x) + 4, S.U(9, 16), '5c7c9c') end
    fn = S.hill(w, 114, 3, .03, 1, 'dce8f8', 'f4f8ff', h)
    for i = 1, 40 do local x = S.U(0, w); S.pine(x, fn(x) + 4, S.U(12, 20), '4a6a8c') end
  end,
  ground = { seed = 5, field = { 'e8f0fc', 'c8d8f0', 'a8bce0' }, patch = { 'ffffff', 'b0c4e8' }, road = { 'b8c0d8', '9ca4c4' },
             roadTop = 44, roadBottom = 146, stones = { 'd0d8ec', 'c4cce4', 'd8e0f0' }, stoneShade = '8890b8',
             stoneEdge = '5c6488', tuft = { '9cb0d8', '7c94c4' }, haze = '5878a8' },
  tower = { stone = 'e4ecf8', trim = '90c8f0', banner = '2a62dc', crystal = '58d8ff' },
}
