-- Autumn wood: red and gold trees, a mill and misty violet hills.
local S = require 'scenery'

landscape 'autumn' {
  backdrop = function(w, h)
    math.randomseed(17)
    S.sky(w, h, { { 0, '5874c8' }, { .5, 'c0a8d8' }, { .85, 'ffd0a8' }, { 1, 'ffb888' } })
    S.sun(300, 50, 'fff8e0', 'ffd0a0')
    for i, c in ipairs { { 90, 36, 1 }, { 420, 30, .9 }, { 540, 60, .7 } } do S.cloud(c[1], c[2], c[3], i + 30, 'fff4f0') end
    local fn = S.hill(w, 80, 10, .012, 1, 'a890c8', 'c8b4d8', h)
    fn = S.hill(w, 96, 7, .02, 2, '9c88b8', 'c0a8c8', h)
    for i = 1, 50 do local x = S.U(0, w); S.roundTree(x, fn(x) + 4, S.U(10, 16), i % 3 == 0 and 'c87858' or 'b89070') end
    T(460, 100, function()
      S.flat('-10,0,0 -9,-24,0 9,-24,0 10,0,0', 'd8c8c0', 2)
      S.flat('-12,-24,0 0,-36,0 12,-24,0', 'a86858', 2)
      for i = 0, 3 do T(0, -22, i * 90 + 20, function() F(B(-1.5, -22, 3, 22, 1), 'f0e8e0') end) end
    end)
    fn = S.hill(w, 112, 4, .03, 3, 'c86848', 'e8a060', h)
    for i = 1, 50 do
      local x = S.U(0, w)
      S.roundTree(x, fn(x) + 6, S.U(14, 22), ({ 'e85a30', 'f0a030', 'd83848', 'f0c040' })[1 + i % 4])
    end
  end,
  ground = { seed = 9, field = { 'c8b060', 'a89048', '7c7040' }, patch = { 'e8a040', 'd05838' }, road = { 'b8987c', '8c7468' },
             roadTop = 40, roadBottom = 150, stones = { 'c8b8a0', 'bcac98', 'd0c0a8' }, stoneShade = '8c7470',
             stoneEdge = '5c4450', tuft = { 'c8a040', 'a87838', 'e0b050' }, flowers = { 'e85a30', 'f0c040' }, haze = '6a3850' },
  tower = { stone = 'd8ccc8', trim = 'e87424', banner = '7c58e0', crystal = 'ff7a30' },
}
